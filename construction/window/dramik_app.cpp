/*
 * On start, the application opens its main designer window.
 */
#include "window/dramik_app.h"

#include "ui/main_window_start.h"
#include "window/dramik_frame.h"

bool DRAMIKApp::OnInit()
{
    return StartMainWindow<DRAMIKFrame>(*this);
}
