/*
 * Converts between a force file's bytes and a StoredForce, and builds a StoredForce from the live
 * force model. ForceParser reads the layout front to back through a DataReader, stops at the first
 * bad field and records a problem text. ParseForceFile copies the result into the caller's force
 * only on Ok, and LoadForceFile puts a size-bounded disk read in front of it. ForceFileBytes
 * writes the same fields in the same order, always as the current version, so the reader and
 * writer must change together. GatherForce, UsableSupport, StoredSupportTV and MapUpgradeTargets
 * serve saving and rebuilding a loaded force.
 */
#include "force/force_file.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "catalogues/support_catalogue.h"
#include "catalogues/upgrade_catalogue.h"
#include "force/bunker.h"
#include "force/c3_tally.h"
#include "force/force_budget.h"
#include "force/squad.h"
#include "force/squad_roster.h"
#include "io/data_stream.h"

bool StoredForce::operator==(const StoredForce& o) const
{
    // Compares the version too, so a force read from an older file never equals the same force
    // gathered for saving, which carries FORCE_FILE_VERSION.
    return version == o.version && playerName == o.playerName && playerHandle == o.playerHandle &&
           playerEmail == o.playerEmail && hardLimitTVP == o.hardLimitTVP && hardLimitSquads == o.hardLimitSquads &&
           userModels == o.userModels && factionSelection == o.factionSelection &&
           customFaction == o.customFaction && doctrineSelection == o.doctrineSelection && tvp == o.tvp &&
           c3Bonus == o.c3Bonus && squads == o.squads && support == o.support && bunkers == o.bunkers;
}

IsAmpUpgrade AmpPredicate(const UpgradeManager& upgrades)
{
    // The lambda holds the catalogue by reference and asks it at each call.
    return [&upgrades](int upgradeId) { return upgrades.IsAmpByID(upgradeId); };
}

void DecodeForceOptions(std::int32_t word, bool& hardLimitTVP, bool& hardLimitSquads, bool& userModels)
{
    // Worked through: 6 sets User Models, 6 % 4 = 2 sets Hard Limit Squads, and 2 % 2 = 0 leaves
    // Hard Limit TVP off. A negative word has a negative remainder in C++, so none of the tests
    // match.
    userModels = word >= 4 && word <= 7;
    const std::int32_t squadsRest = word % 4;
    hardLimitSquads = squadsRest == 2 || squadsRest == 3;
    hardLimitTVP = squadsRest % 2 == 1;
}

std::int32_t EncodeForceOptions(bool hardLimitTVP, bool hardLimitSquads, bool userModels)
{
    // Each of the eight flag combinations gives a word from 0 to 7, and DecodeForceOptions returns
    // the same three flags for every such word.
    return (hardLimitTVP ? FORCE_OPTION_HARD_LIMIT_TVP : 0) + (hardLimitSquads ? FORCE_OPTION_HARD_LIMIT_SQUADS : 0) +
           (userModels ? FORCE_OPTION_USER_MODELS : 0);
}

std::int32_t MapStoredUpgradeId(std::int32_t id)
{
    // Applied to each id as the parser reads it, so the amp test, the stored record and any later
    // save see only the current ids.
    if (id == 10 || id == 11)
        return 9;
    if (id == 17 || id == 18)
        return 16;
    return id;
}

