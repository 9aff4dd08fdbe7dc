/*
 * Checks a squad against the size and mix rules of its class and task and answers "OK" or a text
 * starting with "ERR: ". CheckSquadRules builds a RuleCheck, which counts the members by task and
 * type once. It then runs the single rule set that the class, task and doctrine pick. Size limits
 * come from the context's SquadSizeTable when it has one, else from the defaults.
 * Infantry-carrying squads also run the transport test, which seats the infantry on the transports
 * by capacity from the largest down.
 */
#include "rules/squad_rules.h"

#include <algorithm>

#include "catalogues/faction_table.h"
#include "force/squad.h"

// Rows come in min/max pairs: 0/1 Attack and the Fire Support and Recon key-task squads, 2/3
// Transport, 4/5 light or heavy Infantry, 6/7 Infantry of class 3, 8/9 Mech Infantry, 10/11
// powered Mech Infantry, 14/15 Mortar.
const std::array<std::int32_t, SquadSizeTable::ROWS> SquadSizeTable::DEFAULTS = {4, 6, 4,  6, 4, 12, 4, 12,
                                                                                  4, 8, 4, 8, 3, 6,  3, 6};

namespace {

// Factions whose squads keep the default sizes at every doctrine position.
bool KeepsDefaults(int faction)
{
    return faction == 0 || faction == 7 || faction == 9;
}

// Model type and task numbers as the squad members report them.
constexpr int MODEL_TYPE_INFANTRY = 3;
constexpr int MODEL_TASK_ATTACK = 1;
constexpr int MODEL_TASK_FIRE_SUPPORT = 2;
constexpr int MODEL_TASK_RECON = 3;
constexpr int MODEL_TASK_TRANSPORT = 4;

// The plain member counts of the rules: every member counts once.
struct MemberCounts {
    int attack = 0;
    int fireSupport = 0;
    int recon = 0;
    int transport = 0;
    int infantry = 0;
    int attackInfantry = 0;
    int all = 0;
};

MemberCounts CountMembers(const Squad& squad)
{
    MemberCounts c;
    c.all = squad.GetMemberCount();
    for (int j = 0; j < c.all; ++j) {
        const int type = squad.GetMemberType(j);
        const int task = squad.GetMemberTask(j);
        // Each bool adds 0 or 1, so every member falls into exactly one task count. Infantry is
        // counted by type, across all tasks.
        c.attack += task == MODEL_TASK_ATTACK;
        c.fireSupport += task == MODEL_TASK_FIRE_SUPPORT;
        c.recon += task == MODEL_TASK_RECON;
        c.transport += task == MODEL_TASK_TRANSPORT;
        c.infantry += type == MODEL_TYPE_INFANTRY;
        c.attackInfantry += type == MODEL_TYPE_INFANTRY && task == MODEL_TASK_ATTACK;
    }
    return c;
}

wxString Err(const char* text)
{
    return wxString("ERR: ") + text;
}

wxString Err(const char* text, int number)
{
    return wxString("ERR: ") + text + wxString::Format("%i", number);
}

const wxString OK_TEXT = "OK";

class RuleCheck {
public:
    RuleCheck(const Squad& s, const SquadRuleContext& ctx) : squad(s), context(ctx), c(CountMembers(s)) {}

    // Answers the first broken rule only. Later checks are not run once one fails.
    wxString Run() const
    {
        const bool primary = squad.GetClass() == 0;
        const int task = squad.GetTask();
        if (primary) {
            // Under doctrine 3 a primary Specialist squad is judged as an Attack squad.
            if (task == 1 || (task == 4 && context.doctrineId == 3))
                return Attack();
            switch (task) {
            case 2: return Infantry();
            case 3: return MechInfantry();
            case 4: return Specialist();
            default: return OK_TEXT;
            }
        }
        switch (task) {
        case 1: return KeyTask(c.fireSupport, c.attack + c.recon, 0, 1, "Min FS ");
        case 2: return Flight();
        case 3: return Mortar();
        case 4: return KeyTask(c.recon, c.attack + c.fireSupport, 0, 1, "Min RCN ");
        case 5: return Transport();
        default: return OK_TEXT;
        }
    }

private:
    int Limit(int row) const
    {
        // Without a table the faction and position do not matter and only the row's default is
        // used.
        return context.limits ? context.limits->Get(row, context.faction, context.doctrinePosition)
                              : SquadSizeTable::DEFAULTS[static_cast<std::size_t>(row)];
    }

