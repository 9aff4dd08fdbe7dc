#pragma once
// Real keys on the test's virtual display. xdotool (a program of its own,
// started without a shell) presses them while the toolkit runs its events, so
// that the toolkit's and the system's own key handling take part as they do
// for a player: a box's Escape, a dialog's escape button, a window's keyboard
// shortcuts.

#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "xdotool.h"

// The window tests' last dialog hook fails a test at any modal dialog that no
// wxTEST_DIALOG expectation answers. While one of these lives, such a dialog
// is shown for real instead, for real keys to answer.
class ScopedRealDialogs {
public:
    ScopedRealDialogs();
    ~ScopedRealDialogs();
    ScopedRealDialogs(const ScopedRealDialogs&) = delete;
    ScopedRealDialogs& operator=(const ScopedRealDialogs&) = delete;

private:
    bool previous_;
};
bool RealDialogsAllowed();

// Runs showModal, which opens one modal dialog (a message box or a dialog of
// the program's own) and returns once it has ended, while xdotool waits for
// the window titled exactly `title`, gives it the focus and presses `keys`
// (xdotool key names, "Escape", "alt+o"). False when xdotool failed or the
// dialog was still open after a while; the dialog is then ended as by its
// close box, so that the test goes on.
bool PressKeysInModal(const wxString& title, const std::vector<std::string>& keys,
                      const std::function<void()>& showModal);

// Gives the focus to the shown window titled exactly `title`, presses `keys`
// there and runs the toolkit's events until the keys have been handled. A
// modal dialog that a key opens is answered as usual (wxTEST_DIALOG around
// the call). False when xdotool failed.
bool PressKeysInWindow(const wxString& title, const std::vector<std::string>& keys);
