/*
 * A fixed-capacity list of name, id and flag entries in insertion order. Reads by position are
 * bounds-checked, lookups by id scan linearly for the first match, and SortByName reorders the
 * entries in place.
 */
#include "lists/name_id_list.h"

#include <string>

#include "io/text_order.h"

void NameIdEntry::Set(const wxString& newName, std::int32_t newId, bool newFlag)
{
    name = newName;
    id = newId;
    flag = newFlag;
}

bool NameIdList::Add(const wxString& name, std::int32_t id, bool flag)
{
    // The count never exceeds CAPACITY, so every read by position stays inside the array.
    if (count >= CAPACITY)
        return false;
    entries[count].Set(name, id, flag);
    ++count;
    return true;
}

wxString NameIdList::GetName(int i) const
{
    return i >= 0 && i < count ? entries[i].GetName() : wxString();
}

std::int32_t NameIdList::GetID(int i) const
{
    return i >= 0 && i < count ? entries[i].GetID() : -1;
}

int NameIdList::FindByID(std::int32_t id) const
{
    for (int i = 0; i < count; ++i)
        if (entries[i].GetID() == id)
            return i;
    return -1;
}

wxString NameIdList::GetNameByID(std::int32_t id) const
{
    const int i = FindByID(id);
    return i >= 0 ? entries[i].GetName() : wxString();
}

void NameIdList::SortByName()
{
    if (count == 0)
        return;
    // A name with a lower-case initial, or "Zebra" (whose 'e' comes after 'Z'), compares at or
    // above this key and is left unsorted.
    static const std::u16string sentinel = Utf16Units("ZZZZZZZZZZZZZZZZ");

    // Selection of a minimum among the remaining entries, pass by pass; the
    // first entry is never compared and stays first.
    std::array<NameIdEntry, CAPACITY> sorted;
    std::array<int, CAPACITY> remaining{};
    std::array<std::u16string, CAPACITY> keys;
    int left = 0;
    // Entry 0 gets no key because it never competes.
    for (int i = 1; i < count; ++i) {
        remaining[left++] = i;
        keys[i] = Utf16Units(entries[i].GetName());
    }
    sorted[0] = entries[0];
    int placed = 1;
    // "All", "beta", "Delta" and a flagged "Alpha" end as "All", "Delta", "beta", "Alpha": only
    // Delta's key is below the sentinel.
    while (left > 0) {
        const std::u16string* minimum = &sentinel;
        int picked = 0;  // the first remaining entry when none beats the sentinel
        for (int r = 0; r < left; ++r) {
            const int i = remaining[r];
            if (entries[i].IsFlagged())
                continue;
            if (keys[i] < *minimum) {  // strictly below: of equal names the earlier wins
                minimum = &keys[i];
                picked = r;
            }
        }
        sorted[placed++] = entries[remaining[picked]];
        // Shifting keeps the remaining entries in their old order, which makes picked = 0 the
        // earliest leftover.
        for (int r = picked; r + 1 < left; ++r)
            remaining[r] = remaining[r + 1];
        --left;
    }
    for (int i = 0; i < count; ++i)
        entries[i] = sorted[i];
}
