#pragma once
// Runs the player's part in one of the program's own dialogs under wxTEST_DIALOG:
// the act receives the real dialog, filled by its caller, and answers what its
// ShowModal returns.
//
// The dialog is not in a modal loop while the act runs, so a handler's EndModal
// finds no loop to end: the toolkit then keeps the return code and reports the
// missing loop, which ScopedEndModalOutsideLoop accepts for the act's duration.

#include <functional>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/debug.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/testing.h>

template <class Dialog>
class ExpectDialog : public wxExpectModalBase<Dialog, ExpectDialog<Dialog>> {
public:
    explicit ExpectDialog(std::function<int(Dialog*)> act) : act_(std::move(act)) {}

protected:
    int OnInvoked(Dialog* dialog) const override { return act_(dialog); }

private:
    std::function<int(Dialog*)> act_;
};

class ScopedEndModalOutsideLoop {
public:
    ScopedEndModalOutsideLoop() : previous_(wxSetAssertHandler(&Handle)) {}
    ~ScopedEndModalOutsideLoop() { wxSetAssertHandler(previous_); }
    ScopedEndModalOutsideLoop(const ScopedEndModalOutsideLoop&) = delete;
    ScopedEndModalOutsideLoop& operator=(const ScopedEndModalOutsideLoop&) = delete;

private:
    static void Handle(const wxString& file, int line, const wxString& func, const wxString& cond,
                       const wxString& msg)
    {
        if (msg.Contains("ShowModal wasn't called"))
            return;
        ADD_FAILURE_AT(file.utf8_str(), line) << func << ": " << cond << " " << msg;
    }

    wxAssertHandler_t previous_;
};

// What the player's click delivers: the control's command event, sent from the
// control so that it travels up to the dialog as a real one does.
inline void Click(wxButton* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

inline void Click(wxCheckBox* box)
{
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(box->GetValue() ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
}

// What the player's Escape delivers: the key as the toolkit first hands it to
// the dialog (its char hook). Answers the code the dialog ended with, 0 when it
// did not end. Run it under ScopedEndModalOutsideLoop.
inline int PressEscape(wxDialog* dialog)
{
    dialog->SetReturnCode(0);
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(dialog);
    dialog->ProcessWindowEvent(key);
    return dialog->GetReturnCode();
}

inline void Click(wxRadioButton* radio)
{
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(event);
}