    wxString Attack() const
    {
        const int others = c.fireSupport + c.recon;
        // Size counts only the three combat tasks, so members of task Transport take no part in
        // any Attack limit.
        const int size = c.attack + others;
        const bool doctrine3 = context.doctrineId == 3;
        // Sizes up to 5 allow one non-Attack member. Outside doctrine 3 a size of 6 also allows
        // only one (the check below), and from 7 on two pass. Example: 4 Attack, 2 Recon, no
        // doctrine 3 gives "ERR: Max OTH 1" after the size cap of 6 passes.
        if (size <= 5 && others >= 2)
            return Err("Max OTH 1");
        // Doctrine 3 replaces the table maximum with a fixed 4.
        if (doctrine3 && size > 4)
            return Err("Max Size 4");
        if (!doctrine3 && size > Limit(1))
            return Err("Max Size ", Limit(1));
        if (!doctrine3 && size <= 6 && others == 2)
            return Err("Max OTH 1");
        if (size < Limit(0))
            return Err("Min Size ", Limit(0));
        return OK_TEXT;
    }

    wxString Infantry() const
    {
        const int infantryClass = squad.GetInfantryClass();
        // Only infantry of task Attack counts toward the sizes.
        const int counted = c.attackInfantry;
        // Infantry class 0 always fails, with the class 3 minimum as its text.
        if (infantryClass == 0)
            return Err("Min Size ", Limit(6));
        if (infantryClass == 3 && counted < Limit(6))
            return Err("Min Size ", Limit(6));
        if (infantryClass == 3 && counted > Limit(7))
            return Err("Max Size ", Limit(7));
        const bool lightOrHeavy = infantryClass == 1 || infantryClass == 2;
        if (lightOrHeavy && counted < Limit(4))
            return Err("Min Size ", Limit(4));
        if (lightOrHeavy && counted > Limit(5))
            return Err("Max Size ", Limit(5));
        // Infantry classes other than 0 to 3 pass without any size check.
        return OK_TEXT;
    }

    wxString MechInfantry() const
    {
        const bool powered = squad.GetInfantryClass() == 3;
        const int counted = c.attackInfantry;
        // Rows 8/9 bound Mech Infantry, and 10/11 bound it when the infantry class is 3.
        const int minRow = powered ? 10 : 8;
        if (counted < Limit(minRow))
            return Err("Min Size ", Limit(minRow));
        if (counted > Limit(minRow + 1))
            return Err("Max Size ", Limit(minRow + 1));
        // More transports than counted infantry is refused before the seating test.
        if (c.transport > c.attackInfantry)
            return Err("TRN > ", c.attackInfantry);
        if (!SquadTransportsAllCarryInfantry(squad, c.infantry, c.transport))
            return Err("EXCESS TRN");
        return OK_TEXT;
    }

    wxString Specialist() const
    {
        // Without infantry there is nothing to transport: every member is core.
        const int transport = c.infantry > 0 ? c.transport : 0;
        const int core = c.all - transport;
        if (core < 1)
            return Err("Min Size 1");
        if (core > 4)
            return Err("Max Size 4");
        if (transport > c.infantry)
            return Err("TRN > ", c.infantry);
        return OK_TEXT;
    }

