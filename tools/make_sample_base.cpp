// Writes the sample base folder: invented game data and the folders both
// programs expect, so that a new user can start either program at once.
#include <cstdio>

#include <wx/init.h>

#include "sample_base/sample_base.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 1;
    if (!WriteSampleBaseFolder(wxString::FromUTF8(argv[1]))) {
        std::fprintf(stderr, "could not write the sample base folder into %s\n", argv[1]);
        return 1;
    }
    std::printf("sample base folder written to %s\n", argv[1]);
    return 0;
}
