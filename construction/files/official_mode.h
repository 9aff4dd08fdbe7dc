#pragma once
// The official mode of the model designer, for the people who keep the official
// model files. It is on for a run when the marker file in the base folder holds
// the configured pass phrase on its first line.
//
// The pass phrase is not part of the program. It is a setting of the program's
// configuration file, base folder + "/data/dramik.cfg": a UTF-8 text file of
// lines "key=value"; empty lines and lines beginning with "#" are ignored, and
// so are unknown keys. The phrase is the line
//     official_phrase=<pass phrase>
// where everything after the first "=" up to the end of the line is the phrase,
// blanks included (nothing is trimmed); the first such line counts. Without the
// file, without the line or with an empty phrase the official mode stays off.
// The phrase is never logged or shown.

#include <wx/string.h>

// Below the base folder.
extern const wxString PROGRAM_SETTINGS_FILE;  // "/data/dramik.cfg"
extern const wxString OFFICIAL_MARKER_FILE;   // "/ZEK_KT_FAQ_2.txt"
extern const wxString OFFICIAL_PHRASE_KEY;    // "official_phrase"

// The configured pass phrase; empty when it is not configured.
wxString ReadOfficialPhrase(const wxString& baseFolder);

// The first line of the marker file; empty for a missing, unreadable or empty file.
wxString ReadOfficialMarkerLine(const wxString& baseFolder);

// True when a pass phrase is configured and the marker file's first line equals
// it exactly (case-sensitive, nothing trimmed).
bool IsOfficialModeUnlocked(const wxString& baseFolder);
