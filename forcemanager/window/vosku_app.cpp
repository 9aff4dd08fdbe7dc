#include "vosku_app.h"

#include "vosku_frame.h"
#include "main_window_start.h"

bool DRAMIKApp::OnInit()
{
    return StartMainWindow<DRAMIKFrame>(*this);
}
