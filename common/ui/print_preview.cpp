/*
 * Printing goes through two steps. ChoosePrintFile prepares the temporary folder and picks a free
 * file in it; OpenPrintFile checks that a viewer exists, then starts it. Each failure is told
 * through ShowMessageBox, so that tests can capture it, and the caller gets "" or false.
 */
#include "ui/print_preview.h"

#include <wx/msgdlg.h>

#include "io/number_text.h"
#include "io/temp_pdfs.h"
#include "ui/message_box.h"
#include "ui/platform_launch.h"

wxString ChoosePrintFile(const wxString& baseFolder, const wxString& caption)
{
    // When the folder cannot be prepared, no free path is looked for and the caller gets "".
    if (!PrepareTempPDFFolder(baseFolder)) {
        ShowMessageBox("Print previews cannot be written to " + baseFolder + TEMP_PDF_FOLDER +
                           "\nThe folder must be a folder of its own that only its owner may write.",
                       caption, wxOK | wxICON_EXCLAMATION);
        return wxString();
    }
    const wxString path = FreeTempPDFPath(baseFolder);
    // An empty path means every one of the TEMP_PDF_COUNT files is in use; the empty path is still
    // returned after the box, so the caller must test it.
    if (path.empty())
        ShowMessageBox(IntText(TEMP_PDF_COUNT) +
                           " print previews open!\nClose a print preview before trying to open a new one.",
                       caption, wxOK | wxICON_EXCLAMATION);
    return path;
}

bool OpenPrintFile(const wxString& path, const wxString& caption)
{
    // The lookup comes first so that a system without a PDF file type gets the export instructions
    // instead of the no-reader text.
    const PdfViewerLookup viewer = LookUpPdfViewer(path);
    // Both programs show the same text here, the designer's name included.
    if (viewer == PdfViewerLookup::NoFileType) {
        ShowMessageBox("DRAMIK unable to open print preview on this platform!\n\nTo print:\n1.  Export PDF file.\n2.  "
                       "Open PDF file in reader.\n3.  Print file from reader.",
                       caption, wxOK | wxICON_EXCLAMATION);
        return false;
    }
    // A type without an open command means no reader, as does a failed launch.
    if (viewer == PdfViewerLookup::NoOpenCommand || !OpenPdfViewer(path)) {
        ShowMessageBox("No PDF reader detected!\nPlease install PDF reader to be able to print PDF files.", caption,
                       wxOK | wxICON_EXCLAMATION);
        return false;
    }
    return true;
}
