// What the written file holds, read back with the poppler tools and qpdf.
#include <gtest/gtest.h>

#include "pdf/pdf_document.h"
#include "pdf_test_tools.h"
#include "temp_base_folder.h"

namespace {

// Points per inch. Documents are sized in inches, while the tools report points, so for example 8
// in is 576 pt.
constexpr double kPt = 72.0;

TEST(PdfOutput, PageSizeAndCountAsPdfinfoReportsThem)
{
    struct Case {
        double w, h;
        int pages;
        const char* size;
    };
    // The sizes are inches times kPt: 8 x 10.5 gives 576 x 756, and 4 x 2.625 gives 288 x 189. The
    // third case saves a document to which no page was added.
    for (const Case& c : {Case{8.0, 10.5, 3, "576 x 756 pts"}, Case{4.0, 2.625, 1, "288 x 189 pts"},
                          Case{4.0, 2.625, 0, "288 x 189 pts"}}) {
        SCOPED_TRACE(c.size);
        TempBaseFolder base;
        PdfDocument pdf(c.w, c.h);
        for (int i = 0; i < c.pages; ++i)
            pdf.AddPage();
        // PageNo counts only the pages added, so it is 0 in the third case even though the saved
        // file has one page.
        EXPECT_EQ(pdf.PageNo(), c.pages);
        ASSERT_TRUE(pdf.SaveAsFile("out.pdf"));
        // The -f 1 -l 9 options make pdfinfo print a size line for each page from 1 to 9, which
        // covers the three-page case.
        const ToolResult info = RunTool(ToolOn("pdfinfo -f 1 -l 9", "out.pdf"));
        ASSERT_EQ(info.status, 0) << info.output;
        // A document saved without a page still gets one, as every PDF needs.
        const int expected = c.pages == 0 ? 1 : c.pages;
        // The spacing must match pdfinfo's padded labels exactly, or find fails.
        EXPECT_NE(info.output.find("Pages:           " + std::to_string(expected)), std::string::npos)
            << info.output;
        for (int p = 1; p <= expected; ++p)
            EXPECT_NE(info.output.find("Page    " + std::to_string(p) + " size:  " + c.size), std::string::npos)
                << info.output;
    }
}

// Left, centred and right text in regular, synthetic bold and the extended family:
// the text lands where the cell rules put it, and the width measured beforehand
// is the width the PDF shows.
TEST(PdfOutput, CellTextLandsWhereTheCellRulesPutIt)
{
    TempBaseFolder base;
    PdfDocument pdf(8.0, 10.5);
    // With page breaks off, none of the nine rows moves to another page.
    pdf.SetAutoPageBreak(false, 0);
    RegisterCardFonts(pdf);
    pdf.AddPage();

    struct FontCase {
        const char* family;
        const char* style;
        double size;
    };
    // Three fonts times three alignments give nine cells.
    const FontCase fonts[] = {{"Square 721 BT", "", 10}, {"Square 721 BT", "B", 7},
                              {"Square 721 Bold Extended BT", "B", 11}};
    const PdfAlign aligns[] = {PdfAlign::Left, PdfAlign::Centre, PdfAlign::Right};
    const double x = 1.25, w = 3.0, h = 0.2;

    struct Placed {
        wxString word;
        PdfAlign align;
        double width, y, size;
    };
    std::vector<Placed> placed;
    double y = 0.5;
    for (const FontCase& f : fonts) {
        for (PdfAlign a : aligns) {
            // The index comes from placed.size() before the push, giving ROW0CELL to ROW8CELL, so
            // FindWord matches exactly one word per cell.
            const wxString word = wxString::Format("ROW%zuCELL", placed.size());
            pdf.SetFont(f.family, f.style, f.size);
            pdf.SetXY(x, y);
            // The width is measured with the font just set, before Cell draws the word, and is
            // stored in inches.
            placed.push_back({word, a, pdf.GetStringWidth(word), y, f.size});
            // PdfCellMove::Right leaves the cursor on the same line at the cell's right edge, 1.25
            // + 3.0 = 4.25, which the next two checks confirm.
            pdf.Cell(w, h, word, kPdfBorderNone, PdfCellMove::Right, a, false);
            EXPECT_DOUBLE_EQ(pdf.GetX(), x + w);
            EXPECT_DOUBLE_EQ(pdf.GetY(), y);
            y += 0.5;
        }
    }
    ASSERT_TRUE(pdf.SaveAsFile("cells.pdf"));

    const auto words = ExtractWords("cells.pdf");
    // One millimetre in inches, the inset of left- and right-aligned text. A left-aligned word
    // should start at (1.25 + 0.0394) x 72, about 92.8 pt.
    const double margin = 1.0 / 25.4;
    const double tolerance = 0.3;  // points
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.word.ToStdString());
        const WordBox box = FindWord(words, p.word);
        EXPECT_NEAR(box.xMax - box.xMin, p.width * kPt, tolerance);
        switch (p.align) {
        case PdfAlign::Left:
            EXPECT_NEAR(box.xMin, (x + margin) * kPt, tolerance);
            break;
        case PdfAlign::Centre:
            // A centred word's midpoint should be at (1.25 + 1.5) x 72 = 198 pt.
            EXPECT_NEAR((box.xMin + box.xMax) / 2, (x + w / 2) * kPt, tolerance);
            break;
        case PdfAlign::Right:
            EXPECT_NEAR(box.xMax, (x + w - margin) * kPt, tolerance);
            break;
        }
        // The baseline lies at y + h/2 + 0.3 x the size: inside the word's box,
        // nearer its foot than its top.
        const double baseline = (p.y + h / 2) * kPt + 0.3 * p.size;
        EXPECT_GT(baseline, box.yMin + 0.5 * (box.yMax - box.yMin));
        EXPECT_LT(baseline, box.yMax);
    }

    const auto ops = TextOps(pdf);
    ASSERT_EQ(ops.size(), placed.size());
    for (std::size_t i = 0; i < ops.size(); ++i)
        EXPECT_DOUBLE_EQ(ops[i].baseline, placed[i].y + h / 2 + 0.3 * placed[i].size / kPt);
}

