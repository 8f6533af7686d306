/*
 * Checks TipRegion's hit test and corner constructor without any window, then FrameSet's defaults,
 * ordered additions, Inherit and copying against three plain child windows of one frame. Each
 * table row holds a case with its expected answer, and SCOPED_TRACE names the failing case.
 * FrameSetTest reads pictures from the program's source, so the sizes checked here are those of
 * its pictures: 580x451 for main, 551x471 for license and 200x200 for the default.
 */
#include "FrameSet.h"
#include "TipFonts.h"
#include "TipsTestSupport.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

namespace {

struct ContainsCase
{
    TipRegion region;
    wxPoint point;
    bool inside;
};

// Half-open on each axis: the 10,20,30,40 area holds x 10 to 39 and y 20 to 59, so (39, 59) is in
// while (40, 20) and (10, 60) are out. Zero width or height holds no point.
const ContainsCase kContainsCases[] = {
    {{10, 20, 30, 40, "K"}, {10, 20}, true},
    {{10, 20, 30, 40, "K"}, {39, 59}, true},
    {{10, 20, 30, 40, "K"}, {9, 20}, false},
    {{10, 20, 30, 40, "K"}, {10, 19}, false},
    {{10, 20, 30, 40, "K"}, {40, 20}, false},
    {{10, 20, 30, 40, "K"}, {10, 60}, false},
    {{10, 20, 30, 40, "K"}, {40, 60}, false},
    {{wxPoint(16, 162), wxPoint(530, 407), "K"}, {16, 162}, true},
    {{wxPoint(16, 162), wxPoint(530, 407), "K"}, {529, 406}, true},
    {{wxPoint(16, 162), wxPoint(530, 407), "K"}, {530, 406}, false},
    {{wxPoint(16, 162), wxPoint(530, 407), "K"}, {529, 407}, false},
    // Corners given the wrong way round are not swapped: such an area is empty.
    {{wxPoint(50, 50), wxPoint(40, 60), "K"}, {45, 55}, false},
    {{wxPoint(50, 50), wxPoint(40, 60), "K"}, {50, 55}, false},
    {{wxPoint(50, 50), wxPoint(60, 40), "K"}, {55, 45}, false},
    {{10, 10, 0, 5, "K"}, {10, 10}, false},
    {{10, 10, 5, 0, "K"}, {10, 10}, false},
};

}

TEST(TipRegionTest, ContainsIsHalfOpen)
{
    for (const ContainsCase& c : kContainsCases) {
        SCOPED_TRACE(testing::Message() << "area (" << c.region.rect.x << ", " << c.region.rect.y << ", "
                                        << c.region.rect.width << ", " << c.region.rect.height
                                        << ") point (" << c.point.x << ", " << c.point.y << ")");
        EXPECT_EQ(c.inside, c.region.Contains(c.point.x, c.point.y));
    }
}

TEST(TipRegionTest, CornerConstructorAddsNothingToTheDifferences)
{
    // From corners (16,162) and (530,407) the size is the plain difference, 514 by 245, with no
    // +1, so the far corner lies outside.
    const TipRegion region(wxPoint(16, 162), wxPoint(530, 407), "ID_LICENSE_LICENSE");
    EXPECT_EQ(wxRect(16, 162, 514, 245), region.rect);
    EXPECT_EQ("ID_LICENSE_LICENSE", region.GetKey());
}

class FrameSetTest : public ::testing::Test
{
protected:
    FrameSetTest()
    {
        UseProgramSource();
        parent = new wxFrame(nullptr, wxID_ANY, "pages");
        first = new wxWindow(parent, wxID_ANY);
        second = new wxWindow(parent, wxID_ANY);
        third = new wxWindow(parent, wxID_ANY);
    }
    ~FrameSetTest() override
    {
        // Destroying the frame takes the three children with it; pumping lets the frame's delayed
        // destruction run before the next test.
        parent->Destroy();
        PumpEvents();
    }

    static std::vector<wxWindow*> Windows(const FrameSet& page)
    {
        std::vector<wxWindow*> windows;
        for (const WidgetPlacement& placement : page.widgets)
            windows.push_back(placement.window);
        return windows;
    }

    wxFrame* parent;
    wxWindow* first;
    wxWindow* second;
    wxWindow* third;
};

TEST_F(FrameSetTest, DefaultPageShowsThePictureDefaultAndNothingElse)
{
    const FrameSet page;
    ASSERT_TRUE(page.picture.IsOk());
    EXPECT_EQ(wxSize(200, 200), page.picture.GetSize());
    EXPECT_TRUE(page.name.empty());
    EXPECT_FALSE(page.font.IsOk());
    EXPECT_TRUE(page.hint.empty());
    EXPECT_TRUE(page.widgets.empty());
    EXPECT_TRUE(page.regions.empty());
}

