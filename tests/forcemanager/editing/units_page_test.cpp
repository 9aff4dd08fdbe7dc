// The Units page on the real window: the available units and their filters,
// buying by double click and removing again, the boxes a purchase shows, and
// the unit information.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/combobox.h>

#include "fixtures/factions_fixture.h"
#include "frame_fixture.h"
#include "ui/message_box.h"

namespace {

// Values the tests pass to AddSquad and to the builder's Type and Task; they are used only as
// these names.
constexpr int PRIMARY = 0, SECONDARY = 1;
constexpr int AIRCRAFT = 1, ZEK = 2, VEHICLE = 4;
constexpr int ATTACK = 1, FIRE_SUPPORT = 2, TRANSPORT = 4;

// Factions 0 to 10 with their own names; the combo box starts on the first by name.
std::vector<FactionFixture> UnitTestFactions()
{
    // Eleven names for factions 0 to 10, in id order. Tests below rely on 8 being "Vintaro" and on
    // 9 never being shown as an affiliation.
    const char* names[] = {"Unaligned", "Quessa",      "Ostrel",  "Dunmar", "Halvek", "Sornath",
                           "Kelmir",    "Independent", "Vintaro", "Open",   "Ashen"};
    std::vector<FactionFixture> factions;
    for (const char* name : names) {
        FactionFixture faction;
        faction.name = name;
        faction.name2 = name;
        // Every faction gets the same squad sizes and two doctrines, with ids 0 and 3. The
        // Doctrine3 test and the doctrine choice in the purchase test depend on the second one.
        faction.squadSizes = {6, 12, 12, 8, 6};
        faction.doctrines = {{"A Standard", 0, "", "", false}, {"B Way", 3, "", "", false}};
        factions.push_back(faction);
    }
    return factions;
}

// An official unit of size 6 and TV 100, with affiliation 9 unless one is given. It returns the
// builder, so a test can chain further settings, and a later TV() replaces the 100.
ModelBuilder Unit(const char* name, int type, int task, int affiliation = 9)
{
    return ModelBuilder().Name(name).Type(type).Task(task).Affiliation(affiliation).Official(true).Size(6).TV(100);
}

// Records every box instead of showing it.
struct Boxes {
    // One recorded box. Its style keeps the icon bits, which the tests read through wxICON_MASK.
    struct Box {
        std::string text;
        std::string caption;
        long style;
    };
    // Declared before `handler`, so it is built before the handler is installed and destroyed only
    // after it goes.
    std::vector<Box> shown;
    ScopedMessageBoxHandler handler{[this](const wxString& message, const wxString& caption, long style) {
        shown.push_back({message.ToStdString(), caption.ToStdString(), style});
        // Every box gets OK as its answer.
        return wxOK;
    }};
};

class UnitsPage : public VoskuFrameTest {
protected:
    void SetUp() override
    {
        // The sample base, with its factions file replaced by the eleven test factions before the
        // frame starts.
        ASSERT_NO_FATAL_FAILURE(WriteSampleBase());
        base.Write("data/factions.dat", FactionsFileBytes(UnitTestFactions()));
        ASSERT_NO_FATAL_FAILURE(StartFrame());
        ASSERT_TRUE(frame->IsStarted());
        // Both hard limits start off, so a purchase is refused only by rules a test turns on
        // itself.
        Access::SetHardLimitTVP(frame, false);
        Access::SetHardLimitSquads(frame, false);
        // The tests' own library in place of the sample models.
        Access::Models(frame).FreeModels();
    }

