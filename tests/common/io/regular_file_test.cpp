/*
 * Tests reading that accepts regular files only: ReadRegularFile by path, ReadRegularFileAt and
 * ReadListedRegularFileAt by name inside an open folder descriptor, and also IsRegularFile,
 * ReadWholeFile and ReadTextFileLines. A link is followed and judged by its target. Folders,
 * devices, named pipes and empty names are NotFound, and a file over the size limit is TooLarge.
 * Each output starts as "stale", so the checks show that every result, failures included, replaces
 * it, and a failure leaves it empty.
 */
#include <chrono>
#include <cstdio>
#include <string>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <wx/strconv.h>

#include "io/data_stream.h"
#include "named_pipe.h"
#include "temp_base_folder.h"

namespace {

// A file of the given size that takes no room on the disk (a hole).
bool MakeSparseFile(const wxString& path, off_t size)
{
    // Mode "wb" creates the file or empties it first. ftruncate then extends it to size without
    // writing any data.
    FILE* f = std::fopen(path.fn_str(), "wb");
    if (!f)
        return false;
    // The result is captured before fclose, so the file is closed whether or not ftruncate
    // succeeded.
    const bool ok = ftruncate(fileno(f), size) == 0;
    std::fclose(f);
    return ok;
}

}  // namespace