TEST_F(FrameSetTest, AddsWidgetsAndRegionsInOrder)
{
    FrameSet page("main", "main", MakeArialBold(12), "hint");
    EXPECT_EQ(wxSize(580, 451), page.picture.GetSize());
    EXPECT_TRUE(page.AddWidget(first, SIDE_RIGHT));
    EXPECT_TRUE(page.AddWidget(second, SIDE_NONE));
    EXPECT_TRUE(page.AddRegion(TipRegion(1, 2, 3, 4, "ID_A")));
    EXPECT_TRUE(page.AddRegion(TipRegion(5, 6, 7, 8, "ID_B")));

    // Widgets keep the order they were added, each with its own side.
    EXPECT_EQ((std::vector<wxWindow*>{first, second}), Windows(page));
    EXPECT_EQ(SIDE_RIGHT, page.widgets[0].side);
    ASSERT_EQ(2u, page.regions.size());
    EXPECT_EQ("ID_A", page.regions[0].GetKey());
    EXPECT_EQ("ID_B", page.regions[1].GetKey());
}

TEST_F(FrameSetTest, InheritTakesWidgetsAndAreasAndFillsOnlyMissingFontAndHint)
{
    FrameSet templatePage("action", "action", MakeArialBold(12), "template hint");
    templatePage.AddWidget(first, SIDE_NONE);
    templatePage.AddWidget(second, SIDE_LEFT);

    struct Case
    {
        const char* what;
        wxFont font;
        wxString hint;
        wxFont templateFont;
        wxFont expectedFont;
        wxString expectedHint;
    };
    const Case cases[] = {
        {"own font, no hint", MakeArialBold(10), "", MakeArialBold(12), MakeArialBold(10), "template hint"},
        {"no font, own hint", wxNullFont, "own", MakeArialBold(12), MakeArialBold(12), "own"},
        {"a blank is a hint of its own", wxNullFont, " ", MakeArialBold(12), MakeArialBold(12), " "},
        {"null font on both sides stays null", wxNullFont, "own", wxNullFont, wxNullFont, "own"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        templatePage.font = c.templateFont;
        // The license picture under another name, so the picture's size shows that Inherit keeps
        // the page's own picture.
        FrameSet page("license", "derived", c.font, c.hint);
        // Listed before Inherit: dropped by it.
        page.AddWidget(third, SIDE_NONE);
        page.AddRegion(TipRegion(0, 0, 5, 5, "ID_GONE"));

        // Replaces the widgets and areas with the template's, keeps the page's name and picture,
        // and takes the font or hint only where the page has none; a single blank counts as a
        // hint.
        page.Inherit(templatePage);

        EXPECT_EQ((std::vector<wxWindow*>{first, second}), Windows(page));
        EXPECT_EQ(SIDE_LEFT, page.widgets[1].side);
        EXPECT_TRUE(page.regions.empty());
        EXPECT_TRUE(page.font == c.expectedFont);
        EXPECT_EQ(c.expectedHint, page.hint);
        EXPECT_EQ("derived", page.name);
        EXPECT_EQ(wxSize(551, 471), page.picture.GetSize());
    }
    // The template itself is left unchanged.
    EXPECT_EQ(2u, templatePage.widgets.size());
    EXPECT_EQ("template hint", templatePage.hint);
}

TEST_F(FrameSetTest, CopiesShareWindowsPictureAndFontButNotLaterAdditions)
{
    FrameSet page("main", "main", MakeArialBold(10), "hint");
    page.AddWidget(first, SIDE_NONE);
    page.AddRegion(TipRegion(1, 1, 2, 2, "ID_A"));

    // The copy gets its own widget and region lists, so additions to the original afterwards stay
    // out of it; picture and font are shared.
    const FrameSet copy = page;
    page.AddWidget(second, SIDE_NONE);
    page.AddRegion(TipRegion(3, 3, 2, 2, "ID_B"));

    EXPECT_EQ((std::vector<wxWindow*>{first}), Windows(copy));
    EXPECT_EQ(1u, copy.regions.size());
    EXPECT_TRUE(copy.picture.IsSameAs(page.picture));
    EXPECT_TRUE(copy.font.IsSameAs(page.font));

    FrameSet assigned;
    // Assignment replaces a default page's contents entirely, name included, and shares the
    // picture as a copy does.
    assigned = page;
    EXPECT_EQ((std::vector<wxWindow*>{first, second}), Windows(assigned));
    EXPECT_EQ("main", assigned.name);
    EXPECT_TRUE(assigned.picture.IsSameAs(page.picture));
}
