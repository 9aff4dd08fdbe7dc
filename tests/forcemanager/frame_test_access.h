/*
 * Static forwarders that let the window tests read and write DRAMIKFrame's fields and call its
 * methods directly, grouped by concern under the section headings. Accessors for stored state
 * return references, so a test can inspect a field or set it before driving a handler; computed
 * values and the class counters come back by value. The squad helpers repeat the frame's own steps
 * when a squad is added or loaded, keeping the roster index, grid row and selector positions in
 * step. Tests reach all of it through the Access alias.
 */
#pragma once
// The force manager window's private state as the window tests reach it: one
// friend of the frame for every page's tests.

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/menuitem.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include "window/vosku_frame.h"

// No accessor checks the frame pointer, so the frame must already be started. A returned reference
// aliases the live frame's field and is only good until the fixture's TearDown destroys the
// windows.
struct VoskuFrameTestAccess {
    // ---- Force state ----
    static SquadRoster& Roster(DRAMIKFrame* f) { return f->squadRoster; }
    static ForceBudget& Budget(DRAMIKFrame* f) { return f->budget; }
    static C3Tally& C3(DRAMIKFrame* f) { return f->c3Tally; }
    static BunkerList& Bunkers(DRAMIKFrame* f) { return f->bunkers; }
    static SupportManager& Support(DRAMIKFrame* f) { return f->supportManager; }
    static GeneratorOptions& Generator(DRAMIKFrame* f) { return f->generatorOptions; }
    // A reference, so a test can clear or set the unsaved-changes flag before calling a handler
    // that reads it.
    static bool& Dirty(DRAMIKFrame* f) { return f->dirty; }
    static bool& SupportMet(DRAMIKFrame* f) { return f->supportRequirementsMet; }
    static bool& CustomFaction(DRAMIKFrame* f) { return f->customFaction; }
    static int& DoctrineId(DRAMIKFrame* f) { return f->doctrineId; }
    // By value because the id comes from a frame method rather than a stored field.
    static int RuleFactionId(DRAMIKFrame* f) { return f->RuleFactionId(); }
    static bool& OfficerBought(DRAMIKFrame* f) { return f->officerBought; }
    // A reference to the frame's own pointer: assigning through it re-points the frame, it does
    // not change the squad pointed to.
    static Squad*& OfficerSquad(DRAMIKFrame* f) { return f->officerSquad; }
    static SquadMember*& OfficerMember(DRAMIKFrame* f) { return f->officerMember; }
    // Read-only copies; AddListedSquad below is the accessor in this file that raises these counts
    // directly.
    static int PrimaryCount(DRAMIKFrame* f) { return f->primarySquadCount; }
    static int SecondaryCount(DRAMIKFrame* f) { return f->secondarySquadCount; }

    // ---- Catalogues and lists ----
    static ModelList& Models(DRAMIKFrame* f) { return f->modelList; }
    // Dereferences the frame's manager pointer, which must be set; the const reference keeps tests
    // from changing the catalogue.
    static const SAManager& SAs(DRAMIKFrame* f) { return *f->saManager; }
    static const WeaponManager& Weapons(DRAMIKFrame* f) { return *f->weaponManager; }
    static NameIdList& FactionList(DRAMIKFrame* f) { return f->factionList; }
    static NameIdList& DoctrineList(DRAMIKFrame* f) { return f->doctrineList; }
    static const SquadSizeTable& SizeLimits(DRAMIKFrame* f) { return f->squadSizeLimits; }

    // ---- Selections and filters ----
    static int& SelectedSquad(DRAMIKFrame* f) { return f->selectedSquad; }
    static SquadMember*& SelectedMember(DRAMIKFrame* f) { return f->selectedMember; }
    static int& SelectedMemberRow(DRAMIKFrame* f) { return f->selectedMemberRow; }
    static int& SelectedBunker(DRAMIKFrame* f) { return f->selectedBunker; }
    static int& FilterTVMax(DRAMIKFrame* f) { return f->filterTVMax; }
    static int& FilterDTMax(DRAMIKFrame* f) { return f->filterDTMax; }
    static int& FilterDTMin(DRAMIKFrame* f) { return f->filterDTMin; }

