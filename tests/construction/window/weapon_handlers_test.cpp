// Weapons fitted from the catalogue grid and moved between the location lists
// of the real window, with its boxes and its drops.
#include "catalogues/vocabulary.h"
#include "design_frame_driver.h"
#include "expect_message_box.h"

namespace {

const char ALERT[] = "DRAMIK Alert!";
const char UNSAVED[] = "Unsaved changes will be lost!  Continue anyway?";
constexpr int TRACKED = 3;
constexpr int WALKER = 1;

using Texts = std::vector<wxString>;

}  // namespace

TEST_F(DesignFrameTest, DoubleClickInTheCatalogueFitsIntoUnassigned)
{
    ASSERT_NO_FATAL_FAILURE(StartDesign(MT_VEHICLE, TRACKED, 8));
    ASSERT_EQ(Text("ID_TEXTCTRL8"), "8/8");

    FitWeapon("Medium Beam Projector", true);
    EXPECT_EQ(Items(UNASSIGNED), (Texts{"Medium Beam Projector (M)", "Medium Beam Projector (M)"}));
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "6/8");
    EXPECT_EQ(frame->GetModel().GetMatchedPairs(), 1);
    EXPECT_EQ(frame->GetModel().GetEquipmentCost(), 36);
    EXPECT_EQ(Text("ID_TEXTCTRL5"), wxString::Format("%d", frame->GetModel().GetValue()));
    // The Loadout page follows.
    EXPECT_EQ(Text("ID_TEXTCTRL14"), "Medium Beam Projector");
    EXPECT_EQ(Text("ID_TEXTCTRL26"), "2");
    EXPECT_EQ(Text("ID_TEXTCTRL42"), "N");

    // Refusals are boxes over no window; nothing changes.
    wxTEST_DIALOG(FitWeapon("Cruise Missile Launcher", true),
                  ExpectMessageBox("Cruise Missile Launcher cannot be matched.", ALERT, wxICON_EXCLAMATION));
    FitWeapon("Light Beam Projector", true);
    wxTEST_DIALOG(FitWeapon("Light Autogun", true),
                  ExpectMessageBox("Maximum number of matched weapons exceeded!", ALERT, wxICON_EXCLAMATION));
    EXPECT_EQ(Items(UNASSIGNED).size(), 4u);
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "5/8");
    EXPECT_FALSE(frame->GetWeaponManager().IsInLoadout("Light Autogun"));
    FitWeapon("Light Beam Projector");
    wxTEST_DIALOG(FitWeapon("Heavy Field Gun"),
                  ExpectMessageBox("Weapon requires more Hard Points than available!", ALERT, wxICON_EXCLAMATION));
}

TEST_F(DesignFrameTest, ActivationSendsToUnassignedAndFromThereOffTheModel)
{
    ASSERT_NO_FATAL_FAILURE(StartDesign(MT_VEHICLE, TRACKED, 8));
    FitWeapon("Light Beam Projector");
    FitWeapon("Light Autogun");
    DragToList(UNASSIGNED, 0, TURRET);
    DragToList(UNASSIGNED, 0, TURRET);
    EXPECT_EQ(Items(TURRET), (Texts{"Light Beam Projector", "Light Autogun"}));
    // Two turret weapons cost half a hard point of their own.
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "5.5/8");
    EXPECT_EQ(Text("ID_TEXTCTRL42"), "T1");

    Activate(TURRET, 1);
    EXPECT_EQ(Items(UNASSIGNED), (Texts{"Light Autogun"}));
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "5.5/8");
    Activate(TURRET, 0);
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "6/8");
    Activate(UNASSIGNED, 0);
    Activate(UNASSIGNED, 0);
    EXPECT_TRUE(Items(UNASSIGNED).empty());
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "8/8");
    EXPECT_EQ(frame->GetWeaponManager().GetLoadoutCount(), 0);
    EXPECT_EQ(Text("ID_TEXTCTRL14"), "");
}

TEST_F(DesignFrameTest, OnlyDropsOnOurListsMoveAndOnlyDropsOnTheCatalogueRemove)
{
    ASSERT_NO_FATAL_FAILURE(StartDesign(MT_VEHICLE, TRACKED, 8));
    FitWeapon("Medium Beam Projector", true);

    // Onto Left: the matched pair is split over Left and Right; no marker stays.
    DragToList(UNASSIGNED, 0, LEFT);
    EXPECT_EQ(Items(LEFT), (Texts{"Medium Beam Projector (M)"}));
    EXPECT_EQ(Items(RIGHT), (Texts{"Medium Beam Projector (M)"}));
    EXPECT_TRUE(Items(UNASSIGNED).empty());
    EXPECT_EQ(Text("ID_TEXTCTRL43"), "");
    EXPECT_EQ(Text("ID_TEXTCTRL42"), "L1/R1");
    // The narrow column cuts the name: the list's tip gives it in full.
    ASSERT_FALSE(List(LEFT)->GetChildren().empty());
    EXPECT_EQ(List(LEFT)->GetChildren().front()->GetToolTipText(), "Medium Beam Projector (M)");

    // Cancelled with Esc, or released where none of our targets is: it stays.
    DragNowhere(LEFT, 0);
    EXPECT_EQ(Items(LEFT), (Texts{"Medium Beam Projector (M)"}));
    EXPECT_EQ(Items(RIGHT), (Texts{"Medium Beam Projector (M)"}));
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "6/8");

    // Onto the catalogue: off the model, both items.
    DragToCatalogue(RIGHT, 0);
    EXPECT_TRUE(Items(LEFT).empty());
    EXPECT_EQ(List(LEFT)->GetChildren().front()->GetToolTipText(), "");
    EXPECT_TRUE(Items(RIGHT).empty());
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "8/8");
    EXPECT_EQ(frame->GetModel().GetMatchedPairs(), 0);
    EXPECT_EQ(frame->GetModel().GetEquipmentCost(), 0);
}

