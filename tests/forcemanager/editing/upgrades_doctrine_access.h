#pragma once
// What the doctrine and Upgrades page tests need beyond the shared window
// fixture: a base folder with factions, weapons, special abilities and upgrades
// of their own, squads and units put in place without the Squads and Units
// pages, and the Upgrades page's own clicks.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include "expect_message_box.h"
#include "expect_single_choice.h"
#include "fixtures/factions_fixture.h"
#include "fixtures/sa_fixture.h"
#include "fixtures/upgrades_fixture.h"
#include "fixtures/weapons_fixture.h"
#include "frame_fixture.h"

namespace upgrades_doctrine_test {

constexpr int AIRCRAFT = 1, ZEK = 2, INFANTRY = 3, VEHICLE = 4;

// Upgrade ids of the tests' upgrades.dat.
enum : int {
    VETERAN_EXCLUDER = 1,
    PLAIN = 2,        // factor 1, once
    TWICE = 3,        // maxCount 2
    PER_MOUNT = 4,    // limited by the mounts of weapon 0 ("Gun A")
    AMP = 5,          // Amp, factor 10
    AMP_B = 6,        // Amp
    ARMOR = 7,
    MOVE_OVERRIDE_2 = 8,
    MOVE_OVERRIDE_4 = 9,
    TWIN_CHEAP = 10,  // "Twin Name", factor 1
    OFFICER = 11,     // officer rules, makes the force officer, command 8
    TWIN_DEAR = 13,   // "Twin Name", factor 5
    FIST_1 = 16,      // factor 100
    SQUAD_WIDE = 17,  // factor 2
    NEEDS_ECM = 20,
    ECM_PROVIDER = 21,
    GRANTING = 22,    // grants SA 5 (maximum count 2), twice
    AV_MV = 23,       // AV +1, MV +2
    NCO = 28,
    AMP_SMALL = 31,   // Amp, factor 7.5
    AMP_LARGE = 32,   // Amp, factor 200
    HEAVY_PLATE = 33, // factor 200
    FACTOR_2_5 = 34,
    FACTOR_3 = 35,
    FACTOR_2_75 = 36,
    VETERAN = 39,
};

inline std::vector<UpgradeFixture> TestUpgrades()
{
    std::vector<UpgradeFixture> table = PlainUpgrades(40);
    table[TWICE].maxCount = 2;
    table[PER_MOUNT].name = "Per Mount";
    table[PER_MOUNT].value15 = 0;
    table[AMP].name = "Amp";
    table[AMP].isAmp = true;
    table[AMP].costFactor = 10.0;
    table[AMP].value10 = 2;
    table[AMP].value11 = 1;
    table[AMP_B].isAmp = true;
    table[ARMOR].isArmor = true;
    table[MOVE_OVERRIDE_2].value12 = 2;
    table[MOVE_OVERRIDE_4].value12 = 4;
    table[TWIN_CHEAP].name = table[TWIN_DEAR].name = "Twin Name";
    table[TWIN_DEAR].costFactor = 5.0;
    table[OFFICER].name = "Captain";
    table[OFFICER].flag13 = table[OFFICER].flag14 = true;
    table[OFFICER].command = 8;
    table[OFFICER].value9 = 3;
    table[FIST_1].name = "FIST 1";
    table[FIST_1].isFIST = true;
    table[FIST_1].costFactor = 100.0;
    table[SQUAD_WIDE].name = "Squad Drill";
    table[SQUAD_WIDE].flag18 = true;
    table[SQUAD_WIDE].costFactor = 2.0;
    table[NEEDS_ECM].name = "Needs ECM";
    table[NEEDS_ECM].flag22 = true;
    table[ECM_PROVIDER].name = "ECM Pod";
    table[ECM_PROVIDER].flag17 = true;
    table[ECM_PROVIDER].value9 = 2;
    table[GRANTING].name = "Granting";
    table[GRANTING].maxCount = 2;
    table[GRANTING].value6 = 5;
    table[AV_MV].name = "Tuned";
    table[AV_MV].value7 = 1;
    table[AV_MV].value8 = 2;
    table[NCO].name = "Sergeant";
    table[NCO].command = 6;
    table[AMP_SMALL].name = "Amp Small";
    table[AMP_SMALL].isAmp = true;
    table[AMP_SMALL].costFactor = 7.5;
    table[AMP_LARGE].name = "Amp Large";
    table[AMP_LARGE].isAmp = true;
    table[AMP_LARGE].costFactor = 200.0;
    table[HEAVY_PLATE].name = "Heavy Plate";
    table[HEAVY_PLATE].costFactor = 200.0;
    table[FACTOR_2_5].costFactor = 2.5;
    table[FACTOR_3].costFactor = 3.0;
    table[FACTOR_2_75].costFactor = 2.75;
    table[VETERAN].name = "Veteran";
    return table;
}

// Weapons 0 to 6; "Blade" (2) cannot be amped.
inline std::vector<WeaponFixture> TestWeapons()
{
    std::vector<WeaponFixture> weapons(7);
    const char* names[] = {"Gun A", "Gun B", "Blade", "Gun C", "Gun D", "Gun E", "Gun F"};
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        weapons[i].name = names[i];
        weapons[i].forZEK = weapons[i].forVehicle = weapons[i].forInfantry = true;
    }
    weapons[2].cannotBeAmped = true;
    return weapons;
}

