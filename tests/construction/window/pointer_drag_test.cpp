// Weapons dragged between the location lists with the real pointer: xdotool
// presses, moves and releases the button of the virtual display while the test
// runs the toolkit's events, so the list controls' own mouse handling, the
// toolkit's drag loop and the drop targets all take part, as for a player.
#include <signal.h>
#include <sys/wait.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/timer.h>

#include "catalogues/vocabulary.h"
#include "design_frame_driver.h"
#include "expect_message_box.h"
#include "screen_loop.h"
#include "xdotool.h"

namespace {

using Texts = std::vector<wxString>;

constexpr int TRACKED = 3;

class PointerDragTest : public DesignFrameTest {
protected:
    void SetUp() override
    {
        DesignFrameTest::SetUp();
        ASSERT_TRUE(HaveXdotool()) << "xdotool is needed (scripts/install-deps installs it)";
        loop_ = std::make_unique<ScreenLoop>();
    }

    void TearDown() override
    {
        loop_.reset();
        DesignFrameTest::TearDown();
    }

    void Pump(int milliseconds) { loop_->Pump(milliseconds); }

    // Starts the design, then runs events until the window is on the screen.
    void StartShownDesign(int type, int movementClass, int track)
    {
        ASSERT_NO_FATAL_FAILURE(StartDesign(type, movementClass, track));
        ASSERT_TRUE(loop_->ShowOnScreen(frame));
    }

    // Runs one xdotool command line while the toolkit runs its events (the drag
    // loop among them), then lets the window settle. A watchdog ends a drag that
    // is still held after the time allowed (Esc, then the button released), so
    // a test never waits longer than that.
    void Drive(const std::vector<std::string>& commands)
    {
        std::vector<std::string> args{"xdotool"};
        args.insert(args.end(), commands.begin(), commands.end());
        const pid_t pid = SpawnQuietly(args);
        ASSERT_GT(pid, 0) << "xdotool did not start";

        bool timedOut = false;
        wxTimer watchdog;
        watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            timedOut = true;
            kill(pid, SIGKILL);
            RunsToSuccess({"xdotool", "key", "Escape", "mouseup", "1"});
        });
        watchdog.StartOnce(30000);

        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0)
            loop_->Dispatch(10);
        watchdog.Stop();
        Pump(400);
        EXPECT_FALSE(timedOut) << "a drag did not end in time";
        EXPECT_TRUE(timedOut || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "xdotool failed";
    }

    wxPoint ItemPoint(int location, int item) const
    {
        wxListCtrl* list = List(location);
        wxRect rect;
        EXPECT_TRUE(list->GetItemRect(item, rect));
        return list->ClientToScreen(wxPoint(rect.x + 8, rect.y + rect.height / 2));
    }

    wxPoint ListPoint(int location) const
    {
        const wxRect rect = List(location)->GetScreenRect();
        return wxPoint(rect.x + rect.width / 2, rect.y + rect.height * 3 / 4);
    }

    wxPoint CataloguePoint() const
    {
        const wxRect rect = Find<wxGrid>("ID_GRID1")->GetGridWindow()->GetScreenRect();
        return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }

    // Presses the left button on an item, moves a few pixels along it (the list
    // starts its drag after three moves with the button held), then travels to
    // the target point in small steps and hovers there. Each step leaves the
    // window time to see it: moves run together are merged by the toolkit.
    std::vector<std::string> PickAndCarry(int location, int item, const wxPoint& to) const
    {
        const wxPoint from = ItemPoint(location, item);
        std::vector<std::string> script = MoveTo(from);
        for (const char* step : {"sleep", "0.2", "mousedown", "1", "sleep", "0.2"})
            script.push_back(step);
        for (int i = 1; i <= 6; ++i) {
            for (const std::string& arg : MoveTo(wxPoint(from.x + 2 * i, from.y)))
                script.push_back(arg);
            script.insert(script.end(), {"sleep", "0.12"});
        }
        const wxPoint start(from.x + 12, from.y);
        for (int i = 1; i <= 8; ++i) {
            const wxPoint at(start.x + (to.x - start.x) * i / 8, start.y + (to.y - start.y) * i / 8);
            for (const std::string& arg : MoveTo(at))
                script.push_back(arg);
            script.insert(script.end(), {"sleep", "0.06"});
        }
        for (const std::string& arg : MoveTo(wxPoint(to.x + 3, to.y + 3)))
            script.push_back(arg);
        script.insert(script.end(), {"sleep", "0.3"});
        for (const std::string& arg : MoveTo(to))
            script.push_back(arg);
        script.insert(script.end(), {"sleep", "0.3"});
        return script;
    }

    // The lists lay out new items when idle: let them, then aim.
    void DragTo(int location, int item, const wxPoint& to)
    {
        Pump(100);
        std::vector<std::string> script = PickAndCarry(location, item, to);
        script.insert(script.end(), {"mouseup", "1"});
        Drive(script);
    }

    void DragToListByPointer(int from, int item, int to) { DragTo(from, item, ListPoint(to)); }

    // Carries the item over a list, presses Esc with the button still held, then releases.
    void DragAndCancel(int from, int item, int over)
    {
        Pump(100);
        std::vector<std::string> script = PickAndCarry(from, item, ListPoint(over));
        script.insert(script.end(), {"key", "Escape", "sleep", "0.3", "mouseup", "1"});
        Drive(script);
    }

    std::unique_ptr<ScreenLoop> loop_;
};

