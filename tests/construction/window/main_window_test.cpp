/*
 * Checks the design window's start state once the fixture has built it: where each named control
 * sits and what it shows, which controls are shown and enabled, the items the choices offer, the
 * catalogue grids, the menus, the about box and the picture panel. Controls are looked up by name
 * through the fixture's Find, and a recursive walk collects every window named with the "ID_"
 * prefix so that names can be checked against identifiers. Every test calls Start first and stops
 * if it gets null, so frame is only used after that. Tests that change the sample base's pictures
 * do so before Start, because the panel's image is checked straight after it.
 */
#include <set>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "controls/image_panel.h"
#include "dramik_frame_fixture.h"
#include "expect_message_box.h"
#include "sample_base/sample_pictures.h"

namespace {

// What a control shows: a text field's value, a choice's selected text, else its label.
wxString Content(wxWindow* window)
{
    // The casts run in order and the first match wins. A window that matches none of them, such as
    // a check box or a static text, gives its label.
    if (auto* text = dynamic_cast<wxTextCtrl*>(window))
        return text->GetValue();
    if (auto* combo = dynamic_cast<wxComboBox*>(window))
        return combo->GetValue();
    if (auto* choice = dynamic_cast<wxChoice*>(window))
        return choice->GetStringSelection();
    return window->GetLabel();
}

// Walks depth first, each parent before its children. A child without the prefix is not collected
// but is still searched, so named controls inside unnamed containers are found. The starting
// window itself is never added.
void CollectNamedWindows(wxWindow* window, std::vector<wxWindow*>& found)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->GetName().StartsWith("ID_"))
            found.push_back(child);
        CollectNamedWindows(child, found);
    }
}

// The sample base folder brings a picture for every type and official model;
// some tests need the folder without them.
void RemoveModelPictures(const wxString& base)
{
    wxArrayString files;
    // wxDIR_FILES lists only the files directly in that folder, not those in subfolders.
    // wxRemoveFile's result is ignored, so a file that cannot be removed stays without any
    // failure.
    wxDir::GetAllFiles(base + "/models/official/images", &files, "*.jpg", wxDIR_FILES);
    for (const wxString& file : files)
        wxRemoveFile(file);
}

}  // namespace

