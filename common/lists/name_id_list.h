#pragma once
// A small list behind the choice controls whose items stand for table rows: each
// entry pairs the text a control shows with the id of the row it stands for.

#include <array>
#include <cstdint>

#include <wx/string.h>

class NameIdEntry {
public:
    void Set(const wxString& newName, std::int32_t newId, bool newFlag);
    wxString GetName() const { return name; }
    std::int32_t GetID() const { return id; }
    // A flagged entry stays out of the name order and goes after the ordered ones.
    bool IsFlagged() const { return flag; }

private:
    wxString name;
    std::int32_t id = 0;
    bool flag = false;
};

class NameIdList {
public:
    static constexpr int CAPACITY = 100;

    // Empties the list; the slots keep their old contents but are no longer read.
    void Clear() { count = 0; }
    // Appends an entry. A full list refuses it and answers false.
    bool Add(const wxString& name, std::int32_t id, bool flag);
    int GetCount() const { return count; }
    // The name and id of entry i; outside 0..count-1 they are "" and -1, so a
    // control with no selection (-1) never reads past the list.
    wxString GetName(int i) const;
    std::int32_t GetID(int i) const;
    // The position of the first entry with this id, -1 when there is none.
    int FindByID(std::int32_t id) const;
    // The name of the first entry with this id, "" when there is none.
    wxString GetNameByID(std::int32_t id) const;
    // Keeps the first entry in place; then the unflagged entries whose names
    // compare below the sentinel "ZZZZZZZZZZZZZZZZ", ascending and stable; then
    // all others (flagged, lower-case initials and the like) in their old order.
    // Names compare case-sensitively by UTF-16 code units.
    void SortByName();

private:
    int count = 0;
    std::array<NameIdEntry, CAPACITY> entries;
};
