/*
 * Builds a PDF in memory through a cairo PDF stream surface whose output is appended to bytes_.
 * Positions and sizes are in inches and are multiplied by kPoints only when passed to cairo.
 * Drawing needs a page from AddPage first, and every call after SaveAsFile has finished the
 * surface is ignored. Cells advance a text cursor, wrap text into lines, or shrink and cut text to
 * fit. When recording is on, each fill, image and text cell is also kept as a PdfDrawOp tagged
 * with its page.
 */
#include "pdf/pdf_document.h"

#include <algorithm>
#include <cmath>

#include <cairo-pdf.h>
#include <cairo.h>

#include "io/data_stream.h"
#include "pdf/pdf_image.h"

namespace {

// cairo's PDF surface works in points.
constexpr double kPoints = 72.0;
// Width of cell borders: 0.2 mm.
constexpr double kBorderWidth = 0.2 / 25.4 * kPoints;

// Non-finite coordinates or sizes are rejected throughout before they reach cairo.
bool Finite(double a)
{
    return std::isfinite(a);
}

bool Finite(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// The write callback of the stream surface; closure is bytes_. It always reports success, so cairo
// never stops writing on this side.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Example: 0.005 in is 0.36 pt, below one point, so the page length becomes 1/72 in; NaN gets the
// same value.
double PageLength(double inches)
{
    // Keep cairo's surface valid whatever the caller asks for.
    return Finite(inches) && inches * kPoints >= 1.0 ? inches : 1.0 / kPoints;
}

// NaN gives opaque; 1.7 becomes 1 and -0.2 becomes 0.
double UnitAlpha(double alpha)
{
    return Finite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0;
}

// 300 becomes 255 and -4 becomes 0.
unsigned char Channel(int value)
{
    return static_cast<unsigned char>(std::clamp(value, 0, 255));
}

void SetColour(cairo_t* cr, const unsigned char rgb[3], double alpha)
{
    cairo_set_source_rgba(cr, rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0, alpha);
}

}  // namespace

// Page sizes are kept in inches while the surface is created in points. page_ stays 0, so nothing
// is drawn before the first AddPage. ApplyFont gives the context the default family and size
// before any SetFont.
PdfDocument::PdfDocument(double pageWidth, double pageHeight)
    : pageWidth_(PageLength(pageWidth)), pageHeight_(PageLength(pageHeight))
{
    surface_ = cairo_pdf_surface_create_for_stream(AppendBytes, &bytes_, pageWidth_ * kPoints,
                                                   pageHeight_ * kPoints);
    cr_ = cairo_create(surface_);
    // Unhinted, unrounded metrics: a width measured is the width drawn, at any size.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
    ApplyFont();
}

PdfDocument::~PdfDocument()
{
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Once the cairo context is in an error state, every drawing call becomes a no-op.
bool PdfDocument::CanDraw() const
{
    return page_ > 0 && !finished_ && cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

// The first call only counts the page. Later calls emit the previous page before the cursor
// returns to the top-left margin corner.
void PdfDocument::AddPage()
{
    if (finished_)
        return;
    if (page_ > 0)
        cairo_show_page(cr_);
    ++page_;
    x_ = kPageMargin;
    y_ = kPageMargin;
}

void PdfDocument::SetAutoPageBreak(bool on, double margin)
{
    autoBreak_ = on;
    // A non-finite margin becomes 0, so breaks happen at the page's bottom edge.
    breakMargin_ = Finite(margin) ? margin : 0.0;
}

bool PdfDocument::AddFont(const wxString& family, const wxString& style, const wxString& file)
{
    return fonts_.Add(family, style, file);
}

bool PdfDocument::AddFont(const wxString& family, const wxString& style, const wxString& file,
                          const wxString& standIn)
{
    return fonts_.Add(family, style, file, standIn);
}

// The style is matched case-insensitively for a B, so "bi" is bold. An invalid size keeps the
// previous one. The font is applied even when the family is not registered, and the result reports
// only whether it is.
bool PdfDocument::SetFont(const wxString& family, const wxString& style, double points)
{
    family_ = family;
    bold_ = style.Upper().Find('B') != wxNOT_FOUND;
    if (Finite(points) && points > 0)
        fontSize_ = points;
    ApplyFont();
    return fonts_.Has(family);
}

void PdfDocument::ApplyFont()
{
    cairo_set_font_face(cr_, fonts_.Face(family_, bold_));
    cairo_set_font_size(cr_, fontSize_);
}

void PdfDocument::SetXY(double x, double y)
{
    // Each coordinate is checked on its own, so a NaN x still lets y move.
    SetX(x);
    SetY(y);
}

void PdfDocument::SetX(double x)
{
    if (Finite(x))
        x_ = x;
}

void PdfDocument::SetY(double y)
{
    if (Finite(y))
        y_ = y;
}

void PdfDocument::SetTextColour(int red, int green, int blue)
{
    text_[0] = Channel(red);
    text_[1] = Channel(green);
    text_[2] = Channel(blue);
}

void PdfDocument::SetFillColour(int red, int green, int blue)
{
    fill_[0] = Channel(red);
    fill_[1] = Channel(green);
    fill_[2] = Channel(blue);
}

void PdfDocument::SetAlpha(double alpha)
{
    SetAlpha(alpha, alpha);
}

void PdfDocument::SetAlpha(double lineAlpha, double fillAlpha)
{
    lineAlpha_ = UnitAlpha(lineAlpha);
    fillAlpha_ = UnitAlpha(fillAlpha);
}

// Only the current fill alpha is stamped, which is also the alpha used for text.
void PdfDocument::Record(PdfDrawOp op)
{
    if (!recording_)
        return;
    op.page = page_;
    op.alpha = fillAlpha_;
    record_.push_back(std::move(op));
}

// Draws without checks; Rect and DrawCell test CanDraw and finiteness first.
void PdfDocument::FillBox(double x, double y, double w, double h)
{
    cairo_rectangle(cr_, x * kPoints, y * kPoints, w * kPoints, h * kPoints);
    SetColour(cr_, fill_, fillAlpha_);
    cairo_fill(cr_);
    PdfDrawOp op;
    op.kind = PdfDrawOp::Kind::Rect;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    op.red = fill_[0];
    op.green = fill_[1];
    op.blue = fill_[2];
    Record(op);
}

void PdfDocument::Rect(double x, double y, double w, double h)
{
    if (CanDraw() && Finite(x, y, w, h))
        FillBox(x, y, w, h);
}

// Each chosen side is its own subpath, and all of them are stroked at once in black, using the
// line alpha and a fixed 0.2 mm width.
void PdfDocument::StrokeBorder(double x, double y, double w, double h, int border)
{
    const double left = x * kPoints, top = y * kPoints;
    const double right = (x + w) * kPoints, bottom = (y + h) * kPoints;
    if (border & kPdfBorderLeft) {
        cairo_move_to(cr_, left, top);
        cairo_line_to(cr_, left, bottom);
    }
    if (border & kPdfBorderTop) {
        cairo_move_to(cr_, left, top);
        cairo_line_to(cr_, right, top);
    }
    if (border & kPdfBorderRight) {
        cairo_move_to(cr_, right, top);
        cairo_line_to(cr_, right, bottom);
    }
    if (border & kPdfBorderBottom) {
        cairo_move_to(cr_, left, bottom);
        cairo_line_to(cr_, right, bottom);
    }
    cairo_set_line_width(cr_, kBorderWidth);
    cairo_set_source_rgba(cr_, 0, 0, 0, lineAlpha_);
    cairo_stroke(cr_);
}

bool PdfDocument::Image(const wxString& file, double x, double y, double w, double h)
{
    if (!CanDraw() || !Finite(x, y, w, h))
        return false;
    // Each placement decodes the file afresh: cairo 1.16 lists one surface painted
    // twice on a page twice in the page's resources, which checkers reject.
    cairo_surface_t* image = LoadPdfImage(file);
    if (!image)
        return false;
    const double pixelsWide = cairo_image_surface_get_width(image);
    const double pixelsHigh = cairo_image_surface_get_height(image);
    // At 72 pixels per inch, a 144x72 pixel image is placed at 2x1 in. With h = 1 and w = 0, w
    // becomes 2 so the aspect ratio is kept.
    if (w == 0 && h == 0) {
        w = pixelsWide / kPoints;
        h = pixelsHigh / kPoints;
    } else if (w == 0) {
        w = h * pixelsWide / pixelsHigh;
    } else if (h == 0) {
        h = w * pixelsHigh / pixelsWide;
    }
    // Tested after the derivation, so a zero pixel dimension or a non-positive size is refused
    // before it can reach the scaling below.
    if (pixelsWide <= 0 || pixelsHigh <= 0 || w <= 0 || h <= 0) {
        cairo_surface_destroy(image);
        return false;
    }
    // save/restore keep the translation and scale to this image, so later drawing is in plain
    // points again.
    cairo_save(cr_);
    cairo_translate(cr_, x * kPoints, y * kPoints);
    cairo_scale(cr_, w * kPoints / pixelsWide, h * kPoints / pixelsHigh);
    cairo_set_source_surface(cr_, image, 0, 0);
    cairo_paint_with_alpha(cr_, fillAlpha_);
    cairo_restore(cr_);
    cairo_surface_destroy(image);
    PdfDrawOp op;
    op.kind = PdfDrawOp::Kind::Image;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    op.text = file;
    Record(op);
    return true;
}

double PdfDocument::GetStringWidth(const wxString& text) const
{
    // Width in inches of the current font and size; empty text skips cairo.
    if (text.empty())
        return 0.0;
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, text.utf8_str(), &extents);
    return Finite(extents.x_advance) ? extents.x_advance / kPoints : 0.0;
}

// Characters are measured one at a time through a cache that lives for one WrapLines call, so
// kerning between neighbours is not counted. \r has no width because MultiCell strips it before
// drawing.
double PdfDocument::Advance(wchar_t c, std::map<wchar_t, double>& cache) const
{
    if (c == L'\r')
        return 0.0;
    const auto it = cache.find(c);
    if (it != cache.end())
        return it->second;
    const double width = GetStringWidth(wxString(c));
    cache.emplace(c, width);
    return width;
}

double PdfDocument::GetFontAscent() const
{
    cairo_font_extents_t extents;
    cairo_font_extents(cr_, &extents);
    // Ascent and descent come from the current font and size and are converted to inches.
    return Finite(extents.ascent) ? extents.ascent / kPoints : 0.0;
}

double PdfDocument::GetFontDescent() const
{
    cairo_font_extents_t extents;
    cairo_font_extents(cr_, &extents);
    return Finite(extents.descent) ? extents.descent / kPoints : 0.0;
}

// The current font size is untouched, because save/restore undo the trial sizes. Example: at 10
// pt, text 3 in wide with 2 in of room starts at 6.667 pt, and each of at most eight checks takes
// 0.5% off. Text that fits, or has no width, keeps the current size; non-positive room gives a
// thousandth of it.
double PdfDocument::GetFittingFontSize(const wxString& text, double room) const
{
    const double width = GetStringWidth(text);
    if (width <= room || width <= 0)
        return fontSize_;
    if (!Finite(room) || room <= 0)
        return fontSize_ * 1e-3;
    // Unhinted widths grow in proportion to the size; the check below catches
    // what rounding leaves over.
    double size = fontSize_ * room / width;
    cairo_t* cr = cr_;
    cairo_save(cr);
    for (int attempt = 0; attempt < 8; ++attempt) {
        cairo_set_font_size(cr, size);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, text.utf8_str(), &extents);
        if (extents.x_advance / kPoints <= room)
            break;
        size *= 0.995;
    }
    cairo_restore(cr);
    return size;
}

double PdfDocument::FittedCell(double w, double h, const wxString& text, PdfAlign align, double room,
                               double smallest, std::size_t keptEnd)
{
    if (!Finite(w) || !Finite(h))
        return 0.0;
    const double nominal = fontSize_;
    // The baseline comes from the nominal size, so shrunk text sits on the same baseline as
    // full-size cells next to it.
    const double baseline = y_ + h / 2.0 + 0.3 * nominal / kPoints;
    wxString shown = text;
    double size = GetFittingFontSize(text, room);
    // The floor is never above the nominal size. Example: nominal 10, smallest 7, fitting size 5
    // means the text is cut at 7 pt and then fitted again.
    const double floor = std::min(Finite(smallest) ? smallest : 0.0, nominal);
    if (size < floor) {
        // Smaller than this is hard to read: cut the text instead.
        ApplyFontSize(floor);
        shown = CutToRoom(text, room, keptEnd);
        size = GetFittingFontSize(shown, room);
    }
    ApplyFontSize(size);
    const double width = GetStringWidth(shown);
    DrawCell(w, h, shown, kPdfBorderNone, PdfCellMove::Right, align, false, baseline);
    // The nominal size is restored, and the result is the width drawn; the cursor has moved right
    // by w.
    ApplyFontSize(nominal);
    return width;
}

void PdfDocument::ApplyFontSize(double points)
{
    // Skips rebuilding the font when the size is unchanged.
    if (points == fontSize_)
        return;
    fontSize_ = points;
    ApplyFont();
}

wxString PdfDocument::CutToRoom(const wxString& text, double room, std::size_t keptEnd) const
{
    if (GetStringWidth(text) <= room)
        return text;
    // The last keptEnd characters stay after the ellipsis. Trailing spaces of the kept beginning
    // are trimmed before the ellipsis.
    const wxString ellipsis(wxUniChar(0x2026));
    keptEnd = std::min(keptEnd, text.length());
    // Without room for the ellipsis and the kept end, the text is cut as any other.
    if (GetStringWidth(ellipsis + text.Right(keptEnd)) > room)
        keptEnd = 0;
    const wxString head = text.Left(text.length() - keptEnd);
    const wxString tail = ellipsis + text.Right(keptEnd);
    const auto cut = [&](std::size_t n) {
        wxString start = head.Left(n);
        start.Trim(true);
        return start + tail;
    };
    // Widths grow with the length of the beginning: the last length that fits.
    std::size_t fits = 0, tooLong = head.length();
    if (GetStringWidth(cut(0)) > room)
        return ellipsis;
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        if (GetStringWidth(cut(middle)) <= room)
            fits = middle;
        else
            tooLong = middle;
    }
    return cut(fits);
}

