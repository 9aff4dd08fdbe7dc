/*
 * Keeps the support catalogue and a force's purchase list. Add fills the fixed-size item storage
 * in order and counts unlisted records, so that GetCount covers only the listed ones, which Sort
 * keeps in front. Lookups by id or name scan positions 0 to count - 1 and answer from the first
 * match, so they stay right after any sort. Purchases are a separate list keyed by id and do not
 * depend on catalogue order. LoadSupportFile parses the whole file into a temporary list and adds
 * the records only when the read returns Ok, numbering them by file position.
 */
#include "catalogues/support_catalogue.h"

#include <algorithm>
#include <limits>

#include <wx/intl.h>
#include <wx/msgdlg.h>

#include "io/data_stream.h"
#include "ui/message_box.h"

void SupportRecord::Set(int id_, const wxString& name_, bool listed_, const wxString& range_,
                        const wxString& extraText_, const wxString& tpr_, const wxString& rav_, int tv_,
                        bool needsCombatEngineer_, bool needsFIST_, bool onePerSquad_, bool printDescription_,
                        const wxString& descriptionTitle_, const wxString& descriptionText_,
                        const wxString& descriptionCode_)
{
    id = id_;
    name = name_;
    listed = listed_;
    range = range_;
    extraText = extraText_;
    tpr = tpr_;
    rav = rav_;
    tv = tv_;
    needsCombatEngineer = needsCombatEngineer_;
    needsFIST = needsFIST_;
    onePerSquad = onePerSquad_;
    printDescription = printDescription_;
    descriptionTitle = descriptionTitle_;
    descriptionText = descriptionText_;
    descriptionCode = descriptionCode_;
}

SupportManager::SupportManager() : items(CAPACITY) {}

bool SupportManager::Add(int id, const wxString& name, bool listed, const wxString& range,
                         const wxString& extraText, const wxString& tpr, const wxString& rav, int tv,
                         bool needsCombatEngineer, bool needsFIST, bool onePerSquad, bool printDescription,
                         const wxString& descriptionTitle, const wxString& descriptionText,
                         const wxString& descriptionCode)
{
    if (count >= CAPACITY)
        return false;
    // Set overwrites a slot that the constructor already built among CAPACITY entries; nothing is
    // pushed, so the vector's size never changes.
    items[count].Set(id, name, listed, range, extraText, tpr, rav, tv, needsCombatEngineer, needsFIST,
                     onePerSquad, printDescription, descriptionTitle, descriptionText, descriptionCode);
    ++count;
    // This counter is the only way GetCount tells listed from unlisted records; without it the
    // grid would also show the unlisted records that Sort moves to the end.
    if (!listed)
        ++unlistedCount;
    return true;
}

int SupportManager::GetID(int i) const
{
    if (i < 0 || i >= count)
        return -1;
    return items[i].GetID();
}

int SupportManager::GetIDByName(const wxString& name) const
{
    // The comparison is exact and case-sensitive, and the scan runs in current catalogue order, so
    // after a sort a duplicate name answers with whichever copy now comes first.
    for (int i = 0; i < count; ++i)
        if (items[i].GetName() == name)
            return items[i].GetID();
    return 0;
}

namespace {

// Negative, zero or positive as a's key is below, equal to or above b's.
int CompareKeys(const SupportRecord& a, const SupportRecord& b, int column)
{
    // Columns 1 to 3 compare stored text, not numbers: ascending ranges "10" and "9" give "10"
    // first, because '1' is below '9'.
    switch (column) {
    case 0:
        return a.GetName().Cmp(b.GetName());
    case 1:
        return a.GetRange().Cmp(b.GetRange());
    case 2:
        return a.GetRAV().Cmp(b.GetRAV());
    case 3:
        return a.GetTPR().Cmp(b.GetTPR());
    case 4:
        // Plain comparisons are used rather than a.GetTV() - b.GetTV(), which could overflow when
        // the two values lie far apart.
        return a.GetTV() < b.GetTV() ? -1 : (a.GetTV() > b.GetTV() ? 1 : 0);
    }
    return 0;
}

}  // namespace