// SA ids are positions; each SA's card order is its id.
inline std::vector<SAFixture> TestSAs()
{
    std::vector<SAFixture> sas(80);
    for (std::size_t i = 0; i < sas.size(); ++i) {
        sas[i].name = wxString::Format("SA %d", static_cast<int>(i));
        sas[i].cardOrder = static_cast<int>(i);
    }
    sas[1].name = "Phased Array";
    sas[1].isActivePhasedArray = true;
    sas[2].name = "Jammer";
    sas[2].isECM = true;
    sas[5].name = "Grant Twice";
    sas[5].maxCount = 2;
    sas[64].name = "FIST Link";
    return sas;
}

// Factions 0 to 9 with the game's names; every faction has the same doctrines,
// listed here by position with their doctrine ids.
inline const std::vector<std::pair<wxString, int>>& TestDoctrines()
{
    static const std::vector<std::pair<wxString, int>> doctrines = {
        {"Standard", 0}, {"Doc 3", 3}, {"Doc 4", 4}, {"Doc 5", 5},  {"Doc 8", 8},
        {"Doc 9", 9},    {"Doc 10", 10}, {"Doc 1", 1}, {"Doc 6", 6}, {"Alliance", 2},
        {"Doc 8 Twin", 8},
    };
    return doctrines;
}

inline std::vector<FactionFixture> TestFactions()
{
    const char* names[] = {"Unaligned", "Quessa", "Ostrel",      "Dunmar",  "Halvek",
                           "Sornath",   "Kelmir", "Independent", "Vintaro", "Open"};
    std::vector<FactionFixture> factions;
    for (const char* name : names) {
        FactionFixture f;
        f.name = name;
        f.squadSizes = {6, 6, 6, 6, 6};
        for (const auto& [doctrineName, value] : TestDoctrines()) {
            DoctrineFixture d;
            d.name = doctrineName;
            d.value = value;
            f.doctrines.push_back(d);
        }
        factions.push_back(f);
    }
    return factions;
}

// The force manager's window over the sample base folder with data of the
// tests' own: factions, weapons, special abilities and upgrades.
class ForceEditingPage : public VoskuFrameTest {
protected:
    void Start(const std::vector<FactionFixture>& factions, const std::vector<WeaponFixture>& weapons,
               const std::vector<SAFixture>& sas, const std::vector<UpgradeFixture>& upgrades)
    {
        ASSERT_NO_FATAL_FAILURE(WriteSampleBase());
        RemoveSampleModels();
        base.Write("data/factions.dat", FactionsFileBytes(factions));
        base.Write("data/weapons.dat", WeaponsFileBytes(weapons));
        base.Write("data/sa.dat", SAFileBytes(sas));
        base.Write("data/upgrades.dat", UpgradesFileBytes(upgrades));
        ASSERT_NO_FATAL_FAILURE(StartFrame());
        ASSERT_TRUE(frame->IsStarted());
        Access::Budget(frame).SetTotalFromText("10000");
        Access::SetHardLimitTVP(frame, false);
        Access::Dirty(frame) = false;
    }
    void StartWithTestData() { Start(TestFactions(), TestWeapons(), TestSAs(), TestUpgrades()); }

