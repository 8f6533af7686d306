/*
 * Tests sources_core_standart through its tip subclass. Texts come from "lang.ini" before the
 * built-in ones and pass through environment expansion and a length cut. Options persist in the
 * user's option file and obey their flags. The window registry registers, forgets and destroys
 * windows. Tests write their files through the fixture's dir before they create a source. Window
 * deletion is deferred, so the tests wait with WaitFor or PumpEvents until wxWeakRef shows the
 * windows gone.
 */
#include "builtin_tip_texts.h"
#include "file_option_store.h"
#include "hover_setting.h"
#include "sources_manager.h"

#include "GuiTestSupport.h"
#include "TempWorkDir.h"
#include "test_sources.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include <cstdlib>

namespace {

class standard_source_test : public TempWorkDirTest {};

// Searches the built-in table for an exact key and answers the empty string when no entry has it.
wxString builtin_text(const char* key)
{
    for (std::size_t i = 0; i < builtin_tip_text_count; ++i)
        if (std::string(builtin_tip_texts[i].key) == key)
            return wxString::FromUTF8(builtin_tip_texts[i].text);
    return wxString();
}

// The standard source with a few options of each kind.
class options_source : public sources_core_standart
{
public:
    options_source() : sources_core_standart("lang.ini", wxEmptyString)
    {
        // Each option carries one flag: FIXED cannot be changed and is answered as stored, KEPT
        // survives reset_options, and PLAIN has no flag.
        builtin_options["FIXED"] = _option("${HOME}", _option::OPTION_FIXED);
        builtin_options["KEPT"] = _option("kept", _option::OPTION_NO_RESET);
        builtin_options["PLAIN"] = _option("plain", 0);
    }
};

std::unique_ptr<options_source> make_options_source()
{
    wxLogNull quiet; // see make_tip_source
    return std::make_unique<options_source>();
}

}

TEST_F(standard_source_test, LangIniEntriesComeBeforeBuiltInTexts)
{
    // Keys match without regard to case. The entry under [texts] is not read, so ID_MAIN_SELECT
    // falls back to its built-in text, and ID_SEQUENCE_PREV answers the empty string.
    dir.WriteFile("lang.ini", "id_action_ink_charge=Charge\nID_MAIN_QUIT=\nID_SEQUENCE_OK=Text\n"
                              "[texts]\nID_MAIN_SELECT=unused\n");
    const auto source = make_tip_source();
    EXPECT_EQ(source->get_text("ID_ACTION_INK_CHARGE"), "Charge");
    EXPECT_EQ(source->get_text("ID_MAIN_QUIT"), "") << "an empty entry still replaces the built-in text";
    EXPECT_EQ(source->get_text("ID_SEQUENCE_OK"), "Text");
    EXPECT_EQ(source->get_text("ID_MAIN_SELECT"), builtin_text("ID_MAIN_SELECT"));
    EXPECT_EQ(source->get_text("ID_SEQUENCE_PREV"), "");
}

TEST_F(standard_source_test, TextsPassThroughEnvironmentExpansion)
{
    setenv("VYX_TEST_SET", "value", 1);
    unsetenv("VYX_TEST_UNSET");
    // The C++ literal for C puts two backslashes in the file; the ini reader turns them into one,
    // and expansion then takes that backslash as making the $ plain. An unset variable is left as
    // written.
    dir.WriteFile("lang.ini", "A=<${VYX_TEST_SET}|$VYX_TEST_SET|$(VYX_TEST_SET)>\n"
                              "B=<${VYX_TEST_UNSET}>\n"
                              "C=\\\\$VYX_TEST_SET\n");
    const auto source = make_tip_source();
    EXPECT_EQ(source->get_text("A"), "<value|value|value>");
    EXPECT_EQ(source->get_text("B"), "<${VYX_TEST_UNSET}>");
    EXPECT_EQ(source->get_text("C"), "$VYX_TEST_SET") << "a backslash makes the $ plain";
    unsetenv("VYX_TEST_SET");
}

