#include "cards/data_card.h"

#include <algorithm>
#include <cstdint>

#include "cards/card_tables.h"
#include "catalogues/upgrade_catalogue.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "io/number_text.h"
#include "io/text_case.h"
#include "lists/sa_entry_list.h"
#include "model/damage_track.h"
#include "model/model_record.h"
#include "model/squad_member.h"
#include "pdf/pdf_document.h"

const wxString CARD_FONT_FAMILY = "Square 721 BT";
const wxString CARD_FONT_BOLD_FAMILY = "Square 721 Bold BT";
const wxString CARD_FONT_EXTENDED_FAMILY = "Square 721 Bold Extended BT";
const wxString CARD_FONTS_FOLDER = "data/fonts/";

const char* const CARD_STAND_IN_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
const char* const CARD_STAND_IN_BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";

bool RegisterDataCardFonts(PdfDocument& pdf, const wxString& baseFolder)
{
    const wxString folder = baseFolder.empty() ? CARD_FONTS_FOLDER : baseFolder + "/" + CARD_FONTS_FOLDER;
    bool all = pdf.AddFont(CARD_FONT_FAMILY, "", folder + "TT0246M.TTF", CARD_STAND_IN_FONT);
    all = pdf.AddFont(CARD_FONT_BOLD_FAMILY, "", folder + "TT0247M.TTF", CARD_STAND_IN_BOLD_FONT) && all;
    all = pdf.AddFont(CARD_FONT_EXTENDED_FAMILY, "", folder + "TT0251M.TTF", CARD_STAND_IN_BOLD_FONT) && all;
    return all;
}

void SetCardFont(PdfDocument& pdf, CardFont font, double points)
{
    switch (font) {
    case CardFont::Regular:
        pdf.SetFont(CARD_FONT_FAMILY, "", points);
        break;
    case CardFont::Bold:
        pdf.SetFont(CARD_FONT_FAMILY, "B", points);
        break;
    case CardFont::Extended:
        pdf.SetFont(CARD_FONT_EXTENDED_FAMILY, "B", points);
        break;
    }
}

namespace {

// Neighbouring step cells touch; half a point on each side keeps their texts apart.
constexpr double CENTRED_CELL_GAP = 0.5 / 72.0;
// The name keeps this much clear of the header text to its left.
constexpr double NAME_GAP = 0.06;
// The SA text as the cards set it, and the most lines it may take.
constexpr double SA_POINTS = 7.0;
constexpr double SA_LINE_HEIGHT = 0.088;
constexpr int SA_MAX_LINES = 5;

}  // namespace

double CardCellRoom(double w, PdfAlign align)
{
    const double inset = align == PdfAlign::Centre ? CENTRED_CELL_GAP : PdfDocument::kCellMargin;
    return std::max(0.0, w - 2.0 * inset);
}

double CardCell(PdfDocument& pdf, double x, double y, double w, double h, const wxString& text, PdfAlign align,
                double room, std::size_t keptEnd)
{
    const double cellRoom = CardCellRoom(w, align);
    pdf.SetXY(x, y);
    return pdf.FittedCell(w, h, text, align, room < 0 ? cellRoom : std::min(room, cellRoom), SMALLEST_TEXT_POINTS,
                          keptEnd);
}

void DrawCardName(PdfDocument& pdf, double x, double y, double w, double h, const wxString& name, double points,
                  double leftLimit)
{
    // Right-aligned: the name ends a cell margin inside its cell and may start
    // no further left than the limit, nor than its cell allows.
    const double right = x + w - PdfDocument::kCellMargin;
    const double room = std::max(0.0, right - std::max(leftLimit, x + PdfDocument::kCellMargin));
    pdf.SetAlpha(0.4);
    SetCardFont(pdf, CardFont::Extended, points);
    CardCell(pdf, x + 0.01, y + 0.01, w, h, name, PdfAlign::Right, room);
    pdf.SetAlpha(1.0);
    pdf.SetTextColour(255, 255, 255);
    SetCardFont(pdf, CardFont::Extended, points);
    CardCell(pdf, x, y, w, h, name, PdfAlign::Right, room);
    pdf.SetTextColour(0, 0, 0);
}

