/*
 * Tests BackgroundWriter, which accepts file writes through Submit and returns a Ticket for each
 * one. Wait(ticket) reports whether that single write succeeded, WaitForName blocks until the
 * pending writes to a given file name are done, and Drain or the writer's destruction finish
 * everything still queued. A 16 MiB payload submitted first keeps the writer busy, so later
 * submissions are still pending when the test checks them. The fixture gives each test a temporary
 * base folder, plus helpers that turn relative names into paths, read a file back and list a
 * folder in sorted order.
 */
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dir.h>

#include "io/background_writer.h"
#include "io/data_stream.h"
#include "temp_base_folder.h"

namespace {

// A write that keeps the writer busy for a while, so that whatever is queued
// behind it is still pending when the test looks.
const std::string LARGE(16 * 1024 * 1024, 'x');

struct BackgroundWriterTest : ::testing::Test {
    TempBaseFolder base;

    // fn_str converts to the file-system encoding, producing the narrow string that Submit takes.
    std::string PathOf(const wxString& relative) const { return std::string(base.File(relative).fn_str()); }

    std::string Read(const wxString& relative) const
    {
        std::string bytes;
        // "<missing>" makes a failed read compare unequal to any expected content and shows up
        // plainly in the failure message.
        return ReadWholeFile(base.File(relative), bytes) ? bytes : "<missing>";
    }

    std::vector<wxString> Listing(const wxString& relative) const
    {
        std::vector<wxString> names;
        wxDir dir(base.File(relative));
        wxString name;
        for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name))
            names.push_back(name);
        // Sorted because wxDir lists entries in no defined order, so a comparison against a fixed
        // vector would otherwise be unstable.
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

// Thirty rewrites of one file, with three more jobs inserted into the growing vector: one into a
// folder that does not exist and one over an existing folder, both expected to fail, and one with
// mode 0600 expected to succeed.
TEST_F(BackgroundWriterTest, WritesInOrderWithAResultPerTicket)
{
    ASSERT_TRUE(MakeFolders(base.File("out/a folder")));
    struct Job {
        const char* file;
        std::string bytes;
        unsigned mode;
        bool written;
        BackgroundWriter::Ticket ticket = 0;
    };
    std::vector<Job> jobs;
    for (int i = 0; i < 30; ++i)
        jobs.push_back({"out/same.zmd", "version " + std::to_string(i), 0644, true});
    jobs.insert(jobs.begin() + 5, {"missing/x.zmd", "no folder", 0644, false});
    jobs.insert(jobs.begin() + 12, {"out/a folder", "over a folder", 0644, false});
    jobs.insert(jobs.begin() + 20, {"out/private.dat", "owner only", 0600, true});
    {
        BackgroundWriter writer;
        for (Job& job : jobs)
            job.ticket = writer.Submit(PathOf(job.file), job.bytes, job.mode);
        // Asked out of order, each ticket answers for its own write.
        for (auto job = jobs.rbegin(); job != jobs.rend(); ++job)
            EXPECT_EQ(writer.Wait(job->ticket), job->written) << job->file << " " << job->bytes;
        // jobs.size() + 7 is 40 here, a ticket that Submit never returned, and Wait on it answers
        // false.
        EXPECT_FALSE(writer.Wait(jobs.size() + 7));  // never given out
    }
    // The writer has been destroyed by now. The 30th version wins, which shows that writes to one
    // name are applied in the order they were submitted.
    EXPECT_EQ(Read("out/same.zmd"), "version 29");
    EXPECT_EQ(Read("out/private.dat"), "owner only");
    struct stat st {};
    ASSERT_EQ(stat(PathOf("out/private.dat").c_str(), &st), 0);
    // Masking with 07777 keeps every permission bit, including setuid, setgid and sticky, so the
    // requested mode must come through exactly.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(stat(PathOf("out/same.zmd").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    // No temporary file stays behind, and the folder is still a folder.
    EXPECT_EQ(Listing("out"), (std::vector<wxString>{"a folder", "private.dat", "same.zmd"}));
}

// The file is asked for by full path, by bare name, and from another folder in other letter case;
// WaitForName must treat all three as the same file. Each pass removes the previous result first,
// so a stale "second" cannot pass the check.
TEST_F(BackgroundWriterTest, WaitForNameWaitsForEveryPendingWriteToThatName)
{
    ASSERT_TRUE(MakeFolders(base.File("big")));
    ASSERT_TRUE(MakeFolders(base.File("models")));
    const struct {
        const char* asked;
        const char* written;
    } cases[] = {
        {"models/Scout.zmd", "models/Scout.zmd"},
        {"Scout.zmd", "models/Scout.zmd"},
        // Another folder and another case: taken for the same file all the same.
        {"elsewhere/SCOUT.ZMD", "models/Scout.zmd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        base.Remove(c.written);
        BackgroundWriter writer;
        writer.Submit(PathOf("big/large.bin"), LARGE);
        writer.Submit(PathOf(c.written), "first");
        writer.Submit(PathOf("big/other.bin"), "other");
        writer.Submit(PathOf(c.written), "second");
        writer.Submit(PathOf("big/large.bin"), LARGE);
        // Returns only once both "first" and "second" are written, so the read sees the later
        // content even though a large write was queued ahead of them.
        writer.WaitForName(c.asked);
        EXPECT_EQ(Read(c.written), "second");
    }
    // Nothing pending under a name: no wait.
    BackgroundWriter idle;
    idle.WaitForName(PathOf("models/Scout.zmd"));
}

// Drain finishes the first batch midway through, and the writer's destruction finishes the second.
// The final listing of 21 entries is the 20 numbered files plus large.bin, which shows that no
// temporary files remain.
TEST_F(BackgroundWriterTest, DrainAndTheEndFinishEveryWrite)
{
    ASSERT_TRUE(MakeFolders(base.File("out")));
    // %02d gives the names 00.zmd through 19.zmd.
    const auto fileOf = [](int i) { return wxString::Format("out/%02d.zmd", i); };
    {
        BackgroundWriter writer;
        writer.Submit(PathOf("out/large.bin"), LARGE);
        for (int i = 0; i < 10; ++i)
            writer.Submit(PathOf(fileOf(i)), std::to_string(i));
        writer.Drain();
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Read(fileOf(i)), std::to_string(i));

        writer.Submit(PathOf("out/large.bin"), LARGE);
        for (int i = 10; i < 20; ++i)
            writer.Submit(PathOf(fileOf(i)), std::to_string(i));
    }
    for (int i = 10; i < 20; ++i)
        EXPECT_EQ(Read(fileOf(i)), std::to_string(i));
    EXPECT_EQ(Listing("out").size(), 21u);
}
