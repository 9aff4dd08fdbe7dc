/*
 * Builds the texts printed on a data card: RAV pairs, numbers with separators, weapon location
 * codes, and through CardTextBuilder the weapon and ability lines of one squad member. The builder
 * fills two SAEntryLists that belong to the caller and sorts each by id when filling ends.
 * CollectCardWeapons must run for a member before GetCardRAV1, GetCardRAV2 or GetCardWeaponLine,
 * because those read the weapon list by its sorted index. CollectCardSAs clears and refills the
 * ability list from the member's abilities, abilities granted by upgrades, doctrine extras and
 * upgrade labels.
 */
#include "cards/card_texts.h"

#include "catalogues/sa_catalogue.h"
#include "catalogues/upgrade_catalogue.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "io/number_text.h"
#include "lists/sa_entry_list.h"
#include "model/model_record.h"
#include "model/squad_member.h"

namespace {

// Ids the card rules name.
constexpr int SA_WEAPON_MOD_ONCE = 33;
constexpr int SA_WEAPON_MOD_STACKING = 44;
constexpr int SA_SPOTTER = 64;
constexpr int SA_DOCTRINE_INFANTRY = 36;
constexpr int SA_DOCTRINE_MECH = 8;
constexpr int UPGRADE_AMP_FIRST = 3;
constexpr int UPGRADE_AMP_SECOND = 4;
constexpr int UPGRADE_FIST = 16;
constexpr int UPGRADE_ONE = 1;
constexpr int UPGRADE_DOCTRINE_THREE = 39;
constexpr int AFFILIATION_DOCTRINE_THREE = 5;

// The lowest value that counts as a RAV value; -50 and below mean none.
constexpr int RAV_PRESENT_FROM = -49;

}  // namespace

// Examples: (3, -50) gives "3/-", (-60, -70) gives "na" and (-49, 2) gives "-49/2".
wxString FormatCardRAV(int rav1, int rav2)
{
    const bool first = rav1 >= RAV_PRESENT_FROM;
    const bool second = rav2 >= RAV_PRESENT_FROM;
    if (!first && !second)
        return "na";
    return (first ? IntText(rav1) : wxString("-")) + "/" + (second ? IntText(rav2) : wxString("-"));
}

// Inserts at most two commas. Example: "1234567" becomes "1,234567", then "1,234,567". "-1234"
// becomes "-1,234", while "-123" stays as it is because the sign does not count as a digit.
wxString AddThousandsSeparators(const wxString& text)
{
    const std::size_t n = text.length();
    // A leading sign takes one place of the first group.
    const std::size_t signWidth = (n > 0 && text[0] == '-') ? 1 : 0;
    wxString result = text;
    // The first insert counts from the original length n, before the text has grown.
    if (n >= 7 + signWidth)
        result.insert(n - 6, ",");
    if (n >= 4 + signWidth)
        result.insert(result.length() - 3, ",");
    return result;
}

wxString FormatCardNumber(int n)
{
    return AddThousandsSeparators(IntText(n));
}

void AddCardWeapon(SAEntryList& list, const WeaponManager& weapons, wxString& name)
{
    // The stripped form is written back into the caller's string and is the name the list files
    // the weapon under, with quantity 1 per call.
    name = WeaponManager::StripBracketSuffix(name);
    list.AddOrMerge(name, weapons.GetCardOrderByName(name), 1, false);
}

wxString GetCardWeaponLocations(const Model& model, const wxString& weaponName)
{
    const WeaponSystem* system = model.FindWeaponSystem(weaponName);
    if (!system)
        return wxString();
    struct Place {
        int location;
        const char* letter;
    };
    // Card order, not the stored order.
    static const Place PLACES[] = {
        {WL_FRONT, "F"}, {WL_LEFT, "L"}, {WL_RIGHT, "R"}, {WL_BACK, "B"}, {WL_TURRET, "T"},
    };
    wxString text;
    for (const Place& place : PLACES) {
        if (!system->HasLocation(place.location))
            continue;
        if (!text.empty())
            text += "/";
        text += place.letter + IntText(system->GetLocationCount(place.location));
    }
    if (system->HasLocation(WL_UNASSIGNED)) {
        if (!text.empty())
            text += "/";
        text += "N";
    }
    return text;
}

CardTextBuilder::CardTextBuilder(const WeaponManager& weaponCatalogue, const SAManager& saCatalogue,
                                 const UpgradeManager& upgradeCatalogue, SAEntryList& weaponList,
                                 SAEntryList& saList, int doctrine)
    : weapons(weaponCatalogue),
      specialAbilities(saCatalogue),
      upgrades(upgradeCatalogue),
      cardWeaponList(weaponList),
      saWorkList(saList),
      doctrineId(doctrine)
{
}

void CardTextBuilder::CollectCardWeapons(const SquadMember& member)
{
    // Cleared first so the list holds only this member's weapons. AddCardWeapon runs once for each
    // counted unit of each system.
    cardWeaponList.Clear();
    const Model& model = member.GetModel();
    for (const WeaponSystem& system : model.GetWeaponSystems()) {
        for (int unit = 0; unit < system.GetCount(); ++unit) {
            wxString name = weapons.GetNameByID(system.GetId());
            AddCardWeapon(cardWeaponList, weapons, name);
        }
    }
    // After sorting, index i in the RAV and line methods refers to this id order.
    cardWeaponList.SortByID();
}

