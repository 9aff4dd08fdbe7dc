#pragma once
// What the Squads page and force header tests need beyond the shared window
// fixture: a base folder with factions and upgrades of their own, and squads
// added as the player adds them.

#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/testing.h>

#include "expect_message_box.h"
#include "fixtures/factions_fixture.h"
#include "fixtures/upgrades_fixture.h"
#include "frame_fixture.h"
#include "ui/entry_dialogs.h"

namespace squads_test {

constexpr int PRIMARY = 0, SECONDARY = 1;
constexpr int AIRCRAFT = 1, ZEK = 2, INFANTRY = 3, VEHICLE = 4;
// Upgrade ids of the tests' upgrades.dat.
constexpr int C3_LINK = 5;   // C3 value 2
constexpr int PLAIN = 6;     // factor 1
constexpr int CAPTAIN = 11;  // the force officer
constexpr int NCO = 28;

inline std::vector<UpgradeFixture> SquadTestUpgrades()
{
    std::vector<UpgradeFixture> table = PlainUpgrades(40);
    table[C3_LINK].name = "C3 Link";
    table[C3_LINK].value9 = 2;
    table[PLAIN].name = "Plain Kit";
    table[CAPTAIN].name = "Captain";
    table[CAPTAIN].flag13 = table[CAPTAIN].flag14 = true;
    table[CAPTAIN].command = 1;
    table[NCO].name = "Sergeant";
    return table;
}

// Faction 0 "Unaligned", 1 "Quessa" ... 9 "Open", 10 "Ashen"; faction 7 is
// named "Aardvark Free" so that its place last cannot come from its name, and
// faction 11 is hidden. Faction 3 has the squad sizes 5, 10, 10, 10, 10.
inline std::vector<FactionFixture> SquadTestFactions()
{
    const char* names[] = {"Unaligned", "Quessa",  "Ostrel", "Dunmar", "Halvek", "Sornath",
                           "Kelmir",    "Aardvark Free", "Vintaro", "Open", "Ashen", "Hidden One"};
    std::vector<FactionFixture> factions;
    for (int f = 0; f < 12; ++f) {
        FactionFixture faction;
        faction.name = names[f];
        faction.name2 = names[f];
        faction.squadSizes = {6, 12, 12, 8, 6};
        faction.hidden = f == 11;
        const wxString tag = wxString::Format("F%d", f);
        faction.doctrines = {{"Standard " + tag, 0, "", "", false},
                             {"Way " + tag, 1, "", "", false},
                             {"Hidden " + tag, 8, "", "", true}};
        factions.push_back(faction);
    }
    factions[3].squadSizes = {5, 10, 10, 10, 10};
    return factions;
}

class SquadsPage : public VoskuFrameTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WriteSampleBase());
        base.Write("data/factions.dat", FactionsFileBytes(SquadTestFactions()));
        base.Write("data/upgrades.dat", UpgradesFileBytes(SquadTestUpgrades()));
        ASSERT_NO_FATAL_FAILURE(StartFrame());
        ASSERT_TRUE(frame->IsStarted());
        Access::SetHardLimitTVP(frame, false);
        Access::SetHardLimitSquads(frame, false);
    }

    // A press of the button with this id.
    void Click(wxWindowID id)
    {
        auto* button = Find<wxButton>(id);
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    void ChooseKind(bool primary)
    {
        auto* radio = Find<wxRadioButton>(primary ? DRAMIKFrame::ID_RADIOBUTTON1 : DRAMIKFrame::ID_RADIOBUTTON2);
        radio->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
        event.SetEventObject(radio);
        event.SetInt(1);
        radio->GetEventHandler()->ProcessEvent(event);
    }
    // The player adds a squad of this class and task on the Squads page.
    void AddSquad(int squadClass, int task)
    {
        ChooseKind(squadClass == PRIMARY);
        Find<wxComboBox>(DRAMIKFrame::ID_COMBOBOX2)->SetSelection(task);
        Click(DRAMIKFrame::ID_BUTTON1);
    }
    // Buys a new model into the selected squad through the unit purchase.
    SquadMember* Buy(const ModelBuilder& builder)
    {
        const Model* model = AddModel(builder);
        EXPECT_TRUE(Access::PurchaseUnit(frame, model));
        Squad* squad = Access::Roster(frame).GetSquad(Access::SelectedSquad(frame));
        const int j = squad ? squad->FirstIndexOfModel(model) : -1;
        return squad ? squad->GetMember(j) : nullptr;
    }
    Squad* SquadAt(int i) const { return Access::Roster(frame).GetSquad(i); }
};

inline ExpectMessageBox Alert(const wxString& text)
{
    return ExpectMessageBox(text, "VOSKU Alert!", wxICON_EXCLAMATION);
}

}  // namespace squads_test
