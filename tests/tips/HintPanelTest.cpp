#include "ClassicColours.h"
#include "GtkProbe.h"
#include "HintPanel.h"
#include "TempWorkDir.h"
#include "TipFrame.h"
#include "TipsTestSupport.h"
#include "StderrCapture.h"
#include "file_option_store.h"
#include "hover_setting.h"
#include "../sources/permission_override.h"

#include <wx/checkbox.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

namespace {

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A source whose options live in the real per-user option store of the
// test's own folder; a second one on the same folder is the next start.
// Pictures and the rest come from the program's source.
class OptionSource : public TextTableSource
{
public:
    OptionSource() : TextTableSource(UseProgramSource()) {}

    wxString get_option(const wxString& key) override { return store.read(key).value_or(""); }
    bool set_option(const wxString& key, const wxString& value) override { return store.write(key, value); }

    file_option_store store{""};
};

class HintPanelTest : public ::testing::Test, protected RealPointer
{
protected:
    HintPanelTest()
    {
        hover_setting::set(false);
        Start();
    }
    ~HintPanelTest() override
    {
        frame->Destroy();
        PumpEvents();
        hover_setting::set(false);
    }

    // What a program start does: a fresh source, the setting read from its
    // store, and a panel in a shown frame.
    void Start()
    {
        if (frame)
            frame->Destroy();
        scope.reset();
        source = std::make_unique<OptionSource>();
        scope = std::make_unique<ScopedSource>(source.get());
        hover_setting::load();
        // A frame with a child of its own besides the panel, as the main frame.
        frame = new TipFrame(nullptr, wxCAPTION);
        frame->SetClientSize(400, 300);
        panel = new HintPanel(frame);
        frame->Show();
        ASSERT_TRUE(WaitFor([&] { return frame->IsShownOnScreen(); }));
        PumpEvents();
    }

    void ClickCheckBox()
    {
        wxCheckBox* box = panel->GetOnMoveCheck();
        const bool before = box->IsChecked();
        sim.MouseMove(box->ClientToScreen(wxPoint(8, box->GetSize().y / 2)));
        ASSERT_TRUE(WaitFor([&] { return box->GetScreenRect().Contains(wxGetMousePosition()); }))
            << "the pointer is not over the box";
        ClickHere();
        EXPECT_TRUE(WaitFor([&] { return box->IsChecked() != before; })) << "the click did not toggle the box";
        PumpEvents();
    }

    TempWorkDir dir;
    std::unique_ptr<OptionSource> source;
    std::unique_ptr<ScopedSource> scope;
    TipFrame* frame = nullptr;
    HintPanel* panel = nullptr;
};

}

