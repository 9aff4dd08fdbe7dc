#pragma once
// The texts of the figures the force builder shows (header boxes, grids, the
// printed force document) and the one rule by which the force header's typed
// numbers (the TVP and the C3 bonus) are read.

#include <cstdint>

#include <wx/string.h>

// AddThousandsSeparators lives with the card texts, which print the same figures.
#include "cards/card_texts.h"

// n as "%i" with "," as thousands separator (at most two of them).
wxString FormatNumber(int n);

// How a typed number was read.
enum class TypedNumber {
    Empty,      // an empty box: the value is 0
    Taken,      // taken as typed
    Corrected,  // a negative number made positive and/or one above the bound divided by 10
    Refused,    // not a base-10 integer within 32 bits: the value is untouched
};

// Reads a header box's text: optional leading white space and sign, then digits
// to the end, within the 32-bit range. A negative number is made positive, then
// a number above the bound is divided by 10 once (it may still exceed it).
TypedNumber ParseTypedNumber(const wxString& text, std::int32_t bound, std::int32_t& value);
