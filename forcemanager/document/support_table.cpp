// "SUPPORT": a row per support item bought and a closing row for the bunkers.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "cards/data_card.h"
#include "catalogues/support_catalogue.h"
#include "document/force_document.h"
#include "force/bunker.h"
#include "force/number_texts.h"
#include "pdf/pdf_document.h"

namespace {

constexpr double ROW_HEIGHT = 0.125;
constexpr double ROW_STEP = 0.1;
constexpr double ROW_OFFSET = 0.01;

int Clamp(std::int64_t n)
{
    return static_cast<int>(std::clamp<std::int64_t>(n, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void ForceDocumentWriter::WriteSupportTable(PdfDocument& pdf)
{
    // On page 1, a breakdown still in the left column sends the table to the top of the right
    // column; with no breakdown, the table takes the breakdown's place on the left; otherwise it
    // follows on below the breakdown's flow.
    if (pdf.PageNo() == 1) {
        if (view.printDetail != 0 && pdfLeftColumn) {
            // The breakdown stayed in the left column: the table heads the right one.
            pdfX = RIGHT_COLUMN_X;
            pdfY = 0.615;
            pdfLeftColumn = false;
        } else if (view.printDetail == 0) {
            pdfY = 0.615;
        }
    }
    const int purchases = view.support.GetPurchaseCount();
    const int bunkerCount = view.bunkers.GetCount();
    // With nothing bought and no bunkers, only the flow move above takes effect and nothing is
    // printed.
    if (purchases == 0 && bunkerCount == 0)
        return;

    const auto cell = [this, &pdf](double offset, double w, const wxString& text, PdfAlign align) {
        ForceCell(pdf, pdfX + offset, pdfY + ROW_OFFSET, w, text, align);
    };
    const auto row = [&cell](const wxString& name, const wxString& number, const wxString& range,
                             const wxString& rav, const wxString& tpr, const wxString& tv) {
        cell(0.1, 1.0, name, PdfAlign::Left);
        cell(1.99, 0.35, number, PdfAlign::Centre);
        cell(2.34, 0.35, range, PdfAlign::Centre);
        cell(2.69, 0.35, rav, PdfAlign::Centre);
        cell(3.04, 0.35, tpr, PdfAlign::Centre);
        cell(3.39, 0.6, tv, PdfAlign::Centre);
    };

    // The title, the headings and a first row stay together.
    BreakPage(pdf, 0.5);
    // The 0.5 in asked for before the band covers the 0.22 band, the 0.1 heading step and one
    // 0.125 row, 0.445 in all.
    pdf.SetAlpha(0.1);
    pdf.Rect(pdfX + 0.03, pdfY + 0.01, 3.94, 0.21);
    pdf.SetAlpha(1.0);
    pdf.SetFont(CARD_FONT_FAMILY, "B", 6);
    ForceCell(pdf, pdfX + 0.01, pdfY + 0.075, 3.98, "SUPPORT", PdfAlign::Centre);
    pdfY += 0.22;

    cell(0.01, 1.0, "Support Item", PdfAlign::Left);
    cell(1.99, 0.35, "#", PdfAlign::Centre);
    cell(2.34, 0.35, "Range", PdfAlign::Centre);
    cell(2.69, 0.35, "RAV", PdfAlign::Centre);
    cell(3.04, 0.35, "TPR", PdfAlign::Centre);
    cell(3.39, 0.6, "TV", PdfAlign::Centre);
    pdfY += ROW_STEP;
    pdf.SetFont(CARD_FONT_FAMILY, "", 6);

    const SupportManager& support = view.support;
    for (int i = 0; i < purchases; ++i) {
        // Each row is checked for 0.125, its full cell height rather than its 0.1 step, and the
        // font is set again after a possible new page.
        BreakPage(pdf, ROW_HEIGHT);
        pdf.SetFont(CARD_FONT_FAMILY, "", 6);
        const int id = support.GetItemID(i);
        const int quantity = support.GetPurchasedQuantity(id);
        row(support.GetNameByID(id), FormatNumber(quantity), support.GetRangeByID(id), support.GetRAVByID(id),
            support.GetTPRByID(id), FormatNumber(Clamp(std::int64_t{support.GetTVByID(id)} * quantity)));
        pdfY += ROW_STEP;
    }
    if (bunkerCount > 0) {
        // Checked like every other row, so that it never lands on the footer.
        BreakPage(pdf, ROW_HEIGHT);
        pdf.SetFont(CARD_FONT_FAMILY, "", 6);
        // The bunker row's TV is the sum of BunkerTV over every bunker, also kept in 64-bit.
        std::int64_t tv = 0;
        for (int b = 0; b < bunkerCount; ++b)
            tv += BunkerTV(b);
        row("Bunkers", FormatNumber(bunkerCount), "NA", "NA", "NA", FormatNumber(Clamp(tv)));
        pdfY += ROW_STEP;
    }
    // A gap of 0.06 in separates the table from what follows.
    pdfY += 0.06;
}
