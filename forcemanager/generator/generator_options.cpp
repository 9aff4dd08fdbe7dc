/*
 * Holds the Generation page's per-slot bias state (included, locked, automatic, an exact float
 * share and its truncated percent) and moves shares so each group's slots add toward 100.
 * ToggleSlot is the page's entry point: it refuses includes whose unit groups are empty, calls
 * SetIncluded with the slot's group bounds, and cascades exclusions when a unit group empties.
 * SetIncluded and SetLocked then run Rebalance and SetAutomaticFlags over those bounds, while
 * SetPercent redistributes by itself. Faction slots are set mainly by the reset and affiliation
 * methods.
 */
#include "generator/generator_options.h"

#include <algorithm>

namespace {

// Inclusive slot bounds per group; slot 3 lies in none, so GroupOfSlot maps it to primary
// explicitly.
const int kGroupLow[GENERATOR_GROUP_COUNT] = {0, 4, 9, 12, 20, 22, 25};
const int kGroupHigh[GENERATOR_GROUP_COUNT] = {2, 8, 11, 19, 21, 24, 27};

// Percents shown on the page are the share cut toward zero, never rounded.
int32_t Truncated(float value) { return static_cast<int32_t>(value); }

// Forces bounds into 0..27 so range loops stay inside the arrays; a reversed pair just runs no
// iterations.
int ClampSlot(int slot) { return std::clamp(slot, 0, GENERATOR_SLOT_COUNT - 1); }

}  // namespace

// ResetDefaults leaves slots 12-18 unset, so ResetFactionBias must follow to fill them.
GeneratorOptions::GeneratorOptions() {
    ResetDefaults();
    ResetFactionBias();
}

int GeneratorOptions::GroupLow(int group) {
    if (group < 0 || group >= GENERATOR_GROUP_COUNT) return kGroupLow[GG_PRIMARY];
    return kGroupLow[group];
}

int GeneratorOptions::GroupHigh(int group) {
    if (group < 0 || group >= GENERATOR_GROUP_COUNT) return kGroupHigh[GG_PRIMARY];
    return kGroupHigh[group];
}

int GeneratorOptions::GroupOfSlot(int slot) {
    if (slot <= GS_PRIMARY_SPECIALIST) return GG_PRIMARY;
    for (int g = 1; g < GENERATOR_GROUP_COUNT; ++g) {
        if (slot >= kGroupLow[g] && slot <= kGroupHigh[g]) return g;
    }
    return GG_PRIMARY;
}

int GeneratorOptions::GetPercent(int slot) const { return ValidSlot(slot) ? percent[slot] : 0; }

wxString GeneratorOptions::GetPercentText(int slot) const {
    return wxString::Format("%i%%", GetPercent(slot));
}

bool GeneratorOptions::IsIncluded(int slot) const { return ValidSlot(slot) && included[slot]; }

bool GeneratorOptions::IsLocked(int slot) const { return ValidSlot(slot) && locked[slot]; }

bool GeneratorOptions::IsAutomatic(int slot) const { return ValidSlot(slot) && automatic[slot]; }

bool GeneratorOptions::IsFixed(int slot) const {
    if (!ValidSlot(slot)) return true;
    return !included[slot] || locked[slot] || automatic[slot];
}

float GeneratorOptions::GetShare(int slot) const { return ValidSlot(slot) ? share[slot] : 0.0f; }

void GeneratorOptions::ClearSlot(int slot) {
    share[slot] = 0.0f;
    percent[slot] = 0;
}

