#include "CatalogueTest.h"

#include "TipButton.h"
#include "TipDialog.h"
#include "VYXHelp_about.h"

#include <wx/button.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <optional>

namespace {

enum class Quit { Decline, QuitButton, MenuExit, CloseMain, CloseInfoDialog, CloseOrderDialog, CloseOptions };

const struct QuitCase
{
    const char* name;
    Quit way;
} kQuitCases[] = {
    {"Decline", Quit::Decline},
    {"Quit", Quit::QuitButton},
    {"FileExit", Quit::MenuExit},
    {"CloseMainFrame", Quit::CloseMain},
    {"CloseInfoDialog", Quit::CloseInfoDialog},
    {"CloseOrderDialog", Quit::CloseOrderDialog},
    {"CloseOptions", Quit::CloseOptions},
};

}

class QuitTest : public CatalogueTest, public ::testing::WithParamInterface<QuitCase>
{
};

// Every way of quitting must take every window with it: a hidden one left
// over would keep the program running.
TEST_P(QuitTest, ClosesEveryWindow)
{
    switch (GetParam().way) {
    case Quit::Decline:
        ClickButton(ButtonOn("license", "Decline"));
        break;
    case Quit::QuitButton:
        ShowPage("main");
        ClickButton(ButtonOn("main", "Quit"));
        break;
    case Quit::MenuExit:
        main->ProcessCommand(MainTipFrame::ID_MENU_EXIT);
        break;
    case Quit::CloseMain:
        main->Close();
        break;
    case Quit::CloseInfoDialog:
        ShowPage("particular");
        infoDialog->Close();
        break;
    case Quit::CloseOrderDialog:
        ShowPage("action_pw_adjustment");
        orderDialog->Close();
        break;
    case Quit::CloseOptions:
        options->RunCommand("options\\show");
        options->Close();
        break;
    }
    EXPECT_TRUE(WaitFor([] {
        PumpEvents();
        return wxTopLevelWindows.IsEmpty();
    }));
    EXPECT_EQ(sources.get_window("main"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitTest, ::testing::ValuesIn(kQuitCases),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return info.param.name; });

namespace {

// A word of the About page as the view laid it out, in page coordinates.
struct PageWord
{
    wxString text;
    wxRect rect;
    bool link;
};

void CollectWords(const wxHtmlCell* cell, std::vector<PageWord>& words)
{
    for (; cell; cell = cell->GetNext()) {
        const wxString text = dynamic_cast<const wxHtmlWordCell*>(cell) ? cell->ConvertToText(nullptr).Strip(wxString::both) : wxString();
        if (!text.empty()) {
            const wxRect rect(cell->GetAbsPos(), wxSize(cell->GetWidth(), cell->GetHeight()));
            words.push_back({text, rect, cell->GetLink() != nullptr});
        }
        CollectWords(cell->GetFirstChild(), words);
    }
}

// The page's lines as a reader sees them: words whose boxes overlap
// vertically stand on one line.
std::vector<wxString> PageLines(const std::vector<PageWord>& words)
{
    std::vector<wxString> lines;
    int lineBottom = -1;
    for (const PageWord& word : words) {
        if (word.rect.y >= lineBottom) {
            lines.emplace_back();
            lineBottom = word.rect.GetBottom() + 1;
        }
        lineBottom = std::max(lineBottom, word.rect.GetBottom() + 1);
        lines.back() += (lines.back().empty() ? "" : " ") + word.text;
    }
    return lines;
}

// Sets or removes environment variables for its lifetime.
class ScopedEnvironment
{
public:
    ~ScopedEnvironment()
    {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second)
                wxSetEnv(it->first, *it->second);
            else
                wxUnsetEnv(it->first);
        }
    }

    void Set(const wxString& name, const std::optional<wxString>& value)
    {
        wxString old;
        saved.emplace_back(name, wxGetEnv(name, &old) ? std::optional<wxString>(old) : std::nullopt);
        if (value)
            wxSetEnv(name, *value);
        else
            wxUnsetEnv(name);
    }

private:
    std::vector<std::pair<wxString, std::optional<wxString>>> saved;
};

// Keeps the messages that would reach the user in a message box.
class RecordingLog : public wxLog
{
public:
    std::vector<std::string> errors;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override
    {
        if (level <= wxLOG_Warning)
            errors.push_back(text.utf8_string());
    }
};

}

class AboutTest : public CatalogueTest
{
protected:
    // The toolkit may complete a show after it has reported the window shown;
    // a hide before that would be undone. Its page painted, the show is done.
    void ShowAboutAndWait()
    {
        wxWindow* page = about()->GetHtml();
        bool painted = false;
        auto probe = [&](wxPaintEvent& event) {
            painted = true;
            event.Skip();
        };
        page->Bind(wxEVT_PAINT, probe);
        main->ProcessCommand(MainTipFrame::ID_MENU_ABOUT);
        const bool shown = WaitFor([&] { return painted; });
        page->Unbind(wxEVT_PAINT, probe);
        ASSERT_TRUE(shown);
        PumpEvents();
    }

