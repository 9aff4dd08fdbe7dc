#pragma once
// Writes sa.dat files for tests and the sample data tool.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

class DataWriter;

// Every item of one sa.dat record, in file order. The defaults describe a
// purchasable SA listed on cards that a model may take once, offered to no
// model kind yet (set the kinds a test needs), with no prerequisite and no
// granted SA.
struct SAFixture {
    wxString name = "Test SA";
    double hardPoints = 0.0;
    std::int32_t cardOrder = 0;
    std::int32_t maxCount = 1;
    std::int32_t tv = 0;
    std::int32_t avBonus = 0;
    std::int32_t mvBonus = 0;
    std::int32_t dcBonus = 0;
    std::int32_t rav1Bonus = 0;
    std::int32_t rav2Bonus = 0;
    std::int32_t prerequisiteSA = -1;
    std::int32_t grantedSA1 = -1;
    std::int32_t grantedSA2 = -1;
    std::int32_t grantedSA3 = -1;
    std::int32_t sizeBonus = 0;
    std::int32_t extraValue = 0;
    std::int32_t minSize = 0;
    wxString descriptionTitle;
    wxString descriptionText;
    wxString descriptionCode;

    // The 24 flags of the flag word, lowest first.
    bool onCard = true;
    bool forAircraft = false;
    bool forFixedWing = false;
    bool forZEK = false;
    bool forQuadZEK = false;
    bool forVehicle = false;
    bool forGravVehicle = false;
    bool forInfantry = false;
    bool forPoweredArmor = false;
    bool isActivePhasedArray = false;
    bool needsAmmoWeapon = false;
    bool isArmorSA = false;
    bool isECM = false;
    bool isFireproof = false;
    bool isChassisModification = false;
    bool isTargetingComputer = false;
    bool isReinforced = false;
    bool isCombatEngineer = false;
    bool isFIST = false;
    bool flag19 = false;
    bool isAntiAircraft = false;
    bool purchasable = true;
    bool multiplied = false;
    bool printDescription = false;

    // Written in place of the encoded flags when set (for words like 2^24 or -1).
    std::optional<std::int32_t> rawFlagWord;
};

// The flag word of the 24 flags (bit k is flag k), ignoring rawFlagWord.
std::int32_t SAFlagWord(const SAFixture& sa);

// Appends the 21 items of one record.
void WriteSARecord(DataWriter& writer, const SAFixture& sa);

// A whole sa.dat: version, count, then the records.
std::string SAFileBytes(const std::vector<SAFixture>& records, int version = 12);
