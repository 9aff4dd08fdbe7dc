#pragma once
// The force's bunkers, bought as support: each has a number of spaces and may
// mount one weapon of the weapon catalogue, with or without a turret. Its TV is
// 25 per space plus the weapon's TV plus the mount (50, or 75 in a turret; a
// turret without a weapon costs nothing). Neither class touches the budget: the
// Bunkers page charges the changes of TV itself.

#include <cstdint>
#include <vector>

#include <wx/string.h>

class Bunker {
public:
    static constexpr std::int32_t SPACE_TV = 25;
    static constexpr std::int32_t MOUNT_TV = 50;
    static constexpr std::int32_t TURRET_MOUNT_TV = 75;

    // Bunker position + 1 with the default name, 1 space, no weapon, no turret.
    explicit Bunker(int position);

    // "" gives the default name ("B001-Bunker"), which then follows the number;
    // any other text is kept as given, even the default name itself.
    void SetName(const wxString& text);
    // One number lower; a default name follows.
    void Renumber();
    // The number as "%i", padded with "0" on the left to three characters.
    wxString FormatNumber() const;

    std::int32_t GetNumber() const { return number; }
    wxString GetName() const { return name; }
    bool IsAutoName() const { return autoName; }
    std::int32_t GetSpaces() const { return spaces; }
    std::int32_t GetWeaponId() const { return weaponId; }
    bool HasTurret() const { return turret; }
    // The TV as the last change left it.
    std::int32_t GetTV() const { return tv; }

    // n may be negative.
    void AddSpaces(int n);
    // weaponId -1 (with TV 0) removes the weapon. Either way the turret goes.
    void SetWeapon(int newWeaponId, int newWeaponTV);
    void SetTurret(bool on);

    std::int32_t GetSpacesTV() const { return spaces * SPACE_TV; }
    std::int32_t GetWeaponTV() const { return weaponTV; }
    std::int32_t GetMountTV() const;
    // Applies the TV rule, stores and returns the TV.
    std::int32_t RecalcTV();

private:
    std::int32_t number;
    bool autoName = true;
    wxString name;
    std::int32_t spaces = 1;
    std::int32_t weaponId = -1;
    std::int32_t weaponTV = 0;
    bool turret = false;
    std::int32_t tv = SPACE_TV;
};

// The bunkers in purchase order; bunker i (0-based) has number i + 1. A
// position outside the list is refused: no change, and "", 0, -1 or false.
class BunkerList {
public:
    // A 1000th bunker is refused.
    static constexpr int MAX_BUNKERS = 999;

    BunkerList() = default;

    int GetCount() const { return static_cast<int>(bunkers.size()); }
    // Appends a bunker with the next number and the default name; false when
    // the list is full.
    bool Add();
    // Removes bunker i; those behind it move one number down.
    bool Remove(int i);

    void SetName(int i, const wxString& text);
    wxString GetName(int i) const;
    bool IsAutoName(int i) const;
    int GetSpaces(int i) const;
    void AddSpaces(int i, int n);
    int GetWeaponId(int i) const;
    void SetWeapon(int i, int weaponId, int weaponTV);
    bool HasTurret(int i) const;
    void SetTurret(int i, bool on);
    int GetSpacesTV(int i) const;
    int GetWeaponTV(int i) const;
    int GetMountTV(int i) const;
    // The TV of bunker i, brought up to date.
    int RecalcTV(int i);
    // Pages of ten bunkers.
    int GetPageCount() const { return (GetCount() + 9) / 10; }

private:
    bool Valid(int i) const { return i >= 0 && i < GetCount(); }
    Bunker& At(int i) { return bunkers[static_cast<std::size_t>(i)]; }
    const Bunker& At(int i) const { return bunkers[static_cast<std::size_t>(i)]; }

    std::vector<Bunker> bunkers;
};
