#pragma once
// A saved force of the sample base, opened as the player opens it: two squads
// with units and an upgrade, support and three bunkers, under a typed faction.
// What the tests of the unsaved-changes flag and of the questions before a
// force is discarded start from, with the player's answers they give.

#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/testing.h>

#include "expect_message_box.h"
#include "expect_single_choice.h"
#include "force_files_access.h"
#include "io/data_stream.h"
#include "saved_files/force_file_fixture.h"
#include "settings/dialog_expectation.h"
#include "settings/name_dialog.h"

namespace saved_force {

const wxString ALERT = "VOSKU Alert!";
const wxString DISCARD = "Unsaved changes will be lost!  Continue anyway?";
const wxString CONFIRM = "Please confirm";
const wxString FILE_NAME = "Iron Tide.zfl";

// The sample's Amp upgrade.
constexpr int AMP_UPGRADE = 3;

// Player Info answered with its "OK" button.
inline ExpectDialog<NameDialog> PlayerInfoOK()
{
    return ExpectDialog<NameDialog>([](NameDialog* dialog) {
        ScopedEndModalOutsideLoop endModal;
        Click(dynamic_cast<wxButton*>(wxWindow::FindWindowByName("ID_BUTTON1", dialog)));
        return wxID_OK;
    });
}

// The unsaved-changes question, answered.
inline ExpectMessageBox DiscardQuestion(int answer)
{
    return ExpectMessageBox(DISCARD, CONFIRM, wxICON_QUESTION, answer);
}

class SavedForce : public ForceFilesWindow {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ForceFilesWindow::SetUp());
        const Model* mule = frame->GetModelList().FindModelByName("Mule");
        ASSERT_NE(mule, nullptr);
        ASSERT_GT(mule->GetWeaponSystemCount(), 0);

        ForceFileFixture f;
        f.playerName = "Bob";
        f.options = 4;  // no hard limits: the file's force is bought as it stands
        f.factionSelection = -1;
        f.customFaction = "Rebels";
        f.tvp = 60000;
        f.c3Bonus = 3;
        ForceFileSquad attack;
        attack.units = {{"Mule", {{AMP_UPGRADE, mule->GetWeaponSystemId(0)}}, {}}, {"Ridgeback", {}, {}}};
        ForceFileSquad infantry;
        infantry.task = 2;
        infantry.units = {{"Pathfinder Team", {}, {}}};
        f.squads = {attack, infantry};
        f.support = {{Access::Support(frame).GetID(0), 2}};
        // With a weapon in a turret, with a weapon alone, and empty.
        f.bunkers = {{"", 1, BunkerWeapon(), 1}, {"Gate", 0, BunkerWeapon(), 0}, {"Yard", 0, -1, 0}};
        base.Write("forces/" + FILE_NAME, ForceFileFixtureBytes(f));

        wxTEST_DIALOG(OpenForce(frame),
                      wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT, {FILE_NAME}, frame, 0));
        ASSERT_EQ(Access::Roster(frame).GetSquadCount(), 2);
        ASSERT_EQ(Access::Roster(frame).GetMemberCount(0), 2);
        ASSERT_EQ(Access::Bunkers(frame).GetCount(), 3);
        ASSERT_FALSE(Access::Dirty(frame)) << "an opened force is saved";
    }

    // The id of the first weapon of the catalogue.
    int BunkerWeapon() const
    {
        for (int id = 0; id < 500; ++id)
            if (!Access::Weapons(frame).GetNameByID(id).empty())
                return id;
        return -1;
    }

    // A row of the bunker weapons grid with another weapon than the first bunker's.
    int OtherWeaponRow()
    {
        const wxGrid* weapons = Grid(DRAMIKFrame::ID_GRID10);
        const wxString mounted = Access::Weapons(frame).GetNameByID(Access::Bunkers(frame).GetWeaponId(0));
        for (int r = 0; r < weapons->GetNumberRows(); ++r)
            if (weapons->GetCellValue(r, 0) != mounted)
                return r;
        ADD_FAILURE() << "no other weapon";
        return 0;
    }

    // Save under the force's name, over the file of that name when there is one.
    void Save()
    {
        if (wxFileExists(ForcePath(Access::NameBox(frame)->GetValue() + ".zfl"))) {
            wxTEST_DIALOG(SaveForce(frame), PlayerInfoOK(),
                          ExpectMessageBox("Overwrite existing file?", ALERT, wxICON_QUESTION, wxID_YES));
        } else {
            wxTEST_DIALOG(SaveForce(frame), PlayerInfoOK());
        }
    }

    // File > Quit asks the unsaved-changes question; No keeps the window. Run
    // under ASSERT_NO_FATAL_FAILURE: a closing window ends the test.
    void ExpectQuitAsks()
    {
        wxTEST_DIALOG(SendMenu(frame, DRAMIKFrame::ID_MENUITEM_QUIT), DiscardQuestion(wxID_NO));
        ASSERT_FALSE(wxTheApp->IsScheduledForDestruction(frame)) << "the window closes";
    }

    std::string SavedBytes() const
    {
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(ForcePath(FILE_NAME), bytes));
        return bytes;
    }
};

}  // namespace saved_force
