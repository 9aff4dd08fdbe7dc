// The force header's figures and handlers, the faction and doctrine lists.
#include <algorithm>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/textctrl.h>

#include "force/number_texts.h"
#include "io/text_case.h"
#include "rules/doctrine_rules.h"
#include "window/vosku_frame.h"

namespace {

constexpr int FACTION_INDEPENDENT = 7;
constexpr int FACTION_OPEN = 9;
// A typed faction is compared with no more than the first nine entries.
constexpr int TYPED_FACTION_ENTRIES = 9;

// Puts the stored value back into a box that refused its text, with the caret
// where it was (or at the end when the stored text is shorter).
void RestoreTypedBox(wxTextCtrl* box, const wxString& stored)
{
    const long caret = box->GetInsertionPoint();
    box->ChangeValue(stored);
    box->SetInsertionPoint(std::min(caret, box->GetLastPosition()));
}

}  // namespace

// ---------------------------------------------------------------- TVP and C3

void DRAMIKFrame::OnTextCtrlTVPText(wxCommandEvent&)
{
    const int before = budget.GetTotal();
    if (!budget.SetTotalFromText(textCtrl2->GetValue()))
        RestoreTypedBox(textCtrl2, budget.GetTotalText());
    budget.SetUpgradeAllowance(doctrineId == 8);
    ShowTVPFigures();
    if (budget.GetTotal() != before)
        dirty = true;
}

void DRAMIKFrame::OnTextCtrlC3BonusText(wxCommandEvent&)
{
    const int before = c3Tally.GetBonus();
    if (!c3Tally.SetBonusFromText(textCtrl6->GetValue()))
        RestoreTypedBox(textCtrl6, c3Tally.GetBonusText());
    textCtrl7->SetValue(c3Tally.GetTotalText());
    if (c3Tally.GetBonus() != before)
        dirty = true;
}

void DRAMIKFrame::OnTextCtrlForceNameText(wxCommandEvent&)
{
    // The name is the force file's name: a new one is a force not yet saved.
    dirty = true;
}

void DRAMIKFrame::ShowTVPFigures()
{
    textCtrl3->SetValue(AddThousandsSeparators(budget.GetRemainingText()));
    textCtrl4->SetValue(AddThousandsSeparators(budget.GetFlexibleRemainingText()));
    textCtrl43->SetValue(AddThousandsSeparators(budget.GetUpgradeRemainingText()));
    textCtrl5->SetValue(AddThousandsSeparators(budget.GetSupportRemainingText()));
}

// ---------------------------------------------------------------- faction and doctrine lists

int DRAMIKFrame::RuleFactionId() const
{
    if (customFaction)
        return FACTION_INDEPENDENT;
    const int id = factionList.GetID(comboBox1->GetSelection());
    return id < 0 ? FACTION_INDEPENDENT : id;
}

void DRAMIKFrame::BuildFactionList()
{
    factionList.Clear();
    for (int f = 0; f < factions.GetFactionCount(); ++f) {
        if (factions.IsFactionHidden(f) || f == FACTION_OPEN)
            continue;
        factionList.Add(factions.GetFactionName(f), f, f == FACTION_INDEPENDENT);
    }
    ShowFactionList();
}

void DRAMIKFrame::ShowFactionList()
{
    factionList.SortByName();
    // Filling the box is no typing: its text events stay with the box.
    wxEventBlocker quiet(comboBox1, wxEVT_TEXT);
    comboBox1->Clear();
    for (int i = 0; i < factionList.GetCount(); ++i)
        comboBox1->Append(factionList.GetName(i));
    if (factionList.GetCount() > 0)
        comboBox1->SetSelection(0);
}

void DRAMIKFrame::BuildDoctrineList()
{
    int faction = RuleFactionId();
    if (faction == 0)
        faction = FACTION_INDEPENDENT;
    doctrineList.Clear();
    for (int d = 0; d < factions.GetDoctrineCount(faction); ++d)
        if (!factions.IsDoctrineHidden(faction, d))
            doctrineList.Add(factions.GetDoctrineName(faction, d), d, false);
    ShowDoctrineList();
}

void DRAMIKFrame::ShowDoctrineList()
{
    doctrineList.SortByName();
    choice1->Clear();
    for (int i = 0; i < doctrineList.GetCount(); ++i)
        choice1->Append(doctrineList.GetName(i));
    if (doctrineList.GetCount() > 0)
        choice1->SetSelection(0);
}

void DRAMIKFrame::OnComboBoxFactionSelected(wxCommandEvent& event)
{
    // An entry picked from the list is a listed faction, also one beyond the
    // nine entries that typed text is compared with.
    if (event.GetEventType() == wxEVT_COMBOBOX && comboBox1->GetSelection() >= 0)
        customFaction = false;
    dirty = true;
    UpdateFactionFilters();
    ApplyDoctrineChange();
    const int faction = customFaction ? -1 : factionList.GetID(comboBox1->GetSelection());
    generatorOptions.SetAffiliation(doctrine_rules::GeneratorFactionSlot(faction, customFaction),
                                    choice1->GetSelection());
    RefreshFactionBias();
    for (int i = 0; i < static_cast<int>(choice2->GetCount()); ++i)
        CheckSquads(i);
}

void DRAMIKFrame::OnComboBoxFactionTextUpdated(wxCommandEvent& event)
{
    const wxString typed = comboBox1->GetValue();
    if (!customFaction) {
        const int selection = comboBox1->GetSelection();
        const wxString selectedName = selection >= 0 ? comboBox1->GetString(static_cast<unsigned>(selection))
                                                     : wxString();
        if (typed == selectedName) {
            RefreshFactionBias();
            return;
        }
        customFaction = true;
        OnComboBoxFactionSelected(event);
    }
    // A typed faction is kept as typed: each letter changes the force.
    dirty = true;
    // The typed name may be a listed faction in other letter case.
    const wxString wanted = UpperText(typed);
    const int entries = std::min(static_cast<int>(comboBox1->GetCount()), TYPED_FACTION_ENTRIES);
    for (int i = 0; i < entries; ++i) {
        if (UpperText(comboBox1->GetString(static_cast<unsigned>(i))) != wanted)
            continue;
        customFaction = false;
        {
            wxEventBlocker quiet(comboBox1, wxEVT_TEXT);
            comboBox1->SetSelection(i);
            // The selection rewrites the text and puts the caret in front of it;
            // the player's next key belongs after what was typed.
            comboBox1->SetInsertionPointEnd();
        }
        OnComboBoxFactionSelected(event);
    }
    RefreshFactionBias();
}

void DRAMIKFrame::OnChoiceDoctrineSelect(wxCommandEvent&)
{
    // A change the player declines puts the choice back on the doctrine in effect.
    const int before = doctrinePositionInEffect;
    ChangeDoctrine();
    if (doctrinePositionInEffect != before)
        dirty = true;
}
