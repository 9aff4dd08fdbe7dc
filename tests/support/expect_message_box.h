#pragma once
// Answers an expected message box under wxTEST_DIALOG and checks its texts.

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox> {
public:
    // iconStyle: the icon flag expected in the box's style (wxICON_ERROR...), or 0 to skip.
    ExpectMessageBox(const wxString& message, const wxString& caption, long iconStyle, int answer = wxID_OK)
        : message_(message), caption_(caption), iconStyle_(iconStyle), answer_(answer)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), message_);
        EXPECT_EQ(dialog->GetTitle(), caption_);
        if (iconStyle_ != 0) {
            EXPECT_EQ(dialog->GetMessageDialogStyle() & wxICON_MASK, iconStyle_);
        }
        return answer_;
    }

    wxString GetDefaultDescription() const override { return "message box \"" + message_ + "\""; }

private:
    wxString message_;
    wxString caption_;
    long iconStyle_;
    int answer_;
};
