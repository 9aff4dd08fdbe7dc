/*
 * Shares drag state through two function-local statics: the list the current drag started from and
 * where the last drag was dropped. LocationDrag::Run sets them through ScopedLocationDrag, then
 * the toolkit's DoDragDrop calls the drop targets while the drag goes on. A target accepts only
 * when the source sits in its own top-level window and the text is the marker, and each accepted
 * OnDropText records its place. After Run returns, LastDropPlace tells the caller where the weapon
 * went.
 */
#include "controls/drop_targets.h"

#include <wx/dataobj.h>
#include <wx/listctrl.h>
#include <wx/window.h>

const wxString WEAPON_DROP_MARKER = "*";

namespace {

wxListCtrl*& CurrentSource()
{
    static wxListCtrl* source = nullptr;
    return source;
}

LocationDrag::DropPlace& LastPlace()
{
    static LocationDrag::DropPlace place = LocationDrag::DropPlace::None;
    return place;
}

bool AcceptsText(const wxWindow* target, const wxString& text)
{
    return IsOwnLocationDrag(target) && text == WEAPON_DROP_MARKER;
}

}  // namespace

wxListCtrl* LocationDrag::Source()
{
    return CurrentSource();
}

LocationDrag::DropPlace LocationDrag::LastDropPlace()
{
    return LastPlace();
}

wxDragResult LocationDrag::Run(wxListCtrl* source)
{
    // The scope covers DoDragDrop, which returns only when the button is released, so Source() is
    // set during every target callback.
    ScopedLocationDrag inProgress(source);
    wxTextDataObject data(WEAPON_DROP_MARKER);
    wxDropSource dropSource(data, source);
    return dropSource.DoDragDrop(wxDrag_AllowMove | wxDrag_DefaultMove);
}

// The previous source is kept so that the enclosing state comes back. The place is reset so that a
// cancelled drag reads None.
ScopedLocationDrag::ScopedLocationDrag(wxListCtrl* source) : previous_(CurrentSource())
{
    CurrentSource() = source;
    LastPlace() = LocationDrag::DropPlace::None;
}

ScopedLocationDrag::~ScopedLocationDrag()
{
    // LastPlace is left alone here, so that the caller can read it after Run returns.
    CurrentSource() = previous_;
}

bool IsOwnLocationDrag(const wxWindow* target)
{
    const wxListCtrl* source = CurrentSource();
    if (!source || !target)
        return false;
    // Comparing top-level windows keeps two windows of the program from accepting each other's
    // drags. The const_cast is there because wxGetTopLevelParent takes a non-const pointer.
    return wxGetTopLevelParent(const_cast<wxListCtrl*>(source)) ==
           wxGetTopLevelParent(const_cast<wxWindow*>(target));
}

MyTextDropTarget::MyTextDropTarget(wxListCtrl* list) : list_(list) {}

wxDragResult MyTextDropTarget::OnEnter(wxCoord /*x*/, wxCoord /*y*/, wxDragResult def)
{
    // wxDragNone refuses the drop over this list, while def keeps the move that Run makes the
    // default.
    return IsOwnLocationDrag(list_) ? def : wxDragNone;
}

wxDragResult MyTextDropTarget::OnDragOver(wxCoord /*x*/, wxCoord /*y*/, wxDragResult def)
{
    return IsOwnLocationDrag(list_) ? def : wxDragNone;
}

bool MyTextDropTarget::OnDrop(wxCoord /*x*/, wxCoord /*y*/)
{
    return IsOwnLocationDrag(list_);
}

bool MyTextDropTarget::OnDropText(wxCoord /*x*/, wxCoord /*y*/, const wxString& text)
{
    if (!AcceptsText(list_, text))
        return false;
    // The marker goes in at index GetItemCount, the end of the list, where the caller looks for
    // it.
    list_->InsertItem(list_->GetItemCount(), text);
    LastPlace() = LocationDrag::DropPlace::LocationList;
    return true;
}

MyTextDropTarget2::MyTextDropTarget2(wxWindow* owner) : owner_(owner) {}

wxDragResult MyTextDropTarget2::OnEnter(wxCoord /*x*/, wxCoord /*y*/, wxDragResult def)
{
    return IsOwnLocationDrag(owner_) ? def : wxDragNone;
}

wxDragResult MyTextDropTarget2::OnDragOver(wxCoord /*x*/, wxCoord /*y*/, wxDragResult def)
{
    return IsOwnLocationDrag(owner_) ? def : wxDragNone;
}

bool MyTextDropTarget2::OnDrop(wxCoord /*x*/, wxCoord /*y*/)
{
    return IsOwnLocationDrag(owner_);
}

bool MyTextDropTarget2::OnDropText(wxCoord /*x*/, wxCoord /*y*/, const wxString& text)
{
    if (!AcceptsText(owner_, text))
        return false;
    // Nothing is added to the catalogue; only the place is recorded, so the drop counts as
    // completed.
    LastPlace() = LocationDrag::DropPlace::Catalogue;
    return true;
}
