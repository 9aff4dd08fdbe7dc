#pragma once
// The selected rows of both programs' grids. The toolkit draws a selected cell
// in white on the theme's highlight while its grid has the focus, and in white
// on a light grey (the button shadow) when it has not: the row that the
// program has just selected (a new squad, the bunker shown) is then hardly
// readable. Every grid gets one selection instead, focused or not: dark text
// on a light highlight.

class wxGrid;

// Gives the grid its selection colours (black on a light blue, a contrast of
// about 15 to 1) and a cell renderer that draws its selected cells in them
// whether or not it has the focus.
void UseReadableSelection(wxGrid* grid);
