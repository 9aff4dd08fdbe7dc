#pragma once
// What the Squads page and force header tests need of the force manager's
// window: a base folder with factions and upgrades of their own, the frame's
// private state, and events sent as the controls send them.

#include <deque>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/menuitem.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "expect_message_box.h"
#include "fixtures/factions_fixture.h"
#include "fixtures/model_builder.h"
#include "fixtures/upgrades_fixture.h"
#include "sample_base/sample_base.h"
#include "temp_base_folder.h"
#include "top_level_windows.h"
#include "ui/entry_dialogs.h"
#include "ui/main_window_start.h"
#include "window/vosku_frame.h"

struct SquadsTestAccess {
    static SquadRoster& Roster(DRAMIKFrame* f) { return f->squadRoster; }
    static ForceBudget& Budget(DRAMIKFrame* f) { return f->budget; }
    static C3Tally& C3(DRAMIKFrame* f) { return f->c3Tally; }
    static GeneratorOptions& Generator(DRAMIKFrame* f) { return f->generatorOptions; }
    static NameIdList& FactionList(DRAMIKFrame* f) { return f->factionList; }
    static NameIdList& DoctrineList(DRAMIKFrame* f) { return f->doctrineList; }
    static const SquadSizeTable& SizeLimits(DRAMIKFrame* f) { return f->squadSizeLimits; }
    static bool& Dirty(DRAMIKFrame* f) { return f->dirty; }
    static int& DoctrineId(DRAMIKFrame* f) { return f->doctrineId; }
    static int& SelectedSquad(DRAMIKFrame* f) { return f->selectedSquad; }
    static SquadMember*& SelectedMember(DRAMIKFrame* f) { return f->selectedMember; }
    static bool& OfficerBought(DRAMIKFrame* f) { return f->officerBought; }
    static Squad*& OfficerSquad(DRAMIKFrame* f) { return f->officerSquad; }
    static SquadMember*& OfficerMember(DRAMIKFrame* f) { return f->officerMember; }
    static bool CustomFaction(DRAMIKFrame* f) { return f->customFaction; }
    static int PrimaryCount(DRAMIKFrame* f) { return f->primarySquadCount; }
    static int SecondaryCount(DRAMIKFrame* f) { return f->secondarySquadCount; }
    static int RuleFactionId(DRAMIKFrame* f) { return f->RuleFactionId(); }
    static void SetHardLimitTVP(DRAMIKFrame* f, bool on) { f->hardLimitTVPItem->Check(on); }
    static void SetHardLimitSquads(DRAMIKFrame* f, bool on) { f->hardLimitSquadsItem->Check(on); }
    static bool PurchaseUnit(DRAMIKFrame* f, const Model* model)
    {
        return f->PurchaseUnit(f->squadRoster.GetSquad(f->selectedSquad), model, true);
    }
    static bool PurchaseUpgrade(DRAMIKFrame* f, SquadMember* unit, int id)
    {
        return f->PurchaseUpgrade(unit, id, -1);
    }
    static void SelectSquad(DRAMIKFrame* f, int index)
    {
        f->selectedSquad = index;
        f->SelectSquad();
    }
    static void CheckSquads(DRAMIKFrame* f, int index) { f->CheckSquads(index); }
    static void RefreshSquadGrids(DRAMIKFrame* f) { f->RefreshSquadGrids(); }
    static void FillSquadUnitsGrid(DRAMIKFrame* f) { f->FillSquadUnitsGrid(f->grid3); }
    static void RemoveDisallowedUnits(DRAMIKFrame* f) { f->RemoveDisallowedUnits(); }
    static void FillSquadGrid(DRAMIKFrame* f, int index, int squadClass, int task)
    {
        f->FillSquadGrid(index, squadClass, task);
    }
};

namespace squads_test {

using Access = SquadsTestAccess;

constexpr int PRIMARY = 0, SECONDARY = 1;
constexpr int AIRCRAFT = 1, ZEK = 2, INFANTRY = 3, VEHICLE = 4;
// Upgrade ids of the tests' upgrades.dat.
constexpr int C3_LINK = 5;   // C3 value 2
constexpr int PLAIN = 6;     // factor 1
constexpr int CAPTAIN = 11;  // the force officer
constexpr int NCO = 28;

inline std::vector<UpgradeFixture> SquadTestUpgrades()
{
    std::vector<UpgradeFixture> table(40);
    for (std::size_t i = 0; i < table.size(); ++i) {
        UpgradeFixture& u = table[i];
        u.name = wxString::Format("Upgrade %d", static_cast<int>(i));
        u.forAircraft = u.forZEK = u.forInfantry = u.forPoweredArmor = u.forVehicle = true;
    }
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

class SquadsPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
        base.Write("data/factions.dat", FactionsFileBytes(SquadTestFactions()));
        base.Write("data/upgrades.dat", UpgradesFileBytes(SquadTestUpgrades()));
        frame = CreateMainWindow<DRAMIKFrame>();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->IsStarted());
        Access::SetHardLimitTVP(frame, false);
        Access::SetHardLimitSquads(frame, false);
    }
    void TearDown() override { DestroyAllTopLevelWindows(); }

    template <class T>
    T* Find(wxWindowID id) const
    {
        auto* window = dynamic_cast<T*>(wxWindow::FindWindowByName(DRAMIKFrame::IdName(id), frame));
        EXPECT_NE(window, nullptr) << DRAMIKFrame::IdName(id);
        return window;
    }
    wxGrid* Grid(wxWindowID id) const { return Find<wxGrid>(id); }
    wxTextCtrl* Box(wxWindowID id) const { return Find<wxTextCtrl>(id); }
    wxString Text(wxWindowID id) const { return Box(id)->GetValue(); }
    std::vector<wxString> Column(wxWindowID id, int col) const
    {
        std::vector<wxString> cells;
        wxGrid* grid = Grid(id);
        for (int r = 0; r < grid->GetNumberRows(); ++r)
            cells.push_back(grid->GetCellValue(r, col));
        return cells;
    }
    std::vector<wxString> Entries(wxWindowID id) const
    {
        std::vector<wxString> entries;
        auto* choice = Find<wxChoice>(id);
        for (unsigned i = 0; i < choice->GetCount(); ++i)
            entries.push_back(choice->GetString(i));
        return entries;
    }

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
    void GridEvent(wxWindowID id, wxEventType type, int row, int col = 0)
    {
        wxGrid* grid = Grid(id);
        wxGridEvent event(grid->GetId(), type, grid, row, col);
        grid->GetEventHandler()->ProcessEvent(event);
    }
    void ChoiceEvent(wxWindowID id, int selection)
    {
        auto* choice = Find<wxChoice>(id);
        choice->SetSelection(selection);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(selection);
        choice->GetEventHandler()->ProcessEvent(event);
    }
    // A library model that outlives the frame's squads.
    const Model* AddModel(const ModelBuilder& builder)
    {
        models.push_back(builder.Build());
        return &models.back();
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

    TempBaseFolder base;
    DRAMIKFrame* frame = nullptr;
    std::deque<Model> models;
};

inline ExpectMessageBox Alert(const wxString& text)
{
    return ExpectMessageBox(text, "VOSKU Alert!", wxICON_EXCLAMATION);
}

}  // namespace squads_test
