/*
 * Starts the program with DRAMIKApp as its application object.
 */
#include "window/vosku_app.h"

wxIMPLEMENT_APP(DRAMIKApp);
