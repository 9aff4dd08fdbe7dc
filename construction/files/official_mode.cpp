#include "files/official_mode.h"

#include <wx/filefn.h>
#include <wx/textfile.h>

const wxString PROGRAM_SETTINGS_FILE = "/data/dramik.cfg";
const wxString OFFICIAL_MARKER_FILE = "/ZEK_KT_FAQ_2.txt";
const wxString OFFICIAL_PHRASE_KEY = "official_phrase";

namespace {

// Opens a text file quietly: a missing file is no error worth a log line.
bool OpenText(wxTextFile& file, const wxString& path, const wxMBConv& conv)
{
    return wxFileExists(path) && file.Open(path, conv);
}

}  // namespace

wxString ReadOfficialPhrase(const wxString& baseFolder)
{
    wxTextFile file;
    if (!OpenText(file, baseFolder + PROGRAM_SETTINGS_FILE, wxConvUTF8))
        return wxString();
    const wxString prefix = OFFICIAL_PHRASE_KEY + "=";
    for (size_t i = 0; i < file.GetLineCount(); ++i) {
        const wxString& line = file.GetLine(i);
        if (line.StartsWith(prefix))
            return line.Mid(prefix.length());
    }
    return wxString();
}

wxString ReadOfficialMarkerLine(const wxString& baseFolder)
{
    wxTextFile file;
    if (!OpenText(file, baseFolder + OFFICIAL_MARKER_FILE, wxConvAuto()) || file.GetLineCount() == 0)
        return wxString();
    return file.GetFirstLine();
}

bool IsOfficialModeUnlocked(const wxString& baseFolder)
{
    const wxString phrase = ReadOfficialPhrase(baseFolder);
    // An empty phrase would match a missing marker file: it never unlocks.
    if (phrase.empty())
        return false;
    return ReadOfficialMarkerLine(baseFolder) == phrase;
}
