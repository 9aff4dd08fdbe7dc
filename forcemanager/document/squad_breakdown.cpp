// "SQUAD BREAKDOWN": per kind of squad a block of squad lines and a subtotal,
// then the force's total; at high detail each squad's units and their upgrades.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "cards/card_texts.h"
#include "cards/data_card.h"
#include "catalogues/upgrade_catalogue.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "document/force_document.h"
#include "force/number_texts.h"
#include "force/squad_roster.h"
#include "pdf/pdf_document.h"

namespace {

// Running sums of a block or of the force, kept wide so that they cannot wrap.
struct Sums {
    // The sums are 64-bit, so adding many int TVs across a block or the whole force cannot wrap
    // before Clamp brings them back to int.
    std::int64_t units = 0;
    std::int64_t unitsTV = 0;
    std::int64_t upgradesTV = 0;

    void Add(const Sums& other)
    {
        units += other.units;
        unitsTV += other.unitsTV;
        upgradesTV += other.upgradesTV;
    }
};

// A sum beyond the int range prints as the nearest limit: 3,000,000,000 prints as 2,147,483,647.
int Clamp(std::int64_t n)
{
    return static_cast<int>(std::clamp<std::int64_t>(n, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
}

// Each row advances the flow by LINE_STEP; a subtotal or total advances it by TOTAL_STEP, leaving
// a 0.065 gap; ROW_OFFSET drops the text inside its row.
constexpr double LINE_STEP = 0.1;
constexpr double TOTAL_STEP = 0.165;
constexpr double ROW_OFFSET = 0.01;

}  // namespace

// cardSAs is rebuilt from scratch for one member: each upgrade becomes an entry keyed by its value
// 3, with quantity 1 when the upgrade may be taken more than once and 0 otherwise, and the entries
// end up sorted by id.
void ForceDocumentWriter::WriteSquadBreakdownLine(const SquadMember& member)
{
    cardSAs.Clear();
    const UpgradeManager& upgrades = view.upgrades;
    for (int u = 0; u < member.GetUpgradeCount(); ++u) {
        const int id = member.GetUpgradeId(u);
        wxString text = upgrades.GetCardLabelByID(id);
        const wxString name = upgrades.GetNameByID(id);
        const int entryId = upgrades.GetValue3ByName(name);
        const int quantity = upgrades.GetMaxCountByName(name) > 1 ? 1 : 0;
        // For an amp upgrade, the member's card weapons are collected into cardWeapons, and the
        // label gets the name of each weapon whose id is the amped one, for example "Amp [Laser]";
        // with no match the brackets stay empty.
        if (upgrades.IsAmpByID(id)) {
            CardTextBuilder builder(view.weapons, view.sas, view.upgrades, cardWeapons, cardSAs, view.doctrineId);
            builder.CollectCardWeapons(member);
            text += " [";
            for (int w = 0; w < cardWeapons.GetCount(); ++w)
                if (view.weapons.GetIDByName(cardWeapons.GetName(w)) == member.GetAmpedWeaponId())
                    text += cardWeapons.GetName(w);
            text += "]";
        }
        cardSAs.AddOrMerge(text, entryId, quantity, false);
    }
    cardSAs.SortByID();
}

// Overwrites cardSAs; the result is the card text after "[U]" and the one character that follows
// the marker, so "... [U] Amp [Laser]" gives "Amp [Laser]".
wxString ForceDocumentWriter::UnitUpgradeText(const SquadMember& member)
{
    WriteSquadBreakdownLine(member);
    const wxString card = cardSAs.GetCardText();
    const int mark = card.Find("[U]");
    if (mark == wxNOT_FOUND)
        return wxString();
    return card.Mid(static_cast<std::size_t>(mark) + 4);
}

void ForceDocumentWriter::WriteSquadBreakdown(PdfDocument& pdf)
{
    // The title band is drawn at fixed page 1 positions, since the breakdown always starts there,
    // in the left column.
    pdf.SetAlpha(0.1);
    pdf.Rect(0.03, 0.625, 3.94, 0.21);
    pdf.SetAlpha(1.0);
    pdf.SetFont(CARD_FONT_FAMILY, "B", 6);
    ForceCell(pdf, 0.01, 0.69, 3.98, "SQUAD BREAKDOWN", PdfAlign::Centre);

    const auto bold = [&pdf] { pdf.SetFont(CARD_FONT_FAMILY, "B", 6); };
    const auto regular = [&pdf] { pdf.SetFont(CARD_FONT_FAMILY, "", 6); };
    const auto cell = [this, &pdf](double offset, double w, const wxString& text, PdfAlign align) {
        ForceCell(pdf, pdfX + offset, pdfY + ROW_OFFSET, w, text, align);
    };
    const auto figures = [&cell](const wxString& units, int unitsTV, int upgradesTV) {
        cell(2.47, 0.4, units, PdfAlign::Centre);
        cell(2.96, 0.4, FormatNumber(unitsTV), PdfAlign::Centre);
        cell(3.48, 0.4, FormatNumber(upgradesTV), PdfAlign::Centre);
    };

    Sums total;
    int squadIndex = 0;
    // Lists run primary tasks 1 to 4, then secondary tasks 1 to 5, and squadIndex counts squads
    // across them in that order, so a list's n-th squad is read at the roster index after all the
    // squads of earlier lists.
    for (int squadClass = Squad::CLASS_PRIMARY; squadClass <= Squad::CLASS_SECONDARY; ++squadClass) {
        const int lastTask = squadClass == Squad::CLASS_PRIMARY ? 4 : 5;
        for (int task = 1; task <= lastTask; ++task) {
            const int squadsInList = view.roster.GetListCount(squadClass, task);
            // An empty list prints neither a heading nor a subtotal.
            if (squadsInList == 0)
                continue;
            // The heading asks for 0.34 in, more than its own 0.1 step, so it moves on together
            // with the rows after it when the column is nearly full.
            BreakPage(pdf, 0.34);
            bold();
            const wxString type =
                squadClass == Squad::CLASS_PRIMARY ? PRIMARY_SQUAD_TYPES[task] : SECONDARY_SQUAD_TYPES[task];
            cell(0.01, 1.0, type + " Squads", PdfAlign::Left);
            cell(2.47, 0.4, "Units", PdfAlign::Centre);
            cell(2.96, 0.4, "TV", PdfAlign::Centre);
            cell(3.48, 0.4, "Upgrade", PdfAlign::Centre);
            pdfY += LINE_STEP;
            regular();

            Sums block;
            for (int n = 0; n < squadsInList; ++n, ++squadIndex) {
                const Squad* squad = view.roster.GetSquad(squadIndex);
                // A missing squad still advances squadIndex through the loop, so later squads keep
                // their indices.
                if (!squad)
                    continue;
                const int unitsTV = view.roster.GetSquadUnitsTV(squadIndex);
                const int upgradesTV = view.roster.GetSquadUpgradesTV(squadIndex);
                block.Add(Sums{squad->GetMemberCount(), unitsTV, upgradesTV});
                cell(0.1, 1.0, squad->GetLabel(), PdfAlign::Left);
                figures(wxString::Format("%i", squad->GetMemberCount()), unitsTV, upgradesTV);
                pdfY += LINE_STEP;
                if (view.printDetail == 2) {
                    for (int m = 0; m < squad->GetMemberCount(); ++m) {
                        // Each member line and each of its upgrade rows checks its own room, and
                        // the font is set again because a break may add a page whose header leaves
                        // another font set.
                        BreakPage(pdf, LINE_STEP);
                        regular();
                        cell(0.19, 1.0, wxString::Format("%i-", m + 1) + squad->GetMemberName(m), PdfAlign::Left);
                        cell(2.96, 0.4, FormatNumber(squad->GetMemberTV(m)), PdfAlign::Centre);
                        cell(3.48, 0.4, FormatNumber(squad->GetMemberUpgradesTV(m)), PdfAlign::Centre);
                        pdfY += LINE_STEP;
                        wxString rest = UnitUpgradeText(*squad->GetMember(m));
                        // MultiCell is held to one line and returns the count of characters it
                        // used; the rest goes on the next row, so a 150-character text whose first
                        // row holds 90 takes two rows.
                        while (!rest.empty()) {
                            BreakPage(pdf, LINE_STEP);
                            regular();
                            pdf.SetXY(pdfX + 0.28, pdfY + ROW_OFFSET);
                            const int used = pdf.MultiCell(3.6, FORCE_CELL_HEIGHT, rest, kPdfBorderNone,
                                                           PdfAlign::Left, false, 1);
                            // The layer always consumes some of a non-empty text;
                            // should it not, the line still ends.
                            rest = used > 0 ? rest.Mid(static_cast<std::size_t>(used)) : wxString();
                            pdfY += LINE_STEP;
                        }
                    }
                }
                BreakPage(pdf, LINE_STEP);
                regular();
            }
            bold();
            cell(0.1, 1.0, "Subtotal", PdfAlign::Left);
            figures(FormatNumber(Clamp(block.units)), Clamp(block.unitsTV), Clamp(block.upgradesTV));
            total.Add(block);
            // The subtotal is checked for room only together with the last squad line, then the
            // next block's heading is checked again.
            pdfY += TOTAL_STEP;
            BreakPage(pdf, LINE_STEP);
            regular();
        }
    }
    // The total is always printed, as zeros when no list holds a squad.
    BreakPage(pdf, LINE_STEP);
    bold();
    cell(0.1, 1.0, "Total", PdfAlign::Left);
    figures(FormatNumber(Clamp(total.units)), Clamp(total.unitsTV), Clamp(total.upgradesTV));
    pdfY += TOTAL_STEP;
}
