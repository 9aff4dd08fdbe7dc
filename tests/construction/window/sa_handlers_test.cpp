// Special abilities bought from the SA grid and removed from the model's SA
// list of the real window, with the weapon choice of the modifying SAs.
#include "catalogues/vocabulary.h"
#include "design_frame_driver.h"
#include "expect_message_box.h"
#include "expect_single_choice.h"

namespace {

// Refusal boxes use this caption. The weapon choice dialog uses the differently cased
// CHOOSE_CAPTION, so both are needed.
const char ALERT[] = "DRAMIK Alert!";
const char CHOOSE[] = "Select weapon to modify.";
const char CHOOSE_CAPTION[] = "DRAMIK ALERT!";
constexpr int TRACKED = 3;

using Texts = std::vector<wxString>;

// Loadout page: the Mod field of columns 1 to 3 and the RAV field of column 1.
const char* const MOD_FIELDS[] = {"ID_TEXTCTRL18", "ID_TEXTCTRL19", "ID_TEXTCTRL20"};

}  // namespace

TEST_F(DesignFrameTest, AntiAircraftAndTheTargetingComputerExcludeEachOther)
{
    ASSERT_NO_FATAL_FAILURE(StartDesign(MT_VEHICLE, TRACKED, 8));
    BuySA("Fire Director Core");
    EXPECT_EQ(SAs(), (Texts{"Fire Director Core"}));
    // The hard-point field reads remaining over total: buying Fire Director Core takes half a
    // point, from 8/8 to 7.5/8.
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "7.5/8");
    wxTEST_DIALOG(BuySA("Flak Director"),
                  ExpectMessageBox("Cannot add Anti-Aircraft to a model with an Advanced Targeting Computer!", ALERT,
                                   wxICON_EXCLAMATION));

    // Removal raises no box and restores 8/8. The Flak Director purchase that follows succeeds, so
    // the earlier refusal depended only on the other SA being present.
    EXPECT_NO_DIALOG(RemoveSA("Fire Director Core"));
    EXPECT_TRUE(SAs().empty());
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "8/8");
    BuySA("Flak Director");
    wxTEST_DIALOG(BuySA("Fire Director Core"),
                  ExpectMessageBox("Cannot add an Advanced Targeting Computer to model with Anti-Aircraft!", ALERT,
                                   wxICON_EXCLAMATION));
    EXPECT_EQ(SAs(), (Texts{"Flak Director"}));
}

TEST_F(DesignFrameTest, EachCopyNeedsItsOwnPrerequisiteAndLosesItWithIt)
{
    ASSERT_NO_FATAL_FAILURE(StartDesign(MT_VEHICLE, TRACKED, 8));
    // A crane needs a Transport that no other crane has already claimed, so the second crane is
    // refused until a second Transport is bought.
    wxTEST_DIALOG(BuySA("Cargo Crane"), ExpectMessageBox("Transport required!", ALERT, wxICON_EXCLAMATION));
    BuySA("Transport");
    BuySA("Cargo Crane");
    wxTEST_DIALOG(BuySA("Cargo Crane"), ExpectMessageBox("Transport required!", ALERT, wxICON_EXCLAMATION));
    BuySA("Transport");
    BuySA("Cargo Crane");
    // The SA list is in name order, and each copy is listed separately.
    EXPECT_EQ(SAs(), (Texts{"Cargo Crane", "Cargo Crane", "Transport", "Transport"}));
    // Two Transport and Cargo Crane pairs take 3 of 8 points. After one pair goes the field reads
    // 6.5/8, so each pair uses 1.5.
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "5/8");

    // The crane that lost its transport goes too, silently.
    EXPECT_NO_DIALOG(RemoveSA("Transport"));
    // Removing one Transport takes exactly one crane with it, and both leave the list.
    EXPECT_EQ(SAs(), (Texts{"Cargo Crane", "Transport"}));
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "6.5/8");
}

