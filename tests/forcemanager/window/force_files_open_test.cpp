// Open on the real window: the chooser, the read-only warning, refused files
// that leave the force as it was, the options of old versions, the models the
// library lacks, support and bunkers held to the budget, and New; a doctrine's
// effects through New and Open.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include "expect_message_box.h"
#include "expect_single_choice.h"
#include "force_files_access.h"
#include "force/force_file.h"
#include "saved_files/file_mutations.h"
#include "saved_files/force_file_fixture.h"
#include "ui/message_box.h"

namespace {

// The caption of warnings and questions. Refused files use ERROR_CAPTION instead.
const wxString ALERT = "VOSKU Alert!";
const wxString ERROR_CAPTION = "VOSKU Error!";

// A force nobody would open by mistake: it shows whether a refused file left it alone.
void MarkCurrentForce(DRAMIKFrame* frame)
{
    // A distinctive title and name make it visible whether a refused file changed anything.
    // Clearing Dirty means Open only asks the unsaved-changes question when a test sets it.
    frame->SetTitle("ZEK Force Manager [mine.zfl]");
    Access::NameBox(frame)->SetValue("mine");
    Access::Dirty(frame) = false;
}

// Checks only the title and the name box. Callers check the other parts they changed.
void ExpectCurrentForceKept(DRAMIKFrame* frame)
{
    EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager [mine.zfl]");
    EXPECT_EQ(Access::NameBox(frame)->GetValue(), "mine");
}

// With options 5 the header test expects Hard Limit TVP and User Models checked and Hard Limit
// Squads clear. factionSelection -1 with a custom name makes the faction a typed one.
ForceFileFixture TypedFactionForce()
{
    ForceFileFixture f;
    f.playerName = "Bob";
    f.options = 5;
    f.factionSelection = -1;
    f.customFaction = "Rebels";
    f.c3Bonus = 2;
    return f;
}

}  // namespace

TEST_F(ForceFilesWindow, OpenWithoutForceFilesSaysSoAndChangesNothing)
{
    MarkCurrentForce(frame);
    // An empty folder, one holding only other files, a hidden force file or a
    // folder named like one, and no folder at all.
    base.Write("forces/notes.txt", "x");
    // A hidden force file and a folder whose name ends in .zfl both count as no force file.
    base.Write("forces/.hidden.zfl", "x");
    // A folder whose name ends in .zfl must not be listed as a force.
    ASSERT_TRUE(MakeFolders(ForcePath("folder.zfl")));
    wxTEST_DIALOG(OpenForce(frame), ExpectMessageBox("No saved forces found.", ALERT, wxICON_EXCLAMATION));
    ExpectCurrentForceKept(frame);

    // With no forces folder at all, the same box appears instead of an error.
    ASSERT_TRUE(wxFileName::Rmdir(base.File("forces"), wxPATH_RMDIR_RECURSIVE));
    wxTEST_DIALOG(OpenForce(frame), ExpectMessageBox("No saved forces found.", ALERT, wxICON_EXCLAMATION));
    ExpectCurrentForceKept(frame);
}

TEST_F(ForceFilesWindow, TheChooserListsForceFilesSortedAndCancelKeepsTheForce)
{
    MarkCurrentForce(frame);
    // Every file holds the same valid bytes, so only the names decide what is listed.
    const std::string bytes = ForceFileFixtureBytes(ForceFileFixture());
    // The extension matches regardless of case. A leading dot, an extra suffix or another
    // extension leaves the file out. The rest are listed sorted without regard to case: Alpha,
    // bravo, zulu.
    for (const char* name : {"zulu.zfl", "Alpha.ZFL", "bravo.Zfl", ".hidden.zfl", "charlie.zfl.bak", "delta.txt"})
        base.Write(wxString("forces/") + name, bytes);
    // The chooser's parent is also checked. -1 answers Cancel.
    wxTEST_DIALOG(OpenForce(frame), wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT,
                                                                     {"Alpha.ZFL", "bravo.Zfl", "zulu.zfl"},
                                                                     frame, -1));
    ExpectCurrentForceKept(frame);
}