TEST_F(DesignFrameTest, RefusedDropOnTheTurretLeavesTheListsAsBefore)
{
    // One hard point, used up by the weapon.
    ASSERT_NO_FATAL_FAILURE(StartDesign(MT_VEHICLE, TRACKED, 1));
    FitWeapon("Flame Projector");
    ASSERT_EQ(Text("ID_TEXTCTRL8"), "0/1");
    wxTEST_DIALOG(DragToList(UNASSIGNED, 0, TURRET),
                  ExpectMessageBox("Not enough Hard Points to mount weapon in Turret!!!", ALERT, wxICON_EXCLAMATION));
    EXPECT_TRUE(Items(TURRET).empty());
    EXPECT_EQ(Items(UNASSIGNED), (Texts{"Flame Projector"}));
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "0/1");
    EXPECT_EQ(frame->GetModel().GetTurretWeapons(), 0);
}

TEST_F(DesignFrameTest, MovingAWeaponIsAChangeThatClosingAsksAbout)
{
    ASSERT_NO_FATAL_FAILURE(StartDesign(MT_VEHICLE, TRACKED, 8));
    FitWeapon("Light Beam Projector");
    // As a save leaves it: nothing to lose yet.
    const_cast<EditedModel&>(frame->GetModel()).SetDirty(false);

    DragToList(UNASSIGNED, 0, FRONT);
    EXPECT_TRUE(frame->GetModel().IsDirty());
    wxTEST_DIALOG(frame->Close(false), ExpectQuestion(UNSAVED, "Please confirm", frame, wxID_NO));
    EXPECT_EQ(Items(FRONT), (Texts{"Light Beam Projector"}));

    // A refused move is no change.
    const_cast<EditedModel&>(frame->GetModel()).SetDirty(false);
    DragNowhere(FRONT, 0);
    EXPECT_FALSE(frame->GetModel().IsDirty());
}

TEST_F(DesignFrameTest, TypeAndClassChangesEmptyTheListsTheyHide)
{
    ASSERT_NO_FATAL_FAILURE(StartDesign(MT_VEHICLE, TRACKED, 4));
    FitWeapon("Light Autogun", true);
    FitWeapon("Light Beam Projector");
    FitWeapon("Medium Drop Mortar");  // for no aircraft
    DragToList(UNASSIGNED, 0, BACK);   // the pair
    DragToList(UNASSIGNED, 0, FRONT);
    DragToList(UNASSIGNED, 0, BACK);
    Find<wxCheckBox>("ID_CHECKBOX1")->SetValue(true);

    Choose("ID_CHOICE3", MT_AIRCRAFT);
    EXPECT_FALSE(List(BACK)->IsShown());
    EXPECT_TRUE(Items(BACK).empty());
    EXPECT_EQ(Items(FRONT), (Texts{"Light Beam Projector"}));
    // The mortar is no aircraft weapon: it goes off the model.
    EXPECT_EQ(Items(UNASSIGNED), (Texts{"Light Autogun (M)", "Light Autogun (M)"}));
    EXPECT_FALSE(frame->GetWeaponManager().IsInLoadout("Medium Drop Mortar"));
    EXPECT_FALSE(Find<wxCheckBox>("ID_CHECKBOX1")->GetValue());

    // A walker ZEK has Left and Right but no turret; a quad the other way round.
    Choose("ID_CHOICE3", MT_ZEK);
    Choose("ID_CHOICE4", WALKER);
    DragToList(UNASSIGNED, 0, LEFT);
    EXPECT_EQ(Items(RIGHT), (Texts{"Light Autogun (M)"}));
    Choose("ID_CHOICE4", 2);
    EXPECT_FALSE(List(LEFT)->IsShown());
    EXPECT_TRUE(List(TURRET)->IsShown());
    EXPECT_TRUE(Items(LEFT).empty());
    EXPECT_TRUE(Items(RIGHT).empty());
    EXPECT_EQ(Items(UNASSIGNED), (Texts{"Light Autogun (M)", "Light Autogun (M)"}));
}
