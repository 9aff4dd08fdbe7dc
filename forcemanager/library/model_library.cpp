#include "library/model_library.h"


#include <fcntl.h>
#include <unistd.h>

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
    const auto entries = ReadModelFolderEntries(folder);
    if (!entries)
        return;
    // The files are opened inside the folder listed; should it be gone
    // already, by their paths, to be refused one by one as before.
    const int folderFd = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const ModelFolderEntry& entry : *entries) {
        const ModelFileResult result = folderFd >= 0 ? reader.LoadModelFileAt(folderFd, entry.name, entry.nativeName,
                                                                               library, loadLog)
                                                     : reader.LoadModelFile(folder, entry.name, library, loadLog);
        if (result == ModelFileResult::Failed)
            modelLoadFailed = true;
    }
    if (folderFd >= 0)
        ::close(folderFd);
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

    // The log replaces the one of the last start and is kept only when a file
    // was refused: a log of nothing but its heading would be deleted right
    // after its synced write, so it is not written. A failed write is not
    // reported.
    const wxString logPath = logsFolder + LOAD_LOG_FILE;
    if (!modelLoadFailed) {
        if (wxFileExists(logPath)) {
            wxLogNull quiet;
            wxRemoveFile(logPath);
        }
        return;
    }
    WriteFileAtomically(logPath, loadLog.Text());
    ShowMessageBox("Model(s) failed to load.\nSee " + LOAD_LOG_FILE + " for details.", APP_SHORT_NAME + " Error!",
                   wxOK | wxICON_ERROR);
}
