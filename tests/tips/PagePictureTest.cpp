/*
 * Checks that a page's picture knows its size before anything is decoded, decodes its pixels only
 * when drawn or asked for, and shares them between copies of the page. It also checks that a
 * TipFrame keeps the decoded pixels of only its three most recently shown pages. CountingSource
 * counts every get_bitmap request by picture name, so each test compares those counts with what it
 * showed, while CollectingLog captures toolkit reports. The X probe reads back what actually
 * reached the screen.
 */
#include "FrameSet.h"
#include "TipFrame.h"
#include "TipsTestSupport.h"
#include "XWindowProbe.h"

#include <wx/button.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace {

// The test's tip texts and the program's pictures, counting each request for
// a picture's pixels by name.
class CountingSource : public TextTableSource
{
public:
    using TextTableSource::TextTableSource;

    // Counts before delegating, so a request that fails still counts.
    wxBitmap get_bitmap(const wxString& key, wxSize size) override
    {
        ++decoded[key];
        return TextTableSource::get_bitmap(key, size);
    }

    // Keyed by picture name, not page name. Indexing with operator[] inserts a zero entry, so a
    // check that compares the whole map or asks empty() must not index it first.
    std::map<wxString, int> decoded;
};

// Keeps the toolkit's reports.
class CollectingLog : public wxLog
{
public:
    explicit CollectingLog(std::vector<wxString>& reports) : reports(reports) {}

protected:
    // Every level goes to the list, so the count in the missing-picture test includes any report,
    // not only errors.
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { reports.push_back(text); }

private:
    std::vector<wxString>& reports;
};

class PagePictureTest : public TipGuiTest
{
protected:
    // counting must exist before countingScope takes its address; declaration order guarantees it,
    // and reversing the two members would hand the scope an unbuilt source.
    PagePictureTest() : counting(&texts), countingScope(&counting) {}

    CountingSource counting;
    ScopedSource countingScope;
};

}

