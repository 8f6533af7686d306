#pragma once

#include <wx/log.h>

#include <string>
#include <vector>

// Takes the toolkit's log while it lives and keeps what reaches it.
class log_capture : public wxLog
{
public:
    struct record
    {
        wxLogLevel level;
        std::string text; // UTF-8
    };

    log_capture() : previous(wxLog::SetActiveTarget(this)) {}
    ~log_capture() override { wxLog::SetActiveTarget(previous); }

    const std::vector<record>& records() const { return taken; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        taken.push_back({level, std::string(message.utf8_str())});
    }

private:
    wxLog* previous;
    std::vector<record> taken;
};
