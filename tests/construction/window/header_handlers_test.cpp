// The model header driven through the main window's controls, as a player uses it.
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "catalogues/vocabulary.h"
#include "dramik_frame_fixture.h"

namespace {

// Matched exactly against the box text, including the two spaces after the exclamation mark.
const char UNSAVED[] = "Unsaved changes will be lost!  Continue anyway?";

// Collects every item string in index order, so whole lists can be compared in one check.
std::vector<wxString> Items(const wxItemContainerImmutable* control)
{
    std::vector<wxString> items;
    for (unsigned int i = 0; i < control->GetCount(); ++i)
        items.push_back(control->GetString(i));
    return items;
}

// Starts the frame and keeps typed pointers to the header controls, looked up by their window
// names.
class HeaderTest : public DramikFrameTest {
protected:
    // An ASSERT inside this void helper ends only the helper, so each test wraps the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void StartWindow()
    {
        ASSERT_NE(Start(), nullptr);
        name = Find<wxTextCtrl>("ID_TEXTCTRL1");
        affiliation = Find<wxComboBox>("ID_COMBOBOX2");
        manufacturer = Find<wxComboBox>("ID_COMBOBOX1");
        type = Find<wxChoice>("ID_CHOICE3");
        task = Find<wxChoice>("ID_CHOICE6");
        movementClass = Find<wxChoice>("ID_CHOICE4");
        movementClassLabel = Find<wxStaticText>("ID_STATICTEXT6");
        slider = Find<wxSlider>("ID_SLIDER1");
        emphasis = Find<wxChoice>("ID_CHOICE5");
        hardness = Find<wxChoice>("ID_CHOICE1");
        hardPoints = Find<wxTextCtrl>("ID_TEXTCTRL8");
        chassis = Find<wxTextCtrl>("ID_TEXTCTRL7");
        av = Find<wxTextCtrl>("ID_TEXTCTRL3");
        mv = Find<wxTextCtrl>("ID_TEXTCTRL2");
        ca = Find<wxTextCtrl>("ID_TEXTCTRL4");
        tv = Find<wxTextCtrl>("ID_TEXTCTRL5");
        dc = Find<wxTextCtrl>("ID_TEXTCTRL6");
        autoSAs = Find<wxListBox>("ID_LISTBOX1");
        weaponGrid = Find<wxGrid>("ID_GRID1");
        saGrid = Find<wxGrid>("ID_GRID3");
        // Any null pointer means a window name was not found, and the test stops before using it.
        for (wxWindow* control : std::initializer_list<wxWindow*>{
                 name, affiliation, manufacturer, type, task, movementClass, movementClassLabel, slider, emphasis,
                 hardness, hardPoints, chassis, av, mv, ca, tv, dc, autoSAs, weaponGrid, saGrid})
            ASSERT_NE(control, nullptr);
    }

    // A choice as the player makes it: the selection, then the control's event.
    static void Choose(wxChoice* choice, int selection)
    {
        // SetSelection alone sends no event, so one is built with the control's id and the
        // selection and processed, which runs the frame's handler as a click would.
        choice->SetSelection(selection);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(selection);
        choice->ProcessWindowEvent(event);
    }

    void Slide(int value)
    {
        slider->SetValue(value);
        wxCommandEvent event(wxEVT_SLIDER, slider->GetId());
        event.SetEventObject(slider);
        // Reads the value back after SetValue, so the event carries what the slider actually holds
        // once it has clamped the value to its range.
        event.SetInt(slider->GetValue());
        slider->ProcessWindowEvent(event);
    }

    // Type, class, damage track and emphasis, in the order a player sets them.
    void Design(int modelType, int modelClass, int track, int modelEmphasis = 1)
    {
        // The order matters: choosing a type resets the class to index 0 and sets the slider
        // range, so class and track are set after it.
        Choose(type, modelType);
        Choose(movementClass, modelClass);
        Slide(track);
        Choose(emphasis, modelEmphasis);
    }

