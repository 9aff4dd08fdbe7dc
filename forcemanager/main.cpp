#include "vosku_app.h"

wxIMPLEMENT_APP(DRAMIKApp);
