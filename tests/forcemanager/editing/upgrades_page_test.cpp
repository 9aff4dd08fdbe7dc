// The Upgrades page as a player uses it: a unit clicked, its upgrades offered
// with their costs, upgrades bought by double click under every rule and sold
// again from the unit's list, and the unit's information with its upgrades and
// the doctrine's bonus lines.
#include <algorithm>

#include "upgrades_doctrine_access.h"

namespace {

using namespace upgrades_doctrine_test;

// Each test works in one empty squad of class 0 and task 1 made by SetUp; units are placed in it
// directly, and every purchase or sale then goes through the Upgrades page's clicks or the frame's
// access calls.
class UpgradesPage : public ForceEditingPage {
protected:
    void SetUp() override
    {
        StartWithTestData();
        // AddSquad makes this squad the selected one, so AddUnit and ClickUnit address it until a
        // test adds and selects another squad.
        squad = AddSquad(0, 1);
    }

    // What a refused purchase must leave as it was.
    struct Figures {
        int upgradesSpent;
        int c3;
        // Column 6 of the squad's row in the squads grid shows the squad's upgrade spending, for
        // example "6" after one ECM Pod on a size 6 unit.
        wxString upgCell;
        wxString c3Box;
        int upgradeCount;
        // Every cell of both unit grids, so a refusal that renames, adds or drops a row is caught.
        std::vector<wxString> unitGrids;
    };
    Figures Snapshot(const SquadMember* unit) const
    {
        // A refusal that touches the budget, the C3 total, the squad's cell, the text box, the
        // unit's upgrade count or any unit grid cell makes ExpectUnchanged fail.
        return {Access::Budget(frame).GetUpgradesSpent(), Access::C3(frame).GetTotal(),
                Grid(DRAMIKFrame::ID_GRID1)->GetCellValue(squad, 6), Text(DRAMIKFrame::ID_TEXTCTRL7),
                unit->GetUpgradeCount(), UnitGridCells()};
    }
    void ExpectUnchanged(const Figures& before, const SquadMember* unit) const
    {
        const Figures after = Snapshot(unit);
        EXPECT_EQ(after.upgradesSpent, before.upgradesSpent);
        EXPECT_EQ(after.c3, before.c3);
        EXPECT_EQ(after.upgCell, before.upgCell);
        EXPECT_EQ(after.c3Box, before.c3Box);
        EXPECT_EQ(after.upgradeCount, before.upgradeCount);
        EXPECT_EQ(after.unitGrids, before.unitGrids);
    }
    // Every cell of both unit grids.
    std::vector<wxString> UnitGridCells() const
    {
        std::vector<wxString> cells;
        // Cells are collected column by column from the Units page's grid and then the Upgrades
        // page's grid. Comparing whole vectors also catches a changed row count.
        for (wxWindowID id : {DRAMIKFrame::ID_GRID3, DRAMIKFrame::ID_GRID5})
            for (int col = 0; col < Grid(id)->GetNumberCols(); ++col)
                for (const wxString& cell : Column(id, col))
                    cells.push_back(cell);
        return cells;
    }
    // Double-clicks the upgrade and expects the refusal box, with nothing changed.
    void ExpectRefused(SquadMember* unit, const wxString& upgrade, const wxString& message)
    {
        // The click comes before the snapshot, so the refresh it causes is part of the "before"
        // figures and is not taken for a change made by the refusal.
        ClickUnit(unit);
        const Figures before = Snapshot(unit);
        // wxTEST_DIALOG fails the test unless this exact box appears, with its text, title and
        // icon, and it answers the box.
        wxTEST_DIALOG(DoubleClickUpgrade(upgrade), Refusal(message));
        ExpectUnchanged(before, unit);
    }
    void Buy(SquadMember* unit, const wxString& upgrade)
    {
        ClickUnit(unit);
        const int before = unit->GetUpgradeCount();
        DoubleClickUpgrade(upgrade);
        // Exactly one more line on the clicked unit. A squad-wide upgrade also adds one line here,
        // because the unit itself gets one.
        ASSERT_EQ(unit->GetUpgradeCount(), before + 1) << upgrade;
    }