    const Model* Library(const ModelBuilder& builder)
    {
        // The model list takes ownership of the new model. The returned pointer stays usable while
        // the list holds it.
        return Access::Models(frame).AppendModel(std::make_unique<Model>(builder.Build()));
    }
    // Types text at the box's caret, as a key press does.
    void Type(wxWindowID id, const wxString& text) { Box(id)->WriteText(text); }
    void SelectFaction(int factionId)
    {
        // Looks the faction up by id, not by position in the combo box, because the box lists
        // factions by name.
        const int entry = Access::FactionList(frame).FindByID(factionId);
        ASSERT_GE(entry, 0);
        // Cleared before the update, because a custom faction reads as faction 7 whatever entry is
        // selected.
        Access::CustomFaction(frame) = false;
        Access::FactionBox(frame)->SetSelection(entry);
        Access::UpdateFactionFilters(frame);
    }
};

// The faction boxes in the model list's order (the ids are allocated at start).
std::vector<wxWindowID> FactionBoxes()
{
    return {DRAMIKFrame::ID_CHECKBOX6,  DRAMIKFrame::ID_CHECKBOX7,  DRAMIKFrame::ID_CHECKBOX8,
            DRAMIKFrame::ID_CHECKBOX9,  DRAMIKFrame::ID_CHECKBOX10, DRAMIKFrame::ID_CHECKBOX11,
            DRAMIKFrame::ID_CHECKBOX12, DRAMIKFrame::ID_CHECKBOX69, DRAMIKFrame::ID_CHECKBOX4};
}

}  // namespace

TEST_F(UnitsPage, WithoutSquadsTheListAndStatusTextsAreEmpty)
{
    Library(Unit("Walker", ZEK, ATTACK));
    Access::RefreshAvailableUnits(frame);
    // With no squad, nothing is listed even though the library holds a unit.
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID4)->GetNumberRows(), 0);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL27), "0");
    for (wxWindowID id : {DRAMIKFrame::ID_TEXTCTRL20, DRAMIKFrame::ID_TEXTCTRL28, DRAMIKFrame::ID_TEXTCTRL9,
                          DRAMIKFrame::ID_TEXTCTRL30})
        EXPECT_EQ(Text(id), "");
}

TEST_F(UnitsPage, RangeBoxesKeepTheirValuesAsTheUserTypes)
{
    // Key by key into the TV maximum: the fifth digit is refused.
    Box(DRAMIKFrame::ID_TEXTCTRL17)->SetValue("");
    // The TV maximum takes at most four digits, so the fifth key is refused.
    for (const char* key : {"1", "2", "3", "4", "5"})
        Type(DRAMIKFrame::ID_TEXTCTRL17, key);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL17), "1234");
    EXPECT_EQ(Access::FilterTVMax(frame), 1234);

    Box(DRAMIKFrame::ID_TEXTCTRL18)->SetValue("");
    for (const char* key : {"1", "2", "3"})
        Type(DRAMIKFrame::ID_TEXTCTRL18, key);
    // This box takes only two digits.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL18), "12");

    Box(DRAMIKFrame::ID_TEXTCTRL18)->SetValue("-5");
    // The minus sign is dropped, and the filter takes 5.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL18), "5");
    EXPECT_EQ(Access::FilterDTMin(frame), 5);

    // A letter gives the box its own last value back, the caret where it was.
    Box(DRAMIKFrame::ID_TEXTCTRL17)->SetInsertionPoint(2);
    // Caret at 2, so the letter goes in between "12" and "34"; the box then goes back to "1234"
    // with the caret one further on, at 3.
    Type(DRAMIKFrame::ID_TEXTCTRL17, "x");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL17), "1234");
    EXPECT_EQ(Box(DRAMIKFrame::ID_TEXTCTRL17)->GetInsertionPoint(), 3);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL18), "5");

    // "0" empties the box; the DT maximum keeps its last value, the others take 0.
    Box(DRAMIKFrame::ID_TEXTCTRL17)->SetValue("0");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL17), "");
    EXPECT_EQ(Access::FilterTVMax(frame), 0);
    Box(DRAMIKFrame::ID_TEXTCTRL19)->SetValue("0");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL19), "");
    // 12 is the DT maximum's value from start, since this test never typed into it.
    EXPECT_EQ(Access::FilterDTMax(frame), 12);
}

