#pragma once
// A fresh base folder for one test: created under /tmp with the folders the
// programs expect, made the working folder, removed again at the end.

#include <string>

#include <wx/string.h>

class TempBaseFolder {
public:
    TempBaseFolder();
    ~TempBaseFolder();
    TempBaseFolder(const TempBaseFolder&) = delete;
    TempBaseFolder& operator=(const TempBaseFolder&) = delete;

    const wxString& Path() const { return path_; }
    // Path of a file below the folder; relative names like "data/weapons.dat".
    wxString File(const wxString& relative) const { return path_ + "/" + relative; }
    // Writes bytes to a file below the folder, creating its folders.
    void Write(const wxString& relative, const std::string& bytes) const;
    void Remove(const wxString& relative) const;

private:
    wxString path_;
    wxString previous_;
};

// Creates a folder and its parents; true when it exists afterwards.
bool MakeFolders(const wxString& path);
