#pragma once
// Writes weapons.dat files for tests and the sample data tool.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

class DataWriter;

// Every item of one weapons.dat record. The defaults describe an ordinary
// purchasable weapon with RAV values 4/2 that no model type may carry yet (set
// the type flags a test needs), no weapon SA and no granted SA.
struct WeaponFixture {
    wxString name = "Test Gun";
    double ravFloor = 0.5;
    std::int32_t range = 12;
    std::int32_t rav1 = 4;
    std::int32_t rav2 = 2;
    wxString cardText;
    std::int32_t weaponSA[6] = {-1, -1, -1, -1, -1, -1};
    double hardPoints = 1.0;
    std::int32_t cardOrder = 0;
    std::int32_t sizeClass = 0;
    std::int32_t maxCount = 4;
    std::int32_t tv = 10;
    std::int32_t grantedSA = -1;
    std::int32_t listOrder = 0;

    // The ten flags of the flag word, lowest first.
    bool hasRAV = true;
    bool forAircraft = false;
    bool forZEK = false;
    bool forQuadZEK = false;
    bool forVehicle = false;
    bool forInfantry = false;
    bool forPoweredArmor = false;
    bool cannotBeAmped = false;
    bool usesAmmo = false;
    bool purchasable = true;

    // Written in place of the encoded flags when set (for words like 1024 or -1).
    std::optional<std::int32_t> rawFlagWord;
};

// The flag word of the ten flags (bit k is flag k), ignoring rawFlagWord.
std::int32_t WeaponFlagWord(const WeaponFixture& weapon);

// Appends the 20 items of one record.
void WriteWeaponRecord(DataWriter& writer, const WeaponFixture& weapon);

// A whole weapons.dat: version, count, then the records.
std::string WeaponsFileBytes(const std::vector<WeaponFixture>& weapons, int version = 5);
