// The roster: the band at the top of page 1 with the deck, the C3 figures, the
// value limit and its remainders, faction and doctrine, and the player.
#include "catalogues/faction_table.h"
#include "catalogues/support_catalogue.h"
#include "document/force_document.h"
#include "force/bunker.h"
#include "force/c3_tally.h"
#include "force/force_budget.h"
#include "force/number_texts.h"
#include "force/squad_roster.h"
#include "cards/data_card.h"
#include "io/text_case.h"
#include "pdf/pdf_document.h"

// The deck is squads plus SIGINT plus at most one for all bunkers: 5 squads, 2 SIGINT bought and
// three armed bunkers give 5 + 2 + 1 = 8.
RosterFigures ForceDocumentWriter::ComputeRosterFigures() const
{
    RosterFigures f;
    f.squads = SquadCount();
    // Recon is the number of squads in the secondary list of task 4.
    f.recon = view.roster.GetListCount(Squad::CLASS_SECONDARY, 4);
    // A purchase row of item 2 sets the quantity rather than adding to it, so a repeated row does
    // not double it.
    for (int r = 0; r < view.support.GetPurchaseCount(); ++r)
        if (view.support.GetItemID(r) == SIGINT_SUPPORT_ID)
            f.sigint = view.support.GetPurchasedQuantity(SIGINT_SUPPORT_ID);
    // Only each squad's first member is read; a squad that is missing or has no member adds
    // nothing, and each occurrence of upgrade 33 on that member adds one.
    for (int s = 0; s < f.squads; ++s) {
        const Squad* squad = view.roster.GetSquad(s);
        const SquadMember* first = squad ? squad->GetMember(0) : nullptr;
        if (!first)
            continue;
        for (int u = 0; u < first->GetUpgradeCount(); ++u)
            if (first->GetUpgradeId(u) == ODST_UPGRADE_ID)
                ++f.odst;
    }
    // A weapon id of -1 means no weapon; the flag stays 1 however many bunkers are armed.
    for (int b = 0; b < view.bunkers.GetCount(); ++b)
        if (view.bunkers.GetWeaponId(b) != -1)
            f.armedBunkers = 1;
    f.deck = f.squads + f.sigint + f.armedBunkers;
    return f;
}

wxString ForceDocumentWriter::RosterFactionText() const
{
    return UpperText(view.factionText);
}

wxString ForceDocumentWriter::RosterDoctrineText() const
{
    // Both the first entry (0) and -1 print no doctrine.
    if (view.doctrineSelection <= 0)
        return wxString();
    // Every doctrine of a faction shows the page text kept with its doctrine 1;
    // a typed faction offers faction 7's doctrines, so it reads that table.
    const int faction = view.customFaction ? CUSTOM_FACTION_ID : view.factionId;
    const wxString page = view.factions.GetDoctrineText3(faction, 1);
    // A doctrine "Shock" whose page text is "14" comes out as "SHOCK (PAGE 14)" once UpperText has
    // run.
    return UpperText(view.doctrineName + " (page " + page + ")");
}

