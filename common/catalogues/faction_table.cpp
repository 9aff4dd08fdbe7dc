/*
 * Loads the factions file into a FactionTable and answers index-checked queries on it.
 * LoadFactionsFile opens the file and builds a fresh table on the heap through Parse. It moves
 * that table over the caller's only when Parse succeeds. Parse reads the blocks in file order:
 * names and squad sizes, their hidden flags, then the manufacturer counts, names and flags, and
 * then, unless the program is the designer, the doctrine counts, records and flags. Every accessor
 * goes through FactionAt, DoctrineAt or ManufacturerAt, which return null outside the counts, so
 * each getter falls back to an empty string, 0 or false.
 */
#include "catalogues/faction_table.h"

#include <algorithm>
#include <memory>

namespace {

// Passed to OpenDataFile as the version this reader expects.
constexpr std::int32_t FACTIONS_VERSION = 5;
constexpr int FLAGS_PER_WORD = 30;

// Reads the packed hidden flags of a list of k entries: one word per 30 entries,
// the last word covering only the entries left. hide(i) is called for every
// hidden entry i. A list of 0 or less has no word.
template <class Hide>
bool ReadHiddenFlags(DataReader& reader, std::int32_t k, Hide hide)
{
    // first is 64-bit so that first + 30 cannot overflow when k is close to the int32 limit. For k
    // = 65 the loop reads three words, covering 30, 30 and 5 entries.
    for (std::int64_t first = 0; first < k; first += FLAGS_PER_WORD) {
        std::int32_t word = 0;
        if (!reader.ReadInt32(word))
            return false;
        // covered is 30 for every word but the last, which gets what is left, e.g. 65 - 60 = 5.
        const int covered = static_cast<int>(std::min<std::int64_t>(FLAGS_PER_WORD, k - first));
        const std::uint32_t flags = DecodeFlagWord(word, covered);
        for (int j = 0; j < covered; ++j)
            if (FlagSet(flags, j))
                hide(static_cast<int>(first) + j);
    }
    return true;
}

// Reads one count per faction. With a capacity, a count above it is damage;
// without one (a list the program only reads past), any count is taken.
bool ReadListCounts(DataReader& reader, int factionCount, int capacity, std::int32_t* counts)
{
    for (int i = 0; i < factionCount; ++i) {
        if (!reader.ReadInt32(counts[i]))
            return false;
        // Negative counts pass this check; Parse clamps them to 0 where it stores them.
        if (capacity >= 0 && counts[i] > capacity)
            return false;
    }
    return true;
}

}  // namespace

bool FactionTable::Parse(DataReader& reader, std::int32_t count, AppKind app)
{
    // The table stays at its default factionCount of 0, and nothing further is read.
    if (count <= 0)
        return true;  // no faction, and nothing after the count belongs to one
    if (count > MAX_FACTIONS)
        return false;
    const int n = count;
    // Set before the blocks are read; on any later failure LoadFactionsFile discards the whole
    // table, so a partly read count never reaches the caller.
    factionCount = n;

    for (int i = 0; i < n; ++i) {
        Faction& f = factions[i];
        if (!reader.ReadString(f.name) || !reader.ReadString(f.name2))
            return false;
        // Exactly SQUAD_SIZE_COUNT numbers per faction, read straight into the array.
        for (std::int32_t& size : f.squadSize)
            if (!reader.ReadInt32(size))
                return false;
    }
    // One flag block for all n factions, placed after every faction's names and sizes rather than
    // after each faction.
    if (!ReadHiddenFlags(reader, n, [this](int i) { factions[i].hidden = true; }))
        return false;

    // Manufacturer lists: the designer keeps them, the force manager reads past them.
    const bool keepManufacturers = app == AppKind::Construction;
    // Reused below for the doctrine counts once the manufacturer blocks are read.
    std::int32_t listCount[MAX_FACTIONS] = {};
    // A capacity of -1 when the lists are only skipped, so the force manager accepts counts above
    // 100 that it never stores.
    if (!ReadListCounts(reader, n, keepManufacturers ? MAX_LIST_ENTRIES : -1, listCount))
        return false;
    for (int i = 0; i < n; ++i) {
        // Names are read even when not kept, to move the reader past them; when they are kept, j
        // stays below 100 because ReadListCounts checked the count.
        for (std::int32_t j = 0; j < listCount[i]; ++j) {
            wxString name;
            if (!reader.ReadString(name))
                return false;
            if (keepManufacturers)
                factions[i].manufacturers[j].name = name;
        }
        if (keepManufacturers)
            factions[i].manufacturerCount = std::max<std::int32_t>(listCount[i], 0);
    }
    for (int i = 0; i < n; ++i) {
        Faction& f = factions[i];
        // Uses the unclamped count; ReadHiddenFlags reads no word for a count of 0 or less.
        const bool ok = ReadHiddenFlags(reader, listCount[i], [&f, keepManufacturers](int j) {
            if (keepManufacturers)
                f.manufacturers[j].hidden = true;
        });
        if (!ok)
            return false;
    }
    if (app == AppKind::Construction)
        return true;  // the designer has no use for the doctrines

    // The doctrine counts overwrite listCount and are always capped at MAX_LIST_ENTRIES, since
    // doctrines are always kept.
    if (!ReadListCounts(reader, n, MAX_LIST_ENTRIES, listCount))
        return false;
    for (int i = 0; i < n; ++i) {
        Faction& f = factions[i];
        f.doctrineCount = std::max<std::int32_t>(listCount[i], 0);
        for (int j = 0; j < f.doctrineCount; ++j) {
            Doctrine& d = f.doctrines[j];
            // Each doctrine is read as name, value, then two texts, in this order.
            if (!reader.ReadString(d.name) || !reader.ReadInt32(d.value) || !reader.ReadString(d.text2) ||
                !reader.ReadString(d.text3))
                return false;
        }
    }
    for (int i = 0; i < n; ++i) {
        Faction& f = factions[i];
        // The clamped doctrineCount equals the count read whenever that count is not negative, so
        // the flag words match the records.
        if (!ReadHiddenFlags(reader, f.doctrineCount, [&f](int j) { f.doctrines[j].hidden = true; }))
            return false;
    }
    return true;
}