TEST_F(ForceFilesWindow, OpenAsksFirstWhenTheForceHasUnsavedChanges)
{
    base.Write("forces/one.zfl", ForceFileFixtureBytes(ForceFileFixture()));
    MarkCurrentForce(frame);
    // With unsaved changes the confirmation question comes before the chooser.
    Access::Dirty(frame) = true;
    // No: nothing is listed.
    wxTEST_DIALOG(OpenForce(frame), ExpectMessageBox("Unsaved changes will be lost!  Continue anyway?",
                                                  "Please confirm", wxICON_QUESTION, wxID_NO));
    ExpectCurrentForceKept(frame);
    // No leaves the force marked as changed.
    EXPECT_TRUE(Access::Dirty(frame));
    // Yes, then Cancel in the chooser: still the same force, still unsaved.
    wxTEST_DIALOG(OpenForce(frame),
                  ExpectMessageBox("Unsaved changes will be lost!  Continue anyway?", "Please confirm",
                                   wxICON_QUESTION, wxID_YES),
                  wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT, {"one.zfl"}, frame, -1));
    ExpectCurrentForceKept(frame);
    EXPECT_TRUE(Access::Dirty(frame));
}

TEST_F(ForceFilesWindow, OpenRestoresTheHeaderOfATypedFactionForce)
{
    base.Write("forces/Rebel Army.zfl", ForceFileFixtureBytes(TypedFactionForce()));
    // With no unsaved changes, no question comes before the chooser.
    Access::Dirty(frame) = false;
    wxTEST_DIALOG(OpenForce(frame),
                  wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT, {"Rebel Army.zfl"}, frame, 0));
    // The title carries the file name, and the name box holds it without the extension.
    EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager [Rebel Army.zfl]");
    EXPECT_EQ(Access::NameBox(frame)->GetValue(), "Rebel Army");
    EXPECT_EQ(Access::FactionBox(frame)->GetValue(), "Rebels");
    // A typed faction leaves no list entry selected.
    EXPECT_EQ(Access::FactionBox(frame)->GetSelection(), wxNOT_FOUND);
    // The player shows as three fields joined by "|". Only the first comes from this file.
    EXPECT_EQ(Access::Player(frame), "Bob||");
    EXPECT_TRUE(Access::HardLimitTVP(frame)->IsChecked());
    EXPECT_FALSE(Access::HardLimitSquads(frame)->IsChecked());
    EXPECT_TRUE(Access::UserModels(frame)->IsChecked());
    // The TVP box and the budget total agree at 3000.
    EXPECT_EQ(NamedBox(frame, "ID_TEXTCTRL2")->GetValue(), "3000");
    EXPECT_EQ(NamedBox(frame, "ID_TEXTCTRL6")->GetValue(), "2");
    EXPECT_EQ(Access::Budget(frame).GetTotal(), 3000);
    // Open returns to the first notebook page.
    EXPECT_EQ(Access::Notebook(frame)->GetSelection(), 0);
    // A force just opened counts as unchanged.
    EXPECT_FALSE(Access::Dirty(frame));
}

TEST_F(ForceFilesWindow, TheC3TotalBoxShowsEverySquadOfTheOpenedForce)
{
    // Squads without units: nothing but the squads themselves changes the tally.
    ForceFileFixture f = TypedFactionForce();
    ForceFileSquad attack;
    ForceFileSquad recon;
    // The second squad gets class 1 and task 4. The first keeps the fixture's defaults.
    recon.squadClass = 1;
    recon.task = 4;
    f.squads = {attack, recon};
    base.Write("forces/Empty Squads.zfl", ForceFileFixtureBytes(f));
    wxTEST_DIALOG(OpenForce(frame),
                  wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT, {"Empty Squads.zfl"}, frame, 0));
    ASSERT_EQ(Access::Roster(frame).GetSquadCount(), 2);
    // The tally comes to 4 for the two empty squads of this file, and the box shows the same
    // figure.
    EXPECT_EQ(Access::C3(frame).GetTotal(), 4);
    EXPECT_EQ(NamedBox(frame, "ID_TEXTCTRL7")->GetValue(), "4");
}

