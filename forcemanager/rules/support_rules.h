#pragma once
// What the Support page may sell and what it reports: how many of an item the
// player may still add or hold, and the status line of the support requirements
// (Combat Engineer, FIST, one item per squad).

#include <cstdint>
#include <vector>

#include <wx/string.h>

// The most items of one kind a force may hold.
constexpr int SUPPORT_MAX_ITEMS = 9999;
// The value that bounds the number of one item: number * TV stays within it.
constexpr int SUPPORT_VALUE_BOUND = 3000000;

// min(3,000,000 / tv, 9,999). An item of TV 0 or less has no value bound (a
// division by it would fail or turn the bound negative): 9,999.
int SupportItemCap(int tv);

// How many more of an item (TV tv, have bought) the buy dialog offers: the cap
// less have, and under Hard Limit TVP no more than room / tv (rounded toward
// zero). Zero or less means none. Room never bounds an item of TV 0 or less.
int SupportBuyLimit(int tv, int have, bool hardLimit, int room);

// The largest number the change dialog offers for an item bought have times:
// the cap, and under Hard Limit TVP no more than have + room / tv, but never
// below have (the number can always stay or go down).
int SupportChangeLimit(int tv, int have, bool hardLimit, int room);

// tv * n as a budget amount, clamped to the 32-bit range.
int SupportCharge(int tv, int n);

// One entry of the purchase list, as the status reads it.
struct SupportNeed {
    bool needsCombatEngineer = false;
    bool needsFIST = false;
    bool onePerSquad = false;
    int quantity = 0;
};

// What one squad member brings to the requirements.
struct SupportProvider {
    bool combatEngineer = false;
    bool fist = false;
};

struct SupportStatus {
    bool needCombatEngineer = false;
    bool needFIST = false;
    bool moreSquads = false;
    int shortfall = 0;  // the largest excess of a one-per-squad item over the squads

    // The status line ("OK", "Requires FIST & More Squads (3)"...).
    wxString Text() const;
    bool Met() const { return !needCombatEngineer && !needFIST && !moreSquads; }
};

// Evaluates the purchases (in list order) against the number of squads and the
// force's squad members. A requirement, once a member satisfies it, stays
// satisfied.
SupportStatus EvaluateSupportStatus(const std::vector<SupportNeed>& purchases, int squads,
                                    const std::vector<SupportProvider>& members);
