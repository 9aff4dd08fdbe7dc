// Squads: adding, selecting, renaming, removing and duplicating them, their
// grids, size limits and checks. What a rule computes lives in rules/squad_rules;
// these members read and write the controls around it.
#include <algorithm>
#include <set>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "catalogues/vocabulary.h"
#include "force/number_texts.h"
#include "io/text_case.h"
#include "rules/squad_rules.h"
#include "rules/unit_purchase.h"
#include "ui/entry_dialogs.h"
#include "window/vosku_frame.h"

namespace {

// The special-ability code whose count on each unit's model is taken back from the C3 tally when
// the unit's squad is removed.
constexpr int SA_C3_OF_UNIT = 60;
// Upgrade ids that carry an amped weapon choice. Duplicate copies that weapon for these two ids
// and -1 for any other upgrade.
constexpr int UPGRADE_AMP_FIRST = 3;
constexpr int UPGRADE_AMP_SECOND = 4;

void Alert(const wxString& text)
{
    wxMessageBox(text, "VOSKU Alert!", wxOK | wxICON_EXCLAMATION);
}

// The primary class reads the primary type list; any other class reads the secondary list.
wxString SquadTypeName(int squadClass, int task)
{
    return squadClass == Squad::CLASS_PRIMARY ? VocabText(PRIMARY_SQUAD_TYPES, task)
                                              : VocabText(SECONDARY_SQUAD_TYPES, task);
}

wxString IntCell(int n)
{
    return wxString::Format("%i", n);
}

// The three messages of the selection checks of one button.
struct SelectionTexts {
    const char* noRows;
    const char* noneSelected;
    const char* severalSelected;
};
// One set of refusal texts per button, in the order CheckSquadSelection tests them.
const SelectionTexts RENAME_TEXTS = {"No squads to Rename.", "Must select a squad to Rename.",
                                     "Must select ONLY one squad to Rename."};
const SelectionTexts REMOVE_TEXTS = {"No squads to Remove.", "Must select a squad to Remove.",
                                     "Must select ONLY one squad to Remove."};
const SelectionTexts DUPLICATE_TEXTS = {"Cannot Duplicate!\nNo squads to Duplicate.",
                                        "Cannot Duplicate!\nMust select a squad to Duplicate.",
                                        "Cannot Duplicate!\nMust select ONLY one squad to Duplicate."};

// The first selected row of the squads grid, or -1 after the refusal was shown.
int CheckSquadSelection(wxGrid* grid, const SelectionTexts& texts)
{
    // The tests run in order: empty grid, no row selected, more than one row selected. Each shows
    // its own alert and gives -1.
    if (grid->GetNumberRows() == 0) {
        Alert(texts.noRows);
        return -1;
    }
    const wxArrayInt rows = grid->GetSelectedRows();
    if (rows.empty()) {
        Alert(texts.noneSelected);
        return -1;
    }
    if (rows.size() > 1) {
        Alert(texts.severalSelected);
        return -1;
    }
    // Exactly one row is selected.
    return rows[0];
}

// One unit of a squad as Duplicate buys it again: its model and the upgrades
// bought for it, with the weapon an Amp upgrade chose.
struct UnitCopy {
    const Model* model = nullptr;
    // Collected before any purchase, so later purchases cannot change what is copied.
    std::vector<std::pair<int, int>> upgrades;  // {upgrade id, amped weapon id or -1}
};

}  // namespace

// ---------------------------------------------------------------- kind and type

void DRAMIKFrame::FillSquadTypeList()
{
    comboBox2->Clear();
    if (primarySelected) {
        for (const wxString& name : PRIMARY_SQUAD_TYPES)
            comboBox2->Append(name);
    } else {
        for (const wxString& name : SECONDARY_SQUAD_TYPES)
            comboBox2->Append(name);
    }
    // Entry 0 is shown first. Adding refuses task index 0 or less, so the user must pick a later
    // entry.
    comboBox2->SetSelection(0);
}

void DRAMIKFrame::OnRadioButtonPrimarySelect(wxCommandEvent&)
{
    // Re-selecting the current kind returns early, so the type list and its selection are not
    // reset.
    if (primarySelected)
        return;
    primarySelected = true;
    FillSquadTypeList();
}

