#include "window/vosku_frame.h"

// Identifiers are allocated once, before the first window exists, in the order
// of their list; they are used only to create the controls and to connect their events.
#define VOSKU_DEFINE_ID(name) const wxWindowID DRAMIKFrame::name = wxNewId();
VOSKU_CONTROL_IDS(VOSKU_DEFINE_ID)
VOSKU_MENU_IDS(VOSKU_DEFINE_ID)
#undef VOSKU_DEFINE_ID

wxString DRAMIKFrame::IdName(wxWindowID id)
{
#define VOSKU_ID_NAME(name) \
    if (id == name)         \
        return #name;
    VOSKU_CONTROL_IDS(VOSKU_ID_NAME)
    VOSKU_MENU_IDS(VOSKU_ID_NAME)
#undef VOSKU_ID_NAME
    return wxString();
}