    static int IndexOf(const wxItemContainerImmutable* control, const wxString& text)
    {
        // Case-sensitive search; gives wxNOT_FOUND when no item matches.
        return control->FindString(text, true);
    }

    std::vector<wxString> AutoSAs() const { return Items(autoSAs); }

    // True when the shown lists among ID_LISTCTRL1 to 5 are exactly the expected names in that
    // order; ID_LISTCTRL6 is not checked.
    bool Lists(const std::vector<wxString>& expected) const
    {
        std::vector<wxString> shown;
        for (const char* list : {"ID_LISTCTRL1", "ID_LISTCTRL2", "ID_LISTCTRL3", "ID_LISTCTRL4", "ID_LISTCTRL5"})
            if (Find(list)->IsShown())
                shown.push_back(list);
        return shown == expected;
    }

    // Each pointer stays null until StartWindow fills it.
    wxTextCtrl* name = nullptr;
    wxComboBox* affiliation = nullptr;
    wxComboBox* manufacturer = nullptr;
    wxChoice* type = nullptr;
    wxChoice* task = nullptr;
    wxChoice* movementClass = nullptr;
    wxStaticText* movementClassLabel = nullptr;
    wxSlider* slider = nullptr;
    wxChoice* emphasis = nullptr;
    wxChoice* hardness = nullptr;
    wxTextCtrl* hardPoints = nullptr;
    wxTextCtrl* chassis = nullptr;
    wxTextCtrl* av = nullptr;
    wxTextCtrl* mv = nullptr;
    wxTextCtrl* ca = nullptr;
    wxTextCtrl* tv = nullptr;
    wxTextCtrl* dc = nullptr;
    wxListBox* autoSAs = nullptr;
    wxGrid* weaponGrid = nullptr;
    wxGrid* saGrid = nullptr;
};

}  // namespace

TEST_F(HeaderTest, TypedNameGetsTheUserPrefixWithTheCaretBehindTheTypedText)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    // Typing one letter into the empty field.
    name->WriteText("a");
    // Lets any queued events run, so the checks see the text after the frame's handler has
    // reworked it.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(name->GetValue(), "[U] a");
    // Caret at 5: four characters of the "[U] " prefix plus the one letter typed.
    EXPECT_EQ(name->GetInsertionPoint(), 5);
    EXPECT_EQ(frame->GetModel().GetName(), "[U] a");
    EXPECT_TRUE(frame->GetModel().IsDirty());
    name->WriteText("b");
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(name->GetValue(), "[U] ab");

    // The prefix typed by hand stays as typed at every step.
    name->Clear();
    // Each step adds one character of the prefix by hand; every partial text, from "[" to "[U] S",
    // stays as typed and never gets a second prefix.
    for (const char* key : {"[", "U", "]", " ", "S"}) {
        const wxString before = name->GetValue();
        name->WriteText(key);
        wxTheApp->ProcessPendingEvents();
        SCOPED_TRACE(before + key);
        EXPECT_EQ(name->GetValue(), before + key);
        EXPECT_EQ(frame->GetModel().GetName(), before + key);
    }
    EXPECT_EQ(name->GetValue(), "[U] S");

    // A name set as a whole, as a loaded file sets it.
    name->SetValue("Scout");
    // SetValue also raises the text event, so the prefix is added here too.
    EXPECT_EQ(name->GetValue(), "[U] Scout");
    EXPECT_EQ(frame->GetModel().GetName(), "[U] Scout");
}

TEST_F(HeaderTest, NameIsStoredAsTypedInOfficialMode)
{
    const char phrase[] = "Keep the ledger honest.  Stamp only what you checked.  Every card tells the truth.";
    // The config's official_phrase and the text file hold the same phrase; with both in place the
    // frame reports official mode.
    base.Write("data/dramik.cfg", std::string("official_phrase=") + phrase + "\n");
    base.Write("ZEK_KT_FAQ_2.txt", phrase);
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(frame->IsOfficialMode());
    name->WriteText("Scout");
    wxTheApp->ProcessPendingEvents();
    // No [U] prefix is added in official mode.
    EXPECT_EQ(name->GetValue(), "Scout");
    EXPECT_EQ(frame->GetModel().GetName(), "Scout");
}

