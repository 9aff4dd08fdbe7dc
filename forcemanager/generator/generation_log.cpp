/*
 * Builds the text of the generator's log and writes it to a file. The header lines come from a
 * GenerationLogHeader, and small helpers give the fixed texts for the separators, the cost line,
 * the overspending message and the kind names by number. PrepareGenerationLogFile makes the logs
 * folder and the file and returns the path. WriteGenerationLog then writes the collected lines to
 * that path.
 */
#include "generator/generation_log.h"

#include <wx/datetime.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include "io/data_stream.h"
#include "vosku_constants.h"

namespace {

// Each value is followed by a percent sign and a space, so {10, 50, 5} gives "10% 50% 5% ",
// trailing space included.
wxString PercentLine(std::initializer_list<int> values)
{
    wxString line;
    for (int v : values)
        line += wxString::Format("%i", v) + "% ";
    return line;
}

}  // namespace

std::vector<wxString> GenerationLogHeaderLines(const GenerationLogHeader& h)
{
    // The 28 slider values fill seven lines in groups of 4, 5, 3, 8, 2, 3 and 3. With the title,
    // time, faction and settings lines this makes eleven lines.
    const int* s = h.slider;
    return {
        "VOSKU " + APP_VERSION + " Generation Log File",
        h.time,
        h.faction + " : " + h.doctrine + " - " + h.tvp + " TV",
        PercentLine({h.tvpReserve, h.primarySecondary, h.dtBias}),
        PercentLine({s[0], s[1], s[2], s[3]}),
        PercentLine({s[4], s[5], s[6], s[7], s[8]}),
        PercentLine({s[9], s[10], s[11]}),
        PercentLine({s[12], s[13], s[14], s[15], s[16], s[17], s[18], s[19]}),
        PercentLine({s[20], s[21]}),
        PercentLine({s[22], s[23], s[24]}),
        PercentLine({s[25], s[26], s[27]}),
    };
}

wxString GenerationLogTime()
{
    const wxDateTime now = wxDateTime::Now();
    // The local date and time are joined by "T", for example 2026-12-13T18:05:09.
    return now.Format("%Y-%m-%d") + "T" + now.Format("%H:%M:%S");
}

wxString GenerationSeparator(const wxString& code)
{
    // The code follows the hyphens directly, with no space between them.
    return wxString('-', 40) + code;
}

wxString GenerationCostsLine(int minimumCost, int remaining)
{
    return wxString::Format("Min Cost: %i Max Cost: %i", minimumCost, remaining);
}

wxString GenerationOverspentText(int remaining, const wxString& lastSquad)
{
    return wxString::Format("Last Squad Overspent!\nRemaining TV: %i\nLast Squad: ", remaining) + lastSquad;
}

wxString GeneratedKindName(bool primary, int kind)
{
    static const char* const primaryNames[] = {"Attack", "Infantry", "Mech. Infantry", "Specialist"};
    static const char* const secondaryNames[] = {"Fire Support", "Flight", "Mortar", "Recon", "Transport"};
    // The number is one-based into the table. A kind outside the range, such as the -1 the run
    // holds before its first squad, gives an empty name.
    if (primary)
        return kind >= 1 && kind <= 4 ? wxString(primaryNames[kind - 1]) : wxString();
    return kind >= 1 && kind <= 5 ? wxString(secondaryNames[kind - 1]) : wxString();
}

wxString PrepareGenerationLogFile(const wxString& baseFolder)
{
    // wxLogNull silences wx error messages while it is in scope, so a failed mkdir or create
    // passes unreported.
    wxLogNull quiet;  // neither step reports a failure; the write at the end does
    const wxString folder = baseFolder + LOGS_FOLDER;
    if (!wxDirExists(folder))
        wxMkdir(folder, 0755);
    const wxString path = folder + GENERATOR_LOG_FILE;
    if (!wxFileExists(path)) {
        wxFile file;
        // The file is created only when missing, with no overwrite, so an existing log stays
        // untouched until the write.
        file.Create(path, false, wxS_DEFAULT);
    }
    return path;
}

bool WriteGenerationLog(const wxString& path, const std::vector<wxString>& lines)
{
    return WriteFileAtomically(path, CrLfLines(lines));
}