TEST(PdfOutput, AlphaReachesFillsAndText)
{
    TempBaseFolder base;
    PdfDocument pdf(4.0, 2.625);
    pdf.SetAutoPageBreak(false, 0);
    RegisterCardFonts(pdf);
    pdf.AddPage();
    // Fill and text alpha are set separately and must each reach the file. The PDF key /ca holds
    // the non-stroking alpha of a graphics state.
    pdf.SetAlpha(0.2, 0.2);
    pdf.Rect(0.03, 0.01, 3.94, 0.205);
    pdf.SetAlpha(0.4);
    pdf.SetFont("Square 721 Bold Extended BT", "B", 11);
    pdf.SetXY(1.32, 0.065);
    pdf.Cell(2.67, 0.115, "SHADOW", kPdfBorderNone, PdfCellMove::Right, PdfAlign::Right);
    pdf.SetAlpha(1.0, 1.0);
    pdf.SetTextColour(255, 255, 255);
    pdf.SetXY(1.31, 0.055);
    pdf.Cell(2.67, 0.115, "SHADOW", kPdfBorderNone, PdfCellMove::Right, PdfAlign::Right);
    ASSERT_TRUE(pdf.SaveAsFile("alpha.pdf"));

    // With --qdf and object streams disabled, qpdf writes the graphics-state dictionaries as plain
    // text, so find can locate them. The "-" sends the result to stdout.
    const ToolResult qdf = RunTool(ToolOn("qpdf --qdf --object-streams=disable", "alpha.pdf") + " -");
    ASSERT_EQ(qdf.status, 0);
    EXPECT_NE(qdf.output.find("/ca 0.2"), std::string::npos);
    EXPECT_NE(qdf.output.find("/ca 0.4"), std::string::npos);

    const auto& ops = pdf.Recorded();
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].kind, PdfDrawOp::Kind::Rect);
    EXPECT_DOUBLE_EQ(ops[0].alpha, 0.2);
    EXPECT_DOUBLE_EQ(ops[1].alpha, 0.4);
    // No text colour has been set yet, so the first text is recorded with red 0.
    EXPECT_EQ(ops[1].red, 0);
    EXPECT_DOUBLE_EQ(ops[2].alpha, 1.0);
    EXPECT_EQ(ops[2].red, 255);
    EXPECT_TRUE(ops[2].bold);
    EXPECT_EQ(ops[2].font, "Square 721 Bold Extended BT");
}

