#pragma once
// What a doctrine change computes, apart from the window: whose doctrine list is
// shown, the doctrine id a choice stands for, the Units page faction filter
// boxes it locks, the generator's faction slot, the units of the minority type
// that leave a squad, and the free-infantry charging of doctrine 4.

#include <array>
#include <vector>

#include <wx/string.h>

class FactionTable;
class SquadRoster;

namespace doctrine_rules {

// The faction whose doctrines are listed: faction 7 for faction 0 and for a
// typed faction.
int DoctrineFaction(int faction, bool customFaction);

// The doctrine id of doctrine position `position` of that faction; 0 for a
// position below 0 (an empty doctrine list) or outside the faction's list.
int DoctrineIdAt(const FactionTable& factions, int faction, bool customFaction, int position);

// The eight faction filter boxes of the Units page, in this order: "Quessa",
// "Vintaro", "Ostrel", "Dunmar", "Halvek", "Sornath", "Kelmir", "Independent".
constexpr int FILTER_BOX_COUNT = 8;
// The box of a faction id (1 to 6, 8); -1 for any other.
int FilterBoxOfFaction(int faction);

// What a doctrine change does to those boxes.
struct FilterLock {
    enum Action {
        Leave,      // a typed faction, or one without a box of its own
        EnableAll,  // the first doctrine position: the boxes are free, their ticks stay
        Lock,       // disabled, ticked as `ticked` says
    };
    Action action = Leave;
    std::array<bool, FILTER_BOX_COUNT> ticked{};
};
// newDoctrineId is the doctrine id at that position (faction 8 under doctrine
// id 2 also offers "Halvek" models).
FilterLock FactionFilterLock(int faction, bool customFaction, int position, int newDoctrineId);

// The generator's faction slot of a faction: -1 for faction 0 (all seven alike),
// 12 to 18 for 1, 8, 2, 3, 4, 5, 6, and 19 for 7, 10 and above and a typed faction.
int GeneratorFactionSlot(int faction, bool customFaction);
// The own slot of factions 1 to 6 and 8; -1 for any other.
int OwnFactionSlot(int faction);

// The members (0-based, last first) that leave a squad of this class and task
// when a doctrine is chosen, from the model types of its members in member order.
// Attack, Fire Support and Recon keep the majority of ZEK against the rest (a tie
// keeps the ZEKs); Transport keeps one type, ZEK first; other squads lose nothing.
std::vector<int> MinorityRemovals(int squadClass, int task, const std::vector<int>& memberTypes);

// Doctrine 4: the two most expensive infantry units of primary Infantry and Mech.
// Infantry squads are free. Apply charges them nothing and answers the change of
// the units amount (zero or below); Revoke charges them again and answers its
// change (zero or above).
int ApplyFreeInfantry(SquadRoster& roster);
int RevokeFreeInfantry(SquadRoster& roster);

// The "Primary / Secondary" pair text: "40% / 60%".
wxString PrimarySecondaryText(int primaryPercent);

}  // namespace doctrine_rules