void SupportManager::Sort(int column)
{
    // The direction is settled before the column is checked. For example, Sort(2) then Sort(2)
    // gives descending, and a following Sort(3) gives ascending.
    if (column == sortColumn) {
        ascending = !ascending;
    } else {
        sortColumn = column;
        ascending = true;
    }
    // An invalid column is still stored as sortColumn, so a later call with a valid column counts
    // as a change and sorts ascending.
    if (column < 0 || column > 4)
        return;

    std::vector<SupportRecord> listedRecords;
    std::vector<SupportRecord> unlistedRecords;
    // Unlisted records are only collected, never sorted, so they keep their previous relative
    // order.
    for (int i = 0; i < count; ++i)
        (items[i].IsListed() ? listedRecords : unlistedRecords).push_back(items[i]);
    // Stable: records with equal keys keep their previous relative order.
    const bool up = ascending;
    std::stable_sort(listedRecords.begin(), listedRecords.end(),
                     [column, up](const SupportRecord& a, const SupportRecord& b) {
                         const int c = CompareKeys(a, b, column);
                         // Descending order flips the comparison instead of reversing the
                         // ascending result, so records with equal keys keep their earlier order
                         // in both directions.
                         return up ? c < 0 : c > 0;
                     });
    // Positions 0 to count - 1 are rewritten in full: the listed records take 0 to GetCount() - 1
    // and the unlisted ones follow.
    int position = 0;
    for (const SupportRecord& r : listedRecords)
        items[position++] = r;
    for (const SupportRecord& r : unlistedRecords)
        items[position++] = r;
}

const SupportRecord* SupportManager::FindByID(int id) const
{
    // Ids travel with the records, so this linear scan finds the same record whatever order the
    // last sort left.
    for (int i = 0; i < count; ++i)
        if (items[i].GetID() == id)
            return &items[i];
    return nullptr;
}

wxString SupportManager::GetNameByID(int id) const
{
    const SupportRecord* r = FindByID(id);
    return r ? r->GetName() : wxString("None");
}

wxString SupportManager::GetRangeByID(int id) const
{
    const SupportRecord* r = FindByID(id);
    return r ? r->GetRange() : wxString("None");
}

wxString SupportManager::GetRAVByID(int id) const
{
    const SupportRecord* r = FindByID(id);
    return r ? r->GetRAV() : wxString("None");
}

wxString SupportManager::GetTPRByID(int id) const
{
    const SupportRecord* r = FindByID(id);
    return r ? r->GetTPR() : wxString("None");
}

int SupportManager::GetTVByID(int id) const
{
    const SupportRecord* r = FindByID(id);
    return r ? r->GetTV() : -1;
}

bool SupportManager::NeedsCombatEngineerByID(int id) const
{
    const SupportRecord* r = FindByID(id);
    return r && r->NeedsCombatEngineer();
}

bool SupportManager::NeedsFISTByID(int id) const
{
    const SupportRecord* r = FindByID(id);
    return r && r->NeedsFIST();
}

bool SupportManager::IsOnePerSquadByID(int id) const
{
    const SupportRecord* r = FindByID(id);
    return r && r->IsOnePerSquad();
}

bool SupportManager::GetPrintDescriptionByID(int id) const
{
    const SupportRecord* r = FindByID(id);
    return r && r->GetPrintDescription();
}

wxString SupportManager::GetDescriptionTitleByID(int id) const
{
    const SupportRecord* r = FindByID(id);
    return r ? r->GetDescriptionTitle() : wxString("ERROR");
}

wxString SupportManager::GetDescriptionTextByID(int id) const
{
    const SupportRecord* r = FindByID(id);
    return r ? r->GetDescriptionText() : wxString("ERROR");
}

wxString SupportManager::GetDescriptionCodeByID(int id) const
{
    const SupportRecord* r = FindByID(id);
    return r ? r->GetDescriptionCode() : wxString("ERROR");
}

