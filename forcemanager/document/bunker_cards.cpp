// Bunker cards: up to ten bunkers on a card of the card pages, one line each
// with name, weapon, the fixed AV and DP boxes, spaces and TV.
#include "cards/data_card.h"
#include "catalogues/weapon_catalogue.h"
#include "document/force_document.h"
#include "force/bunker.h"
#include "force/number_texts.h"
#include "pdf/pdf_document.h"

namespace {

constexpr double LINE_PITCH = 0.2433;
constexpr double LINE_BASE = 0.1767;

}  // namespace

// A negative value from either lookup counts as absent and prints as "-": 3 and -1 give "3/-", -1
// and 4 give "-/4", and two negatives give "na".
wxString ForceDocumentWriter::BunkerRAVText(const wxString& weaponName) const
{
    const int a = view.weapons.GetRAV1ByName(weaponName);
    const int c = view.weapons.GetRAV2ByName(weaponName);
    if (a >= 0 && c >= 0)
        return wxString::Format("%i/%i", a, c);
    if (a < 0 && c >= 0)
        return wxString::Format("-/%i", c);
    if (a >= 0)
        return wxString::Format("%i/-", a);
    return "na";
}

// Builds the bunker's second line. It is "(T" for a turret or "(F" otherwise, then the range when
// positive, then the weapon's card text after a comma. A turret weapon of range 12 with no card
// text gives "(T), Rng (12)", and a fixed one of range 0 gives "(F)".
wxString ForceDocumentWriter::WriteSupportLine(bool turret, int weaponId) const
{
    const wxString name = view.weapons.GetNameByID(weaponId);
    wxString text = wxString("(") + (turret ? "T" : "F");
    const int range = view.weapons.GetRangeByName(name);
    if (range > 0)
        text += wxString::Format("), Rng (%i)", range);
    else
        text += ")";
    const wxString cardText = view.weapons.GetCardTextByName(name);
    if (!cardText.empty())
        text += ", " + cardText;
    return text;
}

void ForceDocumentWriter::WriteBunkerCards(PdfDocument& pdf, int bunker, int column, int row, int slotInGroup,
                                           int bunkerGroup)
{
    const double x0 = column * 4.0;
    const double lineTop = row * 2.625 + slotInGroup * LINE_PITCH;
    const double rowY = lineTop + LINE_BASE;
    const double y1 = rowY + 0.02;
    const double y2 = rowY + 0.125;

    // Only a card's first line draws the header band, the BUNKERS title and the two-digit group
    // label (7 gives "GROUP 07", 12 gives "GROUP 12"). The label is drawn as a faint shadow, with
    // the white text 0.01 left of it and up.
    if (slotInGroup == 0) {
        pdf.SetAlpha(0.2);
        pdf.Rect(x0 + 0.033, lineTop + 0.01, 3.94, 0.1666);
        pdf.SetAlpha(1.0);
        pdf.SetFont(CARD_FONT_EXTENDED_FAMILY, "B", 7);
        ForceCell(pdf, x0 + 0.01, lineTop + 0.045, 1.34, "BUNKERS", PdfAlign::Left);
        const wxString group = "GROUP " + wxString(bunkerGroup <= 9 ? "0" : "") + wxString::Format("%i", bunkerGroup);
        pdf.SetFont(CARD_FONT_EXTENDED_FAMILY, "B", 9);
        pdf.SetAlpha(0.4);
        ForceCell(pdf, x0 + 1.35, lineTop + 0.048, 2.63, group, PdfAlign::Right);
        pdf.SetTextColour(255, 255, 255);
        pdf.SetAlpha(1.0);
        ForceCell(pdf, x0 + 1.34, lineTop + 0.038, 2.63, group, PdfAlign::Right);
        pdf.SetTextColour(0, 0, 0);
    }

    // Bunkers with odd indexes get a faint band, so the lines alternate in shade.
    if (bunker % 2 == 1) {
        pdf.SetAlpha(0.1);
        pdf.Rect(x0 + 0.033, rowY + 0.01, 3.94, LINE_PITCH);
        pdf.SetAlpha(1.0);
    }
    const auto bold = [&pdf] { pdf.SetFont(CARD_FONT_FAMILY, "B", 6); };
    const auto regular = [&pdf] { pdf.SetFont(CARD_FONT_FAMILY, "", 6); };

    bold();
    ForceCell(pdf, x0 + 0.01, y1, 1.447, view.bunkers.GetName(bunker), PdfAlign::Left);
    const int weaponId = view.bunkers.GetWeaponId(bunker);
    // A bunker with weapon id -1 leaves the weapon name, RAV and support line blank. The AV, DP,
    // spaces and TV below are drawn either way.
    if (weaponId != -1) {
        const wxString name = view.weapons.GetNameByID(weaponId);
        ForceCell(pdf, x0 + 1.53, y1, 1.05, name, PdfAlign::Right);
        regular();
        ForceCell(pdf, x0 + 2.59, y1, 0.23, BunkerRAVText(name), PdfAlign::Centre);
        ForceCell(pdf, x0 + 0.01, y2, 2.8, WriteSupportLine(view.bunkers.HasTurret(bunker), weaponId),
                  PdfAlign::Left);
    }
    bold();
    ForceCell(pdf, x0 + 2.82, y1, 0.2, "AV", PdfAlign::Centre);
    regular();
    // The AV and DP values and their empty boxes are fixed text and are not read from the bunker.
    ForceCell(pdf, x0 + 2.98, y1, 0.4, "8 [      ]", PdfAlign::Centre);
    bold();
    ForceCell(pdf, x0 + 3.38, y1, 0.2, "DP", PdfAlign::Centre);
    regular();
    ForceCell(pdf, x0 + 3.55, y1, 0.44, "25 [      ]", PdfAlign::Centre);
    bold();
    ForceCell(pdf, x0 + 2.95, y2, 0.2, "SEC", PdfAlign::Centre);
    regular();
    ForceCell(pdf, x0 + 3.08, y2, 0.36, wxString::Format("%i", view.bunkers.GetSpaces(bunker)), PdfAlign::Centre);
    bold();
    ForceCell(pdf, x0 + 3.44, y2, 0.55, "TV: " + FormatNumber(BunkerTV(bunker)), PdfAlign::Right);
}
