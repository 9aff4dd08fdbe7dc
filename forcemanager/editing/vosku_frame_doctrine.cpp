// The doctrine change and the rules a doctrine brings and takes away: the
// question before units may go, the faction filter lock, the minority type
// clean-up, the free infantry of doctrine 4, the upgrade allowance of doctrine 8,
// the "Primary / Secondary" range of doctrine 9 and the bonus upgrades of
// doctrines 3 and 10. What the rules compute lives in rules/doctrine_rules.
#include "window/vosku_frame.h"

#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "force/number_texts.h"
#include "rules/doctrine_rules.h"
#include "vosku_constants.h"

using doctrine_rules::FilterLock;

namespace {

constexpr int PRIMARY_SECONDARY_MIN = 50;
constexpr int DOCTRINE_9_MIN = 20;
constexpr int DOCTRINE_9_VALUE = 40;

}  // namespace

int DRAMIKFrame::SelectedFactionId() const
{
    return factionList.GetID(comboBox1->GetSelection());
}

int DRAMIKFrame::SelectedDoctrinePosition() const
{
    return doctrineList.GetID(choice1->GetSelection());
}

void DRAMIKFrame::CheckSquadAt(int index)
{
    if (squadRoster.GetSquad(index))
        CheckSquads(index);
}

void DRAMIKFrame::CheckEverySquad()
{
    for (int i = 0; i < squadRoster.GetSquadCount(); ++i)
        CheckSquadAt(i);
}

void DRAMIKFrame::ChangeDoctrine()
{
    ApplyDoctrineChange();

    const int faction = SelectedFactionId();
    const int entry = choice1->GetSelection();
    if (entry < 1 || customFaction) {
        generatorOptions.SetAffiliationSlot(-1, false);
        generatorOptions.SetAffiliation(doctrine_rules::GeneratorFactionSlot(faction, customFaction), entry);
    } else {
        const int own = doctrine_rules::OwnFactionSlot(faction);
        // Faction 8's alliance doctrine shares the bias with the Halvek slot.
        if (own >= 0)
            generatorOptions.SetAffiliationSlot(own, faction == 8 && doctrineId == 2);
    }
    RefreshFactionBias();
    CheckEverySquad();
}

void DRAMIKFrame::ApplyDoctrineChange()
{
    const int keptSquad = selectedSquad;

    if (choice1->GetSelection() > 0 && choice2->GetCount() > 0) {
        const int answer = wxMessageBox("Selecting a doctrine may result in non-faction\n models being removed.  Continue?",
                                        APP_SHORT_NAME + " Alert!", wxOK | wxCANCEL | wxCANCEL_DEFAULT | wxICON_QUESTION);
        if (answer != wxOK) {
            // The choice goes back to the doctrine still in effect, so that what is
            // shown (and what a save stores) is the doctrine whose effects hold.
            choice1->SetSelection(DoctrineEntryInEffect());
            return;
        }
    }

    const int faction = SelectedFactionId();
    const int position = SelectedDoctrinePosition();
    const int newDoctrine = doctrine_rules::DoctrineIdAt(factions, faction, customFaction, position);

    const FilterLock lock = doctrine_rules::FactionFilterLock(faction, customFaction, position, newDoctrine);
    wxCheckBox* const boxes[doctrine_rules::FILTER_BOX_COUNT] = {checkBox6,  checkBox7,  checkBox8,  checkBox9,
                                                                 checkBox10, checkBox11, checkBox12, checkBox69};
    for (int i = 0; i < doctrine_rules::FILTER_BOX_COUNT; ++i) {
        if (lock.action == FilterLock::EnableAll) {
            boxes[i]->Enable();
        } else if (lock.action == FilterLock::Lock) {
            boxes[i]->Disable();
            boxes[i]->SetValue(lock.ticked[static_cast<std::size_t>(i)]);
        }
    }

    RefreshAvailableUnits();
    RemoveMinorityTypeUnits();
    RevokeDoctrineEffects(doctrineId);
    doctrineId = newDoctrine;
    doctrinePositionInEffect = position;
    ApplyDoctrineEffects(doctrineId);

    if (keptSquad >= 0 && keptSquad < static_cast<int>(choice2->GetCount())) {
        choice2->SetSelection(keptSquad);
        choice3->SetSelection(keptSquad);
        selectedSquad = keptSquad;
        if (keptSquad < grid1->GetNumberRows())
            grid1->SelectRow(keptSquad);
    }

    RefreshSquadGrids();
    FillSquadUnitsGrid(grid3);
    FillSquadUnitsGrid(grid5);
    ShowTVPFigures();
    ClearUnitInfo();
    CheckSquadRatio();
    // Units and bonus upgrades may have gone, and doctrine 10's free FIST with
    // the doctrine: the support requirements are judged again.
    ShowSupportStatus();
}

