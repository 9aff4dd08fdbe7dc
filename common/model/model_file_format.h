#pragma once
// The model file (.zmd) as data: the header word with its version and flags,
// what each version stores, the order of the location blocks, the weapon codes
// and the grouping of an editor location list into block entries. Both programs'
// readers and the designer's writer stand on these; none of it touches a window.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

class DataReader;

constexpr int MODEL_FILE_VERSION = 9;         // the only version written
constexpr int MODEL_FILE_OLDEST_VERSION = 1;  // versions 1 to 9 are read
extern const wxString MODEL_FILE_EXTENSION;   // ".zmd"

// True for a file name ending in ".zmd", the letters in either case.
bool IsModelFileName(const wxString& fileName);

// The model files of a folder: visible regular files whose name ends in ".zmd"
// in any case (no subfolders, devices or pipes), sorted by name, so both
// programs see one reproducible order. Nothing when the folder is missing or
// cannot be opened.
std::optional<std::vector<wxString>> ReadModelFolder(const wxString& folder);
// The same files, each with its name as the file system spells it, for
// reading them relative to the folder without converting the name back.
struct ModelFolderEntry {
    wxString name;
    std::string nativeName;
};
std::optional<std::vector<ModelFolderEntry>> ReadModelFolderEntries(const wxString& folder);
// The model's name: the file name less its last four characters (the extension).
wxString ModelNameFromFileName(const wxString& fileName);

// ---------------------------------------------------------------- header word

// What the leading word (and, for word 1, the flag word after it) says.
struct ModelFileHeader {
    int version = 0;
    bool official = false;
    bool ignoreLimits = false;
    // The hardness of the chassis class; the short forms and word 1 count as hard.
    bool hard = true;
    // Word 1 only: the ignore-limits flag is the next int32 (non-zero: set).
    bool flagWordFollows = false;
};

bool IsReadableModelFileVersion(int version);

// Decodes one header word without reading further. For word 1 the ignore flag is
// left clear and flagWordFollows set. Words 0, 2, 3 and negative words give a
// version below 1; words above 79 a version above 9.
ModelFileHeader DecodeModelHeaderWord(std::int32_t word);

enum class ModelHeaderStatus { Ok, BadVersion, Truncated };

// Reads the header word and, after word 1, its flag word. Truncated when the file
// ends inside the header; BadVersion when the version is outside 1 to 9 (the flag
// word is then not read).
ModelHeaderStatus ReadModelFileHeader(DataReader& reader, ModelFileHeader& header);

// The long form: version in bits 3 and up, then hard, official and ignore.
std::int32_t LongModelHeaderWord(int version, bool hard, bool official, bool ignoreLimits);
// The short form of versions 1 to 3: version * 4 plus official and ignore.
std::int32_t ShortModelHeaderWord(int version, bool official, bool ignoreLimits);
// The word the writer puts at the head of a file of the current version.
std::int32_t ModelHeaderWord(bool hard, bool official, bool ignoreLimits);

// ---------------------------------------------------------------- version differences

// Largest weapon id and largest SA id after the header (version 2 and later).
bool StoresLargestIds(int version);
// A second string after the stored name with the model's name (version 1 only).
bool StoresModelName(int version);
// Weapons stored as old table names instead of codes (version 1 only).
bool StoresWeaponNames(int version);
bool StoresSku(int version);  // version 2 and later
bool StoresUrl(int version);  // version 7 and later

// The affiliation and manufacturer id that says a typed name follows.
int CustomNameMarker(int version);

// Versions 1 and 2 number the tasks the old way: 4 is a task that no longer
// exists and 5 and above stand for one less.
bool UsesOldTaskNumbering(int version);
constexpr int REMOVED_OLD_TASK = 4;
// The current task of an old stored task; the removed task becomes 0 (none).
int CurrentTaskOfOldTask(int storedTask);

// Which chassis class the header's hardness belongs to.
enum class HardnessScope { NotStored, ChassisClass1, CurrentChassisClass };
HardnessScope HardnessScopeOf(int version);

// ---------------------------------------------------------------- size and stored codes

// The largest model file either program reads; a larger one is refused as
// damaged before any of it is read. The format bounds its counts (eight
// modifications, a catalogue's weapons and SAs) but not its texts, so the
// bound is generous: a model the designer writes takes a few kilobytes.
constexpr std::uintmax_t MAX_MODEL_FILE_BYTES = std::uintmax_t(1) << 20;

