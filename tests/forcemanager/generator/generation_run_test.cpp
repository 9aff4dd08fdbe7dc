// The generation run without a window: a plain roster and budget stand in for
// the pages, so the builders' sizes, minimum costs, exits and log lines can be
// checked against known libraries and a known random state.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/filefn.h>

#include "force/force_budget.h"
#include "force/squad.h"
#include "force/squad_roster.h"
#include "generator/generation_log.h"
#include "generator/generation_run.h"
#include "generator/random_draws.h"
#include "io/data_stream.h"
#include "library/model_list.h"
#include "saved_files/model_builder.h"
#include "temp_base_folder.h"

namespace {

// Unit type codes as these tests pass them to ModelBuilder::Type.
constexpr int AIRCRAFT = 1, ZEK = 2, INFANTRY = 3, VEHICLE = 4;

// The pages' part of a run: the roster, the budget, purchases that can be refused.
class PlainHost : public GenerationHost {
public:
    // The total goes in as text, the way a budget box would supply it.
    explicit PlainHost(int total) { budget.SetTotalFromText(wxString::Format("%i", total)); }
    int RemainingForShare(int reserve) override { return budget.GetRemainingForShare(reserve); }
    int AddSquad(int squadClass, int task) override { return roster.AddSquad(squadClass, task); }
    bool PurchaseUnit(int squadIndex, const Model* model) override
    {
        // Counted before the refusal check, so refused attempts count too.
        ++purchases;
        // A refused name leaves the roster and the budget untouched.
        if (refused.count(model->GetName()))
            return false;
        roster.AddModelToSquad(model, squadIndex);
        budget.AddSpent(model->GetTV(), 0, 0);
        return true;
    }
    void RemoveUnit(int squadIndex, int member) override
    {
        // The member's TV is read before RemoveMember, since the member is gone afterwards; the
        // negative amount undoes the purchase.
        budget.AddSpent(-roster.GetMember(squadIndex, member)->GetModel().GetTV(), 0, 0);
        roster.RemoveMember(squadIndex, member);
    }

    SquadRoster roster;
    ForceBudget budget;
    std::set<wxString> refused;
    // Lets RunsEndWithModelsOfNoValue bound how often the run tried to buy.
    int purchases = 0;
};

// Settings with every bias slider at 0 but those given, faction 7, reserve 0.
GenerationSettings Only(std::initializer_list<std::pair<int, int>> sliders)
{
    GenerationSettings s;
    s.tvpReserve = 0;
    s.factionId = 7;
    s.officialOnly = false;
    s.squadSize = {6, 6, 6, 6, 6};
    // Slot indexes the slider array unchecked, so each slot given must be within its size.
    for (auto [slot, value] : sliders)
        s.slider[static_cast<std::size_t>(slot)] = value;
    return s;
}

class GenerationRunTest : public ::testing::Test {
protected:
    // A fixed random state, so every run draws the same sequence and logs and counts can be
    // compared exactly.
    void SetUp() override { SetRandomEngineState(1351727965); }

