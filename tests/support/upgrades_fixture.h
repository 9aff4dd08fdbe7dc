#pragma once
// Writes upgrades.dat files for tests and the sample data tool.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

class DataWriter;

// Every item of one upgrades.dat record, in file order. The defaults describe a
// purchasable upgrade with factor 1.0 that a unit may take once, offered to no
// unit kind yet (set the kinds a test needs), giving no SA and needing nothing.
struct UpgradeFixture {
    wxString name = "Test Upgrade";
    wxString cardLabel;
    std::int32_t value3 = 0;
    double costFactor = 1.0;
    std::int32_t maxCount = 1;
    std::int32_t value6 = -1;
    std::int32_t value7 = 0;
    std::int32_t value8 = 0;
    std::int32_t value9 = 0;
    std::int32_t value10 = 0;
    std::int32_t value11 = 0;
    std::int32_t value12 = 0;
    std::int32_t command = 0;
    std::int32_t value14 = -1;
    std::int32_t value15 = -1;
    std::int32_t value16 = -1;
    std::int32_t value17 = -1;
    wxString descriptionTitle;
    wxString descriptionText;
    wxString descriptionCode;

    // The 24 flags of the flag word, lowest first.
    bool flag0 = false;
    bool forAircraft = false;
    bool forZEK = false;
    bool forInfantry = false;
    bool forPoweredArmor = false;
    bool forVehicle = false;
    bool purchasable = true;
    bool isAmp = false;
    bool isArmor = false;
    bool isFIST = false;
    bool isFireproof = false;
    bool isMovement = false;
    bool isCombatEngineer = false;
    bool flag13 = false;
    bool flag14 = false;
    bool isPilot = false;
    bool flag16 = false;
    bool flag17 = false;
    bool flag18 = false;
    bool flag19 = false;
    bool flag20 = false;
    bool flag21 = false;
    bool flag22 = false;
    bool printDescription = false;

    // Written in place of the encoded flags when set (for words like 2^24 or -1).
    std::optional<std::int32_t> rawFlagWord;
};

// The flag word of the 24 flags (bit k is flag k), ignoring rawFlagWord.
std::int32_t UpgradeFlagWord(const UpgradeFixture& upgrade);

// Appends the 21 items of one record.
void WriteUpgradeRecord(DataWriter& writer, const UpgradeFixture& upgrade);

// A whole upgrades.dat: version, count, then the records.
std::string UpgradesFileBytes(const std::vector<UpgradeFixture>& upgrades, int version = 4);
