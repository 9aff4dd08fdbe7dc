/*
 * Defines the text tables declared in vocabulary.h, where a stored code is the index of its text.
 * A *_CHOICES table and the *_NAMES table of the same kind have the same length, so one code gives
 * a prompt in a choice list and a display name elsewhere. Code 0 gives "-Select-" in a choice
 * table and the empty text in a name table. The size tables have no placeholder entry, so their
 * code 0 is the smallest size.
 */
#include "catalogues/vocabulary.h"

const wxString TASK_NAMES[6] = {"", "Attack", "Fire Support", "Recon", "Transport", "Utility"};
const wxString MODEL_TYPE_NAMES[5] = {"", "Aircraft", "ZEK", "Infantry", "Vehicle"};
// Code 2 shows "Rotorcraft" in both this table and AIRCRAFT_CLASS_NAMES; only code 0 differs
// between the two tables.
const wxString AIRCRAFT_CLASS_CHOICES[4] = {"-Select-", "VTOL", "Rotorcraft", "Fixed"};
const wxString AIRCRAFT_CLASS_NAMES[4] = {"", "VTOL", "Rotorcraft", "Fixed"};
// No blank first entry: code 0 is "Ultra-Light" and code 4 is "Ultra-Heavy".
const wxString AIRCRAFT_SIZE_NAMES[5] = {"Ultra-Light", "Light", "Medium", "Heavy", "Ultra-Heavy"};
const wxString ZEK_CLASS_CHOICES[3] = {"-Select-", "Walker", "Quad"};
const wxString ZEK_CLASS_NAMES[3] = {"", "Walker", "Quad"};
const wxString ZEK_SIZE_NAMES[5] = {"Small", "Medium", "Large", "Extra Large", "Super"};
const wxString INFANTRY_CLASS_CHOICES[4] = {"-Select-", "Light", "Heavy", "Powered"};
// The name text is longer than the choice text: code 1 is "Light" in INFANTRY_CLASS_CHOICES but
// "Light Infantry" here.
const wxString INFANTRY_CLASS_NAMES[4] = {"", "Light Infantry", "Heavy Infantry", "Powered Armor"};
// Codes 1, 2 and 3 all give "Foot"; only code 0 gives the empty text.
const wxString INFANTRY_MOVEMENT_NAMES[4] = {"", "Foot", "Foot", "Foot"};
const wxString VEHICLE_CLASS_CHOICES[5] = {"-Select-", "Grav", "Hover", "Tracked", "Wheeled"};
const wxString VEHICLE_CLASS_NAMES[5] = {"", "Grav", "Hover", "Tracked", "Wheeled"};
const wxString VEHICLE_SIZE_NAMES[4] = {"Light", "Medium", "Heavy", "Extra Heavy"};

// The position of a name is the id of the weapon it stands for in old model files.
const wxString WEAPON_TYPE_NAMES[WEAPON_TYPE_COUNT] = {
    "Light AC",          "Medium AC",     "Heavy AC",        "Light Howitzer",   "Heavy Howitzer",
    "Rocket Artillery",  "Flame Thrower", "Light GM",        "Medium GM",        "Heavy GM",
    "Heavy Machine Gun", "Light IDC",     "Heavy IDC",       "Light LBG",        "Medium LBG",
    "Heavy LBG",         "Light MAC",     "Medium MAC",      "Heavy MAC",        "Light MRAC",
    "Medium MRAC",       "Heavy MRAC",    "Light PBG",       "Medium PBG",       "Heavy PBG",
    "Pylon",             "Light R5",      "Light R10",       "Light R15",        "Light R20",
    "Heavy R5",          "Heavy R10",     "Heavy R15",       "Heavy R20",        "Light RAC",
    "Medium RAC",        "Heavy RAC",     "Assault Rifle",   "Laser Bolt Rifle", "Magnetic Accelerator Rifle",
    "Medium Mortar",     "Heavy Mortar",  "Submachine Gun"};

// Code 0 gives "OK" and code 1 gives "ERR".
const wxString STATUS_WORDS[2] = {"OK", "ERR"};
const wxString PRIMARY_SQUAD_TYPES[5] = {"-Select-", "Attack", "Infantry", "Mech. Infantry", "Specialist"};
// Parallel to PRIMARY_SQUAD_TYPES: code 3 gives "Mech. Infantry" there and "MI" here, and code 0
// gives "?".
const wxString PRIMARY_SQUAD_CODES[5] = {"?", "AT", "IN", "MI", "SP"};
const wxString SECONDARY_SQUAD_TYPES[6] = {"-Select-", "Fire Support", "Flight", "Mortar", "Recon", "Transport"};
const wxString SECONDARY_SQUAD_CODES[6] = {"?", "FS", "FL", "MO", "RE", "TR"};
// Code 0 gives "ERROR" rather than an empty text or a prompt.
const wxString TRANSPORT_MOVEMENT_NAMES[5] = {"ERROR", "Air", "Grav", "Hover", "Wheeled"};