TEST_F(HeaderTest, AffiliationFromTheListOrTyped)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    // Chosen from the list: the faction's second name and its manufacturers.
    const int halvek = IndexOf(affiliation, "Halvek");
    ASSERT_NE(halvek, wxNOT_FOUND);
    // The event is built by hand because SetSelection sends none; it carries the selected index.
    affiliation->SetSelection(halvek);
    wxCommandEvent chosen(wxEVT_COMBOBOX, affiliation->GetId());
    chosen.SetEventObject(affiliation);
    chosen.SetInt(halvek);
    affiliation->ProcessWindowEvent(chosen);
    EXPECT_EQ(frame->GetModel().GetAffiliationId(), 4);
    EXPECT_EQ(frame->GetModel().GetAffiliationName(), "Halvek Sky Clans");
    // The manufacturer list is rebuilt for the faction and starts with "Various", which also
    // becomes the model's manufacturer.
    EXPECT_EQ(Items(manufacturer), (std::vector<wxString>{"Various", "Crestwind", "Halvek Aeroworks"}));
    EXPECT_EQ(frame->GetModel().GetManufacturerName(), "Various");
    // No type yet: the manufacturer waits for one.
    EXPECT_FALSE(manufacturer->IsEnabled());

    // Typed in another case: the item is selected, the model keeps the typed name.
    affiliation->SetValue("dunmar");
    wxTheApp->ProcessPendingEvents();
    // The typed text finds its item regardless of case, yet the model gets id 0 and the name as
    // typed; the caret stays at 6, the end of "dunmar".
    EXPECT_EQ(affiliation->GetSelection(), IndexOf(affiliation, "Dunmar"));
    EXPECT_EQ(affiliation->GetInsertionPoint(), 6);
    EXPECT_EQ(frame->GetModel().GetAffiliationId(), 0);
    EXPECT_EQ(frame->GetModel().GetAffiliationName(), "dunmar");

    // A name that is no item: id 0 with the name as typed.
    affiliation->SetValue("Freeport League");
    EXPECT_EQ(affiliation->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(frame->GetModel().GetAffiliationId(), 0);
    EXPECT_EQ(frame->GetModel().GetAffiliationName(), "Freeport League");

    // A typed manufacturer.
    Choose(type, MT_ZEK);
    manufacturer->SetValue("Harbor Forge");
    EXPECT_EQ(frame->GetModel().GetManufacturerId(), 0);
    EXPECT_EQ(frame->GetModel().GetManufacturerName(), "Harbor Forge");
}

TEST_F(HeaderTest, AmongInfantryOnlyPoweredArmorHasAManufacturer)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const int halvek = IndexOf(affiliation, "Halvek");
    affiliation->SetSelection(halvek);
    wxCommandEvent chosen(wxEVT_COMBOBOX, affiliation->GetId());
    chosen.SetEventObject(affiliation);
    affiliation->ProcessWindowEvent(chosen);

    Choose(type, MT_INFANTRY);
    EXPECT_FALSE(manufacturer->IsEnabled());
    // Index 3 of the infantry class list is "Powered", the only infantry class that enables the
    // manufacturer.
    Choose(movementClass, 3);
    EXPECT_TRUE(manufacturer->IsEnabled());
    manufacturer->SetSelection(IndexOf(manufacturer, "Crestwind"));
    wxCommandEvent maker(wxEVT_COMBOBOX, manufacturer->GetId());
    maker.SetEventObject(manufacturer);
    manufacturer->ProcessWindowEvent(maker);
    EXPECT_EQ(frame->GetModel().GetManufacturerName(), "Crestwind");

    // Back to index 1, "Light": the box is disabled and reset to index 0, "Various", in both the
    // control and the model.
    Choose(movementClass, 1);
    EXPECT_FALSE(manufacturer->IsEnabled());
    EXPECT_EQ(manufacturer->GetSelection(), 0);
    EXPECT_EQ(frame->GetModel().GetManufacturerName(), "Various");
}