    int squad = 0;
};

TEST_F(UpgradesPage, ClickingAUnitOffersItsUpgradesWithTheirCosts)
{
    // Size 6 is the multiplier in every total checked below.
    SquadMember* unit = AddUnit(ModelBuilder().Name("Walker").Type(ZEK).Size(6));
    ClickUnit(unit);
    EXPECT_EQ(Access::SelectedMember(frame), unit);
    const int count = Grid(DRAMIKFrame::ID_GRID6)->GetNumberRows();
    EXPECT_GT(count, 30);
    // ID_TEXTCTRL29 shows the number of offered rows. Only this count is checked exactly, since
    // the test data's filters leave more than 30 of the 40 upgrades.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL29), wxString::Format("%i", count));
    auto row = [this](const wxString& name) {
        const std::vector<wxString> names = Column(DRAMIKFrame::ID_GRID6, 0);
        const auto it = std::find(names.begin(), names.end(), name);
        EXPECT_NE(it, names.end()) << name;
        return static_cast<int>(it - names.begin());
    };
    wxGrid* grid = Grid(DRAMIKFrame::ID_GRID6);
    struct Case {
        const char* upgrade;
        const char* base;
        const char* total;
    };
    // Totals are the base factor times size 6: 7.5×6 = 45, 200×6 = 1,200, 3×6 = 18, and 2.75×6 =
    // 16.5, which shows as 17 with a base of "2.7". Amp rows end in an asterisk, while Heavy
    // Plate, with the same factor, does not.
    const Case cases[] = {
        {"Amp Small", "7.5", "45*"},     {"Amp Large", "200", "1,200*"}, {"Heavy Plate", "200", "1,200"},
        {"Upgrade 34", "2.5", "15"},     {"Upgrade 35", "3", "18"},      {"Upgrade 36", "2.7", "17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upgrade);
        const int r = row(c.upgrade);
        EXPECT_EQ(grid->GetCellValue(r, 1), c.base);
        EXPECT_EQ(grid->GetCellValue(r, 2), c.total);
    }

    // The same click on the Units page's grid selects the unit for both pages.
    Access::ClearUpgradeInfo(frame);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL29), "0");
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID6)->GetNumberRows(), 0);
    // ClickUnit goes through ID_GRID5. This click goes through ID_GRID3 and must refill the offer
    // to the same count and select the row in both grids.
    GridEvent(DRAMIKFrame::ID_GRID3, wxEVT_GRID_CELL_LEFT_CLICK, RowOf(unit));
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID6)->GetNumberRows(), count);
    EXPECT_TRUE(Grid(DRAMIKFrame::ID_GRID5)->IsInSelection(RowOf(unit), 0));
    EXPECT_TRUE(Grid(DRAMIKFrame::ID_GRID3)->IsInSelection(RowOf(unit), 0));
}

TEST_F(UpgradesPage, TheSquadSelectorOfThePageSelectsForBothPages)
{
    // AddSquad selects the new squad, so choosing the first one below is a real change.
    const int second = AddSquad(0, 1);
    auto* units = Find<wxChoice>(DRAMIKFrame::ID_CHOICE2);
    auto* upgrades = Find<wxChoice>(DRAMIKFrame::ID_CHOICE3);
    ASSERT_EQ(Access::SelectedSquad(frame), second);
    upgrades->SetSelection(squad);
    // wxChoice::SetSelection sends no event, so the wxEVT_CHOICE the handler listens to is built
    // and processed by hand, carrying the first squad's index.
    wxCommandEvent event(wxEVT_CHOICE, upgrades->GetId());
    event.SetEventObject(upgrades);
    event.SetInt(squad);
    upgrades->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(units->GetSelection(), squad);
    EXPECT_EQ(Access::SelectedSquad(frame), squad);
}

TEST_F(UpgradesPage, ClearUpgradeInfoEmptiesThePage)
{
    SquadMember* unit = AddUnit(ModelBuilder().Name("Walker").Type(ZEK).Size(6).SA(7));
    // The purchase fills the upgrade list, the info boxes and, with SA 7, the abilities list, so
    // the clearing has something to remove.
    Buy(unit, "Upgrade 2");
    Access::ClearUpgradeInfo(frame);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL29), "0");
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID6)->GetNumberRows(), 0);
    for (wxWindowID id : {DRAMIKFrame::ID_TEXTCTRL31, DRAMIKFrame::ID_TEXTCTRL36, DRAMIKFrame::ID_TEXTCTRL38,
                          DRAMIKFrame::ID_TEXTCTRL39, DRAMIKFrame::ID_TEXTCTRL42})
        EXPECT_EQ(Text(id), "") << DRAMIKFrame::IdName(id);
    for (wxWindowID id : {DRAMIKFrame::ID_LISTBOX4, DRAMIKFrame::ID_LISTBOX5, DRAMIKFrame::ID_LISTBOX6})
        EXPECT_TRUE(Lines(id).empty()) << DRAMIKFrame::IdName(id);
    // The unit stays selected, but with no rows no purchase can reach it.
    EXPECT_EQ(Access::SelectedMember(frame), unit);
}

