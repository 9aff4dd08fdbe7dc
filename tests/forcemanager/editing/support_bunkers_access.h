#pragma once
// What the Support and Bunkers page tests need beyond the shared window
// fixture: a base folder with weapons and support items of their own, the spin
// button's events, and a message box expectation that also checks the box's
// parent and can look at the window while the box is up.

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/testing.h>

#include "fixtures/support_fixture.h"
#include "fixtures/weapons_fixture.h"
#include "frame_fixture.h"
#include "ui/entry_dialogs.h"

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

// A number entry asked with every field as expected.
inline void ExpectNumberRequest(const NumberEntryRequest& actual, const NumberEntryRequest& expected)
{
    EXPECT_EQ(actual.message, expected.message);
    EXPECT_EQ(actual.prompt, expected.prompt);
    EXPECT_EQ(actual.caption, expected.caption);
    EXPECT_EQ(actual.value, expected.value);
    EXPECT_EQ(actual.min, expected.min);
    EXPECT_EQ(actual.max, expected.max);
    EXPECT_EQ(actual.parent, expected.parent);
}

// The force manager's window over the sample base folder, with the weapons and
// support items of a test.
class SupportBunkersPage : public VoskuFrameTest {
protected:
    void StartWith(const std::vector<WeaponFixture>& weapons, const std::vector<SupportFileRecord>& support)
    {
        ASSERT_NO_FATAL_FAILURE(WriteSampleBase());
        RemoveSampleModels();
        base.Write("data/weapons.dat", WeaponsFileBytes(weapons));
        base.Write("data/support.dat", SupportFileBytes(support));
        ASSERT_NO_FATAL_FAILURE(StartFrame());
        // 1000 TVP: 100 flexible and 100 support, so the support room starts at 200.
        Access::Budget(frame).SetTotalFromText("1000");
        Access::SetHardLimitTVP(frame, false);
        Access::Dirty(frame) = false;
    }

    // Leaves `room` points of flexible and support room (negative: overdrawn).
    void SetRoom(int room)
    {
        ForceBudget& budget = Access::Budget(frame);
        budget.AddSpent(0, 0, budget.GetFlexibleAndSupportRemaining() - room);
        ASSERT_EQ(budget.GetFlexibleAndSupportRemaining(), room);
    }
    int SupportSpent() const { return Access::Budget(frame).GetSupportSpent(); }

    void Spin(bool up)
    {
        auto* spin = Find<wxSpinButton>(DRAMIKFrame::ID_SPINBUTTON1);
        wxSpinEvent event(up ? wxEVT_SCROLL_LINEUP : wxEVT_SCROLL_LINEDOWN, spin->GetId());
        event.SetEventObject(spin);
        spin->GetEventHandler()->ProcessEvent(event);
    }
};
