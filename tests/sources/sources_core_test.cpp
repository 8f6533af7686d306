/*
 * Tests the sources_manager facade, the registration of the current source, the defaults of the
 * bare sources_core, and size_bitmap. labelled_source answers every operation with a recognisable
 * value, so a test can tell a forwarded call from a fallback. expect_fallbacks runs the same
 * checks against the facade without a source and against a bare source. The fixture requires that
 * no source is current before and after each test, because the registration is state shared by all
 * tests.
 */
#include "sources_manager.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <memory>

namespace {

// Answers a value of its own from every operation, so that forwarding shows.
class labelled_source : public sources_core
{
public:
    explicit labelled_source(const wxString& label) : label(label) {}

    wxString get_text(const wxString& key) override { return label + ":" + key; }
    // The 16 x 8 picture lets tests see that get_bitmap_size and get_icon, which are not
    // overridden here, are derived from get_bitmap.
    wxBitmap get_bitmap(const wxString&, wxSize) override { return wxBitmap(16, 8); }
    wxCursor get_cursor(const wxString&) override { return wxCursor(wxCURSOR_HAND); }
    wxString get_option(const wxString&) override { return option; }
    bool set_option(const wxString&, const wxString& value) override
    {
        option = value;
        return true;
    }
    bool reset_options() override { return true; }
    bool register_window(const wxString&, wxWindow* w) override
    {
        window = w;
        return true;
    }
    wxWindow* get_window(const wxString&) override { return window; }
    // Returning the destroy flag lets a test see that the facade passed it on unchanged.
    bool unregister_window(const wxString&, bool destroy) override { return destroy; }
    bool destroy_windows() override { return true; }

    wxString label;
    // The text "17" is what the default get_option_int must turn into the number 17.
    wxString option = "17";
    wxWindow* window = nullptr;
};

// Tests start and must end without a current source.
class sources_core_test : public ::testing::Test
{
protected:
    // An ASSERT in SetUp stops the test at once when an earlier test left a source registered.
    void SetUp() override { ASSERT_EQ(current_source(), nullptr); }
    void TearDown() override { EXPECT_EQ(current_source(), nullptr) << "a test left a source current"; }
};

// The facade without a source and a source that overrides nothing give the
// same answers.
template <class Source>
void expect_fallbacks(Source& source)
{
    wxFrame frame(nullptr, wxID_ANY, "x");
    // Without a source, unscaled_size, a positive size and a negative width must all fail alike.
    for (const wxSize size : {unscaled_size, wxSize(16, 16), wxSize(-1, 5)}) {
        EXPECT_FALSE(source.get_bitmap("main", size).IsOk());
        EXPECT_FALSE(source.get_icon("main", size).IsOk());
    }
    EXPECT_EQ(source.get_bitmap_size("main"), wxDefaultSize);
    EXPECT_EQ(source.get_text("ID_MAIN_SELECT"), "");
    EXPECT_EQ(source.get_cursor("TIP").GetCursor(), wxCursor(wxCURSOR_ARROW).GetCursor());
    EXPECT_EQ(source.get_option("ONMOVE"), "");
    EXPECT_EQ(source.get_option_int("ONMOVE"), 0u);
    EXPECT_FALSE(source.set_option("ONMOVE", "1"));
    EXPECT_FALSE(source.reset_options());
    EXPECT_FALSE(source.register_window("main", &frame));
    EXPECT_EQ(source.get_window("main"), nullptr);
    EXPECT_FALSE(source.unregister_window("main", true));
    EXPECT_FALSE(source.destroy_windows());
}

}

TEST_F(sources_core_test, FacadeWithoutSourceAnswersFallbacks)
{
    sources_manager manager;
    expect_fallbacks(manager);
}

