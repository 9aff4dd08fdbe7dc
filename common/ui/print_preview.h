#pragma once
// Printing in both programs: the document is written to a free temporary print
// file and handed to the system's PDF viewer, which prints it. Each program
// passes its own message caption.

#include <wx/string.h>

// Creates the temporary folder when needed (writable by its owner only) and
// takes the first of "temp0.pdf" to "temp19.pdf" that does not exist or may be
// written. When all twenty are in use, or the folder is a link or stays open
// to others, says so in a box and gives "".
wxString ChoosePrintFile(const wxString& baseFolder, const wxString& caption);

// Opens a written print file in the system's PDF viewer. A system without a
// PDF file type, or without a reader for it, is told in a box; true only when
// a viewer was started.
bool OpenPrintFile(const wxString& path, const wxString& caption);