TEST_F(DramikFrameTest, ControlsStandAtTheirPlacesInTheirStartState)
{
    // A width of zero or less means the size is not checked; ID_CHECKBOX1 uses -1, -1 so only its
    // position is compared. The content field is compared with what Content returns.
    struct Case {
        const char* name;
        const char* parent;
        int x, y, w, h;
        const char* content;
        bool shown;
        bool enabled;
    };
    const Case cases[] = {
        {"ID_STATICBOX1", "ID_PANEL1", 4, 0, 296, 280, "Stats", true, true},
        {"ID_STATICBOX2", "ID_PANEL1", 4, 280, 784, 296, "Allocation", true, true},
        {"ID_NOTEBOOK1", "ID_PANEL1", 308, 8, 480, 272, "", true, true},
        {"ID_TEXTCTRL1", "ID_PANEL1", 12, 40, 136, 21, "", true, true},
        {"ID_STATICTEXT1", "ID_PANEL1", 12, 24, 32, 16, "Name", true, true},
        {"ID_COMBOBOX2", "ID_PANEL1", 12, 80, 136, 21, "Unaligned", true, true},
        {"ID_COMBOBOX1", "ID_PANEL1", 12, 120, 136, 21, "Various", true, false},
        {"ID_CHOICE3", "ID_PANEL1", 156, 40, 136, 21, "-Select-", true, true},
        {"ID_CHOICE6", "ID_PANEL1", 156, 80, 136, 21, "-Select-", true, true},
        {"ID_CHOICE4", "ID_PANEL1", 156, 120, 136, 21, "-Select-", true, false},
        {"ID_STATICTEXT6", "ID_PANEL1", 156, 104, 88, 13, "Movement Class", true, true},
        {"ID_TEXTCTRL8", "ID_PANEL1", 12, 160, 136, 21, "0/0", true, true},
        {"ID_TEXTCTRL7", "ID_PANEL1", 156, 160, 136, 21, "", true, true},
        {"ID_SLIDER1", "ID_PANEL1", 12, 192, 280, 24, "", true, false},
        {"ID_STATICTEXT7", "ID_PANEL1", 12, 184, 80, 16, "Damage Track:", true, true},
        {"ID_CHOICE5", "ID_PANEL1", 12, 248, 68, 21, "Balanced", true, false},
        {"ID_CHOICE1", "ID_PANEL1", 80, 248, 56, 21, "", true, false},
        {"ID_TEXTCTRL3", "ID_PANEL1", 140, 248, 24, 21, "0", true, true},
        {"ID_TEXTCTRL2", "ID_PANEL1", 164, 248, 24, 21, "0", true, true},
        {"ID_TEXTCTRL4", "ID_PANEL1", 188, 248, 40, 21, "0/0", false, true},
        {"ID_STATICTEXT11", "ID_PANEL1", 184, 232, 48, 16, "CA", false, true},
        {"ID_TEXTCTRL6", "ID_PANEL1", 228, 248, 24, 21, "-", true, true},
        {"ID_TEXTCTRL5", "ID_PANEL1", 252, 248, 36, 21, "0", true, true},
        {"ID_STATICTEXT16", "ID_PANEL1", 12, 304, 104, 16, "Front", false, true},
        {"ID_LISTCTRL1", "ID_PANEL1", 12, 320, 104, 248, "", false, true},
        {"ID_LISTCTRL5", "ID_PANEL1", 428, 320, 104, 248, "", false, true},
        {"ID_STATICTEXT21", "ID_PANEL1", 532, 304, 104, 16, "Unassigned", true, true},
        {"ID_LISTCTRL6", "ID_PANEL1", 532, 320, 104, 248, "", true, true},
        {"ID_LISTBOX8", "ID_PANEL1", 636, 320, 144, 248, "", true, true},
        {"ID_GRID1", "ID_PANEL2", 0, 32, 472, 216, "", true, true},
        {"ID_CHECKBOX1", "ID_PANEL2", 8, 8, -1, -1, "Matched Weapons", false, true},
        {"ID_CHECKBOX2", "ID_PANEL2", 144, 8, 120, 16, "Same Location", false, true},
        {"ID_GRID3", "ID_PANEL4", 0, 32, 472, 216, "", true, true},
        {"ID_STATICTEXT27", "ID_PANEL5", 24, 32, 136, 16, "Weapon", true, true},
        {"ID_STATICTEXT33", "ID_PANEL5", 8, 192, 8, 16, "4", true, true},
        {"ID_TEXTCTRL14", "ID_PANEL5", 24, 48, 136, 21, "", true, true},
        {"ID_TEXTCTRL21", "ID_PANEL5", 384, 192, 80, 21, "", true, true},
        {"ID_TEXTCTRL25", "ID_PANEL5", 24, 216, 440, 21, "", true, true},
        {"ID_TEXTCTRL45", "ID_PANEL5", 192, 192, 80, 21, "", true, true},
        {"ID_LISTBOX1", "ID_PANEL6", 8, 48, 144, 192, "", true, true},
        {"ID_CHECKBOX3", "ID_PANEL3", 8, 8, 208, 16, "Ignore Equipment Ratio / HP Limits", true, true},
        {"ID_TEXTCTRL10", "ID_PANEL3", 8, 48, 216, 24, "", true, true},
        {"ID_TEXTCTRL11", "ID_PANEL3", 8, 104, 464, 24, "", true, true},
        {"ID_IMAGEPANEL1", "ID_PANEL7", 224, 0, 248, 248, "", true, true},
        {"ID_TEXTCTRL9", "ID_PANEL7", 8, 184, 208, 24, "", true, true},
        {"ID_BUTTON1", "ID_PANEL7", 8, 216, 208, 23, "Buy Mini", false, true},
    };
    ASSERT_NE(Start(), nullptr);
    // SCOPED_TRACE labels each failure with the control's name. An ASSERT inside the loop returns
    // from the whole test, so one missing control or parent also skips every case after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wxWindow* control = Find(c.name);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->GetParent(), nullptr);
        EXPECT_EQ(control->GetParent()->GetName(), c.parent);
        EXPECT_EQ(control->GetPosition(), wxPoint(c.x, c.y));
        if (c.w > 0) {
            EXPECT_EQ(control->GetSize(), wxSize(c.w, c.h));
        }
        // A notebook or slider has no meaningful text here, so its content is not compared. The
        // slider's value is checked in ChoicesOfferTheirItems instead.
        if (!dynamic_cast<wxNotebook*>(control) && !dynamic_cast<wxSlider*>(control)) {
            EXPECT_EQ(Content(control), c.content);
        }
        // IsShown reads the control's own flag rather than whether it is visible on screen. That
        // is why controls on notebook pages that are not selected still expect true.
        EXPECT_EQ(control->IsShown(), c.shown);
        EXPECT_EQ(control->IsEnabled(), c.enabled);
    }
    // The root panel fills the window's client area.
    EXPECT_EQ(Find("ID_PANEL1")->GetParent(), frame);
    // The root panel's size is compared with the frame's client size, not its outer size.
    EXPECT_EQ(Find("ID_PANEL1")->GetSize(), frame->GetClientSize());
}