void PdfDocument::Cell(double w, double h, const wxString& text, int border, PdfCellMove move, PdfAlign align,
                       bool fill)
{
    // A NaN baseline makes DrawCell derive one.
    DrawCell(w, h, text, border, move, align, fill, std::nan(""));
}

void PdfDocument::DrawCell(double w, double h, const wxString& text, int border, PdfCellMove move, PdfAlign align,
                           bool fill, double baseline)
{
    if (!Finite(w) || !Finite(h))
        return;
    // A width of 0 stretches the cell to the right margin.
    if (w == 0)
        w = pageWidth_ - kPageMargin - x_;
    // A cell that would cross the break margin goes to a new page, at the same x.
    if (autoBreak_ && page_ > 0 && !finished_ && y_ + h > pageHeight_ - breakMargin_) {
        const double x = x_;
        AddPage();
        x_ = x;
    }
    if (CanDraw()) {
        if (fill)
            FillBox(x_, y_, w, h);
        if (border & kPdfBorderFrame)
            StrokeBorder(x_, y_, w, h, border);
        const double width = GetStringWidth(text);
        double textX = x_ + kCellMargin;
        if (align == PdfAlign::Right)
            textX = x_ + w - kCellMargin - width;
        else if (align == PdfAlign::Centre)
            textX = x_ + (w - width) / 2.0;
        // Middle of the cell plus 0.3 of the font size: a 0.25 in cell at 10 pt has its baseline
        // 0.125 + 0.042 = 0.167 in below its top.
        if (!Finite(baseline))
            baseline = y_ + h / 2.0 + 0.3 * fontSize_ / kPoints;
        cairo_text_extents_t ink{};
        if (!text.empty()) {
            const wxScopedCharBuffer utf8 = text.utf8_str();
            cairo_text_extents(cr_, utf8.data(), &ink);
            SetColour(cr_, text_, fillAlpha_);
            cairo_move_to(cr_, textX * kPoints, baseline * kPoints);
            cairo_show_text(cr_, utf8.data());
            // Clears the current point left by cairo_show_text, so the next path starts empty.
            cairo_new_path(cr_);
        }
        PdfDrawOp op;
        op.kind = PdfDrawOp::Kind::Text;
        op.x = x_;
        op.y = y_;
        op.w = w;
        op.h = h;
        op.text = text;
        op.font = family_;
        op.size = fontSize_;
        op.bold = bold_;
        op.align = align;
        op.textX = textX;
        op.baseline = baseline;
        op.textWidth = width;
        op.inkLeft = textX + ink.x_bearing / kPoints;
        op.inkRight = op.inkLeft + ink.width / kPoints;
        op.inkTop = baseline + ink.y_bearing / kPoints;
        op.inkBottom = op.inkTop + ink.height / kPoints;
        op.paragraph = paragraph_;
        op.red = text_[0];
        op.green = text_[1];
        op.blue = text_[2];
        Record(op);
    }
    // The cursor moves even when nothing was drawn, so the layout stays the same before the first
    // page or after finishing.
    switch (move) {
    case PdfCellMove::Right:
        x_ += w;
        break;
    case PdfCellMove::NextLine:
        x_ = kPageMargin;
        y_ += h;
        break;
    case PdfCellMove::Below:
        y_ += h;
        break;
    }
}

