#pragma once
// An index from exact names (case-sensitive, as wxString compares them) to the
// first position that holds each name, so the catalogues answer their by-name
// lookups without walking every record. A catalogue rebuilds it whenever its
// order changes and adds to it when it grows.

#include <cstddef>
#include <vector>

#include <wx/string.h>

class NameIndex {
public:
    // Forgets every name.
    void Clear();
    // Records a name at a position; a name already recorded keeps its earlier
    // position, so that adding in catalogue order gives the first of each name.
    // Returns false when the name was already there.
    bool Add(const wxString& name, int position);
    // The position recorded for the name, or -1.
    int Find(const wxString& name) const;

private:
    struct Slot {
        wxString name;
        std::size_t hash = 0;
        int position = -1;  // -1: empty slot
    };
    static std::size_t HashOf(const wxString& name);
    void Grow();

    std::vector<Slot> slots;  // open addressing, a power of two long
    std::size_t used = 0;
};
