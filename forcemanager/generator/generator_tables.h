#pragma once
// The generator's class tables from data/Generation.dat: for each damage-track
// class and each "DT Bias" column, how often the generator picks that class.

#include <array>
#include <cstddef>
#include <cstdint>

#include <wx/string.h>

// Two tables of 5 classes x 10 DT Bias columns, row-major (class 1's ten columns
// first). Table 1 weights vehicles (classes 1 to 4; row 5 is kept but unused),
// table 2 every other model type (classes 1 to 5).
struct GenerationClassTables {
    static constexpr int CLASSES = 5;
    static constexpr int COLUMNS = 10;
    using Table = std::array<std::array<std::int32_t, COLUMNS>, CLASSES>;

    Table classTable1;
    Table classTable2;

    // Every cell 1: what the generator uses until the file is read.
    GenerationClassTables();
};

constexpr std::int32_t GENERATION_FILE_VERSION = 2;
// Version word and the two tables: 4 + 2 x 200 bytes.
constexpr std::size_t GENERATION_FILE_SIZE = 404;

enum class GenerationFileStatus { Ok, NotFound, WrongVersion };

// Reads the file into tables. A file shorter than the whole layout, or of
// another version, is WrongVersion; the tables change only on Ok.
GenerationFileStatus ReadGenerationFile(const wxString& path, GenerationClassTables& tables);

// The texts of the two fatal boxes.
wxString GenerationFileMessage(GenerationFileStatus status);

class GeneratorTables {
public:
    // Both tables all 1; advances the shared random engine by a time-dependent
    // number of steps, the only variation between two runs.
    GeneratorTables();

    // Reads "/data/Generation.dat" under the working folder. On failure shows
    // its fatal box (no parent window) and answers false; the tables keep their 1s.
    bool Load();

    // The weight of class classNumber (1..5) in DT Bias column dtBias (1..10) of
    // table 1 (vehicles) or table 2 (other models); 0 outside the tables.
    std::int32_t VehicleClassWeight(int classNumber, int dtBias) const;
    std::int32_t ModelClassWeight(int classNumber, int dtBias) const;

    const GenerationClassTables& Tables() const { return tables; }

private:
    GenerationClassTables tables;
};
