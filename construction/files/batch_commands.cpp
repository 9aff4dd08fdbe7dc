/*
 * Runs a batch update or a batch PDF export over a folder's model files, and touches the editor
 * only through BatchCallbacks. RunBatch asks for confirmation, lists the folder, then loads each
 * file and saves or exports it, collecting one Line per file. Saves queued on the background
 * writer are resolved only after the loop, in listing order, and before the log is written. The
 * small text helpers supply the question, log title, log path and summary text that RunBatch uses.
 */
#include "files/batch_commands.h"

#include <optional>
#include <string>

#include <wx/msgdlg.h>

#include "dramik_constants.h"
#include "files/model_file_names.h"
#include "io/data_stream.h"
#include "io/file_names.h"
#include "io/number_text.h"
#include "model/model_file_format.h"
#include "ui/message_box.h"

namespace {

const wxString INFO_CAPTION = "DRAMIK Info";
const wxString OK_RESULT = "OK";
const wxString FAIL_RESULT = "FAIL";

}  // namespace

wxString BatchQuestion(BatchCommand command, bool unsavedChanges)
{
    // An update without unsaved changes gets an empty string, which RunBatch takes as no question;
    // an export always asks.
    if (command == BatchCommand::Update)
        return unsavedChanges ? "Unsaved changes will be lost!  Continue anyway?" : wxString();
    return unsavedChanges ? "Unsaved changes will be lost, and all official models will be printed!  Continue anyway?"
                          : "Print all official models?";
}

wxString BatchLogTitle(BatchCommand command)
{
    return "DRAMIK " + APP_VERSION +
           (command == BatchCommand::Update ? " Batch Update Log File" : " Batch PDF Export Log File");
}

wxString BatchLogPath(BatchCommand command, const wxString& baseFolder)
{
    return baseFolder + LOGS_FOLDER + (command == BatchCommand::Update ? BATCH_UPDATE_LOG_FILE : BATCH_PDF_LOG_FILE);
}

wxString BatchSummaryText(BatchCommand command, int totalFiles, int failed)
{
    return (command == BatchCommand::Update ? "Batch Update Summary:" : "Batch PDF Export Summary:") +
           wxString("\n\nTotal Files: ") + IntText(totalFiles) + "\nTotal Failed: " + IntText(failed);
}

BatchSummary RunBatch(BatchCommand command, const wxString& baseFolder, const wxString& folder, bool officialMode,
                      bool unsavedChanges, const BatchCallbacks& callbacks)
{
    BatchSummary summary;
    const wxString question = BatchQuestion(command, unsavedChanges);
    // A missing confirm callback counts as No, so the run stops with ran still false.
    if (!question.empty() && !(callbacks.confirm && callbacks.confirm(question)))
        return summary;

    // The export always works on the official models.
    const wxString modelFolder = command == BatchCommand::PdfExport ? OFFICIAL_MODELS_FOLDER : folder;
    const auto names = ListModelFolder(baseFolder + modelFolder);
    // No value means the folder could not be listed; the summary comes back with ran false and no
    // log is written.
    if (!names) {
        ShowMessageBox("No saved models found.", INFO_CAPTION, wxOK | wxICON_INFORMATION);
        return summary;
    }
    summary.ran = true;
    summary.totalFiles = static_cast<int>(names->size());
    summary.logLines.push_back(BatchLogTitle(command));

    // Declared before the saves that wait on it, so that it outlives them; its
    // end finishes every write, however the run ends.
    std::optional<BackgroundWriter> writer;
    // A writer exists only for an update that has queueSave; otherwise each save goes through
    // saveModel before the next file.
    if (command == BatchCommand::Update && callbacks.queueSave)
        writer.emplace();
    // One line per file, in listing order; a queued save's result is known
    // only once its write has finished.
    struct Line {
        wxString fileName;
        wxString result;
        // Empty unless the save was queued; calling it waits for that write and gives its result.
        std::function<bool()> pendingSave;
    };
    std::vector<Line> lines;
    lines.reserve(names->size());

    if (callbacks.beginReplay)
        callbacks.beginReplay();
    for (const wxString& fileName : *names) {
        const wxString path = baseFolder + modelFolder + fileName;
        // An earlier model saved under this name: check and load what it wrote.
        if (writer)
            writer->WaitForName(std::string(path.fn_str()));
        // A read-only user model is logged without being loaded, and it is later counted as failed
        // because its result is not OK.
        if (command == BatchCommand::Update && IsReadOnlyUserModel(path, modelFolder, officialMode)) {
            lines.push_back({fileName, "ERR - File Read-Only", {}});
            continue;
        }
        // The listing keeps model files only; this guards against anything else.
        if (!IsModelFileName(fileName))
            continue;
        // Without a loadModel callback, every file fails with the bare "ERR - " text.
        wxString result = callbacks.loadModel ? callbacks.loadModel(modelFolder, fileName) : wxString("ERR - ");
        std::function<bool()> pendingSave;
        if (command == BatchCommand::Update) {
            // A model that loaded but could not be written back is no update.
            if (result == OK_RESULT) {
                if (writer) {
                    pendingSave = callbacks.queueSave(*writer);
                    // An empty function from queueSave means the save could not be queued, so the
                    // file fails at once.
                    if (!pendingSave)
                        result = FAIL_RESULT;
                } else if (!(callbacks.saveModel && callbacks.saveModel())) {
                    result = FAIL_RESULT;
                }
            }
        } else if (result == OK_RESULT && !(callbacks.exportPdf && callbacks.exportPdf())) {
            result = FAIL_RESULT;
        }
        lines.push_back({fileName, result, std::move(pendingSave)});
    }
    if (callbacks.endReplay)
        callbacks.endReplay();

    // Each pending save is resolved here, after endReplay, so writes overlap the loading of later
    // models, and a failed write turns an OK line into FAIL. For example, three files with one
    // read-only file and one failed write give failed 2.
    for (Line& line : lines) {
        if (line.pendingSave && !line.pendingSave())
            line.result = FAIL_RESULT;
        if (line.result != OK_RESULT)
            ++summary.failed;
        summary.logLines.push_back(line.fileName + " - " + line.result);
    }
    // Nothing is written behind the log, New or the boxes.
    writer.reset();

    EnsureFolder(baseFolder + LOGS_FOLDER);
    const wxString logPath = BatchLogPath(command, baseFolder);
    summary.logWritten = WriteFileAtomically(logPath, CrLfLines(summary.logLines));
    // New runs before either box, whether or not the log was written.
    if (callbacks.newModel)
        callbacks.newModel();
    if (!summary.logWritten)
        ShowMessageBox(logPath + " could not be written!\nLog write operation failed!", "DRAMIK Error!",
                       wxOK | wxICON_ERROR);
    ShowMessageBox(BatchSummaryText(command, summary.totalFiles, summary.failed), INFO_CAPTION,
                   wxOK | wxICON_INFORMATION);
    return summary;
}
