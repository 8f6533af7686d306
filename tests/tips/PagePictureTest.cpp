#include "FrameSet.h"
#include "TipFrame.h"
#include "TipsTestSupport.h"

#include <wx/image.h>
#include <wx/log.h>

#include <cstring>
#include <map>
#include <vector>

namespace {

// The test's tip texts and the program's pictures, counting each request for
// a picture's pixels by name.
class CountingSource : public TextTableSource
{
public:
    using TextTableSource::TextTableSource;

    wxBitmap get_bitmap(const wxString& key, wxSize size) override
    {
        ++decoded[key];
        return TextTableSource::get_bitmap(key, size);
    }

    std::map<wxString, int> decoded;
};

// Keeps the toolkit's reports.
class CollectingLog : public wxLog
{
public:
    explicit CollectingLog(std::vector<wxString>& reports) : reports(reports) {}

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { reports.push_back(text); }

private:
    std::vector<wxString>& reports;
};

class PagePictureTest : public TipGuiTest
{
protected:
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

    const FrameSet copy = page;
    const wxImage pixels = copy.picture.ConvertToImage();
    EXPECT_EQ(1, counting.decoded["main"]);
    EXPECT_TRUE(page.picture.IsDecoded()) << "copies share what one of them decoded";
    EXPECT_TRUE(page.picture.GetBitmap().IsSameAs(copy.picture.GetBitmap()));
    EXPECT_EQ(1, counting.decoded["main"]);

    const wxImage file(wxString(VYX_RESOURCES_DIR) + "/main.png", wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(file.IsOk());
    ASSERT_EQ(file.GetSize(), pixels.GetSize());
    EXPECT_EQ(0, std::memcmp(file.GetData(), pixels.GetData(), 3 * file.GetWidth() * file.GetHeight()));
}

TEST_F(PagePictureTest, AMissingPictureIsReportedOnceAndHasNoSize)
{
    std::vector<wxString> reports;
    wxLog* previous = wxLog::SetActiveTarget(new CollectingLog(reports));
    const FrameSet page("no_such_picture", "p", wxNullFont, wxEmptyString);
    const bool ok = page.picture.IsOk();
    const wxSize size = page.picture.GetSize();
    const bool pixels = page.picture.GetBitmap().IsOk();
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
    EXPECT_EQ(wxSize(580, 451), frame->GetClientSize());
    EXPECT_TRUE(counting.decoded.empty()) << "nothing is decoded for a hidden screen";

    ShowAndWait(frame);
    ASSERT_TRUE(WaitFor([&] { return frame->GetPicture().IsDecoded(); }));

    // Back to a page shown before: its kept picture is drawn again.
    for (const char* page : {"B", "A", "B"}) {
        SCOPED_TRACE(page);
        frame->DoAction(page);
        frame->Refresh();
        frame->Update();
        ASSERT_TRUE(WaitFor([&] { return frame->GetPicture().IsDecoded(); }));
    }
    EXPECT_EQ((std::map<wxString, int>{{"main", 1}, {"options", 1}}), counting.decoded);
}
