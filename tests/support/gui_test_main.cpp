// Test entry for the programs that open windows: a running toolkit (under Xvfb)
// with no event loop; tests build frames and answer their boxes with wx/testing.h.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/modalhook.h>

#include "real_modal_dialogs.h"

namespace {

// The last hook asked: a modal dialog that no wxTEST_DIALOG expectation answered
// would wait for a user forever, so it fails the test and is dismissed.
class DismissUnexpectedDialogs : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// A toolkit assertion (an unexpected or missing dialog under wxTEST_DIALOG
// among them) fails the running test instead of opening a box.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << func << ": " << cond << " " << msg;
}

DismissUnexpectedDialogs* dismissHook = nullptr;

class TestApp : public wxApp {
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
};
}  // namespace

ScopedRealModalDialogs::ScopedRealModalDialogs()
{
    if (dismissHook)
        dismissHook->Unregister();
}

ScopedRealModalDialogs::~ScopedRealModalDialogs()
{
    if (dismissHook)
        dismissHook->Register();
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new TestApp);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv))
        return 2;
    wxSetAssertHandler(FailOnAssert);
    DismissUnexpectedDialogs dismissUnexpected;
    dismissUnexpected.Register();
    dismissHook = &dismissUnexpected;
    if (!wxTheApp->CallOnInit())
        return 2;
    const int result = RUN_ALL_TESTS();
    dismissHook = nullptr;
    dismissUnexpected.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
