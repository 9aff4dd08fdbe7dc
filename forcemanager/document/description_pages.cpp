// The reference pages: the descriptions of the SAs, weapon SAs, upgrades and
// support items the force uses, each once, sorted by title, across the page.
#include <algorithm>

#include "cards/data_card.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/support_catalogue.h"
#include "catalogues/upgrade_catalogue.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "catalogues/weapon_sa_catalogue.h"
#include "document/force_document.h"
#include "force/bunker.h"
#include "force/squad_roster.h"
#include "pdf/pdf_document.h"

namespace {

constexpr int SPOTTER_SA_ID = 64;
constexpr int FIST_DOCTRINE_ID = 10;
constexpr int WEAPON_SA_SLOTS = 6;

constexpr double LINE_STEP = 0.1;
constexpr double ENTRY_GAP = 0.05;
constexpr double TITLE_STEP = 0.22;
constexpr double BODY_LINE_HEIGHT = 0.088;
// The first body line runs from the heading to 7.94, the others from 0.5.
constexpr double BODY_RIGHT = 7.79;
constexpr double CONTINUATION_X = 0.5;
constexpr double CONTINUATION_WIDTH = 7.44;
// The heading's cell, and its line, which also ends at 7.94.
constexpr double HEADING_X = 0.1;
constexpr double HEADING_CELL_WIDTH = 2.0;
constexpr double HEADING_LINE_WIDTH = 7.84;

// Builds the bold heading that goes before an entry's body. Title "Foo" with qualifier "Q" gives
// "Foo (Q): ", and an empty qualifier still gives empty parentheses.
wxString Heading(const wxString& title, const wxString& qualifier)
{
    return title + " (" + qualifier + "): ";
}

}  // namespace

// Rebuilds all three lists from the roster on every call. Each SA and upgrade is visited once for
// every member holding it. Add keeps only entries whose print flag is set and only the first of
// each title, then each list is sorted.
void ForceDocumentWriter::GatherDescriptions()
{
    saDescriptions.Clear();
    upgradeDescriptions.Clear();
    supportDescriptions.Clear();
    const int squads = SquadCount();
    const auto eachMember = [&](const auto& visit) {
        for (int s = 0; s < squads; ++s) {
            const Squad* squad = view.roster.GetSquad(s);
            if (!squad)
                continue;
            for (int m = 0; m < squad->GetMemberCount(); ++m)
                visit(*squad->GetMember(m));
        }
    };

    const SAManager& sas = view.sas;
    eachMember([&](const SquadMember& member) {
        for (int i = 0; i < member.GetSACount(); ++i) {
            const int id = member.GetSAId(i);
            saDescriptions.Add(sas.GetPrintDescriptionByID(id), sas.GetDescriptionTitleByID(id),
                               sas.GetDescriptionCodeByID(id), sas.GetDescriptionTextByID(id));
        }
        const Model& model = member.GetModel();
        // Weapon SAs come from slots 1 to 6 of each weapon system on the member's model, and a
        // negative index marks an empty slot. They share the SA list, so a weapon SA and an SA
        // with the same title print once.
        for (int w = 0; w < model.GetWeaponSystemCount(); ++w) {
            const int weaponId = model.GetWeaponSystemId(w);
            for (int slot = 1; slot <= WEAPON_SA_SLOTS; ++slot) {
                const int index = view.weapons.GetWeaponSAByID(weaponId, slot);
                if (index < 0)
                    continue;
                saDescriptions.Add(view.weaponSAs.GetPrintDescription(index), view.weaponSAs.GetName(index),
                                   view.weaponSAs.GetDescriptionCode(index), view.weaponSAs.GetDescriptionText(index));
            }
        }
    });
    saDescriptions.Sort();

    const UpgradeManager& upgrades = view.upgrades;
    const auto addUpgrade = [&](int id) {
        upgradeDescriptions.Add(upgrades.GetPrintDescriptionByID(id), upgrades.GetDescriptionTitleByID(id),
                                upgrades.GetDescriptionCodeByID(id), upgrades.GetDescriptionTextByID(id));
    };
    eachMember([&](const SquadMember& member) {
        for (int i = 0; i < member.GetUpgradeCount(); ++i)
            addUpgrade(member.GetUpgradeId(i));
        // Infantry under the FIST doctrine and spotters act as FIST without buying it.
        if ((member.GetModel().GetType() == MT_INFANTRY && view.doctrineId == FIST_DOCTRINE_ID) ||
            member.HasSA(SPOTTER_SA_ID))
            addUpgrade(FIST_UPGRADE_ID);
    });
    upgradeDescriptions.Sort();

    const SupportManager& support = view.support;
    const auto addSupport = [&](int id) {
        supportDescriptions.Add(support.GetPrintDescriptionByID(id), support.GetDescriptionTitleByID(id),
                                support.GetDescriptionCodeByID(id), support.GetDescriptionTextByID(id));
    };
    for (int r = 0; r < support.GetPurchaseCount(); ++r)
        addSupport(support.GetItemID(r));
    // The bunker support item is listed once when the force has any bunker, alongside the
    // purchased support items.
    if (view.bunkers.GetCount() > 0)
        addSupport(BUNKER_SUPPORT_ID);
    supportDescriptions.Sort();
}

