/*
 * Draws the designer's one-page data card into a PdfDocument and saves it. DrawDesignCard lays out
 * the header, the shaded damage-track columns and the per-step rows for move, armor, close assault
 * and damage control. It then draws up to four weapon rows, the SA text and the footer. It fills
 * the shared fitted-weapon list through CollectFittedWeapons and the card SA list through
 * BuildCardSAList, whose entries come from AddCardSA and AddGrantedCardSA. Every per-step value
 * comes from ComputeTrackSteps, with a factor and an offset chosen per row, and WriteCardPdf draws
 * and saves in one call.
 */
#include "files/design_card.h"

#include <algorithm>
#include <iterator>

#include "cards/card_tables.h"
#include "cards/card_texts.h"
#include "cards/data_card.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "design/edited_model.h"
#include "design/editor_state.h"
#include "dramik_constants.h"
#include "fitting/fitted_weapons.h"
#include "fitting/weapon_mod_list.h"
#include "io/number_text.h"
#include "io/text_case.h"
#include "lists/sa_entry_list.h"
#include "model/damage_track.h"
#include "model/model_file_format.h"
#include "pdf/pdf_document.h"

namespace {

// Automatic SAs the card lists by condition.
constexpr int SA_FAST = 14;
constexpr int SA_TURRET = 25;
constexpr int SA_SOFT = 46;
constexpr int SA_HARD = 24;
constexpr int SA_AUTO_9 = 9;
constexpr int SA_AUTO_35 = 35;
constexpr int SA_AUTO_55 = 55;
// A move greater than this, so 10 or more, earns the automatic SA named by SA_FAST.
constexpr int FAST_MOVE_ABOVE = 9;

// Geometry, inches.
constexpr double STEP_X = 1.125;
// Pitch equals cell width, so adjacent step cells touch.
constexpr double STEP_PITCH = 0.219;
constexpr double STEP_WIDTH = 0.219;
constexpr double LABEL_WIDTH = 1.105;
constexpr double ROW_HEIGHT = 0.115;
constexpr double VALUE_HEIGHT = 0.1;
constexpr double MOVE_Y = 0.425;
constexpr double ARMOR_Y = 0.55;
constexpr double CLOSE_ASSAULT_Y = 0.675;
constexpr double DC_Y_WITH_CLOSE_ASSAULT = 0.8;
constexpr double DC_Y_WITHOUT_CLOSE_ASSAULT = 0.675;
constexpr int CARD_WEAPON_ROWS = 4;
// Top of each weapon row; a fifth fitted weapon and any after it have no row.
constexpr double WEAPON_ROW_Y[CARD_WEAPON_ROWS] = {1.082, 1.334, 1.587, 1.839};
constexpr double WEAPON_LINE_OFFSET = 0.096;
// A shaded column every second step from step 1, while the track reaches it.
constexpr double TRACK_COLUMN_X[] = {1.344, 1.782, 2.22, 2.658, 3.096, 3.534};
constexpr double BACKGROUND_HEIGHT = 2.65;
constexpr double FOOTER_TOP = 2.47;
// The name keeps this much clear of the type line to its left.
constexpr double NAME_GAP = 0.06;

// One line of text, shrunk when it is wider than its cell; returns the width drawn.
double Text(PdfDocument& pdf, double x, double y, double w, double h, const wxString& text, PdfAlign align)
{
    return CardCell(pdf, x, y, w, h, text, align);
}

double StepX(int step)
{
    // Left edge of a step's cell: step 0 is at 1.125, and step 12 is at 1.125+12*0.219=3.753.
    return STEP_X + step * STEP_PITCH;
}

wxString TypeLine(const EditedModel& model)
{
    // Infantry show their movement class name in place of the type name; the task follows in lower
    // case inside parentheses.
    const wxString kind = model.GetType() == MT_INFANTRY ? VocabText(INFANTRY_CLASS_NAMES, model.GetMovementClass())
                                                         : VocabText(MODEL_TYPE_NAMES, model.GetType());
    return UpperText(kind) + " (" + VocabText(TASK_NAMES, model.GetTask()).Lower() + ")";
}

wxString MoveLabel(const EditedModel& model)
{
    const int movementClass = model.GetMovementClass();
    wxString classText;
    switch (model.GetType()) {
    case MT_AIRCRAFT:
        classText = VocabText(AIRCRAFT_CLASS_NAMES, movementClass);
        break;
    case MT_ZEK:
        classText = VocabText(ZEK_CLASS_NAMES, movementClass);
        break;
    case MT_VEHICLE:
        classText = VocabText(VEHICLE_CLASS_NAMES, movementClass);
        break;
    case MT_INFANTRY:
        classText = VocabText(INFANTRY_MOVEMENT_NAMES, movementClass);
        break;
    // Any other type leaves classText empty, giving "MOVE ()".
    default:
        break;
    }
    return "MOVE (" + classText.Lower() + ")";
}

bool SAOnCard(const SAManager& sas, const wxString& name)
{
    return sas.IsOnCardByName(name);
}

}  // namespace

