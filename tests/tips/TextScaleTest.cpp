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

#include <dlfcn.h>

#include <string>
#include <vector>

namespace {

template <class F>
F NativeFunction(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

// The size of all the lines of a native label's text as the toolkit has
// wrapped them at the width it last gave the label, whatever of it shows.
wxSize NativeTextSize(void* label)
{
    const auto getLayout = NativeFunction<void* (*)(void*)>("gtk_label_get_layout");
    const auto pixelSize = NativeFunction<void (*)(void*, int*, int*)>("pango_layout_get_pixel_size");
    if (!getLayout || !pixelSize) {
        ADD_FAILURE() << "the native label functions are not loaded";
        return wxSize();
    }
    wxSize size;
    pixelSize(getLayout(label), &size.x, &size.y);
    return size;
}

int NativeTextHeight(wxStaticText* label)
{
    return NativeTextSize(label->GetHandle()).y;
}

// Where and how large the toolkit last laid a native widget out; a widget
// without a window of its own, as a check box and its caption, in its
// parent's coordinates.
wxRect NativeArea(void* widget)
{
    struct Allocation
    {
        int x, y, width, height;
    };
    const auto allocation = NativeFunction<void (*)(void*, Allocation*)>("gtk_widget_get_allocation");
    if (!allocation) {
        ADD_FAILURE() << "the native widget functions are not loaded";
        return wxRect();
    }
    Allocation area{0, 0, 0, 0};
    allocation(widget, &area);
    return wxRect(area.x, area.y, area.width, area.height);
}

// The size the toolkit last gave a widget: what it draws in.
wxSize NativeAllocation(wxWindow* window)
{
    return NativeArea(window->GetHandle()).GetSize();
}

// The native label that shows a check box's caption.
void* NativeCaption(wxCheckBox* box)
{
    const auto child = NativeFunction<void* (*)(void*)>("gtk_bin_get_child");
    if (!child) {
        ADD_FAILURE() << "the native container functions are not loaded";
        return nullptr;
    }
    return child(box->GetHandle());
}

// The desktop's text scale, as GDK_DPI_SCALE sets it at start-up, changed
// while the program runs through the toolkit's own setting; put back after.
// The toolkit restyles its widgets a moment after the setting changes, so
// both ways it waits until the text of an ordinary label, the witness, shows
// the change.
class ScopedTextScale
{
public:
    ScopedTextScale(double scale, wxStaticText* witness) : witness(witness)
    {
        using GetSettings = void* (*)();
        using Property = void (*)(void*, const char*, ...);
        const auto settingsOf = reinterpret_cast<GetSettings>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
        get = reinterpret_cast<Property>(dlsym(RTLD_DEFAULT, "g_object_get"));
        set = reinterpret_cast<Property>(dlsym(RTLD_DEFAULT, "g_object_set"));
        settings = settingsOf ? settingsOf() : nullptr;
        if (!settings || !get || !set) {
            ADD_FAILURE() << "the toolkit's settings are not loaded";
            settings = nullptr;
            return;
        }
        get(settings, "gtk-xft-dpi", &before, nullptr);
        // In 1024ths of a dot per inch; unset is 96.
        const int after = static_cast<int>(kDpiOne * scale);
        textBefore = NativeTextHeight(witness);
        set(settings, "gtk-xft-dpi", after, nullptr);
        took = after == (before > 0 ? before : kDpiOne)
            || WaitFor([&] { return NativeTextHeight(witness) != textBefore; });
    }
    ~ScopedTextScale()
    {
        if (!settings)
            return;
        set(settings, "gtk-xft-dpi", before, nullptr);
        // The next case starts from the text as it was.
        if (!WaitFor([&] { return NativeTextHeight(witness) == textBefore; }))
            ADD_FAILURE() << "the witness's text never came back to its height before the change";
    }
    ScopedTextScale(const ScopedTextScale&) = delete;
    ScopedTextScale& operator=(const ScopedTextScale&) = delete;

    // Whether the witness's text showed the new scale within the deadline.
    bool TookEffect() const { return took; }

private:
    static constexpr int kDpiOne = 96 * 1024;

    wxStaticText* witness;
    void* settings = nullptr;
    void (*get)(void*, const char*, ...) = nullptr;
    void (*set)(void*, const char*, ...) = nullptr;
    int before = -1;
    int textBefore = 0;
    bool took = false;
};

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
                return NativeAllocation(label) == label->GetSize() && NativeAllocation(box) == box->GetSize();
            })) << "the toolkit never gave the label and the check box the sizes the panel set";
            EXPECT_EQ(pictureWidth, panel->GetSize().x) << "the panel is not as wide as the picture";
            EXPECT_GE(label->GetClientSize().y, NativeTextHeight(label)) << "the hint's last lines are cut";
            EXPECT_LE(box->GetRect().GetRight(), panel->GetClientSize().x) << "the check box stands past the panel";
            void* nativeCaption = NativeCaption(box);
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
