#pragma once
// What the readers of the game data files share: the outcome of a read, the
// fatal boxes of each file, and reading a counted block of records.

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "io/data_stream.h"
#include "ui/app_kind.h"

enum class DataFileStatus {
    Ok,
    NotFound,      // missing or unreadable
    WrongVersion,  // the version word differs from the reader's
    Damaged,       // ends early, or holds more records than the table
};

enum class DataFile { Weapons, SpecialAbilities, WeaponSA, Upgrades, Support, Factions };

// The path of the file under a base folder ("/data/weapons.dat" and so on).
wxString DataFilePath(const wxString& baseFolder, DataFile file);

// The message of a failed read, as the program shows it in its fatal box.
wxString DataFileMessage(DataFile file, DataFileStatus status, AppKind app);
// The caption of the fatal boxes: the short name followed by " Fatal Error!".
wxString FatalCaption(AppKind app);
// Shows the fatal box of a failed read: error icon, OK, no parent window.
void ShowDataFileFatalBox(DataFile file, DataFileStatus status, AppKind app);

// Opens a data file, checks its version and reads the record count, leaving the
// reader at the first record. A count of 0 or less is no record.
DataFileStatus OpenDataFile(const wxString& path, std::int32_t version, DataReader& reader, std::int32_t& count);

// Reads a whole file of counted records: parse(reader, record) reads one record.
// Either every record is returned with Ok, or nothing is: a count beyond the
// capacity or a file that ends early is Damaged.
template <class Record, class Parse>
DataFileStatus ReadDataRecords(const wxString& path, std::int32_t version, int capacity, Parse parse,
                               std::vector<Record>& out)
{
    out.clear();
    DataReader reader{std::string()};
    std::int32_t count = 0;
    const DataFileStatus status = OpenDataFile(path, version, reader, count);
    if (status != DataFileStatus::Ok)
        return status;
    if (count > capacity)
        return DataFileStatus::Damaged;
    std::vector<Record> records;
    records.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (std::int32_t i = 0; i < count; ++i) {
        Record record{};
        if (!parse(reader, record) || !reader.Ok())
            return DataFileStatus::Damaged;
        records.push_back(std::move(record));
    }
    out = std::move(records);
    return DataFileStatus::Ok;
}
