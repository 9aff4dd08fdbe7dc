/*
 * The program's entry point: wxWidgets creates and runs a DRAMIKApp.
 */
#include "window/dramik_app.h"

wxIMPLEMENT_APP(DRAMIKApp);