// Returns [begin, end) spans into s. A line breaks after its last space, and that space is
// dropped; without a space it breaks mid-word. Example with room for five characters: "one two"
// reaches w with width 6, so it gives {0,3} and then {4,7}. With maxLines > 0, consumed is where
// the walk stopped; otherwise it is the whole length.
std::vector<PdfDocument::Span> PdfDocument::WrapLines(const std::wstring& s, double room, int maxLines,
                                                      std::size_t& consumed) const
{
    const std::size_t n = s.size();
    // A final "\n" ends the last line rather than opening an empty one.
    const std::size_t nb = (n > 0 && s[n - 1] == L'\n') ? n - 1 : n;

    std::vector<Span> lines;
    std::map<wchar_t, double> advances;
    const auto full = [&] { return maxLines > 0 && lines.size() >= static_cast<std::size_t>(maxLines); };
    const std::size_t none = std::wstring::npos;
    std::size_t i = 0, j = 0, blank = none;
    double width = 0.0;
    bool stopped = false, afterNewline = false;
    // Every line takes at least one character, so the walk always ends and
    // non-empty text is always consumed in part.
    while (i < nb) {
        const wchar_t c = s[i];
        if (c == L'\n') {
            lines.push_back({j, i});
            j = ++i;
            blank = none;
            width = 0.0;
            afterNewline = true;
            if ((stopped = full()))
                break;
            continue;
        }
        if (c == L' ')
            blank = i;
        width += Advance(c, advances);
        if (width > room) {
            if (blank == none) {
                if (i == j)
                    ++i;
                lines.push_back({j, i});
            } else {
                lines.push_back({j, blank});
                i = blank + 1;
            }
            j = i;
            blank = none;
            width = 0.0;
            afterNewline = false;
            if ((stopped = full()))
                break;
        } else {
            ++i;
        }
    }
    // Adds the rest of the text, one empty line for empty text, or an empty line after an inner
    // newline ("a\n\n" gives "a" and "").
    if (!stopped && (j < i || lines.empty() || afterNewline))
        lines.push_back({j, i});
    consumed = stopped ? i : n;
    return lines;
}

