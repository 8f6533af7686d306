#pragma once

class wxFont;
class wxWindow;

// Keeps a widget's text at the pixel size that the point size of font has at
// 96 dpi, whatever text scale the desktop asks for: a widget laid over a
// picture keeps the picture's pixels, so its caption must too. Family,
// weight and style stay those of the widget's own font. Asked again, it
// replaces the size.
void PinFontPixels(wxWindow& widget, const wxFont& font);

// The pixel size a font's point size has at 96 dpi.
double FontPixelsAt96Dpi(const wxFont& font);
