#pragma once
// The generator's settings: 28 bias slots in seven groups whose shares are kept
// adding up to 100 as the Generation page moves, includes, excludes or locks them,
// the program's base folder and the squad counts that the squad ratio check reads.

#include <cstdint>
#include <wx/string.h>

// Bias slots, in the order of the Generation page's rows.
enum GeneratorSlot {
    GS_PRIMARY_ATTACK = 0,
    GS_PRIMARY_INFANTRY = 1,
    GS_PRIMARY_MECH_INFANTRY = 2,
    GS_PRIMARY_SPECIALIST = 3,
    GS_SECONDARY_FIRE_SUPPORT = 4,
    GS_SECONDARY_FLIGHT = 5,
    GS_SECONDARY_MORTAR = 6,
    GS_SECONDARY_RECON = 7,
    GS_SECONDARY_TRANSPORT = 8,
    GS_SPECIALIST_HEAVY_UNIT = 9,
    GS_SPECIALIST_AIRCRAFT = 10,
    GS_SPECIALIST_INFANTRY = 11,
    GS_FACTION_QUESSA = 12,
    GS_FACTION_VINTARO = 13,
    GS_FACTION_OSTREL = 14,
    GS_FACTION_DUNMAR = 15,
    GS_FACTION_HALVEK = 16,
    GS_FACTION_SORNATH = 17,
    GS_FACTION_KELMIR = 18,
    GF_FACTION_OTHER = 19,  // "Independent"
    GS_HEAVY_UNIT_ZEK = 20,
    GS_HEAVY_UNIT_VEHICLE = 21,
    GS_INFANTRY_LIGHT = 22,
    GS_INFANTRY_HEAVY = 23,
    GS_INFANTRY_POWERED = 24,
    GS_TRANSPORT_ZEK = 25,
    GS_TRANSPORT_VEHICLE = 26,
    GS_TRANSPORT_AIRCRAFT = 27,
    GENERATOR_SLOT_COUNT = 28
};

// The seven groups, in the order of the page's boxes; CountIncluded takes one of these.
enum GeneratorGroup {
    GG_PRIMARY = 0,     // slots 0-2 (slot 3 stands apart)
    GG_SECONDARY = 1,   // 4-8
    GG_SPECIALIST = 2,  // 9-11
    GG_FACTION = 3,     // 12-19
    GG_HEAVY_UNIT = 4,  // 20-21
    GG_INFANTRY = 5,    // 22-24
    GG_TRANSPORT = 6,   // 25-27
    GENERATOR_GROUP_COUNT = 7
};

class GeneratorOptions {
public:
    GeneratorOptions();

    // Group bounds of a group, and the group a slot belongs to (slot 3 counts as
    // primary, as the page's bounds do). Out-of-range arguments answer the
    // primary group.
    static int GroupLow(int group);
    static int GroupHigh(int group);
    static int GroupOfSlot(int slot);

    void SetBaseFolder(const wxString& folder) { baseFolder = folder; }
    wxString GetBaseFolder() const { return baseFolder; }

    // Stored from every model file the library reads; nothing reads it back.
    void SetModelFileValue(int value) { modelFileValue = value; }

    int GetPercent(int slot) const;
    wxString GetPercentText(int slot) const;  // "35%"
    bool IsIncluded(int slot) const;
    bool IsLocked(int slot) const;
    bool IsAutomatic(int slot) const;
    // Excluded, locked or automatic: the page disables the slot's slider.
    bool IsFixed(int slot) const;
    // The exact share within the group (0..100), as stored.
    float GetShare(int slot) const;

    void SetPercent(int slot, int value, int lo, int hi);
    void Rebalance(int lo, int hi);
    void SetIncluded(int slot, bool on, int lo, int hi);
    void ToggleSlot(int slot, bool on);
    void SetLocked(int slot, bool on, int lo, int hi);
    void LockSlot(int slot, bool on);

    void ResetDefaults();
    void ResetFactionBias();
    void SetAffiliationSlot(int slot, bool shared);
    void SetAffiliation(int slot, int doctrine);
    int GetAffiliationSlot() const { return affiliationSlot; }

    int CountIncluded(int group) const;

    int GetPrimarySquads() const { return primarySquads; }
    int GetSecondarySquads() const { return secondarySquads; }
    int GetSpecialSquads() const { return specialSquads; }
    void SetPrimarySquads(int n) { primarySquads = n; }
    void SetSecondarySquads(int n) { secondarySquads = n; }
    void SetSpecialSquads(int n) { specialSquads = n; }

private:
    static bool ValidSlot(int slot) { return slot >= 0 && slot < GENERATOR_SLOT_COUNT; }
    void SetAutomaticFlags(int lo, int hi);
    void ClearSlot(int slot);  // share 0 and percent 0

    int32_t modelFileValue = 0;
    wxString baseFolder;
    bool included[GENERATOR_SLOT_COUNT] = {};
    bool automatic[GENERATOR_SLOT_COUNT] = {};
    int32_t percent[GENERATOR_SLOT_COUNT] = {};
    float share[GENERATOR_SLOT_COUNT] = {};
    bool locked[GENERATOR_SLOT_COUNT] = {};
    int32_t affiliationSlot = -1;
    int32_t primarySquads = 0;
    int32_t secondarySquads = 0;
    int32_t specialSquads = 0;
};

// The squad counts the options keep for the squad ratio check. Under doctrine 9
// the Flight squads count apart as special squads, but never more of them than
// there are primary squads; the rest count as secondary again.
struct GeneratorSquadCounts {
    int primary = 0;
    int secondary = 0;
    int special = 0;
};
GeneratorSquadCounts CountGeneratorSquads(int primarySquads, int secondarySquads, int flightSquads, int doctrineId);
