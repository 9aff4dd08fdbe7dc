#include "library/model_library.h"


#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "io/data_stream.h"
#include "library/model_file_reader.h"
#include "model/model_file_format.h"
#include "ui/message_box.h"
#include "vosku_constants.h"

wxString LoadLogHeading()
{
    return APP_SHORT_NAME + " " + APP_VERSION + " Log File";
}

std::vector<wxString> ListModelFiles(const wxString& folder)
{
    return ReadModelFolder(folder).value_or(std::vector<wxString>());
}

void LoadModelFolder(const wxString& baseFolder, const wxString& subFolder, ModelFileReader& reader,
                     ModelList& library, ModelLoadLog& loadLog, bool& modelLoadFailed)
{
    const wxString folder = baseFolder + subFolder;
    for (const wxString& fileName : ListModelFiles(folder))
        if (reader.LoadModelFile(folder, fileName, library, loadLog) == ModelFileResult::Failed)
            modelLoadFailed = true;
}

void LoadModelLibrary(const wxString& baseFolder, ModelFileReader& reader, ModelList& library,
                      bool& modelLoadFailed)
{
    const wxString logsFolder = baseFolder + LOGS_FOLDER;
    if (!wxDirExists(logsFolder)) {
        wxLogNull quiet;  // a folder that cannot be made is not reported
        wxMkdir(logsFolder);
    }

    ModelLoadLog loadLog;
    loadLog.AddLine(LoadLogHeading());
    LoadModelFolder(baseFolder, OFFICIAL_MODELS_FOLDER, reader, library, loadLog, modelLoadFailed);
    LoadModelFolder(baseFolder, USER_MODELS_FOLDER, reader, library, loadLog, modelLoadFailed);

    // The log replaces the one of the last start; a failed write is not reported.
    const wxString logPath = logsFolder + LOAD_LOG_FILE;
    WriteFileAtomically(logPath, loadLog.Text());

    if (!modelLoadFailed) {
        if (wxFileExists(logPath)) {
            wxLogNull quiet;
            wxRemoveFile(logPath);
        }
        return;
    }
    ShowMessageBox("Model(s) failed to load.\nSee " + LOAD_LOG_FILE + " for details.", APP_SHORT_NAME + " Error!",
                   wxOK | wxICON_ERROR);
}
