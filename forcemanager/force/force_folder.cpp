/*
 * Recognises force files by their extension, lists a folder's force files in sorted order and
 * turns a file name into a force name. It also counts the entries of the faction and doctrine
 * lists from the faction table. Each faction query rebuilds the same filtered, name-sorted list,
 * so an entry index means the same faction in the count and in the id lookup.
 */
#include "force/force_folder.h"

#include <algorithm>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "catalogues/faction_table.h"
#include "lists/name_id_list.h"

const wxString FORCE_FILE_EXTENSION = ".zfl";

namespace {

// Faction 7's doctrines are offered when no faction or a typed one is chosen;
// faction 9 is never offered in the faction box.
constexpr int DEFAULT_DOCTRINE_FACTION = 7;
constexpr int UNLISTED_FACTION = 9;

// Sorting after every faction has been added makes the entry indexes follow name order rather than
// table order. The list is rebuilt on every call, so each count or lookup walks the whole table.
NameIdList FactionEntries(const FactionTable& factions)
{
    NameIdList list;
    for (int f = 0; f < factions.GetFactionCount(); ++f)
        if (!factions.IsFactionHidden(f) && f != UNLISTED_FACTION)
            list.Add(factions.GetFactionName(f), f, f == DEFAULT_DOCTRINE_FACTION);
    list.SortByName();
    return list;
}

}  // namespace

bool IsForceFileName(const wxString& fileName)
{
    const std::size_t n = FORCE_FILE_EXTENSION.length();
    // The length test refuses a bare ".zfl". For example, "a.ZFL" has length 5 > 4, and its last
    // four characters match, ignoring case.
    return fileName.length() > n && fileName.Right(n).CmpNoCase(FORCE_FILE_EXTENSION) == 0;
}

std::vector<wxString> ListForceFiles(const wxString& folder)
{
    std::vector<wxString> names;
    // Silences wx log messages until the function returns, so a failed open gives an empty list
    // without any message.
    wxLogNull quiet;  // a folder that cannot be opened is the same as none
    if (!wxDirExists(folder))
        return names;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    wxString name;
    // Without wxDIR_HIDDEN the listing leaves out names that start with ".".
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES); more; more = dir.GetNext(&name))
        if (IsForceFileName(name) && wxFileName::FileExists(folder + "/" + name))
            names.push_back(name);
    // The sort comes before the cut, so a large folder keeps the first names in sorted order.
    std::sort(names.begin(), names.end());
    if (names.size() > static_cast<std::size_t>(MAX_LISTED_FORCE_FILES))
        names.resize(static_cast<std::size_t>(MAX_LISTED_FORCE_FILES));
    return names;
}

wxString ForceNameFromFileName(const wxString& fileName)
{
    const std::size_t n = FORCE_FILE_EXTENSION.length();
    // The extension is not checked here. "Alpha.zfl" gives "Alpha", and a name of four characters
    // or fewer gives "".
    return fileName.length() > n ? fileName.Left(fileName.length() - n) : wxString();
}

int FactionEntryCount(const FactionTable& factions)
{
    return FactionEntries(factions).GetCount();
}

int FactionIdOfEntry(const FactionTable& factions, int entry)
{
    return FactionEntries(factions).GetID(entry);
}

int DoctrineEntryCount(const FactionTable& factions, int factionId)
{
    // Any id of 0 or below uses faction 7's doctrines, so both 0 and -1 count faction 7.
    const int f = factionId <= 0 ? DEFAULT_DOCTRINE_FACTION : factionId;
    int count = 0;
    for (int d = 0; d < factions.GetDoctrineCount(f); ++d)
        if (!factions.IsDoctrineHidden(f, d))
            ++count;
    return count;
}
