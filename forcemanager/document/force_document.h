#pragma once
// The force document: page 1's header and roster, the squad breakdown and the
// support table in a two-column page flow, the card pages with the model and
// bunker cards, and the reference pages of the descriptions the force uses.
//
// One writer builds one document from a view of the force. The sections are
// members, each in a file of its own (force_roster.cpp, squad_breakdown.cpp,
// support_table.cpp, card_pages.cpp, bunker_cards.cpp, description_pages.cpp);
// this file's source holds the document, the page header and the page flow.
// Lengths are inches from the top left corner of a page.

#include <memory>

#include <wx/string.h>

#include "document/description_list.h"
#include "document/force_document_view.h"
#include "lists/sa_entry_list.h"
#include "pdf/pdf_document.h"

class SquadMember;

// Page and flow geometry.
constexpr double FORCE_PAGE_WIDTH = 8.0;
constexpr double FORCE_PAGE_HEIGHT = 10.5;
constexpr double FORCE_CELL_HEIGHT = 0.115;
constexpr double FLOW_BOTTOM_LIMIT = 10.28;
constexpr double FLOW_FIRST_PAGE_TOP = 0.84;
constexpr double FLOW_PAGE_TOP = 0.23;
constexpr double RIGHT_COLUMN_X = 4.0;
// Positions built by adding step heights carry rounding errors far below this;
// a block that ends on the limit up to it still fits.
constexpr double FLOW_TOLERANCE = 1e-9;
// The description pages run down to here.
constexpr double DESCRIPTION_BOTTOM_LIMIT = 10.49;
constexpr double DESCRIPTION_PAGE_TOP = 0.01;

// The deck and its parts as the roster prints them.
struct RosterFigures {
    int squads = 0;
    int recon = 0;
    int sigint = 0;  // support item 2 bought
    int odst = 0;    // upgrade 33 carried by a squad's first member
    int armedBunkers = 0;  // 1 when some bunker mounts a weapon
    int deck = 0;
};

class ForceDocumentWriter {
public:
    // The support item counted as SIGINT, the squad-wide drop upgrade, the
    // upgrade and support item whose descriptions some forces get unbought.
    static constexpr int SIGINT_SUPPORT_ID = 2;
    static constexpr int ODST_UPGRADE_ID = 33;
    static constexpr int FIST_UPGRADE_ID = 16;
    static constexpr int BUNKER_SUPPORT_ID = 25;
    // A typed faction reads the tables of this faction.
    static constexpr int CUSTOM_FACTION_ID = 7;

    explicit ForceDocumentWriter(const ForceDocumentView& view);
    ForceDocumentWriter(const ForceDocumentWriter&) = delete;
    ForceDocumentWriter& operator=(const ForceDocumentWriter&) = delete;

    // The whole document; nothing is saved.
    std::unique_ptr<PdfDocument> BuildForceDocument();

    // ---- Page flow (force_document.cpp)
    // Adds a page with its header bar, force name and footer.
    void WritePageHeader(PdfDocument& pdf);
    // Before a block of the given height at the current y: moves on to the right
    // column (on page 1 below its title bar) or to a new page when the block would
    // end below the bottom limit.
    void BreakPage(PdfDocument& pdf, double height);
    double GetX() const { return pdfX; }
    double GetY() const { return pdfY; }
    bool IsLeftColumn() const { return pdfLeftColumn; }
    void SetFlow(double x, double y, bool leftColumn);

    // ---- Sections
    void WriteForceRoster(PdfDocument& pdf);
    void WriteSquadBreakdown(PdfDocument& pdf);
    // Fills the card SA list with the upgrade entries of one unit.
    void WriteSquadBreakdownLine(const SquadMember& member);
    void WriteSupportTable(PdfDocument& pdf);
    void WriteModelCards(PdfDocument& pdf);
    void WriteBunkerCards(PdfDocument& pdf, int bunker, int column, int row, int slotInGroup, int bunkerGroup);
    // The weapon row of a bunker line: "(T), Rng (24), Ammo".
    wxString WriteSupportLine(bool turret, int weaponId) const;
    void WriteDescriptions(PdfDocument& pdf);
    void WriteDescriptionTitle(PdfDocument& pdf, const wxString& title);
    void WriteDescriptionEntry(PdfDocument& pdf, const wxString& title, const wxString& qualifier,
                               const wxString& text);
    void MeasureDescription(PdfDocument& pdf, double extra, const wxString& title, const wxString& qualifier,
                            const wxString& text);

    // ---- What the sections compute
    RosterFigures ComputeRosterFigures() const;
    wxString RosterFactionText() const;
    wxString RosterDoctrineText() const;
    // The upgrade text of a unit at high detail, "" when it has none.
    wxString UnitUpgradeText(const SquadMember& member);
    // The RAV cell of a bunker's weapon: "6/3", "6/-", "-/3" or "na".
    wxString BunkerRAVText(const wxString& weaponName) const;
    // Gathers and sorts the three description lists.
    void GatherDescriptions();

    const DescriptionList& GetSADescriptions() const { return saDescriptions; }
    const DescriptionList& GetUpgradeDescriptions() const { return upgradeDescriptions; }
    const DescriptionList& GetSupportDescriptions() const { return supportDescriptions; }

private:
    int SquadCount() const;
    // The TV of bunker i from its spaces, weapon and mount.
    int BunkerTV(int i) const;
    void WriteDescriptionSection(PdfDocument& pdf, const DescriptionList& list, const wxString& title);
    void NewDescriptionPage(PdfDocument& pdf);

    const ForceDocumentView& view;

    double pdfX = 0.0;
    double pdfY = FLOW_FIRST_PAGE_TOP;
    bool pdfLeftColumn = true;

    SAEntryList cardWeapons;
    SAEntryList cardSAs;
    DescriptionList saDescriptions;
    DescriptionList upgradeDescriptions;
    DescriptionList supportDescriptions;
};

// Text cells of the force document: at (x, y), FORCE_CELL_HEIGHT high, no
// border, the position moving to the right; fitted to the cell as the cards fit
// theirs (CardCell), to room when given.
void ForceCell(PdfDocument& pdf, double x, double y, double w, const wxString& text, PdfAlign align,
               double room = -1);