DesignCardPrinter::DesignCardPrinter(SAEntryList& fittedWeaponList, SAEntryList& cardSAList)
    : fittedWeapons(fittedWeaponList), cardSAs(cardSAList)
{
}

void DesignCardPrinter::AddCardSA(const ModelDesignView& view, const wxString& name)
{
    const SAManager& sas = view.sas;
    // The count passed is 1 only for SAs a model may take more than once; any other SA is merged
    // without a count.
    cardSAs.AddOrMerge(name, sas.GetCardOrderByName(name), sas.GetMaxCountByName(name) > 1 ? 1 : 0,
                       sas.IsMultipliedByName(name));
}

void DesignCardPrinter::AddGrantedCardSA(const ModelDesignView& view, const wxString& name)
{
    const SAManager& sas = view.sas;
    const EditorState& state = view.state;
    // True when the name is one of these one-per-model kinds and the model already carries that
    // kind; such a granted SA is then not added.
    const bool carried = (sas.IsActivePhasedArrayByName(name) && state.HasActivePhasedArray()) ||
                         (sas.IsArmorSAByName(name) && state.HasArmorSA()) ||
                         (sas.IsECMByName(name) && state.HasECM()) ||
                         (sas.IsFireproofByName(name) && state.HasFireproof()) ||
                         (sas.IsChassisModificationByName(name) && state.HasChassisModification()) ||
                         (sas.IsTargetingComputerByName(name) && state.HasAdvancedTargetingComputer()) ||
                         (sas.IsReinforcedByName(name) && state.HasReinforced());
    if (!carried)
        AddCardSA(view, name);
}

void DesignCardPrinter::BuildCardSAList(const ModelDesignView& view)
{
    const SAManager& sas = view.sas;
    const EditedModel& model = view.model;
    // Collected first, so the weapon-granted SAs below read the current fittings.
    CollectFittedWeapons(fittedWeapons, view.weapons, view.locations);
    cardSAs.Clear();

    const struct {
        int id;
        bool applies;
    } automatic[] = {
        {SA_FAST, model.GetMove() > FAST_MOVE_ABOVE},
        {SA_TURRET, view.locations.GetCount(WL_TURRET) > 0},
        {SA_SOFT, model.IsSoft()},
        {SA_HARD, model.IsHard()},
        {SA_AUTO_9, model.HasAutoSA9()},
        {SA_AUTO_35, model.HasAutoSA35()},
        {SA_AUTO_55, model.HasAutoSA55()},
    };
    for (const auto& sa : automatic) {
        const wxString name = sas.GetNameByID(sa.id);
        // An automatic SA is added only when its condition holds and the catalogue shows it on
        // cards.
        if (sa.applies && SAOnCard(sas, name))
            AddCardSA(view, name);
    }
    for (const wxString& name : view.saList)
        if (SAOnCard(sas, name))
            AddCardSA(view, name);
    for (const wxString& name : view.saList) {
        // A bought SA may grant up to three others; a negative id marks an empty slot.
        for (const int granted :
             {sas.GetGrantedSA1ByName(name), sas.GetGrantedSA2ByName(name), sas.GetGrantedSA3ByName(name)}) {
            if (granted < 0)
                continue;
            const wxString grantedName = sas.GetNameByID(granted);
            if (SAOnCard(sas, grantedName))
                AddGrantedCardSA(view, grantedName);
        }
    }
    // Weapon-granted SAs go through AddCardSA, so the carried-kind check of AddGrantedCardSA does
    // not apply to them.
    for (int i = 0; i < fittedWeapons.GetCount(); ++i) {
        const int granted = view.weapons.GetGrantedSAByName(fittedWeapons.GetName(i));
        if (granted < 0)
            continue;
        const wxString grantedName = sas.GetNameByID(granted);
        if (SAOnCard(sas, grantedName))
            AddCardSA(view, grantedName);
    }
    cardSAs.SortByID();
}