TEST_F(DesignFrameTest, OverchargeModifiesTheOnlyCandidateOrTheChosenOne)
{
    ASSERT_NO_FATAL_FAILURE(StartDesign(MT_VEHICLE, TRACKED, 8));
    wxTEST_DIALOG(BuySA("Overcharged"), ExpectMessageBox("Weapon required!", ALERT, wxICON_EXCLAMATION));
    FitWeapon("Light Beam Projector");
    // With a single weapon fitted there is no choice dialog: the SA goes straight onto that weapon
    // and shows in the first Mod field.
    EXPECT_NO_DIALOG(BuySA("Overcharged"));
    EXPECT_EQ(Text("ID_TEXTCTRL18"), "Overcharged");
    EXPECT_EQ(Text("ID_TEXTCTRL38"), "4/3");

    FitWeapon("Light Autogun");
    FitWeapon("Medium Beam Projector");
    // Hard points and value are captured here so the checks after Cancel can prove the cancelled
    // purchase changed neither.
    const wxString hardPoints = Text("ID_TEXTCTRL8");
    const wxString value = Text("ID_TEXTCTRL5");
    // Cancel: nothing bought, nothing modified.
    wxTEST_DIALOG(BuySA("Overcharged"),
                  wxExpectModal<wxSingleChoiceDialog>(CHOOSE, CHOOSE_CAPTION,
                                                      {"Medium Beam Projector", "Light Autogun"}, frame, -1));
    EXPECT_EQ(SAs(), (Texts{"Overcharged"}));
    EXPECT_EQ(Text("ID_TEXTCTRL8"), hardPoints);
    EXPECT_EQ(Text("ID_TEXTCTRL5"), value);
    EXPECT_EQ(Texts({Text(MOD_FIELDS[0]), Text(MOD_FIELDS[1]), Text(MOD_FIELDS[2])}),
              (Texts{"Overcharged", "None", "None"}));

    // Index 1 picks the second offer, Light Autogun, and the third Mod field takes the
    // modification.
    wxTEST_DIALOG(BuySA("Overcharged"),
                  wxExpectModal<wxSingleChoiceDialog>(CHOOSE, CHOOSE_CAPTION,
                                                      {"Medium Beam Projector", "Light Autogun"}, frame, 1));
    EXPECT_EQ(SAs(), (Texts{"Overcharged", "Overcharged"}));
    EXPECT_EQ(Texts({Text(MOD_FIELDS[0]), Text(MOD_FIELDS[1]), Text(MOD_FIELDS[2])}),
              (Texts{"Overcharged", "None", "Overcharged"}));

    // Taking one back asks which weapon it frees; Cancel keeps it.
    wxTEST_DIALOG(RemoveSA("Overcharged"),
                  wxExpectModal<wxSingleChoiceDialog>(CHOOSE, CHOOSE_CAPTION, {"Light Beam Projector", "Light Autogun"},
                                                      frame, -1));
    // A cancelled removal leaves both copies on the model.
    EXPECT_EQ(SAs().size(), 2u);
    // Index 0 frees Light Beam Projector, so the first Mod field returns to None.
    wxTEST_DIALOG(RemoveSA("Overcharged"),
                  wxExpectModal<wxSingleChoiceDialog>(CHOOSE, CHOOSE_CAPTION, {"Light Beam Projector", "Light Autogun"},
                                                      frame, 0));
    EXPECT_EQ(Texts({Text(MOD_FIELDS[0]), Text(MOD_FIELDS[1]), Text(MOD_FIELDS[2])}),
              (Texts{"None", "None", "Overcharged"}));
    // With one modified weapon left there is no choice to make, so no dialog appears.
    EXPECT_NO_DIALOG(RemoveSA("Overcharged"));
    EXPECT_TRUE(SAs().empty());
    EXPECT_EQ(Text(MOD_FIELDS[2]), "None");
}