void DRAMIKFrame::OnRadioButtonSecondarySelect(wxCommandEvent&)
{
    if (!primarySelected)
        return;
    primarySelected = false;
    FillSquadTypeList();
}

// ---------------------------------------------------------------- adding

void DRAMIKFrame::OnButtonAddSquadClick(wxCommandEvent&)
{
    // The class is read from the radio button itself at click time.
    const int squadClass = radioButton1->GetValue() ? Squad::CLASS_PRIMARY : Squad::CLASS_SECONDARY;
    const int task = comboBox2->GetSelection();
    if (task <= 0) {
        Alert("Must select task for squad.");
        return;
    }
    // A negative index means the roster refused the squad; nothing on screen changes.
    const int index = squadRoster.AddSquad(squadClass, task);
    if (index < 0) {
        Alert("Squad limit reached.");
        return;
    }
    AddSquadRow(index, squadClass, task);
}

// The user's path for a new squad: grid row, counts, C3, both selectors and the selection.
// FillSquadGrid does only the grid row and counts and leaves the rest to RefreshAfterGeneration.
void DRAMIKFrame::AddSquadRow(int index, int squadClass, int task)
{
    dirty = true;
    // The row goes in at the roster's index, so grid rows stay in roster order.
    grid1->InsertRows(index, 1);
    grid1->SetCellValue(index, 2, squadClass == Squad::CLASS_PRIMARY ? "Pri." : "Sec.");
    grid1->SetCellValue(index, 3, SquadTypeName(squadClass, task));
    if (squadClass == Squad::CLASS_PRIMARY)
        ++primarySquadCount;
    else
        ++secondarySquadCount;
    grid1->SetCellValue(index, 0, squadRoster.GetSquadName(index));
    grid1->SetCellValue(index, 1, squadRoster.GetSquadLabel(index));
    grid1->SetCellValue(index, 4, IntCell(squadRoster.GetMemberCount(index)));
    grid1->SetCellValue(index, 5, IntCell(squadRoster.GetSquadUnitsTV(index)));
    grid1->SetCellValue(index, 6, IntCell(squadRoster.GetSquadUpgradesTV(index)));
    grid1->SetCellValue(index, 7, VocabText(STATUS_WORDS, squadRoster.GetSquadStatus(index)));
    grid1->MakeCellVisible(index, 0);

    // Each squad adds one to the C3 tally; removal takes the same one back.
    c3Tally.AddSquadC3(1);
    textCtrl7->SetValue(AddThousandsSeparators(c3Tally.GetTotalText()));

    const wxString label = squadRoster.GetSquadLabel(index);
    // Both selectors get the label at the same index as the grid row, so one index means the same
    // squad in all three.
    choice2->Insert(label, static_cast<unsigned>(index));
    choice3->Insert(label, static_cast<unsigned>(index));
    // The selectors are enabled only when this is their first entry; later additions find them
    // enabled already.
    if (choice2->GetCount() == 1) {
        choice2->Enable();
        choice3->Enable();
    }
    choice2->SetSelection(index);
    selectedSquad = index;
    choice3->SetSelection(index);

    // SelectSquad draws the new squad's filters and grids; the ratio and support status then take
    // the new count into account.
    SelectSquad();
    CheckSquadRatio();
    ShowSupportStatus();
}

void DRAMIKFrame::FillSquadGrid(int index, int squadClass, int task)
{
    dirty = true;
    grid1->InsertRows(index, 1);
    grid1->SetCellValue(index, 2, squadClass == Squad::CLASS_PRIMARY ? "Pri." : "Sec.");
    grid1->SetCellValue(index, 3, SquadTypeName(squadClass, task));
    if (squadClass == Squad::CLASS_PRIMARY)
        ++primarySquadCount;
    else
        ++secondarySquadCount;
    grid1->SetCellValue(index, 0, squadRoster.GetSquadName(index));
    grid1->SetCellValue(index, 1, squadRoster.GetSquadLabel(index));
    grid1->SetCellValue(index, 4, IntCell(squadRoster.GetMemberCount(index)));
    grid1->SetCellValue(index, 5, IntCell(squadRoster.GetSquadUnitsTV(index)));
    grid1->SetCellValue(index, 6, IntCell(squadRoster.GetSquadUpgradesTV(index)));
    grid1->SetCellValue(index, 7, VocabText(STATUS_WORDS, squadRoster.GetSquadStatus(index)));
    grid1->MakeCellVisible(index, 0);
    // Counts the squads this run inserted; RefreshAfterGeneration uses the count to append labels
    // and C3.
    ++generatedSquadCount;
    // The purchases that follow write their figures into this row.
    selectedSquad = index;
}

