// The doctrine change on the real window: the question and its Cancel, the
// faction filter lock, the generator's faction bias, the free infantry of
// doctrine 4, the upgrade allowance of doctrine 8, the slider of doctrine 9 and
// the bonus upgrades that doctrines 3 and 10 strip.
#include <algorithm>

#include <wx/button.h>

#include "settings/dialog_expectation.h"
#include "settings/name_dialog.h"
#include "upgrades_doctrine_access.h"

namespace {

using namespace upgrades_doctrine_test;

// Must match the shown message exactly, line break and double space included, for the expectation
// to meet the dialog.
const wxString kQuestion = "Selecting a doctrine may result in non-faction\n models being removed.  Continue?";

// Runs code that must show no modal dialog at all.
template <class Code>
void WithoutDialog(Code code)
{
    // A hook with no expectations makes any modal dialog shown by the code a test failure; the
    // check afterwards reports anything still unmet.
    wxTestingModalHook hook(__FILE__, __LINE__);
    code();
    hook.CheckUnmetExpectations();
}

// The doctrine question as a message box expectation, answered with the given button id.
ExpectMessageBox Question(int answer)
{
    return ExpectMessageBox(kQuestion, "VOSKU Alert!", wxICON_QUESTION, answer);
}

// The sample base's support item that needs a FIST unit in the force.
const wxString FIST_ITEM = "Air Strike";

class DoctrineChange : public ForceEditingPage {
protected:
    // Every test starts from the test data with faction 3 chosen, the id that NameTheForceOfDunmar
    // lists as Dunmar.
    void SetUp() override
    {
        StartWithTestData();
        ChooseFaction(3);
    }
    wxCheckBox* Box(wxWindowID id) const { return Find<wxCheckBox>(id); }
    wxSlider* Slider() const { return Find<wxSlider>(DRAMIKFrame::ID_SLIDER2); }
    wxString SliderText() const { return Find<wxStaticText>(DRAMIKFrame::ID_STATICTEXT53)->GetLabel(); }
    // True only when both the label and the field of the upgrade points are shown.
    bool UpgradePointsShown() const
    {
        return Find<wxStaticText>(DRAMIKFrame::ID_STATICTEXT27)->IsShown() &&
               Find<wxTextCtrl>(DRAMIKFrame::ID_TEXTCTRL43)->IsShown();
    }
    // Picks the doctrine with this id while squads exist, answering OK.
    void Take(int doctrineId)
    {
        // The question only comes with at least one squad and a choice entry above the first, so
        // in every other case the pick is made under a hook that allows no dialog. Either way, the
        // doctrine id must afterwards be the one asked for.
        if (Access::Roster(frame).GetSquadCount() > 0 && Entry(doctrineId) > 0) {
            wxTEST_DIALOG(PickDoctrine(Entry(doctrineId)), Question(wxID_OK));
        } else {
            WithoutDialog([&] { PickDoctrine(Entry(doctrineId)); });
        }
        ASSERT_EQ(Access::DoctrineId(frame), doctrineId);
    }
    // One of the item that needs a FIST, bought as the Support page buys it.
    void BuyFISTItem()
    {
        // The item is looked up by name and must exist and need a FIST. After one purchase the
        // support status text is redrawn so the tests can read it.
        SupportManager& support = Access::Support(frame);
        const int id = support.GetIDByName(FIST_ITEM);
        ASSERT_GE(id, 0);
        ASSERT_TRUE(support.NeedsFISTByID(id));
        support.AddPurchase(id, 1);
        Access::ShowSupportStatus(frame);
    }
    wxString SupportStatus() const { return Text(DRAMIKFrame::ID_TEXTCTRL44); }
};

TEST_F(DoctrineChange, TheQuestionComesOnlyWithSquadsAndAnEntryAboveTheFirst)
{
    // With no squad yet, even entry 8 asks nothing. With a squad, entry 0 still asks nothing; only
    // an entry above the first asks.
    WithoutDialog([&] { PickDoctrine(Entry(8)); });
    EXPECT_EQ(Access::DoctrineId(frame), 8);
    AddSquad(0, 1);
    WithoutDialog([&] { PickDoctrine(0); });
    EXPECT_EQ(Access::DoctrineId(frame), 0);
    wxTEST_DIALOG(PickDoctrine(Entry(8)), Question(wxID_OK));
    EXPECT_EQ(Access::DoctrineId(frame), 8);
}

TEST_F(DoctrineChange, CancelKeepsTheDoctrineItsEffectsAndItsEntry)
{
    AddSquad(0, 1);
    Take(8);
    ASSERT_TRUE(UpgradePointsShown());
    ASSERT_TRUE(Access::Budget(frame).HasUpgradeAllowance());
    // Cancel leaves every effect of doctrine 8 in place: the choice entry, the upgrade points and
    // allowance, and the slider's range starting at 50.
    wxTEST_DIALOG(PickDoctrine(Entry(9)), Question(wxID_CANCEL));
    EXPECT_EQ(Access::DoctrineId(frame), 8);
    EXPECT_EQ(Find<wxChoice>(DRAMIKFrame::ID_CHOICE1)->GetSelection(), Entry(8));
    EXPECT_TRUE(UpgradePointsShown());
    EXPECT_TRUE(Access::Budget(frame).HasUpgradeAllowance());
    EXPECT_EQ(Slider()->GetMin(), 50);
    EXPECT_EQ(SliderText(), "50% / 50%");

    // Of two entries with one doctrine id, the one chosen comes back.
    const int twin = static_cast<int>(TestDoctrines().size()) - 1;
    wxTEST_DIALOG(PickDoctrine(twin), Question(wxID_OK));
    wxTEST_DIALOG(PickDoctrine(Entry(9)), Question(wxID_CANCEL));
    EXPECT_EQ(Find<wxChoice>(DRAMIKFrame::ID_CHOICE1)->GetSelection(), twin);
    EXPECT_EQ(Access::DoctrineId(frame), 8);
}

TEST_F(DoctrineChange, DoctrineEightShowsTheUpgradePoints)
{
    EXPECT_FALSE(UpgradePointsShown());
    Take(8);
    EXPECT_TRUE(UpgradePointsShown());
    EXPECT_TRUE(Access::Budget(frame).HasUpgradeAllowance());
    Take(5);
    EXPECT_FALSE(UpgradePointsShown());
    EXPECT_FALSE(Access::Budget(frame).HasUpgradeAllowance());
}

TEST_F(DoctrineChange, DoctrineNineMovesThePrimarySecondarySlider)
{
    Take(9);
    // Doctrine 9 lowers the slider's minimum to 20 and sets it to 40. Going back to doctrine 0
    // restores the minimum of 50, which lifts the value of 30 to 50.
    EXPECT_EQ(Slider()->GetValue(), 40);
    EXPECT_EQ(Slider()->GetMin(), 20);
    EXPECT_EQ(SliderText(), "40% / 60%");
    Slider()->SetValue(30);
    Take(0);
    EXPECT_EQ(Slider()->GetMin(), 50);
    EXPECT_EQ(Slider()->GetValue(), 50);
    EXPECT_EQ(SliderText(), "50% / 50%");
}

TEST_F(DoctrineChange, DefaultSettingsPutsTheDoctrinesSliderRangeBack)
{
    Take(9);
    Slider()->SetValue(70);
    auto* button = Find<wxButton>(DRAMIKFrame::ID_BUTTON7);
    // The press is built and sent to the button's handler as a click would send it. The defaults
    // keep doctrine 9 with its own range and value, not doctrine 0's 50.
    wxCommandEvent press(wxEVT_BUTTON, button->GetId());
    press.SetEventObject(button);
    WithoutDialog([&] { button->GetEventHandler()->ProcessEvent(press); });
    EXPECT_EQ(Access::DoctrineId(frame), 9);
    EXPECT_EQ(Slider()->GetMin(), 20);
    EXPECT_EQ(Slider()->GetValue(), 40);
    EXPECT_EQ(SliderText(), "40% / 60%");
}

TEST_F(DoctrineChange, FreeInfantryComesBackToTheSameUnitsAmount)
{
    AddSquad(0, 2);
    // Three infantry of faction 3 at TV 100, 300 and 200. Doctrine 4 frees 500 of that, leaving
    // 100 in column 5 of the first row, and the full 600 comes back once another doctrine takes
    // the freedom away.
    for (int tv : {100, 300, 200})
        AddUnit(ModelBuilder().Name(wxString::Format("Inf %d", tv)).Type(INFANTRY).TV(tv).Affiliation(3));
    const int spent = Access::Budget(frame).GetUnitsSpent();
    Take(4);
    EXPECT_EQ(Access::Budget(frame).GetUnitsSpent(), spent - 500);
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetCellValue(0, 5), "100");
    // The same doctrine again revokes and reapplies: nothing is freed twice.
    Take(4);
    EXPECT_EQ(Access::Budget(frame).GetUnitsSpent(), spent - 500);
    Take(5);
    EXPECT_EQ(Access::Budget(frame).GetUnitsSpent(), spent);
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetCellValue(0, 5), "600");
    Take(4);
    EXPECT_EQ(Access::Budget(frame).GetUnitsSpent(), spent - 500);
}

