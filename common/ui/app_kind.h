#pragma once
#include <wx/string.h>

// Which of the two programs is running: some shared texts differ between them.
enum class AppKind { Construction, ForceManager };

// The program's short name, which starts every message caption.
inline wxString AppShortName(AppKind app)
{
    return app == AppKind::Construction ? wxString("DRAMIK") : wxString("VOSKU");
}
