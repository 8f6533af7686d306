// Reads any bytes as lang.ini, looks up every key it holds and expands the
// values; the toolkit's reports are formatted and dropped.

#include "environment_expansion.h"
#include "ini_line.h"
#include "ini_root_entries.h"
#include "windows_1251.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class dropped_log : public wxLog
{
protected:
    void DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&) override
    {
        volatile size_t length = message.length(); // formatted, then dropped
        (void)length;
    }
};

void abort_on_assert(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    std::abort();
}

bool set_up()
{
    static wxInitializer toolkit;
    wxLog::SetActiveTarget(new dropped_log);
    wxSetAssertHandler(abort_on_assert);
    return toolkit.IsOk();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = set_up();
    if (!ready)
        std::abort();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const ini_root_entries entries(bytes, "lang.ini");

    // Every key of the root group, also after a header that leads back to
    // it, must be found again, under its own name and in upper case.
    size_t pos = 0;
    std::string_view line;
    bool in_root = true;
    for (int checked = 0; checked < 64 && ini_line::next(bytes, pos, line);) {
        const ini_line parsed(line);
        if (parsed.type() == ini_line::kind::group_header)
            in_root = parsed.opens_root_group();
        if (!in_root || parsed.type() != ini_line::kind::entry)
            continue;
        ++checked;
        const wxString name = decode_windows_1251(parsed.name());
        const auto value = entries.find(name);
        if (!value || (name.IsAscii() && !entries.find(name.Upper())))
            std::abort();
        expand_environment_variables(*value);
    }
    return 0;
}
