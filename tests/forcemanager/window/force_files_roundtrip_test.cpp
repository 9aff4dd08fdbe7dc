// A force with units and upgrades opened and saved again: the units are bought
// back through the Units page's purchase routine and the upgrades through the
// Upgrades page's, so these tests need the force-editing routines.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/testing.h>

#include "expect_message_box.h"
#include "expect_single_choice.h"
#include "force/force_file.h"
#include "force_files_access.h"
#include "io/data_stream.h"
#include "library/model_list.h"
#include "saved_files/force_file_fixture.h"
#include "settings/dialog_expectation.h"
#include "settings/name_dialog.h"

namespace {

const wxString ALERT = "VOSKU Alert!";

// The sample's Amp upgrade.
constexpr int SAMPLE_AMP_UPGRADE = 3;

ExpectDialog<NameDialog> PlayerInfoOK()
{
    return ExpectDialog<NameDialog>([](NameDialog* dialog) {
        ScopedEndModalOutsideLoop endModal;
        Click(dynamic_cast<wxButton*>(wxWindow::FindWindowByName("ID_BUTTON1", dialog)));
        return wxID_OK;
    });
}

}  // namespace

TEST_F(ForceFilesWindow, AForceOfEveryKindOfRecordSavesToTheBytesItWasOpenedFrom)
{
    const Model* mule = frame->GetModelList().FindModelByName("Mule");
    ASSERT_NE(mule, nullptr);
    ASSERT_GT(mule->GetWeaponSystemCount(), 0);
    int weapon = -1;
    for (int id = 0; id < 500 && weapon < 0; ++id)
        if (!Access::Weapons(frame).GetNameByID(id).empty())
            weapon = id;

    ForceFileFixture f;
    f.playerName = "Bob";
    f.options = 4;  // no hard limits: the file's force is bought as it stands
    f.factionSelection = -1;
    f.customFaction = "Rebels";
    f.tvp = 60000;
    f.c3Bonus = 3;
    ForceFileSquad attack;
    // Another model between two of the same name: each Mule keeps its own upgrades.
    attack.units = {{"Mule", {{SAMPLE_AMP_UPGRADE, mule->GetWeaponSystemId(0)}}, {}},
                    {"Ridgeback", {}, {}},
                    {"Mule", {}, {}}};
    ForceFileSquad infantry;
    infantry.task = 2;
    infantry.label = "Foot";
    infantry.units = {{"Pathfinder Team", {}, {}}, {"Pathfinder Team", {}, {}}};
    ForceFileSquad fireSupport;
    fireSupport.squadClass = 1;
    fireSupport.task = 1;
    fireSupport.units = {{"Bastion", {}, {}}};
    f.squads = {attack, infantry, fireSupport};
    f.support = {{Access::Support(frame).GetID(0), 2}};
    f.bunkers = {{"", 2, weapon, 1}, {"Gate", 0, -1, 0}};
    const std::string bytes = ForceFileFixtureBytes(f);
    base.Write("forces/Every Kind.zfl", bytes);

    wxTEST_DIALOG(OpenForce(frame), wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT,
                                                                     {"Every Kind.zfl"}, frame, 0));
    ASSERT_EQ(Access::Roster(frame).GetSquadCount(), 3);
    EXPECT_EQ(Access::Roster(frame).GetMemberCount(0), 3);
    EXPECT_EQ(Access::Roster(frame).GetSquadLabel(1), "Foot");
    EXPECT_FALSE(Access::Dirty(frame));

    wxTEST_DIALOG(SaveForce(frame), PlayerInfoOK(),
                  ExpectMessageBox("Overwrite existing file?", ALERT, wxICON_QUESTION, wxID_YES));
    std::string saved;
    ASSERT_TRUE(ReadWholeFile(ForcePath("Every Kind.zfl"), saved));
    // The squad keeps its units in its own member order; the Amp stays with the
    // first Mule, wherever the Ridgeback stands.
    StoredForce read;
    ASSERT_EQ(ParseForceFile(saved, AmpPredicate(frame->GetUpgradeManager()), read), ForceFileStatus::Ok);
    ASSERT_EQ(read.squads.size(), 3u);
    const std::vector<StoredUnit>& units = read.squads[0].units;
    ASSERT_EQ(units.size(), 3u);
    int mules = 0;
    for (const StoredUnit& unit : units) {
        if (unit.modelName != "Mule")
            continue;
        const std::vector<StoredUpgrade> expected =
            mules++ == 0 ? std::vector<StoredUpgrade>{{SAMPLE_AMP_UPGRADE, true, mule->GetWeaponSystemId(0)}}
                         : std::vector<StoredUpgrade>{};
        EXPECT_EQ(unit.upgrades, expected) << "Mule " << mules;
    }
    EXPECT_EQ(mules, 2);

    // Saved by the program, opened and saved again: the same bytes.
    wxTEST_DIALOG(OpenForce(frame), wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT,
                                                                     {"Every Kind.zfl"}, frame, 0));
    wxTEST_DIALOG(SaveForce(frame), PlayerInfoOK(),
                  ExpectMessageBox("Overwrite existing file?", ALERT, wxICON_QUESTION, wxID_YES));
    std::string again;
    ASSERT_TRUE(ReadWholeFile(ForcePath("Every Kind.zfl"), again));
    EXPECT_EQ(again, saved);
}