TEST(ReadRegularFile, OnlyRegularFilesAreRead)
{
    TempBaseFolder base;
    base.Write("data/plain.dat", std::string("a\0b", 3));
    base.Write("data/empty.dat", "");
    ASSERT_EQ(symlink(base.File("data/plain.dat").fn_str(), base.File("data/link.dat").fn_str()), 0);
    // A link to an endless device: a reader that followed the link without checking the file type
    // would never reach the end.
    ASSERT_EQ(symlink("/dev/zero", base.File("data/device.dat").fn_str()), 0);
    struct Case {
        const char* what;
        wxString path;
        FileReadStatus status;
        std::string bytes;
    };
    const Case cases[] = {
        {"regular file", base.File("data/plain.dat"), FileReadStatus::Ok, std::string("a\0b", 3)},
        {"empty file", base.File("data/empty.dat"), FileReadStatus::Ok, ""},
        {"link to a regular file", base.File("data/link.dat"), FileReadStatus::Ok, std::string("a\0b", 3)},
        {"missing file", base.File("data/missing.dat"), FileReadStatus::NotFound, ""},
        {"folder", base.File("data"), FileReadStatus::NotFound, ""},
        {"device", "/dev/null", FileReadStatus::NotFound, ""},
        {"link to an endless device", base.File("data/device.dat"), FileReadStatus::NotFound, ""},
        {"empty path", "", FileReadStatus::NotFound, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out = "stale";
        // All three readers must agree on every case; ReadWholeFile and IsRegularFile are true
        // only where ReadRegularFile gives Ok.
        EXPECT_EQ(ReadRegularFile(c.path, out), c.status);
        EXPECT_EQ(out, c.bytes);
        EXPECT_EQ(ReadWholeFile(c.path, out), c.status == FileReadStatus::Ok);
        EXPECT_EQ(IsRegularFile(c.path), c.status == FileReadStatus::Ok);
    }
}

// Pipes under both data and models/user are tried. Each must be NotFound, with the output emptied
// and no reader left waiting for a writer.
TEST(ReadRegularFile, NamedPipeIsNotFoundWithoutWaitingForAWriter)
{
    TempBaseFolder base;
    for (const char* name : {"data/weapons.dat", "models/user/pipe.zmd"}) {
        SCOPED_TRACE(name);
        NamedPipeGuard pipe(base.File(name));
        ASSERT_TRUE(pipe.Created());
        std::string out = "stale";
        EXPECT_EQ(ReadRegularFile(base.File(name), out), FileReadStatus::NotFound);
        EXPECT_TRUE(out.empty());
        std::vector<wxString> lines;
        EXPECT_FALSE(ReadTextFileLines(base.File(name), wxConvUTF8, lines));
        EXPECT_FALSE(IsRegularFile(base.File(name)));
        EXPECT_FALSE(pipe.ReaderWaited()) << "the reader opened the pipe and waited for a writer";
    }
    // A link to a pipe is the pipe.
    NamedPipeGuard pipe(base.File("data/pipe"));
    // A link named like an ordinary data file, pointing at the pipe, must be refused just as the
    // pipe itself is.
    ASSERT_EQ(symlink(base.File("data/pipe").fn_str(), base.File("data/sa.dat").fn_str()), 0);
    std::string out;
    EXPECT_EQ(ReadRegularFile(base.File("data/sa.dat"), out), FileReadStatus::NotFound);
    EXPECT_FALSE(pipe.ReaderWaited());
}

// The limit is inclusive: 1000 bytes under a limit of 1000 is Ok, while 1001 is TooLarge and
// leaves the output empty.
TEST(ReadRegularFile, FileLargerThanTheLimitIsRefusedUnread)
{
    TempBaseFolder base;
    const std::uintmax_t limit = 1000;
    struct Case {
        std::size_t size;
        FileReadStatus status;
    };
    const Case cases[] = {
        {0, FileReadStatus::Ok},
        {999, FileReadStatus::Ok},
        {1000, FileReadStatus::Ok},
        {1001, FileReadStatus::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        base.Write("models/user/sized.zmd", std::string(c.size, 'x'));
        std::string out = "stale";
        // Stops before the file below, which a reader without a limit would take whole.
        ASSERT_EQ(ReadRegularFile(base.File("models/user/sized.zmd"), out, limit), c.status);
        EXPECT_EQ(out.size(), c.status == FileReadStatus::Ok ? c.size : 0u);
    }

    // Four gigabytes of hole: refused from its size at once, never read.
    ASSERT_TRUE(MakeSparseFile(base.File("models/user/huge.zmd"), off_t(4) << 30));
    const auto start = std::chrono::steady_clock::now();
    std::string out;
    EXPECT_EQ(ReadRegularFile(base.File("models/user/huge.zmd"), out, limit), FileReadStatus::TooLarge);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(out.empty());
}

// The folder is opened with O_DIRECTORY, which fails on anything but a folder, and names are
// resolved against that descriptor. The limit of 10 makes the 11-byte large.zmd TooLarge. A name
// with a slash that reaches a file in a subfolder is accepted.
TEST(ReadRegularFile, NamesInsideAnOpenFolderAreCheckedAlike)
{
    TempBaseFolder base;
    base.Write("models/user/plain.zmd", "abc");
    base.Write("models/user/large.zmd", std::string(11, 'x'));
    // The relative link target resolves from the link's own folder, so reading link.zmd through
    // the descriptor yields plain.zmd's bytes.
    ASSERT_EQ(symlink("plain.zmd", base.File("models/user/link.zmd").fn_str()), 0);
    ASSERT_EQ(symlink("/dev/zero", base.File("models/user/device.zmd").fn_str()), 0);
    NamedPipeGuard pipe(base.File("models/user/pipe.zmd"));
    ASSERT_TRUE(pipe.Created());
    base.Write("models/user/folder.zmd/inner.zmd", "abc");
    const int folder = ::open(base.File("models/user").fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    struct Case {
        const char* name;
        FileReadStatus status;
        std::string bytes;
    };
    const Case cases[] = {
        {"plain.zmd", FileReadStatus::Ok, "abc"},
        {"link.zmd", FileReadStatus::Ok, "abc"},
        {"folder.zmd/inner.zmd", FileReadStatus::Ok, "abc"},
        {"large.zmd", FileReadStatus::TooLarge, ""},
        {"missing.zmd", FileReadStatus::NotFound, ""},
        {"folder.zmd", FileReadStatus::NotFound, ""},
        {"device.zmd", FileReadStatus::NotFound, ""},
        {"pipe.zmd", FileReadStatus::NotFound, ""},
        {"", FileReadStatus::NotFound, ""},
    };
    // Whether or not a listing has looked at the entry before.
    for (const auto read : {&ReadRegularFileAt, &ReadListedRegularFileAt}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            std::string out = "stale";
            // Both readers share the signature (folder, name, output, limit), which lets one loop
            // check them against the same cases.
            EXPECT_EQ(read(folder, c.name, out, 10), c.status);
            EXPECT_EQ(out, c.bytes);
        }
    }
    // Checked once, after both readers have gone through every case, including the pipe.
    EXPECT_FALSE(pipe.ReaderWaited());
    ::close(folder);
}

// CR, LF and CR LF each end a line. A final line end adds no empty line, but empty lines between
// others are kept.
TEST(ReadTextFileLines, SplitsAtEveryLineEnd)
{
    TempBaseFolder base;
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<wxString> lines;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"one line without its end", "key=value", {"key=value"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"CR alone", "a\rb", {"a", "b"}},
        {"empty lines stay", "a\n\n\r\nb", {"a", "", "", "b"}},
        {"UTF-8", "Z\xC3\xA9\n", {wxString::FromUTF8("Z\xC3\xA9")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        base.Write("data/text.cfg", c.bytes);
        // Seeded with "stale" to show that lines replace the vector's contents instead of being
        // appended to them.
        std::vector<wxString> lines = {"stale"};
        EXPECT_TRUE(ReadTextFileLines(base.File("data/text.cfg"), wxConvUTF8, lines));
        EXPECT_EQ(lines, c.lines);
    }
    std::vector<wxString> lines = {"stale"};
    // A missing file gives false and also clears the vector.
    EXPECT_FALSE(ReadTextFileLines(base.File("data/missing.cfg"), wxConvUTF8, lines));
    EXPECT_TRUE(lines.empty());
    // Bytes that are no UTF-8 text give no lines.
    base.Write("data/text.cfg", "\xFF\xFE\xFD\xFC\xFB\xFA");
    EXPECT_FALSE(ReadTextFileLines(base.File("data/text.cfg"), wxConvUTF8, lines));
}
