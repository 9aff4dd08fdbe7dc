#pragma once
// The model designer's window driven as a player drives it: header choices,
// double clicks in the catalogue grids, activation of list items, and the two
// halves of a drag (what the drop target does, then the window's drop handler).

#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "controls/drop_targets.h"
#include "dramik_frame_fixture.h"

class DesignFrameTest : public DramikFrameTest {
protected:
    enum { FRONT, BACK, LEFT, RIGHT, TURRET, UNASSIGNED };

    // Starts the window and sets type, movement class and damage track.
    void StartDesign(int type, int movementClass, int track)
    {
        ASSERT_NE(Start(), nullptr);
        Choose("ID_CHOICE3", type);
        Choose("ID_CHOICE4", movementClass);
        Slide(track);
    }

    void Choose(const char* name, int selection)
    {
        auto* choice = Find<wxChoice>(name);
        ASSERT_NE(choice, nullptr);
        choice->SetSelection(selection);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(selection);
        choice->ProcessWindowEvent(event);
    }

    void Slide(int value)
    {
        auto* slider = Find<wxSlider>("ID_SLIDER1");
        slider->SetValue(value);
        wxCommandEvent event(wxEVT_SLIDER, slider->GetId());
        event.SetEventObject(slider);
        event.SetInt(slider->GetValue());
        slider->ProcessWindowEvent(event);
    }

    wxListCtrl* List(int location) const
    {
        return Find<wxListCtrl>(("ID_LISTCTRL" + std::to_string(location + 1)).c_str());
    }

    wxListBox* SAList() const { return Find<wxListBox>("ID_LISTBOX8"); }

    static std::vector<wxString> Items(const wxListCtrl* list)
    {
        std::vector<wxString> items;
        for (int i = 0; i < list->GetItemCount(); ++i)
            items.push_back(list->GetItemText(i));
        return items;
    }

    std::vector<wxString> Items(int location) const { return Items(List(location)); }

    std::vector<wxString> SAs() const
    {
        std::vector<wxString> items;
        for (unsigned int i = 0; i < SAList()->GetCount(); ++i)
            items.push_back(SAList()->GetString(i));
        return items;
    }

    wxString Text(const char* name) const { return Find<wxTextCtrl>(name)->GetValue(); }

    // Double-clicks the row of a catalogue grid that names the item; fails
    // the test when the grid does not offer it.
    void DoubleClickRow(const char* gridName, const wxString& name)
    {
        auto* grid = Find<wxGrid>(gridName);
        int row = 0;
        while (row < grid->GetNumberRows() && grid->GetCellValue(row, 0) != name)
            ++row;
        ASSERT_LT(row, grid->GetNumberRows()) << name << " is not offered";
        wxGridEvent event(grid->GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, grid, row, 0);
        grid->ProcessWindowEvent(event);
    }

    bool Offers(const char* gridName, const wxString& name) const
    {
        auto* grid = Find<wxGrid>(gridName);
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            if (grid->GetCellValue(row, 0) == name)
                return true;
        return false;
    }

    // Fits from the weapon grid with the pair check boxes set as given.
    void FitWeapon(const wxString& name, bool matched = false, bool sameLocation = false)
    {
        Find<wxCheckBox>("ID_CHECKBOX1")->SetValue(matched);
        Find<wxCheckBox>("ID_CHECKBOX2")->SetValue(sameLocation);
        DoubleClickRow("ID_GRID1", name);
    }

    void BuySA(const wxString& name) { DoubleClickRow("ID_GRID3", name); }

    // Double-clicks the model's SA of that name.
    void RemoveSA(const wxString& name)
    {
        const int index = SAList()->FindString(name, true);
        ASSERT_NE(index, wxNOT_FOUND) << name;
        wxCommandEvent event(wxEVT_LISTBOX_DCLICK, SAList()->GetId());
        event.SetEventObject(SAList());
        event.SetInt(index);
        SAList()->ProcessWindowEvent(event);
    }

    // Double click or Enter on an item of a location list.
    void Activate(int location, int item)
    {
        wxListCtrl* list = List(location);
        wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
        event.SetEventObject(list);
        event.SetIndex(item);
        list->ProcessWindowEvent(event);
    }

    // A drag of item from one list that the toolkit drops on another: the
    // target's drop handler runs inside the drag, the window's afterwards.
    void DragToList(int from, int item, int to)
    {
        {
            ScopedLocationDrag drag(List(from));
            auto* target = dynamic_cast<MyTextDropTarget*>(List(to)->GetDropTarget());
            ASSERT_NE(target, nullptr);
            ASSERT_TRUE(target->OnDrop(1, 1));
            ASSERT_TRUE(target->OnDropText(1, 1, WEAPON_DROP_MARKER));
        }
        frame->ApplyWeaponDrop(List(from), from + 1, item);
    }

    void DragToCatalogue(int from, int item)
    {
        {
            ScopedLocationDrag drag(List(from));
            auto* grid = Find<wxGrid>("ID_GRID1");
            auto* target = dynamic_cast<MyTextDropTarget2*>(grid->GetGridWindow()->GetDropTarget());
            ASSERT_NE(target, nullptr);
            ASSERT_TRUE(target->OnDropText(1, 1, WEAPON_DROP_MARKER));
        }
        frame->ApplyWeaponDrop(List(from), from + 1, item);
    }

    // A drag that ends without a drop of ours: Esc, or released over a place
    // (or another program) that our targets do not cover.
    void DragNowhere(int from, int item)
    {
        { ScopedLocationDrag drag(List(from)); }
        frame->ApplyWeaponDrop(List(from), from + 1, item);
    }
};
