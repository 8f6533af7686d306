// Starts the toolkit once for the whole test binary, sends its log to stderr
// and turns its assertion failures into test failures.

#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <memory>

namespace {

class TestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "toolkit assertion in " << func.utf8_str() << ": " << cond.utf8_str() << " "
        << msg.utf8_str();
}

// The display now and then refuses one of many clients that connect at the
// same moment (seen about once in 400 starts with eight at a time): try again
// before calling the whole binary failed.
bool StartToolkit(int& argc, char** argv)
{
    const int attempts = 3;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        wxApp::SetInstance(new TestApp);
        if (wxEntryStart(argc, argv))
            return true;
        if (attempt < attempts)
            wxMilliSleep(200 * attempt);
    }
    return false;
}

}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // CTest asks for the list at build time, where there may be no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // No test may see or change the real user's files, even between fixtures.
    auto sandbox = std::make_unique<TempWorkDir>();

    // Already before the start, so that a failed one says why.
    wxLog::SetActiveTarget(new wxLogStderr);
    if (!StartToolkit(argc, argv) || !wxTheApp->CallOnInit()) {
        wxLog::FlushActive();
        fprintf(stderr, "cannot start the toolkit (is there a display?)\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(FailOnAssert);

    const int result = RUN_ALL_TESTS();

    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
