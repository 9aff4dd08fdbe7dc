#include "library/model_file_reader.h"

#include <cstdint>
#include <utility>

#include "catalogues/sa_catalogue.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "catalogues/weapon_names.h"
#include "io/data_stream.h"
#include "library/model_design.h"
#include "library/model_list.h"
#include "library/title_case.h"
#include "model/model_file_format.h"

namespace {

constexpr int TASK_TRANSPORT = 4;
// The typed-affiliation marker of versions 1 to 5.
constexpr int OLD_CUSTOM_NAME_MARKER = -1;
constexpr int TASK_UTILITY = 5;

constexpr int AIRCRAFT_FIXED = 3;
constexpr int ZEK_QUAD = 2;
constexpr int VEHICLE_GRAV = 1;
constexpr int INFANTRY_POWERED = 3;

// A second SA 39 on a reinforced model stands for SA 70.
constexpr int SA_REINFORCED = 39;
constexpr int SA_DOUBLY_REINFORCED = 70;
constexpr int SA_TRANSPORT = 51;
// The weapon that may never be fitted as a pair.
constexpr int WEAPON_NEVER_PAIRED = 52;

// The smallest stored size of one entry: a modification is two int32 (a name
// string is at least its int32 length), a weapon or SA entry one int32.
constexpr std::size_t MOD_ENTRY_BYTES = 8;
constexpr std::size_t ENTRY_BYTES = 4;

const wxString FILE_UNREADABLE = " - File could not be read.";
const wxString FILE_DAMAGED = " - File damaged or incomplete.";
const wxString VERSION_INVALID = " - File version invalid.";
const wxString WEAPONS_OUTDATED = " - Weapon.dat needs to be updated.";
const wxString SAS_OUTDATED = " - Sa.dat needs to be updated.";
const wxString NO_TYPE = " - Type not selected.";
const wxString NO_INFANTRY_CLASS = " - Infantry Class not selected.";
const wxString NO_MOVEMENT_CLASS = " - Movement Class not selected.";
const wxString FACTIONS_OUTDATED = " - Factions.dat needs to be updated.";
const wxString NO_AFFILIATION = " - Affiliation needs to be selected.";
const wxString NO_TASK = " - Task not selected.";
const wxString SPECIALIST_REMOVED = " - Specialist Task removed.  Need to update model with new Task.";
const wxString INFANTRY_TRANSPORT =
    " - Infantry cannot have the task 'Transport'.  Need to update model with new Task.";
const wxString MOD_COUNT_FAILURE = " - Weapon system number load failure.  Validate in DRAMIK.";
const wxString MOD_WEAPON_FAILURE = " - Weapon system mod load failure.  Validate in DRAMIK.";
const wxString MOUNT_LIMIT_FAILURE = " - Weapon system validation failure.  Validate in DRAMIK.";
const wxString TRANSPORT_WITHOUT_SA = " - Transport models must have SA Transport.  Validate in DRAMIK.";
const wxString HARD_POINTS_FAILURE = " - Insufficient Hard Points.";

wxString BlockFailure(ModelFileBlock block, int k)
{
    return " - " + ModelFileBlockName(block) +
           wxString::Format(" weapon system load failure (%d).  Validate in DRAMIK.", k);
}

wxString SAFailure(const wxString& saName)
{
    return " - SA load failure.  SA: " + saName + ".  Validate in DRAMIK.";
}

// The number of each block's texts: Unassigned keeps (1) for an entry on a
// model that is not infantry, Left tells matched from other pairs.
int SingleRefusedText(ModelFileBlock block)
{
    return block == ModelFileBlock::Left || block == ModelFileBlock::Unassigned ? 4 : 3;
}

int NeverPairedText(ModelFileBlock block)
{
    return block == ModelFileBlock::Unassigned ? 2 : 1;
}

int PairRefusedText(ModelFileBlock block, bool matched)
{
    if (block == ModelFileBlock::Left)
        return matched ? 2 : 3;
    return block == ModelFileBlock::Unassigned ? 3 : 2;
}

// Whether count entries of at least entryBytes each can still be in the file;
// a count of 0 or less reads no entry.
bool CountFits(const DataReader& in, std::int32_t count, std::size_t entryBytes)
{
    return count <= 0 || static_cast<std::size_t>(count) <= in.Remaining() / entryBytes;
}

// One stored weapon as the checks see it. The catalogue name is held by
// reference where the catalogue has it, so that reading an entry copies no
// name; the name with its pair mark is made only where it is used.
struct StoredWeapon {
    const wxString& BaseName() const { return byId ? byId->GetName() : legacyName; }
    // The catalogue name with the pair mark the code carries.
    wxString Name() const { return BaseName() + PairMarkText(mark); }

