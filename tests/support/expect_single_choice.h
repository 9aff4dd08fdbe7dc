#pragma once
// Answers an expected single-choice dialog under wxTEST_DIALOG: checks its
// message, caption, items and parent, then picks one item with OK or cancels.
//
//   wxTEST_DIALOG(code, wxExpectModal<wxSingleChoiceDialog>("Pick one.", "Caption", {"a", "b"}, parent, 1));

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/testing.h>

template <>
class wxExpectModal<wxSingleChoiceDialog> : public wxExpectModalBase<wxSingleChoiceDialog> {
public:
    // choice: the index to pick with OK; -1 answers with Cancel.
    wxExpectModal(const wxString& message, const wxString& caption, const std::vector<wxString>& items,
                  const wxWindow* parent, int choice)
        : message_(message), caption_(caption), items_(items), parent_(parent), choice_(choice)
    {
    }

protected:
    int OnInvoked(wxSingleChoiceDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetTitle(), caption_);
        EXPECT_EQ(dialog->GetParent(), parent_);
        std::vector<wxString> texts;
        std::vector<wxString> shown;
        Collect(dialog, texts, shown);
        EXPECT_NE(std::find(texts.begin(), texts.end(), message_), texts.end()) << "message \"" << message_ << "\"";
        EXPECT_EQ(shown, items_);
        if (choice_ < 0)
            return wxID_CANCEL;
        dialog->SetSelection(choice_);
        return wxID_OK;
    }

    wxString GetDefaultDescription() const override { return "single choice \"" + message_ + "\""; }

private:
    // The dialog's static texts and the items of its list box.
    static void Collect(const wxWindow* window, std::vector<wxString>& texts, std::vector<wxString>& items)
    {
        for (const wxWindow* child : window->GetChildren()) {
            if (const auto* text = dynamic_cast<const wxStaticText*>(child))
                texts.push_back(text->GetLabel());
            if (const auto* list = dynamic_cast<const wxListBox*>(child))
                for (unsigned int i = 0; i < list->GetCount(); ++i)
                    items.push_back(list->GetString(i));
            Collect(child, texts, items);
        }
    }

    wxString message_;
    wxString caption_;
    std::vector<wxString> items_;
    const wxWindow* parent_;
    int choice_;
};
