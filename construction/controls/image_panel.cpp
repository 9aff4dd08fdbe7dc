#include "controls/image_panel.h"

#include <wx/dcclient.h>

// Registered by name for the toolkit's class information only; never created by name.
wxIMPLEMENT_CLASS(wxImagePanel, wxPanel);

wxImagePanel::wxImagePanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
    Bind(wxEVT_PAINT, &wxImagePanel::OnPaint, this);
}

void wxImagePanel::SetImage(const wxBitmap& image)
{
    bitmap_ = image;
    Refresh(true);
}

void wxImagePanel::SetStretch(bool stretch)
{
    stretch_ = stretch;
    Refresh(true);
}

void wxImagePanel::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    dc.Clear();
    if (!bitmap_.IsOk())
        return;
    if (stretch_ && bitmap_.GetWidth() > 0 && bitmap_.GetHeight() > 0) {
        // The whole window, border included, as the picture's frame.
        const wxSize size = GetSize();
        dc.SetUserScale(static_cast<double>(size.GetWidth()) / bitmap_.GetWidth(),
                        static_cast<double>(size.GetHeight()) / bitmap_.GetHeight());
    }
    dc.DrawBitmap(bitmap_, 0, 0, false);
    dc.SetUserScale(1.0, 1.0);
}