    const WeaponRecord* byId = nullptr;  // the catalogue's record of the stored id, if any
    wxString legacyName;                 // the name an old file's name stands for
    PairMark mark = PairMark::None;
    bool pair = false;
    bool matched = false;
};

// The checks of one file, in the order the file meets them.
class ModelFileCheck {
public:
    ModelFileCheck(const WeaponManager& weaponCatalogue, SAManager& sas, int factions, const std::string& bytes)
        : weapons(weaponCatalogue), saCatalogue(sas), factionCount(factions), in(bytes), design(&sas)
    {
    }

    ModelFileResult Run(const wxString& modelName);

    ModelDesign& Design() { return design; }
    const wxString& Reason() const { return reason; }

private:
    ModelFileResult Fail(const wxString& text)
    {
        reason = text;
        return ModelFileResult::Failed;
    }
    ModelFileResult Damaged() { return Fail(FILE_DAMAGED); }

    bool ReadWeapon(StoredWeapon& out);
    ModelFileResult ReadHeader();
    ModelFileResult ReadModelChoices();
    ModelFileResult ReadWeaponMods();
    ModelFileResult ReadLocationBlocks();
    ModelFileResult CheckMountLimits();
    ModelFileResult ReadSAs();
    ModelFileResult Finish();

    const WeaponManager& weapons;
    SAManager& saCatalogue;
    const int factionCount;
    DataReader in;
    ModelDesign design;
    ModelFileHeader header;
    int type = 0;
    int movementClass = 0;
    wxString reason;
};

bool ModelFileCheck::ReadWeapon(StoredWeapon& out)
{
    out = StoredWeapon();
    if (StoresWeaponNames(header.version)) {
        // The old names carry no pair: every entry of such a file is single.
        wxString stored;
        if (!in.ReadString(stored))
            return false;
        out.legacyName = GetLegacyWeaponName(weapons, stored);
        return true;
    }
    std::int32_t code = 0;
    if (!in.ReadInt32(code))
        return false;
    // The pair is told by the code, not by the name, so that a weapon whose own
    // name ends in a bracketed letter is not taken for a pair.
    const WeaponCodeParts parts = SplitWeaponCode(code);
    out.byId = weapons.GetRecordByID(parts.id);
    out.mark = parts.mark;
    out.pair = parts.mark != PairMark::None;
    out.matched = parts.mark == PairMark::Matched;
    return true;
}

ModelFileResult ModelFileCheck::Run(const wxString& modelName)
{
    design.SetName(modelName);
    // Each step answers Loaded to go on to the next.
    for (auto step : {&ModelFileCheck::ReadHeader, &ModelFileCheck::ReadModelChoices, &ModelFileCheck::ReadWeaponMods,
                      &ModelFileCheck::ReadLocationBlocks, &ModelFileCheck::CheckMountLimits,
                      &ModelFileCheck::ReadSAs, &ModelFileCheck::Finish}) {
        const ModelFileResult result = (this->*step)();
        if (result != ModelFileResult::Loaded)
            return result;
    }
    return ModelFileResult::Loaded;
}

ModelFileResult ModelFileCheck::ReadHeader()
{
    switch (ReadModelFileHeader(in, header)) {
    case ModelHeaderStatus::Truncated:
        return Damaged();
    case ModelHeaderStatus::BadVersion:
        return Fail(VERSION_INVALID);
    case ModelHeaderStatus::Ok:
        break;
    }
    design.SetOfficial(header.official);
    design.SetIgnoreLimits(header.ignoreLimits);

    if (StoresLargestIds(header.version)) {
        std::int32_t largestWeaponId = 0;
        std::int32_t largestSAId = 0;
        if (!in.ReadInt32(largestWeaponId))
            return Damaged();
        if (largestWeaponId >= weapons.GetCount())
            return Fail(WEAPONS_OUTDATED);
        if (!in.ReadInt32(largestSAId))
            return Damaged();
        if (largestSAId >= saCatalogue.GetCount())
            return Fail(SAS_OUTDATED);
    }

    // The chassis size bonus and the stored names are not used here.
    std::int32_t sizeBonus = 0;
    if (!in.ReadInt32(sizeBonus) || !in.SkipString())
        return Damaged();
    if (StoresModelName(header.version) && !in.SkipString())
        return Damaged();
    return ModelFileResult::Loaded;
}

ModelFileResult ModelFileCheck::ReadModelChoices()
{
    std::int32_t value = 0;
    if (!in.ReadInt32(value))
        return Damaged();
    if (value == MT_NONE)
        return Fail(NO_TYPE);
    // Codes outside their tables are damage, refused where the designer refuses them.
    if (!IsStoredModelType(value))
        return Damaged();
    type = value;
    design.SetType(type);
    if (!in.ReadInt32(value))
        return Damaged();
    if (value == 0)
        return Fail(type == MT_INFANTRY ? NO_INFANTRY_CLASS : NO_MOVEMENT_CLASS);
    if (!IsStoredMovementClass(type, value))
        return Damaged();
    movementClass = value;
    design.SetMovementClass(movementClass);

    // -1, the typed affiliation of older files, passes in every version; any
    // other negative id indexes nothing.
    const int marker = CustomNameMarker(header.version);
    std::int32_t affiliation = 0;
    if (!in.ReadInt32(affiliation))
        return Damaged();
    if (affiliation >= factionCount)
        return Fail(FACTIONS_OUTDATED);
    if (affiliation != OLD_CUSTOM_NAME_MARKER && !IsStoredFactionId(header.version, affiliation))
        return Damaged();
    if (affiliation == marker) {
        wxString affiliationName;
        if (!in.ReadString(affiliationName))
            return Damaged();
        if (affiliationName.empty())
            return Fail(NO_AFFILIATION);
        design.SetAffiliation(marker, affiliationName);
    } else {
        design.SetAffiliation(affiliation, wxString());
    }

    // The manufacturer is not used here.
    std::int32_t manufacturer = 0;
    if (!in.ReadInt32(manufacturer))
        return Damaged();
    if (manufacturer == marker && !in.SkipString())
        return Damaged();

    std::int32_t task = 0;
    if (!in.ReadInt32(task))
        return Damaged();
    if (task == 0)
        return Fail(NO_TASK);
    // Old files are renumbered before the Utility test, so that an old
    // Transport is checked as one and an old Utility model stays out.
    if (UsesOldTaskNumbering(header.version)) {
        if (task == REMOVED_OLD_TASK)
            return Fail(SPECIALIST_REMOVED);
        task = CurrentTaskOfOldTask(task);
    }
    if (!IsStoredTask(task))
        return Damaged();
    if (task == TASK_UTILITY)
        return ModelFileResult::Skipped;
    if (task == TASK_TRANSPORT && type == MT_INFANTRY)
        return Fail(INFANTRY_TRANSPORT);
    design.SetTask(task);

    std::int32_t size = 0;
    if (!in.ReadInt32(size))
        return Damaged();
    design.SetSize(size);
    switch (HardnessScopeOf(header.version)) {
    case HardnessScope::CurrentChassisClass:
        design.SetHard(header.hard);
        break;
    case HardnessScope::ChassisClass1:
        if (size == 3 || size == 4)
            design.SetHard(header.hard);
        break;
    case HardnessScope::NotStored:
        break;
    }
    std::int32_t emphasis = 0;
    if (!in.ReadInt32(emphasis))
        return Damaged();
    if (!IsStoredEmphasis(emphasis))
        return Damaged();
    design.SetEmphasis(emphasis);
    // Type and movement class are set, so the setup cannot refuse.
    design.InitialSetup();

    // The size as stored, not its class.
    saCatalogue.SetFilter(type == MT_AIRCRAFT && movementClass != AIRCRAFT_FIXED,
                          type == MT_AIRCRAFT && movementClass == AIRCRAFT_FIXED,
                          type == MT_ZEK && movementClass != ZEK_QUAD, type == MT_ZEK && movementClass == ZEK_QUAD,
                          type == MT_VEHICLE && movementClass != VEHICLE_GRAV,
                          type == MT_VEHICLE && movementClass == VEHICLE_GRAV,
                          type == MT_INFANTRY && movementClass != INFANTRY_POWERED,
                          type == MT_INFANTRY && movementClass == INFANTRY_POWERED, size);
    return ModelFileResult::Loaded;
}

ModelFileResult ModelFileCheck::ReadWeaponMods()
{
    std::int32_t count = 0;
    if (!in.ReadInt32(count))
        return Damaged();
    if (count > MAX_WEAPON_MODS)
        return Fail(MOD_COUNT_FAILURE);
    if (!CountFits(in, count, MOD_ENTRY_BYTES))
        return Damaged();
    for (std::int32_t i = 0; i < count; ++i) {
        StoredWeapon weapon;
        std::int32_t saId = 0;
        if (!ReadWeapon(weapon) || !in.ReadInt32(saId))
            return Damaged();
        const wxString weaponName = weapon.Name();
        if (!weapons.CanBeAmpedByName(weaponName))
            return Fail(MOD_WEAPON_FAILURE);
        // The by-name values: those of the first record of the SA's name.
        const SARecord* byId = saCatalogue.FindByID(saId);
        const SARecord* sa =
            byId ? saCatalogue.FindFirstNamedAs(*byId) : saCatalogue.FindByName(saCatalogue.GetNameByID(saId));
        // The design keeps SA 33 and SA 44 entries only, four of each.
        design.AddWeaponMod(weaponName, sa ? sa->GetRAV1Bonus() : 0, sa ? sa->GetRAV2Bonus() : 0,
                            sa ? sa->GetTV() : 0, saId);
    }
    return ModelFileResult::Loaded;
}

ModelFileResult ModelFileCheck::ReadLocationBlocks()
{
    for (const ModelFileBlock block : MODEL_FILE_BLOCKS) {
        if (block == ModelFileBlock::Unassigned)
            design.ChargeTurretHardPoints();
        std::int32_t count = 0;
        if (!in.ReadInt32(count))
            return Damaged();
        if (!CountFits(in, count, ENTRY_BYTES))
            return Damaged();
        const int location = MountLocationOfBlock(block);
        for (std::int32_t i = 0; i < count; ++i) {
            StoredWeapon weapon;
            if (!ReadWeapon(weapon))
                return Damaged();
            if (block == ModelFileBlock::Unassigned && type != MT_INFANTRY)
                return Fail(BlockFailure(block, 1));

            // The by-name lookups' values, with their fall-backs for a name
            // the catalogue does not hold.
            const wxString& name = weapon.BaseName();
            const WeaponRecord* record =
                weapon.byId ? weapons.GetFirstRecordNamedAs(*weapon.byId) : weapons.GetRecordByName(name);
            const int id = record ? record->GetID() : -1;
            const int tv = record ? record->GetTV() : 0;
            const int rav1 = record ? record->GetRAV1IfAny() : 0;
            const int rav2 = record ? record->GetRAV2IfAny() : 0;
            const float hardPoints = record ? record->GetHardPoints() : 0.0f;
            const int grantedSA = record ? record->GetGrantedSA() : -1;

            if (!weapon.pair) {
                if (!design.AddWeapon(id, name, location, tv, rav1, rav2, hardPoints, grantedSA))
                    return Fail(BlockFailure(block, SingleRefusedText(block)));
                continue;
            }
            if (id == WEAPON_NEVER_PAIRED)
                return Fail(BlockFailure(block, NeverPairedText(block)));
            if (!design.AddWeapon(id, name, location, tv, rav1, rav2, hardPoints, grantedSA))
                return Fail(BlockFailure(block, PairRefusedText(block, weapon.matched)));
            // The partner joins the system just made, so it cannot be refused;
            // its hard points were charged with the first mount.
            const int partnerLocation = block == ModelFileBlock::Left && weapon.matched ? WL_RIGHT : location;
            design.AddWeapon(id, name, partnerLocation, tv, rav1, rav2, 0.0f, grantedSA);
        }
    }
    return ModelFileResult::Loaded;
}

ModelFileResult ModelFileCheck::CheckMountLimits()
{
    for (int i = 0; i < design.GetWeaponSystemCount(); ++i)
        if (design.GetWeaponSystemMountCount(i) > weapons.GetMaxCountByID(design.GetWeaponSystemId(i)))
            return Fail(MOUNT_LIMIT_FAILURE);
    return ModelFileResult::Loaded;
}

ModelFileResult ModelFileCheck::ReadSAs()
{
    std::int32_t count = 0;
    if (!in.ReadInt32(count))
        return Damaged();
    if (!CountFits(in, count, ENTRY_BYTES))
        return Damaged();
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t saId = 0;
        if (!in.ReadInt32(saId))
            return Damaged();
        // SA 39 bought a second time becomes SA 70. Only an SA 39 that the
        // design holds is exchanged; a reinforced kind of another SA keeps
        // the entry as it is, and the design refuses it as a second one.
        if (saId == SA_REINFORCED && design.HasReinforcedSA()) {
            const wxString once = saCatalogue.GetNameByID(SA_REINFORCED);
            if (design.RemoveSA(SA_REINFORCED, saCatalogue.GetTVByName(once), saCatalogue.GetHardPointsByName(once)))
                saId = SA_DOUBLY_REINFORCED;
        }
        // An id the catalogue does not hold is refused even if some SA is named "None".
        const SARecord* byId = saCatalogue.FindByID(saId);
        if (!byId)
            return Fail(SAFailure(saCatalogue.GetNameByID(saId)));
        // The by-name values: those of the first record of the SA's name.
        const SARecord* sa = saCatalogue.FindFirstNamedAs(*byId);
        if (!sa || !saCatalogue.IsFirstOfNameAvailable(*sa))
            return Fail(SAFailure(byId->GetName()));
        // A second SA of a kind allowed once is simply not added.
        design.AddSA(saId, sa ? sa->GetTV() : 0, sa ? sa->GetHardPoints() : 0.0f);
    }
    return ModelFileResult::Loaded;
}

