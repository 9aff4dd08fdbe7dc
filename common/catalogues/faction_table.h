#pragma once
// The factions of the game as the factions file describes them. One table serves
// both programs: the force manager keeps each faction's doctrines, the model
// designer each faction's manufacturer list; the other part stays empty.

#include <array>
#include <cstdint>

#include <wx/string.h>

#include "io/data_file.h"
#include "ui/app_kind.h"

class FactionTable {
public:
    static constexpr int MAX_FACTIONS = 50;
    static constexpr int MAX_LIST_ENTRIES = 100;  // doctrines or manufacturers of one faction
    static constexpr int SQUAD_SIZE_COUNT = 5;

    // Ids are positions: faction i is the faction read i-th; doctrine j and
    // manufacturer j of faction i are the j-th entries of its lists. Every
    // accessor answers "", 0 or false for an index outside the counts.
    int GetFactionCount() const { return factionCount; }
    wxString GetFactionName(int faction) const;
    wxString GetFactionName2(int faction) const;
    bool IsFactionHidden(int faction) const;
    // which: 1 to 5, for the five squad-size numbers of the faction.
    std::int32_t GetSquadSize(int faction, int which) const;

    // Filled by the force manager's read only.
    int GetDoctrineCount(int faction) const;
    wxString GetDoctrineName(int faction, int doctrine) const;
    std::int32_t GetDoctrineValue(int faction, int doctrine) const;
    wxString GetDoctrineText2(int faction, int doctrine) const;
    wxString GetDoctrineText3(int faction, int doctrine) const;
    bool IsDoctrineHidden(int faction, int doctrine) const;

    // Filled by the model designer's read only.
    int GetManufacturerCount(int faction) const;
    wxString GetManufacturerName(int faction, int manufacturer) const;
    bool IsManufacturerHidden(int faction, int manufacturer) const;

private:
    struct Doctrine {
        wxString name;
        std::int32_t value = 0;
        wxString text2;
        wxString text3;
        bool hidden = false;
    };
    struct Manufacturer {
        wxString name;
        bool hidden = false;
    };
    struct Faction {
        wxString name;
        wxString name2;
        std::array<std::int32_t, SQUAD_SIZE_COUNT> squadSize{};
        bool hidden = false;
        int doctrineCount = 0;
        std::array<Doctrine, MAX_LIST_ENTRIES> doctrines;
        int manufacturerCount = 0;
        std::array<Manufacturer, MAX_LIST_ENTRIES> manufacturers;
    };

    const Faction* FactionAt(int faction) const;
    const Doctrine* DoctrineAt(int faction, int doctrine) const;
    const Manufacturer* ManufacturerAt(int faction, int manufacturer) const;

    // Reads everything after the faction count; false for a damaged file.
    bool Parse(DataReader& reader, std::int32_t count, AppKind app);

    int factionCount = 0;
    std::array<Faction, MAX_FACTIONS> factions;

    friend DataFileStatus LoadFactionsFile(const wxString& path, FactionTable& table, AppKind app);
};

// Reads the factions file (version 5). The force manager keeps the factions and
// their doctrines and reads past the manufacturer lists; the model designer
// keeps the factions and the manufacturer lists and stops before the doctrines,
// so damaged doctrine blocks do not concern it. The table changes only on Ok:
// a file that ends early in a block the program reads, more than 50 factions or
// a kept list of more than 100 entries is Damaged and leaves the table as it was.
// A faction count of 0 or less is an empty table and Ok.
DataFileStatus LoadFactionsFile(const wxString& path, FactionTable& table, AppKind app);
