/*
 * Puts the embedded files into the toolkit's in-memory file system under one prefix, then loads
 * the resource description from there. The memory handler is added only when a probe file cannot
 * be opened through "memory:". embedded_picture_size finds a bitmap resource's file name in the
 * loaded description and reads the width and height from the PNG header without decoding the
 * image.
 */
#include "register_resources.h"

#include "embedded_files.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>

namespace {

const char resource_prefix[] = "XRC_resource/resource$";
const char probe_name[] = "XRC_resource/dummy_file";
// Where the description lies; the file names in it are relative to it.
const char description_dir[] = "memory:XRC_resource/";

// The in-memory store is global and takes files even without a handler, so a
// probe file tells whether someone already registered the handler.
void ensure_memory_handler()
{
    wxMemoryFSHandler::AddFile(probe_name, wxString("dummy one"));
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> probe(fs.OpenFile(wxString("memory:") + probe_name, wxFS_READ));
    // The probe is removed before its result is checked, so it does not stay in the shared store.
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
        // Each file goes under resource_prefix, the same prefix the description is loaded from
        // below.
        wxMemoryFSHandler::AddFileWithMimeType(wxString(resource_prefix) + file.name,
                                               file.data, file.size, file.mime_type);
    }
    // The description is itself one of the embedded files, registered under the name "._res.xrc".
    wxXmlResource::Get()->Load(wxString("memory:") + resource_prefix + "._res.xrc");
}

wxSize embedded_picture_size(const wxString& name)
{
    const wxXmlNode* node = wxXmlResource::Get()->GetResourceNode(name);
    // Only nodes of class wxBitmap count; a missing name or any other resource gives
    // wxDefaultSize.
    if (!node || node->GetAttribute("class") != "wxBitmap")
        return wxDefaultSize;
    // The node's text is the file name, trimmed of blanks at both ends, and is taken relative to
    // description_dir.
    const wxString file = node->GetNodeContent().Strip(wxString::both);
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> opened(fs.OpenFile(description_dir + file, wxFS_READ));
    if (!opened || !opened->GetStream())
        return wxDefaultSize;

    // The signature, then the IHDR chunk: length, type, width, height.
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                              'I', 'H', 'D', 'R'};
    // The first 24 bytes are 8 of signature, 4 of chunk length (13), 4 of the type IHDR, then the
    // width at offset 16 and the height at offset 20, each stored big-endian.
    unsigned char header[24];
    wxInputStream& stream = *opened->GetStream();
    if (stream.Read(header, sizeof header).LastRead() != sizeof header
        || !std::equal(std::begin(signature), std::end(signature), header))
        return wxDefaultSize;
    auto big_endian = [&](int at) {
        return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16
               | std::uint32_t(header[at + 2]) << 8 | std::uint32_t(header[at + 3]);
    };
    const std::uint32_t width = big_endian(16);
    const std::uint32_t height = big_endian(20);
    // wxSize holds int, so a zero size or a value above INT32_MAX is refused; for example, the
    // bytes 00 00 01 00 give a width of 256.
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX)
        return wxDefaultSize;
    return wxSize(int(width), int(height));
}
