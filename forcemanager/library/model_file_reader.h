#pragma once
// The force manager's own reader of model files. It rebuilds each model from
// the construction choices the file stores, against this program's catalogues,
// and repeats the designer's construction checks, so that a file written with
// newer data files or edited by hand never enters the library half-checked.
// A refused file leaves one line in the load log: the model's name followed by
// the reason. The reader shows no box and never writes to the file.

#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "io/data_stream.h"
#include "model/model_record.h"

class ModelList;
class SAManager;
class WeaponManager;

// What became of one file.
enum class ModelFileResult {
    Loaded = 0,   // a model was appended to the library
    Failed = 1,   // one line was appended to the load log
    Skipped = 2,  // a Utility model: nothing logged, nothing appended
};

// The lines of the load log, kept in memory until the loading is done.
class ModelLoadLog {
public:
    void AddLine(const wxString& line) { lines.push_back(line); }
    int GetLineCount() const { return static_cast<int>(lines.size()); }
    // Line i; "" outside the log.
    wxString GetLine(int i) const;
    // The file's contents: UTF-8 without byte-order mark, every line ended by CR LF.
    std::string Text() const;

private:
    std::vector<wxString> lines;
};

class ModelFileReader {
public:
    // The catalogues the files are checked against; none is owned. The SA
    // catalogue's available list is refiltered for every file and stays as the
    // last file left it.
    ModelFileReader(const WeaponManager& weapons, SAManager& saCatalogue, int factionCount);

    // Reads folder + "/" + fileName (the folder as given, so a folder ending in
    // "/" gives a doubled slash). The model's name is the file name less its
    // extension, title-cased; the name stored inside the file is not used.
    ModelFileResult LoadModelFile(const wxString& folder, const wxString& fileName, ModelList& library,
                                  ModelLoadLog& loadLog);
    // The same for a file that a listing of an open folder (a descriptor)
    // has just found to be a regular file, named as the file system spells it
    // (nativeName) and as the listing shows it (fileName).
    ModelFileResult LoadModelFileAt(int folder, const wxString& fileName, const std::string& nativeName,
                                    ModelList& library, ModelLoadLog& loadLog);

    struct Outcome {
        ModelFileResult result = ModelFileResult::Failed;
        // For Failed: the reason as the log shows it after the name (" - ...").
        wxString reason;
        // For Loaded: the finished model.
        std::unique_ptr<Model> model;
    };
    // Checks the bytes of one model file under the library name given. Nothing
    // is logged or appended.
    Outcome ReadModel(const wxString& modelName, const std::string& bytes);

private:
    // Logs or appends what became of one file's bytes.
    ModelFileResult TakeModelFile(const wxString& fileName, FileReadStatus status, const std::string& bytes,
                                  ModelList& library, ModelLoadLog& loadLog);

    const WeaponManager& weapons;
    SAManager& saCatalogue;
    int factionCount;
};
