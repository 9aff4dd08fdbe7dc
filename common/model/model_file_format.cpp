/*
 * Turns the .zmd format into plain data and back. ReadModelFileHeader reads one int32 through
 * DataReader, decodes it with DecodeModelHeaderWord, rejects versions outside 1 to 9, and only
 * then reads the flag word that version 1 needs. The version predicates and the stored-code checks
 * let each reader take the same branches and refuse the same files. LocationBlockCodes turns an
 * editor list into block codes through PairMarkOf, WithoutPairMark and MakeWeaponCode;
 * CountLocationEntries runs the same routine, so a written count always matches its entries.
 * ReadModelFolder is ReadModelFolderEntries with the native names dropped.
 */
#include "model/model_file_format.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iterator>

#include <string>
#include <string_view>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <wx/strconv.h>
#include <wx/wxcrt.h>

#include "catalogues/vocabulary.h"
#include "io/data_stream.h"

// Its four characters also decide how much ModelNameFromFileName cuts off.
const wxString MODEL_FILE_EXTENSION = ".zmd";

bool IsModelFileName(const wxString& fileName)
{
    // For example, "Tank.ZMD" has length 8 and n is 4, so the compare starts at index 4 and ".ZMD"
    // lower-cases to ".zmd". A name that is exactly ".zmd" also passes, since length equal to n is
    // allowed.
    const std::size_t n = MODEL_FILE_EXTENSION.length();
    const std::size_t length = fileName.length();
    if (length < n)
        return false;
    // Character by character, each lower-cased as a comparison ignoring case
    // does, without copying the name's end.
    const wxString::const_iterator start = fileName.begin() + static_cast<std::ptrdiff_t>(length - n);
    wxString::const_iterator it = start;
    for (const wxUniChar extensionChar : MODEL_FILE_EXTENSION) {
        if (wxTolower(*it) != wxTolower(extensionChar))
            return false;
        ++it;
    }
    return true;
}

namespace {

// A name as the file system spells it, converted as file names are. Every
// encoding file names may use keeps the ASCII bytes as they are, so a name of
// nothing else is widened byte by byte, with no converter to ask.
wxString FileNameFromNative(const char* nativeName)
{
    // One byte of 0x80 or above sends the whole name through wxConvFileName. Otherwise every byte
    // is taken as ASCII.
    for (const char* c = nativeName; *c != '\0'; ++c)
        if (static_cast<unsigned char>(*c) >= 0x80)
            return wxString(nativeName, *wxConvFileName);
    return wxString::FromAscii(nativeName);
}

}  // namespace