TEST_F(ForceFilesWindow, OptionsOfEveryVersionSetTheMenuMarks)
{
    // The options word is read as bits: 1 is Hard Limit TVP, 2 Hard Limit Squads, 4 User Models.
    // For example, 6 = 2 + 4 checks Squads and User Models and leaves TVP clear. 13 is above 7,
    // and 13 mod 2 = 1 checks only TVP.
    struct Case {
        std::int32_t version;
        std::int32_t options;  // the options word of version 16
        bool tvp, squads, userModels;
    };
    const Case cases[] = {
        {13, 0, true, false, true},   // 8 + 5
        {12, 0, false, false, true},  // 8 + 4
        {8, 0, false, false, false},
        {15, 0, true, true, true},
        {16, 13, true, false, false},  // above 7: only the rest modulo 2 counts
        {16, 6, false, true, true},
    };
    for (const Case& c : cases) {
        // Names the version and the options word in any failure.
        SCOPED_TRACE(testing::Message() << "version " << c.version << " options " << c.options);
        ForceFileFixture f;
        f.version = c.version;
        f.options = c.options;
        f.playerName = "Old";  // written only by version 16
        base.Write("forces/f.zfl", ForceFileFixtureBytes(f));
        // Each mark is set to the opposite of its expectation first, so every passing check shows
        // that Open set it.
        Access::SetOptions(frame, !c.tvp, !c.squads, !c.userModels);
        // The player fields are filled first, so a version without a player name has to clear them
        // to "||".
        Access::SetPlayer(frame, "x", "y", "z");
        wxTEST_DIALOG(OpenForce(frame),
                      wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT, {"f.zfl"}, frame, 0));
        EXPECT_EQ(Access::HardLimitTVP(frame)->IsChecked(), c.tvp);
        EXPECT_EQ(Access::HardLimitSquads(frame)->IsChecked(), c.squads);
        EXPECT_EQ(Access::UserModels(frame)->IsChecked(), c.userModels);
        EXPECT_EQ(Access::Player(frame), c.version == 16 ? "Old||" : "||");
    }
}

TEST_F(ForceFilesWindow, ARefusedFileLeavesTheCurrentForceAsItWas)
{
    struct Case {
        const char* what;
        std::string bytes;
        wxString message;
    };
    ForceFileFixture v7;
    v7.version = 7;
    ForceFileFixture v17;
    v17.version = 17;
    ForceFileFixture badClass;
    badClass.squads.resize(1);
    // A squad class outside the accepted values. The other tests only use 0 and 1.
    badClass.squads[0].squadClass = 2;
    ForceFileFixture badTask;
    badTask.squads.resize(1);
    badTask.squads[0].task = 5;
    ForceFileFixture twoSpecialists;
    twoSpecialists.squads.resize(2);
    // Task 4 alone is accepted, as the recon squads elsewhere show. Two such squads are refused.
    twoSpecialists.squads[0].task = twoSpecialists.squads[1].task = 4;
    ForceFileFixture badFaction;
    badFaction.factionSelection = 999;
    ForceFileFixture badDoctrine;
    badDoctrine.doctrineSelection = 99;
    ForceFileFixture negativeSpaces;
    // A bunker with -1 extra spaces.
    negativeSpaces.bunkers = {{"", -1, -1, 0}};
    ForceFileFixture countPastTheData;
    // The file claims 1000 support entries, far more than the data that follows.
    countPastTheData.rawSupportCount = 1000;
    // Above U+10FFFF: read, it would have been saved back as an empty name.
    ForceFileFixture nameNotUtf8;
    // The placeholder is as long as the four raw bytes swapped in for it in the case list, so the
    // replacement keeps the file's size.
    nameNotUtf8.playerName = "@@@@";
    // More members than any squad may hold: refused before one of them is bought.
    ForceFileFixture hugeSquad;
    hugeSquad.options = 3;
    hugeSquad.squads.resize(1);
    // 5000 members, each of a named model.
    hugeSquad.squads[0].units.assign(5000, {"Ridgeback", {}, {}});
    ForceFileFixture oneTooMany;
    oneTooMany.squads.resize(1);
    // One member more than Squad::MAX_MEMBERS. The next test shows that exactly MAX_MEMBERS is
    // read.
    oneTooMany.squads[0].units.assign(Squad::MAX_MEMBERS + 1, {"Nobody", {}, {}});
    // Valid bytes, cut short below at two places.
    const std::string example = ForceFileFixtureBytes(TypedFactionForce());
    const Case cases[] = {
        {"version 7", ForceFileFixtureBytes(v7), "File version invalid for: f.zfl"},
        {"version 17", ForceFileFixtureBytes(v17), "File version invalid for: f.zfl"},
        {"squad class 2", ForceFileFixtureBytes(badClass), "Force file damaged: f.zfl"},
        {"secondary task 5 as primary", ForceFileFixtureBytes(badTask), "Force file damaged: f.zfl"},
        {"second Specialist squad", ForceFileFixtureBytes(twoSpecialists), "Force file damaged: f.zfl"},
        {"faction outside the box", ForceFileFixtureBytes(badFaction), "Force file damaged: f.zfl"},
        {"doctrine outside the box", ForceFileFixtureBytes(badDoctrine), "Force file damaged: f.zfl"},
        {"negative extra spaces", ForceFileFixtureBytes(negativeSpaces), "Force file damaged: f.zfl"},
        {"support count past the data", ForceFileFixtureBytes(countPastTheData), "Force file damaged: f.zfl"},
        {"player name not UTF-8", WithRawBytes(ForceFileFixtureBytes(nameNotUtf8), "@@@@", "\xF4\x90\x80\x80"),
         "Force file damaged: f.zfl"},
        {"a squad of 5,000 members", ForceFileFixtureBytes(hugeSquad), "Force file damaged: f.zfl"},
        {"a squad of 100 members", ForceFileFixtureBytes(oneTooMany), "Force file damaged: f.zfl"},
        {"empty file", "", "Force file damaged: f.zfl"},
        {"cut in the header", example.substr(0, 30), "Force file damaged: f.zfl"},
        {"cut before the bunker count", example.substr(0, example.size() - 4), "Force file damaged: f.zfl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        base.Write("forces/f.zfl", c.bytes);
        // Each case starts from the same state: the marked force, all options off, one bunker and
        // unsaved changes. A refused file must leave all of these as they were.
        MarkCurrentForce(frame);
        Access::SetOptions(frame, false, false, false);
        ASSERT_TRUE(Access::Bunkers(frame).Add());
        Access::Dirty(frame) = true;
        // Yes to the question, then the one file chosen, then the error box with its own caption
        // and icon.
        wxTEST_DIALOG(OpenForce(frame),
                      ExpectMessageBox("Unsaved changes will be lost!  Continue anyway?", "Please confirm",
                                       wxICON_QUESTION, wxID_YES),
                      wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT, {"f.zfl"}, frame, 0),
                      ExpectMessageBox(c.message, ERROR_CAPTION, wxICON_ERROR));
        ExpectCurrentForceKept(frame);
        EXPECT_FALSE(Access::HardLimitTVP(frame)->IsChecked());
        EXPECT_EQ(Access::Bunkers(frame).GetCount(), 1);
        EXPECT_TRUE(Access::Dirty(frame));
        // The bunker is removed, so the next case's Add brings the count back to exactly 1.
        Access::Bunkers(frame).Remove(0);
    }
}

