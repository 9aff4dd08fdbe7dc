#include "dramik_constants.h"

const wxString APP_SHORT_NAME = "DRAMIK";
const wxString APP_VERSION = "1.8.18";
const wxString OFFICIAL_MODELS_FOLDER = "/models/official/";
const wxString USER_MODELS_FOLDER = "/models/user/";
const wxString PDF_FOLDER = "/pdf/";
const wxString FONTS_FOLDER = "data/fonts/";
const wxString TEMP_FOLDER = "/data/temp/";
const wxString LOGS_FOLDER = "/data/logs/";
