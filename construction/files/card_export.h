#pragma once
// The design card as a file: "Export PDF" writes it into the models PDF folder,
// "Print" writes a numbered temporary file and hands it to the PDF viewer.

#include <wx/string.h>

#include "files/model_design_view.h"
#include "files/model_file_writer.h"  // OverwriteQuestion

class DesignCardPrinter;

// base + "/pdf/models/" + name + ".pdf".
wxString CardExportPath(const wxString& baseFolder, const wxString& modelName);

// Validates the model (quietly in batch mode), creates the PDF folders and
// writes the card. An existing card is overwritten only after Yes to the
// question (asked in batch mode too); a read-only one is refused with a box
// outside batch mode. True only when the card file was written; a card that
// could not be written is reported outside batch mode. An invalid model or a
// name that is not one file name creates nothing.
bool ExportDesignCard(DesignCardPrinter& printer, const ModelDesignView& view, bool batch,
                      const OverwriteQuestion& askOverwrite);

enum class PrintOutcome {
    Opened,
    Invalid,        // the validation's message was shown
    NoFreeName,     // all twenty temporary names are in use
    WriteFailed,
    ViewerFailed,   // written, but no viewer could open it
};

// Validates the model, writes the card to a free temporary name and opens it
// in the system's PDF viewer. Every failure is reported in a box.
PrintOutcome PrintDesignCard(DesignCardPrinter& printer, const ModelDesignView& view);