TEST_F(UpgradesPage, APurchaseChargesRecordsAndShowsTheUpgrade)
{
    SquadMember* unit = AddUnit(ModelBuilder().Name("Walker").Type(ZEK).Size(6).Stats(8, 5, 6, 0));
    // ECM Pod has factor 1 and value9 2, giving 1 × size 6 = 6 TVP spent and 2 upgrade C3.
    Buy(unit, "ECM Pod");
    EXPECT_EQ(Access::Budget(frame).GetUpgradesSpent(), 6);
    EXPECT_EQ(Access::C3(frame).GetUpgradeC3(), 2);
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetCellValue(squad, 6), "6");
    EXPECT_EQ(Lines(DRAMIKFrame::ID_LISTBOX6), std::vector<wxString>{"ECM Pod"});
    EXPECT_EQ(Lines(DRAMIKFrame::ID_LISTBOX3), std::vector<wxString>{"ECM Pod"});
    // A purchase is a change to save.
    EXPECT_TRUE(Access::Dirty(frame));
    Buy(unit, "Tuned");
    // Tuned adds 1 to the second stat and 2 to the first. With Stats(8, 5, ...) that gives 5+1 = 6
    // in ID_TEXTCTRL38 and 8+2 = 10 in ID_TEXTCTRL39.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL38), "6");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL39), "10");
}

TEST_F(UpgradesPage, RefusalsInRuleOrderChangeNothing)
{
    SquadMember* unit = AddUnit(ModelBuilder().Name("Walker").Type(ZEK).Size(6).Mounts(0, "Gun A", 0, 1));
    AddUnit(ModelBuilder().Name("Flyer").Type(AIRCRAFT).Size(3));
    // These purchases fill each limit: Upgrade 3 has maxCount 2, and the single mount of Gun A
    // allows one Per Mount.
    Buy(unit, "Upgrade 3");
    Buy(unit, "Upgrade 3");
    Buy(unit, "Per Mount");
    Buy(unit, "Upgrade 7");
    struct Case {
        const char* upgrade;
        const char* message;
    };
    // The unit has neither the Phased Array ability (SA 1) nor the Jammer ability (SA 2), so Needs
    // ECM fails on the requirement rule.
    const Case cases[] = {
        {"Upgrade 3", "Cannot Purchase Upgrade 3\nMax number would be exceeded."},
        {"Per Mount", "Cannot Purchase Per Mount\nMax number would be exceeded."},
        {"Needs ECM", "Cannot Purchase Needs ECM\nActive Phased Array or ECM is required."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upgrade);
        ExpectRefused(unit, c.upgrade, c.message);
    }
}

TEST_F(UpgradesPage, LimitWeaponAllowsOnePerMount)
{
    // Three mounts of Gun A allow three Per Mount. The other unit mounts only Gun B, so it has no
    // mount of weapon 0.
    SquadMember* three = AddUnit(ModelBuilder().Name("Three").Type(ZEK).Size(6).Mounts(0, "Gun A", 0, 3));
    SquadMember* none = AddUnit(ModelBuilder().Name("None").Type(ZEK).Size(6).Mounts(1, "Gun B", 0, 3));
    for (int i = 0; i < 3; ++i)
        Buy(three, "Per Mount");
    ExpectRefused(three, "Per Mount", "Cannot Purchase Per Mount\nMax number would be exceeded.");
    // The page does not offer it to a unit without the weapon; a restored one is refused at once.
    ClickUnit(none);
    // PurchaseUpgrade is called directly, bypassing the offer. Its last argument is the weapon id,
    // and -1 names none.
    wxTEST_DIALOG(EXPECT_FALSE(Access::PurchaseUpgrade(frame, none, PER_MOUNT, -1)),
                  Refusal("Cannot Purchase Per Mount\nMax number would be exceeded."));
    EXPECT_EQ(none->GetUpgradeCount(), 0);
}

