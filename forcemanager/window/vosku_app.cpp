/*
 * Starts the application by opening the force manager's main window.
 */
#include "window/vosku_app.h"

#include "ui/main_window_start.h"
#include "window/vosku_frame.h"

bool DRAMIKApp::OnInit()
{
    return StartMainWindow<DRAMIKFrame>(*this);
}
