/*
 * Keeps weapon special abilities in a fixed table filled in file order, and loads weapon_sa.dat
 * into it. LoadWeaponSAFile parses every record into a local list first. It adds them only when
 * the whole read succeeded, and asks the reader for no more records than the manager has room
 * left. Add then places each record at the next free position.
 */
#include "catalogues/weapon_sa_catalogue.h"

void WeaponSARecord::Set(const wxString& name_, bool printDescription_, const wxString& descriptionText_,
                         const wxString& descriptionCode_)
{
    name = name_;
    printDescription = printDescription_;
    descriptionText = descriptionText_;
    descriptionCode = descriptionCode_;
}

// All CAPACITY records exist from the start and count marks how many are in use, so Add fills by
// index and the vector never grows.
WeaponSAManager::WeaponSAManager() : records(CAPACITY) {}

bool WeaponSAManager::Add(const wxString& name, bool printDescription, const wxString& descriptionText,
                          const wxString& descriptionCode)
{
    if (count >= CAPACITY)
        return false;
    records[count].Set(name, printDescription, descriptionText, descriptionCode);
    ++count;
    return true;
}

wxString WeaponSAManager::GetName(int i) const
{
    return Valid(i) ? records[i].GetName() : wxString("ERROR");
}

wxString WeaponSAManager::GetDescriptionText(int i) const
{
    return Valid(i) ? records[i].GetDescriptionText() : wxString("ERROR");
}

wxString WeaponSAManager::GetDescriptionCode(int i) const
{
    return Valid(i) ? records[i].GetDescriptionCode() : wxString("ERROR");
}

bool WeaponSAManager::GetPrintDescription(int i) const
{
    return Valid(i) && records[i].GetPrintDescription();
}

namespace {

struct WeaponSAFileEntry {
    wxString name;
    wxString descriptionText;
    wxString descriptionCode;
    bool printDescription = false;
};

}  // namespace

DataFileStatus LoadWeaponSAFile(const wxString& path, WeaponSAManager& manager)
{
    std::vector<WeaponSAFileEntry> entries;
    const auto parse = [](DataReader& reader, WeaponSAFileEntry& entry) {
        std::int32_t print = 0;
        const bool ok = reader.ReadString(entry.name) && reader.ReadString(entry.descriptionText) &&
                        reader.ReadString(entry.descriptionCode) && reader.ReadInt32(print);
        // The print flag is compared with 1, not decoded as a flag word.
        entry.printDescription = print == 1;
        return ok;
    };
    // The room left, not the whole capacity: a manager already holding 990 records accepts a file
    // of at most 10, and a longer one is Damaged.
    const int room = WeaponSAManager::CAPACITY - manager.GetCount();
    const DataFileStatus status = ReadDataRecords(path, WEAPON_SA_FILE_VERSION, room, parse, entries);
    if (status != DataFileStatus::Ok)
        return status;
    // The file's count was checked against room, so none of these Adds finds the table full.
    for (const WeaponSAFileEntry& e : entries)
        manager.Add(e.name, e.printDescription, e.descriptionText, e.descriptionCode);
    return DataFileStatus::Ok;
}