int PdfDocument::CountLines(double w, const wxString& text, int maxLines) const
{
    // Wraps exactly as MultiCell does, inside the two cell margins, so the count matches the lines
    // it would draw.
    if (!Finite(w))
        w = 0;
    if (w == 0)
        w = pageWidth_ - kPageMargin - x_;
    std::size_t consumed = 0;
    return static_cast<int>(WrapLines(text.ToStdWstring(), w - 2.0 * kCellMargin, maxLines, consumed).size());
}

int PdfDocument::MultiCell(double w, double h, const wxString& text, int border, PdfAlign align, bool fill,
                           int maxLines)
{
    if (!Finite(w))
        w = 0;
    if (!Finite(h))
        h = 0;
    if (w == 0)
        w = pageWidth_ - kPageMargin - x_;
    const std::wstring s = text.ToStdWstring();
    std::size_t consumed = 0;
    const std::vector<Span> lines = WrapLines(s, w - 2.0 * kCellMargin, maxLines, consumed);

    // Every cell of this text shares one paragraph number in the record, and the number is reset
    // to 0 afterwards.
    paragraph_ = ++paragraphs_;
    // Left and right borders go on every line, the top border only on the first line and the
    // bottom border only on the last.
    const int sides = border & (kPdfBorderLeft | kPdfBorderRight);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        int lineBorder = sides;
        if (k == 0)
            lineBorder |= border & kPdfBorderTop;
        if (k + 1 == lines.size())
            lineBorder |= border & kPdfBorderBottom;
        wxString line(s.substr(lines[k].begin, lines[k].end - lines[k].begin));
        // \r from CRLF text is dropped, which matches its zero width in Advance.
        line.Replace("\r", "");
        Cell(w, h, line, lineBorder, PdfCellMove::Below, align, fill);
    }
    paragraph_ = 0;
    x_ = kPageMargin;
    // The consumed character count lets a caller continue cut-off text elsewhere.
    return static_cast<int>(consumed);
}

bool PdfDocument::SaveAsFile(const wxString& path)
{
    // The first call finishes the document, adding a page if none exists; later calls only write
    // the same bytes again. No drawing is possible after this.
    if (!finished_) {
        if (page_ == 0)
            AddPage();
        // cairo drops a last page that has nothing on it unless it is shown explicitly.
        cairo_show_page(cr_);
        cairo_surface_finish(surface_);
        finished_ = true;
        finishedOk_ = cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS && !bytes_.empty();
    }
    return finishedOk_ && WriteFileAtomically(path, bytes_);
}