// Locked slots keep their percent and cap the target: with 30 locked, a request of 90 becomes 70.
// The other unlocked slots of lo..hi then absorb the rest.
void GeneratorOptions::SetPercent(int slot, int value, int lo, int hi) {
    if (!ValidSlot(slot)) return;
    lo = ClampSlot(lo);
    hi = ClampSlot(hi);

    double lockedSum = 0.0;
    double available = 0.0;  // A: shares of the other unlocked slots
    int includedOthers = 0;  // K
    int holding = 0;         // N: other unlocked slots that still hold something
    for (int s = lo; s <= hi; ++s) {
        if (locked[s]) {
            lockedSum += percent[s];
            continue;
        }
        if (s == slot) continue;
        available += share[s];
        if (included[s]) ++includedOthers;
        if (share[s] > 0.0f) ++holding;
    }

    double target = value;
    if (target + lockedSum > 100.0) target = 100.0 - lockedSum;
    share[slot] = static_cast<float>(target);
    percent[slot] = static_cast<int32_t>(target);

    const double rest = 100.0 - target - lockedSum;  // R
    // Nothing remains for the others, so every other unlocked slot is emptied.
    if (rest == 0.0) {
        for (int s = lo; s <= hi; ++s) {
            if (s != slot && !locked[s]) ClearSlot(s);
        }
        return;
    }

    // Shortfall case: shares 50, 35, 15 with slot 0 set to 30 give R 70 and A 50, so slots 1 and 2
    // each gain 10, ending 30, 45, 25. Without an included other slot the range stays below 100.
    if (rest > available) {
        if (includedOthers == 0) return;
        const double add = (rest - available) / includedOthers;
        for (int s = lo; s <= hi; ++s) {
            if (s == slot || locked[s] || !included[s]) continue;
            share[s] = static_cast<float>(share[s] + add);
            percent[s] = Truncated(share[s]);
        }
        return;
    }

    // Take the excess evenly from the slots that still hold something, pass after
    // pass, until no more than a tenth is left over.
    const double tolerance = 0.1f;
    // Excess case: shares 50, 35, 15 with slot 0 set to 80 give R 20 and an excess of 30 over two
    // holders; each owes 15, so slot 1 drops to 20 and slot 2, holding no more than its part, is
    // emptied.
    double excess = available - rest;
    while (excess > tolerance && holding > 0) {
        const double part = excess / holding;
        // Only slots that kept something count as holders in the next pass, so later parts are
        // larger.
        int kept = 0;
        for (int s = lo; s <= hi; ++s) {
            if (s == slot || locked[s] || !included[s] || !(share[s] > 0.0f)) continue;
            if (share[s] > part) {
                share[s] = static_cast<float>(share[s] - part);
                percent[s] = Truncated(share[s]);
                available -= part;
                ++kept;
            } else {
                available -= share[s];
                ClearSlot(s);
            }
        }
        holding = kept;
        excess = available - rest;
    }
}

// The total sums every slot in lo..hi, excluded and locked ones too. The gap to 100 goes evenly to
// included unlocked slots, or to all included slots when every one is locked.
void GeneratorOptions::Rebalance(int lo, int hi) {
    lo = ClampSlot(lo);
    hi = ClampSlot(hi);
    double sum = 0.0;
    int inGroup = 0;   // n
    int unlocked = 0;  // m
    for (int s = lo; s <= hi; ++s) {
        if (share[s] < 0.0f) ClearSlot(s);
        sum += share[s];
        if (included[s]) {
            ++inGroup;
            if (!locked[s]) ++unlocked;
        }
    }
    if (inGroup == 0) return;
    // A sole included slot takes the whole 100, locked or not.
    if (inGroup == 1) {
        for (int s = lo; s <= hi; ++s) {
            if (included[s]) {
                share[s] = 100.0f;
                percent[s] = 100;
            }
        }
        return;
    }

    const double difference = 100.0 - sum;
    const bool toUnlocked = unlocked > 0;
    // Example: 50, 35, 0 after slot 2 is excluded sum to 85, so slots 0 and 1 each gain 7.5,
    // ending 57.5 and 42.5, shown as 57 and 42.
    const double add = difference / (toUnlocked ? unlocked : inGroup);
    for (int s = lo; s <= hi; ++s) {
        const bool receives = included[s] && (!toUnlocked || !locked[s]);
        if (!receives) {
            percent[s] = Truncated(share[s]);
            continue;
        }
        const double next = share[s] + add;
        // A slot pushed below zero stops at empty, so it gives less than the others.
        if (next < 0.0) {
            ClearSlot(s);
        } else {
            share[s] = static_cast<float>(next);
            percent[s] = Truncated(share[s]);
        }
    }
}

