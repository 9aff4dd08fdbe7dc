// Every question the force builder asks before it discards, overwrites or
// replaces anything goes on only after Yes. Escape and the close box answer the
// toolkit's box with Cancel (it has no Cancel button); Cancel must leave
// everything as No does. Once with the real Escape key on the real box.
#include <functional>
#include <string>
#include <vector>

#include <wx/filefn.h>
#include <wx/grid.h>

#include "real_input.h"
#include "saved_force.h"
#include "ui/message_box.h"

using namespace saved_force;

namespace {

class ForceQuestions : public SavedForce {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SavedForce::SetUp());
        // An unsaved change: another C3 bonus.
        NamedBox(frame, "ID_TEXTCTRL6")->SetValue("4");
        ASSERT_TRUE(Access::Dirty(frame));
        saved = SavedBytes();
    }

    // Nothing of the force went: its squads, units, bunker and the flag. Run
    // under ASSERT_NO_FATAL_FAILURE: a closing window ends the test.
    void ExpectForceKept()
    {
        ASSERT_FALSE(wxTheApp->IsScheduledForDestruction(frame)) << "the window closes";
        wxTheApp->ProcessIdle();
        EXPECT_EQ(Access::Roster(frame).GetSquadCount(), 2);
        EXPECT_EQ(Access::Roster(frame).GetMemberCount(0), 2);
        EXPECT_EQ(Access::Bunkers(frame).GetCount(), 3);
        EXPECT_EQ(Access::C3(frame).GetBonus(), 4);
        EXPECT_TRUE(Access::Dirty(frame));
        EXPECT_EQ(SavedBytes(), saved);
    }

    void Generate() { Command(DRAMIKFrame::ID_BUTTON9, wxEVT_BUTTON); }
    wxString GenerationLog() const { return base.File("data/logs/VOSKU_GEN_log.txt"); }

    std::string saved;
};

}  // namespace

TEST_F(ForceQuestions, CancelToTheUnsavedChangesQuestionDiscardsNothing)
{
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"New", [this] { NewForce(frame); }},
        {"Open", [this] { OpenForce(frame); }},
        {"Quit", [this] { SendMenu(frame, DRAMIKFrame::ID_MENUITEM_QUIT); }},
        {"Generate Force", [this] { Generate(); }},
    };
    for (const auto& [what, command] : commands) {
        SCOPED_TRACE(what);
        // Nothing follows the question: no choice of a file, no generation summary.
        wxTEST_DIALOG(command(), DiscardQuestion(wxID_CANCEL));
        ASSERT_NO_FATAL_FAILURE(ExpectForceKept());
    }
    // The run stopped before it wrote a line of its log.
    std::string log;
    EXPECT_TRUE(ReadWholeFile(GenerationLog(), log));
    EXPECT_EQ(log, "");
}

TEST_F(ForceQuestions, CancelToAnOverwriteQuestionOverwritesNothing)
{
    wxTEST_DIALOG(SaveForce(frame), PlayerInfoOK(),
                  ExpectMessageBox("Overwrite existing file?", ALERT, wxICON_QUESTION, wxID_CANCEL));
    ASSERT_NO_FATAL_FAILURE(ExpectForceKept());

    // Export PDF: no Print Options follow, the old document stays.
    base.Write("pdf/forces/Iron Tide.pdf", "old export");
    wxTEST_DIALOG(frame->ExportCheckedForce(),
                  ExpectMessageBox("Overwrite existing file?", ALERT, wxICON_QUESTION, wxID_CANCEL));
    std::string pdf;
    EXPECT_TRUE(ReadWholeFile(base.File("pdf/forces/Iron Tide.pdf"), pdf));
    EXPECT_EQ(pdf, "old export");
}

TEST_F(ForceQuestions, CancelToReplaceExistingWeaponKeepsTheWeapon)
{
    BunkerList& bunkers = Access::Bunkers(frame);
    const int weapon = bunkers.GetWeaponId(0);
    ASSERT_GE(weapon, 0);
    Access::SelectedBunker(frame) = 0;
    Access::Dirty(frame) = false;
    wxTEST_DIALOG(GridEvent(DRAMIKFrame::ID_GRID10, wxEVT_GRID_CELL_LEFT_DCLICK, OtherWeaponRow()),
                  ExpectMessageBox("Replace existing weapon?", ALERT, wxICON_QUESTION, wxID_CANCEL));
    EXPECT_EQ(bunkers.GetWeaponId(0), weapon);
    EXPECT_FALSE(Access::Dirty(frame));
}

// The real box with the real key, as a player presses it before a generation run.
TEST_F(ForceQuestions, EscapeOnTheRealQuestionBeforeAGenerationRunKeepsTheForce)
{
    ASSERT_TRUE(HaveXdotool()) << "xdotool is needed (scripts/install-deps installs it)";
    EXPECT_TRUE(PressKeysInModal(CONFIRM, {"Escape"}, [this] { Generate(); }));
    ASSERT_NO_FATAL_FAILURE(ExpectForceKept());
    std::string log;
    EXPECT_TRUE(ReadWholeFile(GenerationLog(), log));
    EXPECT_EQ(log, "");
}
