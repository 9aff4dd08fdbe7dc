/*
 * Defines the program's short name, version, its two log file names and its folder paths; the
 * header declares them extern, so every file shares one copy.
 */
#include "vosku_constants.h"

const wxString APP_SHORT_NAME = "VOSKU";
const wxString APP_VERSION = "1.3.34";
const wxString LOAD_LOG_FILE = "VOSKU_Load_log.txt";
const wxString GENERATOR_LOG_FILE = "VOSKU_GEN_log.txt";
const wxString FORCES_FOLDER = "/forces/";
const wxString OFFICIAL_MODELS_FOLDER = "/models/official/";
const wxString USER_MODELS_FOLDER = "/models/user/";
const wxString PDF_FOLDER = "/pdf/";
const wxString PDF_FORCES_FOLDER = "/pdf/forces/";
const wxString FONTS_FOLDER = "data/fonts/";
const wxString TEMP_FOLDER = "/data/temp/";
const wxString LOGS_FOLDER = "/data/logs/";