// Each location list holds its items and nothing in its selection that it does not hold.
void ExpectSelectionCountTrue(const wxListCtrl* list)
{
    int selected = 0;
    for (int item = 0; item < list->GetItemCount(); ++item)
        if (list->GetItemState(item, wxLIST_STATE_SELECTED) != 0)
            ++selected;
    EXPECT_EQ(list->GetSelectedItemCount(), selected) << list->GetName();
}

}  // namespace

// A vehicle's turret filled by drags out of Unassigned, each weapon clicked and
// dragged in turn, down to the last hard point.
TEST_F(PointerDragTest, TurretFilledByDragsOutOfUnassigned)
{
    ASSERT_NO_FATAL_FAILURE(StartShownDesign(MT_VEHICLE, TRACKED, 8));

    FitWeapon("Heavy Autogun");
    DragToListByPointer(UNASSIGNED, 0, TURRET);
    ASSERT_EQ(Items(TURRET), (Texts{"Heavy Autogun"}));
    ASSERT_TRUE(Items(UNASSIGNED).empty());

    FitWeapon("Light Autogun");
    FitWeapon("Light Autogun");
    DragToListByPointer(UNASSIGNED, 0, TURRET);
    DragToListByPointer(UNASSIGNED, 0, TURRET);
    ASSERT_EQ(Items(TURRET), (Texts{"Heavy Autogun", "Light Autogun", "Light Autogun"}));

    FitWeapon("Medium Autogun");
    ASSERT_EQ(Text("ID_TEXTCTRL8"), "0/8");
    ASSERT_EQ(Text("ID_TEXTCTRL5"), "181");
    for (int location : {FRONT, BACK, LEFT, RIGHT, TURRET, UNASSIGNED})
        ExpectSelectionCountTrue(List(location));

    // A fourth turret weapon joins an odd count and costs nothing more.
    DragToListByPointer(UNASSIGNED, 0, TURRET);
    EXPECT_EQ(Items(TURRET), (Texts{"Heavy Autogun", "Light Autogun", "Light Autogun", "Medium Autogun"}));
    EXPECT_TRUE(Items(UNASSIGNED).empty());
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "0/8");

    // The window lives on: the weapon goes to Front and back again.
    DragToListByPointer(TURRET, 3, FRONT);
    EXPECT_EQ(Items(FRONT), (Texts{"Medium Autogun"}));
    EXPECT_EQ(Items(TURRET).size(), 3u);
    DragToListByPointer(FRONT, 0, TURRET);
    EXPECT_TRUE(Items(FRONT).empty());
    EXPECT_EQ(Items(TURRET), (Texts{"Heavy Autogun", "Light Autogun", "Light Autogun", "Medium Autogun"}));
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "0/8");
}