TEST_F(DoctrineChange, FactionFilterBoxesFollowTheDoctrinePosition)
{
    const wxWindowID boxes[] = {DRAMIKFrame::ID_CHECKBOX6,  DRAMIKFrame::ID_CHECKBOX7,  DRAMIKFrame::ID_CHECKBOX8,
                                DRAMIKFrame::ID_CHECKBOX9,  DRAMIKFrame::ID_CHECKBOX10, DRAMIKFrame::ID_CHECKBOX11,
                                DRAMIKFrame::ID_CHECKBOX12, DRAMIKFrame::ID_CHECKBOX69};
    // Box 69 is ticked first so the test shows that doctrine 5 clears it: all eight boxes are
    // greyed out and only box 9 stays ticked.
    Box(DRAMIKFrame::ID_CHECKBOX69)->SetValue(true);
    Take(5);
    for (wxWindowID id : boxes) {
        SCOPED_TRACE(DRAMIKFrame::IdName(id));
        EXPECT_FALSE(Box(id)->IsEnabled());
        EXPECT_EQ(Box(id)->GetValue(), id == DRAMIKFrame::ID_CHECKBOX9);  // Dunmar only
    }
    Take(0);
    for (wxWindowID id : boxes) {
        SCOPED_TRACE(DRAMIKFrame::IdName(id));
        EXPECT_TRUE(Box(id)->IsEnabled());
        EXPECT_EQ(Box(id)->GetValue(), id == DRAMIKFrame::ID_CHECKBOX9);  // the ticks stay
    }
}

