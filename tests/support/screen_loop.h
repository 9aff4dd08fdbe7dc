#pragma once
// A running event loop for window tests that need the screen itself: windows
// painted, timers firing, the real pointer acting. While alive it is the
// active loop; the tests run its events for a while or until a window shows.

#include <memory>

#include <wx/evtloop.h>

class wxWindow;

class ScreenLoop {
public:
    ScreenLoop();
    ~ScreenLoop();
    ScreenLoop(const ScreenLoop&) = delete;
    ScreenLoop& operator=(const ScreenLoop&) = delete;

    // Runs the toolkit's events for a while, whatever comes.
    void Pump(int milliseconds);
    // Runs one round of events, waiting at most this long for one.
    void Dispatch(int milliseconds) { loop_.DispatchTimeout(milliseconds); }
    // Raises the top-level window and runs events until it is on the screen
    // (ten seconds at most), then a little longer so that it is painted.
    bool ShowOnScreen(wxWindow* window);

private:
    wxGUIEventLoop loop_;
    std::unique_ptr<wxEventLoopActivator> activator_;
};