// Guards against a tip text so long that the tip window takes seconds to
// lay it out (100 KB took 31 s, growing with the square of the length).
TEST_F(standard_source_test, LongTextsAreCutWhereTheyAreLookedUp)
{
    const size_t limit = sources_core_standart::max_text_length;
    const wxString ellipsis(wxUniChar(0x2026));
    setenv("VYX_TEST_LONG", std::string(limit, 'e').c_str(), 1);
    struct cut_case
    {
        const char* rule;
        std::string value; // in lang.ini, Windows-1251
        wxString expected;
    };
    // The cut counts characters, not bytes: the 102400 bytes of the first case become limit
    // characters plus the ellipsis. The last case shows the cut comes after expansion, since "ab"
    // plus limit e's is limit + 2 characters, cut to "ab", limit - 2 e's and the ellipsis.
    const cut_case cases[] = {
        {"100 KB", std::string(100 * 1024, '\xE0'), wxString(limit, wxUniChar(0x0430)) + ellipsis},
        {"one character over", std::string(limit + 1, 'x'), wxString(limit, 'x') + ellipsis},
        {"exactly at the limit: whole", std::string(limit, 'x'), wxString(limit, 'x')},
        {"made long by expansion", "ab${VYX_TEST_LONG}", "ab" + wxString(limit - 2, 'e') + ellipsis},
    };
    for (const cut_case& c : cases) {
        SCOPED_TRACE(c.rule);
        dir.WriteFile("lang.ini", "K=" + c.value + "\n");
        EXPECT_EQ(make_tip_source()->get_text("K"), c.expected);
    }
    unsetenv("VYX_TEST_LONG");
}

TEST_F(standard_source_test, HoverOptionIsStoredAcrossRestarts)
{
    {
        const auto source = make_tip_source();
        // With no stored value, ONMOVE answers "0".
        EXPECT_EQ(source->get_option("ONMOVE"), "0");
        EXPECT_EQ(source->get_option_int("ONMOVE"), 0u);
        ASSERT_TRUE(source->set_option("ONMOVE", "1"));
        EXPECT_EQ(source->get_option_int("ONMOVE"), 1u);
    }
    {
        // A second source reads the value the first one wrote, which is what a restart sees.
        const auto restarted = make_tip_source();
        EXPECT_EQ(restarted->get_option("ONMOVE"), "1");
        EXPECT_TRUE(restarted->reset_options());
        EXPECT_EQ(restarted->get_option("ONMOVE"), "0");
    }
    EXPECT_EQ(make_tip_source()->get_option("ONMOVE"), "0") << "the reset was stored";
}

TEST_F(standard_source_test, HoverSettingIsStoredAsOneOrZero)
{
    const auto source = make_tip_source();
    register_source(source.get());
    // user_file names the file the option store writes; its bytes are compared to show the exact
    // line stored.
    const std::string file(file_option_store("").user_file().fn_str());
    EXPECT_FALSE(hover_setting::read()) << "off until the user switches it on";
    ASSERT_TRUE(hover_setting::write(true));
    EXPECT_TRUE(hover_setting::read());
    // The whole file is this one line, "ONMOVE=1" here and "ONMOVE=0" below.
    EXPECT_EQ(file_content(file), "ONMOVE=1\n");
    ASSERT_TRUE(hover_setting::write(false));
    EXPECT_FALSE(hover_setting::read());
    EXPECT_EQ(file_content(file), "ONMOVE=0\n");
}