TEST_F(HintPanelTest, StartsFromTheStoredOption)
{
    struct Case
    {
        const char* stored; // nullptr: nothing stored
        bool checked;
    };
    const Case cases[] = {{nullptr, false}, {"1", true}, {"0", false}, {"7", true}, {"yes", false}, {"1 ", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(nothing)");
        std::filesystem::remove(std::string(source->store.user_file().fn_str()));
        if (c.stored)
            source->store.write("ONMOVE", c.stored);
        Start();
        EXPECT_EQ(c.checked, panel->GetOnMoveCheck()->IsChecked());
    }
}

TEST_F(HintPanelTest, TogglingStoresTheOptionAtOnceAndTheNextStartReadsIt)
{
    ASSERT_FALSE(panel->GetOnMoveCheck()->IsChecked());

    ClickCheckBox();
    EXPECT_TRUE(GetOnMove());
    EXPECT_EQ(wxString("1"), file_option_store("").read("ONMOVE").value_or("none"));
    // The handler only stores and sets the flag.
    EXPECT_FALSE(GetTipWindow() && GetTipWindow()->IsShown());

    Start();
    EXPECT_TRUE(panel->GetOnMoveCheck()->IsChecked());

    ClickCheckBox();
    EXPECT_FALSE(GetOnMove());
    EXPECT_EQ(wxString("0"), file_option_store("").read("ONMOVE").value_or("none"));
    Start();
    EXPECT_FALSE(panel->GetOnMoveCheck()->IsChecked());
}

// Guards against a box that shows ticked while hover tips stay off because
// the store refused, with nothing said about why.
TEST_F(HintPanelTest, WhenTheStoreRefusesTheChoiceHoldsForTheRunAndStderrSaysWhy)
{
    struct Case
    {
        const char* rule;
        void (*arrange)(const std::string& file);
        const char* reason;
        bool asUser;
    };
    const Case cases[] = {
        {"a folder in place of the option file",
         [](const std::string& file) { std::filesystem::create_directories(file); }, "not a regular file", false},
        {"a file that says ONMOVE=1 and cannot be read",
         [](const std::string& file) {
             std::ofstream(file) << "# mine\nONMOVE=1\n";
             std::filesystem::permissions(file, std::filesystem::perms::none);
         },
         "Permission denied", true},
    };
    const std::string file(source->store.user_file().fn_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        std::filesystem::remove_all(file);
        c.arrange(file);
        const std::string before = std::filesystem::is_regular_file(file) ? ReadBytes(file) : "";
        StderrCapture err;
        {
            std::optional<without_permission_override> asAUser;
            if (c.asUser)
                asAUser.emplace();
            Start();
            EXPECT_FALSE(panel->GetOnMoveCheck()->IsChecked()) << "nothing could be read";
            ClickCheckBox();
        }
        EXPECT_TRUE(panel->GetOnMoveCheck()->IsChecked());
        EXPECT_TRUE(GetOnMove()) << "the box and the behaviour disagree";
        const auto reports = err.Lines("cannot write the option file '" + file + "'");
        ASSERT_EQ(1u, reports.size());
        EXPECT_NE(std::string::npos, reports[0].find(c.reason)) << reports[0];
        if (!before.empty()) {
            EXPECT_EQ(before, ReadBytes(file));
        }
    }
}

TEST_F(HintPanelTest, ClassicColoursAndTheHintLabelsFixedSize)
{
    EXPECT_EQ(wxColour(216, 228, 248), GetClassicSysColour(19));
    EXPECT_EQ(wxColour(0, 0, 128), GetClassicSysColour(26));
    EXPECT_EQ(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW), GetClassicSysColour(wxSYS_COLOUR_WINDOW));

    wxStaticText* label = panel->GetHintLabel();
    EXPECT_EQ("HINT_LABEL_ID", label->GetName());
    EXPECT_EQ("ID_ON_MOVE", panel->GetOnMoveCheck()->GetName());
    EXPECT_EQ(wxString::FromUTF8("Показывать справку при наведении"), panel->GetOnMoveCheck()->GetLabel());
    EXPECT_EQ(wxColour(216, 228, 248), panel->GetBackgroundColour());
    EXPECT_EQ(wxColour(0, 0, 128), label->GetForegroundColour());
    EXPECT_EQ(wxColour(0, 0, 128), panel->GetOnMoveCheck()->GetForegroundColour());
    EXPECT_GE(label->GetSize().y, 60);
    EXPECT_GE(label->GetSize().x, 300);
    // The label row takes three parts of the height, the check box row one.
    const int rows = panel->GetClientSize().y;
    EXPECT_NEAR(rows * 3 / 4, label->GetSize().y, 2);
}

// Guards the toolkit's own wrapping of a fixed-size label: a long hint must
// wrap at the label's width and be cut at its height, never grow the panel.
TEST_F(HintPanelTest, ALongHintWrapsInsideTheLabelAndIsCutAtItsHeight)
{
    wxStaticText* label = panel->GetHintLabel();
    const wxSize labelSize = label->GetSize();
    const wxSize panelSize = panel->GetSize();

    wxString hint;
    for (int i = 0; i < 60; ++i)
        hint += wxString::Format("word%d ", i);
    label->SetLabel(hint);
    PumpEvents();

    EXPECT_EQ(labelSize, label->GetSize());
    EXPECT_EQ(panelSize, panel->GetSize());
    EXPECT_TRUE(NativeWraps(*label));
    EXPECT_GE(NativeLineCount(*label), 5);
    const wxSize text = NativeTextSize(label->GetHandle());
    EXPECT_LE(text.x, labelSize.x);
    // More lines than the label holds: the rest is cut off, not shown.
    EXPECT_GT(text.y, labelSize.y);
}
