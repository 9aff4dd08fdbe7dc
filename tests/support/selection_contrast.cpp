/*
 * Reads a grid cell's pixels back from the display and judges how readable its text is.
 * CountPixels tallies the colours in the cell's inner rectangle, and ReadCellColours takes the
 * commonest as background and the colour contrasting most with it as text. ContrastRatio compares
 * two colours through the relative luminance computed by Luminance and Linear. Off GTK 3 no pixels
 * are read, so ReadCellColours returns with read left false.
 */
#include "selection_contrast.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <wx/grid.h>

// After the toolkit's headers, which tell which port this is.
#if defined(__WXGTK3__)
#include <gtk/gtk.h>
#endif

namespace {

double Linear(unsigned char channel)
{
    // Maps an 8-bit channel to linear light by the sRGB curve: values at or below 0.04045 scale
    // linearly, values above follow the 2.4 power; e.g. 255 gives 1.0.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const wxColour& c)
{
    return 0.2126 * Linear(c.Red()) + 0.7152 * Linear(c.Green()) + 0.0722 * Linear(c.Blue());
}

using Pixel = std::tuple<int, int, int>;

// How many pixels of each colour the window shows in rect (client
// coordinates); empty when they cannot be read.
std::map<Pixel, int> CountPixels(wxWindow* window, const wxRect& rect)
{
    std::map<Pixel, int> counts;
#if defined(__WXGTK3__)
    GdkWindow* drawn = window->GTKGetDrawingWindow();
    // Copies the rectangle out of the window's drawing surface; a missing drawing window or a
    // failed copy leaves the map empty.
    GdkPixbuf* pixels =
        drawn ? gdk_pixbuf_get_from_window(drawn, rect.x, rect.y, rect.width, rect.height) : nullptr;
    if (!pixels)
        return counts;
    const int channels = gdk_pixbuf_get_n_channels(pixels);
    const int stride = gdk_pixbuf_get_rowstride(pixels);
    const guchar* data = gdk_pixbuf_read_pixels(pixels);
    for (int y = 0; y < gdk_pixbuf_get_height(pixels); ++y)
        for (int x = 0; x < gdk_pixbuf_get_width(pixels); ++x) {
            // Rows lie stride bytes apart, which may be more than width times channels; only the
            // first three channels count, so an alpha channel is ignored.
            const guchar* p = data + y * stride + x * channels;
            ++counts[{p[0], p[1], p[2]}];
        }
    g_object_unref(pixels);
#else
    (void)window;
    (void)rect;
#endif
    return counts;
}

}  // namespace

double ContrastRatio(const wxColour& a, const wxColour& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter luminance goes on top, so the order of a and b does not matter; white and black
    // give (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

CellColours ReadCellColours(wxGrid* grid, int row, int col)
{
    CellColours colours;
    wxWindow* cells = grid->GetGridWindow();
    wxRect rect = grid->CellToRect(row, col);
    // CellToRect gives unscrolled coordinates; shifting by the scroll and clipping to the grid
    // window's client area keeps only what is shown, so a cell scrolled out of view ends empty.
    rect.SetPosition(grid->CalcScrolledPosition(rect.GetPosition()));
    rect.Intersect(wxRect(cells->GetClientSize()));
    // Three pixels off each side keep the grid's cursor outline out of the counts.
    rect.Deflate(3);
    if (rect.IsEmpty())
        return colours;
    const std::map<Pixel, int> counts = CountPixels(cells, rect);
    if (counts.empty())
        return colours;
    const auto toColour = [](const Pixel& c) {
        return wxColour(std::get<0>(c), std::get<1>(c), std::get<2>(c));
    };
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    colours.background = toColour(most->first);
    // Starting the text at the background colour means a cell of one colour reports a contrast of
    // 1.
    colours.text = colours.background;
    constexpr int TEXT_PIXELS = 3;  // a stray pixel is no text
    // A colour replaces the text only when strictly more contrasting, so among equal ratios the
    // first in map order stays.
    for (const auto& [colour, count] : counts)
        if (count >= TEXT_PIXELS &&
            ContrastRatio(toColour(colour), colours.background) > ContrastRatio(colours.text, colours.background))
            colours.text = toColour(colour);
    colours.read = true;
    return colours;
}