TEST_F(UpgradesPage, AmpWeaponChoice)
{
    // Blade is weapon 2, which cannot be amped, so this unit has no Amp candidate.
    SquadMember* none = AddUnit(ModelBuilder().Name("A None").Type(ZEK).Size(6).Mounts(2, "Blade", 0, 1));
    SquadMember* one =
        AddUnit(ModelBuilder().Name("B One").Type(ZEK).Size(6).Mounts(2, "Blade", 0, 1).Mounts(1, "Gun B", 0, 2));
    SquadMember* five = AddUnit(ModelBuilder()
                                    .Name("C Five")
                                    .Type(ZEK)
                                    .Size(2)
                                    .Mounts(0, "Gun A", 0, 1)
                                    .Mounts(1, "Gun B", 0, 60)
                                    .Mounts(3, "Gun C", 0, 1)
                                    .Mounts(4, "Gun D", 0, 1)
                                    .Mounts(5, "Gun E", 0, 1));

    ExpectRefused(none, "Amp", "Model does not have weapons which can be Amped.");

    // One candidate: bought at once, charged with its mounts.
    Buy(one, "Amp");
    EXPECT_EQ(one->GetAmpedWeaponId(), 1);
    EXPECT_EQ(one->GetAmpValue10(), 2);
    EXPECT_EQ(Access::Budget(frame).GetUpgradesSpent(), 10 * 6 * 2);
    // A second Amp is refused before any weapon question.
    ExpectRefused(one, "Upgrade 6", "Cannot Purchase Upgrade 6\nOnly 1 Amped weapon allowed.");

    // Five candidates, every one listed; Cancel buys nothing.
    const std::vector<wxString> items = {"Gun A - 20 TV", "Gun B - 1,200 TV", "Gun C - 20 TV", "Gun D - 20 TV",
                                         "Gun E - 20 TV"};
    ClickUnit(five);
    const int spent = Access::Budget(frame).GetUpgradesSpent();
    // The answer -1 cancels the dialog, which must leave count, weapon and spending unchanged.
    wxTEST_DIALOG(DoubleClickUpgrade("Amp"),
                  wxExpectModal<wxSingleChoiceDialog>("Select weapon to apply Amp to.", "VOSKU Alert!", items, frame, -1));
    EXPECT_EQ(five->GetUpgradeCount(), 0);
    EXPECT_EQ(five->GetAmpedWeaponId(), -1);
    EXPECT_EQ(Access::Budget(frame).GetUpgradesSpent(), spent);
    // Item 1 is Gun B, so weapon id 1 is amped and 1,200 is charged.
    wxTEST_DIALOG(DoubleClickUpgrade("Amp"),
                  wxExpectModal<wxSingleChoiceDialog>("Select weapon to apply Amp to.", "VOSKU Alert!", items, frame, 1));
    EXPECT_EQ(five->GetUpgradeCount(), 1);
    EXPECT_EQ(five->GetAmpedWeaponId(), 1);
    EXPECT_EQ(Access::Budget(frame).GetUpgradesSpent(), spent + 1200);

    // A restored Amp names its weapon; one that cannot be amped is refused.
    Access::SelectedMember(frame) = none;
    Access::SelectedMemberRow(frame) = RowOf(none);
    wxTEST_DIALOG(EXPECT_FALSE(Access::PurchaseUpgrade(frame, none, AMP, 2)),
                  Refusal("Cannot Purchase Amp.\nBlade cannot be Amped."));
}

