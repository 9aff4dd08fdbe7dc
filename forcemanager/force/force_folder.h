#pragma once
// The forces folder as Open and Save see it: which files are force files, the
// sorted list the chooser offers, and the force name a file name stands for.
// Also the entry counts of the force header's two lists, so that a force file's
// selections can be checked before anything of the current force changes.

#include <vector>

#include <wx/string.h>

class FactionTable;

extern const wxString FORCE_FILE_EXTENSION;  // ".zfl"
// The chooser offers at most this many files; the rest of a larger folder is left out.
constexpr int MAX_LISTED_FORCE_FILES = 9999;

// A name ending in ".zfl" in any case, with something before the extension.
bool IsForceFileName(const wxString& fileName);
// The force files of a folder: regular files only, no hidden files, sorted by
// name, at most MAX_LISTED_FORCE_FILES. Empty for a missing folder.
std::vector<wxString> ListForceFiles(const wxString& folder);
// The file name less its last four characters.
wxString ForceNameFromFileName(const wxString& fileName);

// Entries of the faction box built from the table: the factions that are not
// hidden, faction 9 left out. Their order is the box's; only the count and the
// id of an entry are needed here.
int FactionEntryCount(const FactionTable& factions);
// The faction id of faction box entry `entry` (the box's sort applied); -1
// outside the entries.
int FactionIdOfEntry(const FactionTable& factions, int entry);
// Entries of the doctrine box for a faction id: its doctrines that are not
// hidden. Faction 0 (no affiliation) and a typed faction (-1) offer faction 7's.
int DoctrineEntryCount(const FactionTable& factions, int factionId);
