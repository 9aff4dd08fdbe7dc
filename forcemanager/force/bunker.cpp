/*
 * Keeps each bunker's number, name, spaces, weapon and turret, and recomputes its TV after every
 * change. BunkerList holds the bunkers by position and refuses positions out of range. It
 * renumbers the bunkers behind a removed one, so their default names follow the new numbers.
 */
#include "force/bunker.h"

Bunker::Bunker(int position) : number(position + 1)
{
    SetName(wxString());
}

void Bunker::SetName(const wxString& text)
{
    autoName = text.empty();
    name = autoName ? "B" + FormatNumber() + "-Bunker" : text;
}

void Bunker::Renumber()
{
    number -= 1;
    if (autoName)
        SetName(wxString());
}

wxString Bunker::FormatNumber() const
{
    wxString text = wxString::Format("%i", number);
    // Padding only lengthens the text: 42 becomes "042", while 999 stays "999".
    while (text.length() < 3)
        text.Prepend("0");
    return text;
}

void Bunker::AddSpaces(int n)
{
    spaces += n;
    RecalcTV();
}

void Bunker::SetWeapon(int newWeaponId, int newWeaponTV)
{
    weaponId = newWeaponId;
    weaponTV = newWeaponTV;
    // A new weapon always starts with the plain mount of 50, since the turret is cleared on every
    // weapon change.
    turret = false;
    RecalcTV();
}

void Bunker::SetTurret(bool on)
{
    turret = on;
    RecalcTV();
}

std::int32_t Bunker::GetMountTV() const
{
    if (weaponId == -1)
        return 0;
    return turret ? TURRET_MOUNT_TV : MOUNT_TV;
}

std::int32_t Bunker::RecalcTV()
{
    // For example, 3 spaces with a weapon of TV 100 in a turret give 75 + 100 + 75 = 250.
    tv = GetSpacesTV() + weaponTV + GetMountTV();
    return tv;
}

// ---------------------------------------------------------------- list

bool BunkerList::Add()
{
    if (GetCount() >= MAX_BUNKERS)
        return false;
    // The new bunker's position is the old count, so its number is count + 1.
    bunkers.emplace_back(GetCount());
    return true;
}

bool BunkerList::Remove(int i)
{
    if (!Valid(i))
        return false;
    bunkers.erase(bunkers.begin() + i);
    // Each bunker behind i drops one number, so a number stays equal to position + 1.
    for (int after = i; after < GetCount(); ++after)
        At(after).Renumber();
    return true;
}

void BunkerList::SetName(int i, const wxString& text)
{
    if (Valid(i))
        At(i).SetName(text);
}

wxString BunkerList::GetName(int i) const
{
    return Valid(i) ? At(i).GetName() : wxString();
}

bool BunkerList::IsAutoName(int i) const
{
    return Valid(i) && At(i).IsAutoName();
}

int BunkerList::GetSpaces(int i) const
{
    return Valid(i) ? At(i).GetSpaces() : 0;
}

void BunkerList::AddSpaces(int i, int n)
{
    if (Valid(i))
        At(i).AddSpaces(n);
}

int BunkerList::GetWeaponId(int i) const
{
    return Valid(i) ? At(i).GetWeaponId() : -1;
}

void BunkerList::SetWeapon(int i, int weaponId, int weaponTV)
{
    if (Valid(i))
        At(i).SetWeapon(weaponId, weaponTV);
}

bool BunkerList::HasTurret(int i) const
{
    return Valid(i) && At(i).HasTurret();
}

void BunkerList::SetTurret(int i, bool on)
{
    if (Valid(i))
        At(i).SetTurret(on);
}

int BunkerList::GetSpacesTV(int i) const
{
    return Valid(i) ? At(i).GetSpacesTV() : 0;
}

int BunkerList::GetWeaponTV(int i) const
{
    return Valid(i) ? At(i).GetWeaponTV() : 0;
}

int BunkerList::GetMountTV(int i) const
{
    return Valid(i) ? At(i).GetMountTV() : 0;
}

int BunkerList::RecalcTV(int i)
{
    return Valid(i) ? At(i).RecalcTV() : 0;
}