TEST_F(UpgradesPage, SquadWideUpgradeIsChargedForEachMemberOnItsOwnDT)
{
    // Sizes 3, 4 and 5 with factor 2 cost 6, 8 and 10, which is 24 in all.
    SquadMember* a = AddUnit(ModelBuilder().Name("A").Type(ZEK).Size(3));
    SquadMember* b = AddUnit(ModelBuilder().Name("B").Type(ZEK).Size(4));
    SquadMember* c = AddUnit(ModelBuilder().Name("C").Type(ZEK).Size(5));
    // The upgrade is bought through b alone, yet it lands on every member of the squad.
    Buy(b, "Squad Drill");
    for (SquadMember* m : {a, b, c})
        EXPECT_TRUE(m->HasUpgrade(SQUAD_WIDE));
    EXPECT_EQ(a->GetUpgradesTV(), 6);
    EXPECT_EQ(b->GetUpgradesTV(), 8);
    EXPECT_EQ(c->GetUpgradesTV(), 10);
    EXPECT_EQ(Access::Budget(frame).GetUpgradesSpent(), 24);
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetCellValue(squad, 6), "24");
    // Selling it from one unit refunds every holder.
    DoubleClickUpgradeLine(0);
    EXPECT_EQ(Access::Budget(frame).GetUpgradesSpent(), 0);
    for (SquadMember* m : {a, b, c})
        EXPECT_EQ(m->GetUpgradeCount(), 0);
}

TEST_F(UpgradesPage, NCOAndOfficer)
{
    SquadMember* four = AddUnit(ModelBuilder().Name("Four").Type(ZEK).Size(4));
    SquadMember* five = AddUnit(ModelBuilder().Name("Five").Type(ZEK).Size(5));
    // five, with size 5 in the same squad, outranks four's size 4, so four may not take the NCO.
    ExpectRefused(four, "Sergeant", "Cannot Purchase Sergeant\nDT requirements met by other model(s) in this squad.");
    Buy(five, "Sergeant");
    Squad* s = Access::Roster(frame).GetSquad(squad);
    EXPECT_TRUE(s->HasOfficer());
    EXPECT_EQ(s->GetOfficerMember(), five);
    // The holder DT 5 is five's size, and command 6 is Sergeant's command.
    EXPECT_EQ(s->GetOfficerHolderDT(), 5);
    EXPECT_EQ(s->GetOfficerCommand(), 6);
    // With an NCO already in the squad, four's refusal comes from the per-squad limit instead.
    ExpectRefused(four, "Sergeant", "Cannot Purchase Sergeant\nOnly 1 NCO allowed per squad.");

    // Selling it lets the squad buy an NCO again.
    ClickUnit(five);
    DoubleClickUpgradeLine(0);
    EXPECT_FALSE(s->HasOfficer());
    EXPECT_EQ(s->GetOfficerMember(), nullptr);
    Buy(five, "Sergeant");

    // The force officer: another squad holds the force's biggest model.
    const int other = AddSquad(0, 1);
    AddUnit(ModelBuilder().Name("Seven").Type(ZEK).Size(7));
    // The first squad is made current again, in the roster, the selector and the unit grids, so
    // RowOf and ClickUnit find five.
    Access::SelectedSquad(frame) = squad;
    Find<wxChoice>(DRAMIKFrame::ID_CHOICE2)->SetSelection(squad);
    ListUnits();
    ASSERT_NE(other, squad);
    ExpectRefused(five, "Captain", "Cannot Purchase Captain\nDT requirements met by model(s) in another squad.");
}

TEST_F(UpgradesPage, BuyingAndSellingTheForceOfficer)
{
    SquadMember* big = AddUnit(ModelBuilder().Name("Big").Type(ZEK).Size(8));
    // Big's size 8 is the biggest in the force. Captain carries command 8 and value9 3, which
    // becomes the upgrade C3 checked next.
    Buy(big, "Captain");
    Squad* s = Access::Roster(frame).GetSquad(squad);
    EXPECT_TRUE(Access::OfficerBought(frame));
    EXPECT_EQ(Access::OfficerMember(frame), big);
    EXPECT_TRUE(s->HasUpgradeFlag());
    EXPECT_EQ(Access::C3(frame).GetUpgradeC3(), 3);
    // A second Captain on the same unit is stopped by the count rule before the one-officer rule.
    ExpectRefused(big, "Captain", "Cannot Purchase Captain\nMax number would be exceeded.");
    SquadMember* second = AddUnit(ModelBuilder().Name("Second").Type(ZEK).Size(8));
    // Another size 8 unit is stopped by the force-wide officer limit.
    ExpectRefused(second, "Captain", "Cannot Purchase Captain\nOnly 1 Officer allowed per force.");
    ClickUnit(big);
    // Selling releases the officer record, the squad flag and the C3, so the second unit can buy
    // next.
    DoubleClickUpgradeLine(0);
    EXPECT_FALSE(Access::OfficerBought(frame));
    EXPECT_FALSE(s->HasUpgradeFlag());
    EXPECT_EQ(Access::C3(frame).GetUpgradeC3(), 0);
    Buy(second, "Captain");
}

