#pragma once
// Writes factions files from plain descriptions of the factions.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/string.h>

struct ManufacturerFixture {
    wxString name;
    bool hidden = false;
};

struct DoctrineFixture {
    wxString name;
    std::int32_t value = 0;
    wxString text2;
    wxString text3;
    bool hidden = false;
};

struct FactionFixture {
    wxString name;
    wxString name2;
    std::array<std::int32_t, 5> squadSizes{};
    bool hidden = false;
    std::vector<ManufacturerFixture> manufacturers;
    std::vector<DoctrineFixture> doctrines;
};

// The hidden flags of a list packed 30 to a word: bit j of word w is entry 30w + j.
std::vector<std::int32_t> PackHiddenFlags(const std::vector<bool>& hidden);

// The bytes of a factions file: version, count, the faction records and flag
// words, then the manufacturer lists and the doctrine lists, each as all
// counts, then all entries, then all flag words, faction after faction.
std::string FactionsFileBytes(const std::vector<FactionFixture>& factions, int version = 5);