TEST_F(ForceFilesWindow, ASquadOfAsManyUnitsAsASquadHoldsIsRead)
{
    ForceFileFixture f;
    f.squads.resize(1);
    // "Nobody" is not in the library, so the missing-models list follows. Answering 0 goes on with
    // the open.
    f.squads[0].units.assign(Squad::MAX_MEMBERS, {"Nobody", {}, {}});
    base.Write("forces/f.zfl", ForceFileFixtureBytes(f));
    wxTEST_DIALOG(OpenForce(frame),
                  wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT, {"f.zfl"}, frame, 0),
                  wxExpectModal<wxSingleChoiceDialog>("Models Not Found:", ALERT, {"Nobody"}, frame, 0));
    EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager [f.zfl]");
    EXPECT_EQ(Access::Roster(frame).GetSquadCount(), 1);
}

TEST_F(ForceFilesWindow, AReadOnlyFileIsWarnedAboutAndStillLoaded)
{
    base.Write("forces/Locked.zfl", ForceFileFixtureBytes(TypedFactionForce()));
    // By the mode bits, so that it holds for root as well.
    ASSERT_EQ(chmod(ForcePath("Locked.zfl").fn_str(), 0444), 0);
    // The read-only warning comes after the choice, and the force is loaded anyway.
    wxTEST_DIALOG(OpenForce(frame),
                  wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT, {"Locked.zfl"}, frame, 0),
                  ExpectMessageBox("Locked.zfl is Read-Only!\nCannot over-write force.", ALERT, wxICON_EXCLAMATION));
    EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager [Locked.zfl]");
    EXPECT_EQ(Access::FactionBox(frame)->GetValue(), "Rebels");
}

