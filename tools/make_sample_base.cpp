// Writes the sample base folder: invented game data and the folders both
// programs expect, so that a new user can start either program at once.
// With --add-missing only the files the folder lacks are written, so an older
// sample folder, or a user's own, is brought up to date without losing anything.
#include <cstdio>
#include <cstring>

#include <wx/init.h>

#include "sample_base/sample_base.h"

int main(int argc, char** argv)
{
    const bool addMissing = argc == 3 && std::strcmp(argv[1], "--add-missing") == 0;
    if (argc != 2 && !addMissing) {
        std::fprintf(stderr, "usage: %s [--add-missing] FOLDER\n", argv[0]);
        return 2;
    }
    const char* folder = argv[argc - 1];
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 1;
    const SampleWriteMode mode = addMissing ? SampleWriteMode::AddMissing : SampleWriteMode::Replace;
    if (!WriteSampleBaseFolder(wxString::FromUTF8(folder), mode)) {
        std::fprintf(stderr, "could not write the sample base folder into %s\n", folder);
        return 1;
    }
    std::printf(addMissing ? "sample base folder brought up to date in %s\n" : "sample base folder written to %s\n",
                folder);
    return 0;
}
