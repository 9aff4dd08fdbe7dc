/*
 * Draws square labelled cards with cairo on an RGB24 image surface, copies the pixels into a
 * wxImage and encodes that as JPEG or ICO bytes in memory. Picture ties these steps together: it
 * makes the surface, runs the painter, checks cairo's status, converts and encodes, and returns an
 * empty string when any step fails. The three public functions differ only in size, format and
 * what their painter draws: a background fill, a frame inset from the edge, and centred text lines
 * placed at fractions of the side.
 */
#include "sample_base/sample_pictures.h"

#include <cstdint>
#include <memory>

#include <cairo.h>

#include <wx/image.h>
#include <wx/mstream.h>

namespace {

// Each component is a cairo source value in 0..1; ProgramIconBytes gets there by dividing its
// 0..255 input by 255.
struct Colour {
    double red, green, blue;  // 0..1
};

// One colour per model type, dark enough for white text.
Colour TypeColour(int modelType)
{
    // Type 2 has no case of its own, so it shares the default with every unknown value.
    switch (modelType) {
    case 1:
        return {0.20, 0.42, 0.62};  // aircraft: sky blue
    case 3:
        return {0.33, 0.42, 0.22};  // infantry: olive
    case 4:
        return {0.36, 0.36, 0.44};  // vehicle: slate
    default:
        return {0.58, 0.30, 0.18};  // ZEK: rust
    }
}

const char* TypeName(int modelType)
{
    switch (modelType) {
    case 1:
        return "AIRCRAFT";
    case 3:
        return "INFANTRY";
    case 4:
        return "VEHICLE";
    default:
        return "ZEK";
    }
}

Colour Lighter(Colour c, double towardsWhite)
{
    // Moves each channel that fraction of the way to 1: red 0.20 with 0.45 gives 0.20 + 0.80 *
    // 0.45 = 0.56.
    return {c.red + (1 - c.red) * towardsWhite, c.green + (1 - c.green) * towardsWhite,
            c.blue + (1 - c.blue) * towardsWhite};
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A text centred on (cx, baseline), bold, at the largest size up to maxSize that
// keeps it within maxWidth.
void CentredText(cairo_t* cr, const wxString& text, double cx, double baseline, double maxWidth, double maxSize)
{
    // The buffer must outlive every cairo call below, since they all read its data pointer.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, maxSize);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, utf8.data(), &extents);
    // Text width grows linearly with font size, so too wide a text is scaled by the ratio: 300
    // wide at size 40 with a limit of 176 becomes size 40 * 176 / 300 ≈ 23.5. It is then measured
    // again so that the centring uses the new width.
    if (extents.x_advance > maxWidth && extents.x_advance > 0) {
        cairo_set_font_size(cr, maxSize * maxWidth / extents.x_advance);
        cairo_text_extents(cr, utf8.data(), &extents);
    }
    // Half the advance width goes on each side of cx; baseline is the y of the text's baseline,
    // not its top.
    cairo_move_to(cr, cx - extents.x_advance / 2.0, baseline);
    cairo_show_text(cr, utf8.data());
    // Clears the current point the text left behind, so the next shape starts a fresh path.
    cairo_new_path(cr);
}

void Fill(cairo_t* cr, Colour c, double x, double y, double w, double h)
{
    cairo_set_source_rgb(cr, c.red, c.green, c.blue);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void Frame(cairo_t* cr, Colour c, double inset, double size, double lineWidth)
{
    cairo_set_source_rgb(cr, c.red, c.green, c.blue);
    cairo_set_line_width(cr, lineWidth);
    // The stroke is centred on the rectangle's edge, so an inset of 10 with width 3 covers 8.5 to
    // 11.5 from each side.
    cairo_rectangle(cr, inset, inset, size - 2 * inset, size - 2 * inset);
    cairo_stroke(cr);
}

// The drawn surface as an opaque toolkit image.
wxImage ToImage(cairo_surface_t* surface)
{
    // Pending drawing must reach memory before the raw pixels are read.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    wxImage image(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows are stride bytes apart, which may exceed width * 4, so each row is addressed from
        // its own offset.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            // Opaque pixels: premultiplied and plain values agree.
            const std::uint32_t argb = row[x];
            // An RGB24 pixel is a native-endian 32-bit word with red in bits 16..23, green in
            // 8..15 and blue in 0..7; the top byte is unused and dropped.
            image.SetRGB(x, y, (argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff);
        }
    }
    return image;
}

std::string Encode(wxImage& image, wxBitmapType type)
{
    // A handler is registered only on first need; the FindHandler check keeps repeated calls from
    // adding it twice.
    if (type == wxBITMAP_TYPE_JPEG && !wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    if (type == wxBITMAP_TYPE_ICO && !wxImage::FindHandler(wxBITMAP_TYPE_ICO))
        wxImage::AddHandler(new wxICOHandler);
    if (type == wxBITMAP_TYPE_JPEG)
        image.SetOption(wxIMAGE_OPTION_QUALITY, 90);
    wxMemoryOutputStream out;
    // An empty result means failure here, as it does for the surface and drawing checks in
    // Picture.
    if (!image.SaveFile(out, type))
        return std::string();
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Draws a square picture with the given painter and returns it encoded.
template <typename Painter>
std::string Picture(int size, wxBitmapType type, const Painter& paint)
{
    // RGB24 has no alpha, so every pixel is opaque, which ToImage relies on; the unique_ptr
    // destroys the surface on every return.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return std::string();
    Context cr(cairo_create(surface.get()), cairo_destroy);
    paint(cr.get());
    // Checked once after painting, this catches an error from any drawing call inside the painter.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        return std::string();
    wxImage image = ToImage(surface.get());
    return Encode(image, type);
}

}  // namespace

// Full type colour, a frame 45% of the way to white, the type name in white up to size 40 within
// 176 px at 52% height, and "NO PICTURE" at 70%.
std::string PlaceholderPictureBytes(int modelType)
{
    const Colour colour = TypeColour(modelType);
    const double size = SAMPLE_PICTURE_SIZE;
    return Picture(SAMPLE_PICTURE_SIZE, wxBITMAP_TYPE_JPEG, [&](cairo_t* cr) {
        Fill(cr, colour, 0, 0, size, size);
        Frame(cr, Lighter(colour, 0.45), 10, size, 3);
        cairo_set_source_rgb(cr, 1, 1, 1);
        CentredText(cr, TypeName(modelType), size / 2, size * 0.52, size - 48, 40);
        cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
        CentredText(cr, "NO PICTURE", size / 2, size * 0.70, size - 64, 18);
    });
}

// Background 70% of the way to white; the bottom 26% (from 165.76 px down) is a band in the full
// type colour that carries the type name in white at 90% height.
std::string ModelPictureBytes(const wxString& modelName, int modelType)
{
    const Colour colour = TypeColour(modelType);
    const double size = SAMPLE_PICTURE_SIZE;
    return Picture(SAMPLE_PICTURE_SIZE, wxBITMAP_TYPE_JPEG, [&](cairo_t* cr) {
        Fill(cr, Lighter(colour, 0.70), 0, 0, size, size);
        Fill(cr, colour, 0, size * 0.74, size, size * 0.26);
        Frame(cr, colour, 10, size, 3);
        cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
        CentredText(cr, modelName.Upper(), size / 2, size * 0.44, size - 44, 34);
        cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
        CentredText(cr, "SAMPLE MODEL", size / 2, size * 0.58, size - 80, 14);
        cairo_set_source_rgb(cr, 1, 1, 1);
        CentredText(cr, TypeName(modelType), size / 2, size * 0.90, size - 60, 22);
    });
}

// At 32 px the frame is inset 1.5 with width 2, so it covers 0.5..2.5; the letters go up to size
// 22 within 24 px, baseline at 24.32.
std::string ProgramIconBytes(const wxString& letters, int red, int green, int blue)
{
    const Colour colour{red / 255.0, green / 255.0, blue / 255.0};
    const double size = SAMPLE_ICON_SIZE;
    return Picture(SAMPLE_ICON_SIZE, wxBITMAP_TYPE_ICO, [&](cairo_t* cr) {
        Fill(cr, colour, 0, 0, size, size);
        Frame(cr, Lighter(colour, 0.5), 1.5, size, 2);
        cairo_set_source_rgb(cr, 1, 1, 1);
        CentredText(cr, letters, size / 2, size * 0.76, size - 8, 22);
    });
}
