/*
 * Writes the model's design card to disk through DesignCardPrinter. ExportDesignCard writes to the
 * fixed per-name path in the models PDF folder, and PrintDesignCard writes to a free temporary
 * print file and then opens it. Both validate the model first. Export shows no box in batch mode,
 * though the overwrite question is still asked. Printing maps the step that failed to a
 * PrintOutcome.
 */
#include "files/card_export.h"

#include <wx/filefn.h>
#include <wx/msgdlg.h>

#include "design/edited_model.h"
#include "design/editor_state.h"
#include "design/model_validation.h"
#include "dramik_constants.h"
#include "files/design_card.h"
#include "files/model_file_names.h"
#include "io/data_stream.h"
#include "io/file_names.h"
#include "ui/message_box.h"
#include "ui/print_preview.h"

namespace {
const wxString ALERT_CAPTION = "DRAMIK Alert!";
const wxString ERROR_CAPTION = "DRAMIK Error!";
}  // namespace

wxString CardExportPath(const wxString& baseFolder, const wxString& modelName)
{
    return baseFolder + PDF_MODELS_FOLDER + modelName + ".pdf";
}

bool ExportDesignCard(DesignCardPrinter& printer, const ModelDesignView& view, bool batch,
                      const OverwriteQuestion& askOverwrite)
{
    if (!ValidateModel(view, batch))
        return false;
    const wxString name = view.model.GetName();
    // The model name becomes the file name, so an unsafe name is refused before any folder is
    // created.
    if (!IsSafeFileName(name)) {
        if (!batch)
            ShowMessageBox(UnsafeFileNameMessage(), ALERT_CAPTION, wxOK | wxICON_EXCLAMATION);
        return false;
    }
    const wxString base = view.state.GetBaseFolder();
    // The PDF folder is created before the models folder beneath it.
    EnsureFolder(base + PDF_FOLDER);
    EnsureFolder(base + PDF_MODELS_FOLDER);
    const wxString target = CardExportPath(base, name);

    // For an existing target, a read-only file is refused without asking. Otherwise askOverwrite
    // decides, and a missing callback counts as No, which returns false without a box.
    if (wxFileExists(target)) {
        if (IsReadOnlyFile(target)) {
            if (!batch)
                ShowMessageBox(name + ".pdf is Read-Only!\nPDF write operation failed!", "DRAMK Error!",
                               wxOK | wxICON_ERROR);
            return false;
        }
        if (!(askOverwrite && askOverwrite()))
            return false;
    }
    if (!printer.WriteCardPdf(view, target)) {
        if (!batch)
            ShowMessageBox(name + ".pdf could not be written!\nPDF write operation failed!", ERROR_CAPTION,
                           wxOK | wxICON_ERROR);
        return false;
    }
    return true;
}

PrintOutcome PrintDesignCard(DesignCardPrinter& printer, const ModelDesignView& view)
{
    if (!ValidateModel(view, false))
        return PrintOutcome::Invalid;
    const wxString base = view.state.GetBaseFolder();
    const wxString path = ChoosePrintFile(base, ALERT_CAPTION);
    // An empty path means no temporary name was free; nothing is written.
    if (path.empty())
        return PrintOutcome::NoFreeName;
    if (!printer.WriteCardPdf(view, path)) {
        ShowMessageBox("Print preview could not be written!\nPDF write operation failed!", ERROR_CAPTION,
                       wxOK | wxICON_ERROR);
        return PrintOutcome::WriteFailed;
    }
    // The file stays written even when no viewer opens it.
    if (!OpenPrintFile(path, ALERT_CAPTION))
        return PrintOutcome::ViewerFailed;
    return PrintOutcome::Opened;
}
