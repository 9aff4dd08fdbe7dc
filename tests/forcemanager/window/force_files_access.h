#pragma once
// The frame's force state as the tests of New, Open, Save, the force check and
// closing see it, and the base folder and window they run on.

#include <string>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include "force/bunker.h"
#include "force/c3_tally.h"
#include "force/force_budget.h"
#include "force/squad_roster.h"
#include "sample_base/sample_base.h"
#include "temp_base_folder.h"
#include "top_level_windows.h"
#include "ui/main_window_start.h"
#include "window/vosku_frame.h"
#include "window/vosku_window_ids.h"

struct ForceFilesTestAccess {
    explicit ForceFilesTestAccess(DRAMIKFrame* f) : frame(f) {}

    bool& Dirty() const { return frame->dirty; }
    void Menu(wxWindowID id) const
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }
    void New() const { Menu(DRAMIKFrame::ID_MENUITEM_NEW); }
    void Open() const { Menu(DRAMIKFrame::ID_MENUITEM_OPEN); }
    void Save() const { Menu(DRAMIKFrame::ID_MENUITEM_SAVE); }

    wxTextCtrl* NameBox() const { return frame->textCtrl1; }
    wxComboBox* FactionBox() const { return frame->comboBox1; }
    wxChoice* SquadSelector() const { return frame->choice2; }
    wxChoice* UpgradeSquadSelector() const { return frame->choice3; }
    wxGrid* SquadsGrid() const { return frame->grid1; }
    wxGrid* BunkersGrid() const { return frame->grid9; }
    wxTextCtrl* Box(const char* name) const
    {
        return dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName(name, frame));
    }
    wxNotebook* Notebook() const { return frame->notebook1; }
    bool HardLimitTVP() const { return frame->hardLimitTVPItem->IsChecked(); }
    bool HardLimitSquads() const { return frame->hardLimitSquadsItem->IsChecked(); }
    bool UserModels() const { return frame->userModelsItem->IsChecked(); }
    void SetOptions(bool tvp, bool squads, bool userModels) const
    {
        frame->hardLimitTVPItem->Check(tvp);
        frame->hardLimitSquadsItem->Check(squads);
        frame->userModelsItem->Check(userModels);
    }

    SquadRoster& Roster() const { return frame->squadRoster; }
    ForceBudget& Budget() const { return frame->budget; }
    const C3Tally& C3() const { return frame->c3Tally; }
    BunkerList& Bunkers() const { return frame->bunkers; }
    SupportManager& Support() const { return frame->supportManager; }
    const WeaponManager& Weapons() const { return *frame->weaponManager; }
    bool& SupportMet() const { return frame->supportRequirementsMet; }
    wxString Player() const { return frame->playerName + "|" + frame->playerHandle + "|" + frame->playerEmail; }
    wxString Defaults() const
    {
        return frame->defaultPlayerName + "|" + frame->defaultPlayerHandle + "|" + frame->defaultPlayerEmail;
    }
    void SetPlayer(const wxString& name, const wxString& handle, const wxString& email) const
    {
        frame->playerName = name;
        frame->playerHandle = handle;
        frame->playerEmail = email;
    }
    void SetDefaults(const wxString& name, const wxString& handle, const wxString& email) const
    {
        frame->defaultPlayerName = name;
        frame->defaultPlayerHandle = handle;
        frame->defaultPlayerEmail = email;
    }
    // A squad as the Squads page would hold it: in the roster and in both selectors.
    int AddSquad(int squadClass, int task) const
    {
        const int index = frame->squadRoster.AddSquad(squadClass, task);
        if (index >= 0) {
            frame->grid1->InsertRows(index, 1);
            frame->choice2->Insert(frame->squadRoster.GetSquadLabel(index), static_cast<unsigned int>(index));
            frame->choice3->Insert(frame->squadRoster.GetSquadLabel(index), static_cast<unsigned int>(index));
            ++(squadClass == 0 ? frame->primarySquadCount : frame->secondarySquadCount);
        }
        return index;
    }

    DRAMIKFrame* frame;
};

// A fresh sample base folder and a main window started on it.
class ForceFilesWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
        frame = CreateMainWindow<DRAMIKFrame>();
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override { DestroyAllTopLevelWindows(); }

    ForceFilesTestAccess Access() const { return ForceFilesTestAccess(frame); }
    wxString ForcePath(const wxString& fileName) const { return base.File("forces/" + fileName); }

    TempBaseFolder base;
    DRAMIKFrame* frame = nullptr;
};
