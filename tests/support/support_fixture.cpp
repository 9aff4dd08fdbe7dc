/*
 * Builds support.dat bytes: SupportFileBytes writes the version, the record count and then each
 * record's ten items in file order, taking flagWord exactly as given. SupportFlagWord packs the
 * five flags into such a word for tests that want a valid one.
 */
#include "support_fixture.h"

#include "data_stream.h"

std::int32_t SupportFlagWord(bool listed, bool needsCombatEngineer, bool needsFIST, bool onePerSquad,
                             bool printDescription)
{
    // Bits 0 to 4 follow the argument order; e.g. listed and onePerSquad alone give 1 | 8 = 9.
    return (listed ? 1 : 0) | (needsCombatEngineer ? 2 : 0) | (needsFIST ? 4 : 0) | (onePerSquad ? 8 : 0) |
           (printDescription ? 16 : 0);
}

std::string SupportFileBytes(const std::vector<SupportFileRecord>& records, std::int32_t version)
{
    DataWriter writer;
    writer.WriteInt32(version);
    writer.WriteInt32(static_cast<std::int32_t>(records.size()));
    for (const SupportFileRecord& r : records) {
        writer.WriteString(r.name);
        writer.WriteString(r.range);
        writer.WriteString(r.extraText);
        writer.WriteString(r.tpr);
        writer.WriteString(r.rav);
        writer.WriteInt32(r.tv);
        writer.WriteString(r.descriptionTitle);
        writer.WriteString(r.descriptionText);
        writer.WriteString(r.descriptionCode);
        writer.WriteInt32(r.flagWord);
    }
    return writer.Bytes();
}