TEST_F(DoctrineChange, VintaroAllianceSharesWithHalvek)
{
    // With faction 8 and doctrine 2, boxes 7 and 10 are both ticked and the generator splits 50/50
    // between slots 13 and 16. Doctrine 5 drops box 10 and gives slot 13 the full 100.
    ChooseFaction(8);
    Take(2);
    EXPECT_TRUE(Box(DRAMIKFrame::ID_CHECKBOX7)->GetValue());
    EXPECT_TRUE(Box(DRAMIKFrame::ID_CHECKBOX10)->GetValue());
    const GeneratorOptions& options = frame->GetGeneratorOptions();
    EXPECT_EQ(options.GetAffiliationSlot(), 13);
    EXPECT_EQ(options.GetPercent(13), 50);
    EXPECT_EQ(options.GetPercent(16), 50);
    Take(5);
    EXPECT_TRUE(Box(DRAMIKFrame::ID_CHECKBOX7)->GetValue());
    EXPECT_FALSE(Box(DRAMIKFrame::ID_CHECKBOX10)->GetValue());
    EXPECT_EQ(options.GetPercent(13), 100);
}

TEST_F(DoctrineChange, AFactionWithoutDoctrinesMeansDoctrineZero)
{
    Take(8);
    ChooseFaction(3, "Dunmar", {});
    // With no doctrines for the faction, changing the doctrine falls back to id 0 without a
    // question and hides doctrine 8's upgrade points.
    WithoutDialog([&] { Access::ChangeDoctrine(frame); });
    EXPECT_EQ(Access::DoctrineId(frame), 0);
    EXPECT_FALSE(UpgradePointsShown());
}

