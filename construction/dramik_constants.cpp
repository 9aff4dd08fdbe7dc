/*
 * The program's fixed names: its short name and version, log file names, folders, per-type
 * placeholder images and the card background. All are built once at static initialisation and
 * shared through extern declarations.
 */
#include "dramik_constants.h"

const wxString APP_SHORT_NAME = "DRAMIK";
const wxString APP_VERSION = "1.8.18";
const wxString BATCH_UPDATE_LOG_FILE = "DRAMIK_Batch_Update_log.txt";
const wxString BATCH_PDF_LOG_FILE = "DRAMIK_Batch_PDF_Export_log.txt";
const wxString OFFICIAL_MODELS_FOLDER = "/models/official/";
// Relative to the working folder, unlike OFFICIAL_MODELS_FOLDER, which is joined to the base
// folder.
const wxString MODEL_IMAGES_FOLDER = "models/official/images/";
const wxString NO_IMAGE_AIRCRAFT = "NoImageAvailableAircraft.jpg";
const wxString NO_IMAGE_ZEK = "NoImageAvailableZEK.jpg";
const wxString NO_IMAGE_INFANTRY = "NoImageAvailableInfantry.jpg";
const wxString NO_IMAGE_VEHICLE = "NoImageAvailableVehicle.jpg";
const wxString USER_MODELS_FOLDER = "/models/user/";
const wxString PDF_FOLDER = "/pdf/";
const wxString PDF_MODELS_FOLDER = "/pdf/models/";
const wxString FONTS_FOLDER = "data/fonts/";
const wxString LOGS_FOLDER = "/data/logs/";
const wxString CARD_BACKGROUND_FILE = "data/background/CardBackground.png";