TEST_F(ForceFilesWindow, MissingModelsAreListedOnceEachAndCancelStartsANewForce)
{
    ForceFileFixture f = TypedFactionForce();
    f.options = 4;
    ForceFileSquad attack;
    // Ghost appears three times and Phantom in both squads, yet the list holds each name once.
    attack.units = {{"Ghost", {{7, {}}}, {}}, {"Ghost", {}, {}}, {"Phantom", {}, {}}, {"Ghost", {}, {}}};
    ForceFileSquad recon;
    recon.squadClass = 1;
    recon.task = 4;
    recon.label = "Eyes";
    recon.units = {{"Wraith", {}, {}}, {"Phantom", {}, {}}};
    f.squads = {attack, recon};
    base.Write("forces/Lost.zfl", ForceFileFixtureBytes(f));

    // 0 answers OK in the missing-models list, -1 answers Cancel.
    for (int answer : {0, -1}) {
        SCOPED_TRACE(answer == 0 ? "OK" : "Cancel");
        // With no unsaved changes no question comes first, even though the OK round has already
        // loaded this file.
        Access::Dirty(frame) = false;
        wxTEST_DIALOG(OpenForce(frame),
                      wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT, {"Lost.zfl"}, frame, 0),
                      wxExpectModal<wxSingleChoiceDialog>("Models Not Found:", ALERT, {"Ghost", "Phantom", "Wraith"},
                                                          frame, answer));
        EXPECT_FALSE(Access::Dirty(frame));
        if (answer == 0) {
            // The squads stay, empty, with their labels in both selectors and the squads grid.
            EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager [Lost.zfl]");
            ASSERT_EQ(Access::Roster(frame).GetSquadCount(), 2);
            EXPECT_EQ(Access::Roster(frame).GetMemberCount(0), 0);
            ASSERT_EQ(Access::SquadSelector(frame)->GetCount(), 2u);
            // A squad without a label gets a generated name. The labelled squad shows its label.
            EXPECT_EQ(Access::SquadSelector(frame)->GetString(0), "001AT-Attack");
            EXPECT_EQ(Access::SquadSelector(frame)->GetString(1), "Eyes");
            EXPECT_EQ(Access::UpgradeSquadSelector(frame)->GetString(1), "Eyes");
            ASSERT_EQ(Access::SquadsGrid(frame)->GetNumberRows(), 2);
            // The squads grid shows code, priority, task and a count that is 0 here, since no unit
            // was found.
            EXPECT_EQ(Access::SquadsGrid(frame)->GetCellValue(1, 0), "001RE");
            EXPECT_EQ(Access::SquadsGrid(frame)->GetCellValue(1, 2), "Sec.");
            EXPECT_EQ(Access::SquadsGrid(frame)->GetCellValue(1, 3), "Recon");
            EXPECT_EQ(Access::SquadsGrid(frame)->GetCellValue(0, 2), "Pri.");
            EXPECT_EQ(Access::SquadsGrid(frame)->GetCellValue(0, 3), "Attack");
            EXPECT_EQ(Access::SquadsGrid(frame)->GetCellValue(0, 4), "0");
        } else {
            // Cancel throws the opened force away and leaves a new, empty one.
            EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager");
            EXPECT_EQ(Access::NameBox(frame)->GetValue(), "");
            EXPECT_EQ(Access::Roster(frame).GetSquadCount(), 0);
            EXPECT_EQ(Access::SquadSelector(frame)->GetCount(), 0u);
            EXPECT_EQ(Access::SquadsGrid(frame)->GetNumberRows(), 0);
            // New keeps User Models and checks both hard limits.
            EXPECT_TRUE(Access::HardLimitTVP(frame)->IsChecked());
            EXPECT_TRUE(Access::HardLimitSquads(frame)->IsChecked());
            EXPECT_TRUE(Access::UserModels(frame)->IsChecked());
        }
    }
}