TEST_F(DramikFrameTest, EveryControlCarriesItsIdentifierAsName)
{
    ASSERT_NE(Start(), nullptr);
    std::vector<wxWindow*> named;
    CollectNamedWindows(frame, named);
    std::set<wxString> names;
    for (wxWindow* window : named) {
        SCOPED_TRACE(window->GetName());
        // An identifier shared by two names would answer with the other name.
        EXPECT_EQ(DRAMIKFrame::IdName(window->GetId()), window->GetName());
        // The names go into a set so that duplicates collapse.
        names.insert(window->GetName());
    }
    // Both counts must equal 114, which rules out a duplicated name. For example, one name used
    // twice would give 113 in the set but 114 in the vector.
    EXPECT_EQ(names.size(), 114u);
    EXPECT_EQ(named.size(), 114u);
}

TEST_F(DramikFrameTest, ChoicesOfferTheirItems)
{
    ASSERT_NE(Start(), nullptr);
    // Taking the shared item container base lets one lambda read both wxChoice and wxComboBox
    // items.
    auto items = [](wxItemContainerImmutable* control) { return control->GetStrings(); };
    const wxArrayString type = items(Find<wxChoice>("ID_CHOICE3"));
    // Joining with '|' compares the order and the number of items in one check.
    EXPECT_EQ(wxJoin(type, '|'), "-Select-|Aircraft|ZEK|Infantry|Vehicle");
    EXPECT_EQ(wxJoin(items(Find<wxChoice>("ID_CHOICE6")), '|'),
              "-Select-|Attack|Fire Support|Recon|Transport|Utility");
    EXPECT_EQ(wxJoin(items(Find<wxChoice>("ID_CHOICE4")), '|'), "-Select-");
    EXPECT_EQ(wxJoin(items(Find<wxChoice>("ID_CHOICE5")), '|'), "Armor|Balanced|Move");
    EXPECT_EQ(wxJoin(items(Find<wxChoice>("ID_CHOICE1")), '|'), "Hard|Soft");
    // With no selection, GetStringSelection is empty, which matches the "" content that the first
    // test expects for ID_CHOICE1.
    EXPECT_EQ(Find<wxChoice>("ID_CHOICE1")->GetSelection(), wxNOT_FOUND);

    // The visible affiliations: the first stays first, the two catch-all
    // factions go last, a hidden faction is not offered; the manufacturers
    // are those of the selected affiliation.
    auto* affiliation = Find<wxComboBox>("ID_COMBOBOX2");
    EXPECT_EQ(wxJoin(items(affiliation), '|'),
              "Unaligned|Dunmar|Halvek|Kelmir|Ostrel|Quessa|Sornath|Vintaro|Independent|Open");
    // Selection 0 is "Unaligned", the content the first test expects for this combo box.
    EXPECT_EQ(affiliation->GetSelection(), 0);
    auto* manufacturer = Find<wxComboBox>("ID_COMBOBOX1");
    EXPECT_EQ(wxJoin(items(manufacturer), '|'), "Various|Salvage Works");
    // Selection 0 is "Various", matching the start content of ID_COMBOBOX1.
    EXPECT_EQ(manufacturer->GetSelection(), 0);

    auto* slider = Find<wxSlider>("ID_SLIDER1");
    // The slider starts at its minimum, inside the range 1 to 12.
    EXPECT_EQ(slider->GetValue(), 1);
    EXPECT_EQ(slider->GetMin(), 1);
    EXPECT_EQ(slider->GetMax(), 12);
}

