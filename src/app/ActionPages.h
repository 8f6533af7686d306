#pragma once

class FrameSet;
class TipDialog;
class TipListBox;
class MainTipFrame;
class wxFont;

// What the action list and the action pages are built from.
struct ActionPageContext
{
    MainTipFrame* mainFrame;
    TipDialog* infoDialog;
    TipDialog* orderDialog;
    TipListBox* actionList;
    const FrameSet& actionTemplate;
    const wxFont& font;
};

// Adds the rows of the action list and an action page for each action row.
void BuildActionPages(const ActionPageContext& context);
