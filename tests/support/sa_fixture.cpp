/*
 * Turns SAFixture values into the bytes of an sa.dat file through a DataWriter. SAFileBytes writes
 * the version and the record count, then calls WriteSARecord for each record to append its items
 * in file order. Each record's flag word comes from SAFlagWord unless rawFlagWord is set.
 */
#include "sa_fixture.h"

#include "data_stream.h"

std::int32_t SAFlagWord(const SAFixture& sa)
{
    // In bit order: 0 on card, 1 to 8 the model kinds, 9 to 22 the one-per-model
    // kinds and the rule flags, 23 the description.
    const bool flags[24] = {
        sa.onCard, sa.forAircraft, sa.forFixedWing, sa.forZEK,
        sa.forQuadZEK, sa.forVehicle, sa.forGravVehicle, sa.forInfantry,
        sa.forPoweredArmor, sa.isActivePhasedArray, sa.needsAmmoWeapon, sa.isArmorSA,
        sa.isECM, sa.isFireproof, sa.isChassisModification, sa.isTargetingComputer,
        sa.isReinforced, sa.isCombatEngineer, sa.isFIST, sa.flag19,
        sa.isAntiAircraft, sa.purchasable, sa.multiplied, sa.printDescription,
    };
    // Each set flag k sets bit k; e.g. the defaults onCard (bit 0) and purchasable (bit 21) give 1
    // + 2^21 = 2097153, and bits 24 to 31 stay clear.
    std::int32_t word = 0;
    for (int k = 0; k < 24; ++k)
        if (flags[k])
            word |= std::int32_t(1) << k;
    return word;
}

void WriteSARecord(DataWriter& writer, const SAFixture& sa)
{
    writer.WriteString(sa.name);
    writer.WriteDouble(sa.hardPoints);
    // Fifteen integers here; with the name, hardPoints, the three strings and the flag word the
    // record has 21 items.
    for (std::int32_t value : {sa.cardOrder, sa.maxCount, sa.tv, sa.avBonus, sa.mvBonus, sa.dcBonus, sa.rav1Bonus,
                               sa.rav2Bonus, sa.prerequisiteSA, sa.grantedSA1, sa.grantedSA2, sa.grantedSA3,
                               sa.sizeBonus, sa.extraValue, sa.minSize})
        writer.WriteInt32(value);
    writer.WriteString(sa.descriptionTitle);
    writer.WriteString(sa.descriptionText);
    writer.WriteString(sa.descriptionCode);
    writer.WriteInt32(sa.rawFlagWord ? *sa.rawFlagWord : SAFlagWord(sa));
}

std::string SAFileBytes(const std::vector<SAFixture>& records, int version)
{
    DataWriter writer;
    writer.WriteInt32(version);
    // The count is taken from records itself, so it always matches the number of records written
    // after it.
    writer.WriteInt32(static_cast<std::int32_t>(records.size()));
    for (const SAFixture& sa : records)
        WriteSARecord(writer, sa);
    return writer.Bytes();
}
