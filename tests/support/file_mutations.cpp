/*
 * Damages a fixture file in place according to the chosen FileMutation.
 */
#include "file_mutations.h"

#include <stdexcept>

#include <wx/filefn.h>

#include "data_stream.h"

void MutateFile(const wxString& path, FileMutation mutation)
{
    if (mutation == FileMutation::Missing) {
        wxRemoveFile(path);
        return;
    }
    std::string bytes;
    // A file shorter than 8 bytes is refused, so halving it still leaves at least 4 bytes.
    if (!ReadWholeFile(path, bytes) || bytes.size() < 8)
        throw std::runtime_error("fixture file too small to damage");
    if (mutation == FileMutation::WrongVersion)
        bytes[0] = static_cast<char>(bytes[0] + 1);
    else
        bytes.resize(bytes.size() / 2);
    // Any failure to rewrite throws, so a test never goes on with an undamaged file.
    if (!WriteFileAtomically(path, bytes))
        throw std::runtime_error("cannot rewrite fixture file");
}
