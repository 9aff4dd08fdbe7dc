#include "dramik_app.h"

wxIMPLEMENT_APP(DRAMIKApp);