TEST_F(ForceFilesWindow, TheRefusalsOfALoadShowInOneBoxAfterItAndNothingIsAsked)
{
    // Both hard limits: an Attack squad takes six Ridgebacks, and two more are
    // refused alike. The first unit's Amp was stored without its weapon, which
    // the purchase would ask for; the second unit names an upgrade that the
    // catalogue does not hold.
    ForceFileFixture f;
    f.options = 3;
    f.tvp = 60000;
    ForceFileSquad attack;
    attack.units.assign(8, {"Ridgeback", {}, {}});
    attack.units[0].upgrades = {{SAMPLE_AMP_UPGRADE, -1}};
    attack.units[1].upgrades = {{900, {}}};
    f.squads = {attack};
    base.Write("forces/Refused.zfl", ForceFileFixtureBytes(f));

    const wxString amp = frame->GetUpgradeManager().GetNameByID(SAMPLE_AMP_UPGRADE);
    wxTEST_DIALOG(OpenForce(frame),
                  wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT, {"Refused.zfl"}, frame, 0),
                  ExpectMessageBox("Attack Squad limit reached.\n"
                                   "Cannot Purchase " + amp + ".\nweapon id -1 cannot be Amped.\n"
                                   "Cannot Purchase upgrade id 900\nMax number would be exceeded.",
                                   ALERT, wxICON_EXCLAMATION));
    // The force loads as the rules let it.
    EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager [Refused.zfl]");
    ASSERT_EQ(Access::Roster(frame).GetSquadCount(), 1);
    EXPECT_EQ(Access::Roster(frame).GetMemberCount(0), 6);
    for (int m = 0; m < 6; ++m)
        EXPECT_EQ(Access::Roster(frame).GetMember(0, m)->GetUpgradeCount(), 0) << m;
    EXPECT_FALSE(Access::Dirty(frame));
}

// A squad holds as many units as a force file keeps, whatever Hard Limit
// Squads says: the unit past that is refused as the Units page buys it, and the
// force saved opens again whole.
TEST_F(ForceFilesWindow, ASquadBoughtFullIsSavedAndOpensAgainWhole)
{
    Access::SetOptions(frame, false, false, false);
    ASSERT_EQ(Access::AddSquad(frame, 0, 1), 0);
    Access::SelectSquad(frame, 0);
    Access::RefreshAvailableUnits(frame);
    const wxGrid* units = Grid(DRAMIKFrame::ID_GRID4);
    int ridgeback = -1;
    for (int r = 0; r < units->GetNumberRows(); ++r)
        if (units->GetCellValue(r, 0) == "Ridgeback")
            ridgeback = r;
    ASSERT_GE(ridgeback, 0);
    const auto buy = [&] { GridEvent(DRAMIKFrame::ID_GRID4, wxEVT_GRID_CELL_LEFT_DCLICK, ridgeback); };
    for (int i = 0; i < Squad::MAX_MEMBERS; ++i)
        buy();
    ASSERT_EQ(Access::Roster(frame).GetMemberCount(0), 99);
    const int spent = Access::Budget(frame).GetUnitsSpent();
    wxTEST_DIALOG(buy(), ExpectMessageBox("Squad is full.\nA squad holds at most 99 units.", ALERT,
                                          wxICON_EXCLAMATION));
    EXPECT_EQ(Access::Roster(frame).GetMemberCount(0), 99);
    EXPECT_EQ(Access::Budget(frame).GetUnitsSpent(), spent);

    Access::NameBox(frame)->SetValue("Full Squad");
    wxTEST_DIALOG(SaveForce(frame), PlayerInfoOK());
    NewForce(frame);
    // No box: nothing of the file is refused.
    wxTEST_DIALOG(OpenForce(frame), wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT,
                                                                     {"Full Squad.zfl"}, frame, 0));
    ASSERT_EQ(Access::Roster(frame).GetSquadCount(), 1);
    EXPECT_EQ(Access::Roster(frame).GetMemberCount(0), 99);
    EXPECT_EQ(Access::Budget(frame).GetUnitsSpent(), spent);
}
