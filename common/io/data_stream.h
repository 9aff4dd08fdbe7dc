#pragma once
// Primitives of the data-stream format that every game data, model, force and
// settings file uses: little-endian int32, length-prefixed UTF-8 strings and
// 10-byte big-endian extended floats.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/string.h>
#include <wx/strconv.h>

// Reads primitives from an in-memory copy of a file. Every read checks the bytes
// left, so a short or damaged file is a failed read, never an access past the end.
// After the first failure every further read fails too.
class DataReader {
public:
    explicit DataReader(std::string bytes);

    bool ReadInt32(std::int32_t& out);
    // Unsigned 32-bit byte count, then that many bytes of UTF-8. Bytes that are
    // not valid UTF-8 (a code point above U+10FFFF, a surrogate, an overlong
    // form, a sequence cut short) fail the read like a short file: every string
    // read is one that WriteString writes back byte for byte.
    bool ReadString(wxString& out);
    // Passes over a string whose text is not wanted; fails where ReadString fails.
    bool SkipString();
    // The extended value as a double, exactly as the format's decoder gives it.
    bool ReadDouble(double& out);
    // The same, narrowed to the 32-bit float that the catalogues keep.
    bool ReadFloat(float& out);
    // Skips n bytes (used for fields a reader does not keep).
    bool Skip(std::size_t n);

    bool Ok() const { return ok_; }
    std::size_t Remaining() const { return ok_ ? bytes_.size() - pos_ : 0; }
    std::size_t Position() const { return pos_; }

private:
    bool Take(std::size_t n, const unsigned char*& out);
    // The bytes of one string, checked to be UTF-8.
    bool TakeText(const unsigned char*& text, std::size_t& length);

    std::string bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// Builds the bytes of a data-stream file in memory.
class DataWriter {
public:
    void WriteInt32(std::int32_t value);
    void WriteString(const wxString& text);
    // Writes the 10-byte extended form of value (exact for every double).
    void WriteDouble(double value);
    void WriteBytes(const std::string& bytes) { bytes_ += bytes; }

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Decodes 10 bytes of the extended format (big-endian, explicit integer bit).
double DecodeExtended(const unsigned char bytes[10]);
// Encodes a double into the 10-byte extended format.
void EncodeExtended(double value, unsigned char bytes[10]);

// Decodes a packed flag word of n flags (n from 1 to 31) from the top flag down:
// a word from 0 to 2^n - 1 sets the flags of its set bits, any other word
// (negative, or 2^n and above) sets none. Bit k of the result is flag k.
std::uint32_t DecodeFlagWord(std::int32_t word, int n);
inline bool FlagSet(std::uint32_t flags, int k) { return (flags >> k) & 1u; }

// The text of a log file: each line in UTF-8 followed by CR LF.
std::string CrLfLines(const std::vector<wxString>& lines);

// Every file the programs read (data files, model files, settings, force files,
// the pictures of the PDF layer) is read through ReadRegularFile. Only a regular file is opened, and
// it is opened without blocking and checked again once open, so a named pipe,
// a device or a folder in a file's place is "not found" and never hangs the
// program. A file larger than maxBytes is refused from its size before any of
// it is read.
enum class FileReadStatus {
    Ok,
    NotFound,  // missing, unreadable, or not a regular file
    TooLarge,  // more than maxBytes
};
constexpr std::uintmax_t NO_FILE_SIZE_LIMIT = UINTMAX_MAX;
FileReadStatus ReadRegularFile(const wxString& path, std::string& out,
                               std::uintmax_t maxBytes = NO_FILE_SIZE_LIMIT);
// The same for a name inside an open folder (a descriptor, or AT_FDCWD for a
// path), in the file system's own encoding: reading many files of one folder
// walks no path but the name and converts no text.
FileReadStatus ReadRegularFileAt(int folder, const char* name, std::string& out, std::uintmax_t maxBytes);
// The same for a name that a listing of the folder has just found to be a
// regular file: the listing's entry type stands for the look before opening.
// The file is still opened without blocking and refused unless it is regular.
FileReadStatus ReadListedRegularFileAt(int folder, const char* name, std::string& out, std::uintmax_t maxBytes);

// For a library that opens a file by its path itself (the font engine, the
// toolkit's image loaders): true when path names a regular file, so that a
// named pipe or a device is never handed to it.
bool IsRegularFile(const wxString& path);

// ReadRegularFile without a size limit; false when it is not Ok.
bool ReadWholeFile(const wxString& path, std::string& out);

// The lines of a text file read through ReadRegularFile and decoded with conv,
// split at LF, CR LF and CR as the toolkit's text files split them (a last
// line without its end counts). False when the file is not Ok or its text
// cannot be decoded.
bool ReadTextFileLines(const wxString& path, const wxMBConv& conv, std::vector<wxString>& lines,
                       std::uintmax_t maxBytes = NO_FILE_SIZE_LIMIT);

// Writes bytes to a temporary file in the target's folder, flushes it and renames
// it over the target, so a failed write never destroys the old file. The file
// gets the permission bits mode (0644: everyone may read it; 0600: its owner only).
bool WriteFileAtomically(const wxString& path, const std::string& bytes, unsigned mode = 0644);
// The same for a target already in the file system's encoding (what
// path.fn_str() gives), so that code without the toolkit can write too.
bool WriteFileAtomically(const std::string& target, const std::string& bytes, unsigned mode = 0644);

// True when the file exists and may not be written. Decided by the mode bits as
// well as by access(), so that a read-only file stays read-only for root too.
bool IsReadOnlyFile(const wxString& path);
