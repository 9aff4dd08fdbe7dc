#pragma once
// The force manager's window on a temporary base folder, as the window tests
// of every page start it: its controls found by id, and events sent as the
// controls send them, each travelling up to the frame's handler.

#include <deque>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "fixtures/upgrades_fixture.h"
#include "frame_test_access.h"
#include "sample_base/sample_base.h"
#include "saved_files/model_builder.h"
#include "temp_base_folder.h"
#include "top_level_windows.h"
#include "ui/main_window_start.h"
#include "window/vosku_frame.h"

// Upgrades 0 to count - 1, named "Upgrade <id>", for every kind of unit: the
// upgrades.dat a test then gives a few upgrades of its own.
inline std::vector<UpgradeFixture> PlainUpgrades(int count)
{
    std::vector<UpgradeFixture> table(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < table.size(); ++i) {
        UpgradeFixture& u = table[i];
        u.name = wxString::Format("Upgrade %d", static_cast<int>(i));
        u.forAircraft = u.forZEK = u.forInfantry = u.forPoweredArmor = u.forVehicle = true;
    }
    return table;
}

// A menu command as the menu sends it.
inline void SendMenu(DRAMIKFrame* frame, wxWindowID id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
}

class VoskuFrameTest : public ::testing::Test {
protected:
    void TearDown() override { DestroyAllTopLevelWindows(); }

    // Run each under ASSERT_NO_FATAL_FAILURE: a failure ends the set-up.
    void WriteSampleBase() { ASSERT_TRUE(WriteSampleBaseFolder(base.Path())); }
    // The sample models carry the sample weapons and abilities; tests with their own drop them.
    void RemoveSampleModels()
    {
        for (const wxString& file : SampleOfficialModelFiles())
            base.Remove("models/official/" + file);
    }
    void StartFrame()
    {
        frame = CreateMainWindow<DRAMIKFrame>();
        ASSERT_NE(frame, nullptr);
    }

    // A control of the window by its name, or by the id its name is made from.
    template <class T>
    T* Find(const wxString& name) const
    {
        auto* window = dynamic_cast<T*>(wxWindow::FindWindowByName(name, frame));
        EXPECT_NE(window, nullptr) << name;
        return window;
    }
    template <class T>
    T* Find(wxWindowID id) const
    {
        return Find<T>(DRAMIKFrame::IdName(id));
    }
    wxGrid* Grid(wxWindowID id) const { return Find<wxGrid>(id); }
    wxTextCtrl* Box(wxWindowID id) const { return Find<wxTextCtrl>(id); }
    wxString Text(wxWindowID id) const { return Box(id)->GetValue(); }
    wxCheckBox* Check(wxWindowID id) const { return Find<wxCheckBox>(id); }
    static std::vector<wxString> Column(const wxGrid* grid, int col)
    {
        std::vector<wxString> cells;
        for (int r = 0; r < grid->GetNumberRows(); ++r)
            cells.push_back(grid->GetCellValue(r, col));
        return cells;
    }
    std::vector<wxString> Column(wxWindowID id, int col) const { return Column(Grid(id), col); }
    std::vector<wxString> Lines(wxWindowID id) const
    {
        std::vector<wxString> lines;
        auto* list = Find<wxListBox>(id);
        for (unsigned int i = 0; i < list->GetCount(); ++i)
            lines.push_back(list->GetString(i));
        return lines;
    }
    std::vector<wxString> Entries(wxWindowID id) const
    {
        std::vector<wxString> entries;
        auto* choice = Find<wxChoice>(id);
        for (unsigned int i = 0; i < choice->GetCount(); ++i)
            entries.push_back(choice->GetString(i));
        return entries;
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
    void Command(wxWindowID id, wxEventType type)
    {
        wxWindow* window = wxWindow::FindWindowByName(DRAMIKFrame::IdName(id), frame);
        ASSERT_NE(window, nullptr);
        wxCommandEvent event(type, id);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }

    // A library model that outlives the frame's squads.
    const Model* AddModel(const ModelBuilder& builder)
    {
        models.push_back(builder.Build());
        return &models.back();
    }

    TempBaseFolder base;
    DRAMIKFrame* frame = nullptr;
    std::deque<Model> models;
};
