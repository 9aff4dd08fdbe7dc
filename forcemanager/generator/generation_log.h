#pragma once
// The generation log: the lines a run collects in memory, the fixed texts of
// its exits, and the file in data/logs/ that receives them once the run ends.

#include <vector>

#include <wx/string.h>

// The settings that the log's header lines show.
struct GenerationLogHeader {
    wxString time;            // "2026-12-13T18:05:09"
    wxString faction;         // the faction box's text
    wxString doctrine;        // the doctrine choice's text
    wxString tvp;             // the TVP box's text
    int tvpReserve = 10;
    int primarySecondary = 50;
    int dtBias = 5;
    int slider[28] = {};      // bias slider values by slot
};

// Lines 1 to 11 of the log.
std::vector<wxString> GenerationLogHeaderLines(const GenerationLogHeader& header);
// The local time as the log's second line writes it.
wxString GenerationLogTime();

// The separator before a squad kind's lines: 40 hyphens and the kind's code.
wxString GenerationSeparator(const wxString& code);
// "Min Cost: <min> Max Cost: <max>".
wxString GenerationCostsLine(int minimumCost, int remaining);
// The overspending text, one line holding two line breaks.
wxString GenerationOverspentText(int remaining, const wxString& lastSquad);

// The primary (1..4) and secondary (1..5) kind names; "" outside.
wxString GeneratedKindName(bool primary, int kind);

// The logs folder under the base folder (made when missing, owner-writable
// only for others: 0755) and the log file, created empty when missing and
// left as it is otherwise. Answers the log file's path.
wxString PrepareGenerationLogFile(const wxString& baseFolder);
// Replaces the log file with the lines in UTF-8, each ended by CR LF, written
// to a temporary file first. False when it could not be written.
bool WriteGenerationLog(const wxString& path, const std::vector<wxString>& lines);