namespace {

// Smallest number of bytes each record can take, so that a count is never
// trusted beyond the data that follows it.
constexpr std::size_t MIN_SQUAD_BYTES = 16;  // class, task, label length, member count
constexpr std::size_t MIN_UNIT_BYTES = 8;    // name length, upgrade count
constexpr std::size_t MIN_UPGRADE_BYTES = 4;
constexpr std::size_t SUPPORT_BYTES = 8;
constexpr std::size_t MIN_BUNKER_BYTES = 12;  // name length, extra spaces, weapon id

constexpr int PRIMARY_TASKS = 4;
constexpr int SECONDARY_TASKS = 5;
constexpr int SQUAD_LISTS = PRIMARY_TASKS + SECONDARY_TASKS;
constexpr int SPECIALIST_TASK = 4;
// Every list full: 999 squads in each list but the Specialist list, which takes one.
constexpr int MAX_STORED_SQUADS =
    (SQUAD_LISTS - 1) * SquadRoster::MAX_SQUADS_PER_LIST + SquadRoster::MAX_SPECIALIST_SQUADS;

// The roster list of a class and task in global index order; -1 for none.
int SquadList(std::int32_t squadClass, std::int32_t task)
{
    // Primary tasks 1 to 4 take lists 0 to 3 and secondary tasks 1 to 5 take lists 4 to 8, so
    // secondary task 2 gives 5. Any other class, or a task of 0, gives -1.
    if (squadClass == Squad::CLASS_PRIMARY)
        return task >= 1 && task <= PRIMARY_TASKS ? task - 1 : -1;
    if (squadClass == Squad::CLASS_SECONDARY)
        return task >= 1 && task <= SECONDARY_TASKS ? PRIMARY_TASKS + task - 1 : -1;
    return -1;
}

class ForceParser {
public:
    // Keeps a reference to the caller's predicate, so a parser must not outlive it; ParseForceFile
    // creates and drops one within a single call.
    ForceParser(const std::string& bytes, const IsAmpUpgrade& ampTest) : reader(bytes), isAmp(ampTest) {}

    ForceFileStatus Parse(StoredForce& f)
    {
        std::int32_t version = 0;
        if (!reader.ReadInt32(version))
            return Fail("no version word");
        // Checked before anything else is read, so a file of another version is reported as
        // BadVersion with its number rather than as Damaged.
        if (version < OLDEST_FORCE_FILE_VERSION || version > FORCE_FILE_VERSION) {
            problem = wxString::Format("version %i", version);
            return ForceFileStatus::BadVersion;
        }
        f.version = version;
        // For versions 8 to 15 the options are the version's offset: 13 gives 5, which is User
        // Models and Hard Limit TVP. For version 16, the 8 this yields is replaced by the stored
        // options word.
        std::int32_t options = version - OLDEST_FORCE_FILE_VERSION;
        if (version == FORCE_FILE_VERSION) {
            if (!reader.ReadString(f.playerName) || !reader.ReadString(f.playerHandle) ||
                !reader.ReadString(f.playerEmail) || !reader.ReadInt32(options))
                return Fail("short header");
        }
        DecodeForceOptions(options, f.hardLimitTVP, f.hardLimitSquads, f.userModels);

        if (!reader.ReadInt32(f.factionSelection))
            return Fail("short header");
        // Only the lower bound is known here; selections beyond the window's lists are caught
        // later by CheckForceSelections.
        if (f.factionSelection < FORCE_FILE_TYPED_FACTION)
            return Fail(wxString::Format("faction selection %i", f.factionSelection));
        if (f.factionSelection == FORCE_FILE_TYPED_FACTION && !reader.ReadString(f.customFaction))
            return Fail("short header");
        if (!reader.ReadInt32(f.doctrineSelection) || !reader.ReadInt32(f.tvp) || !reader.ReadInt32(f.c3Bonus))
            return Fail("short header");
        if (f.doctrineSelection < 0)
            return Fail(wxString::Format("doctrine selection %i", f.doctrineSelection));

        std::size_t count = 0;
        // ReadCount has already set the problem text, so the status is returned without another
        // Fail.
        if (!ReadCount(MIN_SQUAD_BYTES, count, "squad count"))
            return ForceFileStatus::Damaged;
        if (count > static_cast<std::size_t>(MAX_STORED_SQUADS))
            return Fail(wxString::Format("%i squads", static_cast<int>(count)));
        std::array<int, SQUAD_LISTS> perList{};
        int lastList = 0;
        // The count is bounded by the bytes left at 16 bytes per squad, so this allocation stays
        // in proportion to the file's size.
        f.squads.resize(count);
        for (std::size_t s = 0; s < count; ++s) {
            StoredSquad& squad = f.squads[s];
            if (!ReadSquad(squad, s))
                return ForceFileStatus::Damaged;
            const int list = SquadList(squad.squadClass, squad.task);
            if (list < 0)
                return Fail(wxString::Format("squad %i: class %i task %i", static_cast<int>(s + 1),
                                             squad.squadClass, squad.task));
            // The file keeps squads in global index order, so squad s is rebuilt
            // at index s; another order is not something the program writes.
            if (list < lastList)
                return Fail(wxString::Format("squad %i out of order", static_cast<int>(s + 1)));
            lastList = list;
            // Only the primary class's fourth task is the Specialist list, which takes
            // MAX_SPECIALIST_SQUADS instead of the per-list limit.
            const bool specialist = squad.squadClass == Squad::CLASS_PRIMARY && squad.task == SPECIALIST_TASK;
            const int capacity =
                specialist ? SquadRoster::MAX_SPECIALIST_SQUADS : SquadRoster::MAX_SQUADS_PER_LIST;
            // Incremented before the comparison, so the first squad beyond its list's capacity is
            // the one reported.
            if (++perList[static_cast<std::size_t>(list)] > capacity)
                return Fail(wxString::Format("squad %i: its list is full", static_cast<int>(s + 1)));
        }

        // Support has no bound but the bytes left, eight per record. Ids and quantities are kept
        // unchecked for UsableSupport to filter.
        if (!ReadCount(SUPPORT_BYTES, count, "support count"))
            return ForceFileStatus::Damaged;
        f.support.resize(count);
        for (StoredSupport& record : f.support)
            if (!reader.ReadInt32(record.id) || !reader.ReadInt32(record.quantity))
                return Fail("short support record");

        if (!ReadCount(MIN_BUNKER_BYTES, count, "bunker count"))
            return ForceFileStatus::Damaged;
        // Bounded first by the bytes left, through ReadCount, and then by the bunker list's
        // capacity.
        if (count > static_cast<std::size_t>(BunkerList::MAX_BUNKERS))
            return Fail(wxString::Format("%i bunkers", static_cast<int>(count)));
        f.bunkers.resize(count);
        for (std::size_t b = 0; b < count; ++b)
            if (!ReadBunker(f.bunkers[b], b))
                return ForceFileStatus::Damaged;
        return ForceFileStatus::Ok;
    }

