/*
 * Turns WeaponFixture values into weapons.dat bytes. WeaponsFileBytes writes the version and the
 * count, then WriteWeaponRecord appends each record's 20 items. The ten-bit word from
 * WeaponFlagWord goes last unless rawFlagWord replaces it.
 */
#include "weapons_fixture.h"

#include "data_stream.h"

std::int32_t WeaponFlagWord(const WeaponFixture& weapon)
{
    const bool flags[10] = {weapon.hasRAV,          weapon.forAircraft,   weapon.forZEK,   weapon.forQuadZEK,
                            weapon.forVehicle,      weapon.forInfantry,   weapon.forPoweredArmor,
                            weapon.cannotBeAmped,   weapon.usesAmmo,      weapon.purchasable};
    // The defaults hasRAV (bit 0) and purchasable (bit 9) give 1 + 512 = 513; bits 10 and up stay
    // clear.
    std::int32_t word = 0;
    for (int k = 0; k < 10; ++k)
        if (flags[k])
            word |= std::int32_t(1) << k;
    return word;
}

void WriteWeaponRecord(DataWriter& writer, const WeaponFixture& weapon)
{
    writer.WriteString(weapon.name);
    writer.WriteDouble(weapon.ravFloor);
    writer.WriteInt32(weapon.range);
    writer.WriteInt32(weapon.rav1);
    writer.WriteInt32(weapon.rav2);
    writer.WriteString(weapon.cardText);
    // All six slots are written, each -1 by default, so every record has the same number of items.
    for (std::int32_t slot : weapon.weaponSA)
        writer.WriteInt32(slot);
    writer.WriteDouble(weapon.hardPoints);
    writer.WriteInt32(weapon.cardOrder);
    writer.WriteInt32(weapon.sizeClass);
    writer.WriteInt32(weapon.maxCount);
    writer.WriteInt32(weapon.tv);
    writer.WriteInt32(weapon.grantedSA);
    writer.WriteInt32(weapon.listOrder);
    writer.WriteInt32(weapon.rawFlagWord ? *weapon.rawFlagWord : WeaponFlagWord(weapon));
}

std::string WeaponsFileBytes(const std::vector<WeaponFixture>& weapons, int version)
{
    DataWriter writer;
    writer.WriteInt32(version);
    writer.WriteInt32(static_cast<std::int32_t>(weapons.size()));
    for (const WeaponFixture& weapon : weapons)
        WriteWeaponRecord(writer, weapon);
    return writer.Bytes();
}
