/*
 * Turns a ForceDocumentView into a PDF for Export or Print and reports each failure in an alert
 * box with the shared caption. WriteDocument is the common step: it refuses an existing read-only
 * target, builds the document with a fresh ForceDocumentWriter and saves it. ExportForceDocument
 * and PrintForceDocument differ only in their failure message and in whether the viewer is opened
 * afterwards. PrepareForceExport must run first, since it alone creates the PDF folders.
 */
#include "document/force_export.h"

#include <memory>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "document/force_document.h"
#include "io/data_stream.h"
#include "io/file_names.h"
#include "pdf/pdf_document.h"
#include "ui/message_box.h"
#include "ui/print_preview.h"
#include "vosku_constants.h"

namespace {

void Alert(const wxString& message)
{
    ShowMessageBox(message, ForceAlertCaption(), wxOK | wxICON_EXCLAMATION);
}

// A rename would replace a read-only target, so its mode bits are asked first.
bool WriteDocument(const ForceDocumentView& view, const wxString& path)
{
    // Only an existing file is asked for its mode bits; a refusal here takes the same failure
    // alert as a failed save.
    if (wxFileExists(path) && IsReadOnlyFile(path))
        return false;
    // A new writer per call, so every document starts its flow at page 1's top.
    ForceDocumentWriter writer(view);
    const std::unique_ptr<PdfDocument> pdf = writer.BuildForceDocument();
    return pdf->SaveAsFile(path);
}

}  // namespace

wxString ForceAlertCaption()
{
    return APP_SHORT_NAME + " Alert!";
}

wxString ForceExportPath(const wxString& baseFolder, const wxString& forceName)
{
    return baseFolder + PDF_FORCES_FOLDER + forceName + ".pdf";
}

wxString PrepareForceExport(const wxString& baseFolder, const wxString& forceName)
{
    // A refused name stops before any folder is made.
    if (!IsSafeFileName(forceName)) {
        Alert("Force name cannot be used as a file name!\n"
              "Remove any /, \\, .. and control characters from the name.");
        return wxString();
    }
    // The outer PDF folder is made before the forces folder inside it.
    EnsureFolder(baseFolder + PDF_FOLDER);
    EnsureFolder(baseFolder + PDF_FORCES_FOLDER);
    return ForceExportPath(baseFolder, forceName);
}

wxString ChooseForcePrintFile(const wxString& baseFolder)
{
    return ChoosePrintFile(baseFolder, ForceAlertCaption());
}

bool ExportForceDocument(const ForceDocumentView& view, const wxString& path)
{
    if (WriteDocument(view, path))
        return true;
    // The message names only the file, without its folders.
    Alert(wxFileName(path).GetFullName() + " could not be written!\nPDF write operation failed!");
    return false;
}

bool PrintForceDocument(const ForceDocumentView& view, const wxString& printFile)
{
    if (!WriteDocument(view, printFile)) {
        Alert("Print preview could not be written!\nPDF write operation failed!");
        return false;
    }
    return OpenPrintFile(printFile, ForceAlertCaption());
}