void ForceDocumentWriter::WriteForceRoster(PdfDocument& pdf)
{
    // The three lambdas set the heading, label and value fonts; each cell prints in whatever font
    // was set last, so the order of these calls decides how every cell looks.
    const RosterFigures f = ComputeRosterFigures();
    const auto H = [&pdf] { pdf.SetFont(CARD_FONT_EXTENDED_FAMILY, "B", 9); };
    const auto L = [&pdf] { pdf.SetFont(CARD_FONT_FAMILY, "B", 6); };
    const auto V = [&pdf] { pdf.SetFont(CARD_FONT_FAMILY, "", 6); };
    const PdfAlign left = PdfAlign::Left;
    const PdfAlign right = PdfAlign::Right;
    const ForceBudget& budget = view.budget;
    const C3Tally& c3 = view.c3;

    H();
    // The roster band's rows sit at y 0.23, 0.355 and 0.48, 0.125 apart; the left half ends before
    // x 4, and the deck, recon, ODST and player cells start at 4.01.
    ForceCell(pdf, 5.26, 0.065, 2.73,
              "DECK: " + FormatNumber(f.deck) + "  C3: " + AddThousandsSeparators(c3.GetTotalText()) +
                  " [        ] TVP: " + AddThousandsSeparators(budget.GetTotalText()),
              right);
    L();
    ForceCell(pdf, 0.01, 0.23, 1.105, RosterFactionText(), left);
    ForceCell(pdf, 1.89, 0.23, 2.1, RosterDoctrineText(), right);
    ForceCell(pdf, 0.01, 0.355, 0.6, "RMNG TVP:", right);
    V();
    ForceCell(pdf, 0.86, 0.355, 0.5, AddThousandsSeparators(budget.GetRemainingText()), left);
    ForceCell(pdf, 1.4, 0.355, 0.35, "(flexible)", right);
    ForceCell(pdf, 1.69, 0.355, 0.5, AddThousandsSeparators(budget.GetFlexibleRemainingText()), left);
    ForceCell(pdf, 2.23, 0.355, 0.4, "(support)", right);
    ForceCell(pdf, 2.57, 0.355, 0.5, AddThousandsSeparators(budget.GetSupportRemainingText()), left);
    ForceCell(pdf, 3.11, 0.355, 0.41, "(upgrade)", right);
    ForceCell(pdf, 3.46, 0.355, 0.5, AddThousandsSeparators(budget.GetUpgradeRemainingText()), left);
    L();
    ForceCell(pdf, 0.01, 0.48, 0.6, "C3:", right);
    V();
    ForceCell(pdf, 0.52, 0.48, 0.4, "(bonus)", right);
    ForceCell(pdf, 0.86, 0.48, 0.5, AddThousandsSeparators(c3.GetBonusText()), left);
    ForceCell(pdf, 1.4, 0.48, 0.35, "(squad)", right);
    ForceCell(pdf, 1.69, 0.48, 0.5, FormatNumber(c3.GetSquadC3()), left);
    ForceCell(pdf, 2.23, 0.48, 0.4, "(unit)", right);
    ForceCell(pdf, 2.57, 0.48, 0.5, FormatNumber(c3.GetUnitC3()), left);
    ForceCell(pdf, 3.11, 0.48, 0.41, "(upgrade)", right);
    ForceCell(pdf, 3.46, 0.48, 0.5, FormatNumber(c3.GetUpgradeC3()), left);
    L();
    ForceCell(pdf, 4.01, 0.23, 0.6, "DECK:", right);
    V();
    ForceCell(pdf, 4.63, 0.23, 0.4, "(squads)", right);
    ForceCell(pdf, 4.97, 0.23, 0.5, FormatNumber(f.squads), left);
    ForceCell(pdf, 5.29, 0.23, 0.4, "(SIGINT)", right);
    ForceCell(pdf, 5.63, 0.23, 0.5, FormatNumber(f.sigint), left);
    ForceCell(pdf, 5.99, 0.23, 0.41, "(bunkers)", right);
    // Narrower than the other figure cells, since the bunker figure is only 0 or 1.
    ForceCell(pdf, 6.33, 0.23, 0.15, FormatNumber(f.armedBunkers), left);
    L();
    // The player name and handle follow L() and print bold; the email follows V() and prints
    // regular.
    ForceCell(pdf, 6.63, 0.23, 1.36, view.playerName, right);
    ForceCell(pdf, 4.01, 0.355, 0.6, "RECON:", right);
    V();
    ForceCell(pdf, 5.12, 0.355, 0.5, FormatNumber(f.recon), left);
    L();
    ForceCell(pdf, 6.63, 0.355, 1.36, view.playerHandle, right);
    ForceCell(pdf, 4.01, 0.48, 0.6, "ODST:", right);
    V();
    ForceCell(pdf, 5.12, 0.48, 0.5, FormatNumber(f.odst), left);
    ForceCell(pdf, 6.63, 0.48, 1.36, view.playerEmail, right);
}