// Prints nothing, not even a page, when all three lists are empty. Otherwise it starts a fresh
// page and writes each non-empty section in the order SA, upgrade, support.
void ForceDocumentWriter::WriteDescriptions(PdfDocument& pdf)
{
    GatherDescriptions();
    if (saDescriptions.GetCount() == 0 && upgradeDescriptions.GetCount() == 0 &&
        supportDescriptions.GetCount() == 0)
        return;
    NewDescriptionPage(pdf);
    if (saDescriptions.GetCount() > 0)
        WriteDescriptionSection(pdf, saDescriptions, "SA DESCRIPTIONS");
    if (upgradeDescriptions.GetCount() > 0)
        WriteDescriptionSection(pdf, upgradeDescriptions, "UPGRADE DESCRIPTIONS");
    if (supportDescriptions.GetCount() > 0)
        WriteDescriptionSection(pdf, supportDescriptions, "SUPPORT DESCRIPTIONS");
}

// Starts a page without a header and puts the flow at the left edge and DESCRIPTION_PAGE_TOP;
// pdfLeftColumn is left as it was.
void ForceDocumentWriter::NewDescriptionPage(PdfDocument& pdf)
{
    pdf.AddPage();
    pdfX = 0.0;
    pdfY = DESCRIPTION_PAGE_TOP;
}

void ForceDocumentWriter::WriteDescriptionSection(PdfDocument& pdf, const DescriptionList& list,
                                                  const wxString& title)
{
    // The title moves on together with its first entry.
    MeasureDescription(pdf, TITLE_STEP, list.GetTitle(0), list.GetQualifier(0), list.GetText(0));
    WriteDescriptionTitle(pdf, title);
    // Each entry is measured before it is written, so an entry whose estimated height does not fit
    // starts on a new page. Callers pass only non-empty lists.
    for (int i = 0; i < list.GetCount(); ++i) {
        MeasureDescription(pdf, 0.0, list.GetTitle(i), list.GetQualifier(i), list.GetText(i));
        WriteDescriptionEntry(pdf, list.GetTitle(i), list.GetQualifier(i), list.GetText(i));
    }
}

// Estimates an entry's height from the widths of its bold heading and regular body laid end to
// end. The estimate is extra plus one LINE_STEP, plus one more LINE_STEP for each time 7.11 is
// taken from the total's excess over 7.46 while that excess stays positive. A total of 16.0 leaves
// 8.54, then 1.43, then -5.68, so h = extra + 0.3.
void ForceDocumentWriter::MeasureDescription(PdfDocument& pdf, double extra, const wxString& title,
                                             const wxString& qualifier, const wxString& text)
{
    double h = extra + LINE_STEP;
    pdf.SetFont(CARD_FONT_FAMILY, "B", 6);
    const double wh = pdf.GetStringWidth(Heading(title, qualifier));
    pdf.SetFont(CARD_FONT_FAMILY, "", 6);
    const double wt = pdf.GetStringWidth(text);
    const double total = wh + wt;
    if (total > BODY_RIGHT) {
        double r = total - 7.46;
        while (r > 0) {
            r -= 7.11;
            h += LINE_STEP;
        }
    }
    // A page break here moves the whole entry. Lines that the estimate missed are broken one at a
    // time in WriteDescriptionEntry.
    if (pdfY + h > DESCRIPTION_BOTTOM_LIMIT + FLOW_TOLERANCE)
        NewDescriptionPage(pdf);
}

