#pragma once
// The programs' PDF document, drawn on cairo's PDF surface with FreeType fonts.
// Lengths are inches from the top left corner of the page, y downwards; font
// sizes are points. Text is Unicode; every font used is embedded as a subset,
// so the text of the file can be extracted again.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <wx/string.h>

#include "pdf/pdf_fonts.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

enum class PdfAlign { Left, Centre, Right };

// Where the position goes after a cell: to its right edge, to the left margin of
// the next line, or straight below the cell.
enum class PdfCellMove { Right, NextLine, Below };

// Border bits of a cell.
enum : int {
    kPdfBorderNone = 0,
    kPdfBorderLeft = 1,
    kPdfBorderTop = 2,
    kPdfBorderRight = 4,
    kPdfBorderBottom = 8,
    kPdfBorderFrame = 15,
};

// One drawing operation as the document performed it, kept so that tests can
// check what went where without reading the PDF back.
struct PdfDrawOp {
    enum class Kind { Rect, Text, Image };
    Kind kind = Kind::Rect;
    int page = 0;
    // The rectangle, the cell (its width resolved) or the picture's box.
    double x = 0, y = 0, w = 0, h = 0;
    // The cell's text, or the picture's file name.
    wxString text;
    // Text only: the family as selected, size in points, bold style, alignment,
    // where the text starts and its baseline.
    wxString font;
    double size = 0;
    bool bold = false;
    PdfAlign align = PdfAlign::Left;
    double textX = 0, baseline = 0;
    // Text only: the width the text advances (what GetStringWidth measures) and the
    // box its glyphs cover, both as drawn.
    double textWidth = 0;
    double inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
    // Text only: the lines of one multi-line cell share a number above 0; 0 for a
    // cell of its own.
    int paragraph = 0;
    // The fill alpha in force, and the colour drawn with (text or fill colour).
    double alpha = 1.0;
    unsigned char red = 0, green = 0, blue = 0;
};

class PdfDocument {
public:
    // The cell margin: left text starts this far right of the cell, right text ends
    // this far left of its right edge, and a multi-line cell wraps inside both.
    static constexpr double kCellMargin = 1.0 / 25.4;
    // Page margins, used for cells of width 0, for the line feed of a cell and
    // for the position on a new page.
    static constexpr double kPageMargin = 1.0 / 2.54;

    // A portrait document with pages of the given size; no page exists yet.
    PdfDocument(double pageWidth, double pageHeight);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    double GetPageWidth() const { return pageWidth_; }
    double GetPageHeight() const { return pageHeight_; }

    // Starts a new page and puts the position at its top left margins. Nothing is
    // drawn before the first page or after the document has been saved.
    void AddPage();
    // The number of the current page, from 1; 0 before the first page.
    int PageNo() const { return page_; }
    // With on, a cell that would pass the page height less the margin starts a new
    // page first. On by default (margin 2 cm); the programs switch it off.
    void SetAutoPageBreak(bool on, double margin);

    // Registers a TrueType file for a family in a style ("" or "B"). True when the
    // file itself was loaded, false when DejaVu Sans stands in for it.
    bool AddFont(const wxString& family, const wxString& style, const wxString& file);
    // The same, with a file of one's own choosing tried before DejaVu Sans.
    bool AddFont(const wxString& family, const wxString& style, const wxString& file, const wxString& standIn);
    // Selects the font for the following text: style "B" is bold (drawn from the
    // family's bold file, else its regular file emboldened). A size of 0 or less
    // keeps the current size. False for a family that was never registered, which
    // is then drawn in DejaVu Sans. Until the first call text is DejaVu Sans 12 pt.
    bool SetFont(const wxString& family, const wxString& style, double points);
    double GetFontSize() const { return fontSize_; }

    void SetXY(double x, double y);
    void SetX(double x);
    // Moves the position down or up without touching x.
    void SetY(double y);
    double GetX() const { return x_; }
    double GetY() const { return y_; }

    // Colours 0 to 255; text starts black, fills black.
    void SetTextColour(int red, int green, int blue);
    void SetFillColour(int red, int green, int blue);
    // Transparency from 0 to 1 with the normal blend mode. The one-value form sets
    // line and fill alike; the fill alpha governs fills, text and pictures.
    void SetAlpha(double alpha);
    void SetAlpha(double lineAlpha, double fillAlpha);

    // A rectangle filled in the fill colour, without outline. The position stays.
    void Rect(double x, double y, double w, double h);
    // Places a PNG or JPEG picture scaled to the box; with w or h 0 the other
    // keeps the picture's proportions (both 0: one pixel a point). A missing or
    // unreadable picture is left out. True when the picture was placed.
    bool Image(const wxString& file, double x, double y, double w, double h);

