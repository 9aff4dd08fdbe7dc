#pragma once
// Drag and drop of weapons between the location lists. A drag carries only the
// drop marker; the list that receives it is found afterwards by the marker left
// at its end. The targets take part only in a drag that started in one of this
// window's own location lists, so text dragged in from another program (or any
// other drag) is never accepted and never reaches the lists.

#include <wx/dnd.h>
#include <wx/string.h>

class wxListCtrl;
class wxWindow;

// The text every weapon drag carries.
extern const wxString WEAPON_DROP_MARKER;

// The location list a drag of ours started from, for the life of that drag.
class LocationDrag {
public:
    // Where the last drag of ours was dropped; kept after the drag ends until
    // the next one begins. None also for a drag that was cancelled or that
    // another program took.
    enum class DropPlace { None, LocationList, Catalogue };

    // Null while no drag of ours is in progress.
    static wxListCtrl* Source();
    static DropPlace LastDropPlace();
    // Drags the drop marker from a location list, moving allowed and the
    // default; returns when the mouse button is released, with the toolkit's result.
    static wxDragResult Run(wxListCtrl* source);
};

// Marks a drag from source as in progress until the end of the scope; a new
// drag has not been dropped anywhere yet.
class ScopedLocationDrag {
public:
    explicit ScopedLocationDrag(wxListCtrl* source);
    ~ScopedLocationDrag();
    ScopedLocationDrag(const ScopedLocationDrag&) = delete;
    ScopedLocationDrag& operator=(const ScopedLocationDrag&) = delete;

private:
    wxListCtrl* previous_;
};

// True when a drag of ours is in progress and its source sits in the same
// top-level window as target, so a drop there belongs to that window's lists.
bool IsOwnLocationDrag(const wxWindow* target);

// The drop target of a location list: appends the dropped marker to its list.
class MyTextDropTarget : public wxTextDropTarget {
public:
    explicit MyTextDropTarget(wxListCtrl* list);

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
    bool OnDrop(wxCoord x, wxCoord y) override;
    // Appends text as the last item of the list and accepts the drop; refuses
    // (false, list unchanged) anything but the marker of a drag of ours.
    bool OnDropText(wxCoord x, wxCoord y, const wxString& text) override;

private:
    wxListCtrl* list_;
};

// The drop target of the weapon catalogue grid: accepts a drag of ours and adds
// nothing, so that dropping a weapon there counts as a completed drop.
class MyTextDropTarget2 : public wxTextDropTarget {
public:
    explicit MyTextDropTarget2(wxWindow* owner);

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
    bool OnDrop(wxCoord x, wxCoord y) override;
    bool OnDropText(wxCoord x, wxCoord y, const wxString& text) override;

private:
    wxWindow* owner_;
};
