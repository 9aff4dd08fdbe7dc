/*
 * Makes controls compact enough for a fixed layout. One function picks the largest small font at
 * which the given texts fit. The other installs, once per process on GTK 3, a style sheet that
 * removes minimum heights and paddings.
 */
#include "ui/compact_style.h"

#include <wx/window.h>

#if defined(__WXGTK3__)
#include <gtk/gtk.h>
#endif

wxFont ChooseFittingFont(wxWindow* window, std::initializer_list<TextRoom> rooms)
{
    wxFont font = window->GetFont();
    // Tries 8.0, 7.5, 7.0, 6.5 and 6.0 points. When none fits, the loop ends with the font still
    // at 6.0, and that font is returned.
    for (int tenths = 80; tenths >= 60; tenths -= 5) {
        font.SetFractionalPointSize(tenths / 10.0);
        bool fits = true;
        for (const TextRoom& room : rooms) {
            int width = 0;
            int height = 0;
            window->GetTextExtent(room.text, &width, &height, nullptr, nullptr, &font);
            // One text that is too wide rejects the size at once, and the height is never
            // compared. For example, at 8 points a 130-pixel text in a 120-pixel room moves the
            // search on to 7.5.
            if (width > room.width) {
                fits = false;
                break;
            }
        }
        if (fits)
            break;
    }
    return font;
}

#if defined(__WXGTK3__)
namespace {

// Thin frames and no minimum heights, so that a control keeps the height the
// layout gives it (21 pixels for a field, 16 for a check box, 24 for the slider).
const char COMPACT_CSS[] =
    "entry { min-height: 0; padding: 0 3px; }\n"
    "combobox button, combobox entry { min-height: 0; padding-top: 0; padding-bottom: 0; }\n"
    "combobox button { padding-left: 4px; padding-right: 2px; }\n"
    "combobox arrow { min-width: 12px; min-height: 12px; }\n"
    "button { min-height: 0; padding: 0 4px; }\n"
    "checkbutton { min-height: 0; padding: 0; }\n"
    "check { min-width: 12px; min-height: 12px; margin: 0 4px 0 0; }\n"
    "radiobutton { min-height: 0; padding: 0; }\n"
    "radio { min-width: 12px; min-height: 12px; margin: 0 4px 0 0; }\n"
    "scale { min-height: 0; padding: 0 4px; }\n"
    "scale trough { min-height: 2px; }\n"
    "scale slider { min-width: 8px; min-height: 8px; margin: -4px; }\n"
    "scale value { margin: 0; padding: 0; }\n"
    "scale + box { margin-top: -3px; }\n"
    "notebook tab { min-height: 0; padding: 2px 8px; }\n"
    "list row, treeview { min-height: 0; }\n";

}  // namespace

void ApplyCompactControlStyle()
{
    static bool applied = false;
    if (applied)
        return;
    // The flag is set before the screen check, so a call made without a default screen is never
    // retried.
    applied = true;
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen)
        return;
    GtkCssProvider* provider = gtk_css_provider_new();
    if (gtk_css_provider_load_from_data(provider, COMPACT_CSS, -1, nullptr))
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The screen keeps its own reference to the provider, so the style stays in force after this
    // one is dropped.
    g_object_unref(provider);
}
#else
void ApplyCompactControlStyle()
{
}
#endif