    void Add(const ModelBuilder& b) { library.AppendModel(std::make_unique<Model>(b.Build())); }
    ModelBuilder Unit(const wxString& name, int type, int task, int tv, int size = 6)
    {
        // Every test unit shares affiliation 9 and is official, so the units differ only in name,
        // type, task, TV and size.
        return ModelBuilder().Name(name).Type(type).Task(task).TV(tv).Size(size).Affiliation(9).Official(true);
    }
    GenerationOutcome Run(PlainHost& host, const GenerationSettings& settings)
    {
        GenerationRun run(host, host.roster, library, tables, settings);
        const GenerationOutcome outcome = run.Run();
        // The log is copied out before the run object goes away, so Lines and Has can read it
        // afterwards.
        log = run.Log();
        return outcome;
    }
    std::vector<wxString> Lines(const wxString& prefix) const
    {
        std::vector<wxString> found;
        for (const wxString& line : log)
            if (line.StartsWith(prefix))
                found.push_back(line);
        return found;
    }
    bool Has(const wxString& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

    ModelList library;
    GenerationClassTables tables;
    std::vector<wxString> log;
};

TEST(GenerationRunParts, TransportSquadUnitsFollowTheFirstSquadSize)
{
    // Sizes of 4 and below (0 included) give 4, 5 gives 5, and 6 and above give 6.
    const std::pair<int, int> cases[] = {{2, 4}, {3, 4}, {4, 4}, {5, 5}, {6, 6}, {9, 6}, {0, 4}};
    for (auto [size, units] : cases)
        EXPECT_EQ(TransportSquadUnits(size), units) << size;
}

TEST(GenerationRunParts, TransportTableCarriesSixOnACapacityFourAndATwo)
{
    TransportTable table;
    table.Offer(4, 60, nullptr);
    table.Offer(2, 40, nullptr);
    // Complete is called after every Offer and before any query.
    table.Complete();
    EXPECT_EQ(table.BestCapacity(6), 4);
    EXPECT_EQ(table.BestCapacity(2), 2);
    // Six needs both carriers, capacity 4 at 60 and capacity 2 at 40: 60 + 40 = 100.
    EXPECT_EQ(table.CarryCost(6), 100);
    // Squad sizes from the factions file are not bounded: large amounts stay in the table.
    EXPECT_GT(table.CarryCost(1000), 0);
    // A negative amount costs nothing.
    EXPECT_EQ(table.CarryCost(-5), 0);
    table.Offer(50, 10, nullptr);  // a capacity above ten counts as ten
    // The capacity-50 offer is stored under capacity 10 with its cost of 10.
    EXPECT_EQ(table.Cell(10, 1), 10);
}

TEST(GenerationRunParts, ExcessTransportsAreThoseThatCarryNobody)
{
    // In this and the last case the larger carrier alone holds the load, so only the smaller is
    // excess; with six aboard both are needed and none is.
    EXPECT_EQ(ExcessTransportCapacities(0, 2, {4, 2}), std::vector<int>({2}));
    EXPECT_EQ(ExcessTransportCapacities(0, 6, {4, 2}), std::vector<int>());
    EXPECT_EQ(ExcessTransportCapacities(2, 0, {2, 2, 2}), std::vector<int>({2}));
    EXPECT_EQ(ExcessTransportCapacities(0, 1, {20, 3}), std::vector<int>({3}));
}

TEST(GenerationRunParts, LogHeaderLinesEndInABlankAndTheFileInCrLf)
{
    GenerationLogHeader header;
    header.time = "2026-12-13T18:05:09";
    header.faction = "Quessa";
    header.doctrine = "Standard";
    header.tvp = "3000";
    header.slider[0] = 50;
    header.slider[1] = 35;
    header.slider[2] = 15;
    const std::vector<wxString> lines = GenerationLogHeaderLines(header);
    // Eleven lines; every percent, the last included, is followed by a space.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "VOSKU 1.3.34 Generation Log File");
    EXPECT_EQ(lines[2], "Quessa : Standard - 3000 TV");
    EXPECT_EQ(lines[3], "10% 50% 5% ");
    EXPECT_EQ(lines[4], "50% 35% 15% 0% ");
    EXPECT_EQ(lines[7], "0% 0% 0% 0% 0% 0% 0% 0% ");

    TempBaseFolder base;
    // The file already exists once it is prepared, before anything is written.
    const wxString path = PrepareGenerationLogFile(base.Path());
    EXPECT_TRUE(wxFileExists(path));
    ASSERT_TRUE(WriteGenerationLog(path, {lines[0], lines[3]}));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    // Each line, the last too, ends in CR LF, with nothing added before or after.
    EXPECT_EQ(bytes, "VOSKU 1.3.34 Generation Log File\r\n10% 50% 5% \r\n");
}

struct MinimumCostCase {
    int doctrine;
    int total;
    const char* costs;
};

TEST_F(GenerationRunTest, AttackSquadMinimumCostCountsACheaperAlternative)
{
    Add(Unit("Core", ZEK, 1, 100));
    Add(Unit("Scout", ZEK, 3, 80));
    // With squad size 5, one Scout at 80 and four Core at 100 give 80 + 400 = 480, 10 over the 470
    // total; doctrine 7 gives 400 against 390.
    const MinimumCostCase cases[] = {{0, 470, "Min Cost: 480 Max Cost: 470"}, {7, 390, "Min Cost: 400 Max Cost: 390"}};
    for (const MinimumCostCase& c : cases) {
        PlainHost host(c.total);
        GenerationSettings s = Only({{0, 100}, {20, 100}});
        s.squadSize[0] = 5;
        s.doctrineId = c.doctrine;
        // A run that buys nothing still finishes; the failure shows only in the log.
        ASSERT_EQ(Run(host, s), GenerationOutcome::Finished);
        EXPECT_TRUE(host.roster.IsEmpty());
        EXPECT_TRUE(Has("Exit Code: A02"));
        EXPECT_TRUE(Has("Min Attack Squad Too Expensive."));
        EXPECT_TRUE(Has(c.costs)) << c.doctrine;
    }
}

TEST_F(GenerationRunTest, AttackSquadBuysTheAlternativeFirstThenFourCoreUnits)
{
    Add(Unit("Core", ZEK, 1, 100));
    Add(Unit("Scout", ZEK, 3, 80));
    PlainHost host(1000);
    GenerationSettings s = Only({{0, 100}, {20, 100}});
    s.squadSize[0] = 5;
    ASSERT_EQ(Run(host, s), GenerationOutcome::Finished);
    ASSERT_GE(log.size(), 7u);
    // Each squad's log block opens with forty dashes and a letter, here A.
    EXPECT_EQ(log[0], wxString('-', 40) + "A");
    EXPECT_EQ(log[1], "");  // a generated squad has no label of its own
    EXPECT_TRUE(log[2].StartsWith("Alt Buy: "));
    for (int i = 3; i < 7; ++i)
        EXPECT_EQ(log[static_cast<std::size_t>(i)], "Buy: Core");
    // One alternative plus four Core make five members costing 480, inside 1000.
    EXPECT_EQ(host.roster.GetMemberCount(0), 5);
    EXPECT_LE(host.budget.GetUnitsSpent(), 1000);
}

TEST_F(GenerationRunTest, InfantryUnderDoctrineFourBuysTwoMore)
{
    Add(Unit("Rifles", INFANTRY, 1, 10, 3).MovementClass(1));
    PlainHost host(200);
    GenerationSettings s = Only({{1, 100}, {22, 100}});
    s.squadSize[1] = 6;
    s.doctrineId = 4;
    ASSERT_EQ(Run(host, s), GenerationOutcome::Finished);
    ASSERT_FALSE(host.roster.IsEmpty());
    // Six infantry become eight under doctrine 4, costing 80 of the 200.
    EXPECT_EQ(host.roster.GetMemberCount(0), 8);
}

TEST_F(GenerationRunTest, MechInfantryCostsTheCheapestWayToCarryIt)
{
    Add(Unit("Rifles", INFANTRY, 1, 10, 3).MovementClass(1));
    Add(Unit("Carrier Four", VEHICLE, 4, 60, 4).SA(51).SA(51).SA(51).SA(51));
    Add(Unit("Carrier Two", VEHICLE, 4, 40, 4).SA(51).SA(51));
    PlainHost host(150);
    GenerationSettings s = Only({{2, 100}, {22, 100}, {26, 100}});
    s.squadSize[3] = 6;
    ASSERT_EQ(Run(host, s), GenerationOutcome::Finished);
    EXPECT_TRUE(Has("Exit Code: MI02"));
    // Six Rifles at 10 (60) plus the 100 for a four and a two carrier, as in the transport table
    // test, give 160, over the 150 total.
    EXPECT_TRUE(Has("Min Cost: 160 Max Cost: 150"));
}

TEST_F(GenerationRunTest, AlwaysRefusedTransportEndsTheRun)
{
    Add(Unit("Rifles", INFANTRY, 1, 10, 3).MovementClass(1));
    Add(Unit("Unique Carrier", VEHICLE, 4, 40, 4).SA(51).SA(51));
    PlainHost host(3000);
    // Every purchase of this carrier fails, however often it is tried.
    host.refused.insert("Unique Carrier");
    GenerationSettings s = Only({{2, 100}, {22, 100}, {26, 100}});
    ASSERT_EQ(Run(host, s), GenerationOutcome::Finished);
    EXPECT_TRUE(Has("Exit Code: MI04"));
    // Three refused carriers of two places for six infantry, each logged once.
    EXPECT_EQ(Lines("Exit Code: MI04").size(), 3u);
    EXPECT_EQ(host.roster.GetSquadCount(), 1);
}

TEST_F(GenerationRunTest, RunsEndWithModelsOfNoValue)
{
    Add(Unit("Free Walker", ZEK, 1, 0));
    Add(Unit("Free Rifles", INFANTRY, 1, 0, 3).MovementClass(1));
    Add(Unit("Free Jet", AIRCRAFT, 1, 0, 3));
    PlainHost host(3000);
    GenerationSettings s = Only({{0, 50}, {1, 50}, {5, 100}, {20, 100}, {22, 100}});
    EXPECT_EQ(Run(host, s), GenerationOutcome::Finished);
    // Zero-cost models never lower the remaining budget, so this bound shows the run still stops
    // instead of buying forever.
    EXPECT_LT(host.purchases, 100);
}

TEST_F(GenerationRunTest, NoPrimaryWeightCannotGenerate)
{
    Add(Unit("Core", ZEK, 1, 100));
    PlainHost host(3000);
    // With no primary weight the run gives up before writing any log line or adding a squad.
    EXPECT_EQ(Run(host, Only({{20, 100}, {4, 100}})), GenerationOutcome::CannotGenerate);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(host.roster.IsEmpty());
}

TEST_F(GenerationRunTest, ReserveNinetyOfThreeThousandLeavesThreeHundred)
{
    Add(Unit("Core", ZEK, 1, 100));
    PlainHost host(3000);
    GenerationSettings s = Only({{0, 100}, {20, 100}});
    s.tvpReserve = 90;
    GenerationRun run(host, host.roster, library, tables, s);
    run.Run();
    // A 90 reserve keeps 90% of 3000, leaving 300 to spend.
    EXPECT_EQ(run.GetStartBudget(), 300);
    EXPECT_TRUE(host.roster.IsEmpty());
    const auto& lines = run.Log();
    // Six Core at 100 need 600, twice the 300 left.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Min Cost: 600 Max Cost: 300"), lines.end());
}

TEST_F(GenerationRunTest, SpecialistAtHundredComesFirstAndAtZeroNever)
{
    Add(Unit("Core", ZEK, 1, 100));
    Add(Unit("Hunter", ZEK, 2, 100));
    Add(Unit("Lifter", ZEK, 4, 50).SA(51));
    for (int chance : {100, 0}) {
        // Reseeded on each pass so both chances meet the same draws and only the chance differs.
        SetRandomEngineState(12345);
        PlainHost host(3000);
        ASSERT_EQ(Run(host, Only({{0, 100}, {3, chance}, {9, 100}, {20, 100}})), GenerationOutcome::Finished);
        ASSERT_FALSE(log.empty());
        // The first block is the Specialist one exactly when the chance is 100.
        EXPECT_EQ(log[0] == wxString('-', 40) + "S", chance == 100) << chance;
    }
}

TEST_F(GenerationRunTest, FlightBuysOnlyModelsThatExist)
{
    // One affordable aircraft: the second of the flight finds nothing left.
    Add(Unit("Jet", AIRCRAFT, 1, 150, 3));
    Add(Unit("Core", ZEK, 1, 50));
    PlainHost host(400);
    ASSERT_EQ(Run(host, Only({{0, 100}, {20, 100}, {5, 100}})), GenerationOutcome::Finished);
    for (int i = 0; i < host.roster.GetSquadCount(); ++i)
        for (int j = 0; j < host.roster.GetMemberCount(i); ++j)
            EXPECT_NE(host.roster.GetMember(i, j), nullptr);
}

// A roster whose Flight list is full (999 squads): it refuses every Flight squad.
class FullFlightListHost : public PlainHost {
public:
    using PlainHost::PlainHost;
    int AddSquad(int squadClass, int task) override
    {
        // Only secondary squads of task 2 are refused with -1; every other squad goes to
        // PlainHost.
        return squadClass == Squad::CLASS_SECONDARY && task == 2 ? -1 : PlainHost::AddSquad(squadClass, task);
    }
};

TEST_F(GenerationRunTest, FlightMaximumUnderDoctrineNineEndsOnThePlainSquadCount)
{
    Add(Unit("Hunter", ZEK, 3, 100));
    Add(Unit("Lifter", ZEK, 4, 50).SA(51));
    Add(Unit("Jet", AIRCRAFT, 1, 100, 3));
    FullFlightListHost host(3000);
    // A Specialist squad first and no other primary kind; Recon, and a Flight weight of 1.
    GenerationSettings s = Only({{3, 100}, {9, 100}, {20, 100}, {5, 1}, {7, 100}});
    s.squadSize[0] = 3;
    s.doctrineId = 9;
    ASSERT_EQ(Run(host, s), GenerationOutcome::Finished);

    // Specialist, Recon, then the Flight squad that doctrine 9 asks for at one
    // primary and one other secondary squad, refused by the full list.
    const auto at = [this](const wxString& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
    const auto flightFull = at("Flight Squad Max Reached.");
    ASSERT_LT(flightFull, static_cast<long>(log.size()));
    // The Recon block opens before the refusal.
    ASSERT_LT(at(wxString('-', 40) + "R"), flightFull);
    EXPECT_EQ(host.roster.GetPrimaryCount(), 1);
    EXPECT_EQ(host.roster.GetSecondaryCount(), 1);
    // The Flight weight is 0 now, so the doctrine-9 count no longer applies:
    // one primary and one secondary squad allow no more secondaries.
    EXPECT_EQ(at("Exit Code: G03"), flightFull + 1);
    EXPECT_TRUE(Has("Max Squads Purchased."));
    // The run stops on the plain squad count, not with a G01 exit.
    EXPECT_FALSE(Has("Exit Code: G01"));
}

}  // namespace
