#pragma once

// Puts the embedded pictures and the resource description into the in-memory
// file system and loads the description into the global XML resources.
// Runs once per process, after the PNG and bitmap resource handlers are installed.
void register_resources();