TEST_F(DoctrineChange, UnitsOfTheMinorityTypeLeaveTheirSquads)
{
    auto unit = [](const char* name, int type) {
        return ModelBuilder().Name(name).Type(type).Size(4).TV(50).Affiliation(3);
    };
    const int attack = AddSquad(0, 1);
    AddUnit(unit("Zek One", ZEK));
    AddUnit(unit("Zek Two", ZEK));
    AddUnit(unit("Tank", VEHICLE));
    const int transport = AddSquad(1, 5);
    AddUnit(unit("Carrier Zek", ZEK).Task(4));
    AddUnit(unit("Carrier Truck", VEHICLE).Task(4));
    AddUnit(unit("Carrier Plane", AIRCRAFT).Task(4));
    // Under doctrine 5 the tank leaves the attack squad, and only the ZEK stays in the transport
    // squad. That is three units of TV 50, freeing 150.
    const int spent = Access::Budget(frame).GetUnitsSpent();
    Take(5);
    SquadRoster& roster = Access::Roster(frame);
    auto names = [&roster](int squad) {
        std::vector<wxString> list;
        for (int j = 0; j < roster.GetMemberCount(squad); ++j)
            list.push_back(roster.GetMemberName(squad, j));
        // Sorted so the check does not depend on the order in which members are kept.
        std::sort(list.begin(), list.end());
        return list;
    };
    EXPECT_EQ(names(attack), (std::vector<wxString>{"Zek One", "Zek Two"}));
    EXPECT_EQ(names(transport), std::vector<wxString>{"Carrier Zek"});
    EXPECT_EQ(Access::Budget(frame).GetUnitsSpent(), spent - 150);
    // The selection stays on the squad that was selected.
    EXPECT_EQ(Access::SelectedSquad(frame), transport);
}

TEST_F(DoctrineChange, DoctrinesThreeAndTenStripTheirFreeUpgrades)
{
    ChooseFaction(5);
    // The Infantry squad comes before the Specialist squad in the roster's order.
    const int infantry = AddSquad(0, 2);
    SquadMember* trooper = AddUnit(ModelBuilder().Name("Trooper").Type(INFANTRY).Size(3).Affiliation(5));
    const int specialist = AddSquad(0, 4);
    SquadMember* sornath = AddUnit(ModelBuilder().Name("Sornath").Type(ZEK).Size(6).Affiliation(5));
    SquadMember* other = AddUnit(ModelBuilder().Name("Other").Type(VEHICLE).Size(4).Affiliation(5));
    SquadRoster& roster = Access::Roster(frame);
    ForceBudget& budget = Access::Budget(frame);
    // Bought before the doctrine, charged as the purchase charges them.
    const Squad* s = roster.GetSquad(specialist);
    // Two veteran upgrades at 6 and 4 and a FIST 1 at 300 are added, and 310 is charged to
    // upgrades the way a purchase would charge it.
    ASSERT_TRUE(roster.AddMemberUpgrade(specialist, s->IndexOf(sornath), VETERAN, 6, -1, 0));
    ASSERT_TRUE(roster.AddMemberUpgrade(specialist, s->IndexOf(other), VETERAN, 4, -1, 0));
    ASSERT_TRUE(roster.AddMemberUpgrade(infantry, 0, FIST_1, 300, -1, 0));
    budget.AddSpent(0, 310, 0);

    // Doctrine 3 strips the two veteran upgrades of the specialist squad, bringing 310 down to
    // 300, and keeps the infantry's FIST 1; doctrine 10 then strips that too, down to 0.
    Take(3);
    EXPECT_FALSE(sornath->HasUpgrade(VETERAN));
    EXPECT_FALSE(other->HasUpgrade(VETERAN));
    EXPECT_TRUE(trooper->HasUpgrade(FIST_1));
    EXPECT_EQ(budget.GetUpgradesSpent(), 300);
    EXPECT_TRUE(Access::Dirty(frame));

    Access::Dirty(frame) = false;
    Take(10);
    EXPECT_FALSE(trooper->HasUpgrade(FIST_1));
    EXPECT_EQ(budget.GetUpgradesSpent(), 0);
    EXPECT_TRUE(Access::Dirty(frame));
}

