#include "window/page_look.h"

#include <wx/spinbutt.h>
#include <wx/statbox.h>

#if defined(__WXGTK3__)
#include <gtk/gtk.h>
#endif

#if defined(__WXGTK3__)
void FitSpinButtonArrows(wxSpinButton* spin)
{
    // The arrows keep the theme's colours; the number (the spin button's own
    // text) is made transparent, and each arrow gets 10 pixels of width.
    static const char SPIN_CSS[] =
        "* { min-height: 0; padding: 0; border-width: 0; }\n"
        "spinbutton { color: transparent; caret-color: transparent; }\n"
        "entry { min-width: 0; margin: 0; }\n"
        "button { min-width: 0; margin: 0 -3px; -gtk-icon-transform: scale(0.5); color: @theme_fg_color; }\n"
        "button:disabled { color: @insensitive_fg_color; }\n";
    GtkWidget* widget = spin->GetHandle();
    if (!widget)
        return;
    GtkCssProvider* provider = gtk_css_provider_new();
    if (gtk_css_provider_load_from_data(provider, SPIN_CSS, -1, nullptr))
        gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(provider),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

void KeepFrameLabelInView(wxStaticBox* box)
{
    constexpr double LABEL_INSET = 12.0;  // pixels from the frame's left edge
    GtkWidget* widget = box->GetHandle();
    if (!widget || !GTK_IS_FRAME(widget))
        return;
    int labelWidth = 0;
    box->GetTextExtent(box->GetLabel(), &labelWidth, nullptr);
    // GTK places the label at xalign times the room the label leaves free.
    const int room = box->GetSize().x - labelWidth;
    if (room > 0)
        gtk_frame_set_label_align(GTK_FRAME(widget), static_cast<float>(LABEL_INSET / room), 0.5f);
}
#else
void FitSpinButtonArrows(wxSpinButton*)
{
}

void KeepFrameLabelInView(wxStaticBox*)
{
}
#endif
