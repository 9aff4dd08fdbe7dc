/*
 * The application class, whose start-up hook opens the main window.
 */
#pragma once
#include <wx/app.h>

class DRAMIKApp : public wxApp {
public:
    bool OnInit() override;
};
