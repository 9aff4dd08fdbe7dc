/*
 * Writes a model file field by field through DataWriter. Format predicates such as
 * StoresWeaponNames and StoresSku decide which fields a given version includes. The optional raw
 * values replace computed header words and counts, so tests can write files whose counts disagree
 * with the entries that follow.
 */
#include "model_file_fixture.h"

#include "data_stream.h"

namespace {

void WriteWeapon(DataWriter& writer, const ModelFileWeapon& weapon, int version)
{
    // The version decides whether a weapon is stored as its old table name or as its numeric code,
    // never both.
    if (StoresWeaponNames(version))
        writer.WriteString(weapon.legacyName);
    else
        writer.WriteInt32(weapon.code);
}

void WriteIdWithName(DataWriter& writer, std::int32_t id, const wxString& name, int version)
{
    writer.WriteInt32(id);
    // Whether a name follows depends on the version's marker: id -1 writes a name in version 5 but
    // not in version 6.
    if (id == CustomNameMarker(version))
        writer.WriteString(name);
}

std::int32_t CountOf(const std::optional<std::int32_t>& raw, std::size_t size)
{
    // A raw count is written even when it disagrees with the entries: rawModCount 3 with one mod
    // writes 3 and then a single entry.
    return raw ? *raw : static_cast<std::int32_t>(size);
}

}  // namespace

std::int32_t FixtureHeaderWord(const ModelFileFixture& model, int version)
{
    // The short form applies only to versions 1 to 3; for other versions it falls through to the
    // long form.
    if (model.headerForm == ModelHeaderForm::Short && version >= 1 && version <= 3)
        return ShortModelHeaderWord(version, model.official, model.ignoreLimits);
    // A standard version 1 file always begins with the word 1.
    if (version == 1)
        return 1;
    return LongModelHeaderWord(version, model.hard, model.official, model.ignoreLimits);
}

std::string ModelFileBytes(const ModelFileFixture& model, int version)
{
    DataWriter writer;
    const std::int32_t word = model.rawHeaderWord ? *model.rawHeaderWord : FixtureHeaderWord(model, version);
    writer.WriteInt32(word);
    // The flag word follows whenever the written word is 1, which includes a raw header word of 1
    // under any version.
    if (word == 1)
        writer.WriteInt32(model.rawFlagWord ? *model.rawFlagWord : (model.ignoreLimits ? 1 : 0));

    if (StoresLargestIds(version)) {
        writer.WriteInt32(model.largestWeaponId);
        writer.WriteInt32(model.largestSaId);
    }
    writer.WriteInt32(model.chassisSizeBonus);
    writer.WriteString(model.storedName);
    if (StoresModelName(version))
        writer.WriteString(model.modelName);
    writer.WriteInt32(model.type);
    writer.WriteInt32(model.movementClass);
    WriteIdWithName(writer, model.affiliationId, model.affiliationName, version);
    WriteIdWithName(writer, model.manufacturerId, model.manufacturerName, version);
    writer.WriteInt32(model.task);
    writer.WriteInt32(model.damageTrack);
    writer.WriteInt32(model.emphasis);

    writer.WriteInt32(CountOf(model.rawModCount, model.mods.size()));
    for (const ModelFileMod& mod : model.mods) {
        WriteWeapon(writer, mod.weapon, version);
        writer.WriteInt32(mod.saId);
    }

    // Blocks are written in index order, each as its count followed by its weapons.
    for (int b = 0; b < MODEL_FILE_BLOCK_COUNT; ++b) {
        writer.WriteInt32(CountOf(model.rawBlockCounts[b], model.blocks[b].size()));
        for (const ModelFileWeapon& weapon : model.blocks[b])
            WriteWeapon(writer, weapon, version);
    }

    writer.WriteInt32(CountOf(model.rawSaCount, model.saIds.size()));
    for (std::int32_t id : model.saIds)
        writer.WriteInt32(id);

    // The SKU and URL form the tail, each only for the versions that store it.
    if (StoresSku(version))
        writer.WriteString(model.sku);
    if (StoresUrl(version))
        writer.WriteString(model.url);
    return writer.Bytes();
}