TEST(PdfOutput, TextIsEmbeddedExtractableAndTheFileIsValid)
{
    TempBaseFolder base;
    PdfDocument pdf(8.0, 10.5);
    pdf.SetAutoPageBreak(false, 0);
    RegisterCardFonts(pdf);
    // Accented Latin, Nordic and Cyrillic letters check that characters outside ASCII survive
    // embedding and extraction.
    const wxString accented = wxString::FromUTF8("Größe Çà ÆØÅ Жук");
    pdf.AddPage();
    pdf.SetFont("Square 721 BT", "", 9);
    pdf.SetXY(0.5, 1.0);
    pdf.Cell(6.0, 0.2, accented);
    pdf.SetFont("Square 721 BT", "B", 9);
    pdf.SetXY(0.5, 1.5);
    pdf.Cell(6.0, 0.2, "EMBOLDENED");
    // A framed, filled cell: the fill is recorded as a rectangle under the text.
    pdf.SetFillColour(200, 200, 200);
    pdf.SetXY(0.5, 2.0);
    pdf.Cell(2.0, 0.2, "FRAMED", kPdfBorderFrame, PdfCellMove::NextLine, PdfAlign::Left, true);
    ASSERT_GE(pdf.Recorded().size(), 2u);
    // rbegin()[1] is the second-to-last record, because the fill rectangle is recorded before the
    // cell's text.
    EXPECT_EQ(pdf.Recorded().rbegin()[1].kind, PdfDrawOp::Kind::Rect);
    EXPECT_EQ(pdf.Recorded().rbegin()[1].red, 200);
    pdf.AddPage();
    pdf.SetFont("Square 721 Bold Extended BT", "B", 9);
    pdf.SetXY(0.5, 1.0);
    // The wrapped line breaks split the sentence in the extracted text, so only one word of it is
    // searched for.
    pdf.MultiCell(2.0, 0.15, "second page text that wraps over several lines");
    ASSERT_TRUE(pdf.SaveAsFile("text.pdf"));

    const ToolResult text = RunTool(ToolOn("pdftotext", "text.pdf") + " -");
    ASSERT_EQ(text.status, 0);
    const wxString extracted = wxString::FromUTF8(text.output);
    EXPECT_NE(extracted.Find(accented), wxNOT_FOUND) << text.output;
    EXPECT_NE(extracted.Find("EMBOLDENED"), wxNOT_FOUND);
    EXPECT_NE(extracted.Find("wraps"), wxNOT_FOUND);

    // Regular, emboldened regular and the bold stand-in are three fonts, all embedded.
    const auto fonts = ListFonts("text.pdf");
    // At least three font rows are expected, and every one of them must be embedded.
    EXPECT_GE(fonts.size(), 3u);
    for (const FontRow& f : fonts)
        EXPECT_TRUE(f.embedded) << f.name;

    const ToolResult check = RunTool(ToolOn("qpdf --check", "text.pdf"));
    EXPECT_EQ(check.status, 0) << check.output;
    // A status of 0 alone is not enough: qpdf must also print its clean-result line.
    EXPECT_NE(check.output.find("No syntax or stream encoding errors"), std::string::npos);
}

}  // namespace
