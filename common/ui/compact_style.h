#pragma once
// The main window places every control at a fixed position and size that was
// drawn for a small system font and thin control frames. On GTK 3 the default
// theme gives entries, choices, sliders and notebook tabs much larger minimum
// heights and paddings, and its fonts run wider; this module makes the look
// compact enough for that layout.

#include <initializer_list>

#include <wx/font.h>
#include <wx/string.h>

class wxWindow;

// A text and the width it must fit in: the width of its control less what the
// control itself takes (a check box's indicator, a choice's arrow).
struct TextRoom {
    const char* text;
    int width;
};

// The largest font of window's family, from 8 points down to 6 in half-point
// steps, at which every text fits its room; 6 points when none of them does.
wxFont ChooseFittingFont(wxWindow* window, std::initializer_list<TextRoom> rooms);

// Installs, once per process, a style sheet that lets GTK 3 controls shrink to
// the layout's heights. Does nothing on other toolkits.
void ApplyCompactControlStyle();