TEST_F(sources_core_test, FacadeForwardsToTheLatestRegisteredSource)
{
    labelled_source a("A");
    auto b = std::make_unique<labelled_source>("B");
    // The checks below show a facade, whether created early or copied later, answering through
    // whichever source is current at the time of each call.
    sources_manager early; // created before any source, copied after
    ASSERT_TRUE(register_source(&a));
    sources_manager copy = early;
    EXPECT_EQ(copy.get_text("K"), "A:K");
    ASSERT_TRUE(register_source(b.get()));
    EXPECT_EQ(early.get_text("K"), "B:K");
    EXPECT_EQ(copy.get_text("K"), "B:K");
    EXPECT_EQ(a.get_text("K"), "A:K") << "the earlier source stays usable";

    wxFrame frame(nullptr, wxID_ANY, "x");
    EXPECT_EQ(early.get_bitmap("k", unscaled_size).GetSize(), wxSize(16, 8));
    EXPECT_EQ(early.get_bitmap_size("k"), wxSize(16, 8)) << "by default the size comes from the picture";
    EXPECT_EQ(early.get_cursor("k").GetCursor(), wxCursor(wxCURSOR_HAND).GetCursor());
    EXPECT_TRUE(early.set_option("k", "-1"));
    EXPECT_EQ(early.get_option("k"), "-1");
    // The text "-1" read as an unsigned 32-bit number wraps to 4294967295, which is 2^32 - 1.
    EXPECT_EQ(early.get_option_int("k"), 4294967295u);
    EXPECT_TRUE(early.reset_options());
    EXPECT_TRUE(early.register_window("main", &frame));
    EXPECT_EQ(early.get_window("main"), &frame);
    EXPECT_TRUE(early.unregister_window("main", true));
    EXPECT_FALSE(early.unregister_window("main", false)) << "the destroy flag is passed on";
    EXPECT_TRUE(early.destroy_windows());
    // Destroying the current source clears the registration, so the facade falls back to its
    // defaults again.
    b.reset();
    expect_fallbacks(early);
}

TEST_F(sources_core_test, RegistrationRules)
{
    labelled_source a("A");
    EXPECT_FALSE(register_source(nullptr));
    EXPECT_EQ(current_source(), nullptr);
    ASSERT_TRUE(register_source(&a));
    EXPECT_FALSE(register_source(nullptr));
    EXPECT_EQ(current_source(), &a) << "registering none keeps the current source";
    EXPECT_TRUE(register_source(&a));
    EXPECT_EQ(current_source(), &a);
    {
        // This source was never registered, so destroying it leaves the current one alone.
        labelled_source other("other");
        // destroyed while not current: the registration stays
    }
    EXPECT_EQ(current_source(), &a);
    {
        auto temporary = std::make_unique<labelled_source>("T");
        register_source(temporary.get());
    }
    EXPECT_EQ(current_source(), nullptr) << "destroying the current source clears it";
}

TEST_F(sources_core_test, BaseSourceAnswersItsDefaults)
{
    sources_core bare;
    expect_fallbacks(bare);
}

TEST_F(sources_core_test, DefaultIconAndNumberUseTheDerivedSource)
{
    labelled_source source("A");
    const wxIcon icon = source.get_icon("any", unscaled_size);
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 16);
    EXPECT_EQ(icon.GetHeight(), 8);
    EXPECT_EQ(source.get_option_int("any"), 17u);
}

TEST(size_bitmap_test, SizingRule)
{
    const wxBitmap picture(40, 30);
    // IsSameAs holds only when the same shared bitmap comes back, so a copy would fail.
    const wxBitmap same = size_bitmap(picture, unscaled_size);
    EXPECT_TRUE(same.IsSameAs(picture)) << "(0, 0) answers the stored picture itself";
    EXPECT_FALSE(size_bitmap(wxNullBitmap, unscaled_size).IsOk());

    const wxBitmap scaled = size_bitmap(picture, wxSize(10, 60));
    ASSERT_TRUE(scaled.IsOk());
    EXPECT_EQ(scaled.GetSize(), wxSize(10, 60)) << "the aspect ratio is not kept";

    // A zero or negative side in either dimension gives an invalid bitmap instead of a scaled one.
    for (const wxSize size : {wxSize(0, 5), wxSize(5, 0), wxSize(-1, 5), wxSize(5, -3)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        EXPECT_FALSE(size_bitmap(picture, size).IsOk());
    }
    EXPECT_FALSE(size_bitmap(wxNullBitmap, wxSize(5, 5)).IsOk());
}