TEST_F(DramikFrameTest, CatalogueGridsStartEmptyWithTheirColumns)
{
    ASSERT_NE(Start(), nullptr);
    struct Case {
        const char* name;
        std::vector<const char*> columns;
        int firstWidth;
    };
    const Case cases[] = {{"ID_GRID1", {"Name", "RAV", "HP", "TV"}, 214}, {"ID_GRID3", {"Name", "HP", "TV"}, 294}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* grid = Find<wxGrid>(c.name);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetNumberRows(), 0);
        // This is an ASSERT so that the label loop below never asks for a column the grid does not
        // have.
        ASSERT_EQ(grid->GetNumberCols(), static_cast<int>(c.columns.size()));
        for (size_t i = 0; i < c.columns.size(); ++i)
            EXPECT_EQ(grid->GetColLabelValue(static_cast<int>(i)), c.columns[i]);
        // Only the first column's width is checked; the other widths are left free.
        EXPECT_EQ(grid->GetColSize(0), c.firstWidth);
        EXPECT_FALSE(grid->IsEditable());
        EXPECT_FALSE(grid->GridLinesEnabled());
        EXPECT_FALSE(grid->CanDragColSize(0));
        EXPECT_FALSE(grid->CanDragGridSize());
        EXPECT_EQ(grid->GetColLabelSize(), 20);
        EXPECT_EQ(grid->GetRowLabelSize(), 1);
        int horizontal = 0;
        int vertical = 0;
        grid->GetDefaultCellAlignment(&horizontal, &vertical);
        EXPECT_EQ(horizontal, wxALIGN_CENTRE);
        EXPECT_EQ(vertical, wxALIGN_CENTRE);
    }
}

TEST_F(DramikFrameTest, MenusHoldTheirItemsInOrder)
{
    ASSERT_NE(Start(), nullptr);
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    // This is an ASSERT because GetMenu(1) below needs at least two menus.
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(bar->GetMenuLabel(1), "Help");

    struct Item {
        const char* label;  // "" for a separator
        const char* help;
    };
    const Item fileItems[] = {
        {"New", "New model"},
        {"Open Official File...", "Open existing official model"},
        {"Open User File...", "Open existing user model"},
        {"Save", "Save model"},
        {"", ""},
        {"Batch Update", ""},
        {"", ""},
        {"Export PDF", "Export model as PDF file"},
        {"Batch Export Official PDFs", ""},
        {"Print", "Print model"},
        {"", ""},
        {"Quit\tAlt-F4", "Quit the application"},
    };
    const wxMenuItemList& file = bar->GetMenu(0)->GetMenuItems();
    // A matching count keeps fileItems[i++] inside the array.
    ASSERT_EQ(file.size(), std::size(fileItems));
    size_t i = 0;
    for (const wxMenuItem* item : file) {
        const Item& expected = fileItems[i++];
        SCOPED_TRACE(expected.label);
        // An empty expected label marks a separator. Separators skip the label, help and state
        // checks.
        EXPECT_EQ(item->IsSeparator(), *expected.label == '\0');
        if (item->IsSeparator())
            continue;
        EXPECT_EQ(item->GetItemLabel(), expected.label);
        EXPECT_EQ(item->GetHelp(), expected.help);
        EXPECT_FALSE(item->IsCheckable());
        // Every item that is not a separator must be enabled except "Batch Export Official PDFs",
        // which must be disabled.
        EXPECT_EQ(item->IsEnabled(), wxString(expected.label) != "Batch Export Official PDFs");
    }
    const wxMenuItemList& help = bar->GetMenu(1)->GetMenuItems();
    ASSERT_EQ(help.size(), 1u);
    // GetItemLabel keeps the accelerator after the tab, so the expected text includes "\tF1", as
    // it does for Quit.
    EXPECT_EQ(help.front()->GetItemLabel(), "About\tF1");
    EXPECT_EQ(help.front()->GetHelp(), "Show info about this application");
}