TEST_F(UpgradesPage, SellingAnOfficerUpgradeWithoutAnActiveRecordTouchesNoSquad)
{
    SquadMember* unit = AddUnit(ModelBuilder().Name("Big").Type(ZEK).Size(8));
    const int other = AddSquad(0, 1);
    Squad* otherSquad = Access::Roster(frame).GetSquad(other);
    // The other squad carries the upgrade flag and the officer record points at it, but
    // OfficerBought is false.
    otherSquad->SetUpgradeFlag(true);
    // The officer record points at the other squad but is inactive.
    Access::OfficerSquad(frame) = otherSquad;
    Access::OfficerBought(frame) = false;
    // AddSquad made the new squad current, so squad 0 is restored for ClickUnit and the unit grids
    // to reach Big.
    Access::SelectedSquad(frame) = 0;
    Find<wxChoice>(DRAMIKFrame::ID_CHOICE2)->SetSelection(0);
    ListUnits();
    // The Captain line is placed straight into squad 0, member 0, through the roster rather than
    // through PurchaseUpgrade.
    ASSERT_TRUE(Access::Roster(frame).AddMemberUpgrade(0, 0, OFFICER, 8, -1, 0));
    ClickUnit(unit);
    DoubleClickUpgradeLine(0);
    EXPECT_EQ(unit->GetUpgradeCount(), 0);
    // The line is sold, yet the other squad's flag stays set.
    EXPECT_TRUE(otherSquad->HasUpgradeFlag());
}

TEST_F(UpgradesPage, BudgetAndDoctrineRefusals)
{
    SquadMember* trooper = AddUnit(ModelBuilder().Name("Trooper").Type(INFANTRY).Size(6));
    // Without "Hard Limit TVP" an upgrade is bought beyond the limit.
    ForceBudget& budget = Access::Budget(frame);
    // Spending all that remains fills the 10,000 budget set by Start.
    budget.AddSpent(budget.GetRemaining(), 0, 0);
    // Heavy Plate costs 200 × 6 = 1,200, which is beyond the budget, yet it is bought while the
    // hard limit is off.
    Buy(trooper, "Heavy Plate");
    Access::SetHardLimitTVP(frame, true);
    ExpectRefused(trooper, "Upgrade 2", "Not enough Upgrade TVP");
    // Doctrine 10: the budget refusal of FIST 1 comes first...
    Access::DoctrineId(frame) = 10;
    // FIST 1 would cost 100 × 6 = 600 on the full budget, and the budget refusal shows instead of
    // the doctrine one.
    ExpectRefused(trooper, "FIST 1", "Not enough Upgrade TVP");
    // ...and an affordable one is refused as a free upgrade.
    Access::SetHardLimitTVP(frame, false);
    ExpectRefused(trooper, "FIST 1", "FIST 1 provided for infantry for free by doctrine.");
    // Doctrine 3 gives Veteran to affiliation 5.
    Access::DoctrineId(frame) = 3;
    SquadMember* sornath = AddUnit(ModelBuilder().Name("Sornath").Type(ZEK).Size(6).Affiliation(5));
    ExpectRefused(sornath, "Veteran", "Veteran provided for free by doctrine.");
}

TEST_F(UpgradesPage, DoubleClickWithoutNameOrUnitBuysNothing)
{
    SquadMember* unit = AddUnit(ModelBuilder().Name("Walker").Type(ZEK).Size(6));
    ClickUnit(unit);
    // The row of upgrade 0 is emptied: its name would otherwise be looked up as 0.
    Grid(DRAMIKFrame::ID_GRID6)->SetCellValue(0, 0, "");
    // With the name cell empty, the double click buys nothing.
    GridEvent(DRAMIKFrame::ID_GRID6, wxEVT_GRID_CELL_LEFT_DCLICK, 0);
    EXPECT_EQ(unit->GetUpgradeCount(), 0);
    // With no unit selected, a named row buys nothing either.
    Access::SelectedMember(frame) = nullptr;
    DoubleClickUpgrade("Upgrade 2");
    EXPECT_EQ(unit->GetUpgradeCount(), 0);
    EXPECT_EQ(Access::Budget(frame).GetUpgradesSpent(), 0);
}