    // Fire Support and Recon: the squad's own task with the other two combat tasks.
    wxString KeyTask(int key, int others, int minRow, int maxRow, const char* fewKeyText) const
    {
        // Unlike Attack, the maximum is checked before the minimum. A size of 6 with two others
        // then gives the key-task text with a fixed 5, e.g. "ERR: Min FS 5", once both table
        // limits pass.
        const int size = key + others;
        if (size <= 5 && others >= 2)
            return Err("Max OTH 1");
        if (size > Limit(maxRow))
            return Err("Max Size ", Limit(maxRow));
        if (size < Limit(minRow))
            return Err("Min Size ", Limit(minRow));
        if (size <= 6 && others == 2)
            return Err(fewKeyText, 5);
        return OK_TEXT;
    }

    wxString Flight() const
    {
        // Doctrine 7 allows a single-member Flight; the maximum of 2 holds under every doctrine
        // and counts every member.
        const int minimum = context.doctrineId == 7 ? 1 : 2;
        if (c.all < minimum)
            return Err("Min Size ", minimum);
        if (c.all > 2)
            return Err("Max Size 2");
        return OK_TEXT;
    }

    wxString Mortar() const
    {
        // The size rules are those of Fire Support, bounded by rows 14/15 instead of 0/1. Only
        // when they pass are the transports checked.
        const wxString sizes = KeyTask(c.fireSupport, c.attack + c.recon, 14, 15, "Min FS ");
        if (sizes != OK_TEXT)
            return sizes;
        if (c.transport > c.infantry)
            return Err("TRN > ", c.infantry);
        if (!SquadTransportsAllCarryInfantry(squad, c.infantry, c.transport))
            return Err("EXCESS TRN");
        return OK_TEXT;
    }

    wxString Transport() const
    {
        // Every member counts here, whatever its task or type.
        if (c.all < Limit(2))
            return Err("Min Size ", Limit(2));
        if (c.all > Limit(3))
            return Err("Max Size ", Limit(3));
        return OK_TEXT;
    }

    const Squad& squad;
    const SquadRuleContext& context;
    const MemberCounts c;
};

}  // namespace

SquadSizeTable::SquadSizeTable()
{
    for (int row = 0; row < ROWS; ++row)
        for (int f = 0; f < FACTIONS; ++f)
            for (int p = 0; p < POSITIONS; ++p)
                table[row][f][p] = DEFAULTS[static_cast<std::size_t>(row)];
}

void SquadSizeTable::Init(const FactionTable& factions)
{
    // Factions past the table's width are ignored, and a negative count reads as none.
    const int count = std::clamp(factions.GetFactionCount(), 0, FACTIONS);
    for (int f = 0; f < count; ++f) {
        for (int row = 0; row < ROWS; ++row)
            for (int p = 0; p <= 2; ++p)
                table[row][f][p] = DEFAULTS[static_cast<std::size_t>(row)];
        if (KeepsDefaults(f))
            continue;
        // Sizes 4 and 5 of the file are capped at 8 and 6; sizes 1 to 3 are taken as they are.
        const std::int32_t size4 = std::min<std::int32_t>(factions.GetSquadSize(f, 4), 8);
        const std::int32_t size5 = std::min<std::int32_t>(factions.GetSquadSize(f, 5), 6);
        for (int p = 1; p <= 2; ++p) {
            for (int row = 0; row <= 3; ++row)
                table[row][f][p] = factions.GetSquadSize(f, 1);
            table[4][f][p] = table[5][f][p] = factions.GetSquadSize(f, 2);
            table[6][f][p] = table[7][f][p] = factions.GetSquadSize(f, 3);
            for (int row = 8; row <= 11; ++row)
                table[row][f][p] = size4;
            for (int row = 12; row <= 15; ++row)
                table[row][f][p] = size5;
        }
    }
    // Two factions' own adjustments, made whatever the file holds.
    table[0][5][1] -= 1;
    for (int row = 4; row <= 11; ++row)
        table[row][2][2] += 2;
}