TEST_F(DramikFrameTest, AboutBoxShowsTheVersion)
{
    ASSERT_NE(Start(), nullptr);
    // The menu event goes straight to the frame's handlers without clicking a menu. wxTEST_DIALOG
    // runs the call while expecting the message box it opens.
    wxCommandEvent about(wxEVT_MENU, DRAMIKFrame::ID_MENUITEM_ABOUT);
    wxTEST_DIALOG(frame->ProcessWindowEvent(about),
                  ExpectMessageBox("DRAMIK v1.8.18", "About ZEK Construction Program", 0));
}

TEST_F(DramikFrameTest, PictureShowsTheZEKPlaceholderWhileNoTypeIsChosen)
{
    // Only the placeholder for "no type" exists: a wrong choice would leave the panel blank.
    RemoveModelPictures(base.Path());
    // The 12 by 7 size differs from the sample pictures, so a panel image of this size proves this
    // file was the one loaded.
    wxImage placeholder(12, 7);
    // The folder may not exist after the removal step, so it is created before the placeholder is
    // saved.
    ASSERT_TRUE(MakeFolders(base.File("models/official/images")));
    ASSERT_TRUE(placeholder.SaveFile(base.File("models/official/images/NoImageAvailableZEK.jpg"), wxBITMAP_TYPE_JPEG));
    ASSERT_NE(Start(), nullptr);
    auto* panel = Find<wxImagePanel>("ID_IMAGEPANEL1");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetStretch());
    ASSERT_TRUE(panel->GetImage().IsOk());
    // Any other picture, or none at all, would fail this size check.
    EXPECT_EQ(panel->GetImage().GetSize(), wxSize(12, 7));
    // This checks that the panel is registered with wxWidgets' runtime class information under the
    // name wxImagePanel.
    EXPECT_TRUE(panel->IsKindOf(wxClassInfo::FindClass("wxImagePanel")));
}

TEST_F(DramikFrameTest, SampleBaseShowsItsZEKPlaceholderAtStart)
{
    ASSERT_NE(Start(), nullptr);
    auto* panel = Find<wxImagePanel>("ID_IMAGEPANEL1");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->GetImage().IsOk());
    // Without any changes, the sample base's own placeholder is loaded; its size comes from
    // SAMPLE_PICTURE_SIZE.
    EXPECT_EQ(panel->GetImage().GetSize(), wxSize(SAMPLE_PICTURE_SIZE, SAMPLE_PICTURE_SIZE));
}

TEST_F(DramikFrameTest, PictureStaysBlankWithoutAPictureFile)
{
    // Removing every .jpg also removes the placeholder, so no picture can be loaded.
    RemoveModelPictures(base.Path());
    ASSERT_NE(Start(), nullptr);
    auto* panel = Find<wxImagePanel>("ID_IMAGEPANEL1");
    ASSERT_NE(panel, nullptr);
    // Start still succeeds, and the panel simply holds no valid image.
    EXPECT_FALSE(panel->GetImage().IsOk());
}
