#pragma once
// What the Bunkers page allows and charges: the refusals of its commands, the
// range of the spaces dialog, what mounting and removing a weapon cost, and the
// gate that keeps one click on the spaces line from opening two dialogs.

#include <wx/longlong.h>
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

// One click on the spaces line sends a select event and, for a double click, a
// double-click event after it. The gate lets the first open the dialog and
// holds back the double click that ends the same action, and any event that
// arrives while the dialog is open.
class SpacesDialogGate {
public:
    // Whether this event should open the dialog. nowMs: the time of the event;
    // doubleClickMs: the system's double-click interval.
    bool ShouldOpen(bool doubleClick, wxLongLong nowMs, long doubleClickMs);
    // Call around the dialog: Opened before it is shown, Closed after.
    void Opened(bool doubleClick);
    void Closed(wxLongLong nowMs);
    bool IsOpen() const { return open; }

private:
    bool open = false;
    bool lastFromSelect = false;
    wxLongLong closedAt = 0;
};