    // One line of text in a cell at the position: left text starts a cell margin
    // inside, right text ends a cell margin inside, centred text is centred in w;
    // the baseline lies at y + h/2 + 0.3 x the font size. Nothing is clipped. A
    // width of 0 reaches the right page margin. The position then moves as told.
    void Cell(double w, double h, const wxString& text, int border = kPdfBorderNone,
              PdfCellMove move = PdfCellMove::Right, PdfAlign align = PdfAlign::Left, bool fill = false);
    // Text wrapped to lines of height h in width w less both cell margins: breaks
    // at blanks, inside a word longer than a line and at every "\n". Draws at most
    // maxLines lines (0: no limit) and returns how many characters of the text it
    // consumed, a blank or "\n" at a break included; the rest starts at that index.
    // Non-empty text always consumes at least one character, however narrow w is.
    // Afterwards the position is at the left margin below the last line.
    int MultiCell(double w, double h, const wxString& text, int border = kPdfBorderNone,
                  PdfAlign align = PdfAlign::Left, bool fill = false, int maxLines = 0);
    // The width of text in the current font, in inches, as it would be drawn.
    double GetStringWidth(const wxString& text) const;
    // How far the current font reaches above and below the baseline, in inches
    // (the font's own line metrics, which hold every glyph of ordinary text).
    double GetFontAscent() const;
    double GetFontDescent() const;

    // The largest font size, at most the current one, at which text is no wider
    // than room (inches), measured as it is drawn.
    double GetFittingFontSize(const wxString& text, double room) const;
    // A one-line cell without border or fill, the position moving to its right,
    // whose text is set at the current size or, when it is wider than room, at
    // GetFittingFontSize, but never below smallest (nor below the current size
    // where that is smaller still): a text that does not fit at that size is cut
    // at its end and closed with an ellipsis ("\u2026") so that it fits. The
    // baseline stays where the current size puts it, so a shrunk text sits on the
    // line of its neighbours. The current size is kept for what follows. Returns
    // the width of the text as drawn. keptEnd characters at the end of the text
    // are never cut: the cut and the ellipsis come before them, as long as the
    // ellipsis and they fit room.
    double FittedCell(double w, double h, const wxString& text, PdfAlign align, double room, double smallest = 0,
                      std::size_t keptEnd = 0);
    // The number of lines MultiCell would draw for text in width w (at most
    // maxLines; 0: no limit), without drawing anything.
    int CountLines(double w, const wxString& text, int maxLines = 0) const;

    // Finishes the document and writes it through a temporary file in the target's
    // folder; true when the file was written. Later calls write the same document.
    bool SaveAsFile(const wxString& path);

    // The record of drawing operations; kept unless switched off.
    void SetRecording(bool on) { recording_ = on; }
    const std::vector<PdfDrawOp>& Recorded() const { return record_; }
    void ClearRecord() { record_.clear(); }

private:
    bool CanDraw() const;
    void FillBox(double x, double y, double w, double h);
    void StrokeBorder(double x, double y, double w, double h, int border);
    void Record(PdfDrawOp op);
    void ApplyFont();
    void ApplyFontSize(double points);
    // The text when it fits room in the current font, else its longest beginning
    // that fits with an ellipsis and the last keptEnd characters after it; the
    // ellipsis alone when none does.
    wxString CutToRoom(const wxString& text, double room, std::size_t keptEnd) const;
    struct Span {
        std::size_t begin, end;
    };
    // The lines of a multi-line cell; consumed receives how many characters they use.
    std::vector<Span> WrapLines(const std::wstring& s, double room, int maxLines, std::size_t& consumed) const;
    void DrawCell(double w, double h, const wxString& text, int border, PdfCellMove move, PdfAlign align, bool fill,
                  double baseline);
    double Advance(wchar_t c, std::map<wchar_t, double>& cache) const;

    double pageWidth_, pageHeight_;
    std::string bytes_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    bool finished_ = false;
    bool finishedOk_ = false;
    int page_ = 0;

    bool autoBreak_ = true;
    double breakMargin_ = 2.0 / 2.54;
    double x_ = 0, y_ = 0;

    PdfFontSet fonts_;
    wxString family_;
    bool bold_ = false;
    double fontSize_ = 12.0;

    unsigned char text_[3] = {0, 0, 0};
    unsigned char fill_[3] = {0, 0, 0};
    double lineAlpha_ = 1.0, fillAlpha_ = 1.0;

    int paragraph_ = 0;
    int paragraphs_ = 0;

    bool recording_ = true;
    std::vector<PdfDrawOp> record_;
};