    // ---- Controls and options ----
    static wxTextCtrl* NameBox(DRAMIKFrame* f) { return f->textCtrl1; }
    static wxComboBox* FactionBox(DRAMIKFrame* f) { return f->comboBox1; }
    static wxChoice* DoctrineChoice(DRAMIKFrame* f) { return f->choice1; }
    static wxChoice* SquadSelector(DRAMIKFrame* f) { return f->choice2; }
    static wxChoice* UpgradeSquadSelector(DRAMIKFrame* f) { return f->choice3; }
    static wxGrid* SquadsGrid(DRAMIKFrame* f) { return f->grid1; }
    static wxGrid* BunkersGrid(DRAMIKFrame* f) { return f->grid9; }
    static wxNotebook* Notebook(DRAMIKFrame* f) { return f->notebook1; }
    static wxMenuItem* HardLimitTVP(DRAMIKFrame* f) { return f->hardLimitTVPItem; }
    static wxMenuItem* HardLimitSquads(DRAMIKFrame* f) { return f->hardLimitSquadsItem; }
    static wxMenuItem* UserModels(DRAMIKFrame* f) { return f->userModelsItem; }
    // Check only sets the item's state; no menu event is sent, so whatever handles that item does
    // not run until SendMenu drives it.
    static void SetHardLimitTVP(DRAMIKFrame* f, bool on) { f->hardLimitTVPItem->Check(on); }
    static void SetHardLimitSquads(DRAMIKFrame* f, bool on) { f->hardLimitSquadsItem->Check(on); }
    // All three options in one call, the same as calling each single setter.
    static void SetOptions(DRAMIKFrame* f, bool tvp, bool squads, bool userModels)
    {
        f->hardLimitTVPItem->Check(tvp);
        f->hardLimitSquadsItem->Check(squads);
        f->userModelsItem->Check(userModels);
    }

    // ---- Print options and player ----
    // Every model, detail and reference as "1|1|1".
    static wxString PrintOptions(DRAMIKFrame* f)
    {
        // The two flags become 0 or 1, while printDetail is formatted with %d as its own value, so
        // true, 2, false gives "1|2|0".
        return wxString::Format("%d|%d|%d", f->printEveryModel ? 1 : 0, f->printDetail, f->printReference ? 1 : 0);
    }
    // Empty fields keep their place: "Ann", "", "a@b" gives "Ann||a@b".
    static wxString Player(DRAMIKFrame* f) { return f->playerName + "|" + f->playerHandle + "|" + f->playerEmail; }
    static wxString Defaults(DRAMIKFrame* f)
    {
        return f->defaultPlayerName + "|" + f->defaultPlayerHandle + "|" + f->defaultPlayerEmail;
    }
    // Writes the fields only; no event is sent, so nothing else in the frame reacts.
    static void SetPlayer(DRAMIKFrame* f, const wxString& name, const wxString& handle, const wxString& email)
    {
        f->playerName = name;
        f->playerHandle = handle;
        f->playerEmail = email;
    }
    static void SetDefaults(DRAMIKFrame* f, const wxString& name, const wxString& handle, const wxString& email)
    {
        f->defaultPlayerName = name;
        f->defaultPlayerHandle = handle;
        f->defaultPlayerEmail = email;
    }

