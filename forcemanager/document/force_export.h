#pragma once
// Export PDF and Print of the force document, the steps that need no window.
// The main window runs the force check, asks the overwrite question and the
// print options itself, and writes the settings file; then it fills a
// ForceDocumentView and calls ExportForceDocument or PrintForceDocument.
//
//   Export: path = PrepareForceExport(base, name); "" stops. If the file exists,
//           ask "Overwrite existing file?"; No stops. Print options; Cancel
//           stops. ExportForceDocument(view, path).
//   Print:  path = ChooseForcePrintFile(base); "" stops. Print options; Cancel
//           stops (no viewer). PrintForceDocument(view, path).
//
// Every message has the caption "VOSKU Alert!" and no parent window.

#include <wx/string.h>

#include "document/force_document_view.h"

// "VOSKU Alert!"
wxString ForceAlertCaption();

// base + "/pdf/forces/" + name + ".pdf".
wxString ForceExportPath(const wxString& baseFolder, const wxString& forceName);

// Refuses, with a box, a force name that is not one safe file name; otherwise
// creates the PDF folders and gives the export target ("" after a refusal).
wxString PrepareForceExport(const wxString& baseFolder, const wxString& forceName);

// The print file for Print: the first of temp0.pdf to temp19.pdf in the
// temporary folder that is free; "" after the box that says none is.
wxString ChooseForcePrintFile(const wxString& baseFolder);

// Builds the document and writes it to path. A target that is read-only (by
// its mode bits) or a write that fails is reported, and the result is false.
bool ExportForceDocument(const ForceDocumentView& view, const wxString& path);

// Writes the document to the print file and opens it in the system's PDF
// viewer. A print file that could not be written is reported and no viewer is
// started. True only when a viewer was started.
bool PrintForceDocument(const ForceDocumentView& view, const wxString& printFile);