// The force header as a force that may be exported has it: a name, and
// "Dunmar" chosen from a list whose first entry is no faction.
void NameTheForceOfDunmar(DRAMIKFrame* frame)
{
    // The name box, the faction list and the combo box are set together: Unaligned with id 0 comes
    // first and Dunmar with id 3 second, selected at index 1 of both.
    Access::NameBox(frame)->SetValue("Army");
    NameIdList& factions = Access::FactionList(frame);
    factions.Clear();
    factions.Add("Unaligned", 0, false);
    factions.Add("Dunmar", 3, false);
    wxComboBox* combo = Access::FactionBox(frame);
    combo->Clear();
    combo->Append("Unaligned");
    combo->Append("Dunmar");
    combo->SetSelection(1);
}

TEST_F(DoctrineChange, RemovingTheOnlyFISTUnitLeavesTheSupportUnmet)
{
    NameTheForceOfDunmar(frame);
    AddSquad(0, 1);
    AddUnit(ModelBuilder().Name("Own").Type(ZEK).Task(1).Size(4).TV(50).Affiliation(3));
    // The only FIST unit, of a faction that a Dunmar doctrine does not allow.
    AddUnit(ModelBuilder().Name("Spotter").Type(ZEK).Task(1).Size(4).TV(50).Affiliation(1).SA(66));
    BuyFISTItem();
    ASSERT_EQ(SupportStatus(), "OK");

    // Doctrine 5 removes the spotter of faction 1, so only the unit of faction 3 is left and the
    // support item's FIST is no longer met.
    Take(5);
    ASSERT_EQ(Access::Roster(frame).GetMemberCount(0), 1);
    EXPECT_EQ(SupportStatus(), "Requires FIST");
    EXPECT_FALSE(Access::SupportMet(frame));
    // Everything before the support requirements passes; the force check stops there.
    Access::Roster(frame).SetSquadStatus(0, 0);
    // CheckForce first shows a name dialog, answered OK, and then stops with the support message,
    // returning false.
    wxTEST_DIALOG(EXPECT_FALSE(frame->CheckForce()), ExpectDialog<NameDialog>([](NameDialog*) { return wxID_OK; }),
                  ExpectMessageBox("Support requirements not met.", "VOSKU Alert!", wxICON_EXCLAMATION));
}

TEST_F(DoctrineChange, UnderDoctrineTenInfantryIsTheFIST)
{
    AddSquad(0, 2);
    AddUnit(ModelBuilder().Name("Trooper").Type(INFANTRY).Task(1).Size(3).TV(20).Affiliation(3));
    BuyFISTItem();
    EXPECT_EQ(SupportStatus(), "Requires FIST");

    // Under doctrine 10 the infantry trooper meets the support item's FIST need.
    Take(10);
    EXPECT_EQ(SupportStatus(), "OK");
    EXPECT_TRUE(Access::SupportMet(frame));
    // Another doctrine takes the free FIST 1 away with it.
    Take(5);
    EXPECT_EQ(SupportStatus(), "Requires FIST");
    EXPECT_FALSE(Access::SupportMet(frame));
}

}  // namespace
