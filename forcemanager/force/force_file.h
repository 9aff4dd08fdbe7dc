#pragma once
// The force file (.zfl): one force as the choices that rebuild it. A file is
// parsed whole into a StoredForce, checked against the tables and the bytes
// left, and only then applied to the window, so a damaged file never leaves a
// half-loaded force behind. Saving gathers a StoredForce from the force model
// and writes it as the current version.
//
// Layout (every number an int32, every text a length-prefixed UTF-8 string):
// version; player name, handle and e-mail, options word (current version
// only); faction selection, its typed text when the selection is -1; doctrine
// selection; TVP; C3 bonus; squads; support records; bunkers. Versions 8 to 15
// carry no player details and keep the three options in the version word
// (version = 8 + options).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

class BunkerList;
class C3Tally;
class ForceBudget;
class SquadRoster;
class SupportManager;
class UpgradeManager;

constexpr std::int32_t FORCE_FILE_VERSION = 16;
constexpr std::int32_t OLDEST_FORCE_FILE_VERSION = 8;
// Options word bits (one per check item of the "&Options" menu).
constexpr std::int32_t FORCE_OPTION_HARD_LIMIT_TVP = 1;
constexpr std::int32_t FORCE_OPTION_HARD_LIMIT_SQUADS = 2;
constexpr std::int32_t FORCE_OPTION_USER_MODELS = 4;
// The faction selection that says a typed faction text follows.
constexpr std::int32_t FORCE_FILE_TYPED_FACTION = -1;
// Bought for the whole squad: the file keeps it once per squad, with the first
// unit that holds it, and buying it back gives it to every unit again.
constexpr std::int32_t SQUAD_WIDE_UPGRADE_ID = 33;
// Largest force file read. A force of a thousand squads of 99 units each takes
// about 4 MB; the bound keeps what a crafted file can make the reader hold small.
constexpr std::uintmax_t MAX_FORCE_FILE_BYTES = 16u * 1024u * 1024u;

// Answers whether an upgrade id is an Amp upgrade, whose entry carries the id
// of the weapon it amps.
using IsAmpUpgrade = std::function<bool(int upgradeId)>;
// The predicate of the upgrade catalogue (which must outlive it).
IsAmpUpgrade AmpPredicate(const UpgradeManager& upgrades);

// One stored upgrade entry of a unit.
struct StoredUpgrade {
    std::int32_t id = 0;
    // Set for an Amp upgrade: the entry carries weaponId.
    bool amp = false;
    std::int32_t weaponId = -1;

    bool operator==(const StoredUpgrade& o) const { return id == o.id && amp == o.amp && weaponId == o.weaponId; }
};

// One unit: the library name of its model and the upgrade entries stored for it.
struct StoredUnit {
    wxString modelName;
    std::vector<StoredUpgrade> upgrades;

    bool operator==(const StoredUnit& o) const { return modelName == o.modelName && upgrades == o.upgrades; }
};

struct StoredSquad {
    std::int32_t squadClass = 0;  // 0 primary, 1 secondary
    std::int32_t task = 1;        // 1-based within the class's list
    wxString label;               // "" while the squad has its automatic label
    std::vector<StoredUnit> units;

    bool operator==(const StoredSquad& o) const
    {
        return squadClass == o.squadClass && task == o.task && label == o.label && units == o.units;
    }
};

// A support record exactly as stored. A record with an id the support
// catalogue does not hold, or a quantity of 0 or less, is kept here so that
// the record shows the file as it is; UsableSupport leaves it out.
struct StoredSupport {
    std::int32_t id = 0;
    std::int32_t quantity = 0;

    bool operator==(const StoredSupport& o) const { return id == o.id && quantity == o.quantity; }
};

struct StoredBunker {
    wxString name;                 // "" while the bunker has its default name
    std::int32_t extraSpaces = 0;  // spaces - 1, 0 to MAX_EXTRA_SPACES
    std::int32_t weaponId = -1;    // -1 for none
    bool turret = false;           // stored only with a weapon

    static constexpr std::int32_t MAX_EXTRA_SPACES = 998;  // 999 spaces

    bool operator==(const StoredBunker& o) const
    {
        return name == o.name && extraSpaces == o.extraSpaces && weaponId == o.weaponId && turret == o.turret;
    }
};

// Everything a force file holds. The force name is not in it: it is the file
// name less ".zfl".
struct StoredForce {
    // The version the file was read from (FORCE_FILE_VERSION for a force
    // gathered for saving); the writer always writes the current version.
    std::int32_t version = FORCE_FILE_VERSION;
    // Empty for files older than the current version.
    wxString playerName;
    wxString playerHandle;
    wxString playerEmail;
    bool hardLimitTVP = false;
    bool hardLimitSquads = false;
    bool userModels = false;
    // Index of the faction box's entry, or FORCE_FILE_TYPED_FACTION with the
    // typed text in customFaction.
    std::int32_t factionSelection = 0;
    wxString customFaction;
    std::int32_t doctrineSelection = 0;
    std::int32_t tvp = 3000;
    std::int32_t c3Bonus = 0;
    // In global squad index order.
    std::vector<StoredSquad> squads;
    std::vector<StoredSupport> support;
    std::vector<StoredBunker> bunkers;

