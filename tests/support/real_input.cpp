#include "real_input.h"

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for a loaded display, short enough that a key that never
// arrives ends the test rather than the run.
constexpr int WATCHDOG_MS = 20000;

bool g_realDialogs = false;

// An exact window title as the pattern xdotool matches names with.
std::string TitlePattern(const wxString& title)
{
    std::string pattern = "^";
    for (const char c : std::string(title.utf8_str())) {
        if (wxString("\\^$.|?*+()[]{}").Find(c) != wxNOT_FOUND)
            pattern += '\\';
        pattern += c;
    }
    return pattern + "$";
}

// Waits for the window, gives it the focus, then presses the keys through the
// X server's test extension as a keyboard does. A key command chained after
// the search would send its keys to the found window as synthetic events
// instead, which the toolkit treats differently; a fresh xdotool, with no
// window found, types at the focus.
std::vector<std::string> KeysInto(const wxString& title, const std::vector<std::string>& keys)
{
    std::vector<std::string> args{"xdotool", "search", "--sync", "--onlyvisible", "--name", TitlePattern(title),
                                  "windowfocus", "--sync", "exec", "--sync", "xdotool", "key", "--clearmodifiers"};
    args.insert(args.end(), keys.begin(), keys.end());
    return args;
}

// Waits for the program to end, running the toolkit's events meanwhile (a
// loop is active), and ends it after the time allowed. True when it ended by
// itself with status 0.
bool AwaitSuccess(pid_t pid, int milliseconds)
{
    const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return false;
        }
        wxEventLoopBase::GetActive()->DispatchTimeout(10);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The keys reach the windows through the toolkit's events, which a loop must
// run: the active one, or one of its own for the scope.
class ScopedEventLoop {
public:
    ScopedEventLoop()
    {
        if (!wxEventLoopBase::GetActive()) {
            loop_ = std::make_unique<wxGUIEventLoop>();
            activator_ = std::make_unique<wxEventLoopActivator>(loop_.get());
        }
    }

private:
    std::unique_ptr<wxGUIEventLoop> loop_;
    std::unique_ptr<wxEventLoopActivator> activator_;
};

// The last key is still on its way when xdotool ends: the windows see it, and
// all that it sets off, before the test looks.
void Settle()
{
    const auto end = Clock::now() + std::chrono::milliseconds(400);
    while (Clock::now() < end)
        wxEventLoopBase::GetActive()->DispatchTimeout(10);
    wxTheApp->ProcessPendingEvents();
}

// Keeps the modal dialog that is open, so that a watchdog can end it.
class OpenDialogWatch : public wxModalDialogHook {
public:
    wxDialog* open = nullptr;

    // As the close box does: a message box answers Cancel, a dialog of our own
    // goes through its escape button.
    void EndOpenDialog()
    {
        if (!open)
            return;
        if (dynamic_cast<wxMessageDialog*>(open)) {
            // The box runs the system's own dialog loop, which only a response ends.
            using Respond = void (*)(void* dialog, int response);
            constexpr int DELETE_EVENT_RESPONSE = -4;
            if (auto respond = reinterpret_cast<Respond>(dlsym(RTLD_DEFAULT, "gtk_dialog_response")))
                respond(open->GetHandle(), DELETE_EVENT_RESPONSE);
        } else {
            open->Close();
        }
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        open = dialog;
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        if (open == dialog)
            open = nullptr;
    }
};

}  // namespace

ScopedRealDialogs::ScopedRealDialogs() : previous_(g_realDialogs)
{
    g_realDialogs = true;
}

ScopedRealDialogs::~ScopedRealDialogs()
{
    g_realDialogs = previous_;
}

bool RealDialogsAllowed()
{
    return g_realDialogs;
}

bool PressKeysInModal(const wxString& title, const std::vector<std::string>& keys,
                      const std::function<void()>& showModal)
{
    ScopedEventLoop events;
    ScopedRealDialogs real;
    OpenDialogWatch watch;
    watch.Register();
    const pid_t pid = SpawnQuietly(KeysInto(title, keys));
    if (pid <= 0) {
        watch.Unregister();
        ADD_FAILURE() << "xdotool did not start";
        return false;
    }

    bool timedOut = false;
    wxTimer watchdog;
    watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        timedOut = true;
        kill(pid, SIGKILL);
        watch.EndOpenDialog();
    });
    watchdog.StartOnce(WATCHDOG_MS);
    showModal();
    watchdog.Stop();
    watch.Unregister();

    // Its keys are pressed once the dialog has gone; without a dialog it
    // would wait for one for ever.
    const bool pressed = AwaitSuccess(pid, 5000);
    Settle();
    EXPECT_FALSE(timedOut) << "\"" << title << "\" was still open after " << WATCHDOG_MS << " ms";
    EXPECT_TRUE(timedOut || pressed) << "xdotool found no window \"" << title << "\" or failed";
    return !timedOut && pressed;
}

bool PressKeysInWindow(const wxString& title, const std::vector<std::string>& keys)
{
    ScopedEventLoop events;
    const pid_t pid = SpawnQuietly(KeysInto(title, keys));
    const bool pressed = pid > 0 && AwaitSuccess(pid, WATCHDOG_MS);
    Settle();
    EXPECT_TRUE(pressed) << "xdotool found no window \"" << title << "\" or failed";
    return pressed;
}