    const wxString& Problem() const { return problem; }

private:
    // Overwrites any earlier problem. A helper that fails calls it once, and its caller returns
    // Damaged without calling it again, so Problem returns the innermost text.
    ForceFileStatus Fail(const wxString& what)
    {
        problem = what;
        return ForceFileStatus::Damaged;
    }

    // A count of records of at least minBytes each that the bytes left can hold.
    bool ReadCount(std::size_t minBytes, std::size_t& count, const char* what)
    {
        std::int32_t raw = 0;
        if (!reader.ReadInt32(raw)) {
            Fail(wxString("no ") + what);
            return false;
        }
        // Dividing instead of multiplying avoids overflow: with 100 bytes left and 16 bytes a
        // squad, counts up to 6 pass and 7 is refused.
        if (raw < 0 || static_cast<std::size_t>(raw) > reader.Remaining() / minBytes) {
            Fail(wxString::Format("%s %i", what, raw));
            return false;
        }
        count = static_cast<std::size_t>(raw);
        return true;
    }

    bool ReadSquad(StoredSquad& squad, std::size_t s)
    {
        if (!reader.ReadInt32(squad.squadClass) || !reader.ReadInt32(squad.task) || !reader.ReadString(squad.label)) {
            Fail(wxString::Format("squad %i short", static_cast<int>(s + 1)));
            return false;
        }
        std::size_t members = 0;
        if (!ReadCount(MIN_UNIT_BYTES, members, "member count"))
            return false;
        if (members > static_cast<std::size_t>(Squad::MAX_MEMBERS)) {
            Fail(wxString::Format("squad %i: %i members", static_cast<int>(s + 1), static_cast<int>(members)));
            return false;
        }
        squad.units.resize(members);
        // Every name of the squad comes before the first upgrade list.
        for (StoredUnit& unit : squad.units)
            if (!reader.ReadString(unit.modelName)) {
                Fail(wxString::Format("squad %i: short member name", static_cast<int>(s + 1)));
                return false;
            }
        for (StoredUnit& unit : squad.units) {
            std::size_t entries = 0;
            // Each unit's upgrade count is read only after every name, checked at four bytes per
            // entry against what is left at that point.
            if (!ReadCount(MIN_UPGRADE_BYTES, entries, "upgrade count"))
                return false;
            unit.upgrades.resize(entries);
            for (StoredUpgrade& upgrade : unit.upgrades) {
                std::int32_t id = 0;
                if (!reader.ReadInt32(id)) {
                    Fail(wxString::Format("squad %i: short upgrade list", static_cast<int>(s + 1)));
                    return false;
                }
                // Negative ids are refused before mapping, so MapStoredUpgradeId and isAmp only
                // see ids of 0 or more.
                if (id < 0) {
                    Fail(wxString::Format("squad %i: upgrade %i", static_cast<int>(s + 1), id));
                    return false;
                }
                upgrade.id = MapStoredUpgradeId(id);
                // An empty predicate makes no entry an Amp entry, so no weapon ids are read. The
                // mapped id, not the stored one, decides.
                upgrade.amp = isAmp && isAmp(upgrade.id);
                if (upgrade.amp) {
                    if (!reader.ReadInt32(upgrade.weaponId)) {
                        Fail(wxString::Format("squad %i: short upgrade list", static_cast<int>(s + 1)));
                        return false;
                    }
                    // -1 stands for no weapon; anything lower is refused.
                    if (upgrade.weaponId < -1) {
                        Fail(wxString::Format("squad %i: amped weapon %i", static_cast<int>(s + 1), upgrade.weaponId));
                        return false;
                    }
                }
            }
        }
        return true;
    }