// ---------------------------------------------------------------- selecting

void DRAMIKFrame::SelectSquad()
{
    // A force without squads (an opened file with none) has no row to select.
    const int count = static_cast<int>(choice2->GetCount());
    // The index is checked against the selector count, and the grid row separately, since the grid
    // can have fewer rows than the selector.
    if (selectedSquad >= 0 && selectedSquad < count) {
        if (selectedSquad < grid1->GetNumberRows())
            grid1->SelectRow(selectedSquad, false);
        choice2->SetSelection(selectedSquad);
        choice3->SetSelection(selectedSquad);
    }
    // Filters come first: they choose the available units and run the squad check before the unit
    // grids are rebuilt.
    SetTaskFilters();
    RefreshSquadGrids();
    FillSquadUnitsGrid(grid3);
    FillSquadUnitsGrid(grid5);
}

void DRAMIKFrame::OnGridSquadsCellClick(wxGridEvent& event)
{
    // Not skipped: the grid's own cursor and selection handling stays out, the
    // row selection comes from SelectSquad.
    const int count = static_cast<int>(choice2->GetCount());
    if (count == 0)
        return;
    // A negative row, such as a click outside the cells, is taken as row 0. A row past the
    // selector leaves its selection as it was, so the previous squad stays selected.
    const int row = event.GetRow() < 0 ? 0 : event.GetRow();
    if (row < count)
        choice2->SetSelection(row);
    selectedSquad = choice2->GetSelection();
    SelectSquad();
}

void DRAMIKFrame::OnChoiceUnitsSquadSelect(wxCommandEvent&)
{
    selectedSquad = choice2->GetSelection();
    SelectSquad();
}

void DRAMIKFrame::SetTaskFilters()
{
    // Every box is cleared before the squad is looked at, so none stays checked from the squad
    // shown before.
    wxCheckBox* const boxes[4] = {checkBox1, checkBox2, checkBox3, checkBox5};
    for (wxCheckBox* box : boxes)
        box->SetValue(false);

    const int index = choice2->GetSelection();
    const Squad* squad = squadRoster.GetSquad(index);
    // When the roster gives no squad for the selector's index, the type boxes are emptied and the
    // available units are refreshed for no squad.
    if (!squad) {
        // No squad to show: the type boxes stay empty and nothing is checked.
        textCtrl20->SetValue("");
        textCtrl28->SetValue("");
        RefreshAvailableUnits();
        return;
    }
    const bool primary = squadRoster.IsPrimaryIndex(index);
    const int task = squad->GetTask();
    const wxString typeName =
        primary ? VocabText(PRIMARY_SQUAD_TYPES, task) : VocabText(SECONDARY_SQUAD_TYPES, task);
    textCtrl20->SetValue(typeName);
    textCtrl28->SetValue(typeName);

    // Enabled boxes for Attack, Fire Support, Recon, Transport, and the one box
    // left checked (-1 none); a box left checked and disabled pins the task.
    bool enabled[4] = {true, true, true, false};
    int checked = -1;
    if (primary) {
        switch (task) {
        case 2:  // Infantry
            std::fill(std::begin(enabled), std::end(enabled), false);
            checked = 0;
            break;
        case 3:  // Mech. Infantry
            enabled[1] = enabled[2] = false;
            enabled[3] = true;
            break;
        case 4:  // Specialist
            enabled[3] = true;
            break;
        default: break;
        }
    } else {
        switch (task) {
        case 3:  // Mortar
            enabled[3] = true;
            break;
        case 5:  // Transport
            std::fill(std::begin(enabled), std::end(enabled), false);
            checked = 3;
            break;
        default: break;
        }
    }
    // The enabled flags and the single checked box are applied together; at most one box ends
    // checked.
    for (int k = 0; k < 4; ++k) {
        boxes[k]->Enable(enabled[k]);
        boxes[k]->SetValue(k == checked);
    }
    RefreshAvailableUnits();
    CheckSquads(selectedSquad);
}

// ---------------------------------------------------------------- grids

