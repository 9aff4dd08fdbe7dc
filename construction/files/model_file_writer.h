#pragma once
// Writing the model under design as a model file (.zmd) of the current
// version, and the save of it into the user or the official model folder.

#include <cstdint>
#include <functional>
#include <string>

#include <wx/string.h>

#include "files/model_design_view.h"
#include "io/background_writer.h"

// The largest weapons.dat id among the fitted weapons, from 0 (a name the
// catalogue does not hold never raises it).
std::int32_t LargestFittedWeaponId(const ModelDesignView& view);
// The largest sa.dat id among the bought SAs, the three SAs each of them grants
// and the automatic SAs, from 0.
std::int32_t LargestModelSAId(const ModelDesignView& view);

// The header word of the file: the current version with the hardness of the
// model's chassis class, official mode and the ignore-limits box.
std::int32_t ModelFileHeaderWordOf(const ModelDesignView& view);

// The whole file, field by field.
std::string BuildModelFileBytes(const ModelDesignView& view);

// The folder a save goes to: the official folder in official mode, else the
// user folder (both relative to the base folder, "/" at either end).
wxString SaveFolderOf(const ModelDesignView& view);

enum class ModelSaveOutcome {
    Saved,
    WriteProtected,    // an official file opened outside official mode
    NoName,
    UnsafeName,        // the name cannot be one file name
    ReadOnlyFile,      // the existing file may not be written
    OverwriteDeclined,
    WriteFailed,       // the old file, if any, is left as it was
    Queued,            // batch mode with a background writer: being written
};

struct ModelSaveResult {
    ModelSaveOutcome outcome = ModelSaveOutcome::NoName;
    wxString fileName;  // name + ".zmd", once the name was accepted
    wxString path;
    BackgroundWriter::Ticket ticket = 0;  // Queued: the write's ticket
};

// Asks "Overwrite existing file?" over the main window; true for Yes. Without
// a question nothing is overwritten.
using OverwriteQuestion = std::function<bool()>;

// The failure box of a save whose file could not be written.
wxString SaveFailedMessage(const wxString& fileName);

// Saves the model: refuses in read-only mode, without a name, with a name that
// is not one file name and over a read-only file; asks before overwriting
// (never in batch mode); creates the folder; writes through a temporary file
// renamed over the old one only once every byte is written. Boxes have no
// parent window and are not shown in batch mode. The caller then sets the
// title to the file name (Saved and WriteFailed) and clears the model's
// unsaved-changes flag (Saved only).
// In batch mode a writer, when given, gets the file's bytes instead (Queued):
// the save first waits for any write of the writer pending to a file of the
// same name, so that it checks the target as the earlier saves left it, and
// FinishQueuedSave tells later whether the file was written.
ModelSaveResult SaveModelFile(const ModelDesignView& view, bool batch, const OverwriteQuestion& askOverwrite,
                              BackgroundWriter* writer = nullptr);
// The end of a Queued save: waits for its write; true when the file was
// written. A failed write is reported on standard output as a batch save that
// fails at once reports it.
bool FinishQueuedSave(BackgroundWriter& writer, const ModelSaveResult& result);
