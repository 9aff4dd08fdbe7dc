// Line breaking of multi-line cells, the position after cells and page flow,
// checked through the document's record of drawing operations.
#include <gtest/gtest.h>

#include "pdf/pdf_document.h"
#include "pdf_test_tools.h"
#include "temp_base_folder.h"

namespace {

class PdfLayout : public ::testing::Test {
protected:
    PdfLayout() : pdf(8.0, 10.5)
    {
        pdf.SetAutoPageBreak(false, 0);
        RegisterCardFonts(pdf);
        pdf.AddPage();
        pdf.SetFont("Square 721 BT", "", 7);
    }

    // A cell width whose inner room holds exactly this text.
    double WidthFor(const wxString& text) const
    {
        return pdf.GetStringWidth(text) + 2 * PdfDocument::kCellMargin + 1e-6;
    }

    std::vector<wxString> Lines() const
    {
        std::vector<wxString> lines;
        for (const PdfDrawOp& op : TextOps(pdf))
            lines.push_back(op.text);
        return lines;
    }

    TempBaseFolder base;
    PdfDocument pdf;
};

TEST_F(PdfLayout, MultiCellBreaksAndReportsWhatItConsumed)
{
    struct Case {
        const char* name;
        wxString text;
        wxString widthOf;  // the room of the cell (here "bbb" is the widest word); empty: 0.001 inch
        int maxLines;
        int consumed;
        std::vector<wxString> lines;
    };
    const Case cases[] = {
        {"blank at the break counts", "aaa bbb ccc", "bbb", 1, 4, {"aaa"}},
        {"two of three lines", "aaa bbb ccc", "bbb", 2, 8, {"aaa", "bbb"}},
        {"no limit", "aaa bbb ccc", "bbb", 0, 11, {"aaa", "bbb", "ccc"}},
        {"limit above need", "aaa bbb ccc", "bbb", 5, 11, {"aaa", "bbb", "ccc"}},
        {"fits on one line", "aaa bbb", "aaa bbb", 1, 7, {"aaa bbb"}},
        {"break at the last blank that fits", "aa bb cc dd", "aa bb c", 1, 6, {"aa bb"}},
        {"long word breaks inside", "abcdefghij", "abc", 0, 10, {"abc", "def", "ghi", "j"}},
        {"long word after a short one", "ab cdefgh", "abcd", 0, 9, {"ab", "cdef", "gh"}},
        {"newline forces a break", "ab\ncd", "abcdefgh", 0, 5, {"ab", "cd"}},
        {"newline counts as consumed", "ab\ncd", "abcdefgh", 1, 3, {"ab"}},
        {"empty line between newlines", "ab\n\ncd", "abcdefgh", 0, 6, {"ab", "", "cd"}},
        {"final newline opens no line", "ab\n", "abcdefgh", 0, 3, {"ab"}},
        {"final newline consumed with the last line", "ab\n", "abcdefgh", 1, 3, {"ab"}},
        {"narrower than a character", "abc", "", 1, 1, {"a"}},
        {"narrower than a character, no limit", "abc", "", 0, 3, {"a", "b", "c"}},
        {"narrower than a blank", " ", "", 1, 1, {""}},
        {"empty text", "", "abc", 1, 0, {""}},
        {"non-ASCII counted by character", wxString::FromUTF8("äöü ßøå"), wxString::FromUTF8("äöü"), 1, 4,
         {wxString::FromUTF8("äöü")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pdf.ClearRecord();
        const double w = c.widthOf.empty() ? 0.001 : WidthFor(c.widthOf);
        pdf.SetXY(1.0, 2.0);
        EXPECT_EQ(pdf.MultiCell(w, 0.088, c.text, kPdfBorderNone, PdfAlign::Left, false, c.maxLines), c.consumed);
        EXPECT_EQ(Lines(), c.lines);
        // One line below the other, then the position at the left margin below them.
        const auto ops = TextOps(pdf);
        for (std::size_t k = 0; k < ops.size(); ++k) {
            EXPECT_DOUBLE_EQ(ops[k].x, 1.0);
            EXPECT_NEAR(ops[k].y, 2.0 + 0.088 * k, 1e-12);
            EXPECT_DOUBLE_EQ(ops[k].w, w);
        }
        EXPECT_NEAR(pdf.GetY(), 2.0 + 0.088 * ops.size(), 1e-12);
        EXPECT_DOUBLE_EQ(pdf.GetX(), PdfDocument::kPageMargin);
    }
}

// Callers print long texts one line at a time, cutting off what each call consumed;
// that loop must end at every width and hand back the text it was given.
TEST_F(PdfLayout, OneLineCallsWalkAnyTextToItsEnd)
{
    const wxString text = wxString::FromUTF8(
        "Indirect fire: ignores line of sight when a spotter is within 12\" of the target.\n"
        "Extraordinarilylongwordwithoutanyblank  two  blanks \n\n end. Ünïcødé");
    for (double w : {0.0001, 0.05, 0.1, 0.5, 1.617, 7.44}) {
        SCOPED_TRACE(w);
        pdf.ClearRecord();
        wxString rest = text, rebuilt;
        int calls = 0;
        while (!rest.empty() && calls <= static_cast<int>(text.length())) {
            const int used = pdf.MultiCell(w, 0.088, rest, kPdfBorderNone, PdfAlign::Left, false, 1);
            ASSERT_GT(used, 0);
            ASSERT_LE(used, static_cast<int>(rest.length()));
            rebuilt += rest.Left(used);
            rest = rest.Mid(used);
            ++calls;
        }
        EXPECT_TRUE(rest.empty());
        EXPECT_EQ(rebuilt, text);
        // Every line of more than one character fits the room inside the margins.
        const double room = w - 2 * PdfDocument::kCellMargin;
        for (const PdfDrawOp& op : TextOps(pdf)) {
            if (op.text.length() > 1) {
                EXPECT_LE(pdf.GetStringWidth(op.text), room + 1e-9) << op.text;
            }
        }
    }
}

TEST_F(PdfLayout, MultiCellAlignsEachLineLikeACell)
{
    const double w = WidthFor("wide enough line");
    pdf.SetXY(2.0, 3.0);
    pdf.MultiCell(w, 0.1, "wide enough line\nshort", kPdfBorderNone, PdfAlign::Right);
    const auto ops = TextOps(pdf);
    ASSERT_EQ(ops.size(), 2u);
    for (const PdfDrawOp& op : ops)
        EXPECT_NEAR(op.textX + pdf.GetStringWidth(op.text), 2.0 + w - PdfDocument::kCellMargin, 1e-9);
}

TEST_F(PdfLayout, CellMovesThePositionAsAsked)
{
    struct Case {
        PdfCellMove move;
        double x, y;
    };
    for (const Case& c : {Case{PdfCellMove::Right, 1.5 + 2.0, 4.0}, Case{PdfCellMove::NextLine, PdfDocument::kPageMargin, 4.3},
                          Case{PdfCellMove::Below, 1.5, 4.3}}) {
        pdf.SetXY(1.5, 4.0);
        pdf.Cell(2.0, 0.3, "x", kPdfBorderNone, c.move);
        EXPECT_DOUBLE_EQ(pdf.GetX(), c.x);
        EXPECT_DOUBLE_EQ(pdf.GetY(), c.y);
    }
    // A width of 0 reaches the right page margin.
    pdf.SetXY(1.0, 5.0);
    pdf.Cell(0, 0.2, "to the margin");
    EXPECT_DOUBLE_EQ(pdf.Recorded().back().w, 8.0 - PdfDocument::kPageMargin - 1.0);
}

TEST_F(PdfLayout, RecordKeepsWhatTheCardTestsCheck)
{
    pdf.ClearRecord();
    pdf.SetFont("Square 721 Bold Extended BT", "B", 9);
    pdf.SetTextColour(255, 255, 255);
    pdf.SetXY(2.42, 2.49);
    pdf.Cell(1.57, 0.115, "TV: 1,075", kPdfBorderNone, PdfCellMove::Right, PdfAlign::Right);
    pdf.AddPage();
    pdf.SetAlpha(0.1, 0.1);
    pdf.Rect(1.344, 0.255, 0.219, 1.8);

    const auto& ops = pdf.Recorded();
    ASSERT_EQ(ops.size(), 2u);
    const PdfDrawOp& text = ops[0];
    EXPECT_EQ(text.kind, PdfDrawOp::Kind::Text);
    EXPECT_EQ(text.page, 1);
    EXPECT_EQ(text.text, "TV: 1,075");
    EXPECT_EQ(text.font, "Square 721 Bold Extended BT");
    EXPECT_DOUBLE_EQ(text.size, 9);
    EXPECT_TRUE(text.bold);
    EXPECT_EQ(text.align, PdfAlign::Right);
    EXPECT_DOUBLE_EQ(text.x, 2.42);
    EXPECT_DOUBLE_EQ(text.y, 2.49);
    EXPECT_DOUBLE_EQ(text.w, 1.57);
    EXPECT_DOUBLE_EQ(text.h, 0.115);
    EXPECT_EQ(text.red + text.green + text.blue, 3 * 255);
    const PdfDrawOp& rect = ops[1];
    EXPECT_EQ(rect.kind, PdfDrawOp::Kind::Rect);
    EXPECT_EQ(rect.page, 2);
    EXPECT_DOUBLE_EQ(rect.alpha, 0.1);
    EXPECT_DOUBLE_EQ(rect.x, 1.344);
    EXPECT_DOUBLE_EQ(rect.h, 1.8);

    pdf.SetRecording(false);
    pdf.Rect(0, 0, 1, 1);
    EXPECT_EQ(pdf.Recorded().size(), 2u);
}

// A text wider than its room is set smaller, measured as drawn, on the baseline
// its own size would give; a text that fits is left alone; the size set before
// the cell holds for what follows.
TEST_F(PdfLayout, FittedCellShrinksOnlyWhatIsTooWide)
{
    const wxString wide = "12/11 and more";
    const double natural = pdf.GetStringWidth(wide);
    const struct {
        double room;
        bool shrinks;
    } cases[] = {{natural * 2, false}, {natural, false}, {natural * 0.6, true}, {natural * 0.1, true}};
    for (const auto& c : cases) {
        pdf.ClearRecord();
        pdf.SetXY(1.0, 2.0);
        const double drawn = pdf.FittedCell(3.0, 0.1, wide, PdfAlign::Centre, c.room);
        const std::vector<PdfDrawOp> ops = TextOps(pdf);
        ASSERT_EQ(ops.size(), 1u);
        const PdfDrawOp& op = ops[0];
        EXPECT_NEAR(op.baseline, 2.0 + 0.05 + 0.3 * 7 / 72.0, 1e-9);
        EXPECT_NEAR(op.textWidth, drawn, 1e-12);
        EXPECT_LE(drawn, c.room + 1e-12);
        if (c.shrinks) {
            EXPECT_LT(op.size, 7.0);
            EXPECT_GT(drawn, c.room * 0.97);  // the largest size that fits, not any smaller one
        } else {
            EXPECT_DOUBLE_EQ(op.size, 7.0);
        }
        EXPECT_LE(op.inkRight - op.inkLeft, drawn + 1e-3);
        EXPECT_DOUBLE_EQ(pdf.GetFontSize(), 7.0);
        EXPECT_NEAR(pdf.GetStringWidth(wide), natural, 1e-12);
        EXPECT_NEAR(pdf.GetX(), 4.0, 1e-12);
    }
}

// Below the smallest size a text is not shrunk further but cut at its end, the
// longest beginning that fits closed with an ellipsis, on the same baseline; a
// room too narrow for the ellipsis itself gets the ellipsis alone, shrunk.
TEST_F(PdfLayout, FittedCellCutsWhatTheSmallestSizeCannotHold)
{
    const wxString text = "Heavy Magnetic Accelerator Rifle Array";
    const wxString ellipsis(wxUniChar(0x2026));
    const double natural = pdf.GetStringWidth(text);
    pdf.SetFont("Square 721 BT", "", 4);
    const double atSmallest = pdf.GetStringWidth(text);
    pdf.SetFont("Square 721 BT", "", 7);
    const struct {
        double room, smallest;
        const char* drawn;  // "whole", "cut" or "ellipsis"
        double size;        // 0: below 7 and at least the smallest size
    } cases[] = {
        {natural * 0.8, 4.0, "whole", 0},
        {atSmallest, 4.0, "whole", 4.0},  // just fits at the smallest size
        {natural * 0.4, 4.0, "cut", 4.0},
        {natural * 0.4, 0.0, "whole", 0},  // no smallest size: whatever it takes
        {natural * 0.4, 9.0, "cut", 7.0},  // never smaller than the size it was set at
        {0.01, 4.0, "ellipsis", 0},
    };
    for (const auto& c : cases) {
        pdf.ClearRecord();
        pdf.SetXY(1.0, 2.0);
        const double drawn = pdf.FittedCell(3.0, 0.1, text, PdfAlign::Left, c.room, c.smallest);
        const std::vector<PdfDrawOp> ops = TextOps(pdf);
        ASSERT_EQ(ops.size(), 1u);
        const PdfDrawOp& op = ops[0];
        const std::string what = std::string(c.drawn) + " " + std::to_string(c.room);
        EXPECT_NEAR(op.baseline, 2.0 + 0.05 + 0.3 * 7 / 72.0, 1e-9) << what;
        EXPECT_LE(drawn, c.room + 1e-12) << what;
        if (c.size > 0) {
            EXPECT_NEAR(op.size, c.size, 1e-9) << what;
        } else if (std::string(c.drawn) != "ellipsis") {
            EXPECT_TRUE(op.size < 7.0 && op.size >= c.smallest) << what << ": " << op.size;
        }
        if (std::string(c.drawn) == "whole") {
            EXPECT_EQ(op.text, text) << what;
        } else if (std::string(c.drawn) == "ellipsis") {
            EXPECT_EQ(op.text, ellipsis);
            EXPECT_LT(op.size, c.smallest);
        } else {
            ASSERT_TRUE(op.text.EndsWith(ellipsis)) << what;
            const wxString start = op.text.Left(op.text.length() - 1);
            EXPECT_TRUE(text.StartsWith(start) && !start.empty() && !start.EndsWith(" ")) << what;
            // The longest beginning: one more character would not fit.
            pdf.SetFont("Square 721 BT", "", op.size);
            wxString longer = text.Left(start.length() + 1);
            if (longer.EndsWith(" "))
                longer = text.Left(start.length() + 2);
            EXPECT_GT(pdf.GetStringWidth(longer.Strip(wxString::trailing) + ellipsis), c.room) << what;
            pdf.SetFont("Square 721 BT", "", 7);
        }
        EXPECT_DOUBLE_EQ(pdf.GetFontSize(), 7.0);
        EXPECT_NEAR(pdf.GetX(), 4.0, 1e-12);
    }
}

// A cut that keeps the end of the text puts the ellipsis before that end; a
// room too narrow for the ellipsis and that end cuts the text as any other.
TEST_F(PdfLayout, FittedCellCutsBeforeTheEndItKeeps)
{
    const wxString text = "Heavy Magnetic Accelerator Rifle Array-12";
    const wxString ellipsis(wxUniChar(0x2026));
    pdf.SetFont("Square 721 BT", "", 4);
    const double keptWidth = pdf.GetStringWidth(ellipsis + "-12");
    pdf.SetFont("Square 721 BT", "", 7);
    const struct {
        double room;
        wxString ends;
    } cases[] = {{pdf.GetStringWidth(text) * 0.4, ellipsis + "-12"}, {keptWidth * 0.9, ellipsis}};
    for (const auto& c : cases) {
        pdf.ClearRecord();
        pdf.SetXY(1.0, 2.0);
        const double drawn = pdf.FittedCell(3.0, 0.1, text, PdfAlign::Left, c.room, 4.0, 3);
        const std::vector<PdfDrawOp> ops = TextOps(pdf);
        ASSERT_EQ(ops.size(), 1u);
        const wxString& shown = ops[0].text;
        EXPECT_LE(drawn, c.room + 1e-12) << shown;
        ASSERT_TRUE(shown.EndsWith(c.ends)) << shown;
        EXPECT_TRUE(text.StartsWith(shown.Left(shown.length() - c.ends.length()))) << shown;
        EXPECT_EQ(shown.Find("-12"), shown.EndsWith("-12") ? int(shown.length()) - 3 : wxNOT_FOUND) << shown;
    }
}

// Counting lines walks the text as the multi-line cell does, and the lines of
// one multi-line cell share a paragraph number that single cells do not carry.
TEST_F(PdfLayout, CountLinesAgreesWithMultiCellAndParagraphsAreMarked)
{
    const wxString text = "Alpha beta gamma delta epsilon zeta eta theta iota kappa lambda";
    const double w = WidthFor("Alpha beta gamma");
    for (int maxLines : {0, 1, 2, 3}) {
        pdf.ClearRecord();
        pdf.SetXY(0.5, 0.5);
        pdf.MultiCell(w, 0.1, text, kPdfBorderNone, PdfAlign::Left, false, maxLines);
        EXPECT_EQ(pdf.CountLines(w, text, maxLines), static_cast<int>(TextOps(pdf).size())) << maxLines;
    }
    pdf.ClearRecord();
    pdf.SetXY(0.5, 0.5);
    pdf.MultiCell(w, 0.1, text);
    pdf.SetXY(0.5, 3.0);
    pdf.Cell(1.0, 0.1, "single");
    pdf.SetXY(0.5, 4.0);
    pdf.MultiCell(w, 0.1, text);
    const std::vector<PdfDrawOp> ops = TextOps(pdf);
    const int lines = pdf.CountLines(w, text);
    ASSERT_EQ(ops.size(), static_cast<std::size_t>(2 * lines + 1));
    EXPECT_GT(ops[0].paragraph, 0);
    EXPECT_EQ(ops[lines - 1].paragraph, ops[0].paragraph);
    EXPECT_EQ(ops[lines].paragraph, 0);
    EXPECT_GT(ops[lines + 1].paragraph, ops[0].paragraph);
}

TEST(PdfPageFlow, AutomaticBreakOnlyWhileSwitchedOn)
{
    TempBaseFolder base;
    for (bool on : {true, false}) {
        PdfDocument pdf(4.0, 2.625);
        if (!on)
            pdf.SetAutoPageBreak(false, 0);
        pdf.AddPage();
        pdf.SetXY(0.5, 2.49);
        pdf.Cell(1.57, 0.115, "bottom");
        EXPECT_EQ(pdf.PageNo(), on ? 2 : 1);
        EXPECT_EQ(pdf.Recorded().back().page, pdf.PageNo());
    }
}

TEST(PdfPageFlow, NothingIsDrawnBeforeTheFirstPageOrAfterSaving)
{
    TempBaseFolder base;
    PdfDocument pdf(4.0, 2.625);
    pdf.Rect(0, 0, 1, 1);
    pdf.Cell(1, 0.1, "early");
    EXPECT_TRUE(pdf.Recorded().empty());
    pdf.AddPage();
    pdf.SetFont("never registered", "", 8);  // unknown family: drawn all the same
    pdf.Cell(1, 0.1, "drawn");
    ASSERT_TRUE(pdf.SaveAsFile("a.pdf"));
    pdf.AddPage();
    pdf.Cell(1, 0.1, "late");
    EXPECT_EQ(pdf.PageNo(), 1);
    EXPECT_EQ(TextOps(pdf).size(), 1u);
    // Saving again writes the same finished document.
    ASSERT_TRUE(pdf.SaveAsFile("b.pdf"));
    const ToolResult text = RunTool(ToolOn("pdftotext", "b.pdf") + " -");
    EXPECT_NE(text.output.find("drawn"), std::string::npos);
    EXPECT_EQ(text.output.find("late"), std::string::npos);
}

}  // namespace
