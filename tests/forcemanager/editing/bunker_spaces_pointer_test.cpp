// The bunker spaces dialog opened and answered with the real pointer: xdotool
// clicks or double-clicks the spaces line and, in the number dialog, clicks the
// "+" beside its field (a value change of its own) and then OK, while the test
// runs the toolkit's events. Every dialog asked for is counted, whichever event
// asked for it.
#include <sys/wait.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/notebook.h>
#include <wx/spinbutt.h>
#include <wx/timer.h>

#include "real_input.h"
#include "screen_loop.h"
#include "support_bunkers_access.h"
#include "xdotool.h"

namespace {

using Clock = std::chrono::steady_clock;

const wxString SPACES_CAPTION = "VOSKU Bunker Spaces";

// The spaces dialog on the screen, or null.
wxDialog* ShownSpacesDialog()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->IsShown() && dialog->GetTitle() == SPACES_CAPTION)
            return dialog;
    }
    return nullptr;
}

class BunkerSpacesByPointer : public SupportBunkersPage {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HaveXdotool()) << "xdotool is needed (scripts/install-deps installs it)";
        loop_ = std::make_unique<ScreenLoop>();
        ASSERT_NO_FATAL_FAILURE(StartWith({}, {}));
        auto* notebook = Find<wxNotebook>(DRAMIKFrame::ID_NOTEBOOK1);
        for (std::size_t page = 0; page < notebook->GetPageCount(); ++page)
            if (notebook->GetPageText(page) == "Bunkers")
                notebook->SetSelection(page);
        Command(DRAMIKFrame::ID_BUTTON4, wxEVT_BUTTON);
        ASSERT_TRUE(loop_->ShowOnScreen(frame));
    }

    void TearDown() override
    {
        loop_.reset();
        SupportBunkersPage::TearDown();
    }

    wxPoint SpacesLinePoint() const
    {
        const wxRect rect = Find<wxListBox>(DRAMIKFrame::ID_LISTBOX8)->GetScreenRect();
        return wxPoint(rect.x + rect.width / 3, rect.y + rect.height / 2);
    }

    // Clicks the spaces line `clicks` times in a row (2: a double click). The
    // first dialog that shows gets a click on its "+" and one on OK; any
    // later one is counted and cancelled before it shows. The events run until
    // a while after the last script has ended. Answers the dialogs asked for.
    int ClickAndAnswer(int clicks)
    {
        CountingHook hook;
        hook.Register();
        std::vector<pid_t> scripts;
        auto start = [&scripts](std::vector<std::string> script) {
            script.insert(script.begin(), "xdotool");
            scripts.push_back(SpawnQuietly(script));
        };
        auto clickAt = [](std::vector<std::string>& script, const wxPoint& at) {
            for (const std::string& arg : MoveTo(at))
                script.push_back(arg);
            script.insert(script.end(), {"sleep", "0.2", "click", "1", "sleep", "0.3"});
        };

        // Runs inside the dialog's own loop too: answers it once it is on the
        // screen, and ends it should the answer never come.
        Clock::time_point answeredAt;
        bool answered = false;
        wxTimer watch;
        watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxDialog* dialog = ShownSpacesDialog();
            if (dialog == nullptr || !dialog->IsShownOnScreen())
                return;
            if (answered) {
                if (Clock::now() - answeredAt > std::chrono::seconds(15)) {
                    ADD_FAILURE() << "the spaces dialog was not answered";
                    dialog->EndModal(wxID_CANCEL);
                }
                return;
            }
            answered = true;
            answeredAt = Clock::now();
            const wxRect arrows = ArrowsRect(dialog);
            const wxRect ok = dialog->FindWindow(wxID_OK)->GetScreenRect();
            std::vector<std::string> script{"sleep", "0.3"};
            clickAt(script, wxPoint(arrows.GetRight() - 6, arrows.y + arrows.height / 2));
            clickAt(script, wxPoint(ok.x + ok.width / 2, ok.y + ok.height / 2));
            start(script);
        });
        watch.Start(20);

        std::vector<std::string> script = MoveTo(SpacesLinePoint());
        script.insert(script.end(), {"sleep", "0.3", "click", "--repeat", std::to_string(clicks), "--delay", "90", "1"});
        start(script);

        // Each script is reaped as it ends.
        const auto end = Clock::now() + std::chrono::seconds(30);
        auto running = [&scripts]() {
            bool any = false;
            for (pid_t& pid : scripts) {
                int status = 0;
                if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid)
                    pid = -1;
                any = any || pid > 0;
            }
            return any;
        };
        while (running() && Clock::now() < end)
            loop_->Dispatch(10);
        loop_->Pump(1500);
        watch.Stop();
        hook.Unregister();
        return hook.entered;
    }

    // Counts the spaces dialogs asked for; the first shows, any later one is
    // cancelled at once.
    class CountingHook : public wxModalDialogHook {
    public:
        int entered = 0;

    protected:
        int Enter(wxDialog* dialog) override
        {
            if (dialog->GetTitle() != SPACES_CAPTION)
                return wxID_NONE;
            return ++entered == 1 ? wxID_NONE : wxID_CANCEL;
        }
        void Exit(wxDialog*) override {}
    };

    // The "-" and "+" beside the field, "+" on the right.
    static wxRect ArrowsRect(wxDialog* dialog)
    {
        for (wxWindow* child : dialog->GetChildren())
            if (dynamic_cast<wxSpinButton*>(child))
                return child->GetScreenRect();
        ADD_FAILURE() << "no arrows in the dialog";
        return wxRect();
    }

    std::unique_ptr<ScreenLoop> loop_;
};

}  // namespace

TEST_F(BunkerSpacesByPointer, OneOkInTheSpacesDialogOpensItOnce)
{
    ScopedRealDialogs realDialogs;
    EXPECT_EQ(ClickAndAnswer(2), 1);
    // The "+" made the one space two, and OK took it.
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID9)->GetCellValue(0, 1), "2");
    // A single click afterwards is an action of its own, and opens it once too.
    EXPECT_EQ(ClickAndAnswer(1), 1);
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID9)->GetCellValue(0, 1), "3");
    EXPECT_EQ(SupportSpent(), 75);
}
