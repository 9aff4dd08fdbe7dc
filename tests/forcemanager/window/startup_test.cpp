/*
 * Starts the main window on a sample base folder written to a temporary directory and checks what
 * the start reads, shows and leaves behind. A normal start reads every data file, shows the window
 * and removes print files left in data/temp. A settings file with a gibibyte of holes must be
 * passed over, so the window keeps its default settings. When a data file is missing, of a wrong
 * version, truncated or a named pipe, the start shows one fatal error box for that file, reads no
 * later file and shows no window. CatalogueCounts returns its counts in kReadingOrder's order, so
 * a count of zero shows that reading stopped at or before that file.
 */
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/testing.h>

#include "expect_message_box.h"
#include "frame_test_access.h"
#include "named_pipe.h"
#include "sample_base/sample_base.h"
#include "saved_files/file_mutations.h"
#include "settings/settings_file.h"
#include "temp_base_folder.h"
#include "top_level_windows.h"
#include "ui/main_window_start.h"
#include "window/vosku_frame.h"

namespace {

// The data files in the order the window reads them, with their three boxes.
struct DataFileCase {
    // Path of the data file, relative to the base folder.
    const char* file;
    // Exact first line of the fatal box for each fault; the test appends the same closing lines to
    // all three.
    const char* notFound;
    const char* mismatch;
    const char* damaged;
};
// The order is load-bearing: the failing-reader test expects every entry before the broken one to
// be read and every entry from it on to be unread.
const DataFileCase kReadingOrder[] = {
    {"data/weapons.dat", "Weapon.dat not found!", "Weapons.dat file version mismatch!", "Weapons.dat is damaged!"},
    {"data/sa.dat", "Sa.dat not found!", "Sa.dat file version mismatch!", "Sa.dat is damaged!"},
    {"data/weapon_sa.dat", "weapon_sa.dat not found!", "weapon_sa.dat file version mismatch!",
     "weapon_sa.dat is damaged!"},
    {"data/upgrades.dat", "Upgrades.dat not found!", "Upgrades.dat file version mismatch!",
     "Upgrades.dat is damaged!"},
    {"data/support.dat", "Support.dat not found!", "Support.dat file version mismatch!", "Support.dat is damaged!"},
    {"data/factions.dat", "Factions.dat Not Found!!!", "Factions.dat file version mismatch!",
     "Factions.dat is damaged!"},
};

// How many records each catalogue holds, in reading order.
std::vector<int> CatalogueCounts(const DRAMIKFrame& frame)
{
    // Index i of the result belongs to kReadingOrder[i], so the order here must follow that table.
    return {frame.GetWeaponManager().GetCount(), frame.GetSAManager().GetCount(),
            frame.GetWeaponSAManager().GetCount(), frame.GetUpgradeManager().GetCount(),
            frame.GetSupportManager().GetRecordCount(),
            frame.GetFactions().GetFactionCount()};
}

// Bytes this process has read so far through read() and its kin.
std::uintmax_t BytesReadByProcess()
{
    // A Linux-only file; its rchar counts bytes passed through read-like calls, whether or not
    // they came from the disk cache.
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uintmax_t value = 0;
    // Reads "key value" pairs until it reaches rchar; an unreadable or missing file ends the loop
    // at once.
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    // The failure is non-fatal, so the caller goes on with a count of 0.
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

}  // namespace

TEST(VoskuStartup, ASettingsFileOfAGibibyteIsPassedOverUnread)
{
    TempBaseFolder base;
    ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
    // A well-formed start that would change every value, then a gibibyte of
    // holes: the file takes no room on disk, yet a read of it would take 1 GiB.
    VoskuSettings huge;
    // Each value differs from the defaults that the checks below expect, so a settings file that
    // was read would show in the frame.
    huge.printEveryModel = false;
    huge.printDetail = 2;
    huge.printReference = false;
    huge.defaultPlayerName = "Huge";
    const std::vector<std::uint8_t> start = EncodeSettings(huge);
    base.Write("data/settings.dat", std::string(start.begin(), start.end()));
    // Extends the file to 1 << 30 = 1,073,741,824 bytes; the part past the encoded start is a hole
    // that reads back as zeros.
    ASSERT_EQ(truncate(base.File("data/settings.dat").fn_str(), std::int64_t(1) << 30), 0);

    // Only the window's creation lies between the two readings, so the difference is roughly what
    // the start read.
    const std::uintmax_t before = BytesReadByProcess();
    DRAMIKFrame* frame = CreateMainWindow<DRAMIKFrame>();
    const std::uintmax_t read = BytesReadByProcess() - before;
    ASSERT_NE(frame, nullptr);
    // The data files, models and fonts of the sample folder take a few MiB.
    EXPECT_LT(read, std::uintmax_t(64) << 20) << "the settings file was read";
    // These strings are what the frame shows with its defaults, so they prove the settings file
    // was not taken in.
    EXPECT_EQ(VoskuFrameTestAccess::PrintOptions(frame), "1|1|1");
    EXPECT_EQ(VoskuFrameTestAccess::Defaults(frame), "||");
    EXPECT_EQ(VoskuFrameTestAccess::Player(frame), "||");
    DestroyAllTopLevelWindows();
}

TEST(VoskuStartup, SampleBaseFolderStartsAndReadsEveryFile)
{
    TempBaseFolder base;
    ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
    // Placed before the start so the check below can see whether the start clears print files left
    // in data/temp.
    base.Write("data/temp/temp2.pdf", "%PDF");
    DRAMIKFrame* frame = CreateMainWindow<DRAMIKFrame>();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(wxFileExists(base.File("data/temp/temp2.pdf")));  // left over from an earlier run
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager");
    EXPECT_EQ(frame->GetGeneratorOptions().GetBaseFolder(), base.Path());
    // An empty catalogue would mean one data file was read as having no records.
    for (int count : CatalogueCounts(*frame))
        EXPECT_GT(count, 0);
    // Closing removes the print files written meanwhile.
    base.Write("data/temp/temp7.pdf", "%PDF");
    // A close that is not forced; true means the frame accepted it.
    EXPECT_TRUE(frame->Close(false));
    // Lets deferred window deletion run before the check for the removed print file.
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(wxFileExists(base.File("data/temp/temp7.pdf")));
    DestroyAllTopLevelWindows();
}

TEST(VoskuStartup, FirstFailingReaderShowsItsBoxAndReadsNoLaterFile)
{
    const int fileCount = static_cast<int>(std::size(kReadingOrder));
    // Each of the 6 files is broken in 3 ways, each case in its own fresh folder: 18 starts in
    // all.
    for (int failing = 0; failing < fileCount; ++failing) {
        const DataFileCase& c = kReadingOrder[failing];
        const std::pair<FileMutation, const char*> mutations[] = {
            {FileMutation::Missing, c.notFound},
            {FileMutation::WrongVersion, c.mismatch},
            {FileMutation::Truncated, c.damaged},
        };
        for (const auto& [mutation, head] : mutations) {
            // For example, a missing sa.dat expects "Sa.dat not found!\nPlease
            // re-install.\n\nVOSKU exiting.".
            const wxString message = wxString(head) + "\nPlease re-install.\n\nVOSKU exiting.";
            SCOPED_TRACE(message);
            TempBaseFolder base;
            ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
            MutateFile(base.File(c.file), mutation);

            DRAMIKFrame* frame = nullptr;
            // The frame is built directly, not through CreateMainWindow, so the test keeps a
            // pointer to it after the failure; the box is answered by the expectation, and a
            // missing or different box fails the test.
            wxTEST_DIALOG(frame = new DRAMIKFrame(nullptr, -1),
                          ExpectMessageBox(message, "VOSKU Fatal Error!", wxICON_ERROR));
            EXPECT_FALSE(frame->IsStarted());
            EXPECT_FALSE(frame->IsShown());
            const std::vector<int> counts = CatalogueCounts(*frame);
            for (int i = 0; i < fileCount; ++i)
                EXPECT_EQ(counts[i] > 0, i < failing) << kReadingOrder[i].file;
            // Idle processing would show or destroy a window queued by the failed start before the
            // check.
            wxTheApp->ProcessIdle();
            EXPECT_FALSE(AnyTopLevelWindowShown());
            DestroyAllTopLevelWindows();
        }
    }
}

TEST(VoskuStartup, StartUpHookFailsWithoutShowingAWindow)
{
    TempBaseFolder base;
    ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
    MutateFile(base.File("data/weapons.dat"), FileMutation::Missing);
    // Starts out non-null, so the later check proves CreateMainWindow returned null; the value is
    // never dereferenced.
    DRAMIKFrame* frame = reinterpret_cast<DRAMIKFrame*>(1);
    wxTEST_DIALOG(frame = CreateMainWindow<DRAMIKFrame>(),
                  ExpectMessageBox("Weapon.dat not found!\nPlease re-install.\n\nVOSKU exiting.",
                                   "VOSKU Fatal Error!", wxICON_ERROR));
    EXPECT_EQ(frame, nullptr);
    EXPECT_FALSE(AnyTopLevelWindowShown());
    DestroyAllTopLevelWindows();
}

TEST(VoskuStartup, NamedPipeInPlaceOfADataFileIsNotFound)
{
    // The reader must not wait for a writer: the program would hang with no window.
    TempBaseFolder base;
    ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
    // Puts a FIFO where weapons.dat would be; opening it for reading would block until a writer
    // appears.
    NamedPipeGuard pipe(base.File("data/weapons.dat"));
    ASSERT_TRUE(pipe.Created());
    DRAMIKFrame* frame = nullptr;
    wxTEST_DIALOG(frame = new DRAMIKFrame(nullptr, -1),
                  ExpectMessageBox("Weapon.dat not found!\nPlease re-install.\n\nVOSKU exiting.", "VOSKU Fatal Error!",
                                   wxICON_ERROR));
    EXPECT_FALSE(pipe.ReaderWaited()) << "the reader opened the pipe and waited for a writer";
    EXPECT_FALSE(frame->IsStarted());
    // No weapon records may come from the pipe.
    EXPECT_EQ(frame->GetWeaponManager().GetCount(), 0);
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(AnyTopLevelWindowShown());
    DestroyAllTopLevelWindows();
}