    VYXHelp_about* about() const { return main->GetAbout(); }
};

TEST_F(AboutTest, HidesAndComesBackWhereItWas)
{
    VYXHelp_about* about = main->GetAbout();
    ASSERT_FALSE(about->IsShown());

    ShowAboutAndWait();
    const wxPoint place = about->GetPosition();

    ClickButton(about->GetOkButton());
    ASSERT_TRUE(WaitFor([&] { return !about->IsShown(); }));

    ShowAboutAndWait();
    EXPECT_EQ(about->GetPosition(), place);

    // A close request only hides it; the main frame stays as it is.
    wxWeakRef<wxWindow> alive(about);
    about->Close();
    PumpEvents();
    ASSERT_TRUE(alive);
    EXPECT_FALSE(about->IsShown());
    EXPECT_TRUE(main->IsShown());
    EXPECT_EQ(CurrentPage(), "license");
}

// Guards against the default HTML fonts, which wrap the heading, and a
// toolkit button taller than the room the window leaves under the page.
TEST_F(AboutTest, ThePageReadsAsThreeLinesAboveAWholeOkButton)
{
    ShowAboutAndWait();
    std::vector<PageWord> words;
    CollectWords(about()->GetHtml()->GetInternalRepresentation(), words);
    std::vector<std::string> lines;
    for (const wxString& line : PageLines(words))
        lines.push_back(line.utf8_string());
    EXPECT_EQ((std::vector<std::string>{
                  "Интерактивная справка для Varnel Adjustment Program",
                  "Версия 0.9b",
                  "Посетите наш сайт http://www.example.com",
              }),
              lines);
    const wxSize view = about()->GetHtml()->GetClientSize();
    for (const PageWord& word : words) {
        SCOPED_TRACE(word.text.utf8_str().data());
        EXPECT_TRUE(wxRect(view).Contains(word.rect));
    }

    const wxRect client(about()->GetClientSize());
    const wxRect ok = about()->GetOkButton()->GetRect();
    EXPECT_TRUE(client.Contains(ok)) << "OK at " << ok.y << ".." << ok.GetBottom() << ", client height "
                                     << client.height;
    // Grown only as far as the button needs.
    EXPECT_EQ(400, client.width);
    EXPECT_EQ(std::max(110, ok.GetBottom() + 1), client.height);
}

// Guards against the view trying to open the site as a page of its own, which
// ends in an error box. No browser can start here: no PATH, no BROWSER, no
// desktop entries, no session bus.
TEST_F(AboutTest, AClickOnTheSiteOpensNoWindowAndLeavesThePage)
{
    ScopedEnvironment environment;
    const wxString nowhere = wxGetCwd() + "/no-applications";
    environment.Set("PATH", wxString());
    environment.Set("BROWSER", wxString());
    environment.Set("XDG_DATA_DIRS", nowhere);
    environment.Set("XDG_DATA_HOME", nowhere);
    environment.Set("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    RecordingLog log;
    wxLog* previousLog = wxLog::SetActiveTarget(&log);

    // Off the display's edge, so that the pointer can come from outside it.
    about()->Move(100, 100);
    ShowAboutAndWait();
    wxHtmlWindow* view = about()->GetHtml();
    const wxString pageBefore = view->ToText();
    const std::vector<wxWindow*> windowsBefore = ShownTopLevelWindows();
    std::vector<PageWord> words;
    CollectWords(view->GetInternalRepresentation(), words);
    auto link = std::find_if(words.begin(), words.end(), [](const PageWord& word) { return word.link; });
    ASSERT_NE(link, words.end());

    wxString clicked;
    auto probe = [&](wxHtmlLinkEvent& event) {
        clicked = event.GetLinkInfo().GetHref();
        event.Skip();
    };
    view->Bind(wxEVT_HTML_LINK_CLICKED, probe);
    EnterAt(view, view->CalcScrolledPosition(link->rect.GetPosition() + link->rect.GetSize() / 2));
    Click(view);
    EXPECT_TRUE(WaitFor([&] { return !clicked.empty(); }));
    view->Unbind(wxEVT_HTML_LINK_CLICKED, probe);
    PumpEvents();
    wxLog::SetActiveTarget(previousLog);

    EXPECT_EQ("http://www.example.com", clicked);
    EXPECT_EQ(std::vector<std::string>(), log.errors);
    EXPECT_EQ(windowsBefore, ShownTopLevelWindows());
    EXPECT_EQ(pageBefore, view->ToText());
    EXPECT_TRUE(view->GetOpenedPage().empty());
    EXPECT_TRUE(about()->IsShown());
}