int DRAMIKFrame::DoctrineEntryInEffect() const
{
    const int faction = SelectedFactionId();
    auto holdsDoctrineInEffect = [&](int entry) {
        return doctrine_rules::DoctrineIdAt(factions, faction, customFaction, doctrineList.GetID(entry)) == doctrineId;
    };
    // The entry last applied, while it still stands for the doctrine in effect;
    // else the first entry with that doctrine id.
    const int applied = doctrineList.FindByID(doctrinePositionInEffect);
    if (applied >= 0 && holdsDoctrineInEffect(applied))
        return applied;
    for (int i = 0; i < doctrineList.GetCount(); ++i)
        if (holdsDoctrineInEffect(i))
            return i;
    return 0;
}

void DRAMIKFrame::RemoveMinorityTypeUnits()
{
    if (choice1->GetSelection() <= 0)
        return;
    for (int k = 0; k < squadRoster.GetSquadCount(); ++k) {
        const Squad* squad = squadRoster.GetSquad(k);
        if (!squad)
            continue;
        std::vector<int> types;
        for (int j = 0; j < squad->GetMemberCount(); ++j)
            types.push_back(squad->GetMemberType(j));
        for (int j : doctrine_rules::MinorityRemovals(squad->GetClass(), squad->GetTask(), types))
            RemoveUnit(k, j);
    }
}

void DRAMIKFrame::RevokeDoctrineEffects(int previousDoctrine)
{
    if (previousDoctrine == 4)
        budget.AddSpent(RevokeFreeInfantryRule(), 0, 0);
    else if (previousDoctrine == 8 || previousDoctrine == 9)
        ApplyDoctrineSliderRules();
}

void DRAMIKFrame::ApplyDoctrineEffects(int newDoctrine)
{
    switch (newDoctrine) {
    case 3: ReapplyDoctrineUpgrades(); break;
    case 4: budget.AddSpent(ApplyFreeInfantryRule(), 0, 0); break;
    case 8:
    case 9: ApplyDoctrineSquadRules(); break;
    case 10: ReapplyDoctrineInfantryUpgrades(); break;
    default: break;
    }
}

int DRAMIKFrame::ApplyFreeInfantryRule()
{
    const int change = doctrine_rules::ApplyFreeInfantry(squadRoster);
    ShowSquadUnitsTV();
    return change;
}

int DRAMIKFrame::RevokeFreeInfantryRule()
{
    const int change = doctrine_rules::RevokeFreeInfantry(squadRoster);
    ShowSquadUnitsTV();
    return change;
}

void DRAMIKFrame::ShowSquadUnitsTV()
{
    for (int i = 0; i < squadRoster.GetSquadCount() && i < grid1->GetNumberRows(); ++i)
        grid1->SetCellValue(i, 5, FormatNumber(squadRoster.GetSquadUnitsTV(i)));
}

// Leaving doctrine 8 or 9 (doctrineId still names it).
void DRAMIKFrame::ApplyDoctrineSliderRules()
{
    if (doctrineId == 8) {
        budget.SetUpgradeAllowance(false);
        staticText27->Hide();
        textCtrl43->Hide();
    } else if (doctrineId == 9) {
        slider2->SetRange(PRIMARY_SECONDARY_MIN, slider2->GetMax());
        if (slider2->GetValue() < PRIMARY_SECONDARY_MIN)
            slider2->SetValue(PRIMARY_SECONDARY_MIN);
        staticText53->SetLabel(doctrine_rules::PrimarySecondaryText(slider2->GetValue()));
    }
}

// Taking doctrine 8 or 9 (doctrineId already names it).
void DRAMIKFrame::ApplyDoctrineSquadRules()
{
    if (doctrineId == 8) {
        budget.SetUpgradeAllowance(true);
        staticText27->Show();
        textCtrl43->Show();
    } else if (doctrineId == 9) {
        slider2->SetRange(DOCTRINE_9_MIN, slider2->GetMax());
        slider2->SetValue(DOCTRINE_9_VALUE);
        staticText53->SetLabel(doctrine_rules::PrimarySecondaryText(slider2->GetValue()));
    }
}
