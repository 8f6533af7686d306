#include "test_sources.h"

#include <wx/log.h>

#include <fstream>
#include <sstream>

std::unique_ptr<sources_core_tip> make_tip_source(const wxString& file_name)
{
    // Every source registers the embedded files again; the toolkit refuses
    // the repeats with an error each, which is noise in these tests.
    wxLogNull quiet;
    return std::make_unique<sources_core_tip>(file_name, wxEmptyString);
}

sources_core_tip& shared_tip_source()
{
    // Like the program's source, never destroyed: it would outlive the toolkit.
    static sources_core_tip* const source = make_tip_source().release();
    return *source;
}

bool is_stock_cursor(const wxCursor& cursor, wxStockCursor kind)
{
    // The display backend hands out one shared handle per stock cursor kind.
    return cursor.IsOk() && cursor.GetCursor() == wxCursor(kind).GetCursor();
}

std::string file_content(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
