#pragma once
// Named items with a count, merged by name, for the texts that describe a model:
// its special abilities and upgrades, or its weapons with how many it carries.

#include <array>
#include <cstdint>

#include <wx/string.h>

class SAEntry {
public:
    void Set(const wxString& newName, std::int32_t newId, std::int32_t newQuantity, bool newMultiplied);
    void AddQuantity(std::int32_t n) { quantity += n; }
    wxString GetName() const { return name; }
    // The sort key: a card order; upgrades use keys above 10000.
    std::int32_t GetID() const { return id; }
    std::int32_t GetQuantity() const { return quantity; }
    // The quantity is printed with "x" before it.
    bool IsMultiplied() const { return multiplied; }

private:
    wxString name;
    std::int32_t id = 0;
    std::int32_t quantity = 0;
    bool multiplied = false;
};

class SAEntryList {
public:
    static constexpr int CAPACITY = 100;

    // Empties the list; the slots keep their old contents but are no longer read.
    void Clear() { count = 0; }
    // Adds the quantity to the entry of exactly this name (case-sensitive), whose
    // id and multiplied flag stay as first given; otherwise appends a new entry.
    // A new name in a full list is refused with false; merging always works.
    bool AddOrMerge(const wxString& name, std::int32_t id, std::int32_t quantity, bool multiplied);
    // The position of the entry of exactly this name, -1 when there is none.
    int FindByName(const wxString& name) const;
    int GetCount() const { return count; }
    // Entry i's fields; outside 0..count-1 they are "", -1, 0 and false.
    wxString GetName(int i) const;
    std::int32_t GetID(int i) const;
    std::int32_t GetQuantity(int i) const;
    bool IsMultiplied(int i) const;
    // Stable order by id; ids of 1000000 or more keep their order at the end.
    void SortByID();
    // The name, then for a quantity above 0 a blank, "x" when multiplied, and
    // the quantity ("Beta x2", "Gamma 1", "Alpha"). "" outside the list.
    wxString GetEntryText(int i) const;
    // The entry texts joined by ", " and closed by "."; "[U] " comes once, before
    // the first entry whose id is above 10000. An empty list gives ".".
    wxString GetCardText() const;
    // The same without the upgrade mark; an empty list gives "".
    wxString GetPlainCardText() const;

private:
    int count = 0;
    std::array<SAEntry, CAPACITY> entries;
};
