/*
 * Reads the pass phrase from the settings file and the first line of the marker file. Official
 * mode unlocks only when both are present and equal.
 */
#include "files/official_mode.h"

#include <vector>

#include <wx/convauto.h>

#include "io/data_stream.h"

const wxString PROGRAM_SETTINGS_FILE = "/data/dramik.cfg";
const wxString OFFICIAL_MARKER_FILE = "/ZEK_KT_FAQ_2.txt";
const wxString OFFICIAL_PHRASE_KEY = "official_phrase";

wxString ReadOfficialPhrase(const wxString& baseFolder)
{
    // A missing or unreadable file is quietly no phrase.
    std::vector<wxString> lines;
    if (!ReadTextFileLines(baseFolder + PROGRAM_SETTINGS_FILE, wxConvUTF8, lines))
        return wxString();
    const wxString prefix = OFFICIAL_PHRASE_KEY + "=";
    // Lines are scanned in order and the first one with the key prefix wins; its value is taken
    // untrimmed.
    for (const wxString& line : lines) {
        if (line.StartsWith(prefix))
            return line.Mid(prefix.length());
    }
    return wxString();
}

wxString ReadOfficialMarkerLine(const wxString& baseFolder)
{
    std::vector<wxString> lines;
    // The marker file's encoding is detected by wxConvAuto, while the settings file is always read
    // as UTF-8.
    if (!ReadTextFileLines(baseFolder + OFFICIAL_MARKER_FILE, wxConvAuto(), lines) || lines.empty())
        return wxString();
    return lines.front();
}

bool IsOfficialModeUnlocked(const wxString& baseFolder)
{
    const wxString phrase = ReadOfficialPhrase(baseFolder);
    // An empty phrase would match a missing marker file: it never unlocks.
    if (phrase.empty())
        return false;
    return ReadOfficialMarkerLine(baseFolder) == phrase;
}
