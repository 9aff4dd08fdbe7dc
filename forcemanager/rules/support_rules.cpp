/*
 * Computes what the Support page may offer and what it reports, working only on plain counts.
 * SupportItemCap bounds one item by its TV, and the buy and change limits both start from that
 * cap. SupportCharge prices a quantity, and EvaluateSupportStatus gathers the requirement flags
 * and the largest shortfall into a SupportStatus, whose Text turns them into the status line.
 */
#include "rules/support_rules.h"

#include <algorithm>
#include <limits>

int SupportItemCap(int tv)
{
    if (tv <= 0)
        return SUPPORT_MAX_ITEMS;
    // Example: tv 400 gives 3,000,000 / 400 = 7,500, below the item maximum; tv 200 gives 15,000,
    // so the cap is 9,999.
    return std::min(SUPPORT_VALUE_BOUND / tv, SUPPORT_MAX_ITEMS);
}

int SupportBuyLimit(int tv, int have, bool hardLimit, int room)
{
    int limit = SupportItemCap(tv) - have;
    // Example: tv 400, have 10, room 1,000 under Hard Limit: the cap less have is 7,490, and room
    // / tv is 2, so the dialog offers 2.
    if (hardLimit && tv > 0)
        limit = std::min(limit, room / tv);
    return limit;
}

int SupportChangeLimit(int tv, int have, bool hardLimit, int room)
{
    int limit = SupportItemCap(tv);
    if (hardLimit) {
        if (tv > 0)
            limit = std::min(limit, have + room / tv);
        // Raising the limit to have keeps the current count selectable even when room is negative
        // or have already exceeds the cap.
        if (have > limit)
            limit = have;
    }
    return limit;
}

int SupportCharge(int tv, int n)
{
    // The product is formed in 64 bits, so a large tv times n cannot wrap before the clamp.
    const std::int64_t charge = static_cast<std::int64_t>(tv) * n;
    return static_cast<int>(std::clamp<std::int64_t>(charge, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
}

wxString SupportStatus::Text() const
{
    const wxString more = wxString::Format("More Squads (%i)", shortfall);
    if (needCombatEngineer && needFIST)
        return moreSquads ? "Requires Combat Engineer, FIST, & " + more : wxString("Requires Combat Engineer & FIST");
    if (needFIST)
        return moreSquads ? "Requires FIST & " + more : wxString("Requires FIST");
    if (needCombatEngineer)
        return moreSquads ? "Requires Combat Engineer & " + more : wxString("Requires Combat Engineer");
    return moreSquads ? "Requires " + more : wxString("OK");
}

SupportStatus EvaluateSupportStatus(const std::vector<SupportNeed>& purchases, int squads,
                                    const std::vector<SupportProvider>& members)
{
    SupportStatus status;
    for (const SupportNeed& need : purchases) {
        status.needCombatEngineer = status.needCombatEngineer || need.needsCombatEngineer;
        status.needFIST = status.needFIST || need.needsFIST;
        // Only a positive excess counts; the largest one is reported.
        if (need.onePerSquad && need.quantity - squads > status.shortfall) {
            status.shortfall = need.quantity - squads;
            status.moreSquads = true;
        }
    }
    // A flag is only reassigned while it is still set, so a later member without the ability
    // cannot raise it again; with no members the flags stay as the purchases set them.
    for (const SupportProvider& member : members) {
        if (status.needCombatEngineer)
            status.needCombatEngineer = !member.combatEngineer;
        if (status.needFIST)
            status.needFIST = !member.fist;
    }
    return status;
}
