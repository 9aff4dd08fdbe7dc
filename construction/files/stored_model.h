#pragma once
// A model file (.zmd) of any version read into plain data, before the editor
// replays it, and the checks and reports of loading one. Reading checks only
// what the file itself must hold together: every count and every index into a
// fixed list (type, movement class, task, emphasis, a typed-name marker) is
// checked here, so the replay never indexes past a list and never loops on a
// count it failed to read. The checks against the installed data files follow
// in the loader's order.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/string.h>

#include "model/model_file_format.h"

class FactionTable;
class WeaponManager;

// One stored weapon: a code since version 2, an old table name in version 1.
struct StoredWeapon {
    std::int32_t code = 0;
    wxString legacyName;
};

// One stored weapon modification (the SA id is 33 or 44 in files the writer makes).
struct StoredWeaponMod {
    StoredWeapon weapon;
    std::int32_t saId = 0;
};

struct StoredModel {
    ModelFileHeader header;
    std::int32_t largestWeaponId = 0;  // version 2 and later
    std::int32_t largestSAId = 0;      // version 2 and later
    std::int32_t chassisSizeBonus = 0;
    wxString storedName;
    wxString modelName;  // version 1 only: the name inside the file
    std::int32_t type = 0;
    std::int32_t movementClass = 0;
    std::int32_t affiliationId = 0;
    wxString affiliationName;  // only after the typed-name marker
    std::int32_t manufacturerId = 0;
    wxString manufacturerName;  // only after the typed-name marker
    std::int32_t task = 0;      // in the current numbering
    std::int32_t damageTrack = 0;
    std::int32_t emphasis = 0;
    std::vector<StoredWeaponMod> mods;
    // Front, Back, Left, Right, Turret, Unassigned (index by ModelFileBlock).
    std::array<std::vector<StoredWeapon>, MODEL_FILE_BLOCK_COUNT> blocks;
    std::vector<std::int32_t> saIds;
    wxString sku;  // version 2 and later
    wxString url;  // version 7 and later

    int Version() const { return header.version; }
    bool HasTypedAffiliation() const { return affiliationId == CustomNameMarker(header.version); }
    bool HasTypedManufacturer() const { return manufacturerId == CustomNameMarker(header.version); }
    const std::vector<StoredWeapon>& Block(ModelFileBlock block) const { return blocks[static_cast<int>(block)]; }
};

enum class StoredModelStatus {
    Ok,
    // The header word names no version from 1 to 9, or the file is too short
    // to hold one.
    BadVersion,
    // The file ends before its last field, or a count or an index lies outside
    // what it counts or indexes.
    Damaged,
};

// Reads a whole model file. On BadVersion only the header is filled; on
// Damaged the fields read so far.
StoredModelStatus ReadStoredModel(const std::string& bytes, StoredModel& model);
// Reads the model file at path. A file larger than any model is Damaged
// without being read; a file that is missing, unreadable or no regular file
// (a named pipe, a device) has no header, and is BadVersion.
StoredModelStatus ReadStoredModelFile(const wxString& path, StoredModel& model);

// The current catalogue name of a stored weapon, with the pair mark its code
// carries (version 1 names carry none).
wxString StoredWeaponName(const StoredWeapon& weapon, int version, const WeaponManager& weapons);

// ---------------------------------------------------------------- checks against the data files

// Version 2 and later: the largest stored weapon id is below the weapon count.
bool StoredWeaponIdsFit(const StoredModel& model, int weaponCount);
// Version 2 and later: the largest stored SA id is below the SA count.
bool StoredSAIdsFit(const StoredModel& model, int saCount);
// The affiliation is typed or an index below the faction count.
bool StoredAffiliationFits(const StoredModel& model, int factionCount);
// The manufacturer is typed or an index below the manufacturer count of the
// affiliation whose list the editor applies.
bool StoredManufacturerFits(const StoredModel& model, const FactionTable& factions, int affiliation);

// ---------------------------------------------------------------- results

enum class ModelLoadFailure {
    None,
    VersionMismatch,
    Damaged,
    WeaponData,
    SAData,
    AffiliationData,
    ManufacturerData,
    ReadOnly,  // an official file opened outside official mode: loaded, but write-protected
};

// The box a failure shows outside batch mode and the text the load returns.
struct ModelLoadReport {
    wxString message;
    wxString caption;
    long icon = 0;
    wxString result;
};

// The load's result for a model that loaded: "OK".
extern const wxString MODEL_LOAD_OK;

// The report of a failure for the model of that name.
ModelLoadReport DescribeModelLoadFailure(ModelLoadFailure failure, const wxString& modelName);

// The note shown after loading a file of an older version (outside batch mode).
wxString OlderModelFileNote();

// "ERR - " + the name of a weapon or SA that the rules refused in a batch load.
wxString RefusedItemResult(const wxString& itemName);
// The box of an interactive load for an SA the purchase rules refused.
wxString InvalidSAMessage(const wxString& saName);
