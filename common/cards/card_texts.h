#pragma once
// The texts of the force manager's data cards, which the unit information and
// the squad breakdown reuse: the member's weapons in card order with their RAV
// values, the line of text under each weapon row, and the special-ability
// section. The few builders that the construction program's own card shares are
// free functions.

#include <cstdint>

#include <wx/string.h>

class Model;
class SAEntryList;
class SAManager;
class SquadMember;
class UpgradeManager;
class WeaponManager;

// One RAV cell from the two values of a step: "a/b", "-" for a value of -50 or
// below (no value), "na" when neither is present.
wxString FormatCardRAV(int rav1, int rav2);

// n with "%i" and "," as thousands separator, at most two of them
// (1000 "1,000", -1000000 "-1,000,000", 2147483647 "2147,483,647").
wxString FormatCardNumber(int n);
wxString AddThousandsSeparators(const wxString& text);

// Adds one unit of the named weapon to a card weapon list (name, card order,
// quantity). A pair mark " (M)" or " (S)" is cut from the caller's text first.
void AddCardWeapon(SAEntryList& list, const WeaponManager& weapons, wxString& name);

// Where the model carries the named weapon: "F2", "L1/R1/N"; the order is F, L,
// R, B, T with counts, then N (unassigned) without one. "" when the model has no
// system of that exact name.
wxString GetCardWeaponLocations(const Model& model, const wxString& weaponName);

// The builders that read the force manager's catalogues and its two shared
// lists. The lists belong to the caller (the main window) and keep what the last
// builder put in them; each card collects them again before reading them.
class CardTextBuilder {
public:
    CardTextBuilder(const WeaponManager& weapons, const SAManager& specialAbilities,
                    const UpgradeManager& upgrades, SAEntryList& cardWeaponList, SAEntryList& saWorkList,
                    int doctrineId);

    // Rebuilds the card weapon list from the member's model: one entry per weapon
    // name (catalogue name by id), quantity the units carried, in card order.
    void CollectCardWeapons(const SquadMember& member);
    // The first and second RAV value of row i of the card weapon list: the
    // catalogue's value plus the model's weapon-modification bonuses plus the
    // member's Amp bonus when the Amp is on this weapon. Not clamped.
    std::int32_t GetCardRAV1(const SquadMember& member, int i) const;
    std::int32_t GetCardRAV2(const SquadMember& member, int i) const;
    // "x<count> (<locations>)", the range part "), Rng (<range>)" or ")", then the
    // weapon's card text, the SA 33 and SA 44 notes and the Amp note, each after
    // ", ". Row i of the card weapon list.
    wxString GetCardWeaponLine(const SquadMember& member, int i) const;

    // Refills the SA work list with the member's SAs, the SAs its upgrades grant,
    // what the doctrine adds and the upgrades shown on cards, sorted by card order.
    void CollectCardSAs(const SquadMember& member);

    const SAEntryList& GetCardWeaponList() const { return cardWeaponList; }
    const SAEntryList& GetSAWorkList() const { return saWorkList; }
    const WeaponManager& GetWeapons() const { return weapons; }
    const UpgradeManager& GetUpgrades() const { return upgrades; }
    int GetDoctrineId() const { return doctrineId; }

private:
    std::int32_t CardRAV(const SquadMember& member, int i, bool second) const;
    void AddCardSAById(int saId);
    void AddCardUpgradeById(int upgradeId);

    const WeaponManager& weapons;
    const SAManager& specialAbilities;
    const UpgradeManager& upgrades;
    SAEntryList& cardWeaponList;
    SAEntryList& saWorkList;
    int doctrineId;
};
