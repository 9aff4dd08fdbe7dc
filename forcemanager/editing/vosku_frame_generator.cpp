// The generation run and the Generation page's group redraws. The run itself
// (pools, kinds, builders, log lines) is GenerationRun; the frame gives it the
// page's settings and its own force-editing routines, and shows the result.
#include "window/vosku_frame.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/grid.h>
#include <wx/menuitem.h>
#include <wx/msgdlg.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "cards/card_texts.h"
#include "generator/generation_log.h"
#include "generator/generation_run.h"
#include "ui/message_box.h"
#include "vosku_constants.h"

namespace {

// Shows bias slots lo..hi from the options, one step over every row before the
// next. Setting values from the program sends no event, so no handler runs.
template <class RowOf>
void ShowBiasRows(const GeneratorOptions& options, int lo, int hi, RowOf rowOf)
{
    // Each control in a row is optional: a slot whose row lacks an include box, slider, percent
    // text or lock box is skipped for that control only.
    for (int s = lo; s <= hi; ++s)
        if (auto* box = rowOf(s).include)
            box->SetValue(options.IsIncluded(s));
    for (int s = lo; s <= hi; ++s)
        if (auto* slider = rowOf(s).slider)
            slider->SetValue(options.GetPercent(s));
    for (int s = lo; s <= hi; ++s)
        if (auto* text = rowOf(s).percent)
            text->SetLabel(options.GetPercentText(s));
    // A fixed slot keeps its slider on screen but disabled, so the user cannot drag a value the
    // options hold fixed.
    for (int s = lo; s <= hi; ++s)
        if (auto* slider = rowOf(s).slider)
            slider->Enable(!options.IsFixed(s));
    for (int s = lo; s <= hi; ++s)
        if (auto* box = rowOf(s).lock)
            box->SetValue(options.IsLocked(s));
    // An excluded slot greys its percent text and lock box. Its include box stays enabled so the
    // slot can be switched back on.
    for (int s = lo; s <= hi; ++s) {
        const bool included = options.IsIncluded(s);
        if (auto* text = rowOf(s).percent)
            text->Enable(included);
        if (auto* box = rowOf(s).lock)
            box->Enable(included);
    }
}

}  // namespace

void DRAMIKFrame::SetGeneratorSquadCounts()
{
    // Under doctrine 9 the Flight squads count apart; they are counted over the
    // squads the selector lists.
    int flights = 0;
    // With no selector, or an empty one, no squad is examined and the Flight count passed on is
    // zero.
    const int listed = choice2 ? static_cast<int>(choice2->GetCount()) : 0;
    for (int i = 0; i < listed; ++i) {
        // A Flight is a squad of class 1 with task 2. Only the first `listed` roster indices are
        // read, so squads not yet in the selector are not counted.
        if (squadRoster.GetSquadClass(i) == 1 && squadRoster.GetSquadTask(i) == 2)
            ++flights;
    }
    // The raw primary and secondary tallies, the Flight count and the doctrine are combined by
    // CountGeneratorSquads. Its three results replace all three squad counts held in the options.
    const GeneratorSquadCounts counts =
        CountGeneratorSquads(primarySquadCount, secondarySquadCount, flights, doctrineId);
    generatorOptions.SetPrimarySquads(counts.primary);
    generatorOptions.SetSecondarySquads(counts.secondary);
    generatorOptions.SetSpecialSquads(counts.special);
}

