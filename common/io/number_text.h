#pragma once
// Number texts that must not depend on the locale the toolkit may set.

#include <optional>

#include <wx/string.h>

// The value as "%f" writes it in the C locale (six decimals, "." as the point).
wxString FormatFixed6(double value);

// A hard-points value as the grids and cards show it: the "%f" text cut at the
// first "."; the point and the next digit stay only when that digit is "5"
// (1.5 gives "1.5", 1.75 gives "1", 2.55 gives "2.5").
wxString HardPointsText(double value);

// "%i".
wxString IntText(long value);

// A whole number as the player types it where a number is asked: blanks around
// it, an optional sign, then digits only. It is taken within [min, max]: a
// number beyond a limit, however many digits it has, is that limit. Any other
// text (empty, letters, "7x", "1.5") is no number.
std::optional<long> ReadWholeNumber(const wxString& text, long min, long max);
