/*
 * Reads and writes the binary game data formats and the files that hold them. DataReader walks a
 * byte string with a position and a sticky ok flag. Every read goes through Take, so after the
 * first short or invalid read all later reads fail, and a parser can chain reads and check once.
 * Integers are little-endian 32-bit words, reals are 10-byte extended values, and strings are a
 * length word followed by UTF-8; DataWriter writes the same forms. The free functions read regular
 * files within a size limit, split text into lines and replace files atomically.
 */
#include "io/data_stream.h"

#include <cerrno>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Strict UTF-8: the shortest form of every code point up to U+10FFFF, and no
// surrogate halves (U+D800 to U+DFFF). Anything else cannot be written back
// as it was read, so it is not text of these files.
bool IsValidUtf8(const unsigned char* p, std::size_t n)
{
    std::size_t i = 0;
    while (i < n) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t follow = 0;
        unsigned char low = 0x80, high = 0xBF;  // range of the byte after the lead
        if (lead >= 0xC2 && lead <= 0xDF) {
            follow = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2;
            if (lead == 0xE0)
                low = 0xA0;  // below: an overlong form
            else if (lead == 0xED)
                high = 0x9F;  // above: a surrogate
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            follow = 3;
            if (lead == 0xF0)
                low = 0x90;  // below: an overlong form
            else if (lead == 0xF4)
                high = 0x8F;  // above: beyond U+10FFFF
        } else {
            return false;  // a continuation byte, C0, C1 or F5 to FF
        }
        // n - i counts the lead too, so follow more bytes need n - i > follow: E2 82 with two
        // bytes left is cut short.
        if (n - i <= follow)
            return false;  // cut short
        // Only the first continuation byte has a narrowed range. E0 80 80 fails here, because 80
        // is below A0.
        if (p[i + 1] < low || p[i + 1] > high)
            return false;
        for (std::size_t k = 2; k <= follow; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        i += follow + 1;
    }
    return true;
}

}  // namespace

DataReader::DataReader(std::string bytes) : bytes_(std::move(bytes)) {}

bool DataReader::Take(std::size_t n, const unsigned char*& out)
{
    // pos_ never passes the size, so the subtraction cannot wrap, and once ok_ is false every
    // later Take fails.
    if (!ok_ || bytes_.size() - pos_ < n) {
        ok_ = false;
        return false;
    }
    out = reinterpret_cast<const unsigned char*>(bytes_.data()) + pos_;
    pos_ += n;
    return true;
}

bool DataReader::ReadInt32(std::int32_t& out)
{
    const unsigned char* p = nullptr;
    if (!Take(4, p))
        return false;
    // Least significant byte first: 01 00 00 00 reads as 1, and FF FF FF FF reads as -1.
    const std::uint32_t u = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                            (std::uint32_t(p[3]) << 24);
    out = static_cast<std::int32_t>(u);
    return true;
}

bool DataReader::TakeText(const unsigned char*& text, std::size_t& length)
{
    std::int32_t raw = 0;
    if (!ReadInt32(raw))
        return false;
    // A negative length turns into 2^31 or more, which Take refuses unless that many bytes remain.
    length = static_cast<std::uint32_t>(raw);
    if (!Take(length, text))
        return false;
    // Invalid text clears ok_ as well, so it fails the whole record just as a short read does.
    if (!IsValidUtf8(text, length)) {
        ok_ = false;
        return false;
    }
    return true;
}

bool DataReader::ReadString(wxString& out)
{
    const unsigned char* p = nullptr;
    std::size_t length = 0;
    if (!TakeText(p, length))
        return false;
    // The length is passed along, so the text need not end in a zero byte.
    out = length == 0 ? wxString() : wxString::FromUTF8(reinterpret_cast<const char*>(p), length);
    return true;
}

bool DataReader::SkipString()
{
    const unsigned char* p = nullptr;
    std::size_t length = 0;
    return TakeText(p, length);
}

bool DataReader::ReadDouble(double& out)
{
    const unsigned char* p = nullptr;
    if (!Take(10, p))
        return false;
    out = DecodeExtended(p);
    return true;
}

bool DataReader::ReadFloat(float& out)
{
    double d = 0.0;
    if (!ReadDouble(d))
        return false;
    out = static_cast<float>(d);
    return true;
}

bool DataReader::Skip(std::size_t n)
{
    const unsigned char* p = nullptr;
    return Take(n, p);
}

void DataWriter::WriteInt32(std::int32_t value)
{
    const std::uint32_t u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(static_cast<char>((u >> (8 * i)) & 0xFFu));
}

void DataWriter::WriteString(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    WriteInt32(static_cast<std::int32_t>(utf8.length()));
    bytes_.append(utf8.data(), utf8.length());
}

void DataWriter::WriteDouble(double value)
{
    unsigned char b[10];
    EncodeExtended(value, b);
    bytes_.append(reinterpret_cast<const char*>(b), 10);
}

