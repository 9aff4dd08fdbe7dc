// The generation run and the Generation page's group redraws. The run's bodies
// come with the generator's work.
#include "window/vosku_frame.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/stattext.h>

namespace {

// Shows bias slots lo..hi from the options, one step over every row before the
// next. Setting values from the program sends no event, so no handler runs.
template <class RowOf>
void ShowBiasRows(const GeneratorOptions& options, int lo, int hi, RowOf rowOf)
{
    for (int s = lo; s <= hi; ++s)
        if (auto* box = rowOf(s).include)
            box->SetValue(options.IsIncluded(s));
    for (int s = lo; s <= hi; ++s)
        if (auto* slider = rowOf(s).slider)
            slider->SetValue(options.GetPercent(s));
    for (int s = lo; s <= hi; ++s)
        if (auto* text = rowOf(s).percent)
            text->SetLabel(options.GetPercentText(s));
    for (int s = lo; s <= hi; ++s)
        if (auto* slider = rowOf(s).slider)
            slider->Enable(!options.IsFixed(s));
    for (int s = lo; s <= hi; ++s)
        if (auto* box = rowOf(s).lock)
            box->SetValue(options.IsLocked(s));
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
    const int listed = choice2 ? static_cast<int>(choice2->GetCount()) : 0;
    for (int i = 0; i < listed; ++i) {
        if (squadRoster.GetSquadClass(i) == 1 && squadRoster.GetSquadTask(i) == 2)
            ++flights;
    }
    const GeneratorSquadCounts counts =
        CountGeneratorSquads(primarySquadCount, secondarySquadCount, flights, doctrineId);
    generatorOptions.SetPrimarySquads(counts.primary);
    generatorOptions.SetSecondarySquads(counts.secondary);
    generatorOptions.SetSpecialSquads(counts.special);
}

void DRAMIKFrame::RefreshAfterGeneration()
{
}

void DRAMIKFrame::RefreshPrimaryBias()
{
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
