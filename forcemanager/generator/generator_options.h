#pragma once
// The generator's settings; for now only the base folder that every path of the
// force manager starts from.

#include <wx/string.h>

class GeneratorOptions {
public:
    void SetBaseFolder(const wxString& folder) { baseFolder = folder; }
    wxString GetBaseFolder() const { return baseFolder; }

private:
    wxString baseFolder;
};