    bool ReadBunker(StoredBunker& bunker, std::size_t b)
    {
        if (!reader.ReadString(bunker.name) || !reader.ReadInt32(bunker.extraSpaces) ||
            !reader.ReadInt32(bunker.weaponId)) {
            Fail(wxString::Format("bunker %i short", static_cast<int>(b + 1)));
            return false;
        }
        if (bunker.extraSpaces < 0 || bunker.extraSpaces > StoredBunker::MAX_EXTRA_SPACES) {
            Fail(wxString::Format("bunker %i: extra spaces %i", static_cast<int>(b + 1), bunker.extraSpaces));
            return false;
        }
        if (bunker.weaponId < -1) {
            Fail(wxString::Format("bunker %i: weapon %i", static_cast<int>(b + 1), bunker.weaponId));
            return false;
        }
        // Reset first, so a bunker without a weapon is always read with turret false, as
        // GatherForce stores it.
        bunker.turret = false;
        // The turret word exists only after a weapon id other than -1, matching ForceFileBytes.
        if (bunker.weaponId != -1) {
            std::int32_t turret = 0;
            if (!reader.ReadInt32(turret)) {
                Fail(wxString::Format("bunker %i short", static_cast<int>(b + 1)));
                return false;
            }
            // 1 is a turret; any other value the plain mount.
            bunker.turret = turret == 1;
        }
        return true;
    }

    DataReader reader;
    const IsAmpUpgrade& isAmp;
    wxString problem;
};

}  // namespace

ForceFileStatus ParseForceFile(const std::string& bytes, const IsAmpUpgrade& isAmp, StoredForce& out,
                               wxString* detail)
{
    // Parsed into a fresh force, so out is untouched unless the whole file is accepted.
    StoredForce parsed;
    ForceParser parser(bytes, isAmp);
    const ForceFileStatus status = parser.Parse(parsed);
    // detail is written on every outcome; on Ok it is empty, since no step set a problem.
    if (detail)
        *detail = parser.Problem();
    if (status == ForceFileStatus::Ok)
        out = std::move(parsed);
    return status;
}