TEST_F(standard_source_test, OptionFlags)
{
    setenv("VYX_TEST_SET", "value", 1);
    auto source = make_options_source();
    // A value stored for the fixed key by other means is never read.
    ASSERT_TRUE(file_option_store(wxString()).write("FIXED", "stored"));
    EXPECT_FALSE(source->set_option("FIXED", "other"));
    EXPECT_EQ(source->get_option("FIXED"), "${HOME}") << "fixed options are answered unexpanded";

    EXPECT_EQ(source->get_option("PLAIN"), "plain");
    // A value set through set_option is expanded when read back, so "<$VYX_TEST_SET>" answers
    // "<value>".
    EXPECT_TRUE(source->set_option("PLAIN", "<$VYX_TEST_SET>"));
    EXPECT_EQ(source->get_option("PLAIN"), "<value>");

    EXPECT_EQ(source->get_option("UNKNOWN"), "");
    EXPECT_TRUE(source->set_option("UNKNOWN", "42")) << "keys without a built-in option are written too";
    EXPECT_EQ(source->get_option_int("UNKNOWN"), 42u);

    EXPECT_TRUE(source->set_option("KEPT", "changed"));
    // After the reset only PLAIN returns to its built-in value; KEPT keeps the user's value, and
    // UNKNOWN, which has no built-in option, keeps "42".
    EXPECT_TRUE(source->reset_options());
    EXPECT_EQ(source->get_option("PLAIN"), "plain");
    EXPECT_EQ(source->get_option("KEPT"), "changed");
    EXPECT_EQ(source->get_option("UNKNOWN"), "42");
    unsetenv("VYX_TEST_SET");
}

TEST_F(standard_source_test, WindowRegistryRules)
{
    const auto source = make_tip_source();
    auto* main = new wxFrame(nullptr, wxID_ANY, "main");
    auto* other = new wxFrame(nullptr, wxID_ANY, "other");
    // An empty name or a null window is refused, a name already taken keeps its first window, and
    // names match with case.
    EXPECT_FALSE(source->register_window("", main));
    EXPECT_FALSE(source->register_window("main", nullptr));
    EXPECT_TRUE(source->register_window("main", main));
    EXPECT_FALSE(source->register_window("main", other));
    EXPECT_EQ(source->get_window("main"), main) << "the first registration stays";
    EXPECT_EQ(source->get_window("MAIN"), nullptr);
    EXPECT_FALSE(source->unregister_window("other", true));
    EXPECT_FALSE(source->unregister_window("other", false));

    // Without destroy only the name is dropped; the frame stays alive and is registered again
    // below.
    EXPECT_TRUE(source->unregister_window("main", false));
    EXPECT_EQ(source->get_window("main"), nullptr);
    EXPECT_TRUE(source->register_window("main", main)) << "a removed name may be registered again";

    // wxWeakRef turns null once the window is deleted, which is how the test sees the deferred
    // deletion finish.
    wxWeakRef<wxWindow> main_alive(main);
    EXPECT_TRUE(source->unregister_window("main", true));
    EXPECT_TRUE(WaitFor([&] { return !main_alive; })) << "unregistering with destroy destroys";

    wxWeakRef<wxWindow> other_alive(other);
    EXPECT_TRUE(source->register_window("options", other));
    // The registry is empty as soon as the call returns, even though the frames are deleted later.
    EXPECT_TRUE(source->destroy_windows());
    EXPECT_EQ(source->get_window("options"), nullptr);
    EXPECT_TRUE(source->destroy_windows()) << "an empty registry is fine";
    EXPECT_TRUE(WaitFor([&] { return !other_alive; }));
}

TEST_F(standard_source_test, DestroyWindowsWaitsForTheEventInHand)
{
    const auto source = make_tip_source();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "main");
    wxWeakRef<wxWindow> alive(frame);
    source->register_window("main", frame);
    source->destroy_windows();
    EXPECT_TRUE(alive) << "deferred: the window outlives the call";
    EXPECT_TRUE(WaitFor([&] { return !alive; }));
}

