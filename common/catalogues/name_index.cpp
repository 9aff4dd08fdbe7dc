/*
 * Implements NameIndex as an open-addressing hash table with linear probing over a power-of-two
 * vector of slots. Add grows the table before it would pass half full. It then probes from the
 * name's hash until it finds an empty slot or an equal name. Find follows the same probe and stops
 * at the first empty slot. Only Clear removes slots, so a probe chain never has gaps.
 */
#include "catalogues/name_index.h"

#include <functional>
#include <string_view>
#include <utility>

std::size_t NameIndex::HashOf(const wxString& name)
{
    return std::hash<std::wstring_view>{}(std::wstring_view(name.wc_str(), name.length()));
}

void NameIndex::Clear()
{
    slots.clear();
    used = 0;
}

void NameIndex::Grow()
{
    std::vector<Slot> old = std::move(slots);
    // Sizes start at 64 and double, so size - 1 is an all-ones mask.
    slots.assign(old.empty() ? 64 : old.size() * 2, Slot());
    used = 0;
    const std::size_t mask = slots.size() - 1;
    for (Slot& slot : old) {
        if (slot.position < 0)
            continue;
        // Stored hashes are reused, so no name is hashed again while growing.
        std::size_t at = slot.hash & mask;
        while (slots[at].position >= 0)
            at = (at + 1) & mask;
        slots[at] = std::move(slot);
        ++used;
    }
}

bool NameIndex::Add(const wxString& name, int position)
{
    // At most half full, so that a probe soon meets an empty slot.
    if ((used + 1) * 2 > slots.size())
        Grow();
    const std::size_t hash = HashOf(name);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = slots[at];
        if (slot.position < 0) {
            slot.name = name;
            slot.hash = hash;
            slot.position = position;
            ++used;
            return true;
        }
        if (slot.hash == hash && slot.name == name)
            return false;
    }
}

int NameIndex::Find(const wxString& name) const
{
    if (slots.empty())
        return -1;
    const std::size_t hash = HashOf(name);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots[at];
        if (slot.position < 0)
            return -1;
        if (slot.hash == hash && slot.name == name)
            return slot.position;
    }
}