wxString DesignCardPrinter::FormatDesignCardWeapon(const ModelDesignView& view, int k) const
{
    const wxString name = fittedWeapons.GetName(k);
    wxString line = "x" + IntText(fittedWeapons.GetQuantity(k)) + " (" + GetWeaponLocationText(view.locations, name);
    const int range = view.weapons.GetRangeByName(name);
    // A negative range drops the Rng part, giving "x1 (F1)" instead of "x1 (F1), Rng (12)".
    if (range < 0)
        line += ")";
    else
        line += "), Rng (" + IntText(range) + ")";
    const wxString cardText = view.weapons.GetCardTextByName(name);
    if (!cardText.empty())
        line += ", " + cardText;
    const struct {
        const WeaponModList& mods;
        int saId;
    } modLists[] = {{view.mods33, WEAPON_MOD_SA_33}, {view.mods44, WEAPON_MOD_SA_44}};
    for (const auto& mod : modLists) {
        // A mod's SA name is appended only when the weapon is in that mod list and the mod's own
        // SA is shown on cards. The name appended is the SA the list records for that weapon.
        if (mod.mods.ContainsWeapon(name) && view.sas.IsOnCardByName(view.sas.GetNameByID(mod.saId)))
            line += ", " + view.sas.GetNameByID(mod.mods.GetSAIdByWeapon(name));
    }
    return line;
}

