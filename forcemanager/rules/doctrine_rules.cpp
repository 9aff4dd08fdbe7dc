/*
 * Computes what a doctrine change needs without the window. Doctrine positions become ids through
 * the FactionTable, and faction 0 and typed factions read faction 7's list. Faction ids become a
 * filter box and a generator slot through two fixed switches. MinorityRemovals only lists member
 * indices and leaves the removing to the caller. The free-infantry pair recalculates each
 * qualifying squad's TV in place and returns the total change for the budget.
 */
#include "rules/doctrine_rules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "catalogues/faction_table.h"
#include "catalogues/vocabulary.h"
#include "force/number_texts.h"
#include "force/squad_roster.h"

namespace doctrine_rules {

namespace {

constexpr int INDEPENDENT = 7;
constexpr int VINTARO = 8;
constexpr int HALVEK = 4;
constexpr int SHARED_VINTARO_DOCTRINE = 2;
constexpr int INDEPENDENT_BOX = 7;

// Saturates the 64-bit sum of many squads' TV into int range instead of letting it wrap.
int Clamp32(std::int64_t value)
{
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<int>(value);
}

// Only primary squads of task 2 or 3 get the free infantry; a squad of any other class or task is
// left untouched by Apply and Revoke.
bool HasFreeInfantry(const Squad& squad)
{
    return squad.GetClass() == Squad::CLASS_PRIMARY && (squad.GetTask() == 2 || squad.GetTask() == 3);
}

}  // namespace

int DoctrineFaction(int faction, bool customFaction)
{
    return customFaction || faction == 0 ? INDEPENDENT : faction;
}

int DoctrineIdAt(const FactionTable& factions, int faction, bool customFaction, int position)
{
    if (position < 0)
        return 0;
    const int shown = DoctrineFaction(faction, customFaction);
    // An index past the shown faction's list answers 0, the same as "no doctrine", rather than
    // reading outside the table.
    if (position >= factions.GetDoctrineCount(shown))
        return 0;
    return factions.GetDoctrineValue(shown, position);
}

int FilterBoxOfFaction(int faction)
{
    switch (faction) {
    case 1: return 0;
    case VINTARO: return 1;
    case 2: return 2;
    case 3: return 3;
    case HALVEK: return 4;
    case 5: return 5;
    case 6: return 6;
    default: return -1;
    }
}

FilterLock FactionFilterLock(int faction, bool customFaction, int position, int newDoctrineId)
{
    FilterLock lock;
    // No lock for a typed faction, or for one that has no box of its own (7 and anything outside 1
    // to 6 and 8), so the user's ticks and the box states stay as they are.
    if (customFaction || FilterBoxOfFaction(faction) < 0)
        return lock;
    // No doctrine at all (an empty list) frees the boxes as the first position does.
    if (position <= 0) {
        lock.action = FilterLock::EnableAll;
        return lock;
    }
    lock.action = FilterLock::Lock;
    lock.ticked[static_cast<std::size_t>(FilterBoxOfFaction(faction))] = true;
    // The shared doctrine opens faction 8 to faction 4's models too, so both boxes end up ticked
    // and locked.
    if (faction == VINTARO && newDoctrineId == SHARED_VINTARO_DOCTRINE)
        lock.ticked[static_cast<std::size_t>(FilterBoxOfFaction(HALVEK))] = true;
    lock.ticked[INDEPENDENT_BOX] = false;
    return lock;
}

int GeneratorFactionSlot(int faction, bool customFaction)
{
    if (customFaction)
        return 19;
    if (faction == 0)
        return -1;
    const int own = OwnFactionSlot(faction);
    // Factions without an own slot (7, 9, 10 and above, negatives) share slot 19 with typed
    // factions.
    return own >= 0 ? own : 19;
}

int OwnFactionSlot(int faction)
{
    switch (faction) {
    case 1: return 12;
    case VINTARO: return 13;
    case 2: return 14;
    case 3: return 15;
    case HALVEK: return 16;
    case 5: return 17;
    case 6: return 18;
    default: return -1;
    }
}

std::vector<int> MinorityRemovals(int squadClass, int task, const std::vector<int>& memberTypes)
{
    std::vector<int> removals;
    const int count = static_cast<int>(memberTypes.size());
    // Walks from the last member to the first, so the indices come out in descending order;
    // removing them in that order keeps the later indices in the list pointing at the right
    // members.
    auto removeWhere = [&](auto leaves) {
        for (int i = count - 1; i >= 0; --i)
            if (leaves(memberTypes[static_cast<std::size_t>(i)]))
                removals.push_back(i);
    };
    const int zek = static_cast<int>(std::count(memberTypes.begin(), memberTypes.end(), MT_ZEK));
    const bool typeMix = (squadClass == Squad::CLASS_PRIMARY && task == 1) ||
                         (squadClass == Squad::CLASS_SECONDARY && (task == 1 || task == 4));
    if (typeMix) {
        const int others = count - zek;
        // With 2 ZEKs against 3 others the ZEKs leave; with 3 against 3 only members of the
        // vehicle type leave, and members of any other type stay.
        const int leaving = zek < others ? MT_ZEK : MT_VEHICLE;
        removeWhere([leaving](int type) { return type == leaving; });
    } else if (squadClass == Squad::CLASS_SECONDARY && task == 5) {
        const int vehicles = static_cast<int>(std::count(memberTypes.begin(), memberTypes.end(), MT_VEHICLE));
        const int others = count - zek - vehicles;
        int kept = MT_AIRCRAFT;
        // Ties go to ZEK first, then to vehicles. For example, ZEK 2, vehicles 2, others 1 keeps
        // the ZEKs, while ZEK 1, vehicles 1, others 2 keeps the aircraft.
        if (zek >= others && zek >= vehicles)
            kept = MT_ZEK;
        else if (vehicles >= others && vehicles > zek)
            kept = MT_VEHICLE;
        removeWhere([kept](int type) { return type != kept; });
    }
    return removals;
}

int ApplyFreeInfantry(SquadRoster& roster)
{
    std::int64_t total = 0;
    for (int i = 0; i < roster.GetSquadCount(); ++i) {
        Squad* squad = roster.GetSquad(i);
        if (squad && HasFreeInfantry(*squad)) {
            // The squad's top-two infantry TV is read before the recalculation and summed as a
            // negative change; null squads are skipped.
            total -= squad->GetTopTwoInfantryTV();
            squad->RecalcTVWithFreeInfantry();
        }
    }
    return Clamp32(total);
}

int RevokeFreeInfantry(SquadRoster& roster)
{
    std::int64_t total = 0;
    for (int i = 0; i < roster.GetSquadCount(); ++i) {
        Squad* squad = roster.GetSquad(i);
        if (squad && HasFreeInfantry(*squad)) {
            total += squad->GetTopTwoInfantryTV();
            squad->RecalcTV();
        }
    }
    return Clamp32(total);
}

wxString PrimarySecondaryText(int primaryPercent)
{
    // The second figure is always 100 minus the first; the percent is not range-checked.
    return FormatNumber(primaryPercent) + "% / " + FormatNumber(100 - primaryPercent) + "%";
}

}  // namespace doctrine_rules
