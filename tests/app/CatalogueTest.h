#pragma once

#include "GuiTestSupport.h"
#include "MainTipFrame.h"
#include "RealPointer.h"
#include "sources_manager.h"

#include <gtest/gtest.h>

#include <vector>

class TipButton;
class TipDialog;
class TipListBox;
class TipWindow;

// What "lang.ini" gives the hint of every page but "license" in these tests.
extern const char kLangIniDefaultHint[];

// Every screen of one start-up of the help, destroyed again after the test
// the way the program ends.
class CatalogueTest : public ::testing::Test, protected RealPointer
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The button of a main-frame page with that caption, or none.
    TipButton* ButtonOn(const wxString& page, const wxString& caption) const;
    // Captions of the shown buttons of a screen, in the order they were created.
    std::vector<wxString> ShownButtons(wxWindow* screen) const;
    std::vector<wxWindow*> ShownTopLevelWindows() const;
    wxString CurrentPage() const;
    // Switches the main frame the way its buttons do, repaint included, and
    // waits until its side dialogs stand beside it on the X server and the
    // toolkit knows where; answers whether the page became current.
    bool ShowPage(const wxString& page);

    void ClickButton(wxWindow* button) { EnterAt(button); Click(button); }
    // A client point of the action list on the given row.
    wxPoint RowPoint(int row) const;
    // Whether every shown side dialog stands flush beside the main frame on
    // the X server, and the toolkit has the same rectangles.
    bool SideDialogsInPlace() const;

    sources_manager sources;
    MainTipFrame* main = nullptr;
    TipFrame* options = nullptr;
    TipDialog* infoDialog = nullptr;
    TipDialog* orderDialog = nullptr;
    TipListBox* actionList = nullptr;
    TipWindow* tip = nullptr;
};
