#pragma once
// The data cards of the force document: the full card of an aircraft, ZEK or
// vehicle squad member at one of the eight card positions of a page, and the
// half-height infantry card, two of which share a card position.
//
// A card reads the member, its model, the catalogues and the force's doctrine,
// and rebuilds the caller's card weapon list and SA work list (see
// CardTextBuilder) before it reads them. It adds no page, registers no font and
// reports nothing.

#include <wx/string.h>

#include "cards/card_texts.h"
#include "pdf/pdf_document.h"


// The card fonts, registered from files below the working folder.
extern const wxString CARD_FONT_FAMILY;           // "Square 721 BT"
extern const wxString CARD_FONT_BOLD_FAMILY;      // "Square 721 Bold BT"
extern const wxString CARD_FONT_EXTENDED_FAMILY;  // "Square 721 Bold Extended BT"
extern const wxString CARD_FONTS_FOLDER;          // "data/fonts/"

// The narrow free font that stands in for a card font file the user has not
// provided: the card cells are narrow, and a condensed face keeps two-digit
// values at a readable size.
extern const char* const CARD_STAND_IN_FONT;
extern const char* const CARD_STAND_IN_BOLD_FONT;

// Registers the three card families from CARD_FONTS_FOLDER under the working
// folder (or under baseFolder when it is given). A missing or unreadable file is
// replaced by DejaVu Sans Condensed (bold for the bold and extended families),
// or by DejaVu Sans when that is not installed either; the result tells whether
// all three files were read.
bool RegisterDataCardFonts(PdfDocument& pdf, const wxString& baseFolder = wxString());

// Fonts of the cards: the regular family, its bold, and the extended family (always bold).
enum class CardFont { Regular, Bold, Extended };
void SetCardFont(PdfDocument& pdf, CardFont font, double points);

// The smallest size a text of a card or of the force document is set at, in
// points: two thirds of the tables' 6 pt; smaller print is hard to read.
constexpr double SMALLEST_TEXT_POINTS = 4.0;

// One line of text in the cell at (x, y), w x h, in the font set last: every
// text of a card or of the force document in a cell of its own goes through
// here. A text wider than its room is set at the largest size that fits, on
// the same baseline, down to SMALLEST_TEXT_POINTS, below which it is cut with an
// ellipsis (see PdfDocument::FittedCell); so it never leaves its cell or
// reaches into the next. Left and right texts keep the cell margin at both
// ends, centred texts (the step cells, which touch each other) half a point.
// room, when given, narrows that further. A cut keeps the last keptEnd
// characters whole after the ellipsis. Returns the width of the text as drawn.
double CardCell(PdfDocument& pdf, double x, double y, double w, double h, const wxString& text, PdfAlign align,
                double room = -1, std::size_t keptEnd = 0);
// The room CardCell leaves a text in a cell of width w.
double CardCellRoom(double w, PdfAlign align);

// The model name on the header bar, right-aligned in its cell at (x, y): a faint
// black shadow 0.01 right and down, then the name in white, then black again.
// Both are set at one size that keeps the name right of leftLimit (the end of
// the header text beside it) as well as inside its cell.
void DrawCardName(PdfDocument& pdf, double x, double y, double w, double h, const wxString& name, double points,
                  double leftLimit);

// The SA text of a full card: a multi-line cell at (x, y) of width w, at most
// five lines. Text that needs no more than four lines is set in 7 pt on lines of
// 0.088; text that needs a fifth line is set smaller, on proportionally closer
// lines, so that the fifth line still ends above bottomLimit (the footer bar).
void DrawFullCardSAText(PdfDocument& pdf, double x, double y, double w, const wxString& text, double bottomLimit);

// Card geometry, inches.
constexpr double CARD_WIDTH = 4.0;
constexpr double CARD_HEIGHT = 2.625;
constexpr double INFANTRY_CARD_HEIGHT = CARD_HEIGHT / 2.0;

class DataCardPrinter {
public:
    DataCardPrinter(const WeaponManager& weapons, const SAManager& specialAbilities,
                    const UpgradeManager& upgrades, SAEntryList& cardWeaponList, SAEntryList& saWorkList,
                    int doctrineId);

    // The full card of a member whose model is an aircraft, a ZEK or a vehicle at
    // column 0..1, row 0..3 of the page. With labelFlag the footer shows
    // squadLabel + "-" + (memberIndex + 1), upper-cased.
    void DrawModelCard(PdfDocument& pdf, const SquadMember& member, int column, int row,
                       const wxString& squadLabel, int memberIndex, bool labelFlag);
    // The infantry card in the upper (half 0) or lower (half 1) half of a card
    // position. It applies no doctrine rule to the statistics.
    void DrawInfantryCard(PdfDocument& pdf, const SquadMember& member, int column, int row, int half,
                          const wxString& squadLabel, int memberIndex, bool labelFlag);

    CardTextBuilder& Texts() { return texts; }

private:
    struct UpgradeSums {
        int value7 = 0;
        int value8 = 0;
    };
    UpgradeSums SumUpgrades(const SquadMember& member) const;

    CardTextBuilder texts;
};