std::string ForceFileBytes(const StoredForce& force)
{
    DataWriter w;
    // Always the current version, so saving a force loaded from an older file rewrites it in the
    // newer layout, with player details and an options word.
    w.WriteInt32(FORCE_FILE_VERSION);
    w.WriteString(force.playerName);
    w.WriteString(force.playerHandle);
    w.WriteString(force.playerEmail);
    w.WriteInt32(EncodeForceOptions(force.hardLimitTVP, force.hardLimitSquads, force.userModels));
    w.WriteInt32(force.factionSelection);
    // Mirrors the parser: the typed text is present only for selection -1.
    if (force.factionSelection == FORCE_FILE_TYPED_FACTION)
        w.WriteString(force.customFaction);
    w.WriteInt32(force.doctrineSelection);
    w.WriteInt32(force.tvp);
    w.WriteInt32(force.c3Bonus);

    // Counts come before their records, and within a squad every member name precedes the first
    // upgrade list, the order ReadSquad expects.
    w.WriteInt32(static_cast<std::int32_t>(force.squads.size()));
    for (const StoredSquad& squad : force.squads) {
        w.WriteInt32(squad.squadClass);
        w.WriteInt32(squad.task);
        w.WriteString(squad.label);
        w.WriteInt32(static_cast<std::int32_t>(squad.units.size()));
        for (const StoredUnit& unit : squad.units)
            w.WriteString(unit.modelName);
        for (const StoredUnit& unit : squad.units) {
            w.WriteInt32(static_cast<std::int32_t>(unit.upgrades.size()));
            for (const StoredUpgrade& upgrade : unit.upgrades) {
                w.WriteInt32(upgrade.id);
                // The weapon id follows only entries marked amp, so on reload the isAmp test on
                // this id must agree with the flag, or the fields after it are misread.
                if (upgrade.amp)
                    w.WriteInt32(upgrade.weaponId);
            }
        }
    }

    w.WriteInt32(static_cast<std::int32_t>(force.support.size()));
    for (const StoredSupport& record : force.support) {
        w.WriteInt32(record.id);
        w.WriteInt32(record.quantity);
    }

    w.WriteInt32(static_cast<std::int32_t>(force.bunkers.size()));
    for (const StoredBunker& bunker : force.bunkers) {
        w.WriteString(bunker.name);
        w.WriteInt32(bunker.extraSpaces);
        w.WriteInt32(bunker.weaponId);
        // As in the parser, the turret word is written only with a weapon: 1 for a turret, 0
        // otherwise.
        if (bunker.weaponId != -1)
            w.WriteInt32(bunker.turret ? 1 : 0);
    }
    return w.Bytes();
}

ForceFileStatus CheckForceSelections(const StoredForce& force, int factionEntries, int doctrineEntries,
                                     wxString* detail)
{
    wxString problem;
    // The faction is tested first, so a bad doctrine goes unreported while the faction is bad.
    // With 5 faction entries, -1 and 0 to 4 pass and 5 fails.
    if (force.factionSelection != FORCE_FILE_TYPED_FACTION &&
        (force.factionSelection < 0 || force.factionSelection >= factionEntries))
        problem = wxString::Format("faction selection %i", force.factionSelection);
    else if (force.doctrineSelection < 0 || force.doctrineSelection >= doctrineEntries)
        problem = wxString::Format("doctrine selection %i", force.doctrineSelection);
    if (detail)
        *detail = problem;
    return problem.empty() ? ForceFileStatus::Ok : ForceFileStatus::Damaged;
}

ForceFileStatus LoadForceFile(const wxString& path, const IsAmpUpgrade& isAmp, StoredForce& out, wxString* detail)
{
    std::string bytes;
    // A file over the limit is reported as Damaged with the detail too large, not as NotFound.
    switch (ReadRegularFile(path, bytes, MAX_FORCE_FILE_BYTES)) {
    case FileReadStatus::Ok:
        break;
    case FileReadStatus::NotFound:
        if (detail)
            *detail = "not found";
        return ForceFileStatus::NotFound;
    case FileReadStatus::TooLarge:
        if (detail)
            *detail = "too large";
        return ForceFileStatus::Damaged;
    }
    return ParseForceFile(bytes, isAmp, out, detail);
}

bool SaveForceFile(const wxString& path, const StoredForce& force)
{
    return WriteFileAtomically(path, ForceFileBytes(force));
}