TEST_F(HeaderTest, TypeDecidesWhichHeaderControlsAreOffered)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Choose(type, MT_ZEK);
    EXPECT_TRUE(slider->IsEnabled());
    EXPECT_TRUE(movementClass->IsEnabled());
    EXPECT_TRUE(emphasis->IsEnabled());
    // A ZEK gets its own class list with the selection back on "-Select-", and two location lists
    // are shown.
    EXPECT_EQ(Items(movementClass), (std::vector<wxString>{"-Select-", "Walker", "Quad"}));
    EXPECT_EQ(movementClass->GetSelection(), 0);
    EXPECT_EQ(frame->GetModel().GetType(), MT_ZEK);
    EXPECT_TRUE(Lists({"ID_LISTCTRL1", "ID_LISTCTRL2"}));
    EXPECT_TRUE(ca->IsShown());

    Choose(type, MT_INFANTRY);
    EXPECT_EQ(movementClassLabel->GetLabel(), "Infantry Class");
    EXPECT_EQ(Items(movementClass), (std::vector<wxString>{"-Select-", "Light", "Heavy", "Powered"}));
    EXPECT_FALSE(emphasis->IsEnabled());
    // Infantry disables emphasis with its selection on index 1 and shows no location list.
    EXPECT_EQ(emphasis->GetSelection(), 1);
    EXPECT_TRUE(Lists({}));

    // Choosing the same type again changes nothing.
    Choose(movementClass, 2);
    // Choosing infantry again keeps class index 2 instead of resetting it to 0.
    Choose(type, MT_INFANTRY);
    EXPECT_EQ(movementClass->GetSelection(), 2);

    // MT_NONE disables the type-dependent controls and empties the stats, the automatic SA list
    // and both grids.
    Choose(type, MT_NONE);
    EXPECT_FALSE(slider->IsEnabled());
    EXPECT_FALSE(movementClass->IsEnabled());
    EXPECT_FALSE(emphasis->IsEnabled());
    EXPECT_EQ(emphasis->GetStringSelection(), "Balanced");
    EXPECT_EQ(movementClassLabel->GetLabel(), "Movement Class");
    EXPECT_EQ(hardness->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(hardPoints->GetValue(), "0/0");
    EXPECT_EQ(chassis->GetValue(), "");
    EXPECT_EQ(dc->GetValue(), "-");
    EXPECT_TRUE(AutoSAs().empty());
    EXPECT_EQ(weaponGrid->GetNumberRows(), 0);
    EXPECT_EQ(saGrid->GetNumberRows(), 0);
    EXPECT_FALSE(ca->IsShown());

    // Task is stored as chosen.
    Choose(task, 3);
    // The model stores the choice's index as the task.
    EXPECT_EQ(frame->GetModel().GetTask(), 3);
}

TEST_F(HeaderTest, SliderRangeFollowsTheType)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    struct Step {
        int type;
        int slide;  // 0: leave the slider
        int minimum, maximum, value;
        const char* chassis;
    };
    const Step steps[] = {
        {MT_AIRCRAFT, 0, 2, 6, 2, "Ultra-Light"},
        {MT_AIRCRAFT, 6, 2, 6, 6, "Ultra-Heavy"},
        {MT_INFANTRY, 0, 3, 3, 3, ""},
        {MT_INFANTRY, 4, 3, 3, 3, ""},
        {MT_VEHICLE, 8, 1, 8, 8, "Extra Heavy"},
        {MT_ZEK, 0, 3, 12, 8, "Large"},
        {MT_ZEK, 12, 3, 12, 12, "Super"},
        {MT_AIRCRAFT, 0, 2, 6, 6, "Ultra-Heavy"},
        {MT_VEHICLE, 1, 1, 8, 1, "Light"},
        {MT_NONE, 0, 1, 12, 1, ""},
    };
    // Steps run one after another on one window, so each starts from the slider state the previous
    // step left: the ZEK after the vehicle keeps 8 within 3..12, and the aircraft after the ZEK 12
    // is brought down to its maximum 6.
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "type " << step.type << ", slide " << step.slide);
        Choose(type, step.type);
        if (step.slide > 0)
            Slide(step.slide);
        EXPECT_EQ(slider->GetMin(), step.minimum);
        // A GTK slider cannot have a single value: the fixed infantry track
        // keeps one more step, and a move onto it comes back at once.
        if (step.minimum < step.maximum) {
            EXPECT_EQ(slider->GetMax(), step.maximum);
        }
        // For infantry the track stays 3 even after sliding to 4.
        EXPECT_EQ(slider->GetValue(), step.value);
        EXPECT_EQ(frame->GetModel().GetDamageTrack(), step.value);
        EXPECT_EQ(chassis->GetValue(), step.chassis);
    }
}