TEST_F(ForceFilesWindow, SupportIsDroppedOnlyUnderHardLimitTVPAndBunkersAlwaysMeetTheBudget)
{
    // The test needs at least one support item with a positive TV.
    ASSERT_GT(Access::Support(frame).GetRecordCount(), 0);
    const int item = Access::Support(frame).GetID(0);
    const int itemTV = Access::Support(frame).GetTVByID(item);
    ASSERT_GT(itemTV, 0);
    // A TVP of 100 leaves 20 for support and bunkers: not one bunker space.
    const int tooMany = 1000;
    for (bool hardLimit : {true, false}) {
        SCOPED_TRACE(hardLimit ? "Hard Limit TVP" : "no hard limit");
        ForceFileFixture f;
        // Options 1 checks only Hard Limit TVP.
        f.options = hardLimit ? 1 : 0;
        f.tvp = 100;
        // Unknown ids and quantities of 0 or less never reach the budget.
        f.support = {{item, tooMany}, {9999, 5}, {item, 0}, {item, -3}};
        // Even a bunker with no extra spaces does not fit the 20 left, so it is dropped in both
        // rounds.
        f.bunkers = {{"Gate", 0, -1, 0}};
        base.Write("forces/f.zfl", ForceFileFixtureBytes(f));
        wxTEST_DIALOG(OpenForce(frame),
                      wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT, {"f.zfl"}, frame, 0));
        EXPECT_EQ(Access::Bunkers(frame).GetCount(), 0);
        EXPECT_EQ(Access::BunkersGrid(frame)->GetNumberRows(), 0);
        if (hardLimit) {
            // Under the hard limit the oversized purchase is dropped whole, not cut down to fit.
            EXPECT_EQ(Access::Support(frame).GetPurchaseCount(), 0);
            EXPECT_EQ(Access::Budget(frame).GetSupportSpent(), 0);
        } else {
            ASSERT_EQ(Access::Support(frame).GetPurchaseCount(), 1);
            EXPECT_EQ(Access::Support(frame).GetPurchasedQuantity(item), tooMany);
            // Without the limit it is kept in full, costing itemTV × 1000.
            EXPECT_EQ(Access::Budget(frame).GetSupportSpent(), itemTV * tooMany);
        }
    }
}

TEST_F(ForceFilesWindow, BunkersComeBackWithTheirSpacesAndWeaponsWithinTheBudget)
{
    // Takes the first catalogue id under 500 that has a name and a positive TV.
    int weapon = -1;
    for (int id = 0; id < 500 && weapon < 0; ++id)
        if (!Access::Weapons(frame).GetNameByID(id).empty() && Access::Weapons(frame).GetTVByID(id) > 0)
            weapon = id;
    ASSERT_GE(weapon, 0);
    const int weaponTV = Access::Weapons(frame).GetTVByID(weapon);

    ForceFileFixture f;
    f.options = 0;
    f.tvp = 3000;  // 600 for support and bunkers
    // A bunker's spaces are the file's extra spaces plus one, at 25 each. For example, the first
    // bunker's 2 extra spaces make 3 spaces, which cost 75.
    f.bunkers = {
        {"", 2, weapon, 1},        // 75 + weapon + turret 75
        {"Gate", 0, -1, 0},        // 25
        {"Odd", 0, 123456, 0},     // a weapon the catalogue does not hold: the bunker stays unarmed
        {"Vast", 998, -1, 0},      // 25 fits, 998 more spaces do not: one space
        {"Walled", 0, weapon, 0},  // plain mount 50
    };
    base.Write("forces/f.zfl", ForceFileFixtureBytes(f));
    wxTEST_DIALOG(OpenForce(frame),
                  wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT, {"f.zfl"}, frame, 0));
    const BunkerList& b = Access::Bunkers(frame);
    ASSERT_EQ(b.GetCount(), 5);
    EXPECT_EQ(Access::BunkersGrid(frame)->GetNumberRows(), 5);
    EXPECT_TRUE(b.IsAutoName(0));
    // The file's 2 extra spaces plus the base space.
    EXPECT_EQ(b.GetSpaces(0), 3);
    EXPECT_EQ(b.GetWeaponId(0), weapon);
    EXPECT_TRUE(b.HasTurret(0));
    EXPECT_EQ(b.GetName(1), "Gate");
    EXPECT_EQ(b.GetWeaponId(2), -1);
    // The 998 extra spaces are cut back to the one space that fits.
    EXPECT_EQ(b.GetSpaces(3), 1);
    EXPECT_EQ(b.GetWeaponId(4), weapon);
    EXPECT_FALSE(b.HasTurret(4));
    // The sum of the five bunkers as annotated in the list above, with the weapon's TV counted
    // once for each armed bunker.
    EXPECT_EQ(Access::Budget(frame).GetSupportSpent(), 75 + weaponTV + 75 + 25 + 25 + 25 + 25 + weaponTV + 50);
}

