/*
 * Loads the generator's two class-weight tables from data/Generation.dat and answers single
 * weights from them. ReadGenerationFile checks the version word and the length before copying any
 * cell, and GeneratorTables::Load turns a failure into a fatal message box. Until a successful
 * read, every weight is 1.
 */
#include "generator/generator_tables.h"

#include <string>

#include <wx/filefn.h>
#include <wx/msgdlg.h>

#include "generator/random_draws.h"
#include "io/data_file.h"
#include "io/data_stream.h"
#include "ui/message_box.h"

GenerationClassTables::GenerationClassTables()
{
    for (Table* table : {&classTable1, &classTable2})
        for (auto& row : *table)
            row.fill(1);
}

GenerationFileStatus ReadGenerationFile(const wxString& path, GenerationClassTables& tables)
{
    std::string bytes;
    // A file that cannot be read at all reports NotFound, before any version check.
    if (!ReadWholeFile(path, bytes))
        return GenerationFileStatus::NotFound;
    DataReader reader(std::move(bytes));
    std::int32_t version = 0;
    if (!reader.ReadInt32(version) || version != GENERATION_FILE_VERSION)
        return GenerationFileStatus::WrongVersion;
    // A short file would leave cells undefined: it is refused as a file of
    // another layout, before any cell is taken.
    if (reader.Remaining() < GENERATION_FILE_SIZE - 4)
        return GenerationFileStatus::WrongVersion;
    // Each ReadInt32 result goes unchecked because the length test above already guaranteed 400
    // bytes for the 100 cells.
    GenerationClassTables read;
    for (GenerationClassTables::Table* table : {&read.classTable1, &read.classTable2})
        for (auto& row : *table)
            for (std::int32_t& cell : row)
                reader.ReadInt32(cell);
    tables = read;
    return GenerationFileStatus::Ok;
}

wxString GenerationFileMessage(GenerationFileStatus status)
{
    // Ok has no message and answers an empty string.
    switch (status) {
    case GenerationFileStatus::Ok:
        break;
    case GenerationFileStatus::NotFound:
        return "Generation.dat Not Found!!!\n\nVOSKU exiting.";
    case GenerationFileStatus::WrongVersion:
        return "Generation.dat file version mismatch!\nPlease re-install.\n\nVOSKU exiting.";
    }
    return wxString();
}

GeneratorTables::GeneratorTables()
{
    // The clock's seconds % 4000 steps: the only difference between two runs' draws.
    AdvanceRandomEngineByClock();
}

bool GeneratorTables::Load()
{
    // The path is built from the current working folder, so running from another folder looks for
    // a different file.
    const GenerationFileStatus status = ReadGenerationFile(wxGetCwd() + "/data/Generation.dat", tables);
    if (status == GenerationFileStatus::Ok)
        return true;
    ShowMessageBox(GenerationFileMessage(status), FatalCaption(AppKind::ForceManager), wxICON_ERROR);
    return false;
}

namespace {

// Converts the 1-based class and column to array indices: class 3, column 7 reads row 2, entry 6.
// Any argument outside 1..5 or 1..10 weighs 0 instead of indexing past the array.
std::int32_t Cell(const GenerationClassTables::Table& table, int classNumber, int dtBias)
{
    if (classNumber < 1 || classNumber > GenerationClassTables::CLASSES || dtBias < 1 ||
        dtBias > GenerationClassTables::COLUMNS)
        return 0;
    return table[classNumber - 1][dtBias - 1];
}

}  // namespace

std::int32_t GeneratorTables::VehicleClassWeight(int classNumber, int dtBias) const
{
    return Cell(tables.classTable1, classNumber, dtBias);
}

std::int32_t GeneratorTables::ModelClassWeight(int classNumber, int dtBias) const
{
    return Cell(tables.classTable2, classNumber, dtBias);
}
