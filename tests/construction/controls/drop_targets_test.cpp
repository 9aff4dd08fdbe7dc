/*
 * Checks the drop targets on the main frame built by the DramikFrameTest fixture. Each of the six
 * location lists accepts a drop only while a ScopedLocationDrag from a list in that frame is in
 * progress, and then only the WEAPON_DROP_MARKER text, which adds one item. Any other text is
 * refused, and so is everything once the drag scope has ended. The weapon grid accepts that same
 * drag but changes nothing, and a drag that starts in another frame is refused.
 */
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/listctrl.h>

#include "controls/drop_targets.h"
#include "dramik_frame_fixture.h"

namespace {

// ID_LISTCTRL6 is also the drag source in the first test, so a drop from that list onto itself is
// covered too.
const char* const LOCATION_LISTS[] = {"ID_LISTCTRL1", "ID_LISTCTRL2", "ID_LISTCTRL3",
                                      "ID_LISTCTRL4", "ID_LISTCTRL5", "ID_LISTCTRL6"};

// For an empty list this returns an empty string, so the index never becomes -1.
wxString LastItem(wxListCtrl* list)
{
    return list->GetItemCount() == 0 ? wxString() : list->GetItemText(list->GetItemCount() - 1);
}

}  // namespace

TEST_F(DramikFrameTest, LocationListsTakeTheMarkerOfOurOwnDragOnly)
{
    ASSERT_NE(Start(), nullptr);
    auto* unassigned = Find<wxListCtrl>("ID_LISTCTRL6");
    ASSERT_NE(unassigned, nullptr);
    // The item gives the source list content, and the last check shows that dropping onto the
    // lists never removes it.
    unassigned->InsertItem(0, "Light Laser");

    for (const char* name : LOCATION_LISTS) {
        SCOPED_TRACE(name);
        auto* list = Find<wxListCtrl>(name);
        ASSERT_NE(list, nullptr);
        auto* target = dynamic_cast<MyTextDropTarget*>(list->GetDropTarget());
        ASSERT_NE(target, nullptr);
        const int before = list->GetItemCount();

        // Text dragged in from elsewhere: refused at every step, the list unchanged.
        EXPECT_EQ(target->OnEnter(5, 5, wxDragCopy), wxDragNone);
        EXPECT_EQ(target->OnDragOver(5, 5, wxDragMove), wxDragNone);
        EXPECT_FALSE(target->OnDrop(5, 5));
        EXPECT_FALSE(target->OnDropText(5, 5, "*"));
        EXPECT_FALSE(target->OnDropText(5, 5, "rm -rf /"));
        EXPECT_EQ(list->GetItemCount(), before);

        {
            // For the life of this scope, the unassigned list is the drag source reported by
            // LocationDrag::Source.
            ScopedLocationDrag drag(unassigned);
            EXPECT_EQ(target->OnDragOver(5, 5, wxDragMove), wxDragMove);
            EXPECT_TRUE(target->OnDrop(5, 5));
            // During our drag only the marker is taken.
            EXPECT_FALSE(target->OnDropText(5, 5, "Heavy Laser"));
            EXPECT_EQ(list->GetItemCount(), before);
            EXPECT_TRUE(target->OnDropText(5, 5, WEAPON_DROP_MARKER));
        }
        ASSERT_EQ(list->GetItemCount(), before + 1);
        EXPECT_EQ(LastItem(list), "*");
        EXPECT_EQ(LocationDrag::Source(), nullptr);
        // With the scope ended, the source is cleared again, so even "*" is refused.
        EXPECT_FALSE(target->OnDropText(5, 5, "*"));
        // Removing the added item returns each list to its earlier count.
        list->DeleteItem(list->GetItemCount() - 1);
    }
    EXPECT_EQ(LastItem(unassigned), "Light Laser");
}

TEST_F(DramikFrameTest, WeaponCatalogueAcceptsOurDragAndStaysUnchanged)
{
    ASSERT_NE(Start(), nullptr);
    auto* grid = Find<wxGrid>("ID_GRID1");
    auto* front = Find<wxListCtrl>("ID_LISTCTRL1");
    ASSERT_NE(grid, nullptr);
    // The grid hands its drop target to the window of its cells.
    auto* target = dynamic_cast<MyTextDropTarget2*>(grid->GetGridWindow()->GetDropTarget());
    ASSERT_NE(target, nullptr);

    EXPECT_EQ(target->OnDragOver(1, 1, wxDragMove), wxDragNone);
    EXPECT_FALSE(target->OnDrop(1, 1));
    EXPECT_FALSE(target->OnDropText(1, 1, "*"));
    {
        ScopedLocationDrag drag(front);
        EXPECT_TRUE(target->OnDrop(1, 1));
        EXPECT_TRUE(target->OnDropText(1, 1, "*"));
    }
    // With the grid still empty and every location list empty, the accepted drop added no row and
    // moved no item.
    EXPECT_EQ(grid->GetNumberRows(), 0);
    for (const char* name : LOCATION_LISTS)
        EXPECT_EQ(Find<wxListCtrl>(name)->GetItemCount(), 0) << name;
}

TEST_F(DramikFrameTest, DragFromAnotherWindowIsRefused)
{
    ASSERT_NE(Start(), nullptr);
    auto* other = new wxFrame(nullptr, wxID_ANY, "other");
    auto* foreignList = new wxListCtrl(other, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_LIST);
    auto* turret = Find<wxListCtrl>("ID_LISTCTRL5");
    auto* target = dynamic_cast<MyTextDropTarget*>(turret->GetDropTarget());
    ASSERT_NE(target, nullptr);

    // The source list belongs to a separate top-level frame, so the turret list refuses the marker
    // and takes no item.
    ScopedLocationDrag drag(foreignList);
    EXPECT_EQ(target->OnDragOver(1, 1, wxDragMove), wxDragNone);
    EXPECT_FALSE(target->OnDropText(1, 1, "*"));
    EXPECT_EQ(turret->GetItemCount(), 0);
}
