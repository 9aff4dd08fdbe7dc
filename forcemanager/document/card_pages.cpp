// The card pages: a data card for every unit (or every distinct model), then
// the bunker cards, on pages of their own without header.
#include "cards/data_card.h"
#include "catalogues/vocabulary.h"
#include "document/card_placement.h"
#include "document/force_document.h"
#include "force/bunker.h"
#include "force/squad_roster.h"
#include "pdf/pdf_document.h"

// Moves to the next row once column passes 1. Past row 3 it goes back to row 0 and returns true,
// which tells the caller to add a page. Placement starts at row 4, so the first call always
// reports a new page.
bool CardPlacement::Wrap()
{
    if (column > 1) {
        ++row;
        column = 0;
    }
    if (row > 3) {
        row = 0;
        return true;
    }
    return false;
}

CardSlot CardPlacement::PlaceModelCard(bool infantry)
{
    // A non-infantry card after an unpaired infantry card first moves past that slot. Infantry,
    // infantry, vehicle: the first two share column 0 as halves 0 and 1, the vehicle takes column
    // 1, and the next card wraps to row 1.
    if (!infantry && halfPending) {
        ++column;
        half = 0;
        halfPending = false;
    }
    CardSlot slot;
    slot.newPage = Wrap();
    slot.column = column;
    slot.row = row;
    slot.half = infantry ? half : 0;
    if (infantry) {
        if (half == 1) {
            ++column;
            half = 0;
            halfPending = false;
        } else {
            half = 1;
            halfPending = true;
        }
    } else {
        ++column;
    }
    return slot;
}

BunkerSlot CardPlacement::PlaceBunker()
{
    BunkerSlot slot;
    // The counter starts full, so the first bunker opens group 1, and every tenth bunker after it
    // opens the next group. Opening a group moves column on by one before Wrap, and the new card's
    // lines count from 0 to 9.
    if (bunkerCounter == BUNKERS_PER_CARD) {
        ++bunkerGroup;
        ++column;
        bunkerCounter = 1;
        slot.slotInGroup = 0;
    } else {
        slot.slotInGroup = bunkerCounter;
        ++bunkerCounter;
    }
    slot.newPage = Wrap();
    slot.column = column;
    slot.row = row;
    slot.bunkerGroup = bunkerGroup;
    return slot;
}

void ForceDocumentWriter::WriteModelCards(PdfDocument& pdf)
{
    CardPlacement placement;
    DataCardPrinter printer(view.weapons, view.sas, view.upgrades, cardWeapons, cardSAs, view.doctrineId);
    // Model cards and bunker cards share one placement, so the bunker cards continue in the same
    // flow after the last model card.
    const auto place = [&](const SquadMember& member, const wxString& label, int memberIndex, bool withLabel) {
        const bool infantry = member.GetModel().GetType() == MT_INFANTRY;
        const CardSlot slot = placement.PlaceModelCard(infantry);
        if (slot.newPage)
            pdf.AddPage();
        if (infantry)
            printer.DrawInfantryCard(pdf, member, slot.column, slot.row, slot.half, label, memberIndex, withLabel);
        else
            printer.DrawModelCard(pdf, member, slot.column, slot.row, label, memberIndex, withLabel);
    };

    const int squads = SquadCount();
    // With printEveryModel set, every member of every present squad gets a card with its squad's
    // label and its index within the squad.
    if (view.printEveryModel) {
        for (int s = 0; s < squads; ++s) {
            const Squad* squad = view.roster.GetSquad(s);
            if (!squad)
                continue;
            const wxString label = view.roster.GetSquadLabel(s);
            for (int m = 0; m < squad->GetMemberCount(); ++m)
                place(*squad->GetMember(m), label, m, true);
        }
    } else {
        // One card per library model object: units bought from one model share
        // it, two models of one name (official and user) get one each. The
        // collection keeps them in card order and shows fresh members.
        Squad distinct;
        distinct.Init(0, Squad::CLASS_CARD_COLLECTION, 0);
        for (int s = 0; s < squads; ++s) {
            const Squad* squad = view.roster.GetSquad(s);
            if (!squad)
                continue;
            for (int m = 0; m < squad->GetMemberCount(); ++m) {
                const Model* model = &squad->GetMember(m)->GetModel();
                if (!distinct.ContainsModel(model))
                    distinct.AddModel(model);
            }
        }
        // Distinct cards carry squad 0's label with withLabel false, and their index in the
        // collection serves as the member index.
        const wxString label = view.roster.GetSquadLabel(0);
        for (int i = 0; i < distinct.GetMemberCount(); ++i)
            place(*distinct.GetMember(i), label, i, false);
    }

    for (int b = 0; b < view.bunkers.GetCount(); ++b) {
        const BunkerSlot slot = placement.PlaceBunker();
        if (slot.newPage)
            pdf.AddPage();
        WriteBunkerCards(pdf, b, slot.column, slot.row, slot.slotInGroup, slot.bunkerGroup);
    }
}
