#pragma once
// What the Bunkers page allows and charges: the refusals of its commands, the
// range of the spaces dialog, and what mounting and removing a weapon cost.

#include <wx/string.h>

constexpr int BUNKER_MAX_SPACES = 999;

// The refusal of "Add", or "" when a bunker may be added. The budget is asked
// first: with Hard Limit TVP on and no room for 25, the player learns that even
// when the list is full.
wxString BunkerAddRefusal(bool hardLimit, bool canAffordSpace, int bunkerCount);

// The refusal of one space more or less, or "".
wxString BunkerSpaceUpRefusal(int spaces, bool hardLimit, bool canAffordSpace);
wxString BunkerSpaceDownRefusal(int spaces);

// The largest number of spaces the spaces dialog offers a bunker that has
// `have`: 999, and under Hard Limit TVP no more than have + room / 25, but never
// below have.
int BunkerSpacesLimit(int have, bool hardLimit, int room);

// The refusal of mounting a weapon of TV tv, or "": only under Hard Limit TVP,
// and only the weapon's own TV is tested (a weapon of TV 0 or less never is).
wxString BunkerMountRefusal(int tv, bool hardLimit, bool canAffordWeapon);

// The budget change of mounting a weapon of TV tv on a bunker: the whole change
// of its TV. A replaced weapon (oldTV) is given back with its turret; the new
// weapon comes without turret, so a first weapon adds the mount of 50 and a
// replacement keeps it.
int BunkerMountCharge(int tv, bool hadWeapon, int oldTV, bool hadTurret);

// What removing a weapon of TV weaponTV gives back: its TV and its mount.
int BunkerWeaponRefund(int weaponTV, bool turret);