void DRAMIKFrame::FillSquadUnitsGrid(wxGrid* grid)
{
    // The grid is always emptied first, so a selection with no squad leaves it blank instead of
    // stale.
    if (grid->GetNumberRows() > 0)
        grid->DeleteRows(0, grid->GetNumberRows());
    if (choice2->GetCount() == 0)
        return;
    const Squad* squad = squadRoster.GetSquad(selectedSquad);
    if (!squad)
        return;
    // The grid gets one row per unit, numbered from 1, and seven columns including task and
    // upgrade TV.
    for (int j = 0; j < squad->GetMemberCount(); ++j) {
        grid->AppendRows(1);
        grid->SetCellValue(j, 0, IntCell(j + 1));
        grid->SetCellValue(j, 1, squad->GetMemberName(j));
        grid->SetCellValue(j, 2, VocabText(MODEL_TYPE_NAMES, squad->GetMemberType(j)));
        grid->SetCellValue(j, 3, VocabText(TASK_NAMES, squad->GetMemberTask(j)));
        grid->SetCellValue(j, 4, IntCell(squad->GetMemberSize(j)));
        grid->SetCellValue(j, 5, FormatNumber(squad->GetMemberTV(j)));
        grid->SetCellValue(j, 6, FormatNumber(squad->GetMemberUpgradesTV(j)));
    }
}

void DRAMIKFrame::RefreshSquadGrids()
{
    const int listed = static_cast<int>(choice2->GetCount());
    if (listed > 0) {
        const int kept2 = choice2->GetSelection();
        const int kept3 = choice3->GetSelection();
        // Only indices present in both selectors and the roster are rewritten. For example, with 5
        // entries in each selector and 4 squads, indices 0 to 3 are updated.
        const int count = std::min({listed, static_cast<int>(choice3->GetCount()), squadRoster.GetSquadCount()});
        for (int i = 0; i < count; ++i) {
            const wxString label = squadRoster.GetSquadLabel(i);
            choice2->SetString(static_cast<unsigned>(i), label);
            choice3->SetString(static_cast<unsigned>(i), label);
            if (i < grid1->GetNumberRows())
                grid1->SetCellValue(i, 1, label);
        }
        // Rewriting an entry must not move either selector.
        if (choice2->GetSelection() != kept2)
            choice2->SetSelection(kept2);
        if (choice3->GetSelection() != kept3)
            choice3->SetSelection(kept3);
    }

    if (grid2->GetNumberRows() > 0)
        grid2->DeleteRows(0, grid2->GetNumberRows());
    // The squad shown in grid2 is the one choice2 selects after the label rewrite.
    const Squad* squad = squadRoster.GetSquad(choice2->GetSelection());
    if (!squad)
        return;
    for (int j = 0; j < squad->GetMemberCount(); ++j) {
        grid2->AppendRows(1);
        grid2->SetCellValue(j, 0, IntCell(j + 1));
        grid2->SetCellValue(j, 1, squad->GetMemberName(j));
        grid2->SetCellValue(j, 2, VocabText(MODEL_TYPE_NAMES, squad->GetMemberType(j)));
        grid2->SetCellValue(j, 3, IntCell(squad->GetMemberSize(j)));
        grid2->SetCellValue(j, 4, FormatNumber(squad->GetMemberTV(j)));
    }
}

void DRAMIKFrame::ResetSquadSelection()
{
    const int count = static_cast<int>(choice2->GetCount());
    if (count > 0) {
        // The squad now selected is shown as any selection shows it: its row,
        // both selectors, its type and task filters, its units.
        selectedSquad = std::clamp(selectedSquad - 1, 0, count - 1);
        SelectSquad();
        return;
    }
    // With no squads left, the selectors and task boxes are disabled and unchecked, and the three
    // unit grids are emptied. selectedSquad is left as it was.
    choice2->Disable();
    choice3->Disable();
    for (wxCheckBox* box : {checkBox1, checkBox2, checkBox3, checkBox5}) {
        box->Disable();
        box->SetValue(false);
    }
    for (wxGrid* grid : {grid2, grid3, grid5})
        if (grid->GetNumberRows() > 0)
            grid->DeleteRows(0, grid->GetNumberRows());
}

// ---------------------------------------------------------------- rename, remove, duplicate

