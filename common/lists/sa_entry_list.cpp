/*
 * A fixed-capacity list of named entries with ids and counts. AddOrMerge builds it and merges
 * repeated names, SortByID orders it, and the text methods render it for cards. Ids above 10000
 * mark upgrades, which GetCardText flags once; sorting first puts all of them after the lower ids.
 */
#include "lists/sa_entry_list.h"

#include "io/number_text.h"

namespace {

constexpr std::int32_t SORT_SENTINEL = 1000000;
constexpr std::int32_t LAST_SA_ID = 10000;  // ids above it are upgrades

}  // namespace

void SAEntry::Set(const wxString& newName, std::int32_t newId, std::int32_t newQuantity, bool newMultiplied)
{
    name = newName;
    id = newId;
    quantity = newQuantity;
    multiplied = newMultiplied;
}

bool SAEntryList::AddOrMerge(const wxString& name, std::int32_t id, std::int32_t quantity, bool multiplied)
{
    // Merging is tried before the capacity check, so a full list still adds to a name it already
    // holds.
    const int i = FindByName(name);
    if (i >= 0) {
        entries[i].AddQuantity(quantity);
        return true;
    }
    if (count >= CAPACITY)
        return false;
    entries[count].Set(name, id, quantity, multiplied);
    ++count;
    return true;
}

int SAEntryList::FindByName(const wxString& name) const
{
    for (int i = 0; i < count; ++i)
        if (entries[i].GetName() == name)
            return i;
    return -1;
}

wxString SAEntryList::GetName(int i) const
{
    return i >= 0 && i < count ? entries[i].GetName() : wxString();
}

std::int32_t SAEntryList::GetID(int i) const
{
    return i >= 0 && i < count ? entries[i].GetID() : -1;
}

std::int32_t SAEntryList::GetQuantity(int i) const
{
    return i >= 0 && i < count ? entries[i].GetQuantity() : 0;
}

bool SAEntryList::IsMultiplied(int i) const
{
    return i >= 0 && i < count && entries[i].IsMultiplied();
}

void SAEntryList::SortByID()
{
    // Selection of a minimum pass by pass; only a strictly smaller id wins, so
    // equal ids keep their order, and with no id below the sentinel the first
    // remaining entry is taken.
    std::array<SAEntry, CAPACITY> sorted;
    std::array<int, CAPACITY> remaining{};
    int left = 0;
    for (int i = 0; i < count; ++i)
        remaining[left++] = i;
    int placed = 0;
    while (left > 0) {
        std::int32_t minimum = SORT_SENTINEL;
        // Ids of 1000000 or more never beat the starting minimum; ids 5, 1000000, 3, 5 end as 3,
        // 5, 5, 1000000, with the two 5s in their old order.
        int picked = 0;
        for (int r = 0; r < left; ++r) {
            const std::int32_t id = entries[remaining[r]].GetID();
            if (id < minimum) {
                minimum = id;
                picked = r;
            }
        }
        sorted[placed++] = entries[remaining[picked]];
        for (int r = picked; r + 1 < left; ++r)
            remaining[r] = remaining[r + 1];
        --left;
    }
    for (int i = 0; i < count; ++i)
        entries[i] = sorted[i];
}

wxString SAEntryList::GetEntryText(int i) const
{
    if (i < 0 || i >= count)
        return wxString();
    const SAEntry& e = entries[i];
    wxString text = e.GetName();
    // A quantity of zero or less prints the name alone.
    if (e.GetQuantity() > 0) {
        text += " ";
        if (e.IsMultiplied())
            text += "x";
        text += IntText(e.GetQuantity());
    }
    return text;
}

wxString SAEntryList::GetCardText() const
{
    wxString text;
    bool marked = false;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ", ";
        // Marks the first upgrade wherever it stands: Alpha with id 3 and Beta with id 10001 give
        // "Alpha, [U] Beta.".
        if (!marked && entries[i].GetID() > LAST_SA_ID) {
            text += "[U] ";
            marked = true;
        }
        text += GetEntryText(i);
    }
    return text + ".";
}

wxString SAEntryList::GetPlainCardText() const
{
    wxString text;
    for (int i = 0; i < count; ++i)
        text += GetEntryText(i) + (i + 1 < count ? ", " : ".");
    return text;
}
