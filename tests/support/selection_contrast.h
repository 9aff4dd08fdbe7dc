#pragma once
// How readable a selected grid row is on the screen: its pixels are read back
// from the display and the text's colour is measured against the background's
// as the contrast ratio of relative luminances, (L1 + 0.05) / (L2 + 0.05).

#include <wx/colour.h>
#include <wx/string.h>

class wxGrid;

// From 1 (the same luminance) to 21 (black on white).
double ContrastRatio(const wxColour& a, const wxColour& b);

// The colours of one grid cell as the display shows them, read a few pixels in
// from its edges (where the grid draws its cursor): the background is the
// colour most of the pixels have, the text the colour, of a few pixels at
// least, that differs most from it.
struct CellColours {
    bool read = false;  // false when the pixels could not be read
    wxColour background;
    wxColour text;
    double Contrast() const { return ContrastRatio(text, background); }
    // "#000000 on #C6DBF5"
    wxString Describe() const
    {
        return text.GetAsString(wxC2S_HTML_SYNTAX) + " on " + background.GetAsString(wxC2S_HTML_SYNTAX);
    }
};
CellColours ReadCellColours(wxGrid* grid, int row, int col);
