/*
 * Parses a model file of any supported version into a StoredModel, then offers checks against the
 * installed data files and the texts of load results. ReadStoredModelFile loads the bytes and
 * ReadStoredModel reads the header. ReadBody then walks the fields in file order, asking the
 * version predicates which fields exist, and stops at the first short or out-of-range value. The
 * Fits checks compare stored ids with catalogue counts. DescribeModelLoadFailure maps a failure to
 * its box and result text.
 */
#include "files/stored_model.h"

#include <wx/msgdlg.h>

#include "catalogues/faction_table.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "catalogues/weapon_names.h"
#include "io/data_stream.h"

namespace {

// The smallest stored size of one entry: a code or an SA id is one int32, a
// version-1 name at least its int32 length; a modification adds its SA id.
constexpr std::size_t ENTRY_BYTES = 4;
// Example: a count of 10 modifications needs at least 80 bytes left, so ReadCount refuses it when
// fewer remain.
constexpr std::size_t MOD_ENTRY_BYTES = 8;

bool InRange(std::int32_t value, int count)
{
    return value >= 0 && value < count;
}

// Reads a count and checks that the file can still hold that many entries, so
// a damaged count ends the reading instead of a long loop.
bool ReadCount(DataReader& in, std::size_t entryBytes, std::int32_t& count)
{
    // Remaining is divided by the entry size rather than multiplying the count, so the test cannot
    // overflow. A negative count fails before the cast. With 20 bytes left and 4-byte entries, at
    // most 5 is accepted.
    return in.ReadInt32(count) && count >= 0 && static_cast<std::size_t>(count) <= in.Remaining() / entryBytes;
}

bool ReadWeapon(DataReader& in, int version, StoredWeapon& weapon)
{
    // Version 1 files hold the name text and later files hold a code, so only one of the two
    // fields is ever set.
    return StoresWeaponNames(version) ? in.ReadString(weapon.legacyName) : in.ReadInt32(weapon.code);
}

// An id with the typed name that follows its marker. Any other negative id
// indexes nothing.
bool ReadIdWithName(DataReader& in, int version, std::int32_t& id, wxString& name)
{
    // An id equal to the marker must be followed by its name. Any other id must pass
    // IsStoredFactionId for this version; the range against the installed factions is checked
    // later by the Fits functions.
    if (!in.ReadInt32(id))
        return false;
    if (id == CustomNameMarker(version))
        return in.ReadString(name);
    return IsStoredFactionId(version, id);
}

bool ReadBody(DataReader& in, StoredModel& model)
{
    const int version = model.Version();
    // Files of versions without the two largest-id words leave both at 0, and the matching Fits
    // checks then pass.
    if (StoresLargestIds(version) && !(in.ReadInt32(model.largestWeaponId) && in.ReadInt32(model.largestSAId)))
        return false;
    if (!in.ReadInt32(model.chassisSizeBonus) || !in.ReadString(model.storedName))
        return false;
    if (StoresModelName(version) && !in.ReadString(model.modelName))
        return false;

    // The type is read and checked first, because the movement class is validated against it.
    if (!in.ReadInt32(model.type) || !IsStoredModelType(model.type))
        return false;
    if (!in.ReadInt32(model.movementClass) || !IsStoredMovementClass(model.type, model.movementClass))
        return false;
    if (!ReadIdWithName(in, version, model.affiliationId, model.affiliationName) ||
        !ReadIdWithName(in, version, model.manufacturerId, model.manufacturerName))
        return false;

    std::int32_t storedTask = 0;
    if (!in.ReadInt32(storedTask))
        return false;
    // Old task numbers are mapped into the current numbering before the range check. A negative
    // old number is kept as it is and left for IsStoredTask to refuse.
    model.task = UsesOldTaskNumbering(version) && storedTask >= 0 ? CurrentTaskOfOldTask(storedTask) : storedTask;
    if (!IsStoredTask(model.task))
        return false;
    if (!in.ReadInt32(model.damageTrack) || !in.ReadInt32(model.emphasis) || !IsStoredEmphasis(model.emphasis))
        return false;

    std::int32_t count = 0;
    // Besides fitting in the remaining bytes, the modification count is also capped at
    // MAX_WEAPON_MODS.
    if (!ReadCount(in, MOD_ENTRY_BYTES, count) || count > MAX_WEAPON_MODS)
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        StoredWeaponMod mod;
        if (!ReadWeapon(in, version, mod.weapon) || !in.ReadInt32(mod.saId))
            return false;
        model.mods.push_back(mod);
    }

    // Each block reads its own count into the shared variable and is filled in array order.
    for (std::vector<StoredWeapon>& block : model.blocks) {
        if (!ReadCount(in, ENTRY_BYTES, count))
            return false;
        for (std::int32_t i = 0; i < count; ++i) {
            StoredWeapon weapon;
            if (!ReadWeapon(in, version, weapon))
                return false;
            block.push_back(weapon);
        }
    }

    if (!ReadCount(in, ENTRY_BYTES, count))
        return false;
    // SA ids are stored unchecked here; StoredSAIdsFit compares only the largest-id word with the
    // SA count.
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t id = 0;
        if (!in.ReadInt32(id))
            return false;
        model.saIds.push_back(id);
    }

    if (StoresSku(version) && !in.ReadString(model.sku))
        return false;
    // The URL is the last field. Bytes after it are not examined, so a file with trailing data
    // still reads as Ok.
    return !StoresUrl(version) || in.ReadString(model.url);
}

}  // namespace

