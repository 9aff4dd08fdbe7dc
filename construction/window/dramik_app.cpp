#include "dramik_app.h"

#include "dramik_frame.h"
#include "main_window_start.h"

bool DRAMIKApp::OnInit()
{
    return StartMainWindow<DRAMIKFrame>(*this);
}