double DecodeExtended(const unsigned char bytes[10])
{
    // Big-endian, unlike the int32 words: the sign and a 15-bit exponent come first, then the
    // 64-bit significand as its high and low halves.
    const int exponent = ((bytes[0] & 0x7F) << 8) | bytes[1];
    std::uint32_t high = 0, low = 0;
    for (int i = 2; i < 6; ++i)
        high = (high << 8) | bytes[i];
    for (int i = 6; i < 10; ++i)
        low = (low << 8) | bytes[i];
    double value;
    if (exponent == 0 && high == 0 && low == 0) {
        value = 0.0;
    } else if (exponent == 0x7FFF) {
        value = HUGE_VAL;
    } else {
        // Two 32-bit halves scaled and summed, as the stream format's decoder does.
        int e = exponent - 16383;
        // The significand keeps its integer bit, so value = high*2^(e-31) + low*2^(e-63). For 1.0
        // the bytes 3F FF 80 00 ... give e 0 and high 2^31, so 2^31*2^-31 = 1.
        value = std::ldexp(static_cast<double>(high), e -= 31);
        value += std::ldexp(static_cast<double>(low), e -= 32);
    }
    return (bytes[0] & 0x80) ? -value : value;
}

void EncodeExtended(double value, unsigned char bytes[10])
{
    std::memset(bytes, 0, 10);
    const bool negative = std::signbit(value);
    double magnitude = std::fabs(value);
    int exponent = 0;
    std::uint64_t significand = 0;
    if (std::isinf(magnitude) || std::isnan(magnitude)) {
        exponent = 0x7FFF;
        // Infinity gets a zero significand, and NaN gets the top two significand bits set.
        significand = std::isnan(magnitude) ? 0xC000000000000000ull : 0;
    } else if (magnitude != 0.0) {
        int e = 0;
        const double fraction = std::frexp(magnitude, &e);  // fraction in [0.5, 1)
        // frexp's fraction is half the normalized value, hence e - 1: 1.0 gives fraction 0.5, e 1
        // and exponent 16383 (3FFF). Scaling by 2^64 then puts the leading bit at bit 63, so 0.5
        // becomes 2^63.
        exponent = e - 1 + 16383;
        // 53 significant bits always fit the 64-bit significand exactly.
        significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    }
    bytes[0] = static_cast<unsigned char>(((exponent >> 8) & 0x7F) | (negative ? 0x80 : 0));
    bytes[1] = static_cast<unsigned char>(exponent & 0xFF);
    for (int i = 0; i < 8; ++i)
        bytes[2 + i] = static_cast<unsigned char>((significand >> (56 - 8 * i)) & 0xFF);
}

std::uint32_t DecodeFlagWord(std::int32_t word, int n)
{
    std::uint64_t v = static_cast<std::uint32_t>(word);
    std::uint32_t flags = 0;
    // Each flag k is taken, from the highest down, when the rest lies in [2^k, 2^(k+1)). Word 5
    // with n 4 takes 4 and leaves 1, which gives 5; a word from 0 to 2^n - 1 comes back unchanged.
    for (int k = n - 1; k >= 1; --k) {
        const std::uint64_t bit = std::uint64_t(1) << k;
        if (v >= bit && v < (bit << 1)) {
            flags |= std::uint32_t(1) << k;
            v -= bit;
        }
    }
    // A word of 2^n or more (any negative word included) never falls into a
    // band above, so it sets no flag at all rather than its low bits.
    if (v == 1)
        flags |= 1u;
    return flags;
}

std::string CrLfLines(const std::vector<wxString>& lines)
{
    // Every line, the last one too, ends in CR LF, and an empty list gives an empty string.
    std::string text;
    for (const wxString& line : lines) {
        const wxScopedCharBuffer utf8 = line.utf8_str();
        text.append(utf8.data(), utf8.length());
        text += "\r\n";
    }
    return text;
}