TEST_F(ForceFilesWindow, NewResetsTheForceAndKeepsUserModels)
{
    base.Write("forces/Rebel Army.zfl", ForceFileFixtureBytes(TypedFactionForce()));
    wxTEST_DIALOG(OpenForce(frame),
                  wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT, {"Rebel Army.zfl"}, frame, 0));
    // User Models is turned off here, so keeping it through New means it stays off.
    Access::SetOptions(frame, false, false, false);
    // New later fills the player fields from these defaults.
    Access::SetDefaults(frame, "Dana", "Warden", "dana@example.org");
    NamedBox(frame, "ID_TEXTCTRL16")->ChangeValue("40");
    NamedBox(frame, "ID_TEXTCTRL2")->ChangeValue("4500");
    ASSERT_TRUE(Access::Budget(frame).SetTotalFromText("4500"));
    // Spending 100 lets the test show that New brings units spent back to 0.
    Access::Budget(frame).AddSpent(100, 0, 0);
    Access::Dirty(frame) = true;

    // No keeps everything.
    wxTEST_DIALOG(NewForce(frame), ExpectMessageBox("Unsaved changes will be lost!  Continue anyway?",
                                                 "Please confirm", wxICON_QUESTION, wxID_NO));
    EXPECT_EQ(Access::NameBox(frame)->GetValue(), "Rebel Army");
    EXPECT_TRUE(Access::Dirty(frame));

    wxTEST_DIALOG(NewForce(frame), ExpectMessageBox("Unsaved changes will be lost!  Continue anyway?",
                                                 "Please confirm", wxICON_QUESTION, wxID_YES));
    EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager");
    EXPECT_EQ(Access::NameBox(frame)->GetValue(), "");
    EXPECT_EQ(Access::Player(frame), "Dana|Warden|dana@example.org");
    // New checks both hard limits whatever they were before.
    EXPECT_TRUE(Access::HardLimitTVP(frame)->IsChecked());
    EXPECT_TRUE(Access::HardLimitSquads(frame)->IsChecked());
    EXPECT_FALSE(Access::UserModels(frame)->IsChecked());
    EXPECT_EQ(Access::Budget(frame).GetTotal(), 3000);
    EXPECT_EQ(Access::Budget(frame).GetUnitsSpent(), 0);
    EXPECT_EQ(NamedBox(frame, "ID_TEXTCTRL2")->GetValue(), "3000");
    EXPECT_EQ(NamedBox(frame, "ID_TEXTCTRL6")->GetValue(), "0");
    // These boxes are expected back at their start values.
    EXPECT_EQ(NamedBox(frame, "ID_TEXTCTRL16")->GetValue(), "1");
    EXPECT_EQ(NamedBox(frame, "ID_TEXTCTRL17")->GetValue(), "9999");
    EXPECT_EQ(NamedBox(frame, "ID_TEXTCTRL18")->GetValue(), "1");
    EXPECT_EQ(NamedBox(frame, "ID_TEXTCTRL19")->GetValue(), "12");
    EXPECT_FALSE(Access::Dirty(frame));

    // An unchanged force is replaced without a question.
    Access::NameBox(frame)->ChangeValue("Next");
    NewForce(frame);
    EXPECT_EQ(Access::NameBox(frame)->GetValue(), "");
}

