#pragma once
// Helpers of the PDF tests: the poppler and qpdf command-line tools, run on a
// written file, and a document set up the way the programs set theirs up.

#include <string>
#include <vector>

#include <wx/string.h>

#include "pdf/pdf_document.h"

struct ToolResult {
    int status = -1;  // exit status; -1 when the tool could not be run
    std::string output;
};

// Runs a command line (stderr joined to stdout) and returns what it printed.
ToolResult RunTool(const std::string& command);
// The command line for a tool and a file, the path quoted for the shell.
std::string ToolOn(const std::string& tool, const wxString& path);

// A word as `pdftotext -bbox` places it, in points from the top left corner.
struct WordBox {
    wxString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
std::vector<WordBox> ExtractWords(const wxString& pdfPath);
// The first word with exactly this text; fails the test when there is none.
WordBox FindWord(const std::vector<WordBox>& words, const wxString& text);

// One row of `pdffonts`: the font name and whether it is embedded.
struct FontRow {
    std::string name;
    bool embedded = false;
};
std::vector<FontRow> ListFonts(const wxString& pdfPath);

// The three families as the programs register them, from files under data/fonts/
// of the working folder (absent in the tests, so DejaVu Sans stands in).
void RegisterCardFonts(PdfDocument& pdf);

// Only the text operations of a record.
std::vector<PdfDrawOp> TextOps(const PdfDocument& pdf);
