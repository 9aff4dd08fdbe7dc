#pragma once
// Weapon special abilities: named rule texts that weapons refer to by position
// in "/data/weapon_sa.dat". The force document prints them with its descriptions.

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "io/data_file.h"

constexpr std::int32_t WEAPON_SA_FILE_VERSION = 2;

class WeaponSARecord {
public:
    void Set(const wxString& name, bool printDescription, const wxString& descriptionText,
             const wxString& descriptionCode);

    wxString GetName() const { return name; }
    bool GetPrintDescription() const { return printDescription; }
    wxString GetDescriptionText() const { return descriptionText; }
    wxString GetDescriptionCode() const { return descriptionCode; }

private:
    wxString name;
    bool printDescription = false;
    wxString descriptionText;  // printed in parentheses after the description title
    wxString descriptionCode;  // the rule text, printed as the wrapped body
};

// The catalogue in file order. A record's index is its position, which weapons
// store in their slots, so records are never reordered or removed.
class WeaponSAManager {
public:
    static constexpr int CAPACITY = 1000;

    WeaponSAManager();

    // Stores the record at the next position; false (nothing stored) when full.
    bool Add(const wxString& name, bool printDescription, const wxString& descriptionText,
             const wxString& descriptionCode);

    int GetCount() const { return count; }

    // "ERROR" for an index outside the stored records.
    wxString GetName(int i) const;
    wxString GetDescriptionText(int i) const;
    wxString GetDescriptionCode(int i) const;
    // false for an index outside the stored records.
    bool GetPrintDescription(int i) const;

private:
    bool Valid(int i) const { return i >= 0 && i < count; }

    int count = 0;
    std::vector<WeaponSARecord> records;  // CAPACITY entries, never resized
};

// Reads a weapon_sa.dat file (version 2) into the manager. All or nothing: a
// missing, mismatched, short or over-full file leaves the manager as it was.
DataFileStatus LoadWeaponSAFile(const wxString& path, WeaponSAManager& manager);
