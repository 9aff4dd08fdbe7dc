#pragma once
// A running model designer in a fresh sample base folder, with the lookups the
// main-window tests share.

#include <string>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/window.h>

#include "io/data_stream.h"
#include "sample_base/sample_base.h"
#include "temp_base_folder.h"
#include "top_level_windows.h"
#include "ui/main_window_start.h"
#include "window/dramik_frame.h"

class DramikFrameTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(WriteSampleBaseFolder(base.Path())); }
    void TearDown() override { DestroyAllTopLevelWindows(); }

    // Starts the program's main window; fails the test when it does not start.
    DRAMIKFrame* Start()
    {
        frame = CreateMainWindow<DRAMIKFrame>();
        EXPECT_NE(frame, nullptr);
        return frame;
    }

    // A control of the main window by its identifier's name.
    template <class Window = wxWindow>
    Window* Find(const char* name) const
    {
        return dynamic_cast<Window*>(wxWindow::FindWindowByName(name, frame));
    }

    // Run under ASSERT_NO_FATAL_FAILURE: a window that does not start ends the test.
    void StartWindow()
    {
        ASSERT_NE(Start(), nullptr);
        ASSERT_TRUE(frame->IsStarted());
    }

    // A menu command as the menu bar sends it.
    void Menu(wxWindowID id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    // The bytes of a file of the base folder.
    std::string Read(const wxString& relative) const
    {
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(base.File(relative), bytes)) << relative;
        return bytes;
    }

    // The marker file and the pass phrase that switch official mode on at the next start.
    void OfficialMode() const
    {
        const std::string phrase = "Keep the ledger honest.  Stamp only what you checked.  Every card tells the truth.";
        base.Write("data/dramik.cfg", "official_phrase=" + phrase + "\n");
        base.Write("ZEK_KT_FAQ_2.txt", phrase);
    }

    TempBaseFolder base;
    DRAMIKFrame* frame = nullptr;
};

// Runs code and fails the test if it opens any modal dialog.
#define EXPECT_NO_DIALOG(code)                                   \
    do {                                                         \
        wxTestingModalHook noDialogHook(__FILE__, __LINE__, ""); \
        code;                                                    \
        noDialogHook.CheckUnmetExpectations();                   \
    } while (false)

// Answers a Yes/No question box and checks its texts, its question icon and
// that it stands over the given window.
class ExpectQuestion : public wxExpectModalBase<wxMessageDialog, ExpectQuestion> {
public:
    ExpectQuestion(const wxString& message, const wxString& caption, const wxWindow* parent, int answer)
        : message_(message), caption_(caption), parent_(parent), answer_(answer)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), message_);
        EXPECT_EQ(dialog->GetTitle(), caption_);
        EXPECT_EQ(dialog->GetMessageDialogStyle() & wxICON_MASK, wxICON_QUESTION);
        EXPECT_EQ(dialog->GetMessageDialogStyle() & (wxYES_NO | wxOK), wxYES_NO);
        EXPECT_EQ(dialog->GetParent(), parent_);
        return answer_;
    }

    wxString GetDefaultDescription() const override { return "question \"" + message_ + "\""; }

private:
    wxString message_;
    wxString caption_;
    const wxWindow* parent_;
    int answer_;
};
