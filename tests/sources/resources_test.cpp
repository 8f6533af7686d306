/*
 * Checks the embedded resources through the tip source. Every listed picture must load at its
 * listed size, lookups must match names exactly, and the memory file system must hold
 * byte-for-byte copies of the files in the resources directory under
 * "XRC_resource/resource$<name>". Most tests share the long-lived source from shared_tip_source,
 * while the last one builds a fresh source in a child process so that handler registration starts
 * from nothing.
 */
#include "register_resources.h"

#include "picture_forms.h"
#include "test_sources.h"

#include <gtest/gtest.h>

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/log.h>
#include <wx/stream.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <unistd.h>

namespace {

// Holds what open_memory_file saw; when the name cannot be opened, found stays false and the other
// fields stay empty.
struct opened_file
{
    bool found = false;
    std::string bytes;
    wxString mime_type;
};

opened_file open_memory_file(const wxString& name)
{
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> file(fs.OpenFile("memory:" + name, wxFS_READ));
    opened_file result;
    if (!file)
        return result;
    result.found = true;
    result.mime_type = file->GetMimeType();
    wxInputStream* in = file->GetStream();
    char buffer[4096];
    // Reads in 4096-byte pieces until a read yields nothing, so a file of any size is gathered
    // whole.
    while (in->Read(buffer, sizeof buffer).LastRead() > 0)
        result.bytes.append(buffer, in->LastRead());
    return result;
}

std::string resource_file(const char* name)
{
    return file_content(std::string(VYX_RESOURCES_DIR) + "/" + name);
}

}

TEST(resources_test, EveryPictureLoadsAtItsOwnSize)
{
    sources_core_tip& source = shared_tip_source();
    for (const PictureForm& p : pictures) {
        SCOPED_TRACE(p.name);
        // unscaled_size asks for the picture as stored, which is why its size must equal the
        // listed one exactly.
        const wxBitmap bitmap = source.get_bitmap(p.name, unscaled_size);
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetSize(), wxSize(p.width, p.height));
        // Read from the PNG header: what pages are laid out with before decoding.
        EXPECT_EQ(embedded_picture_size(p.name), wxSize(p.width, p.height));
        EXPECT_EQ(source.get_bitmap_size(p.name), wxSize(p.width, p.height));
    }
    // A requested size scales the picture, here from 580 x 451 down to 58 x 45.
    EXPECT_EQ(source.get_bitmap("main", wxSize(58, 45)).GetSize(), wxSize(58, 45));
}

TEST(resources_test, NamesMatchExactly)
{
    sources_core_tip& source = shared_tip_source();
    // The toolkit reports the missing names; that report is expected here.
    for (const char* name : {"Main", "main.png", "", "aaaa"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(source.get_bitmap(name, unscaled_size).IsOk());
        EXPECT_FALSE(source.get_icon(name, unscaled_size).IsOk());
        EXPECT_EQ(embedded_picture_size(name), wxDefaultSize);
        EXPECT_EQ(source.get_bitmap_size(name), wxDefaultSize);
    }
}

TEST(resources_test, MemoryFilesHoldTheEmbeddedBytes)
{
    // Called only so that the embedded files are registered before the memory file system is
    // queried.
    shared_tip_source();
    EXPECT_FALSE(open_memory_file("XRC_resource/dummy_file").found) << "the probe file is gone";

    const opened_file description = open_memory_file("XRC_resource/resource$._res.xrc");
    ASSERT_TRUE(description.found);
    EXPECT_EQ(description.mime_type, "text/xml");
    // Compared as raw bytes with the file on disk, so any change in the copy, line ends included,
    // fails.
    EXPECT_EQ(description.bytes, resource_file("._res.xrc"));

    for (const PictureForm& p : pictures) {
        SCOPED_TRACE(p.name);
        const std::string file_name = std::string(p.name) + ".png";
        const opened_file png = open_memory_file("XRC_resource/resource$" + file_name);
        ASSERT_TRUE(png.found);
        EXPECT_EQ(png.mime_type, "image/png");
        EXPECT_EQ(png.bytes, resource_file(file_name.c_str()));
    }
}

// Runs in a process of its own, so that no source has registered anything yet.
TEST(resources_test, HandlerRegisteredBeforehandIsUsedAndNoSecondIsAdded)
{
    // The threadsafe style runs the child by re-executing the test binary, so no source has
    // registered files yet inside it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child prints both findings and exits 0, and the parent matches the printed line, so a
    // failure shows both values.
    EXPECT_EXIT(
        {
            auto* earlier = new wxMemoryFSHandler;
            wxFileSystem::AddHandler(earlier);
            {
                wxLogNull quiet;
                sources_core_tip source("lang.ini", wxEmptyString);
                const bool loads = source.get_bitmap("main", unscaled_size).GetSize() == wxSize(580, 451);
                // Without the earlier handler, files open only if a second one was added.
                delete wxFileSystem::RemoveHandler(earlier);
                const bool second = open_memory_file("XRC_resource/resource$main.png").found;
                std::fprintf(stderr, "loads %d, second handler %d\n", loads, second);
            }
            // The process's own sandbox is its working directory; nothing else removes it.
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::current_path(), ignored);
            _exit(0);
        },
        ::testing::ExitedWithCode(0), "loads 1, second handler 0");
}
