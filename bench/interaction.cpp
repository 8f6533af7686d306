// The help's screens, built as the program builds them, driven in-process:
// the time of a changed tip and of a same-key tip. Prints one "name value" a
// line. Page switches are timed on the real program, at the X server.

#include "MainTipFrame.h"
#include "ScreenCatalogue.h"
#include "TipGlobals.h"
#include "TipTargetBase.h"
#include "TipWindow.h"
#include "hover_setting.h"
#include "sources_core_tip.h"
#include "sources_manager.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5));
    return values[index];
}

void Report(const char* name, const std::vector<double>& ms)
{
    std::printf("%s_median_ms %.4f\n%s_p95_ms %.4f\n%s_count %zu\n", name, Percentile(ms, 0.5), name,
                Percentile(ms, 0.95), name, ms.size());
}

double Time(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return Milliseconds(Clock::now() - start);
}

// A command source as a pressed button is one.
class Presser : public TipTargetBase
{
};

class InteractionApp : public wxApp
{
public:
    bool OnInit() override
    {
        register_source(new sources_core_tip("lang.ini", wxString()));
        SetTipWindow(new TipWindow(nullptr));
        g_onMove = hover_setting::read();
        BuildScreens();
        CallAfter(&InteractionApp::Measure);
        return true;
    }

private:
    void Measure()
    {
        auto* main = dynamic_cast<MainTipFrame*>(sources_manager().get_window("main"));
        main->Update();

        Presser presser;
        presser.RunAction("main", "main");
        const wxString keys[] = {"ID_MAIN_SELECT", "ID_MAIN_QUIT"};
        std::vector<double> changed;
        std::vector<double> same;
        for (int i = 0; i < 400; ++i) {
            changed.push_back(Time([&] { presser.ShowTip(main, keys[i % 2]); }));
            same.push_back(Time([&] { presser.ShowTip(main, keys[i % 2]); }));
            if (i % 50 == 0)
                wxYield();
        }
        Report("changed_tip", changed);
        Report("same_key_tip", same);
        std::fflush(stdout);
        sources_manager().destroy_windows();
    }
};

}

wxIMPLEMENT_APP(InteractionApp);
