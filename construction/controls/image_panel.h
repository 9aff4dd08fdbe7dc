#pragma once
// The panel on the "Kyt" page that shows the model's picture: drawn at the top
// left at its own size (cropped when larger than the panel), or stretched over
// the whole panel when asked to.

#include <wx/bitmap.h>
#include <wx/panel.h>

class wxImagePanel : public wxPanel {
public:
    wxImagePanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                 const wxString& name);

    // Keeps a copy of the bitmap and repaints the whole panel.
    void SetImage(const wxBitmap& image);
    wxBitmap GetImage() const { return bitmap_; }
    void SetStretch(bool stretch);
    bool GetStretch() const { return stretch_; }

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap bitmap_;
    bool stretch_ = false;

    wxDECLARE_CLASS(wxImagePanel);
};
