#pragma once
// The fixed vocabulary that gives every stored code its text. A stored code is an
// index into one of these tables; VocabText keeps every lookup inside its table.

#include <cstddef>

#include <wx/string.h>

extern const wxString TASK_NAMES[6];
extern const wxString MODEL_TYPE_NAMES[5];
extern const wxString AIRCRAFT_CLASS_CHOICES[4];
extern const wxString AIRCRAFT_CLASS_NAMES[4];
extern const wxString AIRCRAFT_SIZE_NAMES[5];
extern const wxString ZEK_CLASS_CHOICES[3];
extern const wxString ZEK_CLASS_NAMES[3];
extern const wxString ZEK_SIZE_NAMES[5];
extern const wxString INFANTRY_CLASS_CHOICES[4];
extern const wxString INFANTRY_CLASS_NAMES[4];
extern const wxString INFANTRY_MOVEMENT_NAMES[4];
extern const wxString VEHICLE_CLASS_CHOICES[5];
extern const wxString VEHICLE_CLASS_NAMES[5];
extern const wxString VEHICLE_SIZE_NAMES[4];
constexpr int WEAPON_TYPE_COUNT = 43;
extern const wxString WEAPON_TYPE_NAMES[WEAPON_TYPE_COUNT];

// The force manager's own tables.
extern const wxString STATUS_WORDS[2];
extern const wxString PRIMARY_SQUAD_TYPES[5];
extern const wxString PRIMARY_SQUAD_CODES[5];
extern const wxString SECONDARY_SQUAD_TYPES[6];
extern const wxString SECONDARY_SQUAD_CODES[6];
extern const wxString TRANSPORT_MOVEMENT_NAMES[5];

// Model types as stored in model files (index into MODEL_TYPE_NAMES).
enum ModelType { MT_NONE = 0, MT_AIRCRAFT = 1, MT_ZEK = 2, MT_INFANTRY = 3, MT_VEHICLE = 4 };

// The text of a code in a table; a code outside the table gives the empty text.
template <std::size_t N>
wxString VocabText(const wxString (&table)[N], int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        return wxString();
    return table[index];
}