void DRAMIKFrame::OnButtonRenameSquadClick(wxCommandEvent&)
{
    const int row = CheckSquadSelection(grid1, RENAME_TEXTS);
    if (row < 0 || !squadRoster.GetSquad(row))
        return;
    const wxString answer = GetTextFromUser("New Name for " + squadRoster.GetSquadName(row), "VOSKU",
                                            squadRoster.GetSquadLabel(row), nullptr, true);
    // The name test ignores case and compares against every label, the renamed squad's own
    // included, so an answer equal to its current label in any case is refused.
    const wxString wanted = UpperText(answer);
    for (int i = 0; i < squadRoster.GetSquadCount(); ++i) {
        if (UpperText(squadRoster.GetSquadLabel(i)) == wanted) {
            Alert("Duplicate name.");
            return;
        }
    }
    dirty = true;
    squadRoster.SetSquadLabel(row, answer);
    const wxString label = squadRoster.GetSquadLabel(row);
    grid1->SetCellValue(row, 1, label);
    // The selectors are rewritten only where they hold that index.
    if (row < static_cast<int>(choice2->GetCount()))
        choice2->SetString(static_cast<unsigned>(row), label);
    if (row < static_cast<int>(choice3->GetCount()))
        choice3->SetString(static_cast<unsigned>(row), label);
}

void DRAMIKFrame::OnButtonRemoveSquadClick(wxCommandEvent&)
{
    // Only the refusals of the selection check are used here; the squad removed is the one
    // selectedSquad names.
    if (CheckSquadSelection(grid1, REMOVE_TEXTS) < 0)
        return;
    const int s = selectedSquad;
    Squad* squad = squadRoster.GetSquad(s);
    if (!squad)
        return;
    dirty = true;
    // The primary or secondary count is lowered while the index still refers to this squad, before
    // it leaves the roster.
    if (squadRoster.IsPrimaryIndex(s))
        --primarySquadCount;
    else
        --secondarySquadCount;

    // The squad's unit and upgrade TV are spent back as negative amounts, and the TV figures are
    // redrawn at once.
    budget.AddSpent(-squad->GetUnitsTV(), -squad->GetUpgradesTV(), 0);
    ShowTVPFigures();

    // When this squad held the bought officer, every officer field goes back to its empty state.
    if (officerBought && officerSquad == squad) {
        officerBought = false;
        officerUpgradeId = 0;
        officerCommand = 0;
        officerModelSize = 0;
        officerSquad = nullptr;
        officerMember = nullptr;
    }
    // Nothing may keep pointing at the units that go with the squad.
    if (squad->IndexOf(selectedMember) >= 0) {
        selectedMember = nullptr;
        selectedMemberRow = 0;
    }
    if (squad->IndexOf(officerMember) >= 0)
        officerMember = nullptr;

    // Each unit's C3 and each of its upgrades' C3 are taken back before the squad is removed,
    // while its members can still be read.
    for (int j = 0; j < squad->GetMemberCount(); ++j) {
        const SquadMember* unit = squad->GetMember(j);
        c3Tally.AddUnitC3(-unit->GetModel().CountSA(SA_C3_OF_UNIT));
        for (int k = 0; k < unit->GetUpgradeCount(); ++k)
            c3Tally.AddUpgradeC3(-upgradeManager.GetValue9ByID(unit->GetUpgradeId(k)));
    }

    squadRoster.RemoveSquad(s);
    squad = nullptr;
    grid1->DeleteRows(s, 1);
    choice2->Delete(static_cast<unsigned>(s));
    choice3->Delete(static_cast<unsigned>(s));
    c3Tally.AddSquadC3(-1);
    // Later rows move up one place, and their name cells are rewritten from the roster at the new
    // indices.
    for (int row = s; row < grid1->GetNumberRows(); ++row)
        grid1->SetCellValue(row, 0, squadRoster.GetSquadName(row));

    ResetSquadSelection();
    // ResetSquadSelection leaves selectedSquad unchanged when no squads remain, so it is set to -1
    // here.
    if (choice2->GetCount() == 0)
        selectedSquad = -1;

    RefreshSquadGrids();
    RefreshAvailableUnits();
    ClearUnitInfo();
    textCtrl7->SetValue(AddThousandsSeparators(c3Tally.GetTotalText()));
    CheckSquadRatio();
    ShowSupportStatus();
}