    // A squad in the roster, its row in the squads grid and its entry in both
    // selectors, as the Squads page leaves them; the squad becomes the selected one.
    int AddSquad(int squadClass, int task)
    {
        SquadRoster& roster = Access::Roster(frame);
        const int index = roster.AddSquad(squadClass, task);
        EXPECT_GE(index, 0);
        Grid(DRAMIKFrame::ID_GRID1)->InsertRows(index);
        for (wxWindowID id : {DRAMIKFrame::ID_CHOICE2, DRAMIKFrame::ID_CHOICE3}) {
            auto* choice = Find<wxChoice>(id);
            choice->Insert(roster.GetSquadLabel(index), static_cast<unsigned int>(index));
            choice->Enable();
            choice->SetSelection(index);
        }
        Access::SelectedSquad(frame) = index;
        return index;
    }
    // A unit of the selected squad, listed in its unit grids; units TV and budget charged.
    SquadMember* AddUnit(const ModelBuilder& builder)
    {
        const int squad = Access::SelectedSquad(frame);
        const Model* model = AddModel(builder);
        SquadMember* member = Access::Roster(frame).AddModelToSquad(model, squad);
        EXPECT_NE(member, nullptr);
        Access::Budget(frame).AddSpent(model->GetTV(), 0, 0);
        ListUnits();
        return member;
    }
    // Both unit grids show the selected squad's units, one row each.
    void ListUnits()
    {
        const Squad* squad = Access::Roster(frame).GetSquad(Access::SelectedSquad(frame));
        for (wxWindowID id : {DRAMIKFrame::ID_GRID3, DRAMIKFrame::ID_GRID5}) {
            wxGrid* grid = Grid(id);
            if (grid->GetNumberRows() > 0)
                grid->DeleteRows(0, grid->GetNumberRows());
            if (squad && squad->GetMemberCount() > 0) {
                grid->AppendRows(squad->GetMemberCount());
                for (int j = 0; j < squad->GetMemberCount(); ++j)
                    grid->SetCellValue(j, 1, squad->GetMemberName(j));
            }
        }
    }
    int RowOf(const SquadMember* member) const
    {
        return Access::Roster(frame).GetSquad(Access::SelectedSquad(frame))->IndexOf(member);
    }
    // A click on the unit's row of the Upgrades page's unit grid.
    void ClickUnit(const SquadMember* member)
    {
        GridEvent(DRAMIKFrame::ID_GRID5, wxEVT_GRID_CELL_LEFT_CLICK, RowOf(member));
    }
    // A double click on the upgrade's row of the available upgrades grid.
    void DoubleClickUpgrade(const wxString& name)
    {
        wxGrid* grid = Grid(DRAMIKFrame::ID_GRID6);
        for (int r = 0; r < grid->GetNumberRows(); ++r)
            if (grid->GetCellValue(r, 0) == name) {
                GridEvent(DRAMIKFrame::ID_GRID6, wxEVT_GRID_CELL_LEFT_DCLICK, r);
                return;
            }
        ADD_FAILURE() << "no upgrade row " << name;
    }
    // A double click on line `line` of the unit's upgrade list.
    void DoubleClickUpgradeLine(int line)
    {
        auto* list = Find<wxListBox>(DRAMIKFrame::ID_LISTBOX6);
        wxCommandEvent event(wxEVT_LISTBOX_DCLICK, list->GetId());
        event.SetEventObject(list);
        event.SetInt(line);
        list->GetEventHandler()->ProcessEvent(event);
    }

    // The faction combo box and the doctrine choice as the lists leave them:
    // one faction entry (the given one) and its doctrines in list order.
    void ChooseFaction(int faction, const wxString& name, const std::vector<std::pair<wxString, int>>& doctrines)
    {
        NameIdList& factions = Access::FactionList(frame);
        factions.Clear();
        factions.Add(name, faction, false);
        auto* combo = Find<wxComboBox>(DRAMIKFrame::ID_COMBOBOX1);
        combo->Clear();
        combo->Append(name);
        combo->SetSelection(0);
        Access::CustomFaction(frame) = false;
        NameIdList& list = Access::DoctrineList(frame);
        list.Clear();
        auto* choice = Find<wxChoice>(DRAMIKFrame::ID_CHOICE1);
        choice->Clear();
        for (const auto& [doctrineName, position] : doctrines) {
            list.Add(doctrineName, position, false);
            choice->Append(doctrineName);
        }
        choice->SetSelection(doctrines.empty() ? wxNOT_FOUND : 0);
    }
    // The same with the faction's test doctrines: entry i is doctrine position i.
    void ChooseFaction(int faction)
    {
        std::vector<std::pair<wxString, int>> entries;
        for (std::size_t i = 0; i < TestDoctrines().size(); ++i)
            entries.push_back({TestDoctrines()[i].first, static_cast<int>(i)});
        ChooseFaction(faction, TestFactions()[static_cast<std::size_t>(faction)].name, entries);
    }
    // The entry of the test doctrine with this doctrine id.
    static int Entry(int doctrineId)
    {
        for (std::size_t i = 0; i < TestDoctrines().size(); ++i)
            if (TestDoctrines()[i].second == doctrineId)
                return static_cast<int>(i);
        ADD_FAILURE() << "no doctrine " << doctrineId;
        return 0;
    }
    // The player picks doctrine entry `entry` of the choice.
    void PickDoctrine(int entry)
    {
        auto* choice = Find<wxChoice>(DRAMIKFrame::ID_CHOICE1);
        choice->SetSelection(entry);
        // What the choice's handler runs.
        Access::ChangeDoctrine(frame);
    }
};

// A refusal box: "VOSKU Alert!" with an exclamation icon.
inline ExpectMessageBox Refusal(const wxString& message)
{
    return ExpectMessageBox(message, "VOSKU Alert!", wxICON_EXCLAMATION);
}

}  // namespace upgrades_doctrine_test