TEST_F(UnitsPage, ListFollowsTheFiltersAndKeepsASortBeyondTheColumns)
{
    Library(Unit("Bravo", ZEK, ATTACK).TV(300));
    Library(Unit("Alpha", ZEK, FIRE_SUPPORT).TV(200));
    Library(Unit("Charlie", VEHICLE, ATTACK).TV(1500));
    Access::AddSquad(frame, PRIMARY, 1);
    // One squad is enough to list the units, which come in name order with the TV in column 4.
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID4, 0), (std::vector<wxString>{"Alpha", "Bravo", "Charlie"}));
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID4, 4), (std::vector<wxString>{"200", "300", "1,500"}));
    // The squad grid has one row, for the one squad.
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID1, 0), (std::vector<wxString>{"001AT"}));

    // A TV minimum above the maximum lists nothing.
    Box(DRAMIKFrame::ID_TEXTCTRL16)->SetValue("500");
    Box(DRAMIKFrame::ID_TEXTCTRL17)->SetValue("400");
    // A minimum of 500 above a maximum of 400 lists nothing, and the count reads 0.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL27), "0");
    Box(DRAMIKFrame::ID_TEXTCTRL16)->SetValue("1");
    Box(DRAMIKFrame::ID_TEXTCTRL17)->SetValue("9999");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL27), "3");

    // The corner: remembered, nothing sorted now; the next refresh comes in library order.
    GridEvent(DRAMIKFrame::ID_GRID4, wxEVT_GRID_LABEL_LEFT_CLICK, -1, -1);
    EXPECT_EQ(Access::Models(frame).GetSortColumn(), -1);
    // The rows stay as they were until a refresh.
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID4, 0), (std::vector<wxString>{"Alpha", "Bravo", "Charlie"}));
    Access::RefreshAvailableUnits(frame);
    // After the refresh the units come in library order, the order they were added.
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID4, 0), (std::vector<wxString>{"Bravo", "Alpha", "Charlie"}));
    GridEvent(DRAMIKFrame::ID_GRID4, wxEVT_GRID_LABEL_LEFT_CLICK, -1, 4);
    GridEvent(DRAMIKFrame::ID_GRID4, wxEVT_GRID_LABEL_LEFT_CLICK, -1, 4);
    // The first click sorts TV ascending and the second reverses it: 1,500, then 300, then 200.
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID4, 0), (std::vector<wxString>{"Charlie", "Bravo", "Alpha"}));
}

TEST_F(UnitsPage, FactionChoiceSetsTheFactionBoxes)
{
    Library(Unit("Own", ZEK, ATTACK, 8));
    Library(Unit("Open One", ZEK, ATTACK, 9));
    Library(Unit("Foreign", ZEK, ATTACK, 1));
    Access::AddSquad(frame, PRIMARY, 1);

    // With faction 8, units of affiliations 8 and 9 are listed and affiliation 1 is not.
    SelectFaction(8);
    for (wxWindowID id : FactionBoxes()) {
        SCOPED_TRACE(DRAMIKFrame::IdName(id).ToStdString());
        // Only these two boxes are ticked for faction 8, but every box stays enabled.
        const bool expected = id == DRAMIKFrame::ID_CHECKBOX7 || id == DRAMIKFrame::ID_CHECKBOX4;
        EXPECT_EQ(Check(id)->GetValue(), expected);
        EXPECT_TRUE(Check(id)->IsEnabled());
    }
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID4, 0), (std::vector<wxString>{"Open One", "Own"}));

    // Faction 7 ticks every box.
    SelectFaction(7);
    for (wxWindowID id : FactionBoxes())
        EXPECT_TRUE(Check(id)->GetValue());
    SelectFaction(1);
    Access::CustomFaction(frame) = true;  // a typed faction reads as faction 7
    Access::UpdateFactionFilters(frame);
    for (wxWindowID id : FactionBoxes())
        EXPECT_TRUE(Check(id)->GetValue());
    // All three units are listed, the foreign one included, once the custom faction reads as 7.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL27), "3");
}

TEST_F(UnitsPage, Doctrine3SwapsVintaroForSornathInTheSpecialistSquad)
{
    Library(Unit("Walker", ZEK, ATTACK));
    const int attack = Access::AddSquad(frame, PRIMARY, 1);
    // The squad made with 4 is the specialist squad of the test's name.
    const int specialist = Access::AddSquad(frame, PRIMARY, 4);
    SelectFaction(7);
    // Doctrine 3 is the second doctrine of the test factions.
    Access::DoctrineId(frame) = 3;
    Access::SelectSquad(frame, specialist);
    Access::RefreshAvailableUnits(frame);
    // In the specialist squad the two boxes swap ticks, and box 5 is disabled.
    EXPECT_FALSE(Check(DRAMIKFrame::ID_CHECKBOX7)->GetValue());
    EXPECT_TRUE(Check(DRAMIKFrame::ID_CHECKBOX11)->GetValue());
    EXPECT_FALSE(Check(DRAMIKFrame::ID_CHECKBOX5)->IsEnabled());
    Access::SelectSquad(frame, attack);
    Access::RefreshAvailableUnits(frame);
    // Selecting the attack squad and refreshing puts the boxes back.
    EXPECT_TRUE(Check(DRAMIKFrame::ID_CHECKBOX7)->GetValue());
    EXPECT_FALSE(Check(DRAMIKFrame::ID_CHECKBOX11)->GetValue());
}