TEST_F(UpgradesPage, SaleRefundsByTheUnitsOwnUpgradeId)
{
    SquadMember* unit = AddUnit(ModelBuilder().Name("Walker").Type(ZEK).Size(6));
    ClickUnit(unit);
    // Restored as the force file reader does: the dearer of two upgrades named alike.
    ASSERT_TRUE(Access::PurchaseUpgrade(frame, unit, TWIN_DEAR, -1));
    EXPECT_EQ(Access::Budget(frame).GetUpgradesSpent(), 30);
    DoubleClickUpgradeLine(0);
    EXPECT_EQ(unit->GetUpgradeCount(), 0);
    EXPECT_EQ(Access::Budget(frame).GetUpgradesSpent(), 0);
    EXPECT_TRUE(Access::Dirty(frame));
}

TEST_F(UpgradesPage, RemovingAnUpgradeTheUnitLacksRefundsNothing)
{
    SquadMember* unit = AddUnit(ModelBuilder().Name("Walker").Type(ZEK).Size(6));
    Buy(unit, "Upgrade 2");
    Access::Dirty(frame) = false;
    const Figures before = Snapshot(unit);
    // ECM_PROVIDER is not among the unit's upgrades, so every figure and the dirty flag must stay
    // as they were.
    Access::RemoveUnitUpgrade(frame, squad, unit, RowOf(unit), ECM_PROVIDER);
    ExpectUnchanged(before, unit);
    EXPECT_FALSE(Access::Dirty(frame));
}

TEST_F(UpgradesPage, SaleOfAProviderTakesItsDependantsUnlessTheModelHasECM)
{
    SquadMember* plain = AddUnit(ModelBuilder().Name("Plain").Type(ZEK).Size(6));
    SquadMember* jammer = AddUnit(ModelBuilder().Name("Jam").Type(ZEK).Size(6).SA(2));
    // A model with ECM of its own is not offered the pod; a restored force may still hold one.
    Buy(plain, "ECM Pod");
    ClickUnit(jammer);
    // jammer's own ECM keeps the pod out of its offer, so the pod is placed through
    // PurchaseUpgrade. It still charges 6 and adds C3.
    ASSERT_TRUE(Access::PurchaseUpgrade(frame, jammer, ECM_PROVIDER, -1));
    for (SquadMember* unit : {plain, jammer}) {
        Buy(unit, "Needs ECM");
        Buy(unit, "Upgrade 2");
    }
    const int spent = Access::Budget(frame).GetUpgradesSpent();
    ClickUnit(plain);
    DoubleClickUpgradeLine(0);
    EXPECT_EQ(Lines(DRAMIKFrame::ID_LISTBOX6), std::vector<wxString>{"Upgrade 2"});
    EXPECT_EQ(Access::Budget(frame).GetUpgradesSpent(), spent - 12);
    ClickUnit(jammer);
    // jammer's SA 2 is the Jammer ability, so Needs ECM stays when its pod goes. With both pods
    // sold, upgrade C3 is back to 0.
    DoubleClickUpgradeLine(0);
    EXPECT_EQ(Lines(DRAMIKFrame::ID_LISTBOX6), (std::vector<wxString>{"Needs ECM", "Upgrade 2"}));
    EXPECT_EQ(Access::C3(frame).GetUpgradeC3(), 0);
}

TEST_F(UpgradesPage, BonusLinesCannotBeSold)
{
    Access::DoctrineId(frame) = 10;
    // Under doctrine 10 an infantry unit gets FIST 1 as a bonus line, and its SA 64 (FIST Link) is
    // hidden.
    SquadMember* trooper = AddUnit(ModelBuilder().Name("Trooper").Type(INFANTRY).Size(6).SA(64));
    Buy(trooper, "Upgrade 2");
    EXPECT_EQ(Lines(DRAMIKFrame::ID_LISTBOX6), (std::vector<wxString>{"Upgrade 2", "FIST 1"}));
    // The free FIST hides the ability it stands for.
    EXPECT_TRUE(Lines(DRAMIKFrame::ID_LISTBOX5).empty());
    Access::Dirty(frame) = false;
    wxTEST_DIALOG(DoubleClickUpgradeLine(1), Refusal("Cannot Sell Bonus Upgrade"));
    EXPECT_EQ(trooper->GetUpgradeCount(), 1);
    EXPECT_FALSE(Access::Dirty(frame));

    // Under another doctrine neither the line nor the hiding.
    Access::DoctrineId(frame) = 0;
    // The lists follow the doctrine only after a click refreshes the unit.
    ClickUnit(trooper);
    EXPECT_EQ(Lines(DRAMIKFrame::ID_LISTBOX6), std::vector<wxString>{"Upgrade 2"});
    EXPECT_EQ(Lines(DRAMIKFrame::ID_LISTBOX5), std::vector<wxString>{"FIST Link"});
}

