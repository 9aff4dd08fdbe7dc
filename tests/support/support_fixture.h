#pragma once
// Writes support.dat files for tests and the sample data.

#include <cstdint>
#include <string>
#include <vector>

#include <wx/string.h>

// One record with every field the file holds, in file order.
struct SupportFileRecord {
    wxString name;
    wxString range;
    wxString extraText;
    wxString tpr;
    wxString rav;
    std::int32_t tv = 0;
    wxString descriptionTitle;
    wxString descriptionText;
    wxString descriptionCode;
    std::int32_t flagWord = 0;  // written as given, so tests can store words outside the 5 flags
};

// The flag word of the five flags, bit 0 first.
std::int32_t SupportFlagWord(bool listed, bool needsCombatEngineer, bool needsFIST, bool onePerSquad,
                             bool printDescription);

// Version, count, then the records.
std::string SupportFileBytes(const std::vector<SupportFileRecord>& records, std::int32_t version = 6);
