#pragma once
// The main of a benchmark that runs a program's real main window (under Xvfb):
// the toolkit is started, every box is answered (Yes to a question, OK to any
// other) so that no run waits on a player, and the toolkit is shut down after
// the benchmarks, once the caller's windows are gone.

#include <functional>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "ui/message_box.h"

namespace bench {

class AnswerEveryBox : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        const auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        return box && (box->GetMessageDialogStyle() & wxYES_NO) ? wxID_YES : wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

class BenchApp : public wxApp {
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
};

// destroyWindows runs after the benchmarks, before the toolkit stops.
inline int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& destroyWindows)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    wxApp::SetInstance(new BenchApp);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv) || !wxTheApp->CallOnInit())
        return 2;
    AnswerEveryBox answers;
    answers.Register();
    // Boxes without a parent go through the project's message-box seam.
    ScopedMessageBoxHandler okBoxes([](const wxString&, const wxString&, long) { return wxOK; });
    benchmark::RunSpecifiedBenchmarks();
    destroyWindows();
    answers.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
