#pragma once
// The squad rules that do not need the window: the table of squad size limits
// per faction and doctrine position, the rule check that judges one squad
// ("OK" or the first failing rule's "ERR: ..." text), the transport loading
// test it uses, and the verdict on the ratio of primary to secondary squads.

#include <array>
#include <cstdint>

#include <wx/string.h>

class FactionTable;
class Squad;

// Minimum and maximum squad sizes, indexed [row][faction][doctrine position].
// Even rows are minima, odd rows maxima (pairs: 0/1 Attack, Fire Support and
// Recon; 2/3 Transport; 4/5 Infantry of class 1 or 2; 6/7 Infantry of class 3;
// 8/9 and 10/11 Mech. Infantry; 12/13 unused; 14/15 Mortar).
//
// Every entry holds a defined value: the built-in defaults stand wherever the
// factions file writes nothing (doctrine positions 3 to 9, factions beyond the
// file's count), and a read outside the table (a doctrine position of -1 when no
// doctrine is chosen, a faction id of 50 or more) answers the defaults too.
class SquadSizeTable {
public:
    static constexpr int ROWS = 16;
    static constexpr int FACTIONS = 50;
    static constexpr int POSITIONS = 10;
    static const std::array<std::int32_t, ROWS> DEFAULTS;

    // Every entry holds its row's default.
    SquadSizeTable();

    // Positions 1 and 2 of every faction of the table take the faction's own five
    // squad sizes (factions 0, 7 and 9 keep the defaults), with Mech. Infantry
    // capped at 8 and rows 12 to 15 at 6; then faction 5's position 1 minimum of
    // row 0 goes one down and faction 2's position 2 rows 4 to 11 two up.
    void Init(const FactionTable& factions);

    // The limit; the row's default for a faction or position outside the table,
    // 0 for a row outside it.
    std::int32_t Get(int row, int faction, int position) const;

private:
    std::int32_t table[ROWS][FACTIONS][POSITIONS];
};

// The squad's place in the rules: the size table with the chosen faction id and
// doctrine position, and the doctrine id that the rules test (3 and 7).
struct SquadRuleContext {
    const SquadSizeTable* limits = nullptr;
    int faction = 0;
    int doctrinePosition = 0;
    int doctrineId = 0;
};

// "OK" or the text of the first rule the squad breaks ("ERR: Min Size 4").
// A squad of no known class and task is OK.
wxString CheckSquadRules(const Squad& squad, const SquadRuleContext& context);

// The transport loading test on counts: bulky infantry (two places each) and
// plain infantry, and the number of transports of each capacity 0 to 13. Fails
// when a transport, loaded largest first, would travel empty.
inline constexpr int TRANSPORT_CAPACITY_SLOTS = 14;
bool TransportsAllCarryInfantry(int bulky, int plain,
                                const std::array<int, TRANSPORT_CAPACITY_SLOTS>& transportsByCapacity);

// The same on a squad whose infantry (its first infantryCount members) stands
// ahead of its transports (the next transportCount members). Positions past the
// squad's end are not read; a capacity above 13 counts as 13.
bool SquadTransportsAllCarryInfantry(const Squad& squad, int infantryCount, int transportCount);

// The squad ratio from the counts that the generator options keep (the Flight
// squads that count apart under doctrine 9 are special): the text of the counts
// box ("3/2", under doctrine 9 "3/2(2)") and the verdict, OK while the primary
// squads are at least as many as the secondary ones.
struct SquadRatio {
    wxString text;
    bool ok = true;
};
SquadRatio JudgeSquadRatio(int primary, int secondary, int special, int doctrineId);
