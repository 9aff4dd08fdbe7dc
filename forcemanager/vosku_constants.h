#pragma once
// The force manager's program constants; the vocabulary tables come with them.

#include <wx/string.h>

#include "catalogues/vocabulary.h"

extern const wxString APP_SHORT_NAME;
extern const wxString APP_VERSION;
extern const wxString LOAD_LOG_FILE;
extern const wxString GENERATOR_LOG_FILE;
extern const wxString FORCES_FOLDER;
extern const wxString OFFICIAL_MODELS_FOLDER;
extern const wxString USER_MODELS_FOLDER;
extern const wxString PDF_FOLDER;
extern const wxString PDF_FORCES_FOLDER;
extern const wxString FONTS_FOLDER;
extern const wxString TEMP_FOLDER;
extern const wxString LOGS_FOLDER;