// The other ends of a drag: a refused turret, another list, Esc, a place
// without a drop target (the weapon stays where it was) and the catalogue
// (the weapon leaves the model).
TEST_F(PointerDragTest, DragsRefusedBetweenListsCancelledAndOntoTheCatalogue)
{
    ASSERT_NO_FATAL_FAILURE(StartShownDesign(MT_VEHICLE, TRACKED, 8));
    FitWeapon("Light Autogun");
    FitWeapon("Medium Autogun");
    FitWeapon("Heavy Autogun");
    DragToListByPointer(UNASSIGNED, 1, FRONT);
    DragToListByPointer(UNASSIGNED, 0, TURRET);
    DragToListByPointer(UNASSIGNED, 0, TURRET);
    ASSERT_EQ(Items(FRONT), (Texts{"Medium Autogun"}));
    ASSERT_EQ(Items(TURRET), (Texts{"Light Autogun", "Heavy Autogun"}));
    ASSERT_EQ(Text("ID_TEXTCTRL8"), "1.5/8");

    // A third turret weapon with no hard point left is refused; nothing moves.
    FitWeapon("Light Autogun");
    FitWeapon("Heavy Repeater");
    ASSERT_EQ(Text("ID_TEXTCTRL8"), "0/8");
    wxTEST_DIALOG(DragToListByPointer(UNASSIGNED, 0, TURRET),
                  ExpectMessageBox("Not enough Hard Points to mount weapon in Turret!!!", "DRAMIK Alert!",
                                   wxICON_EXCLAMATION));
    EXPECT_EQ(Items(TURRET), (Texts{"Light Autogun", "Heavy Autogun"}));
    EXPECT_EQ(Items(UNASSIGNED), (Texts{"Light Autogun", "Heavy Repeater"}));
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "0/8");

    // List to list.
    DragToListByPointer(TURRET, 0, BACK);
    EXPECT_EQ(Items(TURRET), (Texts{"Heavy Autogun"}));
    EXPECT_EQ(Items(BACK), (Texts{"Light Autogun"}));

    // Esc over another list: nothing moves.
    DragAndCancel(BACK, 0, LEFT);
    EXPECT_EQ(Items(BACK), (Texts{"Light Autogun"}));
    EXPECT_TRUE(Items(LEFT).empty());

    // Released over the bare panel below the lists: nothing moves.
    const wxRect panel = Find<wxWindow>("ID_PANEL1")->GetScreenRect();
    DragTo(BACK, 0, wxPoint(panel.x + panel.width / 2, panel.GetBottom() - 6));
    EXPECT_EQ(Items(BACK), (Texts{"Light Autogun"}));

    // Onto the catalogue: off the model, its hard points back.
    DragTo(FRONT, 0, CataloguePoint());
    EXPECT_TRUE(Items(FRONT).empty());
    EXPECT_FALSE(frame->GetWeaponManager().IsInLoadout("Medium Autogun"));
    EXPECT_EQ(Text("ID_TEXTCTRL8"), "2/8");
    for (int location : {FRONT, BACK, LEFT, RIGHT, TURRET, UNASSIGNED})
        ExpectSelectionCountTrue(List(location));
}

// The list control keeps a count of its selected items; an item taken out of a
// list while selected must leave that count true.
TEST_F(DesignFrameTest, SelectedWeaponsLeaveTheirListsSelectionCountTrue)
{
    ASSERT_NO_FATAL_FAILURE(StartDesign(MT_VEHICLE, TRACKED, 8));
    FitWeapon("Light Autogun");
    FitWeapon("Light Autogun");
    FitWeapon("Medium Autogun");
    for (int item = 0; item < 3; ++item)
        List(UNASSIGNED)->SetItemState(item, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);

    DragToList(UNASSIGNED, 0, TURRET);  // moved by a drop
    Activate(TURRET, 0);                // moved back by a double click
    DragToCatalogue(UNASSIGNED, 2);     // taken off the model
    Activate(UNASSIGNED, 0);            // taken off the model
    for (int location : {FRONT, BACK, LEFT, RIGHT, TURRET, UNASSIGNED})
        ExpectSelectionCountTrue(List(location));
    EXPECT_EQ(List(UNASSIGNED)->GetItemCount(), 1);
}