ModelFileResult ModelFileCheck::Finish()
{
    // Tested on the file's own SAs and those its weapons grant, before the
    // automatic ones.
    if (design.GetTask() == TASK_TRANSPORT && design.CountSA(SA_TRANSPORT) == 0)
        return Fail(TRANSPORT_WITHOUT_SA);

    if (StoresSku(header.version) && !in.SkipString())
        return Damaged();
    if (StoresUrl(header.version) && !in.SkipString())
        return Damaged();

    design.AddAutomaticSAs();
    design.ComputeValue();
    if (!design.HasEnoughHardPoints())
        return Fail(HARD_POINTS_FAILURE);
    return ModelFileResult::Loaded;
}

}  // namespace

// ---------------------------------------------------------------- load log

wxString ModelLoadLog::GetLine(int i) const
{
    if (i < 0 || i >= GetLineCount())
        return wxString();
    return lines[static_cast<std::size_t>(i)];
}

std::string ModelLoadLog::Text() const
{
    return CrLfLines(lines);
}

// ---------------------------------------------------------------- reader

ModelFileReader::ModelFileReader(const WeaponManager& weaponCatalogue, SAManager& sas, int factions)
    : weapons(weaponCatalogue), saCatalogue(sas), factionCount(factions)
{
}

ModelFileReader::Outcome ModelFileReader::ReadModel(const wxString& modelName, const std::string& bytes)
{
    ModelFileCheck check(weapons, saCatalogue, factionCount, bytes);
    Outcome outcome;
    outcome.result = check.Run(modelName);
    if (outcome.result == ModelFileResult::Failed)
        outcome.reason = check.Reason();
    else if (outcome.result == ModelFileResult::Loaded)
        outcome.model = check.Design().CreateModel();
    return outcome;
}