// Every slot of the range, excluded ones too, turns automatic once at most one included unlocked
// slot remains; lo and hi are used unclamped, as the callers clamp them.
void GeneratorOptions::SetAutomaticFlags(int lo, int hi) {
    int free = 0;
    for (int s = lo; s <= hi; ++s) {
        if (included[s] && !locked[s]) ++free;
    }
    for (int s = lo; s <= hi; ++s) automatic[s] = free <= 1;
}

// Excluding also unlocks and empties the slot, handing its share to the others in Rebalance.
// SetAutomaticFlags then overwrites its flag when it lies in lo..hi; slot 3, passed with bounds
// 0..2, keeps the flag set here.
void GeneratorOptions::SetIncluded(int slot, bool on, int lo, int hi) {
    if (!ValidSlot(slot)) return;
    lo = ClampSlot(lo);
    hi = ClampSlot(hi);
    included[slot] = on;
    if (on) {
        automatic[slot] = false;
    } else {
        automatic[slot] = true;
        locked[slot] = false;
        ClearSlot(slot);
    }
    Rebalance(lo, hi);
    SetAutomaticFlags(lo, hi);
}

void GeneratorOptions::SetLocked(int slot, bool on, int lo, int hi) {
    if (!ValidSlot(slot)) return;
    lo = ClampSlot(lo);
    hi = ClampSlot(hi);
    locked[slot] = on;
    // Snapping the share to the shown percent makes Rebalance's sum agree with the percent
    // SetPercent counts as locked.
    if (on) share[slot] = static_cast<float>(percent[slot]);
    SetAutomaticFlags(lo, hi);
    Rebalance(lo, hi);
}

void GeneratorOptions::LockSlot(int slot, bool on) {
    if (!ValidSlot(slot)) return;
    const int group = GroupOfSlot(slot);
    SetLocked(slot, on, GroupLow(group), GroupHigh(group));
}

int GeneratorOptions::CountIncluded(int group) const {
    int count = 0;
    for (int s = GroupLow(group); s <= GroupHigh(group); ++s) {
        if (included[s]) ++count;
    }
    return count;
}

