/*
 * Turns UpgradeFixture values into upgrades.dat bytes. UpgradesFileBytes writes the version and
 * the count, then WriteUpgradeRecord appends each record's items in file order. The flag word
 * comes from UpgradeFlagWord unless rawFlagWord replaces it.
 */
#include "upgrades_fixture.h"

#include "data_stream.h"

std::int32_t UpgradeFlagWord(const UpgradeFixture& u)
{
    // In bit order: 0 on cards, 1 to 5 the unit kinds, 6 purchasable, 7 to 12 the
    // one-per-unit kinds, 13 to 22 the rule flags, 23 the description.
    const bool flags[24] = {
        u.flag0,       u.forAircraft, u.forZEK,       u.forInfantry,  u.forPoweredArmor, u.forVehicle,
        u.purchasable, u.isAmp,       u.isArmor,      u.isFIST,       u.isFireproof,     u.isMovement,
        u.isCombatEngineer, u.flag13, u.flag14,       u.isPilot,      u.flag16,          u.flag17,
        u.flag18,      u.flag19,      u.flag20,       u.flag21,       u.flag22,          u.printDescription,
    };
    // Bit k comes from flags[k]; the defaults set only purchasable, bit 6, giving 64.
    std::int32_t word = 0;
    for (int k = 0; k < 24; ++k)
        if (flags[k])
            word |= std::int32_t(1) << k;
    return word;
}

void WriteUpgradeRecord(DataWriter& writer, const UpgradeFixture& u)
{
    writer.WriteString(u.name);
    writer.WriteString(u.cardLabel);
    writer.WriteInt32(u.value3);
    writer.WriteDouble(u.costFactor);
    // Thirteen integers; with name, label, value3, the factor, the three strings and the flag word
    // the record has 21 items.
    for (std::int32_t value : {u.maxCount, u.value6, u.value7, u.value8, u.value9, u.value10, u.value11, u.value12,
                               u.command, u.value14, u.value15, u.value16, u.value17})
        writer.WriteInt32(value);
    writer.WriteString(u.descriptionTitle);
    writer.WriteString(u.descriptionText);
    writer.WriteString(u.descriptionCode);
    writer.WriteInt32(u.rawFlagWord ? *u.rawFlagWord : UpgradeFlagWord(u));
}

std::string UpgradesFileBytes(const std::vector<UpgradeFixture>& upgrades, int version)
{
    DataWriter writer;
    writer.WriteInt32(version);
    // The count comes from the vector, so it matches the records that follow.
    writer.WriteInt32(static_cast<std::int32_t>(upgrades.size()));
    for (const UpgradeFixture& upgrade : upgrades)
        WriteUpgradeRecord(writer, upgrade);
    return writer.Bytes();
}