void DrawFullCardSAText(PdfDocument& pdf, double x, double y, double w, const wxString& text, double bottomLimit)
{
    SetCardFont(pdf, CardFont::Regular, SA_POINTS);
    double points = SA_POINTS;
    if (pdf.CountLines(w, text, SA_MAX_LINES) >= SA_MAX_LINES) {
        // Five lines of 7 pt on lines of 0.088 end below the footer's top. The
        // size s and line height 0.088 x s / 7 that put the fifth line's lowest
        // point on the limit: y + 4.5 lines + 0.3 s (the baseline in its line) + descent.
        const double descentPerPoint = pdf.GetFontDescent() / SA_POINTS;
        const double perPoint = 4.5 * SA_LINE_HEIGHT / SA_POINTS + 0.3 / 72.0 + descentPerPoint;
        points = std::min(SA_POINTS, std::max(1.0, (bottomLimit - y) / perPoint));
        SetCardFont(pdf, CardFont::Regular, points);
    }
    pdf.SetXY(x, y);
    pdf.MultiCell(w, SA_LINE_HEIGHT * points / SA_POINTS, text, kPdfBorderNone, PdfAlign::Left, false, SA_MAX_LINES);
}

namespace {

// Draws at offsets from one card origin, in the cards' conventions: every text is
// a one-line cell without border or fill, the position moving right of it.
class CardPen {
public:
    CardPen(PdfDocument& document, double originX, double originY) : pdf(document), x0(originX), y0(originY) {}