// The presence flags are read before any change, so include checks see the unit groups as they
// were. Emptying a unit group recursively excludes the slots that need it; those off calls skip
// every include check.
void GeneratorOptions::ToggleSlot(int slot, bool on) {
    if (!ValidSlot(slot)) return;
    const bool anyHeavy = CountIncluded(GG_HEAVY_UNIT) > 0;
    const bool anyInfantry = CountIncluded(GG_INFANTRY) > 0;
    const bool anyTransport = CountIncluded(GG_TRANSPORT) > 0;

    if (slot >= GS_TRANSPORT_ZEK) {
        SetIncluded(slot, on, GS_TRANSPORT_ZEK, GS_TRANSPORT_AIRCRAFT);
        if (CountIncluded(GG_TRANSPORT) == 0) {
            for (int s : {GS_PRIMARY_MECH_INFANTRY, GS_SECONDARY_MORTAR, GS_SECONDARY_TRANSPORT})
                ToggleSlot(s, false);
        }
        return;
    }
    if (slot >= GS_INFANTRY_LIGHT) {
        SetIncluded(slot, on, GS_INFANTRY_LIGHT, GS_INFANTRY_POWERED);
        if (CountIncluded(GG_INFANTRY) == 0) {
            for (int s : {GS_PRIMARY_INFANTRY, GS_PRIMARY_MECH_INFANTRY, GS_SECONDARY_MORTAR,
                          GS_SPECIALIST_INFANTRY})
                ToggleSlot(s, false);
        }
        return;
    }
    if (slot >= GS_HEAVY_UNIT_ZEK) {
        SetIncluded(slot, on, GS_HEAVY_UNIT_ZEK, GS_HEAVY_UNIT_VEHICLE);
        if (CountIncluded(GG_HEAVY_UNIT) == 0) {
            for (int s : {GS_PRIMARY_ATTACK, GS_SECONDARY_FIRE_SUPPORT, GS_SECONDARY_RECON,
                          GS_SPECIALIST_HEAVY_UNIT})
                ToggleSlot(s, false);
        }
        return;
    }
    if (slot >= GS_FACTION_QUESSA) {
        // A chosen faction freezes the faction include boxes.
        if (affiliationSlot > 11) return;
        if (!on && CountIncluded(GG_FACTION) == 1) return;  // the last faction stays
        SetIncluded(slot, on, GS_FACTION_QUESSA, GF_FACTION_OTHER);
        return;
    }
    if (slot >= GS_SPECIALIST_HEAVY_UNIT) {
        // Slot 10 has no include check; emptying the specialist group also excludes slot 3.
        if (on && slot == GS_SPECIALIST_HEAVY_UNIT && !anyHeavy) return;
        if (on && slot == GS_SPECIALIST_INFANTRY && !anyInfantry) return;
        SetIncluded(slot, on, GS_SPECIALIST_HEAVY_UNIT, GS_SPECIALIST_INFANTRY);
        if (CountIncluded(GG_SPECIALIST) == 0) ToggleSlot(GS_PRIMARY_SPECIALIST, false);
        return;
    }
    if (slot >= GS_SECONDARY_FIRE_SUPPORT) {
        if (on) {
            if ((slot == GS_SECONDARY_FIRE_SUPPORT || slot == GS_SECONDARY_RECON) && !anyHeavy) return;
            if (slot == GS_SECONDARY_MORTAR && (!anyInfantry || !anyTransport)) return;
            if (slot == GS_SECONDARY_TRANSPORT && !anyTransport) return;
        }
        SetIncluded(slot, on, GS_SECONDARY_FIRE_SUPPORT, GS_SECONDARY_TRANSPORT);
        return;
    }
    if (on) {
        if (slot == GS_PRIMARY_ATTACK && !anyHeavy) return;
        if (slot == GS_PRIMARY_INFANTRY && !anyInfantry) return;
        if (slot == GS_PRIMARY_MECH_INFANTRY && (!anyInfantry || !anyTransport)) return;
    }
    // Slot 3 goes through the primary bounds as well: the group 0-2 is rebalanced.
    SetIncluded(slot, on, GS_PRIMARY_ATTACK, GS_PRIMARY_MECH_INFANTRY);
}

// Each group's default shares add up to 100; slots 3 and 8 to 11 start excluded and automatic.
// Slot 19's share is zeroed but its percent is left as it was.
void GeneratorOptions::ResetDefaults() {
    static const float kDefaultShare[GENERATOR_SLOT_COUNT] = {
        50, 35, 15, 0,        // primary, slot 3
        60, 10, 15, 15, 0,    // secondary
        0, 0, 0,              // specialist
        0, 0, 0, 0, 0, 0, 0,  // factions 12-18: not touched here
        0,                    // 19
        50, 50,               // heavy units
        45, 35, 20,           // infantry
        30, 50, 20};          // transports
    for (int s = 0; s < GENERATOR_SLOT_COUNT; ++s) {
        if (s >= GS_FACTION_QUESSA && s <= GF_FACTION_OTHER) continue;
        included[s] = true;
        locked[s] = false;
        automatic[s] = false;
    }
    for (int s : {3, 8, 9, 10, 11}) {
        included[s] = false;
        automatic[s] = true;
    }
    for (int s = 0; s < GENERATOR_SLOT_COUNT; ++s) {
        if (s >= GS_FACTION_QUESSA && s < GF_FACTION_OTHER) continue;
        share[s] = kDefaultShare[s];
        if (s != GF_FACTION_OTHER) percent[s] = Truncated(share[s]);
    }
    affiliationSlot = -1;
    primarySquads = 0;
    secondarySquads = 0;
    specialSquads = 0;
}

