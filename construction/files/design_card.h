#pragma once
// The model designer's own data card of the model under design: one page of
// 4.0 x 2.625 inches with the background picture, type, task and name, the
// damage-track grid (MOVE, ARMOR, CLOSE ASSAULT, DAMAGE CONTROL), up to four
// weapons with their RAV values and weapon lines, the SA text, the SKU and the
// value. It shares the step values and RAV texts of the force manager's cards.

#include <memory>

#include <wx/string.h>

#include "files/model_design_view.h"

class PdfDocument;
class SAEntryList;

class DesignCardPrinter {
public:
    // The window's fitted-weapon list and card SA list: rebuilt by every card
    // and left holding what the last card put in them.
    DesignCardPrinter(SAEntryList& fittedWeapons, SAEntryList& cardSAs);

    // Builds the whole card. Fonts and the background picture are read below
    // the base folder (the working folder when it is empty); a missing picture
    // is left out and a missing font is replaced. No check is made here: the
    // callers validate the model first.
    std::unique_ptr<PdfDocument> DrawDesignCard(const ModelDesignView& view);
    // Draws the card and saves it; true when the file was written.
    bool WriteCardPdf(const ModelDesignView& view, const wxString& path);

    // The line under weapon k of the fitted-weapon list as last collected:
    // "x2 (F1/T1), Rng (12), <card text>, <SA 33 name>, <SA 44 name>".
    wxString FormatDesignCardWeapon(const ModelDesignView& view, int k) const;

    // Rebuilds the card SA list (and the fitted-weapon list it reads): the
    // automatic SAs, the bought SAs, the SAs those grant and the SAs the fitted
    // weapons grant, each only when shown on cards, sorted by card order.
    void BuildCardSAList(const ModelDesignView& view);
    // Adds one SA to the card SA list: merged by name, counted when a model may
    // take it more than once.
    void AddCardSA(const ModelDesignView& view, const wxString& name);
    // The same for an SA that a bought SA grants, except one of the one-per-model
    // kinds that the model already carries.
    void AddGrantedCardSA(const ModelDesignView& view, const wxString& name);

private:
    SAEntryList& fittedWeapons;
    SAEntryList& cardSAs;
};