    void Font(CardFont font, double points) { SetCardFont(pdf, font, points); }
    // One line of text, shrunk when it is wider than its cell (or than room);
    // returns the width drawn.
    double Text(double x, double y, double w, double h, const wxString& text, PdfAlign align, double room = -1)
    {
        return CardCell(pdf, x0 + x, y0 + y, w, h, text, align, room);
    }
    // The squad label with the unit's number ("001AT-ATTACK-2"), which tells
    // the cards of one squad apart: a label too long for its cell is cut before
    // the number, never the number.
    void Label(double x, double y, double w, double h, const wxString& squadLabel, int memberIndex, PdfAlign align)
    {
        const wxString number = "-" + IntText(static_cast<long>(memberIndex) + 1);
        CardCell(pdf, x0 + x, y0 + y, w, h, UpperText(squadLabel) + number, align, -1, number.length());
    }
    // The width text takes in a font, measured as drawn in a cell of width w.
    double Width(CardFont font, double points, double w, const wxString& text, PdfAlign align)
    {
        SetCardFont(pdf, font, points);
        return std::min(pdf.GetStringWidth(text), CardCellRoom(w, align));
    }
    void Name(double x, double y, double w, double h, const wxString& name, double points, double leftLimit)
    {
        DrawCardName(pdf, x0 + x, y0 + y, w, h, name, points, x0 + leftLimit);
    }
    void SAText(double x, double y, double w, const wxString& text, double bottomLimit)
    {
        DrawFullCardSAText(pdf, x0 + x, y0 + y, w, text, y0 + bottomLimit);
    }
    // A multi-line cell; returns how many characters of the text it placed.
    int Wrapped(double x, double y, double w, double lineHeight, const wxString& text, int maxLines)
    {
        pdf.SetXY(x0 + x, y0 + y);
        return pdf.MultiCell(w, lineHeight, text, kPdfBorderNone, PdfAlign::Left, false, maxLines);
    }
    void Shade(double x, double y, double w, double h) { pdf.Rect(x0 + x, y0 + y, w, h); }
    void Alpha(double alpha) { pdf.SetAlpha(alpha); }

private:
    PdfDocument& pdf;
    double x0, y0;
};

// The header texts: "ZEK (attack)".
wxString HeaderText(const wxString& kind, int task)
{
    return UpperText(kind) + " (" + VocabText(TASK_NAMES, task).Lower() + ")";
}

wxString TVText(const SquadMember& member)
{
    const long sum = static_cast<long>(member.GetModel().GetTV()) + member.GetUpgradesTV();
    const int clamped = static_cast<int>(std::clamp<long>(sum, INT32_MIN, INT32_MAX));
    return "TV: " + FormatCardNumber(clamped);
}

// The class name in a full card's MOVE label.
wxString ClassName(int type, int movementClass)
{
    switch (type) {
    case MT_AIRCRAFT:
        return VocabText(AIRCRAFT_CLASS_NAMES, movementClass);
    case MT_ZEK:
        return VocabText(ZEK_CLASS_NAMES, movementClass);
    case MT_VEHICLE:
        return VocabText(VEHICLE_CLASS_NAMES, movementClass);
    case MT_INFANTRY:
        return VocabText(INFANTRY_MOVEMENT_NAMES, movementClass);
    default:
        return wxString();
    }
}

// The last step a card draws: the model's size, at most the card's room.
int LastStep(int size)
{
    return std::min(size, CARD_MAX_STEPS);
}

wxString DamageControlText(int type, int size, int step, int modifier)
{
    if (step < 2)
        return "-";
    return IntText(static_cast<long>(CardDCTableValue(type, size, step)) + modifier);
}

// Full card geometry.
constexpr double FULL_STEP_X = 1.125;
constexpr double STEP_PITCH = 0.219;
constexpr double STEP_WIDTH = 0.219;
constexpr double FULL_LABEL_WIDTH = 1.105;
constexpr double FULL_WEAPON_ROW_Y[4] = {1.082, 1.334, 1.587, 1.839};
constexpr double FULL_WEAPON_LINE_Y[4] = {1.178, 1.43, 1.683, 1.935};
constexpr double FULL_FOOTER_TOP = 2.47;

double FullStepX(int step)
{
    return FULL_STEP_X + STEP_PITCH * step;
}

// Infantry card geometry.
constexpr double INFANTRY_STEP_X = 1.088;
constexpr double INFANTRY_STEP_PITCH = 0.2245;
constexpr double INFANTRY_LABEL_WIDTH = 1.053;
constexpr double INFANTRY_NAME_Y[3] = {0.621, 0.847, 1.073};
constexpr double INFANTRY_RAV_Y[3] = {0.617, 0.843, 1.069};
constexpr double INFANTRY_LINE_Y[3] = {0.717, 0.946, 1.175};
// The infantry weapon line drops the count and location part, which is exactly
// this long for a one-digit count of unassigned weapons: "x3 (N), ".
constexpr std::size_t INFANTRY_LINE_CUT = 8;

double InfantryStepX(int step)
{
    return INFANTRY_STEP_X + INFANTRY_STEP_PITCH * step;
}

}  // namespace

DataCardPrinter::DataCardPrinter(const WeaponManager& weapons, const SAManager& specialAbilities,
                                 const UpgradeManager& upgrades, SAEntryList& cardWeaponList,
                                 SAEntryList& saWorkList, int doctrineId)
    : texts(weapons, specialAbilities, upgrades, cardWeaponList, saWorkList, doctrineId)
{
}

DataCardPrinter::UpgradeSums DataCardPrinter::SumUpgrades(const SquadMember& member) const
{
    UpgradeSums sums;
    const UpgradeManager& upgrades = texts.GetUpgrades();
    for (const IdValueNode& node : member.GetUpgrades()) {
        sums.value7 += upgrades.GetValue7ByID(node.id);
        sums.value8 += upgrades.GetValue8ByID(node.id);
    }
    return sums;
}