DataFileStatus LoadFactionsFile(const wxString& path, FactionTable& table, AppKind app)
{
    DataReader reader{std::string()};
    std::int32_t count = 0;
    const DataFileStatus status = OpenDataFile(path, FACTIONS_VERSION, reader, count);
    if (status != DataFileStatus::Ok)
        return status;
    // The table is large; build the new one on the heap and take it only when whole.
    auto parsed = std::make_unique<FactionTable>();
    // Any Parse failure maps to Damaged, and the caller's table is left untouched.
    if (!parsed->Parse(reader, count, app))
        return DataFileStatus::Damaged;
    // The move replaces all factions and the count, so a file with fewer factions leaves nothing
    // of the old table behind.
    table = std::move(*parsed);
    return DataFileStatus::Ok;
}

const FactionTable::Faction* FactionTable::FactionAt(int faction) const
{
    // The one bounds check behind every faction query and the doctrine and manufacturer lookups.
    if (faction < 0 || faction >= factionCount)
        return nullptr;
    return &factions[faction];
}

const FactionTable::Doctrine* FactionTable::DoctrineAt(int faction, int doctrine) const
{
    const Faction* f = FactionAt(faction);
    if (!f || doctrine < 0 || doctrine >= f->doctrineCount)
        return nullptr;
    return &f->doctrines[doctrine];
}

const FactionTable::Manufacturer* FactionTable::ManufacturerAt(int faction, int manufacturer) const
{
    const Faction* f = FactionAt(faction);
    if (!f || manufacturer < 0 || manufacturer >= f->manufacturerCount)
        return nullptr;
    return &f->manufacturers[manufacturer];
}

wxString FactionTable::GetFactionName(int faction) const
{
    const Faction* f = FactionAt(faction);
    return f ? f->name : wxString();
}

wxString FactionTable::GetFactionName2(int faction) const
{
    const Faction* f = FactionAt(faction);
    return f ? f->name2 : wxString();
}

bool FactionTable::IsFactionHidden(int faction) const
{
    const Faction* f = FactionAt(faction);
    return f && f->hidden;
}

std::int32_t FactionTable::GetSquadSize(int faction, int which) const
{
    const Faction* f = FactionAt(faction);
    // which is 1-based: which = 1 reads squadSize[0], which = 5 reads squadSize[4], and 0 or 6
    // answer 0.
    if (!f || which < 1 || which > SQUAD_SIZE_COUNT)
        return 0;
    return f->squadSize[which - 1];
}

int FactionTable::GetDoctrineCount(int faction) const
{
    const Faction* f = FactionAt(faction);
    return f ? f->doctrineCount : 0;
}

wxString FactionTable::GetDoctrineName(int faction, int doctrine) const
{
    const Doctrine* d = DoctrineAt(faction, doctrine);
    return d ? d->name : wxString();
}

std::int32_t FactionTable::GetDoctrineValue(int faction, int doctrine) const
{
    const Doctrine* d = DoctrineAt(faction, doctrine);
    return d ? d->value : 0;
}

wxString FactionTable::GetDoctrineText2(int faction, int doctrine) const
{
    const Doctrine* d = DoctrineAt(faction, doctrine);
    return d ? d->text2 : wxString();
}

wxString FactionTable::GetDoctrineText3(int faction, int doctrine) const
{
    const Doctrine* d = DoctrineAt(faction, doctrine);
    return d ? d->text3 : wxString();
}

bool FactionTable::IsDoctrineHidden(int faction, int doctrine) const
{
    const Doctrine* d = DoctrineAt(faction, doctrine);
    return d && d->hidden;
}

int FactionTable::GetManufacturerCount(int faction) const
{
    const Faction* f = FactionAt(faction);
    return f ? f->manufacturerCount : 0;
}

wxString FactionTable::GetManufacturerName(int faction, int manufacturer) const
{
    const Manufacturer* m = ManufacturerAt(faction, manufacturer);
    return m ? m->name : wxString();
}

bool FactionTable::IsManufacturerHidden(int faction, int manufacturer) const
{
    const Manufacturer* m = ManufacturerAt(faction, manufacturer);
    return m && m->hidden;
}