void DRAMIKFrame::OnButtonGenerateForceClick(wxCommandEvent& /*event*/)
{
    // The log file exists from here on, even when the run stops before its end.
    const wxString logPath = PrepareGenerationLogFile(generatorOptions.GetBaseFolder());
    // The header is filled before the discard prompt, so a cancelled run has still read every
    // setting control.
    GenerationLogHeader header;
    header.time = GenerationLogTime();
    header.faction = comboBox1->GetValue();
    header.doctrine = choice1->GetStringSelection();
    header.tvp = textCtrl2->GetValue();
    header.tvpReserve = slider1->GetValue();
    header.primarySecondary = slider2->GetValue();
    header.dtBias = slider4->GetValue();
    GenerationSettings settings;
    // One pass copies each bias slider into both the log header and the run settings. A slot
    // without a slider counts as 0 in both.
    for (int slot = 0; slot < GENERATOR_SLOT_COUNT; ++slot) {
        const wxSlider* slider = BiasRow(slot).slider;
        header.slider[slot] = settings.slider[static_cast<std::size_t>(slot)] = slider ? slider->GetValue() : 0;
    }
    std::vector<wxString> lines = GenerationLogHeaderLines(header);

    // Zeroed before anything else, because FillSquadGrid counts each squad the run adds.
    // RefreshAfterGeneration later appends that many labels and C3 entries.
    generatedSquadCount = 0;
    if (!ConfirmDiscardChanges())
        return;
    ResetForce();
    // The force shown is the run's from here on, even one that builds nothing.
    dirty = true;

    settings.tvpReserve = header.tvpReserve;
    settings.primarySecondary = header.primarySecondary;
    settings.dtBias = header.dtBias;
    settings.doctrineId = doctrineId;
    // Official models only, unless the user-models menu item exists and is checked.
    settings.officialOnly = !(userModelsItem && userModelsItem->IsChecked());
    // A typed faction, or none chosen, is faction 7; no list is read at -1.
    settings.factionId = RuleFactionId();
    // Sizes for squad kinds 1 to 5 of the chosen faction fill squadSize[0] to squadSize[4].
    for (int which = 1; which <= 5; ++which)
        settings.squadSize[static_cast<std::size_t>(which - 1)] = factions.GetSquadSize(settings.factionId, which);

    // The run reaches the force through the pages' own routines.
    class FrameHost : public GenerationHost {
    public:
        // The host holds only a reference to the frame. It is declared before the run, so the run
        // is destroyed first and never outlives it.
        explicit FrameHost(DRAMIKFrame& f) : frame(f) {}
        int RemainingForShare(int reserve) override { return frame.budget.GetRemainingForShare(reserve); }
        int AddSquad(int squadClass, int task) override
        {
            // The grid row is added only when the roster accepted the squad. A negative index goes
            // back to the run unchanged.
            const int index = frame.squadRoster.AddSquad(squadClass, task);
            if (index >= 0)
                frame.FillSquadGrid(index, squadClass, task);
            return index;
        }
        bool PurchaseUnit(int squadIndex, const Model* model) override
        {
            return frame.PurchaseUnit(frame.squadRoster.GetSquad(squadIndex), model, false);
        }
        void RemoveUnit(int squadIndex, int member) override { frame.RemoveUnit(squadIndex, member); }
        void SetSquadCounts() override { frame.SetGeneratorSquadCounts(); }
        void ShowOverspent(const wxString& text) override
        {
            ShowMessageBox(text, APP_SHORT_NAME + " Error!", wxOK | wxICON_ERROR);
        }
        void ShowProgress(int spent) override
        {
            // Spending is clamped into the gauge range. For example, with range 1000 a spend of
            // 1200 shows as 1000 and a negative spend as 0.
            frame.gauge1->SetValue(std::clamp(spent, 0, frame.gauge1->GetRange()));
        }

    private:
        DRAMIKFrame& frame;
    };
    FrameHost host(*this);
    GenerationRun run(host, squadRoster, modelList, generatorTables.Tables(), settings);
    // The run's log starts as the header lines, so the written log opens with the settings.
    run.Log() = std::move(lines);
    const int startBudget = budget.GetRemainingForShare(settings.tvpReserve);
    // At least 1, so the gauge always has a non-zero range even when nothing remains to spend.
    gauge1->SetRange(std::max(1, startBudget));
    gauge1->SetValue(0);

    // On this outcome the log lines are not written and the gauge keeps the last progress the run
    // showed.
    if (run.Run() == GenerationOutcome::CannotGenerate) {
        ShowMessageBox("Cannot Generate Force!", APP_SHORT_NAME + " Error!", wxOK | wxICON_ERROR);
        return;
    }

    gauge1->SetValue(gauge1->GetRange());
    if (!WriteGenerationLog(logPath, run.Log()))
        ShowMessageBox("Cannot write " + logPath, APP_SHORT_NAME + " Error!", wxOK | wxICON_ERROR);

    // After an empty run the gauge is shown full while the message is up, then reset to zero.
    if (squadRoster.IsEmpty()) {
        gauge1->SetValue(gauge1->GetRange());
        ShowMessageBox("Generation Complete.\nNo Forces Generated.", APP_SHORT_NAME + " Alert!",
                       wxOK | wxICON_EXCLAMATION);
        gauge1->SetValue(0);
        return;
    }
    // Selectors and C3 are brought up to date first. The grids and squad checks that follow read
    // the selectors.
    RefreshAfterGeneration();
    ShowTVPFigures();
    RefreshSquadGrids();
    FillSquadUnitsGrid(grid3);
    FillSquadUnitsGrid(grid5);
    ClearUpgradeInfo();
    SelectSquad();
    // Every listed squad is checked, so each row's status column is filled. The status text boxes
    // end showing the last squad's result.
    for (int i = 0; i < static_cast<int>(choice2->GetCount()); ++i)
        CheckSquads(i);
    gauge1->SetValue(gauge1->GetRange());
    ShowMessageBox("Generation Complete.", APP_SHORT_NAME + " Info", wxOK | wxICON_NONE);
    gauge1->SetValue(0);
}