TEST_F(UnitsPage, DoubleClicksBuyAndRemoveAndFiguresGoToTheSquadsOwnRow)
{
    // TV 1,200, so each copy adds a clear step to the totals.
    Library(Unit("Walker", ZEK, ATTACK).TV(1200).SA(60));
    const int first = Access::AddSquad(frame, PRIMARY, 1);
    const int second = Access::AddSquad(frame, PRIMARY, 1);
    ASSERT_EQ(first, 0);
    ASSERT_EQ(second, 1);
    const wxString c3Before = Text(DRAMIKFrame::ID_TEXTCTRL7);

    Access::SelectSquad(frame, first);
    // Double click on row 0 buys that unit into whichever squad is selected.
    GridEvent(DRAMIKFrame::ID_GRID4, wxEVT_GRID_CELL_LEFT_DCLICK, 0);
    Access::SelectSquad(frame, second);
    GridEvent(DRAMIKFrame::ID_GRID4, wxEVT_GRID_CELL_LEFT_DCLICK, 0);
    GridEvent(DRAMIKFrame::ID_GRID4, wxEVT_GRID_CELL_LEFT_DCLICK, 0);
    // The squad grid holds one row per squad: the unit count in column 4 and the TV in column 5.
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID1, 4), (std::vector<wxString>{"1", "2"}));
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID1, 5), (std::vector<wxString>{"1,200", "2,400"}));
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID3)->GetNumberRows(), 2);
    // 3 × 1,200 = 3,600.
    EXPECT_EQ(Access::Budget(frame).GetUnitsSpent(), 3600);
    // The unit C3 counts 3 for three Walkers, one for each.
    EXPECT_EQ(Access::C3(frame).GetUnitC3(), 3);
    EXPECT_NE(Text(DRAMIKFrame::ID_TEXTCTRL7), c3Before);

    // Removing from the squad that is not selected writes that squad's row.
    Access::SelectSquad(frame, first);
    // Squad `second` loses a unit while `first` is selected; row 1 still shows the new figures.
    Access::RemoveUnit(frame, second, 0);
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID1, 4), (std::vector<wxString>{"1", "1"}));
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID1, 5), (std::vector<wxString>{"1,200", "1,200"}));
    // A double click on the selected squad's unit removes it.
    GridEvent(DRAMIKFrame::ID_GRID3, wxEVT_GRID_CELL_LEFT_DCLICK, 0);
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID1, 4), (std::vector<wxString>{"0", "1"}));
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID1, 5), (std::vector<wxString>{"0", "1,200"}));
    EXPECT_EQ(Access::Budget(frame).GetUnitsSpent(), 1200);
    // One Walker remains, so the C3 is 1.
    EXPECT_EQ(Access::C3(frame).GetUnitC3(), 1);
    // A double click below the last unit does nothing.
    GridEvent(DRAMIKFrame::ID_GRID3, wxEVT_GRID_CELL_LEFT_DCLICK, 3);
    EXPECT_EQ(Access::Budget(frame).GetUnitsSpent(), 1200);
}

