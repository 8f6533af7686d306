#include "register_resources.h"

#include "embedded_files.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/xrc/xmlres.h>

#include <memory>

namespace {

const char resource_prefix[] = "XRC_resource/resource$";
const char probe_name[] = "XRC_resource/dummy_file";

// The in-memory store is global and takes files even without a handler, so a
// probe file tells whether someone already registered the handler.
void ensure_memory_handler()
{
    wxMemoryFSHandler::AddFile(probe_name, wxString("dummy one"));
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> probe(fs.OpenFile(wxString("memory:") + probe_name, wxFS_READ));
    wxMemoryFSHandler::RemoveFile(probe_name);
    if (!probe)
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
}

}

void register_resources()
{
    ensure_memory_handler();
    for (std::size_t i = 0; i < embedded_file_count; ++i) {
        const embedded_file& file = embedded_files[i];
        wxMemoryFSHandler::AddFileWithMimeType(wxString(resource_prefix) + file.name,
                                               file.data, file.size, file.mime_type);
    }
    wxXmlResource::Get()->Load(wxString("memory:") + resource_prefix + "._res.xrc");
}