std::unique_ptr<PdfDocument> DesignCardPrinter::DrawDesignCard(const ModelDesignView& view)
{
    const EditedModel& model = view.model;
    const wxString base = view.state.GetBaseFolder();
    // With an empty base, file names stay relative to the working folder.
    const wxString prefix = base.empty() ? wxString() : base + "/";
    const int type = model.GetType();
    const int movementClass = model.GetMovementClass();
    // The card has room for steps 0 to 12.
    const int track = std::clamp<int>(model.GetDamageTrack(), 0, CARD_MAX_STEPS);

    auto document = std::make_unique<PdfDocument>(CARD_WIDTH, CARD_HEIGHT);
    PdfDocument& pdf = *document;
    pdf.AddPage();
    // Page breaks are off, so cells near the bottom edge stay on the single page.
    pdf.SetAutoPageBreak(false, 0);
    RegisterDataCardFonts(pdf, base);
    pdf.Image(prefix + CARD_BACKGROUND_FILE, 0, 0, CARD_WIDTH, BACKGROUND_HEIGHT);

    pdf.SetAlpha(0.2);
    pdf.Rect(0.033, 0.005, 3.94, 0.21);
    pdf.SetAlpha(0.05);
    pdf.Rect(0.033, FOOTER_TOP, 3.94, 0.145);
    pdf.SetAlpha(1.0);

    SetCardFont(pdf, CardFont::Bold, 7);
    // The width drawn is kept so that the name below starts to its right.
    const double typeWidth = Text(pdf, 0.09, 0.07, 1.75, ROW_HEIGHT, TypeLine(model), PdfAlign::Left);

    // The name stands on the header bar in white over a faint black shadow,
    // clear of the type line.
    DrawCardName(pdf, 1.25, 0.055, 2.67, ROW_HEIGHT, UpperText(model.GetName()), 11,
                 0.09 + PdfDocument::kCellMargin + typeWidth + NAME_GAP);

    pdf.SetAlpha(0.1);
    for (int c = 0; c < static_cast<int>(std::size(TRACK_COLUMN_X)); ++c) {
        // Column 0 is always shaded, and column c only when the track exceeds 2c. For example,
        // track 5 shades columns 0, 1 and 2, because 5>2 and 5>4.
        if (c == 0 || track > 2 * c)
            pdf.Rect(TRACK_COLUMN_X[c], 0.255, STEP_WIDTH, 1.8);
    }
    pdf.SetAlpha(1.0);

    SetCardFont(pdf, CardFont::Extended, 7);
    Text(pdf, 0.057, 0.29, 0.79, 0.12, "[DMG TRACK]", PdfAlign::Left);
    for (int i = 0; i <= track; ++i)
        Text(pdf, StepX(i), 0.29, STEP_WIDTH, 0.12, IntText(i), PdfAlign::Centre);

    // Draws a right-aligned bold label, then one centred cell for each step from 0 to track, with
    // text from cellText(i).
    const auto valueRow = [&](const wxString& label, double y, const auto& cellText) {
        SetCardFont(pdf, CardFont::Bold, 6);
        Text(pdf, 0, y, LABEL_WIDTH, ROW_HEIGHT, label, PdfAlign::Right);
        SetCardFont(pdf, CardFont::Regular, 7);
        for (int i = 0; i <= track; ++i)
            Text(pdf, StepX(i), y, STEP_WIDTH, VALUE_HEIGHT, cellText(i), PdfAlign::Centre);
    };

    const bool infantry = type == MT_INFANTRY;
    TrackSteps move{};
    // Infantry move uses factor 1.0. Other types use 0.6, and ZEKs of movement class 2 also get a
    // 0.1 offset.
    if (infantry)
        ComputeTrackSteps(move, track, model.GetMove(), 1.0f, 0.0f);
    else if (type == MT_ZEK && movementClass == 2)
        ComputeTrackSteps(move, track, model.GetMove(), 0.6f, 0.1f);
    else
        ComputeTrackSteps(move, track, model.GetMove(), 0.6f, 0.0f);
    valueRow(MoveLabel(model), MOVE_Y, [&](int i) { return IntText(move[i]); });

    TrackSteps armor{};
    ComputeTrackSteps(armor, track, model.GetArmor(), infantry ? 1.0f : 0.5f, 0.0f);
    valueRow("ARMOR", ARMOR_Y, [&](int i) { return IntText(armor[i]); });

    // Only ZEK, infantry and vehicle types get a close-assault row; without it, damage control
    // moves up to 0.675.
    const bool closeAssault = type == MT_ZEK || type == MT_INFANTRY || type == MT_VEHICLE;
    if (closeAssault) {
        TrackSteps ca1{};
        TrackSteps ca2{};
        ComputeTrackSteps(ca1, track, model.GetCloseAssault1(), 0.25f, 0.0f);
        ComputeTrackSteps(ca2, track, model.GetCloseAssault2(), 0.25f, 0.0f);
        valueRow("CLOSE ASSAULT", CLOSE_ASSAULT_Y, [&](int i) { return IntText(ca1[i]) + "/" + IntText(ca2[i]); });
    }
    valueRow("DAMAGE CONTROL", closeAssault ? DC_Y_WITH_CLOSE_ASSAULT : DC_Y_WITHOUT_CLOSE_ASSAULT, [&](int i) {
        // Steps 0 and 1 show a dash; from step 2, each cell shows the table value plus the model's
        // DC bonus.
        if (i < 2)
            return wxString("-");
        return IntText(static_cast<long>(CardDCTableValue(type, track, i)) + model.GetDCBonus());
    });

    SetCardFont(pdf, CardFont::Extended, 7);
    Text(pdf, 0, 0.952, LABEL_WIDTH, ROW_HEIGHT, "[WEAPONS]", PdfAlign::Right);
    // The weapon rows read the list as collected here; BuildCardSAList collects it again below.
    CollectFittedWeapons(fittedWeapons, view.weapons, view.locations);
    // At most CARD_WEAPON_ROWS weapons are drawn; the rest are left off the card.
    const int shown = std::min(fittedWeapons.GetCount(), CARD_WEAPON_ROWS);
    for (int k = 0; k < shown; ++k) {
        const wxString weapon = fittedWeapons.GetName(k);
        const double y = WEAPON_ROW_Y[k];
        // The weapon's RAV floor goes where the other rows pass their factor, for both RAV rows.
        const float floor = view.weapons.GetRAVFloorByName(weapon);
        TrackSteps rav1{};
        TrackSteps rav2{};
        ComputeTrackSteps(rav1, track, GetDesignCardRAV1(fittedWeapons, view.weapons, view.mods33, view.mods44, k),
                          floor, 0.0f);
        ComputeTrackSteps(rav2, track, GetDesignCardRAV2(fittedWeapons, view.weapons, view.mods33, view.mods44, k),
                          floor, 0.0f);
        SetCardFont(pdf, CardFont::Bold, 6);
        Text(pdf, 0, y, LABEL_WIDTH, ROW_HEIGHT, weapon, PdfAlign::Right);
        SetCardFont(pdf, CardFont::Regular, 7);
        for (int i = 0; i <= track; ++i)
            Text(pdf, StepX(i), y, STEP_WIDTH, ROW_HEIGHT, FormatCardRAV(rav1[i], rav2[i]), PdfAlign::Centre);
        SetCardFont(pdf, CardFont::Regular, 6);
        Text(pdf, 0.09, y + WEAPON_LINE_OFFSET, 3.9, ROW_HEIGHT, FormatDesignCardWeapon(view, k), PdfAlign::Left);
    }

    SetCardFont(pdf, CardFont::Extended, 7);
    Text(pdf, 0, 2.183, LABEL_WIDTH, ROW_HEIGHT, "[SA]", PdfAlign::Right);
    // This also rebuilds fittedWeapons, leaving both shared lists as this card used them.
    BuildCardSAList(view);
    DrawFullCardSAText(pdf, 1.09, 2.08, 2.905, cardSAs.GetPlainCardText(), FOOTER_TOP);

    SetCardFont(pdf, CardFont::Bold, 7);
    Text(pdf, 0.09, 2.49, 1.75, ROW_HEIGHT, UpperText(view.sku), PdfAlign::Left);
    // The value is recomputed for its text; the window's model stays untouched.
    EditedModel valued = model;
    SetCardFont(pdf, CardFont::Extended, 9);
    Text(pdf, 2.35, 2.49, 1.57, ROW_HEIGHT, "TV: " + valued.GetValueText(), PdfAlign::Right);
    return document;
}

bool DesignCardPrinter::WriteCardPdf(const ModelDesignView& view, const wxString& path)
{
    std::unique_ptr<PdfDocument> card = DrawDesignCard(view);
    // The card is built afresh on every write, and the save's success is the result.
    return card->SaveAsFile(path);
}