StoredModelStatus ReadStoredModel(const std::string& bytes, StoredModel& model)
{
    // Resetting first keeps values from an earlier read out of a failed one.
    model = StoredModel();
    DataReader in(bytes);
    switch (ReadModelFileHeader(in, model.header)) {
    case ModelHeaderStatus::Ok:
        break;
    case ModelHeaderStatus::BadVersion:
        return StoredModelStatus::BadVersion;
    case ModelHeaderStatus::Truncated:
        // Without a whole header word there is no version; with one, the flag
        // word of version 1 is missing.
        return model.header.version == 0 ? StoredModelStatus::BadVersion : StoredModelStatus::Damaged;
    }
    return ReadBody(in, model) ? StoredModelStatus::Ok : StoredModelStatus::Damaged;
}

StoredModelStatus ReadStoredModelFile(const wxString& path, StoredModel& model)
{
    model = StoredModel();
    std::string bytes;
    switch (ReadRegularFile(path, bytes, MAX_MODEL_FILE_BYTES)) {
    case FileReadStatus::Ok:
        return ReadStoredModel(bytes, model);
    case FileReadStatus::TooLarge:
        return StoredModelStatus::Damaged;
    case FileReadStatus::NotFound:
        break;
    }
    // A file that cannot be read has no header either.
    return StoredModelStatus::BadVersion;
}

wxString StoredWeaponName(const StoredWeapon& weapon, int version, const WeaponManager& weapons)
{
    return StoresWeaponNames(version) ? GetLegacyWeaponName(weapons, weapon.legacyName)
                                      : GetWeaponNameByCode(weapons, weapon.code);
}

// ---------------------------------------------------------------- checks against the data files

bool StoredWeaponIdsFit(const StoredModel& model, int weaponCount)
{
    // A version without the word passes. Otherwise an id equal to the count is already out of
    // range: for example, 120 fails with 120 weapons.
    return !StoresLargestIds(model.Version()) || model.largestWeaponId < weaponCount;
}

bool StoredSAIdsFit(const StoredModel& model, int saCount)
{
    return !StoresLargestIds(model.Version()) || model.largestSAId < saCount;
}

bool StoredAffiliationFits(const StoredModel& model, int factionCount)
{
    // A typed affiliation needs no index; otherwise InRange requires 0 <= id < factionCount.
    return model.HasTypedAffiliation() || InRange(model.affiliationId, factionCount);
}

bool StoredManufacturerFits(const StoredModel& model, const FactionTable& factions, int affiliation)
{
    // The manufacturer count depends on the affiliation passed in, so this check needs the
    // affiliation settled first.
    return model.HasTypedManufacturer() || InRange(model.manufacturerId, factions.GetManufacturerCount(affiliation));
}

// ---------------------------------------------------------------- results

const wxString MODEL_LOAD_OK = "OK";

namespace {

wxString DataFileOutdated(const wxString& dataFile, const wxString& modelName)
{
    return dataFile + " needs to be updated!\n" + modelName + " Requires data not available.\nAborting file loading.";
}

}  // namespace

ModelLoadReport DescribeModelLoadFailure(ModelLoadFailure failure, const wxString& modelName)
{
    const wxString errorCaption = "DRAMIK Error!";
    switch (failure) {
    case ModelLoadFailure::None:
        break;
    case ModelLoadFailure::VersionMismatch:
        return {"File version mismatch!\nAborting file loading.", errorCaption, wxICON_ERROR,
                "ERR - File version mismatch"};
    case ModelLoadFailure::Damaged:
        return {"File damaged or incomplete!\n" + modelName + " cannot be read.\nAborting file loading.",
                errorCaption, wxICON_ERROR, "ERR - File damaged or incomplete"};
    case ModelLoadFailure::WeaponData:
        return {DataFileOutdated("Weapon.dat", modelName), errorCaption, wxICON_ERROR,
                "ERR - Weapon.dat needs to be updated"};
    case ModelLoadFailure::SAData:
        return {DataFileOutdated("Sa.dat", modelName), errorCaption, wxICON_ERROR,
                "ERR - Sa.dat needs to be updated!\n"};
    case ModelLoadFailure::AffiliationData:
        return {DataFileOutdated("Factions.dat", modelName), "DRAMIK Alert!", wxICON_ERROR,
                "ERR - Factions.dat needs to be updated"};
    case ModelLoadFailure::ManufacturerData:
        return {DataFileOutdated("Factions.dat", modelName), errorCaption, wxICON_ERROR,
                "ERR - Factions.dat needs to be updated"};
    case ModelLoadFailure::ReadOnly:
        return {"Official ZEK File!\nDRAMIK is set to read-only.", "DRAMIK Alert!", wxICON_EXCLAMATION,
                "ERR - Read-Only mode - file type error"};
    }
    // For None the report carries only the OK result, with an empty message and caption.
    return {wxString(), wxString(), 0, MODEL_LOAD_OK};
}

wxString OlderModelFileNote()
{
    return "Older file version.\nPlease re-save to update file version.";
}

wxString RefusedItemResult(const wxString& itemName)
{
    return "ERR - " + itemName;
}

wxString InvalidSAMessage(const wxString& saName)
{
    return "Invalid SA: " + saName;
}
