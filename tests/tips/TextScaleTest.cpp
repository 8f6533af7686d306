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

#include <vector>

namespace {

// The desktop's text scale, as GDK_DPI_SCALE sets it at start-up, changed
// while the program runs through the toolkit's own setting; put back after.
class ScopedTextScale
{
public:
    explicit ScopedTextScale(double scale)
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
        // In 1024ths of a dot per inch.
        set(settings, "gtk-xft-dpi", static_cast<int>(96 * 1024 * scale), nullptr);
        PumpEvents();
    }
    ~ScopedTextScale()
    {
        if (settings)
            set(settings, "gtk-xft-dpi", before, nullptr);
        PumpEvents();
    }
    ScopedTextScale(const ScopedTextScale&) = delete;
    ScopedTextScale& operator=(const ScopedTextScale&) = delete;

private:
    void* settings = nullptr;
    void (*get)(void*, const char*, ...) = nullptr;
    void (*set)(void*, const char*, ...) = nullptr;
    int before = -1;
};

// The height of all the lines of a label's text as the toolkit has wrapped
// them at the label's width, whatever of it shows.
int NativeTextHeight(wxStaticText* label)
{
    const auto getLayout = reinterpret_cast<void* (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_label_get_layout"));
    const auto pixelSize = reinterpret_cast<void (*)(void*, int*, int*)>(dlsym(RTLD_DEFAULT, "pango_layout_get_pixel_size"));
    if (!getLayout || !pixelSize) {
        ADD_FAILURE() << "the native label functions are not loaded";
        return 0;
    }
    int width = 0;
    int height = 0;
    pixelSize(getLayout(label->GetHandle()), &width, &height);
    return height;
}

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
    const int ordinaryAtOne = NativeTextHeight(ordinary);
    for (double scale : {1.5, 2.0}) {
        SCOPED_TRACE(testing::Message() << "text scale " << scale);
        ScopedTextScale scaled(scale);
        ASSERT_TRUE(WaitFor([&] { return NativeTextHeight(ordinary) > ordinaryAtOne; }))
            << "the ordinary label's text did not grow: the text scale took no effect";
        frame->Refresh();
        EXPECT_TRUE(WaitFor([&] { return Widgets() == atOne; }))
            << "the button and the list never showed the pixels they have at scale 1";
    }
}

// Guards against a hint cut in half at a large text size: the panel grows
// until each line of the hint shows whole, at the width of the picture.
TEST_F(TextScaleTest, TheHintPanelShowsEveryLineOfItsHintAtEveryTextScale)
{
    StderrCapture err;
    auto* panel = new HintPanel(frame);
    const wxString hint = wxString::FromUTF8("Подсказка:\n   1. Нажмите правой клавишей мыши на элементе "
                                             "чтобы получить справку\n   2. Нажмите Accept чтобы продолжить");
    for (double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(testing::Message() << "text scale " << scale);
        ScopedTextScale scaled(scale);
        const wxSize size = panel->ShowHint(hint, 495);
        panel->SetSize(wxSize(size.x, size.y));
        PumpEvents();
        wxStaticText* label = panel->GetHintLabel();
        EXPECT_GE(label->GetClientSize().y, NativeTextHeight(label)) << "the last lines are cut";
        const wxRect box = panel->GetOnMoveCheck()->GetRect();
        EXPECT_LE(box.GetRight(), panel->GetClientSize().x) << "the check box stands past the panel";
    }
    // The toolkit complains when it must give a check box less than it needs.
    EXPECT_TRUE(err.Lines("Gtk-").empty());
}