// What a doctrine brings goes with it when New or Open puts another doctrine in
// its place: doctrine 8's upgrade allowance and its "Upgrade Pts." figure,
// doctrine 9's range of the "Primary / Secondary" slider. A generation run
// keeps the doctrine and so its effects.
TEST_F(ForceFilesWindow, ADoctrinesEffectsFollowItThroughNewOpenAndGeneration)
{
    auto* points = dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName("ID_STATICTEXT27", frame));
    auto* pointsBox = NamedBox(frame, "ID_TEXTCTRL43");
    auto* slider = dynamic_cast<wxSlider*>(wxWindow::FindWindowByName("ID_SLIDER2", frame));
    ASSERT_TRUE(points && pointsBox && slider);
    // The label, the box and the budget's allowance must agree. The lambda returns whether the
    // points are shown.
    const auto upgradePointsShown = [&] {
        EXPECT_EQ(points->IsShown(), pointsBox->IsShown());
        EXPECT_EQ(points->IsShown(), Access::Budget(frame).HasUpgradeAllowance());
        return points->IsShown();
    };
    // A typed faction lists the Independent doctrines: "Standard Orders", then
    // "Mercenary Contracts" (8) and "Militia Levy" (4); Halvek's second entry is 9.
    // (An empty faction keeps the one chosen.)
    const auto take = [&](const wxString& faction, int entry, int doctrine) {
        // A faction in the list is selected with an event. A faction that is not listed is typed
        // in. An empty name leaves the current faction.
        wxComboBox* box = Access::FactionBox(frame);
        const int listed = box->FindString(faction, true);
        if (faction.empty()) {
        } else if (listed == wxNOT_FOUND) {
            box->SetValue(faction);
        } else {
            box->SetSelection(listed);
            // SetSelection sends no event, so the combo box event is sent by hand and the window
            // acts on the new faction.
            wxCommandEvent chosen(wxEVT_COMBOBOX, box->GetId());
            chosen.SetEventObject(box);
            box->GetEventHandler()->ProcessEvent(chosen);
        }
        // Dirty is cleared first, so the check below sees the doctrine choice alone.
        Access::Dirty(frame) = false;
        Access::DoctrineChoice(frame)->SetSelection(entry);
        // As with the faction, the choice event is sent by hand after SetSelection.
        wxCommandEvent picked(wxEVT_CHOICE, Access::DoctrineChoice(frame)->GetId());
        picked.SetEventObject(Access::DoctrineChoice(frame));
        Access::DoctrineChoice(frame)->GetEventHandler()->ProcessEvent(picked);
        ASSERT_EQ(Access::DoctrineId(frame), doctrine);
        EXPECT_TRUE(Access::Dirty(frame)) << "a doctrine chosen is a change";
        Access::Dirty(frame) = false;
    };

    ASSERT_FALSE(upgradePointsShown());
    ASSERT_NO_FATAL_FAILURE(take("Rebels", 1, 8));
    EXPECT_TRUE(upgradePointsShown());
    // Doctrine 8 shows an upgrade allowance of 300.
    EXPECT_EQ(pointsBox->GetValue(), "300");
    NewForce(frame);
    // New puts doctrine 0 in place and hides the upgrade points.
    EXPECT_EQ(Access::DoctrineId(frame), 0);
    EXPECT_FALSE(upgradePointsShown());

    // New's faction lists the Independent doctrines too: the doctrine chosen
    // before New, chosen again after it, is a change again.
    ASSERT_NO_FATAL_FAILURE(take("", 1, 8));
    NewForce(frame);
    ASSERT_NO_FATAL_FAILURE(take("", 1, 8));
    NewForce(frame);

    ASSERT_NO_FATAL_FAILURE(take("Halvek", 1, 9));
    // Doctrine 9 lowers the slider's minimum to 20. New restores 50 and moves the value to 50.
    EXPECT_EQ(slider->GetMin(), 20);
    NewForce(frame);
    EXPECT_EQ(slider->GetMin(), 50);
    EXPECT_EQ(slider->GetValue(), 50);

    ForceFileFixture levy = TypedFactionForce();
    // Entry 2 of the Independent list is "Militia Levy", doctrine 4. Opening it must replace
    // doctrine 8 and hide the upgrade points.
    levy.doctrineSelection = 2;
    base.Write("forces/Levy.zfl", ForceFileFixtureBytes(levy));
    ASSERT_NO_FATAL_FAILURE(take("Rebels", 1, 8));
    wxTEST_DIALOG(OpenForce(frame),
                  wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT, {"Levy.zfl"}, frame, 0));
    EXPECT_EQ(Access::DoctrineId(frame), 4);
    EXPECT_FALSE(upgradePointsShown());

    ASSERT_NO_FATAL_FAILURE(take("Rebels", 1, 8));
    EXPECT_TRUE(upgradePointsShown());
    {
        // Whatever the run reports on the way.
        ScopedMessageBoxHandler boxes([](const wxString&, const wxString&, long) { return wxOK; });
        auto* generate = wxWindow::FindWindowByName("ID_BUTTON9", frame);
        ASSERT_NE(generate, nullptr);
        wxCommandEvent press(wxEVT_BUTTON, generate->GetId());
        press.SetEventObject(generate);
        // Pressing the generate button by its event runs the generation with doctrine 8 in place.
        generate->GetEventHandler()->ProcessEvent(press);
    }
    // The generation run keeps the doctrine, and with it the upgrade points.
    EXPECT_EQ(Access::DoctrineId(frame), 8);
    EXPECT_TRUE(upgradePointsShown());
}
