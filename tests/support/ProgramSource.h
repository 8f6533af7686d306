#pragma once

class sources_core;

// The program's own source, created on the first call (its constructor
// registers the embedded pictures, which may happen only once per process)
// and made current at every call. It reads "lang.ini" from the working
// directory of the first call.
sources_core* UseProgramSource();
