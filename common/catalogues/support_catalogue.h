#pragma once
// Support items ("/data/support.dat"), which a force buys in quantities for the
// force as a whole, and the force's list of those purchases.

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "io/data_file.h"

constexpr std::int32_t SUPPORT_FILE_VERSION = 6;
constexpr int SUPPORT_FLAG_COUNT = 5;

class SupportRecord {
public:
    SupportRecord() = default;

    // Every field at once, in declaration order.
    void Set(int id, const wxString& name, bool listed, const wxString& range, const wxString& extraText,
             const wxString& tpr, const wxString& rav, int tv, bool needsCombatEngineer, bool needsFIST,
             bool onePerSquad, bool printDescription, const wxString& descriptionTitle,
             const wxString& descriptionText, const wxString& descriptionCode);

    int GetID() const { return id; }
    wxString GetName() const { return name; }
    bool IsListed() const { return listed; }
    // Range, TPR and RAV are texts in the file and stay texts: shown as stored.
    wxString GetRange() const { return range; }
    wxString GetTPR() const { return tpr; }
    wxString GetRAV() const { return rav; }
    int GetTV() const { return tv; }
    bool NeedsCombatEngineer() const { return needsCombatEngineer; }
    bool NeedsFIST() const { return needsFIST; }
    bool IsOnePerSquad() const { return onePerSquad; }
    bool GetPrintDescription() const { return printDescription; }
    wxString GetDescriptionTitle() const { return descriptionTitle; }
    wxString GetDescriptionText() const { return descriptionText; }
    wxString GetDescriptionCode() const { return descriptionCode; }

private:
    std::int32_t id = 0;  // position in support.dat; travels with the record when sorted
    wxString name;
    bool listed = false;
    wxString range;
    wxString extraText;  // kept with the record; no rule reads it
    wxString tpr;
    wxString rav;
    std::int32_t tv = 0;
    bool needsCombatEngineer = false;
    bool needsFIST = false;
    bool onePerSquad = false;
    bool printDescription = false;
    wxString descriptionTitle;
    wxString descriptionText;  // printed in parentheses after the description title
    wxString descriptionCode;  // the rule text, printed as the wrapped body
};

// One entry of the purchase list: an item id and the quantity bought.
struct SupportPurchase {
    int id = 0;
    int quantity = 0;
};

class SupportManager {
public:
    static constexpr int CAPACITY = 1000;

    SupportManager();

    // Catalogue. Add stores the record at the next position; false (nothing
    // stored) when the catalogue is full.
    bool Add(int id, const wxString& name, bool listed, const wxString& range, const wxString& extraText,
             const wxString& tpr, const wxString& rav, int tv, bool needsCombatEngineer, bool needsFIST,
             bool onePerSquad, bool printDescription, const wxString& descriptionTitle,
             const wxString& descriptionText, const wxString& descriptionCode);
    // Number of listed items, which a sort places at positions 0 to GetCount() - 1.
    int GetCount() const { return count - unlistedCount; }
    // Number of records of every kind, listed or not.
    int GetRecordCount() const { return count; }
    // Id of the record at catalogue position i; -1 outside the catalogue.
    int GetID(int i) const;
    // Id of the first record with exactly this name; 0 when there is none.
    int GetIDByName(const wxString& name) const;

    // Columns 0 name, 1 range, 2 RAV, 3 TPR, 4 TV. The same column as last time
    // flips the direction; another column sorts ascending. Listed records come
    // first in a stable order, the unlisted follow in their previous order. A
    // column outside 0 to 4 only becomes the sort column.
    void Sort(int column);
    int GetSortColumn() const { return sortColumn; }
    bool IsAscending() const { return ascending; }

    // Lookups by id, answered from the first record with that id.
    wxString GetNameByID(int id) const;         // "None" when absent
    wxString GetRangeByID(int id) const;        // "None" when absent
    wxString GetRAVByID(int id) const;          // "None" when absent
    wxString GetTPRByID(int id) const;          // "None" when absent
    int GetTVByID(int id) const;                // -1 when absent
    bool NeedsCombatEngineerByID(int id) const;  // false when absent
    bool NeedsFISTByID(int id) const;            // false when absent
    bool IsOnePerSquadByID(int id) const;        // false when absent
    bool GetPrintDescriptionByID(int id) const;  // false when absent
    wxString GetDescriptionTitleByID(int id) const;  // "ERROR" when absent
    wxString GetDescriptionTextByID(int id) const;   // "ERROR" when absent
    wxString GetDescriptionCodeByID(int id) const;   // "ERROR" when absent

    // Purchases, in the order in which their ids were first bought, at most one
    // entry per id. Adds delta to the id's quantity; a new id gets an entry
    // whatever delta is, and an entry whose quantity becomes exactly 0 is removed.
    void AddPurchase(int id, int delta);
    // Quantity bought of the id; 0 when the list has no entry for it.
    int GetPurchasedQuantity(int id) const;
    int GetPurchaseCount() const { return static_cast<int>(purchases.size()); }
    // Id of entry r in list order (a negative r gives the first entry). Without
    // such an entry it shows the "VOSKU Alert!" box and answers -1, "no item".
    int GetItemID(int r) const;

private:
    const SupportRecord* FindByID(int id) const;

    int sortColumn = 1;  // not 0: the first request for column 0 sorts ascending
    bool ascending = true;
    int count = 0;
    int unlistedCount = 0;
    std::vector<SupportRecord> items;          // CAPACITY entries, never resized
    std::vector<SupportPurchase> purchases;    // list order
};

// Reads a support.dat file (version 6) into the manager, each record with its
// file position as its id. All or nothing: a missing, mismatched, short or
// over-full file leaves the manager as it was.
DataFileStatus LoadSupportFile(const wxString& path, SupportManager& manager);
