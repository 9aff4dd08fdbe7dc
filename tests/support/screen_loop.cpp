/*
 * Keeps its own GUI event loop active for its whole life, since activator_ is built after loop_
 * and destroyed before it; Pump and ShowOnScreen run that loop's events in rounds of up to 10 ms.
 */
#include "screen_loop.h"

#include <chrono>

#include <wx/app.h>
#include <wx/window.h>

using Clock = std::chrono::steady_clock;

ScreenLoop::ScreenLoop() : activator_(std::make_unique<wxEventLoopActivator>(&loop_)) {}

ScreenLoop::~ScreenLoop() = default;

void ScreenLoop::Pump(int milliseconds)
{
    // Runs rounds until the time is up, then any events still queued; e.g. Pump(300) after a
    // window shows gives it 300 ms to paint.
    const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (Clock::now() < end)
        loop_.DispatchTimeout(10);
    wxTheApp->ProcessPendingEvents();
}

bool ScreenLoop::ShowOnScreen(wxWindow* window)
{
    window->Raise();
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (!window->IsShownOnScreen() && Clock::now() < end)
        loop_.DispatchTimeout(10);
    // Checked again because the loop above can also end by running out of time.
    if (!window->IsShownOnScreen())
        return false;
    Pump(300);
    return true;
}