void GatherForce(StoredForce& force, const ForceBudget& budget, const C3Tally& c3, const SquadRoster& roster,
                 const SupportManager& support, const BunkerList& bunkers, const IsAmpUpgrade& isAmp)
{
    force.version = FORCE_FILE_VERSION;
    force.tvp = budget.GetTotal();
    force.c3Bonus = c3.GetBonus();

    force.squads.clear();
    for (int i = 0; i < roster.GetSquadCount(); ++i) {
        const Squad* squad = roster.GetSquad(i);
        StoredSquad stored;
        stored.squadClass = squad->GetClass();
        stored.task = squad->GetTask();
        if (!squad->HasAutoLabel())
            stored.label = squad->GetLabel();
        // Decided afresh for every squad: the first entry of the squad-wide
        // upgrade is kept, every later one is left out.
        bool squadWideStored = false;
        for (int m = 0; m < squad->GetMemberCount(); ++m) {
            const SquadMember* member = squad->GetMember(m);
            StoredUnit unit;
            unit.modelName = squad->GetMemberName(m);
            for (const IdValueNode& bought : member->GetUpgrades()) {
                // Only the squad-wide upgrade is limited; every other entry of every member is
                // stored, repeats included.
                if (bought.id == SQUAD_WIDE_UPGRADE_ID) {
                    if (squadWideStored)
                        continue;
                    squadWideStored = true;
                }
                StoredUpgrade upgrade;
                upgrade.id = bought.id;
                // Every Amp entry of a member stores the same weapon, the member's single amped
                // weapon id.
                upgrade.amp = isAmp && isAmp(bought.id);
                if (upgrade.amp)
                    upgrade.weaponId = member->GetAmpedWeaponId();
                unit.upgrades.push_back(upgrade);
            }
            stored.units.push_back(std::move(unit));
        }
        force.squads.push_back(std::move(stored));
    }

    force.support.clear();
    for (int r = 0; r < support.GetPurchaseCount(); ++r) {
        StoredSupport record;
        record.id = support.GetItemID(r);
        // The record's position comes from the purchase list, and its quantity from a lookup by
        // that id.
        record.quantity = support.GetPurchasedQuantity(record.id);
        force.support.push_back(record);
    }

    force.bunkers.clear();
    for (int b = 0; b < bunkers.GetCount(); ++b) {
        StoredBunker bunker;
        if (!bunkers.IsAutoName(b))
            bunker.name = bunkers.GetName(b);
        // Stored as spaces less one, so a one-space bunker stores 0.
        bunker.extraSpaces = bunkers.GetSpaces(b) - 1;
        bunker.weaponId = bunkers.GetWeaponId(b);
        // The turret flag is kept only with a weapon, since the file has no turret word otherwise.
        bunker.turret = bunker.weaponId != -1 && bunkers.HasTurret(b);
        force.bunkers.push_back(std::move(bunker));
    }
}

std::vector<StoredSupport> UsableSupport(const StoredForce& force, const SupportManager& support)
{
    std::vector<StoredSupport> usable;
    for (const StoredSupport& record : force.support)
        if (record.quantity > 0 && support.GetTVByID(record.id) >= 0)
            usable.push_back(record);
    return usable;
}

std::int32_t StoredSupportTV(const SupportManager& support, const StoredSupport& record)
{
    // Multiplied in 64 bits: a TV of 2,000,000 times a quantity of 2,000 gives 4,000,000,000,
    // which returns the int32 maximum.
    const std::int64_t tv = static_cast<std::int64_t>(support.GetTVByID(record.id)) * record.quantity;
    if (tv > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (tv < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(tv);
}

std::vector<int> MapUpgradeTargets(const std::vector<wxString>& storedNames, const std::vector<bool>& bought,
                                   const std::vector<wxString>& rebuiltNames)
{
    std::vector<int> targets(storedNames.size(), -1);
    for (std::size_t m = 0; m < storedNames.size(); ++m) {
        // A bought vector shorter than storedNames counts the missing units as not bought.
        if (m >= bought.size() || !bought[m])
            continue;
        const wxString& name = storedNames[m];
        // k: the bought stored units of this name before this one.
        std::size_t k = 0;
        for (std::size_t j = 0; j < m; ++j)
            if (j < bought.size() && bought[j] && storedNames[j] == name)
                ++k;
        // Worked through: stored A, B, A with bought true, false, true and rebuilt A, A gives 0,
        // -1, 1. The second A skips rebuilt 0 because k is 1.
        for (std::size_t r = 0; r < rebuiltNames.size(); ++r) {
            if (rebuiltNames[r] != name)
                continue;
            if (k == 0) {
                targets[m] = static_cast<int>(r);
                break;
            }
            --k;
        }
    }
    return targets;
}

wxString ForceFileStatusMessage(ForceFileStatus status, const wxString& fileName)
{
    // Damaged, and any value outside the enumerators, ends at the damaged message after the
    // switch.
    switch (status) {
    case ForceFileStatus::Ok:
        return wxString();
    case ForceFileStatus::NotFound:
        return "Cannot read force file: " + fileName;
    case ForceFileStatus::BadVersion:
        return "File version invalid for: " + fileName;
    case ForceFileStatus::Damaged:
        break;
    }
    return "Force file damaged: " + fileName;
}