void ForceDocumentWriter::WriteDescriptionTitle(PdfDocument& pdf, const wxString& title)
{
    // Breaks the page unless 0.32 in remain below pdfY. The 0.21 in band is drawn at pdfY, and the
    // flow then moves TITLE_STEP down.
    if (pdfY + 0.32 > DESCRIPTION_BOTTOM_LIMIT + FLOW_TOLERANCE)
        NewDescriptionPage(pdf);
    pdf.SetAlpha(0.1);
    pdf.Rect(0.03, pdfY, 7.94, 0.21);
    pdf.SetAlpha(1.0);
    pdf.SetFont(CARD_FONT_FAMILY, "B", 6);
    ForceCell(pdf, 0.01, pdfY + 0.075, 7.98, title, PdfAlign::Centre);
    pdfY += TITLE_STEP;
}

void ForceDocumentWriter::WriteDescriptionEntry(PdfDocument& pdf, const wxString& title, const wxString& qualifier,
                                                const wxString& text)
{
    // This check runs before each line of an entry, so a page break can fall inside an entry whose
    // estimate was too small.
    const auto breakLine = [this, &pdf] {
        if (pdfY + LINE_STEP > DESCRIPTION_BOTTOM_LIMIT + FLOW_TOLERANCE)
            NewDescriptionPage(pdf);
    };
    breakLine();
    pdf.SetFont(CARD_FONT_FAMILY, "B", 6);
    const wxString heading = Heading(title, qualifier);
    const double w = pdf.GetStringWidth(heading);
    wxString rest = text;
    // A heading that fits its line keeps a single cell. The body's first line starts 0.15 in right
    // of the heading's width and runs BODY_RIGHT - w wide, so a 1.5 in heading leaves 6.29 in.
    // When that width is no more than two cell margins, the body starts on the next line instead.
    if (w <= HEADING_LINE_WIDTH - 2.0 * PdfDocument::kCellMargin) {
        // A heading longer than its cell runs on to its own width.
        ForceCell(pdf, HEADING_X, pdfY + 0.01, std::max(HEADING_CELL_WIDTH, w + 2.0 * PdfDocument::kCellMargin),
                  heading, PdfAlign::Left);
        pdf.SetFont(CARD_FONT_FAMILY, "", 6);
        const double firstWidth = BODY_RIGHT - w;
        if (firstWidth > 2.0 * PdfDocument::kCellMargin) {
            pdf.SetXY(w + 0.15, pdfY + 0.023);
            // MultiCell returns the number of characters it used, and the unused tail of the body
            // carries on below.
            const int used =
                pdf.MultiCell(firstWidth, BODY_LINE_HEIGHT, rest, kPdfBorderNone, PdfAlign::Left, false, 1);
            rest = used > 0 ? rest.Mid(static_cast<std::size_t>(used)) : wxString();
        }
    } else {
        // A heading wider than its line stays whole: it wraps onto lines of its own.
        wxString headingRest = heading;
        // Each pass prints as much of the remaining heading as its line holds. Every line after
        // the first moves down a step and may break the page. The body then starts on the line
        // after the last heading line.
        for (bool first = true; !headingRest.empty(); first = false) {
            if (!first) {
                pdfY += LINE_STEP;
                breakLine();
            }
            pdf.SetXY(HEADING_X, pdfY + 0.01);
            const int used = pdf.MultiCell(HEADING_LINE_WIDTH, FORCE_CELL_HEIGHT, headingRest, kPdfBorderNone,
                                           PdfAlign::Left, false, 1);
            headingRest = used > 0 ? headingRest.Mid(static_cast<std::size_t>(used)) : wxString();
        }
        pdf.SetFont(CARD_FONT_FAMILY, "", 6);
    }
    // A heading that leaves no room beside it puts the whole body on the lines below.
    pdfY += LINE_STEP;
    // Each call counts as one line: the unused tail carries on and pdfY moves one LINE_STEP, with
    // ENTRY_GAP added after the entry's last line.
    while (!rest.empty()) {
        breakLine();
        pdf.SetXY(CONTINUATION_X, pdfY + 0.023);
        const int used =
            pdf.MultiCell(CONTINUATION_WIDTH, BODY_LINE_HEIGHT, rest, kPdfBorderNone, PdfAlign::Left, false, 1);
        // The layer always consumes part of a non-empty text; were it ever to
        // consume nothing, the entry ends here rather than loop.
        rest = used > 0 ? rest.Mid(static_cast<std::size_t>(used)) : wxString();
        pdfY += LINE_STEP;
    }
    pdfY += ENTRY_GAP;
}