void SupportManager::AddPurchase(int id, int delta)
{
    const auto entry = std::find_if(purchases.begin(), purchases.end(),
                                    [id](const SupportPurchase& p) { return p.id == id; });
    if (entry == purchases.end()) {
        purchases.push_back({id, delta});
        return;
    }
    // Summed wide and held inside int, so an absurd delta cannot overflow.
    const long long sum = static_cast<long long>(entry->quantity) + delta;
    entry->quantity = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max()));
    // Erasing keeps the order of the other entries but shifts their indices. With three entries,
    // removing entry 1 makes the former entry 2 answer GetItemID(1).
    if (entry->quantity == 0)
        purchases.erase(entry);
}

int SupportManager::GetPurchasedQuantity(int id) const
{
    for (const SupportPurchase& p : purchases)
        if (p.id == id)
            return p.quantity;
    return 0;
}

int SupportManager::GetItemID(int r) const
{
    const int position = std::max(r, 0);
    // With an empty list even r = -5 lands here, because the clamped position 0 is not below a
    // count of 0.
    if (position >= GetPurchaseCount()) {
        ShowMessageBox(wxString("int SupportManager::GetItemID(int r)\n(target == NULL)\n") + wxString::Format("%i", r),
                       wxGetTranslation("VOSKU Alert!"), wxOK | wxCENTRE);
        return -1;
    }
    return purchases[static_cast<std::size_t>(position)].id;
}

namespace {

struct SupportFileEntry {
    wxString name;
    wxString range;
    wxString extraText;
    wxString tpr;
    wxString rav;
    std::int32_t tv = 0;
    wxString descriptionTitle;
    wxString descriptionText;
    wxString descriptionCode;
    std::uint32_t flags = 0;
};

}  // namespace

DataFileStatus LoadSupportFile(const wxString& path, SupportManager& manager)
{
    std::vector<SupportFileEntry> entries;
    // The fields are read in file order: five strings, the TV, three description strings, then the
    // flag word. The && chain stops at the first failed read; the flags are decoded either way,
    // and the ok that is returned reports the failure.
    const auto parse = [](DataReader& reader, SupportFileEntry& e) {
        std::int32_t word = 0;
        const bool ok = reader.ReadString(e.name) && reader.ReadString(e.range) &&
                        reader.ReadString(e.extraText) && reader.ReadString(e.tpr) && reader.ReadString(e.rav) &&
                        reader.ReadInt32(e.tv) && reader.ReadString(e.descriptionTitle) &&
                        reader.ReadString(e.descriptionText) && reader.ReadString(e.descriptionCode) &&
                        reader.ReadInt32(word);
        e.flags = DecodeFlagWord(word, SUPPORT_FLAG_COUNT);
        return ok;
    };
    // Passing the remaining room as the limit lets an over-full file be rejected before anything
    // is added.
    const int room = SupportManager::CAPACITY - manager.GetRecordCount();
    const DataFileStatus status = ReadDataRecords(path, SUPPORT_FILE_VERSION, room, parse, entries);
    if (status != DataFileStatus::Ok)
        return status;
    // Numbering restarts at 0 for each load, so an id is the record's position in this file, not
    // its catalogue position.
    int position = 0;
    for (const SupportFileEntry& e : entries) {
        // Flag bits map as follows: 0 listed, 1 needs combat engineer, 2 needs FIST, 3 one per
        // squad, 4 print description. The bool from Add is not checked, since room was the record
        // limit passed to ReadDataRecords.
        manager.Add(position++, e.name, FlagSet(e.flags, 0), e.range, e.extraText, e.tpr, e.rav, e.tv,
                    FlagSet(e.flags, 1), FlagSet(e.flags, 2), FlagSet(e.flags, 3), FlagSet(e.flags, 4),
                    e.descriptionTitle, e.descriptionText, e.descriptionCode);
    }
    return DataFileStatus::Ok;
}