void DataCardPrinter::DrawModelCard(PdfDocument& pdf, const SquadMember& member, int column, int row,
                                    const wxString& squadLabel, int memberIndex, bool labelFlag)
{
    const Model& model = member.GetModel();
    const int type = model.GetType();
    const int size = model.GetSize();
    const int last = LastStep(size);
    CardPen pen(pdf, column * CARD_WIDTH, row * CARD_HEIGHT);

    pen.Alpha(0.2);
    pen.Shade(0.03, 0.01, 3.94, 0.205);
    pen.Alpha(0.05);
    pen.Shade(0.03, FULL_FOOTER_TOP, 3.94, 0.145);
    pen.Alpha(1.0);

    pen.Font(CardFont::Bold, 7);
    const double headerWidth =
        pen.Text(0.01, 0.07, 1.75, 0.115, HeaderText(VocabText(MODEL_TYPE_NAMES, type), model.GetTask()),
                 PdfAlign::Left);

    // The name stands on the header bar with a shadow: black and faint first,
    // then white a little up and to the left, clear of the header text.
    pen.Name(1.31, 0.055, 2.67, 0.115, UpperText(model.GetName()), 11,
             0.01 + PdfDocument::kCellMargin + headerWidth + NAME_GAP);

    // Odd steps are shaded; the first column is shaded whatever the size.
    pen.Alpha(0.1);
    for (int k = 0; k <= 5; ++k)
        if (k == 0 || size > 2 * k)
            pen.Shade(1.344 + 0.438 * k, 0.255, STEP_WIDTH, 1.8);
    pen.Alpha(1.0);

    pen.Font(CardFont::Extended, 7);
    pen.Text(0.057, 0.29, 0.79, 0.12, "[DMG TRACK]", PdfAlign::Left);
    pen.Font(CardFont::Extended, 7);
    for (int i = 0; i <= last; ++i)
        pen.Text(FullStepX(i), 0.29, STEP_WIDTH, 0.12, IntText(i), PdfAlign::Centre);

    TrackSteps first{};
    TrackSteps second{};
    const auto label = [&](double y, const wxString& text) {
        pen.Font(CardFont::Bold, 6);
        pen.Text(0, y, FULL_LABEL_WIDTH, 0.115, text, PdfAlign::Right);
    };
    const auto values = [&](double y, double h, const auto& textOf) {
        pen.Font(CardFont::Regular, 7);
        for (int i = 0; i <= last; ++i)
            pen.Text(FullStepX(i), y, STEP_WIDTH, h, textOf(i), PdfAlign::Centre);
    };

    label(0.425, "MOVE (" + ClassName(type, model.GetMovementClass()).Lower() + ")");
    UpgradeSums sums = SumUpgrades(member);
    if (texts.GetDoctrineId() == 5) {
        sums.value7 -= 1;
        sums.value8 += 2;
    }
    const float moveBonus = (type == MT_ZEK && model.GetMovementClass() == 2) ? 0.1f : 0.0f;
    ComputeTrackSteps(first, size, model.GetMV(), 0.6f, moveBonus);
    values(0.425, 0.1, [&](int i) { return IntText(static_cast<long>(first[i]) + sums.value8); });

    label(0.55, "ARMOR");
    ComputeTrackSteps(first, size, model.GetAV(), 0.5f, 0.0f);
    values(0.55, 0.1, [&](int i) { return IntText(static_cast<long>(first[i]) + sums.value7); });

    double dcY = 0.675;
    if (type != MT_AIRCRAFT) {
        label(0.675, "CLOSE ASSAULT");
        ComputeTrackSteps(first, size, model.GetCloseAssaultSecond(), 0.25f, 0.0f);
        ComputeTrackSteps(second, size, model.GetCloseAssaultFirst(), 0.25f, 0.0f);
        values(0.675, 0.1, [&](int i) { return IntText(first[i]) + "/" + IntText(second[i]); });
        dcY = 0.8;
    }
    label(dcY, "DAMAGE CONTROL");
    values(dcY, 0.1, [&](int i) { return DamageControlText(type, size, i, model.GetDCModifier()); });

    pen.Font(CardFont::Extended, 7);
    pen.Text(0, 0.952, FULL_LABEL_WIDTH, 0.115, "[WEAPONS]", PdfAlign::Right);
    texts.CollectCardWeapons(member);
    const SAEntryList& weaponList = texts.GetCardWeaponList();
    for (int k = 0; k < 4 && k < weaponList.GetCount(); ++k) {
        const wxString weapon = weaponList.GetName(k);
        label(FULL_WEAPON_ROW_Y[k], weapon);
        const float floor = texts.GetWeapons().GetRAVFloorByName(weapon);
        ComputeTrackSteps(first, size, texts.GetCardRAV1(member, k), floor, 0.0f);
        ComputeTrackSteps(second, size, texts.GetCardRAV2(member, k), floor, 0.0f);
        values(FULL_WEAPON_ROW_Y[k], 0.115, [&](int i) { return FormatCardRAV(first[i], second[i]); });
        pen.Font(CardFont::Regular, 6);
        pen.Text(0.01, FULL_WEAPON_LINE_Y[k], 3.98, 0.115, texts.GetCardWeaponLine(member, k), PdfAlign::Left);
    }

    texts.CollectCardSAs(member);
    pen.Font(CardFont::Extended, 7);
    pen.Text(0, 2.183, FULL_LABEL_WIDTH, 0.115, "[SA]", PdfAlign::Right);
    pen.SAText(1.09, 2.08, 2.9, texts.GetSAWorkList().GetCardText(), FULL_FOOTER_TOP);

    if (labelFlag) {
        pen.Font(CardFont::Bold, 7);
        pen.Label(0.01, 2.49, 1.75, 0.115, squadLabel, memberIndex, PdfAlign::Left);
    }
    pen.Font(CardFont::Extended, 9);
    pen.Text(2.42, 2.49, 1.57, 0.115, TVText(member), PdfAlign::Right);
}