// Guards against the registry keeping a window destroyed by other means,
// which destroy_windows would then touch after it was freed.
TEST_F(standard_source_test, RegistryForgetsWindowsDestroyedElsewhere)
{
    const auto source = make_tip_source();
    auto* deleted = new wxFrame(nullptr, wxID_ANY, "deleted");
    auto* closed = new wxFrame(nullptr, wxID_ANY, "closed");
    auto* parent = new wxFrame(nullptr, wxID_ANY, "parent");
    // The child frame goes with its parent, a third way a registered window can disappear besides
    // delete and Destroy.
    auto* child = new wxFrame(parent, wxID_ANY, "child");
    auto* kept = new wxFrame(nullptr, wxID_ANY, "kept");
    wxWeakRef<wxWindow> kept_alive(kept);
    source->register_window("deleted", deleted);
    source->register_window("closed", closed);
    source->register_window("child", child);
    source->register_window("kept", kept);

    delete deleted;
    closed->Destroy();
    parent->Destroy();
    // Lets the toolkit carry out the pending Destroy calls before the registry is queried.
    PumpEvents();

    for (const char* name : {"deleted", "closed", "child"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(source->get_window(name), nullptr);
    }
    EXPECT_EQ(source->get_window("kept"), kept);
    EXPECT_TRUE(source->destroy_windows());
    EXPECT_TRUE(WaitFor([&] { return !kept_alive; }));
}

// Guards against destroy_windows reading a registered window that went
// with another one it destroyed before (a child with its parent).
TEST_F(standard_source_test, DestroyWindowsTakesWindowsThatGoTogether)
{
    struct together_case
    {
        const char* rule;
        const char* parent_name; // nullptr: the parent is not registered
        const char* child_name;
        bool top_level;          // frames, else panels in an unregistered frame
    };
    const together_case cases[] = {
        {"a panel and its child panel, parent first", "a", "b", false},
        {"a panel and its child panel, child first", "z", "b", false},
        {"a frame and its child frame", "a", "b", true},
        {"a panel under two names", "a", nullptr, false},
    };
    for (const together_case& c : cases) {
        SCOPED_TRACE(c.rule);
        const auto source = make_tip_source();
        auto* host = new wxFrame(nullptr, wxID_ANY, "host");
        // Frames are top-level windows, the child owned by parent; panels both sit inside host,
        // which is never registered and is destroyed after the case.
        wxWindow* parent = c.top_level ? static_cast<wxWindow*>(new wxFrame(nullptr, wxID_ANY, "parent"))
                                       : new wxPanel(host);
        wxWindow* child = c.top_level ? static_cast<wxWindow*>(new wxFrame(parent, wxID_ANY, "child"))
                                      : new wxPanel(parent);
        wxWeakRef<wxWindow> parent_alive(parent);
        wxWeakRef<wxWindow> child_alive(child);
        ASSERT_TRUE(source->register_window(c.parent_name, parent));
        // Without a child name, the parent is registered a second time under "c", so one window
        // holds two names.
        ASSERT_TRUE(source->register_window(c.child_name ? c.child_name : "c", c.child_name ? child : parent));
        EXPECT_TRUE(source->destroy_windows());
        EXPECT_TRUE(WaitFor([&] { return !parent_alive && !child_alive; }));
        EXPECT_EQ(source->get_window(c.parent_name), nullptr);
        // host is destroyed after each case, and PumpEvents lets that finish before the next
        // source is made.
        host->Destroy();
        PumpEvents();
    }
}

TEST_F(standard_source_test, WindowsOutliveTheirSource)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "main");
    {
        const auto source = make_tip_source();
        source->register_window("main", frame);
    }
    delete frame; // must not reach the destroyed source
}

TEST_F(standard_source_test, FacadeReachesTheProgramsSource)
{
    const auto source = make_tip_source();
    sources_manager manager;
    register_source(source.get());
    // Each answer comes from the tip source through the facade: a text, the hover option, the TIP
    // cursor as the stock hand, and the 200 x 200 "default" picture.
    EXPECT_EQ(manager.get_text("ID_OPTIONS_OK"), "OK");
    EXPECT_EQ(manager.get_option_int("ONMOVE"), 0u);
    EXPECT_TRUE(is_stock_cursor(manager.get_cursor("TIP"), wxCURSOR_HAND));
    EXPECT_EQ(manager.get_bitmap("default", unscaled_size).GetSize(), wxSize(200, 200));
}
