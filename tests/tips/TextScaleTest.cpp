#include "GtkProbe.h"
#include "HintPanel.h"
#include "StderrCapture.h"
#include "TipButton.h"
#include "TipFonts.h"
#include "TipFrame.h"
#include "TipListBox.h"
#include "TipsTestSupport.h"
#include "XWindowProbe.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

namespace {

// A screen with a button and a list in the page's fonts, and an ordinary
// toolkit label beside them whose text follows the text scale.
class TextScaleTest : public TipGuiTest
{
protected:
    TextScaleTest()
    {
        frame = Adopt(new TipFrame(nullptr, wxCAPTION));
        frame->SetTitle("text scale");
        button = new TipButton(frame, "GetStatus", wxPoint(10, 10), wxSize(75, 23), 0, "", "");
        button->SetFont(MakeArialBold(10));
        list = new TipListBox(frame, wxPoint(10, 40), wxSize(180, 90), wxLB_SINGLE);
        list->SetFont(MakeArialBold(12));
        list->AddItem("EEPROM Data Copy", "", "");
        list->AddItem("Head cleaning", "", "");
        ordinary = new wxStaticText(frame, wxID_ANY, "GetStatus", wxPoint(10, 140));
        ordinary->SetFont(MakeArialBold(10));
        ShowAndWait(frame);
    }

    // The pixels of the button and the list, as the X server shows them.
    std::vector<unsigned long> Widgets() const
    {
        const wxPoint origin = frame->ClientToScreen(wxPoint(10, 10));
        return XScreenPixels(origin.x, origin.y, 180, 120);
    }

    TipFrame* frame;
    TipButton* button;
    TipListBox* list;
    wxStaticText* ordinary;
};

}

// Guards against captions clipped at a large text size ("etStatu"): the
// picture keeps its pixels, so the widgets laid over it keep theirs.
TEST_F(TextScaleTest, WidgetsOverAPictureShowTheSamePixelsAtEveryTextScale)
{
    const std::vector<unsigned long> atOne = Widgets();
    for (double scale : {1.5, 2.0}) {
        SCOPED_TRACE(testing::Message() << "text scale " << scale);
        ScopedTextScale scaled(scale, ordinary);
        ASSERT_TRUE(scaled.TookEffect()) << "the ordinary label's text did not change: the text scale took no effect";
        frame->Refresh();
        EXPECT_TRUE(WaitFor([&] { return Widgets() == atOne; }))
            << "the button and the list never showed the pixels they have at scale 1";
    }
}

// Guards against a hint or a check box caption cut in half at a large text
// size, and against a panel wider than the picture, which leaves a strip
// beside it: the panel keeps the picture's width, wraps the hint and the
// caption there and grows until each of their lines shows whole. Both for a
// panel made at that text size, as at start-up, and for one made before the
// desktop's text size changed, when it shows its next page; that one comes
// back to its first size when the text does.
TEST_F(TextScaleTest, TheHintPanelKeepsThePicturesWidthAndShowsEveryLineWholeAtEveryTextScale)
{
    const wxString hint = wxString::FromUTF8("Подсказка:\n   1. Нажмите правой клавишей мыши на элементе "
                                             "чтобы получить справку\n   2. Нажмите Accept чтобы продолжить");
    const int pictureWidth = 495;
    auto* shownBefore = new HintPanel(frame);
    shownBefore->SetSize(shownBefore->ShowHint(hint, pictureWidth));
    PumpEvents();
    const wxSize firstSize = shownBefore->GetSize();
    for (double scale : {1.0, 1.5, 2.0, 1.0}) {
        // Until its next page the panel shown before keeps its old size, and
        // the toolkit may complain of its check box meanwhile: not checked.
        StderrCapture changing;
        ScopedTextScale scaled(scale, ordinary);
        changing.Stop();
        ASSERT_TRUE(scaled.TookEffect()) << "text scale " << scale
                                         << ": the ordinary label's text did not change: the text scale took no effect";
        for (bool madeBefore : {false, true}) {
            SCOPED_TRACE(testing::Message() << "text scale " << scale << ", "
                                            << (madeBefore ? "panel made before the change" : "panel made at it"));
            StderrCapture err;
            HintPanel* panel = madeBefore ? shownBefore : new HintPanel(frame);
            panel->SetSize(panel->ShowHint(hint, pictureWidth));
            wxStaticText* label = panel->GetHintLabel();
            wxCheckBox* box = panel->GetOnMoveCheck();
            // The toolkit lays the new sizes out a moment later; the lines
            // are wrapped at the widths it last gave.
            ASSERT_TRUE(WaitFor([&] {
                return NativeAllocation(*label) == label->GetSize() && NativeAllocation(*box) == box->GetSize();
            })) << "the toolkit never gave the label and the check box the sizes the panel set";
            EXPECT_EQ(pictureWidth, panel->GetSize().x) << "the panel is not as wide as the picture";
            EXPECT_GE(label->GetClientSize().y, NativeTextHeight(*label)) << "the hint's last lines are cut";
            EXPECT_LE(box->GetRect().GetRight(), panel->GetClientSize().x) << "the check box stands past the panel";
            WXWidget nativeCaption = NativeCaption(*box);
            ASSERT_NE(nullptr, nativeCaption) << "the check box has no caption";
            const wxRect boxArea = NativeArea(box->GetHandle());
            const wxRect captionArea = NativeArea(nativeCaption);
            const wxSize caption = NativeTextSize(nativeCaption);
            EXPECT_TRUE(boxArea.Contains(captionArea)) << "the caption stands past the check box";
            EXPECT_TRUE(caption.x <= captionArea.width && caption.y <= captionArea.height)
                << "the caption's text is " << caption.x << "x" << caption.y << " and has " << captionArea.width
                << "x" << captionArea.height;
            if (madeBefore && scale == 1.0) {
                EXPECT_EQ(firstSize, panel->GetSize()) << "the panel did not come back to its size at scale 1";
            }
            // The toolkit complains when it must give a check box less than it needs.
            const std::vector<std::string> warnings = err.Lines("Gtk-");
            EXPECT_TRUE(warnings.empty()) << warnings.front();
            if (!madeBefore)
                panel->Destroy();
        }
    }
}
