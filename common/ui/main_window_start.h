#pragma once
// The start-up shared by both programs' applications.

#include <wx/app.h>
#include <wx/image.h>

// Creates the main window and shows it. When a data file could not be read the
// window has closed itself during construction: it is never shown, and the
// result is null so that the start-up hook can end the program with a failure.
template <class Frame>
Frame* CreateMainWindow()
{
    auto* frame = new Frame(nullptr, -1);
    if (!frame->IsStarted())
        return nullptr;
    frame->Show();
    return frame;
}

// The applications' start-up hook: false ends the program with a non-zero status.
template <class Frame>
bool StartMainWindow(wxApp& app)
{
    wxInitAllImageHandlers();
    Frame* frame = CreateMainWindow<Frame>();
    if (!frame)
        return false;
    app.SetTopWindow(frame);
    return true;
}