TEST_F(PagePictureTest, APageHasItsSizeAtOnceAndItsPixelsOnceForAllCopies)
{
    const FrameSet page("main", "main", wxNullFont, wxEmptyString);
    EXPECT_EQ(0, counting.decoded["main"]) << "building a page decodes nothing";
    ASSERT_TRUE(page.picture.IsOk());
    EXPECT_EQ(wxSize(580, 451), page.picture.GetSize());

    // Only the copy asks for pixels; the original then reports decoded too, so the pixels live in
    // state the copies share.
    const FrameSet copy = page;
    const wxImage pixels = copy.picture.ConvertToImage();
    EXPECT_EQ(1, counting.decoded["main"]);
    EXPECT_TRUE(page.picture.IsDecoded()) << "copies share what one of them decoded";
    EXPECT_TRUE(page.picture.GetBitmap().IsSameAs(copy.picture.GetBitmap()));
    EXPECT_EQ(1, counting.decoded["main"]);

    const wxImage file(wxString(VYX_RESOURCES_DIR) + "/main.png", wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(file.IsOk());
    ASSERT_EQ(file.GetSize(), pixels.GetSize());
    // Compares the RGB planes only, 3 bytes a pixel: for 580x451 that is 784740 bytes; alpha is
    // not compared.
    EXPECT_EQ(0, std::memcmp(file.GetData(), pixels.GetData(), 3 * file.GetWidth() * file.GetHeight()));
}

TEST_F(PagePictureTest, AMissingPictureIsReportedOnceAndHasNoSize)
{
    std::vector<wxString> reports;
    // Swapped in before the page is built, because the report comes while building; the previous
    // target is put back and this one deleted afterwards.
    wxLog* previous = wxLog::SetActiveTarget(new CollectingLog(reports));
    const FrameSet page("no_such_picture", "p", wxNullFont, wxEmptyString);
    const bool ok = page.picture.IsOk();
    const wxSize size = page.picture.GetSize();
    const bool pixels = page.picture.GetBitmap().IsOk();
    // Flushes so that any buffered report reaches the list before it is counted.
    wxLog::FlushActive();
    delete wxLog::SetActiveTarget(previous);

    EXPECT_FALSE(ok);
    EXPECT_EQ(wxSize(0, 0), size);
    EXPECT_FALSE(pixels);
    ASSERT_EQ(1u, reports.size()) << "the toolkit's report, as the page is built, and no second one";
    EXPECT_NE(wxNOT_FOUND, reports[0].Find("no_such_picture"));
}

TEST_F(PagePictureTest, AScreenDecodesThePicturesItShowsOnceAndNoOthers)
{
    auto* frame = Adopt(new TipFrame(nullptr, wxCAPTION));
    frame->AddSet(FrameSet("main", "A", wxNullFont, wxEmptyString));
    frame->AddSet(FrameSet("options", "B", wxNullFont, wxEmptyString));
    ASSERT_TRUE(frame->DoAction("A"));
    // The client area already takes the picture's size while hidden, though nothing has been
    // decoded.
    EXPECT_EQ(wxSize(580, 451), frame->GetClientSize());
    EXPECT_TRUE(counting.decoded.empty()) << "nothing is decoded for a hidden screen";

    ShowAndWait(frame);
    ASSERT_TRUE(WaitFor([&] { return frame->GetPicture().IsDecoded(); }));

    // Back to a page shown before: its kept picture is drawn again.
    for (const char* page : {"B", "A", "B"}) {
        SCOPED_TRACE(page);
        frame->DoAction(page);
        // Refresh then Update paint at once, so the wait below sees the picture decoded by
        // drawing.
        frame->Refresh();
        frame->Update();
        ASSERT_TRUE(WaitFor([&] { return frame->GetPicture().IsDecoded(); }));
    }
    // Each picture is decoded once over all the switches: two pages stay within the three that are
    // kept.
    EXPECT_EQ((std::map<wxString, int>{{"main", 1}, {"options", 1}}), counting.decoded);
}

namespace {

// Five pages, each with a picture of its own.
const struct
{
    const char* page;
    const char* picture;
} kFivePages[] = {
    {"A", "main"},
    {"B", "options"},
    {"C", "list"},
    {"D", "license"},
    {"E", "sequence"},
};

class RecentPicturesTest : public PagePictureTest
{
protected:
    void SetUp() override
    {
        frame = Adopt(new TipFrame(nullptr, wxCAPTION));
        frame->SetTitle("recent pictures");
        for (const auto& row : kFivePages)
            frame->AddSet(FrameSet(row.picture, row.page, wxNullFont, wxEmptyString));
        ASSERT_TRUE(frame->DoAction("A"));
        ShowAndWait(frame);
    }

    // Switches as a command does and waits until the page's picture has been
    // drawn.
    void ShowPage(const char* page)
    {
        ASSERT_TRUE(frame->DoAction(page));
        frame->Refresh();
        frame->Update();
        ASSERT_TRUE(WaitFor([&] { return frame->GetPicture().IsDecoded(); })) << page << " never drawn";
    }

    // After recording a failure, falls back to the current picture so that callers still get a
    // valid reference.
    const PagePicture& StoredPicture(const char* page) const
    {
        for (const FrameSet& stored : frame->GetSets())
            if (stored.name == page)
                return stored.picture;
        ADD_FAILURE() << "no page " << page;
        return frame->GetPicture();
    }

    std::set<std::string> DecodedPages() const
    {
        std::set<std::string> pages;
        for (const FrameSet& stored : frame->GetSets())
            if (stored.picture.IsDecoded())
                pages.insert(stored.name.ToStdString());
        return pages;
    }

    // The frame's client area as the X server shows it, once it is on the screen.
    std::vector<unsigned long> OnScreen() const
    {
        const XWindowState on = XWindowByTitle("recent pictures");
        // Empty until the X server shows a viewable window whose size matches the client area, so
        // the waits treat an unmapped or not yet resized window as not ready.
        if (!on.viewable || wxSize(on.width, on.height) != frame->GetClientSize())
            return {};
        return XScreenPixels(on.x, on.y, on.width, on.height);
    }

    TipFrame* frame = nullptr;
};

// The file's pixels as 0xRRGGBB, row by row; those in `covered` are left 0.
std::vector<unsigned long> FilePixels(const wxString& picture, const wxRect& covered)
{
    const wxImage file(wxString(VYX_RESOURCES_DIR) + "/" + picture + ".png", wxBITMAP_TYPE_PNG);
    std::vector<unsigned long> pixels;
    for (int y = 0; y < file.GetHeight(); ++y)
        for (int x = 0; x < file.GetWidth(); ++x)
            pixels.push_back(covered.Contains(x, y) ? 0
                                                    : (unsigned long)file.GetRed(x, y) << 16 |
                                                          (unsigned long)file.GetGreen(x, y) << 8 |
                                                          file.GetBlue(x, y));
    return pixels;
}

// Blanks the same rectangle in screen pixels laid out width per row: index i is column i % width,
// row i / width, so with width 580 index 23241 is (41, 40), inside the 40,40,120x30 button.
std::vector<unsigned long> Uncovered(std::vector<unsigned long> pixels, int width, const wxRect& covered)
{
    for (size_t i = 0; i < pixels.size(); ++i)
        if (covered.Contains(int(i % width), int(i / width)))
            pixels[i] = 0;
    return pixels;
}

}

// Guards against a screen that holds the pixels of every page it ever showed,
// and against one that decodes a page again while it is still kept.
TEST_F(RecentPicturesTest, AScreenKeepsThePicturesOfItsLastThreePagesAndReleasesTheRest)
{
    // Each step lists the pages held after showing it and the running decode count per picture. D
    // pushes out A, the oldest shown, and showing B again renews it, so returning to A pushes out
    // C, not B; E then pushes out D.
    const struct
    {
        const char* page;
        std::set<std::string> decoded;
        std::map<wxString, int> decodes;
    } steps[] = {
        {"A", {"A"}, {{"main", 1}}},
        {"B", {"A", "B"}, {{"main", 1}, {"options", 1}}},
        {"C", {"A", "B", "C"}, {{"main", 1}, {"options", 1}, {"list", 1}}},
        {"D", {"B", "C", "D"}, {{"main", 1}, {"options", 1}, {"list", 1}, {"license", 1}}},
        // kept: drawn from what is held
        {"B", {"B", "C", "D"}, {{"main", 1}, {"options", 1}, {"list", 1}, {"license", 1}}},
        // released before: decoded again, and the oldest kept goes
        {"A", {"A", "B", "D"}, {{"main", 2}, {"options", 1}, {"list", 1}, {"license", 1}}},
        {"A", {"A", "B", "D"}, {{"main", 2}, {"options", 1}, {"list", 1}, {"license", 1}}},
        {"E", {"A", "B", "E"}, {{"main", 2}, {"options", 1}, {"list", 1}, {"license", 1}, {"sequence", 1}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.page);
        ShowPage(step.page);
        EXPECT_EQ(step.decoded, DecodedPages());
        EXPECT_EQ(step.decodes, counting.decoded);
    }
}

// Guards against a release that leaves the pixels with the screen or its
// current page: the memory would stay in use.
TEST_F(RecentPicturesTest, AReleasedPictureIsHeldByNothingButItsLastUser)
{
    ShowPage("A");
    const wxBitmap held = StoredPicture("A").GetBitmap();
    ASSERT_TRUE(held.IsOk());
    // More than one reference: this copy plus whatever the page holds.
    EXPECT_LT(1, held.GetRefData()->GetRefCount());

    for (const char* page : {"B", "C", "D"})
        ShowPage(page);
    EXPECT_FALSE(StoredPicture("A").IsDecoded());
    // After three other pages push A out, only this test's copy may remain.
    EXPECT_EQ(1, held.GetRefData()->GetRefCount()) << "something besides this test still holds A's pixels";
    EXPECT_EQ(wxSize(580, 451), StoredPicture("A").GetSize()) << "a released picture keeps its size";
}

// Guards against a picture decoded again that draws otherwise than the first
// time, under a button as well as around it.
TEST_F(RecentPicturesTest, APageDecodedAgainDrawsTheSamePixelsOnTheScreen)
{
    const wxRect buttonRect(40, 40, 120, 30);
    auto* button = new wxButton(frame, wxID_ANY, "Button", buttonRect.GetPosition(), buttonRect.GetSize());
    // The button stays hidden while the first page is shown.
    button->Hide();
    FrameSet withButton("main", "F", wxNullFont, wxEmptyString);
    withButton.AddWidget(button, SIDE_NONE);
    frame->AddSet(withButton);

    // The expected picture with the button's area zeroed, since the button covers those screen
    // pixels.
    const std::vector<unsigned long> file = FilePixels("main", buttonRect);
    ShowPage("F");
    std::vector<unsigned long> first;
    ASSERT_TRUE(WaitFor([&] {
        first = OnScreen();
        // 580 is the picture's width, which the client area matches.
        return !first.empty() && Uncovered(first, 580, buttonRect) == file;
    })) << "the picture never showed as in its file";

    for (const char* page : {"B", "C", "D"})
        ShowPage(page);
    ASSERT_FALSE(StoredPicture("F").IsDecoded());

    const int decodesBefore = counting.decoded["main"];
    ShowPage("F");
    // F's picture was released, so showing it again must decode it exactly once more.
    EXPECT_EQ(decodesBefore + 1, counting.decoded["main"]);
    // The second showing must equal the first capture exactly, the button's area included, not
    // merely match the file.
    EXPECT_TRUE(WaitFor([&] { return OnScreen() == first; }))
        << "the page decoded again does not look as it did the first time";
}