TEST_F(DesignFrameTest, LastAmmunitionWeaponTakesTheAmmunitionSAsAlong)
{
    ASSERT_NO_FATAL_FAILURE(StartDesign(MT_VEHICLE, TRACKED, 8));
    wxTEST_DIALOG(BuySA("Extra Ammunition"), ExpectMessageBox("Requires weapon with ammo!", ALERT, wxICON_EXCLAMATION));
    FitWeapon("Light Autogun");
    FitWeapon("Light Beam Projector");
    for (const char* sa : {"Extra Ammunition", "Smart Munitions", "Incendiary Loads"})
        BuySA(sa);
    EXPECT_EQ(SAs(), (Texts{"Extra Ammunition", "Incendiary Loads", "Smart Munitions"}));

    // Activating the autogun in Unassigned takes it off the model. As the last weapon with
    // ammunition, it takes all three ammunition SAs with it without a box.
    EXPECT_NO_DIALOG(Activate(UNASSIGNED, 0));
    EXPECT_EQ(Items(UNASSIGNED), (Texts{"Light Beam Projector"}));
    EXPECT_TRUE(SAs().empty());
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "7/8");
    EXPECT_FALSE(frame->GetEditorState().HasAmmoWeapon());
}

TEST_F(DesignFrameTest, ChassisModificationWidensTheWeaponsAndItsRemovalPrunesTheHeavyOne)
{
    ASSERT_NO_FATAL_FAILURE(StartDesign(MT_VEHICLE, TRACKED, 3));
    // With only three hard points the Medium Autogun is not offered until a chassis modification
    // widens the choice.
    EXPECT_FALSE(Offers("ID_GRID1", "Medium Autogun"));
    BuySA("Improved Chassis");
    EXPECT_TRUE(Offers("ID_GRID1", "Medium Autogun"));
    wxTEST_DIALOG(BuySA("Lightened Frame"),
                  ExpectMessageBox("Only 1 Chassis Modification Allowed!", ALERT, wxICON_EXCLAMATION));

    FitWeapon("Medium Autogun");
    FitWeapon("Light Autogun");
    EXPECT_EQ(frame->GetEditorState().GetHeavyWeaponName(), "Medium Autogun");
    // The two weapons use all three hard points.
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "0/3");

    // Removing the modification takes the Medium Autogun it allowed off the model, clears the
    // heavy weapon and frees that weapon's points: 0/3 becomes 2/3.
    EXPECT_NO_DIALOG(RemoveSA("Improved Chassis"));
    EXPECT_FALSE(Offers("ID_GRID1", "Medium Autogun"));
    EXPECT_EQ(Items(UNASSIGNED), (Texts{"Light Autogun"}));
    EXPECT_EQ(frame->GetEditorState().GetHeavyWeaponName(), "");
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "2/3");
}

TEST_F(DesignFrameTest, ValidationRemovesModifyingSAsWithoutAskingAgain)
{
    // Powered armour may take the modification; heavy infantry may not.
    ASSERT_NO_FATAL_FAILURE(StartDesign(MT_INFANTRY, 3, 3));
    FitWeapon("Beam Carbine");
    FitWeapon("Coil Carbine");
    wxTEST_DIALOG(BuySA("Overcharged"),
                  wxExpectModal<wxSingleChoiceDialog>(CHOOSE, CHOOSE_CAPTION, {"Beam Carbine", "Coil Carbine"}, frame,
                                                      0));
    // The second purchase goes silently to Coil Carbine, the only weapon still unmodified.
    EXPECT_NO_DIALOG(BuySA("Overcharged"));
    ASSERT_EQ(SAs().size(), 2u);

    // Switching to class index 2 fails validation for Overcharged, so both copies go without a
    // choice dialog. The weapons stay in Unassigned with their Mod fields reset.
    EXPECT_NO_DIALOG(Choose("ID_CHOICE4", 2));
    EXPECT_TRUE(SAs().empty());
    EXPECT_EQ(Items(UNASSIGNED), (Texts{"Beam Carbine", "Coil Carbine"}));
    EXPECT_EQ(Texts({Text(MOD_FIELDS[0]), Text(MOD_FIELDS[1])}), (Texts{"None", "None"}));
}