std::int32_t SquadSizeTable::Get(int row, int faction, int position) const
{
    // An unknown row answers 0 as its limit. A faction or position out of range falls back to the
    // row's default.
    if (row < 0 || row >= ROWS)
        return 0;
    if (faction < 0 || faction >= FACTIONS || position < 0 || position >= POSITIONS)
        return DEFAULTS[static_cast<std::size_t>(row)];
    return table[row][faction][position];
}

wxString CheckSquadRules(const Squad& squad, const SquadRuleContext& context)
{
    return RuleCheck(squad, context).Run();
}

bool TransportsAllCarryInfantry(int bulky, int plain,
                                const std::array<int, TRANSPORT_CAPACITY_SLOTS>& transportsByCapacity)
{
    // Larger transports are seated first. Bulky infantry needs two places, so a transport of
    // capacity above 1 takes up to capacity / 2 of them and leaves its odd place or spare room to
    // plain infantry.
    for (int capacity = TRANSPORT_CAPACITY_SLOTS - 1; capacity >= 1; --capacity) {
        for (int t = 0; t < transportsByCapacity[static_cast<std::size_t>(capacity)]; ++t) {
            // Example: bulky 1, plain 2, with transports of capacity 3 and 1. The 3 seats the
            // bulky one and one plain, and the 1 seats the last plain. A further transport of
            // capacity 1 would then find no plain infantry and fail.
            if (bulky > 0 && capacity > 1) {
                int free = 0;
                if (capacity / 2 >= bulky) {
                    free = capacity - 2 * bulky;
                    bulky = 0;
                } else {
                    bulky -= capacity / 2;
                    free = capacity % 2;
                }
                if (free > 0 && plain > 0)
                    plain = std::max(plain - free, 0);
            } else {
                // Only a transport left with nothing to carry fails the test. Infantry left
                // unseated at the end still returns true, and transports of capacity 0 are never
                // looked at.
                if (plain == 0)
                    return false;
                plain = std::max(plain - capacity, 0);
            }
        }
    }
    return true;
}

bool SquadTransportsAllCarryInfantry(const Squad& squad, int infantryCount, int transportCount)
{
    const int members = squad.GetMemberCount();
    // Reads the first infantryCount members as the infantry and the next transportCount as the
    // transports, so members must be ordered that way.
    const int infantryEnd = std::clamp(infantryCount, 0, members);
    // An infantry member of task Transport counts in both numbers, so the
    // transport range can reach past the squad's end: it stops there.
    const int transportEnd = std::clamp(infantryCount + std::max(transportCount, 0), infantryEnd, members);
    int bulky = 0;
    int plain = 0;
    for (int j = 0; j < infantryEnd; ++j) {
        if (squad.MemberHasSA9(j))
            ++bulky;
        else
            ++plain;
    }
    std::array<int, TRANSPORT_CAPACITY_SLOTS> byCapacity{};
    for (int j = infantryEnd; j < transportEnd; ++j) {
        // Capacities above the last slot are seated as if they had the last slot's capacity.
        const int capacity = std::clamp(squad.CountMemberTransportSA(j), 0, TRANSPORT_CAPACITY_SLOTS - 1);
        ++byCapacity[static_cast<std::size_t>(capacity)];
    }
    return TransportsAllCarryInfantry(bulky, plain, byCapacity);
}

SquadRatio JudgeSquadRatio(int primary, int secondary, int special, int doctrineId)
{
    SquadRatio ratio;
    // Doctrine 9 adds the special count in brackets, e.g. "3/2(1)". The ratio is ok whenever
    // primary is at least secondary, whatever the special count.
    ratio.text = doctrineId == 9 ? wxString::Format("%i/%i(%i)", primary, secondary, special)
                                 : wxString::Format("%i/%i", primary, secondary);
    ratio.ok = primary >= secondary;
    return ratio;
}