void DRAMIKFrame::OnButtonDuplicateSquadClick(wxCommandEvent&)
{
    const int row = CheckSquadSelection(grid1, DUPLICATE_TEXTS);
    if (row < 0)
        return;
    const Squad* source = squadRoster.GetSquad(row);
    if (!source)
        return;
    // Refusals come before anything is bought: the roster's duplication test, then whether the
    // budget covers both TV figures of the source.
    if (!squadRoster.CanDuplicateSquad(row)) {
        Alert("Cannot Duplicate!\nSquad limit reached or unique squad member.");
        return;
    }
    if (!budget.CanAfford(source->GetUnitsTV(), source->GetUpgradesTV(), 0)) {
        Alert("Cannot Duplicate!\nSquad too expensive.");
        return;
    }

    // What to buy, taken before any purchase: a purchase may move an officer
    // upgrade between units and so change the source's upgrade lists.
    std::vector<UnitCopy> units;
    for (int j = 0; j < source->GetMemberCount(); ++j) {
        const SquadMember* unit = source->GetMember(j);
        UnitCopy copy;
        copy.model = &unit->GetModel();
        for (int k = 0; k < unit->GetUpgradeCount(); ++k) {
            const int id = unit->GetUpgradeId(k);
            const bool amp = id == UPGRADE_AMP_FIRST || id == UPGRADE_AMP_SECOND;
            // Only the two Amp upgrades keep the source unit's amped weapon; every other upgrade
            // carries -1.
            copy.upgrades.emplace_back(id, amp ? unit->GetAmpedWeaponId() : -1);
        }
        units.push_back(std::move(copy));
    }

    const int squadClass = source->GetClass();
    const int task = source->GetTask();
    // AddSquad can still refuse after the checks above, in which case the same message is shown
    // and nothing is bought.
    const int index = squadRoster.AddSquad(squadClass, task);
    if (index < 0) {
        Alert("Cannot Duplicate!\nSquad limit reached or unique squad member.");
        return;
    }
    // AddSquadRow makes the new squad the selected one, so the purchases below fill its row.
    AddSquadRow(index, squadClass, task);
    Squad* target = squadRoster.GetSquad(index);

    for (const UnitCopy& unit : units) {
        // Members present before the purchase are recorded by address; the one not in this set
        // afterwards is the unit just bought.
        std::set<const SquadMember*> before;
        for (int j = 0; j < target->GetMemberCount(); ++j)
            before.insert(target->GetMember(j));
        // If the purchase fails, that unit is skipped together with its upgrades.
        if (!PurchaseUnit(target, unit.model, true))
            continue;
        // The upgrades go to the unit this purchase made, wherever the squad's
        // order placed it.
        SquadMember* bought = nullptr;
        for (int j = 0; j < target->GetMemberCount() && !bought; ++j)
            if (!before.count(target->GetMember(j)))
                bought = target->GetMember(j);
        if (!bought)
            continue;
        for (const auto& [upgradeId, ampedWeaponId] : unit.upgrades) {
            // A purchase may reorder nothing, but it may free or move units.
            const int position = target->IndexOf(bought);
            // If the bought unit is no longer in the squad, its remaining upgrades are dropped.
            if (position < 0)
                break;
            // The selected member and its row are pointed at the bought unit before each upgrade
            // purchase.
            selectedMember = bought;
            selectedMemberRow = position;
            PurchaseUpgrade(selectedMember, upgradeId, ampedWeaponId);
        }
    }
    RefreshSquadGrids();
    // A purchase only appends blank rows to the unit grids; the copy's units
    // are written into them here, as every other change of a squad's units does.
    FillSquadUnitsGrid(grid3);
    FillSquadUnitsGrid(grid5);
    ShowTVPFigures();
}

// ---------------------------------------------------------------- limits and checks

void DRAMIKFrame::InitSquadSizeLimits()
{
    squadSizeLimits.Init(factions);
}

