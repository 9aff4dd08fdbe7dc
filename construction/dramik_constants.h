#pragma once
// The model designer's program constants.

#include <wx/string.h>

#include "vocabulary.h"

extern const wxString APP_SHORT_NAME;
extern const wxString APP_VERSION;
extern const wxString OFFICIAL_MODELS_FOLDER;
extern const wxString USER_MODELS_FOLDER;
extern const wxString PDF_FOLDER;
extern const wxString FONTS_FOLDER;
extern const wxString TEMP_FOLDER;
extern const wxString LOGS_FOLDER;
