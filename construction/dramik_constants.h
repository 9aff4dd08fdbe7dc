#pragma once
// The model designer's program constants. Folder constants that begin with "/"
// are appended to the base folder; the others are used relative to the working
// folder. Every folder constant ends with "/", so a file name follows directly.

#include <wx/string.h>

#include "catalogues/vocabulary.h"

extern const wxString APP_SHORT_NAME;
extern const wxString APP_VERSION;
extern const wxString BATCH_UPDATE_LOG_FILE;
extern const wxString BATCH_PDF_LOG_FILE;
extern const wxString OFFICIAL_MODELS_FOLDER;
extern const wxString MODEL_IMAGES_FOLDER;
extern const wxString NO_IMAGE_AIRCRAFT;
extern const wxString NO_IMAGE_ZEK;
extern const wxString NO_IMAGE_INFANTRY;
extern const wxString NO_IMAGE_VEHICLE;
extern const wxString USER_MODELS_FOLDER;
extern const wxString PDF_FOLDER;
extern const wxString PDF_MODELS_FOLDER;
extern const wxString FONTS_FOLDER;
extern const wxString LOGS_FOLDER;
extern const wxString CARD_BACKGROUND_FILE;