    // ---- Squads ----
    // A squad added as the player adds one: in the roster, its grid row and selector entries.
    static int AddSquad(DRAMIKFrame* f, int squadClass, int task)
    {
        // The roster picks the index; AddSquadRow then builds the visible parts of the squad at
        // that same index.
        const int index = f->squadRoster.AddSquad(squadClass, task);
        f->AddSquadRow(index, squadClass, task);
        return index;
    }
    // A squad as a loaded force holds it: in the roster, an empty squads grid
    // row, both selectors and the class count.
    static int AddListedSquad(DRAMIKFrame* f, int squadClass, int task)
    {
        const int index = f->squadRoster.AddSquad(squadClass, task);
        // A negative index means the roster refused the squad: no control or count is touched and
        // the negative value goes back to the caller.
        if (index >= 0) {
            // The inserted row stays blank, unlike AddSquad; FillSquadGrid can fill it afterwards.
            f->grid1->InsertRows(index, 1);
            // Both selectors get the roster's label at the roster's index, so a selector position
            // and a roster index name the same squad.
            f->choice2->Insert(f->squadRoster.GetSquadLabel(index), static_cast<unsigned int>(index));
            f->choice3->Insert(f->squadRoster.GetSquadLabel(index), static_cast<unsigned int>(index));
            // Class 0 raises the primary count; any other class raises the secondary count.
            ++(squadClass == 0 ? f->primarySquadCount : f->secondarySquadCount);
        }
        return index;
    }
    static void SelectSquad(DRAMIKFrame* f, int index)
    {
        // SelectSquad takes no argument and reads selectedSquad, so the field has to be set first.
        f->selectedSquad = index;
        f->SelectSquad();
    }
    static void CheckSquads(DRAMIKFrame* f, int index) { f->CheckSquads(index); }
    static void RefreshSquadGrids(DRAMIKFrame* f) { f->RefreshSquadGrids(); }
    // Always fills grid3.
    static void FillSquadUnitsGrid(DRAMIKFrame* f) { f->FillSquadUnitsGrid(f->grid3); }
    static void FillSquadGrid(DRAMIKFrame* f, int index, int squadClass, int task)
    {
        f->FillSquadGrid(index, squadClass, task);
    }

    // ---- Units ----
    // A purchase of the model into the selected squad.
    static bool PurchaseUnit(DRAMIKFrame* f, const Model* model, bool interactive = true)
    {
        // Buys into whatever squad selectedSquad points at, so set it (SelectSquad or
        // SelectedSquad) before calling.
        return f->PurchaseUnit(f->squadRoster.GetSquad(f->selectedSquad), model, interactive);
    }
    static void RemoveUnit(DRAMIKFrame* f, int squad, int member) { f->RemoveUnit(squad, member); }
    static void RemoveDisallowedUnits(DRAMIKFrame* f) { f->RemoveDisallowedUnits(); }
    static void RefreshAvailableUnits(DRAMIKFrame* f) { f->RefreshAvailableUnits(); }
    static void UpdateFactionFilters(DRAMIKFrame* f) { f->UpdateFactionFilters(); }
    static bool HasUserModels(DRAMIKFrame* f) { return f->HasUserModels(); }

    // ---- Upgrades and doctrine ----
    static bool PurchaseUpgrade(DRAMIKFrame* f, SquadMember* unit, int id, int weapon = -1)
    {
        // A weapon of -1, the default, is passed through unchanged.
        return f->PurchaseUpgrade(unit, id, weapon);
    }
    static void RemoveUnitUpgrade(DRAMIKFrame* f, int squad, SquadMember* unit, int row, int id)
    {
        f->RemoveUnitUpgrade(squad, unit, row, id);
    }
    static void ChangeDoctrine(DRAMIKFrame* f) { f->ChangeDoctrine(); }
    static void ApplyDoctrineChange(DRAMIKFrame* f) { f->ApplyDoctrineChange(); }
    static void ClearUpgradeInfo(DRAMIKFrame* f) { f->ClearUpgradeInfo(); }
    static void ShowSquadUnitInfo(DRAMIKFrame* f, SquadMember* unit) { f->ShowSquadUnitInfo(unit); }

    // ---- Support and bunkers ----
    static void ShowSupportStatus(DRAMIKFrame* f) { f->ShowSupportStatus(); }
    static void RefreshBunkersPage(DRAMIKFrame* f) { f->RefreshBunkersPage(); }
    static void ShowBunkerRow(DRAMIKFrame* f) { f->ShowBunkerRow(); }
};

using Access = VoskuFrameTestAccess;