TEST_F(UnitsPage, RemovingTheUpgradesPagesUnitForgetsIt)
{
    const Model* walker = Library(Unit("Walker", ZEK, ATTACK));
    const int squad = Access::AddSquad(frame, PRIMARY, 1);
    ASSERT_TRUE(Access::PurchaseUnit(frame, walker, true));
    // The member the Upgrades page points at; removing it must clear this pointer.
    Access::SelectedMember(frame) = Access::Roster(frame).GetMember(squad, 0);
    Access::RemoveUnit(frame, squad, 0);
    EXPECT_EQ(Access::SelectedMember(frame), nullptr);
    // With no units left, no user model is held.
    EXPECT_FALSE(Access::HasUserModels(frame));
    ASSERT_TRUE(Access::PurchaseUnit(frame, walker, true));
    // A model built with Official(false) is what makes HasUserModels true.
    ASSERT_TRUE(Access::PurchaseUnit(frame, Library(Unit("Homemade", ZEK, ATTACK).Official(false)), true));
    EXPECT_TRUE(Access::HasUserModels(frame));
}

TEST_F(UnitsPage, PurchaseBoxesHaveTheirStylesAndAQuietPurchaseHidesOnlyTypeRules)
{
    const Model* carrier = Library(Unit("Carrier", VEHICLE, TRANSPORT));
    const Model* hauler = Library(Unit("Hauler", ZEK, TRANSPORT));
    const Model* hero = Library(Unit("Hero", ZEK, FIRE_SUPPORT).SA(63));
    const Model* titan = Library(Unit("Titan", ZEK, FIRE_SUPPORT).TV(9000));
    SelectFaction(7);
    // A SECONDARY squad made with 5 is a Transport squad, so only its type rule can refuse a
    // purchase here.
    const int fs = Access::AddSquad(frame, SECONDARY, 5);  // Transport: the Transport type rule only
    Access::DoctrineChoice(frame)->SetSelection(1);  // a doctrine other than the first entry
    ASSERT_TRUE(Access::PurchaseUnit(frame, carrier, true));
    // Carrier and Hero together cost 200 of spending.
    ASSERT_TRUE(Access::PurchaseUnit(frame, hero, true));
    ASSERT_EQ(Access::Roster(frame).GetMemberCount(fs), 2);

    Boxes boxes;
    // The third argument true shows the type-rule box; false, on the next line, refuses without
    // one.
    EXPECT_FALSE(Access::PurchaseUnit(frame, hauler, true));
    EXPECT_FALSE(Access::PurchaseUnit(frame, hauler, false));  // quiet: no type-rule box
    // Hero, already bought, is refused with the duplicate-unique box even though the purchase is
    // quiet.
    EXPECT_FALSE(Access::PurchaseUnit(frame, hero, false));
    // Ticks the box itself rather than calling SetHardLimitTVP.
    Access::HardLimitTVP(frame)->Check(true);
    // A unit of TV 9000 is refused with the limit box.
    EXPECT_FALSE(Access::PurchaseUnit(frame, titan, false));
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].text, "Transport type must be Vehicle");
    EXPECT_EQ(boxes.shown[0].caption, "VOSKU Alert!");
    // The type-rule box has no icon; the other three boxes use the exclamation icon.
    EXPECT_EQ(boxes.shown[0].style & wxICON_MASK, wxICON_NONE);
    EXPECT_EQ(boxes.shown[1].text, "Cannot purchase duplicate model with SA: Unique.");
    EXPECT_EQ(boxes.shown[1].style & wxICON_MASK, wxICON_EXCLAMATION);
    EXPECT_EQ(boxes.shown[2].text, "TVP limit reached.");
    EXPECT_EQ(boxes.shown[2].style & wxICON_MASK, wxICON_EXCLAMATION);
    EXPECT_EQ(Access::Roster(frame).GetMemberCount(fs), 2);
    // Spending is still the 200 of Carrier and Hero.
    EXPECT_EQ(Access::Budget(frame).GetUnitsSpent(), 200);

    // The composition box speaks for a quiet purchase too.
    Access::SetHardLimitTVP(frame, false);
    Access::HardLimitSquads(frame)->Check(true);
    const Model* jet = Library(Unit("Jet", AIRCRAFT, ATTACK));
    // A SECONDARY squad made with 2 is a flight squad; two jets fill it under the squad hard
    // limit.
    const int flight = Access::AddSquad(frame, SECONDARY, 2);
    Access::SelectSquad(frame, flight);
    ASSERT_TRUE(Access::PurchaseUnit(frame, jet, false));
    ASSERT_TRUE(Access::PurchaseUnit(frame, jet, false));
    // The third jet is refused, and the box shows even for a quiet purchase.
    EXPECT_FALSE(Access::PurchaseUnit(frame, jet, false));
    ASSERT_EQ(boxes.shown.size(), 4u);
    EXPECT_EQ(boxes.shown[3].text, "Flight Squad Limit Reached.");
    EXPECT_EQ(boxes.shown[3].style & wxICON_MASK, wxICON_EXCLAMATION);
}