std::int32_t CardTextBuilder::CardRAV(const SquadMember& member, int i, bool second) const
{
    const wxString name = cardWeaponList.GetName(i);
    const Model& model = member.GetModel();
    // Catalogue value plus the model's bonus for that weapon, plus the member's amp value when the
    // amped weapon id matches; -1 means no amp. Example: 4 + 1 + 2 = 7.
    std::int32_t value = second ? weapons.GetRAV2ByName(name) : weapons.GetRAV1ByName(name);
    value += second ? model.GetWeaponRAV2Bonus(name) : model.GetWeaponRAV1Bonus(name);
    const int amped = member.GetAmpedWeaponId();
    if (amped != -1 && amped == weapons.GetIDByName(name))
        value += second ? member.GetAmpValue11() : member.GetAmpValue10();
    return value;
}

std::int32_t CardTextBuilder::GetCardRAV1(const SquadMember& member, int i) const
{
    return CardRAV(member, i, false);
}

std::int32_t CardTextBuilder::GetCardRAV2(const SquadMember& member, int i) const
{
    return CardRAV(member, i, true);
}

wxString CardTextBuilder::GetCardWeaponLine(const SquadMember& member, int i) const
{
    const wxString name = cardWeaponList.GetName(i);
    const Model& model = member.GetModel();
    // Example: "x2 (F2), Rng (12)", then any card text. A range of 0 or less drops the Rng part.
    wxString line = "x" + IntText(cardWeaponList.GetQuantity(i)) + " (" + GetCardWeaponLocations(model, name);
    const int range = weapons.GetRangeByName(name);
    if (range > 0)
        line += "), Rng (" + IntText(range) + ")";
    else
        line += ")";
    const wxString cardText = weapons.GetCardTextByName(name);
    if (!cardText.empty())
        line += ", " + cardText;
    const wxString mod33 = specialAbilities.GetNameByID(SA_WEAPON_MOD_ONCE);
    // Each weapon mod is named only when the model has it on this weapon and the ability is marked
    // for cards.
    if (model.HasWeaponMod33(name) && specialAbilities.IsOnCardByName(mod33))
        line += ", " + mod33;
    const wxString mod44 = specialAbilities.GetNameByID(SA_WEAPON_MOD_STACKING);
    if (model.HasWeaponMod44(name) && specialAbilities.IsOnCardByName(mod44))
        line += ", " + mod44;
    const int amped = member.GetAmpedWeaponId();
    if (amped != -1 && amped == weapons.GetIDByName(name)) {
        // The Amp that raised the second value is the stronger upgrade.
        const int ampUpgrade = member.GetAmpValue11() > 0 ? UPGRADE_AMP_SECOND : UPGRADE_AMP_FIRST;
        // The Amp label is added only when that upgrade's first flag is set.
        if (upgrades.GetFlag0ByName(upgrades.GetNameByID(ampUpgrade)))
            line += ", " + upgrades.GetCardLabelByID(ampUpgrade);
    }
    return line;
}

void CardTextBuilder::AddCardSAById(int saId)
{
    const wxString name = specialAbilities.GetNameByID(saId);
    // The third argument is 1 only when the ability can be taken more than once.
    saWorkList.AddOrMerge(name, specialAbilities.GetCardOrderByName(name),
                          specialAbilities.GetMaxCountByName(name) > 1 ? 1 : 0,
                          specialAbilities.IsMultipliedByName(name));
}

void CardTextBuilder::AddCardUpgradeById(int upgradeId)
{
    const wxString name = upgrades.GetNameByID(upgradeId);
    // An upgrade is filed under its card label, with its third value as the sort key.
    saWorkList.AddOrMerge(upgrades.GetCardLabelByID(upgradeId), upgrades.GetValue3ByName(name),
                          upgrades.GetMaxCountByName(name) > 1 ? 1 : 0, false);
}

void CardTextBuilder::CollectCardSAs(const SquadMember& member)
{
    const Model& model = member.GetModel();
    const int type = model.GetType();
    const bool infantry = type == MT_INFANTRY;
    saWorkList.Clear();

    for (const IdValueNode& node : member.GetSAList()) {
        const int saId = node.id;
        // Spotter is left off when the member requires FIST. It is also left off for infantry
        // under doctrine 10, where the FIST upgrade is added below instead.
        if (saId == SA_SPOTTER && (member.RequiresFIST() || (doctrineId == 10 && infantry)))
            continue;
        if (specialAbilities.IsOnCardByName(specialAbilities.GetNameByID(saId)))
            AddCardSAById(saId);
    }
    for (int i = 0; i < member.GetUpgradeCount(); ++i) {
        // An upgrade's sixth value is taken as the id of an ability it grants; a negative value
        // grants none.
        const int granted = upgrades.GetValue6ByID(member.GetUpgradeId(i));
        if (granted >= 0 && specialAbilities.IsOnCardByName(specialAbilities.GetNameByID(granted)))
            AddCardSAById(granted);
    }
    if (infantry && doctrineId == 1)
        AddCardSAById(SA_DOCTRINE_INFANTRY);
    if (!infantry && doctrineId == 6)
        AddCardSAById(SA_DOCTRINE_MECH);

    for (const IdValueNode& node : member.GetUpgrades())
        if (upgrades.GetFlag0ByName(upgrades.GetNameByID(node.id)))
            AddCardUpgradeById(node.id);
    if (infantry && doctrineId == 10 && !member.RequiresFIST())
        AddCardUpgradeById(UPGRADE_FIST);
    // Doctrine 3 adds upgrade 39 to models of affiliation 5, unless the member already has upgrade
    // 1.
    if (doctrineId == 3 && model.GetAffiliationId() == AFFILIATION_DOCTRINE_THREE &&
        !member.HasUpgrade(UPGRADE_ONE))
        AddCardUpgradeById(UPGRADE_DOCTRINE_THREE);

    // Sorting last makes the card order independent of the order in which entries were added.
    saWorkList.SortByID();
}
