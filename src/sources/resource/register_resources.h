#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

// Puts the embedded pictures and the resource description into the in-memory
// file system and loads the description into the global XML resources.
// Runs once per process, after the PNG and bitmap resource handlers are installed.
void register_resources();

// The width and height in the header of the registered PNG picture of that
// name, read without decoding it; wxDefaultSize when there is no such picture.
wxSize embedded_picture_size(const wxString& name);