bool IsRegularFile(const wxString& path)
{
    const wxCharBuffer name = path.fn_str();
    struct stat st {};
    // A null or empty converted name fails before stat. stat follows symbolic links, so a link to
    // a regular file counts.
    return name.data() && name.data()[0] != '\0' && stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

FileReadStatus ReadRegularFile(const wxString& path, std::string& out, std::uintmax_t maxBytes)
{
    out.clear();
    const wxCharBuffer name = path.fn_str();
    if (!name.data() || name.data()[0] == '\0')
        return FileReadStatus::NotFound;
    return ReadRegularFileAt(AT_FDCWD, name.data(), out, maxBytes);
}

FileReadStatus ReadRegularFileAt(int folder, const char* name, std::string& out, std::uintmax_t maxBytes)
{
    out.clear();
    if (!name || name[0] == '\0')
        return FileReadStatus::NotFound;
    // The kind of file is decided before it is opened: opening a named pipe
    // for reading waits for a writer, and opening a device may act on it.
    struct stat st {};
    if (fstatat(folder, name, &st, 0) != 0 || !S_ISREG(st.st_mode))
        return FileReadStatus::NotFound;
    return ReadListedRegularFileAt(folder, name, out, maxBytes);
}

FileReadStatus ReadListedRegularFileAt(int folder, const char* name, std::string& out, std::uintmax_t maxBytes)
{
    out.clear();
    if (!name || name[0] == '\0')
        return FileReadStatus::NotFound;
    struct stat st {};
    // Opened without blocking and checked again, should the name have been
    // given to something else in between. A regular file reads the same
    // whether or not the descriptor blocks.
    const int fd = ::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return FileReadStatus::NotFound;
    FileReadStatus status = FileReadStatus::Ok;
    // The open descriptor's own stat decides, and a size over maxBytes fails before any read.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        status = FileReadStatus::NotFound;
    else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        status = FileReadStatus::TooLarge;
    std::string bytes;
    if (status == FileReadStatus::Ok) {
        // Read straight into the string, sized for the whole file and one
        // byte more, so that a file of the size it had ends in two reads.
        constexpr std::size_t CHUNK = 65536;
        // A size above 2^26 bytes is not trusted for the first allocation; the read then starts
        // from a one-byte buffer that grows by CHUNK.
        const std::size_t expected =
            static_cast<std::uintmax_t>(st.st_size) <= (std::uintmax_t(1) << 26) ? static_cast<std::size_t>(st.st_size)
                                                                               : 0;
        std::size_t filled = 0;
        // For a 100-byte file the buffer holds 101 bytes: the first read fills 100, the second
        // returns 0, and the string is cut back to 100.
        bytes.resize(expected + 1);
        for (;;) {
            if (filled == bytes.size())
                bytes.resize(bytes.size() + CHUNK);
            const ssize_t n = ::read(fd, &bytes[filled], bytes.size() - filled);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                status = FileReadStatus::NotFound;
                break;
            }
            if (n == 0)
                break;
            // A file that grows while it is read is held to the same limit.
            if (static_cast<std::uintmax_t>(n) > maxBytes - filled) {
                status = FileReadStatus::TooLarge;
                break;
            }
            filled += static_cast<std::size_t>(n);
        }
        bytes.resize(filled);
    }
    ::close(fd);
    if (status == FileReadStatus::Ok)
        out = std::move(bytes);
    return status;
}

bool ReadWholeFile(const wxString& path, std::string& out)
{
    return ReadRegularFile(path, out) == FileReadStatus::Ok;
}

bool ReadTextFileLines(const wxString& path, const wxMBConv& conv, std::vector<wxString>& lines,
                       std::uintmax_t maxBytes)
{
    lines.clear();
    std::string bytes;
    if (ReadRegularFile(path, bytes, maxBytes) != FileReadStatus::Ok)
        return false;
    const wxString text(bytes.data(), conv, bytes.size());
    // An empty result from non-empty bytes is taken as a failed conversion; an empty file gives
    // true with no lines.
    if (text.empty())
        return bytes.empty();
    wxString line;
    for (auto p = text.begin(); p != text.end(); ++p) {
        const wxUniChar ch = *p;
        // A line ends at LF, CR or CR LF: a, CR LF, b, LF, LF, c gives the lines "a", "b", "" and
        // "c".
        if (ch != '\n' && ch != '\r') {
            line += ch;
            continue;
        }
        lines.push_back(line);
        line.clear();
        if (ch == '\r') {
            auto next = p;
            if (++next != text.end() && *next == '\n')
                p = next;
        }
    }
    // A last line without a line end is kept; after a final line end the rest is empty and adds no
    // line.
    if (!line.empty())
        lines.push_back(line);
    return true;
}

bool WriteFileAtomically(const wxString& path, const std::string& bytes, unsigned mode)
{
    return WriteFileAtomically(std::string(path.fn_str()), bytes, mode);
}

bool WriteFileAtomically(const std::string& target, const std::string& bytes, unsigned mode)
{
    if (target.empty())
        return false;
    // The temporary file sits in the target's own folder, so rename replaces the target in one
    // step; mkstemp fills in the six X's.
    std::string temp = target + ".tmpXXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            written += static_cast<std::size_t>(n);
    }
    // mkstemp creates the file for its owner only, so the final permissions are set here. fsync
    // puts the bytes on disk before rename makes them visible.
    ok = ok && fchmod(fd, static_cast<mode_t>(mode & 07777)) == 0 && fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
    // On failure the target stays as it was and the temporary file is removed.
    if (!ok)
        std::remove(temp.c_str());
    return ok;
}

bool IsReadOnlyFile(const wxString& path)
{
    struct stat st {};
    const wxCharBuffer name = path.fn_str();
    if (stat(name, &st) != 0)
        return false;
    // No write bit for anyone means read-only; otherwise access asks whether this process may
    // write the file.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return access(name, W_OK) != 0;
}