void DRAMIKFrame::RefreshAfterGeneration()
{
    // The per-squad C3 that AddSquadRow adds one at a time is added here once for all generated
    // squads.
    c3Tally.AddSquadC3(generatedSquadCount);
    textCtrl7->SetValue(AddThousandsSeparators(c3Tally.GetTotalText()));
    // Labels are appended for roster indices 0 to generatedSquadCount-1, so the selectors match
    // the rows FillSquadGrid inserted.
    for (int i = 0; i < generatedSquadCount; ++i) {
        choice2->Append(squadRoster.GetSquadLabel(i));
        choice3->Append(squadRoster.GetSquadLabel(i));
    }
    // With at least one squad, both selectors are enabled and put on the first one, which becomes
    // the selected squad.
    if (generatedSquadCount > 0) {
        choice2->Enable();
        choice3->Enable();
        choice2->SetSelection(0);
        choice3->SetSelection(0);
        selectedSquad = 0;
        CheckSquadRatio();
    }
}

void DRAMIKFrame::RefreshPrimaryBias()
{
    // Each Refresh method redraws one bias group: the slots from that group's low bound to its
    // high bound, read from the options.
    ShowBiasRows(generatorOptions, GeneratorOptions::GroupLow(GG_PRIMARY), GeneratorOptions::GroupHigh(GG_PRIMARY),
                 [this](int slot) { return BiasRow(slot); });
}

void DRAMIKFrame::RefreshSecondaryBias()
{
    ShowBiasRows(generatorOptions, GeneratorOptions::GroupLow(GG_SECONDARY), GeneratorOptions::GroupHigh(GG_SECONDARY),
                 [this](int slot) { return BiasRow(slot); });
}

void DRAMIKFrame::RefreshSpecialistBias()
{
    ShowBiasRows(generatorOptions, GeneratorOptions::GroupLow(GG_SPECIALIST), GeneratorOptions::GroupHigh(GG_SPECIALIST),
                 [this](int slot) { return BiasRow(slot); });
}

void DRAMIKFrame::RefreshFactionBias()
{
    ShowBiasRows(generatorOptions, GeneratorOptions::GroupLow(GG_FACTION), GeneratorOptions::GroupHigh(GG_FACTION),
                 [this](int slot) { return BiasRow(slot); });
}

void DRAMIKFrame::RefreshHeavyUnitBias()
{
    ShowBiasRows(generatorOptions, GeneratorOptions::GroupLow(GG_HEAVY_UNIT), GeneratorOptions::GroupHigh(GG_HEAVY_UNIT),
                 [this](int slot) { return BiasRow(slot); });
}

void DRAMIKFrame::RefreshInfantryBias()
{
    ShowBiasRows(generatorOptions, GeneratorOptions::GroupLow(GG_INFANTRY), GeneratorOptions::GroupHigh(GG_INFANTRY),
                 [this](int slot) { return BiasRow(slot); });
}

void DRAMIKFrame::RefreshTransportBias()
{
    ShowBiasRows(generatorOptions, GeneratorOptions::GroupLow(GG_TRANSPORT), GeneratorOptions::GroupHigh(GG_TRANSPORT),
                 [this](int slot) { return BiasRow(slot); });
}

void DRAMIKFrame::ResetGenerationSettings()
{
    // The labels are set by hand next to each slider, because setting a slider's value sends no
    // event that would update its label.
    slider1->SetValue(10);
    staticText46->SetLabel("10%");
    slider2->SetValue(50);
    staticText53->SetLabel("50% / 50%");
    slider3->SetValue(5);
    staticText56->SetLabel("5");
    slider4->SetValue(5);
    staticText57->SetLabel("5");
    // The primary "Specialist" row and the faction group stay as they are.
    generatorOptions.ResetDefaults();
    RefreshPrimaryBias();
    RefreshSecondaryBias();
    RefreshSpecialistBias();
    RefreshFactionBias();
    RefreshHeavyUnitBias();
    RefreshInfantryBias();
    RefreshTransportBias();
}