// Each code a model file stores as an index into a fixed table is checked here,
// once per table, so that both programs refuse the same files. 0 ("none") lies
// in every table; each reader reports it in words of its own.
// Type: 0 none, 1 Aircraft, 2 ZEK, 3 Infantry, 4 Vehicle.
bool IsStoredModelType(std::int32_t type);
// Movement class: 0 none or a class of the type's list (of type 0: only 0).
bool IsStoredMovementClass(std::int32_t type, std::int32_t movementClass);
// Task in the current numbering: 0 none, 1 Attack to 5 Utility.
bool IsStoredTask(std::int32_t task);
// Emphasis: 0 Armor, 1 Balanced, 2 Move.
constexpr int MODEL_EMPHASIS_COUNT = 3;
bool IsStoredEmphasis(std::int32_t emphasis);
// An affiliation or manufacturer id: the version's typed-name marker or an index
// (not negative). Whether the index is below the factions file's count is a
// check against the data, made by each reader in its place.
bool IsStoredFactionId(int version, std::int32_t id);

// ---------------------------------------------------------------- body

// The SAs whose weapon modifications are stored, at most four of each.
constexpr int WEAPON_MOD_SA_33 = 33;
constexpr int WEAPON_MOD_SA_44 = 44;
constexpr int MAX_WEAPON_MODS_PER_SA = 4;
constexpr int MAX_WEAPON_MODS = 2 * MAX_WEAPON_MODS_PER_SA;

// The location blocks in file order.
enum class ModelFileBlock { Front, Back, Left, Right, Turret, Unassigned };
constexpr int MODEL_FILE_BLOCK_COUNT = 6;
constexpr ModelFileBlock MODEL_FILE_BLOCKS[MODEL_FILE_BLOCK_COUNT] = {
    ModelFileBlock::Front,  ModelFileBlock::Back,   ModelFileBlock::Left,
    ModelFileBlock::Right,  ModelFileBlock::Turret, ModelFileBlock::Unassigned};

// "Front", "Back", "Left", "Right", "Turret", "Unassigned".
wxString ModelFileBlockName(ModelFileBlock block);
// The mount location code of a block where mounts are stored (0 Front, 1 Back,
// 2 Right, 3 Left, 4 Turret, 5 Unassigned): Left and Right swap places.
int MountLocationOfBlock(ModelFileBlock block);

// ---------------------------------------------------------------- weapon codes

enum class PairMark { None, Matched, SameLocation };

constexpr int MATCHED_PAIR_CODE_OFFSET = 10000;
constexpr int SAME_LOCATION_PAIR_CODE_OFFSET = 100000;

struct WeaponCodeParts {
    int id = 0;
    PairMark mark = PairMark::None;
};

// Above 99999 an " (S)" pair, above 9999 an " (M)" pair, else a single weapon.
WeaponCodeParts SplitWeaponCode(std::int32_t code);
std::int32_t MakeWeaponCode(int id, PairMark mark);

// " (M)", " (S)" or "".
wxString PairMarkText(PairMark mark);
// The mark an editor item carries: a text of four or more characters ending in
// "(M)" or "(S)" (the blank before it is not looked at, as the cut ignores it).
PairMark PairMarkOf(const wxString& itemText);
// The item text with its pair mark (the last four characters) cut off.
wxString WithoutPairMark(const wxString& itemText);

// ---------------------------------------------------------------- location entries

// The codes of one location block, in list order, from the item texts of the
// editor's list for that location ("Gun", "Gun (M)", "Gun (S)"). idOfName gives
// the catalogue id of a weapon name without mark.
// - an unmarked item: its id;
// - Left: every " (M)" item its code, since its partner stands in the Right list;
// - Right: " (M)" items nothing (their pairs are entered in the Left block);
// - any other marked item: the first item of a pair its code, the partner nothing.
// A marked item is the partner of an earlier item of equal text in the same list
// that has no partner yet, else it begins a pair. Every block's count is the
// number of its codes, so count and entries always agree.
std::vector<std::int32_t> LocationBlockCodes(ModelFileBlock block, const std::vector<wxString>& items,
                                             const std::function<int(const wxString&)>& idOfName);

// The number of entries LocationBlockCodes gives for a list: the count written
// before the block's codes.
int CountLocationEntries(ModelFileBlock block, const std::vector<wxString>& items);
