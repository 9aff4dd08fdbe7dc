/*
 * Writes weapon_sa.dat bytes: the version, the record count, then per record the name, the two
 * description strings and printFlag, in that order.
 */
#include "weapon_sa_fixture.h"

#include "data_stream.h"

std::string WeaponSAFileBytes(const std::vector<WeaponSAFileRecord>& records, std::int32_t version)
{
    DataWriter writer;
    writer.WriteInt32(version);
    writer.WriteInt32(static_cast<std::int32_t>(records.size()));
    for (const WeaponSAFileRecord& r : records) {
        writer.WriteString(r.name);
        writer.WriteString(r.descriptionText);
        writer.WriteString(r.descriptionCode);
        writer.WriteInt32(r.printFlag);
    }
    return writer.Bytes();
}
