#pragma once
// "Batch Update" and "Batch Export Official PDFs": every model file of a folder
// in turn is loaded into the editor and saved again, or loaded and its design
// card exported, with one log line per file and a summary box at the end. The
// window supplies what touches the editor through the callbacks.
//
// An update may hand each saved model's bytes to one background writer, which
// writes them in order while the next model is loaded. The run then waits for
// pending writes to a file of the same name before it checks or loads a file,
// and for all of them before it writes the log: the files, the log and the
// boxes are what saving each model at once gives.

#include <functional>
#include <vector>

#include <wx/string.h>

#include "io/background_writer.h"

enum class BatchCommand { Update, PdfExport };

struct BatchCallbacks {
    // Asks a question over the main window ("Please confirm", Yes and No); true for Yes.
    std::function<bool(const wxString& question)> confirm;
    // Loads a model file into the editor in batch mode (refreshing the
    // affiliation list first): "OK" or an "ERR - " text.
    std::function<wxString(const wxString& folder, const wxString& fileName)> loadModel;
    // Update only: saves the loaded model in batch mode; true when it was written.
    std::function<bool()> saveModel;
    // Update only, used instead of saveModel when set: saves the loaded model
    // in batch mode, its file written by writer (which the run owns). Answers
    // the save's result: called once, later, it waits for the write if there
    // was one and answers true when the file was written.
    std::function<std::function<bool()>(BackgroundWriter& writer)> queueSave;
    // Export only: exports the loaded model's card in batch mode; true when written.
    std::function<bool()> exportPdf;
    // Empties the editor at the end (New).
    std::function<void()> newModel;
    // Called before the first model and after the last, before New: the
    // window may keep its display still in between.
    std::function<void()> beginReplay;
    std::function<void()> endReplay;
};

struct BatchSummary {
    bool ran = false;          // false: answered No, or the folder could not be opened
    int totalFiles = 0;
    int failed = 0;
    bool logWritten = false;
    std::vector<wxString> logLines;
};

// The question asked before a run; "" when none is asked (an update without
// unsaved changes).
wxString BatchQuestion(BatchCommand command, bool unsavedChanges);
// "DRAMIK 1.8.18 Batch Update Log File" / "... Batch PDF Export Log File".
wxString BatchLogTitle(BatchCommand command);
// base + "/data/logs/" + the command's log file name.
wxString BatchLogPath(BatchCommand command, const wxString& baseFolder);
// "Batch Update Summary:\n\nTotal Files: n\nTotal Failed: m" and the export's.
wxString BatchSummaryText(BatchCommand command, int totalFiles, int failed);

// Runs a command over base + folder (the export always over the official
// folder). The log (UTF-8, CR LF, replacing the previous one) is written
// through a temporary file once every model's file is written; a log that
// cannot be written is reported before the summary box. A folder that cannot
// be opened shows "No saved models found." and writes no log. No write is
// pending when it returns.
BatchSummary RunBatch(BatchCommand command, const wxString& baseFolder, const wxString& folder, bool officialMode,
                      bool unsavedChanges, const BatchCallbacks& callbacks);