std::optional<std::vector<ModelFolderEntry>> ReadModelFolderEntries(const wxString& folder)
{
    // One pass over the folder: the entry's own type tells a regular file
    // from a folder, device or pipe, which would block or act when read. Only
    // a link, or a file system that does not say, costs a look at the file.
    const wxCharBuffer folderName = folder.fn_str();
    // A folder name that converts to no bytes is treated as a folder that cannot be opened.
    if (!folderName.data() || folderName.data()[0] == '\0')
        return std::nullopt;
    DIR* dir = ::opendir(folderName.data());
    if (!dir)
        return std::nullopt;
    // Gathered where they do not move, then put in order by index: a name
    // moved by a growing or sorting vector would be copied whole.
    std::deque<ModelFolderEntry> found;
    while (const dirent* entry = ::readdir(dir)) {
        // Hidden files (and "." and "..") are not listed.
        if (entry->d_name[0] == '.')
            continue;
        // Directory, device, socket and pipe entries are skipped here, before their names are
        // converted. Links and entries of unknown type still go on to the stat below.
        bool regular = entry->d_type == DT_REG;
        if (!regular && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
            continue;
        wxString name = FileNameFromNative(entry->d_name);
        // The extension test comes before fstatat, so only candidate names cost a system call.
        if (!IsModelFileName(name))
            continue;
        if (!regular) {
            // A link counts as what it points to.
            struct stat st {};
            // Flags 0 makes fstatat follow the link. A dangling link or a failed stat leaves
            // regular false, and the entry is dropped.
            regular = ::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (regular) {
            // The converted name is swapped in rather than copied. nativeName keeps the raw bytes
            // from readdir.
            found.emplace_back();
            found.back().name.swap(name);
            found.back().nativeName = entry->d_name;
        }
    }
    ::closedir(dir);
    // Compared as the names' own wide strings compare, through views taken
    // once rather than a library call per comparison.
    std::vector<std::pair<std::wstring_view, std::size_t>> order;
    // The views point into found's strings, which stay in place until the swaps below. Every view
    // is used only during the sort, before any name is swapped out.
    order.reserve(found.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        order.emplace_back(std::wstring_view(found[i].name.wc_str(), found[i].name.length()), i);
    // The order is wchar_t code-unit order and is case-sensitive. For example, "B.zmd" (66) sorts
    // before "a.zmd" (97).
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ModelFolderEntry> entries(found.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Each found index appears once in order, so every name is moved exactly once into its
        // sorted slot.
        entries[i].name.swap(found[order[i].second].name);
        entries[i].nativeName.swap(found[order[i].second].nativeName);
    }
    return entries;
}

std::optional<std::vector<wxString>> ReadModelFolder(const wxString& folder)
{
    auto entries = ReadModelFolderEntries(folder);
    if (!entries)
        return std::nullopt;
    std::vector<wxString> names;
    names.reserve(entries->size());
    for (ModelFolderEntry& entry : *entries)
        names.push_back(std::move(entry.name));
    return names;
}

wxString ModelNameFromFileName(const wxString& fileName)
{
    const std::size_t n = MODEL_FILE_EXTENSION.length();
    // No check is made that the name really ends in the extension. For example, "Tank.zmd" gives
    // "Tank", while ".zmd" or anything four characters or shorter gives an empty name.
    return fileName.length() > n ? fileName.Left(fileName.length() - n) : wxString();
}

// ---------------------------------------------------------------- header word

bool IsReadableModelFileVersion(int version)
{
    return version >= MODEL_FILE_OLDEST_VERSION && version <= MODEL_FILE_VERSION;
}

ModelFileHeader DecodeModelHeaderWord(std::int32_t word)
{
    ModelFileHeader header;
    // Word 1 would otherwise read as a short form of version 0. It keeps official false and hard
    // true.
    if (word == 1) {
        header.version = 1;
        header.flagWordFollows = true;
    } else if (word < 16) {
        // The short form; negative words and 0, 2, 3 give a version below 1.
        header.version = word / 4;
        if (word >= 0) {
            header.official = (word & 2) != 0;
            header.ignoreLimits = (word & 1) != 0;
        }
    } else {
        // For example, 77 decodes to version 9 with hard and ignore set. A long word for version 1
        // (8 to 15) is below 16 and would be read as short version 2 or 3, so the long form is
        // only distinct from version 2 up.
        header.version = word >> 3;
        header.hard = (word & 4) != 0;
        header.official = (word & 2) != 0;
        header.ignoreLimits = (word & 1) != 0;
    }
    return header;
}

ModelHeaderStatus ReadModelFileHeader(DataReader& reader, ModelFileHeader& header)
{
    // The reset means a file that ends at once still hands back the defaults.
    header = ModelFileHeader();
    std::int32_t word = 0;
    if (!reader.ReadInt32(word))
        return ModelHeaderStatus::Truncated;
    header = DecodeModelHeaderWord(word);
    if (!IsReadableModelFileVersion(header.version))
        return ModelHeaderStatus::BadVersion;
    if (header.flagWordFollows) {
        std::int32_t flag = 0;
        if (!reader.ReadInt32(flag))
            return ModelHeaderStatus::Truncated;
        // Any non-zero value sets the flag.
        header.ignoreLimits = flag != 0;
    }
    return ModelHeaderStatus::Ok;
}

std::int32_t LongModelHeaderWord(int version, bool hard, bool official, bool ignoreLimits)
{
    // For example, LongModelHeaderWord(9, true, false, true) is 72 | 4 | 1 = 77.
    return (version << 3) | (hard ? 4 : 0) | (official ? 2 : 0) | (ignoreLimits ? 1 : 0);
}

std::int32_t ShortModelHeaderWord(int version, bool official, bool ignoreLimits)
{
    return version * 4 + (official ? 2 : 0) + (ignoreLimits ? 1 : 0);
}

std::int32_t ModelHeaderWord(bool hard, bool official, bool ignoreLimits)
{
    // Always the long form of version 9, a word from 72 to 79.
    return LongModelHeaderWord(MODEL_FILE_VERSION, hard, official, ignoreLimits);
}

// ---------------------------------------------------------------- version differences

bool StoresLargestIds(int version) { return version >= 2; }
bool StoresModelName(int version) { return version == 1; }
bool StoresWeaponNames(int version) { return version == 1; }
bool StoresSku(int version) { return version >= 2; }
bool StoresUrl(int version) { return version >= 7; }
// From version 6 the marker 0 is also a valid index. IsStoredFactionId then accepts every
// non-negative id, and older versions also accept -1.
int CustomNameMarker(int version) { return version >= 6 ? 0 : -1; }
bool UsesOldTaskNumbering(int version) { return version <= 2; }

int CurrentTaskOfOldTask(int storedTask)
{
    // For example, 3 stays 3, 4 becomes 0 and 5 becomes 4. Callers apply this only when
    // UsesOldTaskNumbering holds.
    if (storedTask == REMOVED_OLD_TASK)
        return 0;
    return storedTask > REMOVED_OLD_TASK ? storedTask - 1 : storedTask;
}

HardnessScope HardnessScopeOf(int version)
{
    if (version <= 2)
        return HardnessScope::NotStored;
    return version == 3 ? HardnessScope::ChassisClass1 : HardnessScope::CurrentChassisClass;
}

// ---------------------------------------------------------------- stored codes

namespace {

// The one bounded test of a stored code against the length of its table.
bool IsIndexOf(std::int32_t code, std::size_t tableLength)
{
    // The sign test short-circuits, so a negative code is never cast to a huge size_t.
    return code >= 0 && static_cast<std::size_t>(code) < tableLength;
}

std::size_t MovementClassTableLength(std::int32_t type)
{
    switch (type) {
    case MT_AIRCRAFT: return std::size(AIRCRAFT_CLASS_NAMES);
    case MT_ZEK: return std::size(ZEK_CLASS_NAMES);
    case MT_INFANTRY: return std::size(INFANTRY_CLASS_NAMES);
    case MT_VEHICLE: return std::size(VEHICLE_CLASS_NAMES);
    // A length of 1 admits only movement class 0.
    default: return 1;  // none
    }
}

}  // namespace

bool IsStoredModelType(std::int32_t type)
{
    return IsIndexOf(type, std::size(MODEL_TYPE_NAMES));
}

bool IsStoredMovementClass(std::int32_t type, std::int32_t movementClass)
{
    // An unknown type fails here first, even though its table length would admit class 0.
    return IsStoredModelType(type) && IsIndexOf(movementClass, MovementClassTableLength(type));
}

bool IsStoredTask(std::int32_t task)
{
    return IsIndexOf(task, std::size(TASK_NAMES));
}

bool IsStoredEmphasis(std::int32_t emphasis)
{
    return IsIndexOf(emphasis, MODEL_EMPHASIS_COUNT);
}

bool IsStoredFactionId(int version, std::int32_t id)
{
    return id == CustomNameMarker(version) || id >= 0;
}

// ---------------------------------------------------------------- body

wxString ModelFileBlockName(ModelFileBlock block)
{
    switch (block) {
    case ModelFileBlock::Front: return "Front";
    case ModelFileBlock::Back: return "Back";
    case ModelFileBlock::Left: return "Left";
    case ModelFileBlock::Right: return "Right";
    case ModelFileBlock::Turret: return "Turret";
    case ModelFileBlock::Unassigned: return "Unassigned";
    }
    // Reached only for a value outside the enumerators.
    return wxString();
}

int MountLocationOfBlock(ModelFileBlock block)
{
    switch (block) {
    case ModelFileBlock::Front: return 0;
    case ModelFileBlock::Back: return 1;
    case ModelFileBlock::Left: return 3;
    case ModelFileBlock::Right: return 2;
    case ModelFileBlock::Turret: return 4;
    case ModelFileBlock::Unassigned: return 5;
    }
    // A value outside the enumerators is given the Unassigned code.
    return 5;
}

// ---------------------------------------------------------------- weapon codes

WeaponCodeParts SplitWeaponCode(std::int32_t code)
{
    // For example, 100007 gives id 7 with SameLocation, 10012 gives id 12 with Matched, and 9999
    // or any negative code is a single weapon.
    if (code > SAME_LOCATION_PAIR_CODE_OFFSET - 1)
        return {code - SAME_LOCATION_PAIR_CODE_OFFSET, PairMark::SameLocation};
    if (code > MATCHED_PAIR_CODE_OFFSET - 1)
        return {code - MATCHED_PAIR_CODE_OFFSET, PairMark::Matched};
    return {code, PairMark::None};
}

std::int32_t MakeWeaponCode(int id, PairMark mark)
{
    switch (mark) {
    // Splitting gives back the same id for ids 0 to 89999. A Matched id of 90000 or more would
    // read back as SameLocation.
    case PairMark::Matched: return id + MATCHED_PAIR_CODE_OFFSET;
    case PairMark::SameLocation: return id + SAME_LOCATION_PAIR_CODE_OFFSET;
    case PairMark::None: break;
    }
    return id;
}

wxString PairMarkText(PairMark mark)
{
    switch (mark) {
    case PairMark::Matched: return " (M)";
    case PairMark::SameLocation: return " (S)";
    case PairMark::None: break;
    }
    return wxString();
}

PairMark PairMarkOf(const wxString& itemText)
{
    const std::size_t n = itemText.length();
    // For "Gun (M)", n is 7: index 4 is '(', index 6 is ')' and index 5 is 'M'. "(M)" alone is too
    // short and is unmarked.
    if (n < 4 || itemText[n - 3] != '(' || itemText[n - 1] != ')')
        return PairMark::None;
    if (itemText[n - 2] == 'M')
        return PairMark::Matched;
    if (itemText[n - 2] == 'S')
        return PairMark::SameLocation;
    return PairMark::None;
}

wxString WithoutPairMark(const wxString& itemText)
{
    return PairMarkOf(itemText) == PairMark::None ? itemText : itemText.Left(itemText.length() - 4);
}

// ---------------------------------------------------------------- location entries

std::vector<std::int32_t> LocationBlockCodes(ModelFileBlock block, const std::vector<wxString>& items,
                                             const std::function<int(const wxString&)>& idOfName)
{
    std::vector<std::int32_t> codes;
    // First items of pairs in this list still waiting for their partner.
    std::vector<wxString> open;
    for (const wxString& item : items) {
        const PairMark mark = PairMarkOf(item);
        if (mark == PairMark::None) {
            codes.push_back(idOfName(item));
            continue;
        }
        const std::int32_t code = MakeWeaponCode(idOfName(WithoutPairMark(item)), mark);
        // Left Matched items never enter open, so every one of them writes a code.
        if (mark == PairMark::Matched && block == ModelFileBlock::Left) {
            codes.push_back(code);
            continue;
        }
        if (mark == PairMark::Matched && block == ModelFileBlock::Right)
            continue;
        // For example, three "Gun (S)" items give a code for the first, nothing for the second
        // (closing the pair), and a code for the third, which opens a new pair.
        const auto partner = std::find(open.begin(), open.end(), item);
        if (partner != open.end()) {
            open.erase(partner);
        } else {
            codes.push_back(code);
            open.push_back(item);
        }
    }
    return codes;
}

int CountLocationEntries(ModelFileBlock block, const std::vector<wxString>& items)
{
    // The ids are irrelevant to the count, so a constant lookup is passed and the catalogue is
    // never consulted.
    return static_cast<int>(LocationBlockCodes(block, items, [](const wxString&) { return 0; }).size());
}