void DRAMIKFrame::CheckSquads(int squadIndex)
{
    const Squad* squad = squadRoster.GetSquad(squadIndex);
    if (!squad)
        return;
    SquadRuleContext context;
    context.limits = &squadSizeLimits;
    context.faction = RuleFactionId();
    // doctrinePosition comes from the doctrine list at the selector's index; doctrineId is passed
    // as held.
    context.doctrinePosition = doctrineList.GetID(choice1->GetSelection());
    context.doctrineId = doctrineId;
    const wxString text = CheckSquadRules(*squad, context);
    // Only the exact text "OK" marks the squad OK; any other text marks it ERR.
    squadRoster.SetSquadStatus(squadIndex, text == "OK" ? Squad::STATUS_OK : Squad::STATUS_ERR);
    if (squadIndex < grid1->GetNumberRows())
        grid1->SetCellValue(squadIndex, 7, VocabText(STATUS_WORDS, squadRoster.GetSquadStatus(squadIndex)));
    // Both check text boxes show the same text, whichever squad was checked last.
    textCtrl9->SetValue(text);
    textCtrl30->SetValue(text);
}

void DRAMIKFrame::CheckSquads()
{
    CheckSquads(selectedSquad);
}

bool DRAMIKFrame::CheckSquadRatio()
{
    // The counts are refreshed first, so the judgement uses the roster as it is now.
    SetGeneratorSquadCounts();
    const SquadRatio ratio =
        JudgeSquadRatio(generatorOptions.GetPrimarySquads(), generatorOptions.GetSecondarySquads(),
                        generatorOptions.GetSpecialSquads(), doctrineId);
    textCtrl8->SetValue(ratio.text);
    textCtrl45->SetValue(ratio.ok ? "OK" : "ERR");
    return ratio.ok;
}

// ---------------------------------------------------------------- the purge

void DRAMIKFrame::RemoveDisallowedUnits()
{
    // With doctrine selection 0 or none, nothing is removed.
    if (choice1->GetSelection() <= 0)
        return;
    // A typed faction reads as faction 7, which keeps everything.
    const int faction = RuleFactionId();
    // Faction 0 and faction 7 keep every unit.
    if (faction == 0 || faction == 7)
        return;
    for (int i = 0; i < squadRoster.GetSquadCount(); ++i) {
        Squad* squad = squadRoster.GetSquad(i);
        // Backwards, so the positions still to be examined stay valid.
        for (int j = squad->GetMemberCount() - 1; j >= 0; --j) {
            SquadMember* unit = squad->GetMember(j);
            if (modelList.IsModelAllowedForAffiliation(&unit->GetModel(), faction, squad->GetClass(),
                                                       squad->GetTask(), doctrineId))
                continue;
            // The selected member is released before its unit is removed, so nothing points at the
            // removed unit.
            if (selectedMember == unit) {
                selectedMember = nullptr;
                selectedMemberRow = 0;
            }
            // The single unit removal's bookkeeping: refunds, officer and NCO
            // records, C3, and under doctrine 4 the free pair charged anew.
            ForceOfficer officer = TakeForceOfficer();
            ForceLedger ledger{squadRoster, budget, c3Tally, upgradeManager, officer, doctrineId};
            RemoveUnitFromSquad(ledger, i, j);
            StoreForceOfficer(officer);
            // The squad's row shows its new member count and TVs after each removal, and the squad
            // is re-checked.
            if (i < grid1->GetNumberRows()) {
                grid1->SetCellValue(i, 4, IntCell(squad->GetMemberCount()));
                grid1->SetCellValue(i, 5, FormatNumber(squad->GetUnitsTV()));
                grid1->SetCellValue(i, 6, IntCell(squad->GetUpgradesTV()));
            }
            CheckSquads(i);
        }
    }
    // Removals before the selected member shift its position. For example, with the member at row
    // 3 and units 0 and 1 removed, its row becomes 1.
    if (selectedMember)
        if (const Squad* squad = squadRoster.GetSquad(selectedSquad); squad && squad->IndexOf(selectedMember) >= 0)
            selectedMemberRow = squad->IndexOf(selectedMember);
    // The purge ends with the grids, TV figures, unit info and C3 total redrawn once for the whole
    // roster.
    RefreshSquadGrids();
    FillSquadUnitsGrid(grid3);
    FillSquadUnitsGrid(grid5);
    ShowTVPFigures();
    ClearUnitInfo();
    textCtrl7->SetValue(AddThousandsSeparators(c3Tally.GetTotalText()));
    if (grid1->GetNumberRows() > 0)
        grid1->SetCellValue(0, 7, VocabText(STATUS_WORDS, squadRoster.GetSquadStatus(0)));
    // A unit that went may have been the one that met a support requirement.
    ShowSupportStatus();
}