TEST_F(UpgradesPage, VeteranLineFollowsUpgradeOneAsTheRuleReads)
{
    Access::DoctrineId(frame) = 3;
    SquadMember* sornath = AddUnit(ModelBuilder().Name("Sornath").Type(ZEK).Size(6).Affiliation(5));
    ClickUnit(sornath);
    // Doctrine 3 with affiliation 5 lists Veteran with nothing bought.
    EXPECT_EQ(Lines(DRAMIKFrame::ID_LISTBOX6), std::vector<wxString>{"Veteran"});
    wxTEST_DIALOG(DoubleClickUpgradeLine(0), Refusal("Cannot Sell Bonus Upgrade"));
    // The line gives way to upgrade 1, as the rule is written, not to a Veteran bought.
    Buy(sornath, "Upgrade 1");
    EXPECT_EQ(Lines(DRAMIKFrame::ID_LISTBOX6), std::vector<wxString>{"Upgrade 1"});
}

TEST_F(UpgradesPage, UnitInformationWithUpgradesAndDoctrine)
{
    SquadMember* walker = AddUnit(ModelBuilder().Name("Walker").Type(ZEK).Size(6).Stats(8, 6, 6, 0).SA(7));
    Buy(walker, "Upgrade 8");
    // Move overrides 2 and then 4 are bought. After both, both pages show "Wheeled".
    Buy(walker, "Upgrade 9");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL36), "Wheeled");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL15), "Wheeled");
    Buy(walker, "Granting");
    Buy(walker, "Granting");
    // Granting grants SA 5 and may be bought twice, so "Grant Twice 2" appears, listed before the
    // model's own SA 7.
    EXPECT_EQ(Lines(DRAMIKFrame::ID_LISTBOX5), (std::vector<wxString>{"Grant Twice 2", "SA 7"}));

    // Doctrine 5: AV one lower and MV two higher for all but infantry; doctrine 6 adds SA 8.
    Access::DoctrineId(frame) = 5;
    ClickUnit(walker);
    // With Stats(8, 6, ...) under doctrine 5, AV is 6−1 = 5 and MV is 8+2 = 10. The Units page's
    // ID_TEXTCTRL22 shows the same 5.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL38), "5");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL39), "10");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL22), "5");
    Access::DoctrineId(frame) = 6;
    ClickUnit(walker);
    // Doctrine 6 carries none of doctrine 5's changes, so AV is back to 6.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL38), "6");
    EXPECT_EQ(Lines(DRAMIKFrame::ID_LISTBOX5), (std::vector<wxString>{"Grant Twice 2", "SA 7", "SA 8"}));
}

TEST_F(UpgradesPage, SortingTheOfferByItsColumns)
{
    SquadMember* unit = AddUnit(ModelBuilder().Name("Walker").Type(ZEK).Size(6));
    ClickUnit(unit);
    const int rows = Grid(DRAMIKFrame::ID_GRID6)->GetNumberRows();
    // A click on the label of column 0 (row -1) sorts by name, and the check expects descending
    // order.
    GridEvent(DRAMIKFrame::ID_GRID6, wxEVT_GRID_LABEL_LEFT_CLICK, -1, 0);
    std::vector<wxString> names = Column(DRAMIKFrame::ID_GRID6, 0);
    EXPECT_TRUE(std::is_sorted(names.rbegin(), names.rend()));
    // A click on column 2 sorts by total, and Amp Large, at "1,200*", ends the list.
    GridEvent(DRAMIKFrame::ID_GRID6, wxEVT_GRID_LABEL_LEFT_CLICK, -1, 2);
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID6, 0).back(), "Amp Large");
    // Sorting only reorders the rows; none are added or dropped.
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID6)->GetNumberRows(), rows);
}

}  // namespace