void DataCardPrinter::DrawInfantryCard(PdfDocument& pdf, const SquadMember& member, int column, int row, int half,
                                       const wxString& squadLabel, int memberIndex, bool labelFlag)
{
    const Model& model = member.GetModel();
    const int size = model.GetSize();
    const int last = LastStep(size);
    const int movementClass = model.GetMovementClass();
    CardPen pen(pdf, column * CARD_WIDTH, row * CARD_HEIGHT + half * INFANTRY_CARD_HEIGHT);

    pen.Alpha(0.2);
    pen.Shade(0.033, 0.01, 3.94, 0.174);
    pen.Alpha(1.0);

    pen.Font(CardFont::Bold, 6);
    const double headerWidth = pen.Text(
        0.01, 0.057, 1.34, 0.115, HeaderText(VocabText(INFANTRY_CLASS_NAMES, movementClass), model.GetTask()),
        PdfAlign::Left);

    pen.Name(1.34, 0.045, 2.63, 0.115, UpperText(model.GetName()), 9,
             0.01 + PdfDocument::kCellMargin + headerWidth + NAME_GAP);

    pen.Alpha(0.1);
    pen.Shade(1.317, 0.2, STEP_WIDTH, 1.1);
    pen.Shade(1.766, 0.2, STEP_WIDTH, 1.1);
    pen.Alpha(1.0);

    pen.Font(CardFont::Extended, 7);
    pen.Text(0.01, 0.235, INFANTRY_LABEL_WIDTH, 0.12, "[DMG TRACK]", PdfAlign::Right);
    for (int i = 0; i <= last; ++i)
        pen.Text(InfantryStepX(i), 0.235, STEP_WIDTH, 0.12, IntText(i), PdfAlign::Centre);

    // No doctrine changes the infantry card's sums.
    const UpgradeSums sums = SumUpgrades(member);
    pen.Font(CardFont::Bold, 6);
    pen.Text(2.0, 0.235, 0.4, 0.115, "ARMOR", PdfAlign::Right);
    pen.Font(CardFont::Regular, 7);
    pen.Text(2.4, 0.238, 0.13, 0.1, IntText(static_cast<long>(model.GetAV()) + sums.value7), PdfAlign::Centre);

    // The last upgrade that carries the unit decides how it moves.
    int transportMode = 0;
    for (const IdValueNode& node : member.GetUpgrades()) {
        const int mode = texts.GetUpgrades().GetValue12ByID(node.id);
        if (mode > 0)
            transportMode = mode;
    }
    const wxString movement = transportMode > 0 ? VocabText(TRANSPORT_MOVEMENT_NAMES, transportMode)
                                                : VocabText(INFANTRY_MOVEMENT_NAMES, movementClass);
    pen.Font(CardFont::Bold, 6);
    pen.Text(2.75, 0.235, 0.81, 0.115, "MOVE (" + movement.Lower() + ")", PdfAlign::Right);
    pen.Font(CardFont::Regular, 7);
    pen.Text(3.56, 0.238, 0.13, 0.1, IntText(static_cast<long>(model.GetMV()) + sums.value8), PdfAlign::Centre);

    TrackSteps first{};
    TrackSteps second{};
    const auto label = [&](double y, const wxString& text) {
        pen.Font(CardFont::Bold, 6);
        pen.Text(0.01, y, INFANTRY_LABEL_WIDTH, 0.115, text, PdfAlign::Right);
    };
    const auto values = [&](double y, double h, const auto& textOf) {
        pen.Font(CardFont::Regular, 7);
        for (int i = 0; i <= last; ++i)
            pen.Text(InfantryStepX(i), y, STEP_WIDTH, h, textOf(i), PdfAlign::Centre);
    };

    label(0.382, "CLOSE ASSAULT");
    ComputeTrackSteps(first, size, model.GetCloseAssaultSecond(), 0.25f, 0.0f);
    ComputeTrackSteps(second, size, model.GetCloseAssaultFirst(), 0.25f, 0.0f);
    values(0.38, 0.1, [&](int i) { return IntText(first[i]) + "/" + IntText(second[i]); });

    label(0.5, "DAMAGE CONTROL");
    values(0.498, 0.1, [&](int i) { return DamageControlText(MT_INFANTRY, size, i, model.GetDCModifier()); });

    // The last weapon line shares its height with the TV at the right: it ends
    // before the TV begins.
    const wxString tv = TVText(member);
    const double tvLeft = 2.35 + 1.63 - PdfDocument::kCellMargin -
                          pen.Width(CardFont::Extended, 7, 1.63, tv, PdfAlign::Right);
    const double lastLineRoom = tvLeft - NAME_GAP - (0.01 + PdfDocument::kCellMargin);

    texts.CollectCardWeapons(member);
    const SAEntryList& weaponList = texts.GetCardWeaponList();
    for (int k = 0; k < 3 && k < weaponList.GetCount(); ++k) {
        const wxString weapon = weaponList.GetName(k);
        label(INFANTRY_NAME_Y[k], weapon);
        const float floor = texts.GetWeapons().GetRAVFloorByName(weapon);
        ComputeTrackSteps(first, size, texts.GetCardRAV1(member, k), floor, 0.0f);
        ComputeTrackSteps(second, size, texts.GetCardRAV2(member, k), floor, 0.0f);
        values(INFANTRY_RAV_Y[k], 0.115, [&](int i) { return FormatCardRAV(first[i], second[i]); });
        const wxString line = texts.GetCardWeaponLine(member, k);
        pen.Font(CardFont::Regular, 6);
        pen.Text(0.01, INFANTRY_LINE_Y[k], 3.9, 0.115,
                 line.length() < INFANTRY_LINE_CUT ? line : line.Mid(INFANTRY_LINE_CUT), PdfAlign::Left,
                 k == 2 ? lastLineRoom : -1);
    }

    // The SA text starts right of its heading and continues below it.
    texts.CollectCardSAs(member);
    pen.Font(CardFont::Extended, 7);
    pen.Text(2.0, 0.374, 0.363, 0.115, "[SA]", PdfAlign::Right);
    const wxString saText = texts.GetSAWorkList().GetCardText();
    pen.Font(CardFont::Regular, 6);
    const int placed = pen.Wrapped(2.363, 0.374, 1.617, 0.088, saText, 1);
    pen.Font(CardFont::Regular, 6);
    pen.Wrapped(2.0, 0.47, 1.98, 0.088, saText.Mid(static_cast<std::size_t>(std::max(placed, 0))), 3);

    if (labelFlag) {
        pen.Font(CardFont::Bold, 6);
        pen.Label(2.0, 1.075, 1.98, 0.115, squadLabel, memberIndex, PdfAlign::Right);
    }
    pen.Font(CardFont::Extended, 7);
    pen.Text(2.35, 1.18, 1.63, 0.115, tv, PdfAlign::Right);
}
