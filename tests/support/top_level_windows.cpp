/*
 * Checks for, or tears down, the top-level windows the toolkit lists, such as between window
 * tests.
 */
#include "top_level_windows.h"

#include <wx/app.h>
#include <wx/toplevel.h>

bool AnyTopLevelWindowShown()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown())
            return true;
    return false;
}

void DestroyAllTopLevelWindows()
{
    for (wxWindow* window : wxTopLevelWindows)
        window->Destroy();
    // Destroy only schedules deletion; idle processing lets the toolkit delete the windows.
    if (wxTheApp)
        wxTheApp->ProcessIdle();
}
