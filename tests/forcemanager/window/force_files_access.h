#pragma once
// What the tests of New, Open, Save, the force check and closing need beyond
// the shared window fixture: the menu commands and the forces folder.

#include <string>

#include <gtest/gtest.h>

#include "force/bunker.h"
#include "force/c3_tally.h"
#include "force/force_budget.h"
#include "force/squad_roster.h"
#include "frame_fixture.h"
#include "window/vosku_window_ids.h"

inline void NewForce(DRAMIKFrame* frame) { SendMenu(frame, DRAMIKFrame::ID_MENUITEM_NEW); }
inline void OpenForce(DRAMIKFrame* frame) { SendMenu(frame, DRAMIKFrame::ID_MENUITEM_OPEN); }
inline void SaveForce(DRAMIKFrame* frame) { SendMenu(frame, DRAMIKFrame::ID_MENUITEM_SAVE); }

// A text box of the window by its name.
inline wxTextCtrl* NamedBox(DRAMIKFrame* frame, const char* name)
{
    return dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName(name, frame));
}

// A fresh sample base folder and a main window started on it.
class ForceFilesWindow : public VoskuFrameTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WriteSampleBase());
        ASSERT_NO_FATAL_FAILURE(StartFrame());
    }

    wxString ForcePath(const wxString& fileName) const { return base.File("forces/" + fileName); }
};
