/*
 * Holds the path and message texts of each game data file and builds the fatal message shown when
 * one fails to load. It also holds the common opening of every data file: read it whole, check its
 * version word, then read its record count. TextsOf is the one table that the path and message
 * functions look up; only Factions has texts that depend on the program.
 */
#include "io/data_file.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

#include "ui/message_box.h"

namespace {

struct FileTexts {
    const char* path;
    const char* notFound;   // the name as the "not found" box writes it, with its tail
    const char* mismatch;   // the name as the version box writes it, with its tail
    const char* damaged;    // the name in the box of a damaged file
};

FileTexts TextsOf(DataFile file, AppKind app)
{
    switch (file) {
    case DataFile::Weapons:
        return {"/data/weapons.dat", "Weapon.dat not found!", "Weapons.dat file version mismatch!", "Weapons.dat"};
    case DataFile::SpecialAbilities:
        return {"/data/sa.dat", "Sa.dat not found!", "Sa.dat file version mismatch!", "Sa.dat"};
    case DataFile::WeaponSA:
        return {"/data/weapon_sa.dat", "weapon_sa.dat not found!", "weapon_sa.dat file version mismatch!",
                "weapon_sa.dat"};
    case DataFile::Upgrades:
        return {"/data/upgrades.dat", "Upgrades.dat not found!", "Upgrades.dat file version mismatch!",
                "Upgrades.dat"};
    case DataFile::Support:
        return {"/data/support.dat", "Support.dat not found!", "Support.dat file version mismatch!", "Support.dat"};
    case DataFile::Factions:
        if (app == AppKind::Construction)
            return {"/data/factions.dat", "Factions.dat not found!", "Factions.dat file version mismatch!!!",
                    "Factions.dat"};
        return {"/data/factions.dat", "Factions.dat Not Found!!!", "Factions.dat file version mismatch!",
                "Factions.dat"};
    }
    // Reached only by a value outside the listed files.
    return {"", "", "", ""};
}

}  // namespace

wxString DataFilePath(const wxString& baseFolder, DataFile file)
{
    // The path is the same for every program, so any AppKind serves here.
    return baseFolder + TextsOf(file, AppKind::ForceManager).path;
}

wxString DataFileMessage(DataFile file, DataFileStatus status, AppKind app)
{
    const FileTexts texts = TextsOf(file, app);
    wxString head;
    switch (status) {
    case DataFileStatus::Ok:
        return wxString();
    case DataFileStatus::NotFound:
        head = texts.notFound;
        break;
    case DataFileStatus::WrongVersion:
        head = texts.mismatch;
        break;
    case DataFileStatus::Damaged:
        head = wxString(texts.damaged) + " is damaged!";
        break;
    }
    // For example WeaponSA with Damaged gives "weapon_sa.dat is damaged!", then "Please
    // re-install.", a blank line, and the short name followed by " exiting.".
    return head + "\nPlease re-install.\n\n" + AppShortName(app) + " exiting.";
}

wxString FatalCaption(AppKind app)
{
    return wxGetTranslation(AppShortName(app) + " Fatal Error!");
}

void ShowDataFileFatalBox(DataFile file, DataFileStatus status, AppKind app)
{
    ShowMessageBox(DataFileMessage(file, status, app), FatalCaption(app), wxICON_ERROR);
}

DataFileStatus OpenDataFile(const wxString& path, std::int32_t version, DataReader& reader, std::int32_t& count)
{
    std::string bytes;
    // Any failure to read the whole file counts as NotFound, whether the file is missing or not.
    if (!ReadWholeFile(path, bytes))
        return DataFileStatus::NotFound;
    // The reader now owns the file's bytes; whatever the caller's reader held before is replaced.
    reader = DataReader(std::move(bytes));
    std::int32_t fileVersion = 0;
    // A file too short to hold its version cannot be of this format.
    if (!reader.ReadInt32(fileVersion))
        return DataFileStatus::Damaged;
    // The version is checked before the count, so a file of another version is WrongVersion even
    // if it ends early.
    if (fileVersion != version)
        return DataFileStatus::WrongVersion;
    if (!reader.ReadInt32(count))
        return DataFileStatus::Damaged;
    return DataFileStatus::Ok;
}
