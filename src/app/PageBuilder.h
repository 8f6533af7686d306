#pragma once

#include "CataloguePlaces.h"
#include "FrameSet.h"

#include <vector>

class TipButton;
class wxWindow;

// Creates each button on parent and lists it with the page, one after another.
std::vector<TipButton*> AddButtons(FrameSet& page, wxWindow* parent, TableRows<ButtonRow> rows);
void AddRegions(FrameSet& page, TableRows<RegionRow> rows);

// A page on its picture, filled with its buttons and hot areas.
FrameSet BuildPage(const PagePlaces& places, const wxFont& font, const wxString& hint, wxWindow* parent);
