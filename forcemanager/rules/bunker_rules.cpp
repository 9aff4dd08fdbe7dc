/*
 * Rules of the Bunkers page with no state of their own. Each refusal function returns the first
 * message that applies, or "" when the command may go ahead. The cost functions return budget
 * changes built from Bunker's TV constants. The caller passes in the counts and the affordability
 * it has already worked out.
 */
#include "rules/bunker_rules.h"

#include <algorithm>

#include "force/bunker.h"

wxString BunkerAddRefusal(bool hardLimit, bool canAffordSpace, int bunkerCount)
{
    if (hardLimit && !canAffordSpace)
        return "Not enough Support TVP.";
    if (bunkerCount >= BunkerList::MAX_BUNKERS)
        return "Bunker limit reached.";
    return "";
}

wxString BunkerSpaceUpRefusal(int spaces, bool hardLimit, bool canAffordSpace)
{
    if (spaces >= BUNKER_MAX_SPACES)
        return "Maximum 999 spaces in Bunkers.";
    if (hardLimit && !canAffordSpace)
        return "Not enough Support TVP.";
    return "";
}

wxString BunkerSpaceDownRefusal(int spaces)
{
    if (spaces <= 1)
        return "Minimum 1 space in Bunkers.";
    return "";
}

int BunkerSpacesLimit(int have, bool hardLimit, int room)
{
    int limit = BUNKER_MAX_SPACES;
    if (hardLimit) {
        // room / SPACE_TV is integer division, so room left over below the TV of one space buys
        // nothing more. The result is then capped at BUNKER_MAX_SPACES.
        limit = std::min(have + room / Bunker::SPACE_TV, BUNKER_MAX_SPACES);
        // Room can be negative, which would push the limit under the spaces the bunker already
        // has; the dialog must still be able to show those.
        if (limit < have)
            limit = have;
    }
    return limit;
}

wxString BunkerMountRefusal(int tv, bool hardLimit, bool canAffordWeapon)
{
    if (tv > 0 && hardLimit && !canAffordWeapon)
        return "Not enough Support TVP.";
    return "";
}

int BunkerMountCharge(int tv, bool hadWeapon, int oldTV, bool hadTurret)
{
    if (!hadWeapon)
        return tv + Bunker::MOUNT_TV;
    // The old weapon's plain mount stays paid. Only its turret's extra over a plain mount comes
    // back, because the new weapon is mounted without a turret.
    const int turretTV = Bunker::TURRET_MOUNT_TV - Bunker::MOUNT_TV;
    return tv - oldTV - (hadTurret ? turretTV : 0);
}

int BunkerWeaponRefund(int weaponTV, bool turret)
{
    return weaponTV + (turret ? Bunker::TURRET_MOUNT_TV : Bunker::MOUNT_TV);
}
