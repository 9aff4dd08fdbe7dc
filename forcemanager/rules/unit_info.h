#pragma once
// The texts of the unit information boxes that follow from a model's codes
// and the doctrine, without the window. Every code indexes its table through
// the bounded lookup: a code outside its table gives an empty text.

#include <wx/string.h>

class Model;

// The size class field by model type (aircraft, ZEK, infantry, vehicle tables).
wxString UnitSizeClassText(int type, int sizeClass);
// The movement class field by model type.
wxString UnitMovementClassText(int type, int movementClass);

// AV and MV as the boxes show them: under doctrine 5 a unit that is not
// infantry shows AV - 1 and MV + 2.
int ShownAV(const Model& model, int doctrineId);
int ShownMV(const Model& model, int doctrineId);

// The mark after a weapon line: " (P)" for a first RAV bonus, else " (S)" for
// a second one, then " (A)" when the weapon is the amped one.
wxString WeaponMark(const Model& model, const wxString& weaponName, bool amped);