// 100/7 each gives slots 12-18 shares adding to 100 but percents of 14, 98 in all; slot 19 then
// starts excluded, automatic and empty.
void GeneratorOptions::ResetFactionBias() {
    for (int s = GS_FACTION_QUESSA; s <= GF_FACTION_OTHER; ++s) {
        included[s] = true;
        locked[s] = false;
        automatic[s] = false;
        share[s] = 100.0f / 7.0f;
    }
    included[GF_FACTION_OTHER] = false;
    automatic[GF_FACTION_OTHER] = true;
    share[GF_FACTION_OTHER] = 0.0f;
    for (int s = GS_FACTION_QUESSA; s <= GF_FACTION_OTHER; ++s) percent[s] = Truncated(share[s]);
    affiliationSlot = -1;
}

// The slot is stored whatever its value; only a faction slot rebuilds the boxes, emptying all
// eight first. Alone it is locked at 100; shared, it and slot 16 are set to 50 each and stay
// movable.
void GeneratorOptions::SetAffiliationSlot(int slot, bool shared) {
    affiliationSlot = slot;
    if (slot < GS_FACTION_QUESSA || slot > GF_FACTION_OTHER) return;
    for (int s = GS_FACTION_QUESSA; s <= GF_FACTION_OTHER; ++s) {
        included[s] = false;
        automatic[s] = true;
        locked[s] = false;
        ClearSlot(s);
    }
    included[slot] = true;
    if (!shared) {
        automatic[slot] = true;
        locked[slot] = true;
        share[slot] = 100.0f;
        percent[slot] = 100;
        return;
    }
    for (int s : {slot, static_cast<int>(GS_FACTION_HALVEK)}) {
        included[s] = true;
        automatic[s] = false;
        locked[s] = false;
        share[s] = 50.0f;
        percent[s] = 50;
    }
}

void GeneratorOptions::SetAffiliation(int slot, int doctrine) {
    if (slot == -1) {
        for (int s = GS_FACTION_QUESSA; s < GF_FACTION_OTHER; ++s) {
            included[s] = true;
            automatic[s] = false;
            locked[s] = false;
            share[s] = 14.28f;
            percent[s] = 14;
        }
        ClearSlot(GF_FACTION_OTHER);
        return;
    }
    if (slot == GF_FACTION_OTHER) {
        for (int s = GS_FACTION_QUESSA; s <= GF_FACTION_OTHER; ++s) {
            included[s] = true;
            automatic[s] = false;
            locked[s] = false;
            share[s] = 12.5f;
            percent[s] = 12;
        }
        return;
    }
    if (slot < GS_FACTION_QUESSA || slot > GF_FACTION_OTHER || doctrine != 0) return;
    for (int s = GS_FACTION_QUESSA; s <= GF_FACTION_OTHER; ++s) {
        included[s] = true;
        automatic[s] = false;
        locked[s] = false;
        ClearSlot(s);
    }
    share[slot] = 100.0f;
    percent[slot] = 100;
}

// Under doctrine 9, 2 primary, 6 secondary and 3 Flight squads give 3 special and 3 secondary,
// then the cap moves one back: 2 primary, 4 secondary, 2 special. Other doctrines leave special at
// 0.
GeneratorSquadCounts CountGeneratorSquads(int primarySquads, int secondarySquads, int flightSquads, int doctrineId) {
    GeneratorSquadCounts counts;
    counts.primary = primarySquads;
    counts.secondary = secondarySquads;
    if (doctrineId != 9) return counts;
    counts.special = flightSquads;
    counts.secondary = secondarySquads - flightSquads;
    if (primarySquads < counts.special) {
        counts.secondary += counts.special - primarySquads;
        counts.special = primarySquads;
    }
    return counts;
}
