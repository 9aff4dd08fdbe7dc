/*
 * These tests start the real main window against a temporary base folder filled with sample data
 * files, either through CreateMainWindow or by constructing DRAMIKFrame directly. The successful
 * runs check that every catalogue was read and that leftover print files in data/temp are deleted
 * at startup and on close. The failing runs first damage one data file with MutateFile, or replace
 * a file with a named pipe. They then expect a single fatal error box and a frame that is neither
 * started nor shown, with no top-level window left visible after an idle pass. Each test ends with
 * DestroyAllTopLevelWindows so no frame outlives its temporary folder.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/testing.h>

#include "expect_message_box.h"
#include "named_pipe.h"
#include "sample_base/sample_base.h"
#include "saved_files/file_mutations.h"
#include "temp_base_folder.h"
#include "top_level_windows.h"
#include "ui/main_window_start.h"
#include "window/dramik_frame.h"

TEST(DramikStartup, SampleBaseFolderStartsAndReadsEveryFile)
{
    TempBaseFolder base;
    ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
    // A print file left from an earlier run must be gone once the window has started.
    base.Write("data/temp/temp2.pdf", "%PDF");
    DRAMIKFrame* frame = CreateMainWindow<DRAMIKFrame>();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(wxFileExists(base.File("data/temp/temp2.pdf")));  // left over from an earlier run
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "ZEK Construction Program [Untitled]");
    EXPECT_EQ(frame->GetBaseFolder(), base.Path());
    EXPECT_GT(frame->GetWeaponManager().GetCount(), 0);
    EXPECT_GT(frame->GetSAManager().GetCount(), 0);
    EXPECT_GT(frame->GetFactions().GetFactionCount(), 0);
    // Closing removes the print files written meanwhile.
    base.Write("data/temp/temp7.pdf", "%PDF");
    // Close(false) lets the frame's close handler veto; the model is unchanged, so it asks nothing
    // and the close goes ahead.
    EXPECT_TRUE(frame->Close(false));
    // Destruction happens during the idle pass, and only after it can the cleanup of data/temp be
    // checked.
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(wxFileExists(base.File("data/temp/temp7.pdf")));
    DestroyAllTopLevelWindows();
}

TEST(DramikStartup, FirstFailingReaderShowsItsBoxAndEndsTheProgram)
{
    struct Case {
        const char* file;
        FileMutation mutation;
        const char* message;
        bool weaponsRead;  // whether the weapon catalogue was filled before the failure
    };
    // The cases follow the reading order, factions, then weapons, then sa.dat, which is why
    // weaponsRead is true only for the sa.dat cases.
    const Case cases[] = {
        {"data/factions.dat", FileMutation::Missing, "Factions.dat not found!\nPlease re-install.\n\nDRAMIK exiting.",
         false},
        {"data/factions.dat", FileMutation::WrongVersion,
         "Factions.dat file version mismatch!!!\nPlease re-install.\n\nDRAMIK exiting.", false},
        {"data/weapons.dat", FileMutation::Missing, "Weapon.dat not found!\nPlease re-install.\n\nDRAMIK exiting.",
         false},
        {"data/weapons.dat", FileMutation::WrongVersion,
         "Weapons.dat file version mismatch!\nPlease re-install.\n\nDRAMIK exiting.", false},
        {"data/weapons.dat", FileMutation::Truncated, "Weapons.dat is damaged!\nPlease re-install.\n\nDRAMIK exiting.",
         false},
        {"data/sa.dat", FileMutation::Missing, "Sa.dat not found!\nPlease re-install.\n\nDRAMIK exiting.", true},
        {"data/sa.dat", FileMutation::WrongVersion,
         "Sa.dat file version mismatch!\nPlease re-install.\n\nDRAMIK exiting.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempBaseFolder base;
        ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
        MutateFile(base.File(c.file), c.mutation);

        DRAMIKFrame* frame = nullptr;
        // The frame is constructed directly, not through CreateMainWindow, so the pointer stays
        // available for inspection after startup fails.
        wxTEST_DIALOG(frame = new DRAMIKFrame(nullptr, -1),
                      ExpectMessageBox(c.message, "DRAMIK Fatal Error!", wxICON_ERROR));
        EXPECT_FALSE(frame->IsStarted());
        EXPECT_FALSE(frame->IsShown());
        EXPECT_EQ(frame->GetWeaponManager().GetCount() > 0, c.weaponsRead);
        // The special abilities come last: a failure before them never opens sa.dat.
        EXPECT_EQ(frame->GetSAManager().GetCount(), 0);
        // The idle pass lets any deferred close or destroy take effect before checking that no
        // window is visible.
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(AnyTopLevelWindowShown());
        DestroyAllTopLevelWindows();
    }
}

TEST(DramikStartup, StartUpHookFailsWithoutShowingAWindow)
{
    TempBaseFolder base;
    ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
    MutateFile(base.File("data/weapons.dat"), FileMutation::Missing);
    // frame starts as a non-null marker, so the null check after the call proves CreateMainWindow
    // returned null rather than leaving frame unassigned.
    DRAMIKFrame* frame = reinterpret_cast<DRAMIKFrame*>(1);
    wxTEST_DIALOG(frame = CreateMainWindow<DRAMIKFrame>(),
                  ExpectMessageBox("Weapon.dat not found!\nPlease re-install.\n\nDRAMIK exiting.",
                                   "DRAMIK Fatal Error!", wxICON_ERROR));
    EXPECT_EQ(frame, nullptr);
    EXPECT_FALSE(AnyTopLevelWindowShown());
    DestroyAllTopLevelWindows();
}

TEST(DramikStartup, NamedPipeInPlaceOfADataFileIsNotFound)
{
    // The reader must not wait for a writer: the program would hang with no window.
    TempBaseFolder base;
    ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
    // Opening a FIFO for reading blocks until some process opens it for writing; ReaderWaited
    // reports whether the reader blocked that way.
    NamedPipeGuard pipe(base.File("data/weapons.dat"));
    ASSERT_TRUE(pipe.Created());
    DRAMIKFrame* frame = nullptr;
    wxTEST_DIALOG(frame = new DRAMIKFrame(nullptr, -1),
                  ExpectMessageBox("Weapon.dat not found!\nPlease re-install.\n\nDRAMIK exiting.", "DRAMIK Fatal Error!",
                                   wxICON_ERROR));
    EXPECT_FALSE(pipe.ReaderWaited()) << "the reader opened the pipe and waited for a writer";
    EXPECT_FALSE(frame->IsStarted());
    EXPECT_EQ(frame->GetWeaponManager().GetCount(), 0);
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(AnyTopLevelWindowShown());
    DestroyAllTopLevelWindows();
}

TEST(DramikStartup, NamedPipeInPlaceOfTheIconLeavesTheDefaultIcon)
{
    TempBaseFolder base;
    ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
    // The icon is optional: with a pipe in its place the window still starts and is shown.
    NamedPipeGuard pipe(base.File("data/icon/DRAMIK.ico"));
    ASSERT_TRUE(pipe.Created());
    DRAMIKFrame* frame = CreateMainWindow<DRAMIKFrame>();
    EXPECT_FALSE(pipe.ReaderWaited()) << "the icon loader opened the pipe and waited for a writer";
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    DestroyAllTopLevelWindows();
}
