/*
 * Tests ModelList by appending models made with ModelBuilder, applying ModelFilterSettings and
 * reading the results back by name, TV or count. The result list stays empty until the first
 * SetFilter, so each test appends its models before it filters. The ModelListKinds fixture fills a
 * grid of sixteen models, one for each type and task, and compares what each squad kind admits as
 * a set of names. Tests of sorting, affiliation order and lookups compare ordered vectors instead,
 * because result order matters there.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "library/model_list.h"
#include "saved_files/model_builder.h"

namespace {

// Hands ownership of the built model to the list and returns the pointer that AppendModel gives
// back, so tests can later compare it with GetResult, GetCheapestResult or FindModelByName.
Model* Append(ModelList& list, const ModelBuilder& builder)
{
    return list.AppendModel(std::make_unique<Model>(builder.Build()));
}

// Reads the names in the current result order, so comparing with a vector checks order as well as
// membership.
std::vector<std::string> ResultNames(const ModelList& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.GetResultCount(); ++i)
        names.push_back(list.GetResultName(i).ToStdString());
    return names;
}

// Builds default settings except for the squad kind; primary decides which enumeration the task is
// read in, as the cases pass PS_ constants with true and SS_ constants with false.
ModelFilterSettings Squad(bool primary, int task)
{
    ModelFilterSettings settings;
    settings.primarySquad = primary;
    settings.squadTask = task;
    return settings;
}

// A test reserve table: the reserve of a transport is 100 × its capacity.
struct FakeReserveTable {
    // In the reserve test, capacity comes from the count of SA 51 and the value is the TV:
    // capacity 2 with TV 199 gives 200 > 199 and the model passes, while TV 200 gives 200 > 200,
    // which is false, and the model is left out.
    bool ReserveExceeds(int capacity, int value) const { return 100 * capacity > value; }
};

// One model for every type (1 Aircraft .. 4 Vehicle) and task (1 Attack ..
// 4 Transport), named by both, e.g. "V/FS".
class ModelListKinds : public ::testing::Test {
protected:
    // Index 0 of both name tables is empty so that indexes 1 to 4 match the type and task numbers;
    // every model gets affiliation 1 and TV 100, so only type and task decide the outcome.
    void SetUp() override
    {
        const char* types[] = {"", "A", "Z", "I", "V"};
        const char* tasks[] = {"", "AT", "FS", "RE", "TR"};
        // Sixteen models in all; for example, type 4 with task 2 is named "V/FS".
        for (int type = 1; type <= 4; ++type)
            for (int task = 1; task <= 4; ++task)
                Append(list, ModelBuilder()
                                 .Name(std::string(types[type]) + "/" + tasks[task])
                                 .Type(type)
                                 .Task(task)
                                 .Affiliation(1)
                                 .TV(100));
    }

    // Returns a set, so tests that use the fixture ignore result order.
    std::set<std::string> Names(const ModelFilterSettings& settings)
    {
        list.SetFilter(settings);
        const std::vector<std::string> names = ResultNames(list);
        return {names.begin(), names.end()};
    }

    // Filled afresh by SetUp for each test of the fixture.
    ModelList list;
};

}  // namespace

TEST_F(ModelListKinds, EachSquadKindTakesItsTypesAndTasks)
{
    struct KindCase {
        const char* label;
        bool primary;
        int task;
        std::set<std::string> names;
    };
    // Three squad kinds admit this same set: the ZEK and vehicle models of every task except
    // Transport.
    const std::set<std::string> zekAndVehicleCombat = {"Z/AT", "Z/FS", "Z/RE", "V/AT", "V/FS", "V/RE"};
    // The none kinds and an unknown kind 6 admit no model, so their expected sets are empty.
    const KindCase cases[] = {
        {"primary Attack", true, PS_ATTACK, zekAndVehicleCombat},
        {"primary Infantry", true, PS_INFANTRY, {"I/AT", "I/FS", "I/RE"}},
        {"primary Mech. Infantry", true, PS_MECH_INFANTRY, {"I/AT", "A/TR", "Z/TR", "V/TR"}},
        {"primary Specialist",
         true,
         PS_SPECIALIST,
         {"A/AT", "A/FS", "A/RE", "A/TR", "Z/AT", "Z/FS", "Z/RE", "Z/TR", "I/AT", "I/FS", "I/RE", "V/AT", "V/FS",
          "V/RE", "V/TR"}},
        {"secondary Fire Support", false, SS_FIRE_SUPPORT, zekAndVehicleCombat},
        {"secondary Flight", false, SS_FLIGHT, {"A/AT", "A/FS", "A/RE"}},
        {"secondary Mortar", false, SS_MORTAR, {"I/AT", "I/FS", "I/RE", "A/TR", "Z/TR", "V/TR"}},
        {"secondary Recon", false, SS_RECON, zekAndVehicleCombat},
        {"secondary Transport",
         false,
         SS_TRANSPORT,
         {"A/AT", "A/FS", "A/RE", "A/TR", "Z/AT", "Z/FS", "Z/RE", "Z/TR", "V/AT", "V/FS", "V/RE", "V/TR"}},
        {"no primary squad", true, PS_NONE, {}},
        {"no secondary squad", false, SS_NONE, {}},
        {"unknown squad kind", false, 6, {}},
    };
    // The label goes into the failure message, so a failing row names its squad kind.
    for (const KindCase& c : cases)
        EXPECT_EQ(Names(Squad(c.primary, c.task)), c.names) << c.label;
}

TEST_F(ModelListKinds, TaskBoxesNarrowTheTypesOfMixedSquads)
{
    ModelFilterSettings mechAttack = Squad(true, PS_MECH_INFANTRY);
    // Ticking only Attack keeps the infantry half of Mech. Infantry and drops all three
    // transports.
    mechAttack.taskFlags[FT_ATTACK] = true;
    EXPECT_EQ(Names(mechAttack), (std::set<std::string>{"I/AT"}));

    ModelFilterSettings mechTransport = Squad(true, PS_MECH_INFANTRY);
    mechTransport.taskFlags[FT_TRANSPORT] = true;
    // Ticking Transport keeps only the transport half: the aircraft, ZEK and vehicle transports.
    EXPECT_EQ(Names(mechTransport), (std::set<std::string>{"A/TR", "Z/TR", "V/TR"}));

    ModelFilterSettings mortarRecon = Squad(false, SS_MORTAR);
    mortarRecon.taskFlags[FT_RECON] = true;
    // Mortar admits infantry of three tasks plus the transports; Recon narrows that to the single
    // infantry recon model.
    EXPECT_EQ(Names(mortarRecon), (std::set<std::string>{"I/RE"}));

    // Mech. Infantry never takes Fire Support or Recon, even when ticked.
    ModelFilterSettings mechFireSupport = Squad(true, PS_MECH_INFANTRY);
    mechFireSupport.taskFlags[FT_FIRE_SUPPORT] = true;
    EXPECT_TRUE(Names(mechFireSupport).empty());
}

TEST_F(ModelListKinds, ForcedTypeReplacesTheSquadTypes)
{
    ModelFilterSettings noSquad = Squad(false, SS_NONE);
    // No squad kind admits nothing on its own, yet forced type 2 admits all four ZEK models of
    // every task.
    noSquad.forcedType = 2;
    EXPECT_EQ(Names(noSquad), (std::set<std::string>{"Z/AT", "Z/FS", "Z/RE", "Z/TR"}));

    // Infantry admitted by the squad stays unless the forced type is exclusive.
    ModelFilterSettings mortar = Squad(false, SS_MORTAR);
    mortar.forcedType = 4;
    // Forced type 4 takes the place of Mortar's transport types, so A/TR and Z/TR drop out while
    // V/TR stays, and the infantry remains.
    EXPECT_EQ(Names(mortar), (std::set<std::string>{"I/AT", "I/FS", "I/RE", "V/TR"}));
    mortar.forcedTypeExclusive = true;
    // Exclusive also drops the infantry that Mortar admitted, leaving only the forced type.
    EXPECT_EQ(Names(mortar), (std::set<std::string>{"V/TR"}));

    ModelFilterSettings outOfRange = Squad(true, PS_SPECIALIST);
    // No model in the grid has type 5, so an exclusive type 5 leaves nothing, even under the wide
    // Specialist squad.
    outOfRange.forcedType = 5;
    outOfRange.forcedTypeExclusive = true;
    EXPECT_TRUE(Names(outOfRange).empty());
}

TEST(ModelList, SA62IsOnlyForPrimarySpecialistSquads)
{
    ModelList list;
    Append(list, ModelBuilder().Name("Barred").Type(2).Task(1).Affiliation(1).SA(62));
    Append(list, ModelBuilder().Name("Barred Transport").Type(4).Task(4).Affiliation(1).SA(62));
    // Runs tasks 1 to 5 on both sides; both models carry SA 62 and pass only for the primary
    // Specialist task, whatever their own type or task.
    for (const bool primary : {true, false}) {
        for (int task = 1; task <= 5; ++task) {
            list.SetFilter(Squad(primary, task));
            const bool specialist = primary && task == PS_SPECIALIST;
            EXPECT_EQ(list.GetResultCount(), specialist ? 2 : 0) << (primary ? "primary " : "secondary ") << task;
        }
    }
}

TEST(ModelList, InfantryTransportsNeverPass)
{
    ModelList list;
    // An infantry model of movement class 1 with the transport task.
    Append(list, ModelBuilder().Name("Carrier").Type(3).MovementClass(1).Task(4).Affiliation(1));
    for (const bool primary : {true, false}) {
        // Tasks 0 to 5 on both sides, the none kinds included, with forced type 3 so that infantry
        // is in range; the count stays 0 every time.
        for (int task = 0; task <= 5; ++task) {
            ModelFilterSettings settings = Squad(primary, task);
            settings.forcedType = 3;
            list.SetFilter(settings);
            EXPECT_EQ(list.GetResultCount(), 0);
        }
    }
}

TEST(ModelList, AffiliationFlagsMapIdsAndZeroPassesNone)
{
    ModelList list;
    // Adds -1, 0 and 10 next to 1 to 9 in a shuffled order; the expected vectors below show result
    // order, which is by name.
    for (const int id : {1, 8, 2, 3, 4, 5, 6, 7, -1, 9, 0, 10})
        Append(list, ModelBuilder().Name(wxString::Format("%d", id)).Affiliation(id));

    // Flag k admits exactly its affiliation (the eighth also the models' own).
    const std::vector<std::vector<std::string>> admitted = {{"1"}, {"8"}, {"2"}, {"3"}, {"4"},
                                                            {"5"}, {"6"}, {"-1", "7"}, {"9"}};
    // Flag k admits the affiliation in row k of the table, so flag 1 admits 8 and flag 7 admits
    // both 7 and -1.
    for (int flag = 0; flag < FA_COUNT; ++flag) {
        ModelFilterSettings settings = Squad(true, PS_ATTACK);
        // Only one flag is ticked on each pass.
        settings.affiliationFlags[static_cast<std::size_t>(flag)] = true;
        list.SetFilter(settings);
        EXPECT_EQ(ResultNames(list), admitted[static_cast<std::size_t>(flag)]) << "flag " << flag;
    }
    // No flag ticked means every flag, but affiliations 0 and 10 still fail.
    list.SetFilter(Squad(true, PS_ATTACK));
    EXPECT_EQ(ResultNames(list), (std::vector<std::string>{"-1", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // GetFilter returns the settings as SetFilter completed them: the untouched affiliation and
    // task flags come back ticked, checked here for FA_9 and FT_FIRE_SUPPORT.
    const ModelFilterSettings& completed = list.GetFilter();
    EXPECT_TRUE(completed.affiliationFlags[FA_9]);
    EXPECT_TRUE(completed.taskFlags[FT_FIRE_SUPPORT]);
}

TEST(ModelList, RangesClassOfficialAndTransportCapacity)
{
    ModelList list;
    Append(list, ModelBuilder().Name("Cheap").TV(10).Size(1).Affiliation(1).Official(true));
    Append(list, ModelBuilder().Name("Dear").TV(11).Size(12).Affiliation(1));
    Append(list, ModelBuilder().Name("Tiny").TV(10).Size(0).Affiliation(1).Official(true));
    Append(list, ModelBuilder().Name("Light").Type(3).MovementClass(1).Affiliation(1).Official(true));
    Append(list, ModelBuilder().Name("Powered").Type(3).MovementClass(3).Affiliation(1).Official(true));
    Append(list, ModelBuilder().Name("Lorry").Type(4).Task(4).TV(150).SA(51).SA(51).Affiliation(1));

    ModelFilterSettings settings = Squad(true, PS_SPECIALIST);
    // TV 0 to 10 keeps Cheap at exactly 10 and drops Dear at 11 and Lorry at 150; Tiny, with size
    // 0, is absent even though its TV is 10.
    settings.tvMin = 0;
    settings.tvMax = 10;
    list.SetFilter(settings);
    EXPECT_EQ(ResultNames(list), (std::vector<std::string>{"Cheap", "Light", "Powered"}));

    settings = Squad(true, PS_SPECIALIST);
    // Among the infantry, class 3 keeps Powered, of movement class 3, and drops Light; the size
    // floor of 6 drops Cheap at 1, while Dear at 12 stays.
    settings.infantryClass = 3;
    settings.sizeMin = 6;
    list.SetFilter(settings);
    EXPECT_EQ(ResultNames(list), (std::vector<std::string>{"Dear", "Lorry", "Powered"}));
    settings.infantryClass = 4;  // no infantry has it
    list.SetFilter(settings);
    EXPECT_EQ(ResultNames(list), (std::vector<std::string>{"Dear", "Lorry"}));

    settings = Squad(true, PS_SPECIALIST);
    // Tiny is official but is absent here, as in every case of this test.
    settings.officialOnly = true;
    list.SetFilter(settings);
    EXPECT_EQ(ResultNames(list), (std::vector<std::string>{"Cheap", "Light", "Powered"}));

    settings = Squad(true, PS_SPECIALIST);
    // Lorry carries SA 51 twice and is the only model that reaches 2; CountResultTransportSA
    // reports that count for result 0.
    settings.minTransportSA = 2;
    list.SetFilter(settings);
    EXPECT_EQ(ResultNames(list), (std::vector<std::string>{"Lorry"}));
    EXPECT_EQ(list.CountResultTransportSA(0), 2);
}

TEST(ModelList, ReserveTableCapsTransportsByCapacity)
{
    ModelList list;
    Append(list, ModelBuilder().Name("Walker").Type(2).Task(1).TV(500).Affiliation(1));
    Append(list, ModelBuilder().Name("Pair").Type(4).Task(4).TV(199).SA(51).SA(51).Affiliation(1));
    Append(list, ModelBuilder().Name("Costly Pair").Type(4).Task(4).TV(200).SA(51).SA(51).Affiliation(1));
    Append(list, ModelBuilder().Name("Single").Type(4).Task(4).TV(99).SA(51).Affiliation(1));

    FakeReserveTable table;
    ModelFilterSettings settings = Squad(true, PS_SPECIALIST);
    // Costly Pair fails because capacity 2 gives 200, which does not exceed its TV of 200; Pair at
    // 199, Single at 99 with capacity 1, and Walker, which has no SA 51, all pass.
    settings.reserveTable = &table;
    list.SetFilter(settings);
    EXPECT_EQ(ResultNames(list), (std::vector<std::string>{"Pair", "Single", "Walker"}));

    // With no table, no reserve check applies and all four models pass.
    settings.reserveTable = nullptr;
    list.SetFilter(settings);
    EXPECT_EQ(list.GetResultCount(), 4);
}

TEST(ModelList, ArgumentFormKeepsTheOrderOfTheSettings)
{
    ModelList list;
    Append(list, ModelBuilder().Name("Wanted").Type(2).Task(2).Affiliation(8).Official(true).TV(50));
    Append(list, ModelBuilder().Name("Other Task").Type(2).Task(3).Affiliation(8).Official(true).TV(50));
    Append(list, ModelBuilder().Name("Other Faction").Type(2).Task(2).Affiliation(2).Official(true).TV(50));
    Append(list, ModelBuilder().Name("User").Type(2).Task(2).Affiliation(8).TV(50));
    Append(list, ModelBuilder().Name("Dear").Type(2).Task(2).Affiliation(8).Official(true).TV(61));
    Append(list, ModelBuilder().Name("Lorry").Type(4).Task(4).Affiliation(8).Official(true).TV(50).SA(51));

    FakeReserveTable table;
    // Positional form; only Wanted passes, because every other model differs from it in one
    // property: task, affiliation, official flag, TV (61 is above the maximum of 60), or type and
    // task.
    list.SetFilter(true, 3, false, SS_FIRE_SUPPORT, 40, 60, 1, 12, false, true, false, false, false, true, false,
                   false, false, false, false, false, false, 0, 0, &table, false, 0);
    EXPECT_EQ(ResultNames(list), (std::vector<std::string>{"Wanted"}));
    // The faction id is kept in the stored settings exactly as passed.
    EXPECT_EQ(list.GetFilter().factionId, 3);

    // Transport squad with a forced vehicle, its capacity floor and no table.
    list.SetFilter(true, 0, false, SS_TRANSPORT, 0, 9999, 1, 12, false, false, false, false, false, false, false,
                   false, false, false, false, false, false, 0, 4, nullptr, true, 1);
    // Only Lorry passes: a vehicle with the transport task and one SA 51.
    EXPECT_EQ(ResultNames(list), (std::vector<std::string>{"Lorry"}));
}

TEST(ModelList, SortsAreStableInBothDirections)
{
    ModelList list;
    Append(list, ModelBuilder().Name("b").Type(2).Affiliation(1).TV(30));
    Append(list, ModelBuilder().Name("a").Type(2).Affiliation(1).TV(40));
    Append(list, ModelBuilder().Name("c").Type(2).Affiliation(1).TV(20));
    Append(list, ModelBuilder().Name("a").Type(4).Affiliation(1).TV(10));
    Append(list, ModelBuilder().Name("ab").Type(4).Affiliation(1).TV(50));
    // Reads the results as TVs, which are all different, so each model stays identifiable where
    // names repeat.
    auto order = [&list]() {
        std::vector<int> tvs;
        for (int i = 0; i < list.GetResultCount(); ++i)
            tvs.push_back(list.GetResultTV(i));
        return tvs;
    };

    // After a filter: the current column (name, ascending), ties in library order.
    list.SetFilter(Squad(true, PS_ATTACK));
    // The name order is a, a, ab, b, c; the two "a" models keep library order, TV 40 before TV 10.
    EXPECT_EQ(order(), (std::vector<int>{40, 10, 50, 30, 20}));

    list.SortByColumn(MS_TYPE);
    EXPECT_TRUE(list.IsSortAscending());
    // Type ascending keeps the previous (name) order among equal types.
    EXPECT_EQ(order(), (std::vector<int>{40, 30, 20, 10, 50}));

    // The same column again: descending, equal types still in their order.
    list.SortByColumn(MS_TYPE);
    // The same column a second time turns the order to descending.
    EXPECT_FALSE(list.IsSortAscending());
    // Type 4 (10, 50) now comes before type 2 (40, 30, 20), and within each type the previous
    // order holds.
    EXPECT_EQ(order(), (std::vector<int>{10, 50, 40, 30, 20}));

    // Name ascending keeps the descending-type order among equal names (not
    // the library order).
    list.SortByColumn(MS_NAME);
    EXPECT_TRUE(list.IsSortAscending());
    EXPECT_EQ(order(), (std::vector<int>{10, 40, 50, 30, 20}));

    // A new filter sorts by the current column with ties in library order.
    list.SortByColumn(MS_TV);
    // Two clicks on TV leave it descending, and the filter that follows keeps that column and
    // direction.
    list.SortByColumn(MS_TV);
    list.SetFilter(Squad(true, PS_ATTACK));
    EXPECT_EQ(order(), (std::vector<int>{50, 40, 30, 20, 10}));

    // A column outside the grid leaves the order as it is.
    list.SortByColumn(9);
    EXPECT_EQ(order(), (std::vector<int>{50, 40, 30, 20, 10}));
}

TEST(ModelList, SortByTypeTwiceIsDescendingWithTiesInLibraryOrder)
{
    ModelList list;
    Append(list, ModelBuilder().Name("Zb").Type(2).Affiliation(1));
    Append(list, ModelBuilder().Name("Vb").Type(4).Affiliation(1));
    Append(list, ModelBuilder().Name("A").Type(1).Affiliation(1));
    Append(list, ModelBuilder().Name("Za").Type(2).Affiliation(1));
    Append(list, ModelBuilder().Name("Va").Type(4).Affiliation(1));
    // Sorting before the first filter only picks the column; SetFilter then sorts by it, with ties
    // in library order (Zb before Za, Vb before Va).
    list.SortByColumn(MS_TYPE);
    list.SetFilter(Squad(true, PS_SPECIALIST));
    EXPECT_EQ(ResultNames(list), (std::vector<std::string>{"A", "Zb", "Za", "Vb", "Va"}));
    list.SortByColumn(MS_TYPE);
    // Descending keeps ties in their previous order, which here is library order.
    EXPECT_EQ(ResultNames(list), (std::vector<std::string>{"Vb", "Va", "Zb", "Za", "A"}));
}

TEST(ModelList, BudgetQueriesOverTheResults)
{
    ModelList list;
    list.SetFilter(Squad(true, PS_ATTACK));
    // An empty result list gives no cheapest model, an affiliation count of 1 and nothing
    // affordable.
    EXPECT_EQ(list.GetCheapestResult(), nullptr);
    EXPECT_EQ(list.CountResultAffiliations(), 1);
    EXPECT_EQ(list.CountAffordable(2, 5), 0);

    Append(list, ModelBuilder().Name("A").Affiliation(3).TV(80));
    Model* first60 = Append(list, ModelBuilder().Name("B").Affiliation(9).TV(60));
    Append(list, ModelBuilder().Name("C").Affiliation(4).TV(60));
    list.SetFilter(Squad(true, PS_ATTACK));

    struct AffordCase {
        int weight;
        int budget;
        int count;
    };
    // The results have TVs 80, 60 and 60; a budget of 0 or below affords none of them.
    const AffordCase cases[] = {{2, 5, 3}, {2, 0, 0}, {3, 4, 2}, {5, 5, 1}, {1, 100, 3}, {2, -1, 0}};
    for (const AffordCase& c : cases)
        EXPECT_EQ(list.CountAffordable(c.weight, c.budget), c.count) << c.weight << " of " << c.budget;

    // Two results share the lowest TV of 60; by name order, B is first, so B is the one returned.
    EXPECT_EQ(list.GetCheapestResult(), first60);
    EXPECT_EQ(list.GetWeightedCount(4), 4 + 1 + 4);
    // Affiliations 3, 9 and 4 give 2 here, while the list with only affiliation 9 further down
    // gives 1.
    EXPECT_EQ(list.CountResultAffiliations(), 2);
    EXPECT_TRUE(list.HasResultWithAffiliation(9));
    EXPECT_FALSE(list.HasResultWithAffiliation(1));

    ModelList other;
    Append(other, ModelBuilder().Affiliation(1));
    Append(other, ModelBuilder().Affiliation(1));
    Append(other, ModelBuilder().Affiliation(3));
    other.SetFilter(Squad(true, PS_ATTACK));
    // A repeated affiliation counts once: 1, 1 and 3 give 2.
    EXPECT_EQ(other.CountResultAffiliations(), 2);

    ModelList nines;
    Append(nines, ModelBuilder().Affiliation(9));
    nines.SetFilter(Squad(true, PS_ATTACK));
    EXPECT_EQ(nines.CountResultAffiliations(), 1);
}

TEST(ModelList, CostsOfSeveralUnits)
{
    // The cost is count × TV, so 3 × 40 = 120; counts of zero or below cost 0.
    EXPECT_EQ(ModelList::CostOf(3, 40), 120);
    EXPECT_EQ(ModelList::CostOf(0, 40), 0);
    EXPECT_EQ(ModelList::CostOf(-2, 40), 0);
    // With the flag set, the first unit costs 100 and the others 40 each: 100 + 2 × 40 = 180.
    // Without the flag, all three cost 40.
    EXPECT_EQ(ModelList::CostWithFirst(3, 40, true, 100), 180);
    EXPECT_EQ(ModelList::CostWithFirst(3, 40, false, 100), 120);
    EXPECT_EQ(ModelList::CostWithFirst(1, 40, true, 100), 100);
    EXPECT_EQ(ModelList::CostWithFirst(0, 40, true, 100), 0);
}

TEST(ModelList, ResultAccessorsAndLookups)
{
    ModelList list;
    Append(list, ModelBuilder().Name("Scout").Type(4).Task(3).Size(4).TV(70).Affiliation(1));
    Model* hunter = Append(list, ModelBuilder().Name("Hunter").Type(2).Task(1).Size(8).TV(90).Affiliation(1));
    // A null model is refused and does not add to the library count.
    EXPECT_EQ(list.AppendModel(nullptr), nullptr);
    EXPECT_EQ(list.GetLibraryCount(), 2);

    EXPECT_EQ(list.GetResultCount(), 0);  // nothing before the first filter
    EXPECT_EQ(list.GetResult(0), nullptr);
    list.SetFilter(Squad(true, PS_ATTACK));
    ASSERT_EQ(list.GetResultCount(), 2);
    // Results sort by name, so Hunter is result 0 and Scout is result 1; an index below 0 gives
    // result 0.
    EXPECT_EQ(list.GetResult(-3), hunter);  // below 0: the first
    EXPECT_EQ(list.GetResultName(1), "Scout");
    EXPECT_EQ(list.GetResultType(1), 4);
    EXPECT_EQ(list.GetResultTask(1), 3);
    EXPECT_EQ(list.GetResultSize(1), 4);
    EXPECT_EQ(list.GetResultTV(1), 70);
    // An index past the end gives null and an empty name.
    EXPECT_EQ(list.GetResult(2), nullptr);
    EXPECT_EQ(list.GetResultName(2), "");

    // Lookup by name is exact and case-sensitive; a lowercase name or a prefix finds nothing.
    EXPECT_EQ(list.FindModelByName("Hunter"), hunter);
    EXPECT_EQ(list.FindModelByName("hunter"), nullptr);
    EXPECT_EQ(list.FindModelByName("Hunte"), nullptr);

    // FreeModels clears both the library and the results, so name lookups find nothing afterwards.
    list.FreeModels();
    EXPECT_EQ(list.GetLibraryCount(), 0);
    EXPECT_EQ(list.GetResultCount(), 0);
    EXPECT_EQ(list.FindModelByName("Hunter"), nullptr);
}

TEST(ModelList, AffiliationOfSquadMembers)
{
    ModelList list;
    struct AllowCase {
        int affiliation;
        int faction;
        int squadClass;
        int squadTask;
        int doctrine;
        bool allowed;
    };
    const AllowCase cases[] = {
        {3, 3, 0, 1, 0, true},   // the force's own faction
        {3, 4, 0, 1, 0, false},  // another faction
        {4, 1, 1, 2, 2, true},   // doctrine 2 admits affiliation 4
        {5, 1, 0, 4, 3, true},   // doctrine 3 Specialist squads: affiliation 5 only
        {1, 1, 0, 4, 3, false},
        {5, 1, 1, 4, 3, false},  // a secondary squad of task 4 is no Specialist squad
        {-1, 7, 0, 1, 0, true},  // the models' own affiliation needs faction 7
        {-1, 3, 0, 1, 0, false},
        {9, 3, 0, 1, 0, true},   // affiliation 9 while the filter admits it
        {0, 3, 0, 1, 0, false},
        {0, 0, 0, 1, 0, true},
    };
    // No affiliation flag is ticked, so all of them count as ticked for the cases above.
    list.SetFilter(Squad(true, PS_ATTACK));  // every affiliation flag
    for (const AllowCase& c : cases) {
        // Each case builds a local model that is never appended; only its affiliation changes from
        // case to case.
        const Model model = ModelBuilder().Affiliation(c.affiliation).Build();
        EXPECT_EQ(list.IsModelAllowedForAffiliation(&model, c.faction, c.squadClass, c.squadTask, c.doctrine),
                  c.allowed)
            << "affiliation " << c.affiliation << " faction " << c.faction;
    }
    const Model nine = ModelBuilder().Affiliation(9).Build();
    ModelFilterSettings without9 = Squad(true, PS_ATTACK);
    // Ticking only FA_3 leaves affiliation 9 unticked, so the same model that passed in the loop
    // is now refused.
    without9.affiliationFlags[FA_3] = true;
    list.SetFilter(without9);
    EXPECT_FALSE(list.IsModelAllowedForAffiliation(&nine, 3, 0, 1, 0));
    // A null model is refused.
    EXPECT_FALSE(list.IsModelAllowedForAffiliation(nullptr, 3, 0, 1, 0));
}
