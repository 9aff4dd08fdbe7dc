#pragma once
// What the Support and Bunkers page tests need of the force manager's window:
// a base folder with data of their own, the frame's private state, events sent
// as the controls send them, and a message box expectation that also checks the
// box's parent and can look at the window while the box is up.

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/menuitem.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "fixtures/support_fixture.h"
#include "fixtures/weapons_fixture.h"
#include "sample_base/sample_base.h"
#include "temp_base_folder.h"
#include "top_level_windows.h"
#include "ui/entry_dialogs.h"
#include "ui/main_window_start.h"
#include "window/vosku_frame.h"

struct SupportBunkersTestAccess {
    static SupportManager& Support(DRAMIKFrame* f) { return f->supportManager; }
    static ForceBudget& Budget(DRAMIKFrame* f) { return f->budget; }
    static BunkerList& Bunkers(DRAMIKFrame* f) { return f->bunkers; }
    static SquadRoster& Roster(DRAMIKFrame* f) { return f->squadRoster; }
    static int& SelectedBunker(DRAMIKFrame* f) { return f->selectedBunker; }
    static bool& Dirty(DRAMIKFrame* f) { return f->dirty; }
    static bool RequirementsMet(DRAMIKFrame* f) { return f->supportRequirementsMet; }
    static wxChoice* SquadSelector(DRAMIKFrame* f) { return f->choice2; }
    static void SetHardLimit(DRAMIKFrame* f, bool on) { f->hardLimitTVPItem->Check(on); }
    static void ShowSupportStatus(DRAMIKFrame* f) { f->ShowSupportStatus(); }
    static void RefreshBunkersPage(DRAMIKFrame* f) { f->RefreshBunkersPage(); }
    static void ShowBunkerRow(DRAMIKFrame* f) { f->ShowBunkerRow(); }
};
using Access = SupportBunkersTestAccess;

// A message box expected under wxTEST_DIALOG: its text, caption, icon and
// parent; `whileShown` runs while the box is up.
class ExpectAlert : public wxExpectModalBase<wxMessageDialog, ExpectAlert> {
public:
    ExpectAlert(const wxString& message, const wxString& caption, long icon, const wxWindow* parent,
                int answer = wxID_OK, std::function<void()> whileShown = {})
        : message_(message), caption_(caption), icon_(icon), parent_(parent), answer_(answer),
          whileShown_(std::move(whileShown))
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), message_);
        EXPECT_EQ(dialog->GetTitle(), caption_);
        EXPECT_EQ(dialog->GetMessageDialogStyle() & wxICON_MASK, icon_);
        // A box made without a parent is given the active window by the toolkit, so
        // only a parent that was passed can be told apart.
        if (parent_ != nullptr) {
            EXPECT_EQ(dialog->GetParent(), parent_);
        }
        if (whileShown_)
            whileShown_();
        return answer_;
    }
    wxString GetDefaultDescription() const override { return "message box \"" + message_ + "\""; }

private:
    wxString message_;
    wxString caption_;
    long icon_;
    const wxWindow* parent_;
    int answer_;
    std::function<void()> whileShown_;
};

// A refusal of the two pages: "VOSKU Alert!", exclamation icon, no parent.
inline ExpectAlert Refusal(const wxString& message)
{
    return ExpectAlert(message, "VOSKU Alert!", wxICON_EXCLAMATION, nullptr);
}

// The force manager's window over the sample base folder, with the weapons and
// support items of a test.
class SupportBunkersPage : public ::testing::Test {
protected:
    void StartWith(const std::vector<WeaponFixture>& weapons, const std::vector<SupportFileRecord>& support)
    {
        ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
        // The sample models carry the sample weapons; these tests use weapons of their own.
        for (const wxString& file : SampleOfficialModelFiles())
            base.Remove("models/official/" + file);
        base.Write("data/weapons.dat", WeaponsFileBytes(weapons));
        base.Write("data/support.dat", SupportFileBytes(support));
        frame = CreateMainWindow<DRAMIKFrame>();
        ASSERT_NE(frame, nullptr);
        // 1000 TVP: 100 flexible and 100 support, so the support room starts at 200.
        Access::Budget(frame).SetTotalFromText("1000");
        Access::SetHardLimit(frame, false);
        Access::Dirty(frame) = false;
    }
    void TearDown() override { DestroyAllTopLevelWindows(); }

    // Leaves `room` points of flexible and support room (negative: overdrawn).
    void SetRoom(int room)
    {
        ForceBudget& budget = Access::Budget(frame);
        budget.AddSpent(0, 0, budget.GetFlexibleAndSupportRemaining() - room);
        ASSERT_EQ(budget.GetFlexibleAndSupportRemaining(), room);
    }
    int SupportSpent() const { return Access::Budget(frame).GetSupportSpent(); }

    template <class T>
    T* Find(wxWindowID id) const
    {
        auto* window = dynamic_cast<T*>(wxWindow::FindWindowByName(DRAMIKFrame::IdName(id), frame));
        EXPECT_NE(window, nullptr) << DRAMIKFrame::IdName(id);
        return window;
    }
    wxGrid* Grid(wxWindowID id) const { return Find<wxGrid>(id); }
    wxString Text(wxWindowID id) const { return Find<wxTextCtrl>(id)->GetValue(); }

    // Events as the controls send them; each travels up to the frame's handler.
    void GridEvent(wxWindowID id, wxEventType type, int row, int col = 0)
    {
        wxGrid* grid = Grid(id);
        wxGridEvent event(grid->GetId(), type, grid, row, col);
        grid->GetEventHandler()->ProcessEvent(event);
    }
    void Command(wxWindowID id, wxEventType type)
    {
        wxWindow* window = wxWindow::FindWindowByName(DRAMIKFrame::IdName(id), frame);
        ASSERT_NE(window, nullptr);
        wxCommandEvent event(type, id);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }
    void Spin(bool up)
    {
        auto* spin = Find<wxSpinButton>(DRAMIKFrame::ID_SPINBUTTON1);
        wxSpinEvent event(up ? wxEVT_SCROLL_LINEUP : wxEVT_SCROLL_LINEDOWN, spin->GetId());
        event.SetEventObject(spin);
        spin->GetEventHandler()->ProcessEvent(event);
    }

    TempBaseFolder base;
    DRAMIKFrame* frame = nullptr;
};