TEST_F(UnitsPage, UnitInformationShowsTheClickedUnit)
{
    // Size class 2 and movement class 3 read as "Medium" and "Fixed" for an aircraft.
    Library(Unit("Jet", AIRCRAFT, ATTACK, 9).SizeClass(2).MovementClass(3).CloseAssault(3, 4));
    Library(Unit("Lone Wolf", ZEK, ATTACK, -1)
                .Affiliation(-1, "Free Band")
                .Stats(8, 6, 5, 0)
                .CloseAssault(3, 4)
                .Mounts(1, "Gun", 0, 3)
                .Mod33("Gun", 1, 1)
                .SA(51)
                .SA(51)
                .SA(51)
                .SA(51));
    // The same movement class 3 reads "Tracked" for a vehicle, so the text depends on the type.
    Library(Unit("Tank", VEHICLE, ATTACK, 8).Stats(8, 6, 5, 0).SizeClass(1).MovementClass(3));
    SelectFaction(7);
    Access::AddSquad(frame, PRIMARY, 4);
    ASSERT_EQ(Column(DRAMIKFrame::ID_GRID4, 0), (std::vector<wxString>{"Jet", "Lone Wolf", "Tank"}));

    GridEvent(DRAMIKFrame::ID_GRID4, wxEVT_GRID_CELL_LEFT_CLICK, 0);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL10), "Jet");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL13), "");  // affiliation 9 is never listed
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL14), "Medium");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL15), "Fixed");
    // The Jet has close assault values, yet both CA boxes stay disabled and empty.
    EXPECT_FALSE(Box(DRAMIKFrame::ID_TEXTCTRL24)->IsEnabled());
    EXPECT_FALSE(Box(DRAMIKFrame::ID_TEXTCTRL40)->IsEnabled());
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL24), "");
    // A refresh empties the box and leaves the CA fields as they were.
    Access::RefreshAvailableUnits(frame);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL10), "");
    EXPECT_FALSE(Box(DRAMIKFrame::ID_TEXTCTRL24)->IsEnabled());

    const SAManager& sas = Access::SAs(frame);
    // The asserts below check the sample SA data, which the line "x4" depends on.
    ASSERT_TRUE(sas.IsOnCardByName(sas.GetNameByID(51)));
    ASSERT_GT(sas.GetMaxCountByName(sas.GetNameByID(51)), 1);
    ASSERT_TRUE(sas.IsMultipliedByName(sas.GetNameByID(51)));
    GridEvent(DRAMIKFrame::ID_GRID4, wxEVT_GRID_CELL_LEFT_CLICK, 1);
    EXPECT_TRUE(Box(DRAMIKFrame::ID_TEXTCTRL24)->IsEnabled());
    // The Lone Wolf enables the CA box and shows "3/4" from CloseAssault(3, 4).
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL24), "3/4");
    // Affiliation -1 shows the name given with it.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL13), "Free Band");
    EXPECT_EQ(Lines(DRAMIKFrame::ID_LISTBOX1), (std::vector<wxString>(3, "Gun (P)")));
    // SA 51, added four times, becomes one line with a count.
    EXPECT_EQ(Lines(DRAMIKFrame::ID_LISTBOX2), (std::vector<wxString>{sas.GetNameByID(51) + " x4"}));
    // Only the Units box shows an available unit: the Upgrades box is emptied after.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL31), "");
    EXPECT_TRUE(Lines(DRAMIKFrame::ID_LISTBOX5).empty());

    // The doctrine decides the figures shown for the Tank below.
    Access::DoctrineId(frame) = 5;
    GridEvent(DRAMIKFrame::ID_GRID4, wxEVT_GRID_CELL_LEFT_CLICK, 2);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL22), "5");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL23), "10");
    // Affiliation 8 is shown by its faction's name.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL13), "Vintaro");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL15), "Tracked");
}
