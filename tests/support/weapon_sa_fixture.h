#pragma once
// Writes weapon_sa.dat files for tests and the sample data.

#include <cstdint>
#include <string>
#include <vector>

#include <wx/string.h>

// One record with every field the file holds, in file order.
struct WeaponSAFileRecord {
    wxString name;
    wxString descriptionText;
    wxString descriptionCode;
    std::int32_t printFlag = 0;  // 1 prints the description; any other value does not
};

// Version, count, then the records.
std::string WeaponSAFileBytes(const std::vector<WeaponSAFileRecord>& records, std::int32_t version = 2);