ModelFileResult ModelFileReader::LoadModelFile(const wxString& folder, const wxString& fileName, ModelList& library,
                                               ModelLoadLog& loadLog)
{
    std::string bytes;
    const FileReadStatus status = ReadRegularFile(folder + "/" + fileName, bytes, MAX_MODEL_FILE_BYTES);
    return TakeModelFile(fileName, status, bytes, library, loadLog);
}

ModelFileResult ModelFileReader::LoadModelFileAt(int folder, const wxString& fileName, const std::string& nativeName,
                                                 ModelList& library, ModelLoadLog& loadLog)
{
    std::string bytes;
    const FileReadStatus status = ReadListedRegularFileAt(folder, nativeName.c_str(), bytes, MAX_MODEL_FILE_BYTES);
    return TakeModelFile(fileName, status, bytes, library, loadLog);
}

ModelFileResult ModelFileReader::TakeModelFile(const wxString& fileName, FileReadStatus status,
                                               const std::string& bytes, ModelList& library, ModelLoadLog& loadLog)
{
    wxString modelName = ModelNameFromFileName(fileName);
    MakeTitleCase(modelName);
    switch (status) {
    case FileReadStatus::Ok:
        break;
    case FileReadStatus::NotFound:
        loadLog.AddLine(modelName + FILE_UNREADABLE);
        return ModelFileResult::Failed;
    case FileReadStatus::TooLarge:
        loadLog.AddLine(modelName + FILE_DAMAGED);
        return ModelFileResult::Failed;
    }
    Outcome outcome = ReadModel(modelName, bytes);
    if (outcome.result == ModelFileResult::Failed)
        loadLog.AddLine(modelName + outcome.reason);
    else if (outcome.result == ModelFileResult::Loaded)
        library.AppendModel(std::move(outcome.model));
    return outcome.result;
}