TEST_F(HeaderTest, StatisticsValueAndAutomaticSAsFollowTheControls)
{
    struct Case {
        const char* what;
        int type, movementClass, track, emphasis;
        const char* av;
        const char* mv;
        const char* tv;
        const char* dc;
        const char* ca;  // null: the CA field is hidden
        const char* hardPoints;
        const char* chassis;
        const char* hardness;
        std::vector<wxString> autoSAs;  // as the sorted list shows them
    };
    // Fields follow the struct order; the first case reads AV 5, MV 9, TV 82, DC 6, CA 2/2, hard
    // points 5/5, chassis Small, hardness Hard.
    const Case cases[] = {
        // 75 + 25 x 5 + 5 x 9 = 245 at track 4 of 12.
        {"quad ZEK, track 4", MT_ZEK, 2, 4, 1, "5", "9", "82", "6", "2/2", "5/5", "Small", "Hard",
         {"Hardened", "Sprint"}},
        {"fixed-wing aircraft, track 4, Balanced", MT_AIRCRAFT, 3, 4, 1, "3", "20", "58", "4", nullptr, "5/5",
         "Medium", "Soft", {"Soft Skin", "Sprint", "Swift"}},
        {"quad ZEK, track 12", MT_ZEK, 2, 12, 1, "9", "5", "325", "6", "6/6", "13/13", "Super", "Hard",
         {"Bulky", "Hardened", "Sprint"}},
        {"walker ZEK, track 12, Move", MT_ZEK, 1, 12, 2, "7", "8", "215", "6", "5/5", "12/12", "Super", "Hard",
         {"Bulky", "Hardened"}},
        {"powered infantry", MT_INFANTRY, 3, 3, 1, "3", "4", "24", "3", "3/3", "3/3", "", "Soft",
         {"Bulky", "Evasive", "Soft Skin"}},
        {"tracked vehicle, track 8, Move", MT_VEHICLE, 3, 8, 2, "6", "8", "127", "5", "1/1", "8/8",
         "Extra Heavy", "Hard", {"Bulky", "Hardened"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts a new window, so no state carries over from the previous case.
        ASSERT_NO_FATAL_FAILURE(StartWindow());
        Design(c.type, c.movementClass, c.track, c.emphasis);
        EXPECT_EQ(av->GetValue(), c.av);
        EXPECT_EQ(mv->GetValue(), c.mv);
        EXPECT_EQ(tv->GetValue(), c.tv);
        EXPECT_EQ(dc->GetValue(), c.dc);
        if (c.ca) {
            EXPECT_EQ(ca->GetValue(), c.ca);
        }
        EXPECT_EQ(hardPoints->GetValue(), c.hardPoints);
        EXPECT_EQ(chassis->GetValue(), c.chassis);
        EXPECT_EQ(hardness->GetStringSelection(), c.hardness);
        EXPECT_EQ(AutoSAs(), c.autoSAs);
        // The model's armor is the AV text read as an integer.
        EXPECT_EQ(frame->GetModel().GetArmor(), wxAtoi(c.av));
        EXPECT_TRUE(frame->GetModel().IsDirty());
        // The catalogues offer what the type, class and track allow, names aligned left.
        const WeaponManager& weapons = frame->GetWeaponManager();
        ASSERT_GT(weapons.GetAvailableCount(), 0);
        // One grid row for each available weapon; row 0 shows the first available name in column 0
        // and its TV text in column 3.
        ASSERT_EQ(weaponGrid->GetNumberRows(), weapons.GetAvailableCount());
        EXPECT_EQ(weaponGrid->GetCellValue(0, 0), weapons.GetAvailableName(0));
        EXPECT_EQ(weaponGrid->GetCellValue(0, 3), weapons.GetAvailableTVText(0));
        int horizontal = 0;
        int vertical = 0;
        weaponGrid->GetCellAlignment(0, 0, &horizontal, &vertical);
        EXPECT_EQ(horizontal, wxALIGN_LEFT);
        EXPECT_EQ(saGrid->GetNumberRows(), frame->GetSAManager().GetAvailableCount());
        // Destroys the window so the next case starts fresh, and clears the dangling frame
        // pointer.
        DestroyAllTopLevelWindows();
        frame = nullptr;
    }
}

TEST_F(HeaderTest, MediumVehicleHardnessIsTheUsersAndKeptPerClass)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Design(MT_VEHICLE, 3, 4);
    EXPECT_TRUE(hardness->IsEnabled());
    EXPECT_EQ(hardness->GetStringSelection(), "Hard");
    // Index 1 is "Soft"; the model turns soft and "Soft Skin" becomes the only automatic SA
    // listed.
    Choose(hardness, 1);
    EXPECT_TRUE(frame->GetModel().IsSoft());
    EXPECT_EQ(AutoSAs(), (std::vector<wxString>{"Soft Skin"}));

    // At track 6 the hardness is forced to Hard and the control is disabled.
    Slide(6);
    EXPECT_FALSE(hardness->IsEnabled());
    EXPECT_EQ(hardness->GetStringSelection(), "Hard");
    EXPECT_TRUE(frame->GetModel().IsHard());

    // Back at track 3 the control shows Soft again, the choice made before the track change.
    Slide(3);
    EXPECT_TRUE(hardness->IsEnabled());
    EXPECT_EQ(hardness->GetStringSelection(), "Soft");
}

TEST_F(HeaderTest, LoadoutPageShowsTheWeaponsOfTheLocationLists)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Design(MT_ZEK, 1, 6);
    auto* front = Find<wxListCtrl>("ID_LISTCTRL1");
    auto* left = Find<wxListCtrl>("ID_LISTCTRL3");
    auto* right = Find<wxListCtrl>("ID_LISTCTRL4");
    auto* unassigned = Find<wxListCtrl>("ID_LISTCTRL6");
    // InsertItem sends no handler event, so the Slide to 6 further down, at the track the window
    // already holds, is what makes the frame redraw the loadout page.
    front->InsertItem(0, "Light Autogun");
    unassigned->InsertItem(0, "Light Autogun");
    left->InsertItem(0, "Medium Autogun (M)");
    right->InsertItem(0, "Medium Autogun (M)");
    Slide(6);

    struct Field {
        const char* name;
        const char* text;
    };
    // A weapon in the front and unassigned lists shows once with F1/N; one in the left and right
    // lists shows once with L1/R1; the third row of fields stays empty.
    const Field fields[] = {
        {"ID_TEXTCTRL14", "Light Autogun"}, {"ID_TEXTCTRL26", "2"}, {"ID_TEXTCTRL42", "F1/N"},
        {"ID_TEXTCTRL38", "3/1"},           {"ID_TEXTCTRL34", "2"}, {"ID_TEXTCTRL30", "4"},
        {"ID_TEXTCTRL18", "None"},          {"ID_TEXTCTRL15", "Medium Autogun"},
        {"ID_TEXTCTRL27", "2"},             {"ID_TEXTCTRL43", "L1/R1"},
        {"ID_TEXTCTRL39", "4/2"},           {"ID_TEXTCTRL35", "4"}, {"ID_TEXTCTRL31", "7"},
        {"ID_TEXTCTRL16", ""},              {"ID_TEXTCTRL28", ""},  {"ID_TEXTCTRL45", ""},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Find<wxTextCtrl>(f.name)->GetValue(), f.text);
    }
}