    bool operator==(const StoredForce& o) const;
    bool operator!=(const StoredForce& o) const { return !(*this == o); }
};

enum class ForceFileStatus {
    Ok,
    NotFound,    // missing, unreadable or not a regular file
    BadVersion,  // the version word is not 8 to 16
    Damaged,     // short, too large, or a count, code or id outside its bounds
};

// The three options from an options word, in the order the format decodes
// them: User Models for 4 to 7 only, then the rest modulo 4 gives Hard Limit
// Squads for 2 or 3, then modulo 2 Hard Limit TVP for 1 (13 sets only Hard
// Limit TVP; a negative word sets none).
void DecodeForceOptions(std::int32_t word, bool& hardLimitTVP, bool& hardLimitSquads, bool& userModels);
std::int32_t EncodeForceOptions(bool hardLimitTVP, bool hardLimitSquads, bool userModels);

// Upgrade ids of older data: 10 and 11 are now 9, 17 and 18 are now 16.
std::int32_t MapStoredUpgradeId(std::int32_t id);

// Parses a whole force file. All or nothing: on any status but Ok, out is left
// as it was. detail (when given) names what was wrong, for a log or a test.
// isAmp is asked with the mapped id whether a weapon id follows the entry.
// Refused as Damaged besides a short file: a squad class other than 0 or 1, a
// task outside its class's list, squads out of global index order, more
// squads than a roster list takes (999, one Specialist squad) or than all
// lists take together, a squad of more than Squad::MAX_MEMBERS units, a
// negative count or one that needs more bytes than are left, a negative faction
// selection other than -1, a negative doctrine selection, a negative upgrade
// id, a weapon id below -1, more than 999 bunkers, extra spaces outside 0 to
// 998. Bytes after the last bunker are ignored.
ForceFileStatus ParseForceFile(const std::string& bytes, const IsAmpUpgrade& isAmp, StoredForce& out,
                               wxString* detail = nullptr);

// The bytes of the current version for a force. Entries are written as the
// record holds them (an Amp entry with its weapon id): GatherForce has already
// applied the once-per-squad rule of the squad-wide upgrade.
std::string ForceFileBytes(const StoredForce& force);

// Checks the header's selections against the lists they index, which the
// window knows: the faction box's entry count and the doctrine count of the
// stored faction (of the faction a typed faction stands for). Damaged when the
// faction selection is not -1 and not below factionEntries, or the doctrine
// selection is not below doctrineEntries.
ForceFileStatus CheckForceSelections(const StoredForce& force, int factionEntries, int doctrineEntries,
                                     wxString* detail = nullptr);

// Reads a force file from disk through the shared regular-file reader (at most
// MAX_FORCE_FILE_BYTES) and parses it.
ForceFileStatus LoadForceFile(const wxString& path, const IsAmpUpgrade& isAmp, StoredForce& out,
                              wxString* detail = nullptr);
// Writes the force's bytes to a temporary file beside path and renames it over
// path only when every write succeeded; false leaves an old file as it was.
bool SaveForceFile(const wxString& path, const StoredForce& force);

// Fills the figures and records of force from the force model; the caller
// sets the header fields (player details, options, faction, doctrine) from the
// window's controls. Squads go in global index order; each unit's upgrades in
// purchase order, an Amp entry with the unit's amped weapon; within a squad
// only the first entry of the squad-wide upgrade is kept. Support records in
// purchase list order, bunkers in list order.
void GatherForce(StoredForce& force, const ForceBudget& budget, const C3Tally& c3, const SquadRoster& roster,
                 const SupportManager& support, const BunkerList& bunkers, const IsAmpUpgrade& isAmp);

// The support records that can be bought again: a known id (the catalogue has
// a TV for it) and a quantity above 0, in file order.
std::vector<StoredSupport> UsableSupport(const StoredForce& force, const SupportManager& support);
// TV of a support record: the item's TV times the quantity, in 64 bits and
// clamped to the int32 range.
std::int32_t StoredSupportTV(const SupportManager& support, const StoredSupport& record);

// Which rebuilt unit receives each stored unit's upgrades. storedNames are the
// squad's stored model names in file order, bought says which of them were
// bought back, rebuiltNames are the model names of the rebuilt squad in its
// member order. The k-th bought stored unit of a name maps to the k-th rebuilt
// member of that name, whatever stands between; a unit that was not bought
// (or has no such member) maps to -1, so its upgrades are dropped and never
// given to another unit.
std::vector<int> MapUpgradeTargets(const std::vector<wxString>& storedNames, const std::vector<bool>& bought,
                                   const std::vector<wxString>& rebuiltNames);

// The message for a refused force file: "File version invalid for: " + file
// name for BadVersion, else a message in the same style naming the file.
wxString ForceFileStatusMessage(ForceFileStatus status, const wxString& fileName);
