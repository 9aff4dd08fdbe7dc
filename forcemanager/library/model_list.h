#pragma once
// The model library of the force manager and the filtered, sorted list of the
// models a squad may take. The library owns every model read at start, in load
// order; squad members, the force-file reader and the generator keep plain
// pointers to them, which stay valid until FreeModels.
//
// The filter knows which model types and tasks each kind of squad takes, bars
// models with SA 62 from all but primary Specialist squads, and, while the
// generator buys transports, caps their value by its reserve table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "model/model_record.h"

// A borrowed reference to the generator's reserve table, or none. Any table
// type with ReserveExceeds(int capacity, int value) converts to it, so callers
// pass their table's address (or nullptr) where the filter asks for it.
class ReserveTableRef {
public:
    ReserveTableRef() = default;
    ReserveTableRef(std::nullptr_t) {}
    template <class Table>
    ReserveTableRef(Table* table)
    {
        if (table)
            exceeds = [table](int capacity, int value) { return table->ReserveExceeds(capacity, value); };
    }

    bool IsSet() const { return static_cast<bool>(exceeds); }
    // Whether the reserve for a transport of this capacity is above the value;
    // false without a table.
    bool ReserveExceeds(int capacity, int value) const { return exceeds && exceeds(capacity, value); }

private:
    std::function<bool(int, int)> exceeds;
};

// Task flags, in filter order (model tasks 1 to 4).
enum FilterTask { FT_ATTACK = 0, FT_FIRE_SUPPORT = 1, FT_RECON = 2, FT_TRANSPORT = 3, FT_COUNT = 4 };

// Affiliation flags in filter order: the affiliation ids 1, 8, 2, 3, 4, 5, 6,
// 7 (also the models' own affiliation, -1) and 9.
enum FilterAffiliation {
    FA_1 = 0,
    FA_8 = 1,
    FA_2 = 2,
    FA_3 = 3,
    FA_4 = 4,
    FA_5 = 5,
    FA_6 = 6,
    FA_7 = 7,
    FA_9 = 8,
    FA_COUNT = 9
};

// Squad kinds within their class, as the filter receives them.
enum PrimarySquadTask { PS_NONE = 0, PS_ATTACK = 1, PS_INFANTRY = 2, PS_MECH_INFANTRY = 3, PS_SPECIALIST = 4 };
enum SecondarySquadTask {
    SS_NONE = 0,
    SS_FIRE_SUPPORT = 1,
    SS_FLIGHT = 2,
    SS_MORTAR = 3,
    SS_RECON = 4,
    SS_TRANSPORT = 5
};

// Sort columns of the available-units grid.
enum ModelSortColumn { MS_NAME = 0, MS_TYPE = 1, MS_TASK = 2, MS_SIZE = 3, MS_TV = 4 };

// Every setting of one filter call. An all-false task group and an all-false
// affiliation group each mean "all".
struct ModelFilterSettings {
    bool officialOnly = false;
    int factionId = 0;  // kept with the settings; no rule of the list reads it
    bool primarySquad = false;
    int squadTask = 0;
    int tvMin = 0;
    int tvMax = 9999;
    int sizeMin = 1;
    int sizeMax = 12;
    std::array<bool, FT_COUNT> taskFlags{};
    std::array<bool, FA_COUNT> affiliationFlags{};
    int infantryClass = 0;  // 0 any infantry
    int forcedType = 0;     // 0 none, else the only model type (1 to 4)
    ReserveTableRef reserveTable;
    bool forcedTypeExclusive = false;  // the forced type also drops infantry
    int minTransportSA = 0;            // SA 51 entries a model needs at least
};

class ModelList {
public:
    ModelList();
    ModelList(const ModelList&) = delete;
    ModelList& operator=(const ModelList&) = delete;

    // Appends a model at the tail of the library and returns where it lives;
    // null is ignored.
    Model* AppendModel(std::unique_ptr<Model> model);
    // Empties the library and the result list; every model pointer handed out
    // before is invalid afterwards.
    void FreeModels();
    int GetLibraryCount() const { return static_cast<int>(library.size()); }
    // Library model i in load order; null outside the library.
    Model* GetLibraryModel(int i) const;
    // The first library model of exactly this name (case-sensitive), or null.
    Model* FindModelByName(const wxString& name) const;

    // Stores the settings, derives the model types the squad takes, rebuilds
    // the result list from the library in load order and sorts it.
    void SetFilter(const ModelFilterSettings& settings);
    // The same with every setting as an argument, in the order of the settings.
    void SetFilter(bool officialOnly, int factionId, bool primarySquad, int squadTask, int tvMin, int tvMax,
                   int sizeMin, int sizeMax, bool taskAttack, bool taskFireSupport, bool taskRecon,
                   bool taskTransport, bool affiliation1, bool affiliation8, bool affiliation2, bool affiliation3,
                   bool affiliation4, bool affiliation5, bool affiliation6, bool affiliation7, bool affiliation9,
                   int infantryClass, int forcedType, ReserveTableRef reserveTable, bool forcedTypeExclusive,
                   int minTransportSA);
    // The current column again flips the direction; another column becomes
    // current, ascending. Then the results are sorted (stably).
    void SortByColumn(int column);
    int GetSortColumn() const { return sortColumn; }
    bool IsSortAscending() const { return sortAscending; }

    // The last filter's settings with the task and affiliation groups as the
    // filter completed them.
    const ModelFilterSettings& GetFilter() const { return filter; }
    // The model types (1 to 4) the last filter admitted.
    bool IsTypeAllowed(int type) const;

    // Result i in sort order; an index below 0 gives the first result, one at
    // or past the count gives null (the other accessors: "" or 0).
    int GetResultCount() const { return static_cast<int>(results.size()); }
    Model* GetResult(int i) const;
    wxString GetResultName(int i) const;
    int GetResultType(int i) const;
    int GetResultTask(int i) const;
    int GetResultSize(int i) const;
    int GetResultTV(int i) const;
    // Its transport capacity (SA 51 entries).
    int CountResultTransportSA(int i) const;
    bool HasResultWithAffiliation(int id) const;
    // Distinct affiliations among 1 to 8 in the results; at least 1.
    int CountResultAffiliations() const;
    // 1 for each result of affiliation 9, weight for every other.
    int GetWeightedCount(int weight) const;
    // How many results, in order, the budget reaches when each costs 1
    // (affiliation 9) or weight: counting stops at the model after which the
    // budget falls below 1. 0 for a budget below 1.
    int CountAffordable(int weight, int budget) const;
    // The first result of the lowest value; null for no result.
    Model* GetCheapestResult() const;

    // count × unit; 0 for a count below 1.
    static int CostOf(int count, int unit);
    // first + (count − 1) × unit when withFirst, else count × unit; 0 for a
    // count below 1.
    static int CostWithFirst(int count, int unit, bool withFirst, int first);

    // Whether a squad member's affiliation suits the force. squadClass 0 is
    // primary. Affiliation 9 passes while the current filter admits it.
    bool IsModelAllowedForAffiliation(const Model* model, int factionId, int squadClass, int squadTask,
                                      int doctrineId) const;

private:
    bool Passes(const Model& model) const;
    void Sort();

    std::vector<std::unique_ptr<Model>> library;  // load order; addresses stay put
    std::vector<Model*> results;
    ModelFilterSettings filter;
    std::array<bool, 4> typeFlags{};  // Aircraft, ZEK, Infantry, Vehicle
    int sortColumn = MS_NAME;
    bool sortAscending = true;
};