TEST_F(HeaderTest, NewEmptiesTheEditorAfterTheQuestion)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    name->SetValue("Bastion");
    Choose(task, 2);
    Design(MT_ZEK, 2, 12);
    Find<wxTextCtrl>("ID_TEXTCTRL10")->SetValue("ZK-7");
    ASSERT_TRUE(frame->GetModel().IsDirty());

    wxCommandEvent newModel(wxEVT_MENU, DRAMIKFrame::ID_MENUITEM_NEW);
    // No keeps the model as it is.
    wxTEST_DIALOG(frame->ProcessWindowEvent(newModel), ExpectQuestion(UNSAVED, "Please confirm", frame, wxID_NO));
    EXPECT_EQ(name->GetValue(), "[U] Bastion");
    EXPECT_EQ(tv->GetValue(), "325");
    EXPECT_TRUE(frame->GetModel().IsDirty());

    // Yes resets the model, clears its dirty mark and puts every control back in its start state.
    wxTEST_DIALOG(frame->ProcessWindowEvent(newModel), ExpectQuestion(UNSAVED, "Please confirm", frame, wxID_YES));
    EXPECT_FALSE(frame->GetModel().IsDirty());
    EXPECT_EQ(frame->GetModel().GetName(), "");
    EXPECT_EQ(frame->GetModel().GetType(), MT_NONE);
    EXPECT_EQ(frame->GetTitle(), "ZEK Construction Program [Untitled]");
    EXPECT_EQ(name->GetValue(), "");
    EXPECT_EQ(type->GetSelection(), 0);
    EXPECT_EQ(task->GetSelection(), 0);
    EXPECT_EQ(affiliation->GetSelection(), 0);
    EXPECT_FALSE(manufacturer->IsEnabled());
    EXPECT_FALSE(movementClass->IsEnabled());
    EXPECT_EQ(movementClass->GetSelection(), 0);
    EXPECT_FALSE(slider->IsEnabled());
    EXPECT_EQ(slider->GetValue(), 1);
    EXPECT_EQ(slider->GetMin(), 1);
    EXPECT_EQ(slider->GetMax(), 12);
    EXPECT_FALSE(emphasis->IsEnabled());
    EXPECT_EQ(emphasis->GetSelection(), 1);
    EXPECT_FALSE(hardness->IsEnabled());
    EXPECT_EQ(hardness->GetSelection(), wxNOT_FOUND);
    // The stat texts of an empty model, as at start.
    EXPECT_EQ(av->GetValue(), "0");
    EXPECT_EQ(mv->GetValue(), "0");
    EXPECT_EQ(tv->GetValue(), "0");
    EXPECT_EQ(dc->GetValue(), "-");
    EXPECT_EQ(hardPoints->GetValue(), "0/0");
    EXPECT_EQ(chassis->GetValue(), "");
    EXPECT_FALSE(ca->IsShown());
    EXPECT_TRUE(Lists({}));
    EXPECT_TRUE(AutoSAs().empty());
    EXPECT_EQ(weaponGrid->GetNumberRows(), 0);
    EXPECT_EQ(saGrid->GetNumberRows(), 0);
    EXPECT_EQ(Find<wxTextCtrl>("ID_TEXTCTRL10")->GetValue(), "");
    EXPECT_EQ(Find<wxTextCtrl>("ID_TEXTCTRL9")->GetValue(), "");
    EXPECT_FALSE(Find("ID_BUTTON1")->IsShown());

    // Nothing is left to lose: closing asks nothing.
    EXPECT_NO_DIALOG(EXPECT_TRUE(frame->Close(false)));
}
