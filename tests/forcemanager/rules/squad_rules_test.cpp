/*
 * Tests the squad size table and the squad rule checks that read it, using factions written to a
 * temporary data folder and models made with the model builder. The size-table tests load fixture
 * factions, fill a SquadSizeTable from them, and compare every row read at a given faction and
 * doctrine position against the table's defaults. The rule-check tests build squads from small
 * model kinds and run CheckSquadRules with a context that points at a size table. They compare the
 * returned text, and later tests cover transport loading counts and the generator's
 * primary/secondary squad ratio.
 */
#include <array>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogues/faction_table.h"
#include "fixtures/factions_fixture.h"
#include "force/squad.h"
#include "generator/generator_options.h"
#include "rules/squad_rules.h"
#include "saved_files/model_builder.h"
#include "temp_base_folder.h"

namespace {

// ------------------------------------------------------------ size limits

class SquadSizeTableTest : public ::testing::Test {
protected:
    // Ten factions 0..9, each with squad sizes 5, 10, 10, 10, 10 unless changed.
    void Load(std::vector<FactionFixture> list)
    {
        // Writes the fixtures as a factions data file, loads it back for the force manager and
        // builds the table from the result. A failing ASSERT here only leaves this helper, so Init
        // is never reached with a half-loaded FactionTable.
        base.Write("data/factions.dat", FactionsFileBytes(list));
        ASSERT_EQ(LoadFactionsFile(base.File("data/factions.dat"), factions, AppKind::ForceManager),
                  DataFileStatus::Ok);
        table.Init(factions);
    }
    static std::vector<FactionFixture> TenFactions()
    {
        std::vector<FactionFixture> list;
        for (int f = 0; f < 10; ++f)
            list.push_back({wxString::Format("F%i", f), "", {5, 10, 10, 10, 10}, false, {}, {}});
        return list;
    }
    // Reads one column of the table: every row from 0 to ROWS-1 for a fixed faction and position,
    // in row order. The result compares whole against Defaults().
    std::vector<int> Rows(int faction, int position) const
    {
        std::vector<int> rows;
        for (int row = 0; row < SquadSizeTable::ROWS; ++row)
            rows.push_back(table.Get(row, faction, position));
        return rows;
    }
    // Copies the DEFAULTS array into a vector so it compares directly with what Rows() returns.
    static std::vector<int> Defaults()
    {
        return {SquadSizeTable::DEFAULTS.begin(), SquadSizeTable::DEFAULTS.end()};
    }

    TempBaseFolder base;
    FactionTable factions;
    SquadSizeTable table;
};

TEST_F(SquadSizeTableTest, AFactionsOwnSizesAtPositionsOneAndTwoWithTheirCaps)
{
    Load(TenFactions());
    // The sizes 5, 10, 10, 10, 10 spread over sixteen rows in groups of four. Rows 0-3 take the
    // first size 5 and rows 4-7 take 10, while rows 8-11 read 8 and rows 12-15 read 6, so larger
    // sizes are held at those values.
    const std::vector<int> own = {5, 5, 5, 5, 10, 10, 10, 10, 8, 8, 8, 8, 6, 6, 6, 6};
    // Position 0 of faction 3, and all three positions of factions 0, 7 and 9, read only defaults.
    // A faction's own sizes therefore appear here only at positions 1 and 2 of faction 3.
    EXPECT_EQ(Rows(3, 0), Defaults());
    EXPECT_EQ(Rows(3, 1), own);
    EXPECT_EQ(Rows(3, 2), own);
    for (int f : {0, 7, 9})
        for (int p = 0; p <= 2; ++p)
            EXPECT_EQ(Rows(f, p), Defaults()) << "faction " << f << " position " << p;
}

TEST_F(SquadSizeTableTest, TheTwoFactionAdjustments)
{
    std::vector<FactionFixture> list = TenFactions();
    // Faction 5's first size of 6 shows at row 0 only for position 2, while position 1 keeps 5;
    // row 1 reads 6 at both positions.
    list[5].squadSizes = {6, 10, 10, 10, 10};
    // Faction 2's fourth size is 9. At position 2, rows 8-11 read 10 against 8 at position 1, and
    // row 4 reads 12, two above the 10 it has elsewhere.
    list[2].squadSizes = {5, 10, 10, 9, 10};
    Load(list);
    EXPECT_EQ(table.Get(0, 5, 1), 5);
    EXPECT_EQ(table.Get(0, 5, 2), 6);
    EXPECT_EQ(table.Get(1, 5, 1), 6);
    EXPECT_EQ(table.Get(1, 5, 2), 6);
    for (int row = 8; row <= 11; ++row) {
        EXPECT_EQ(table.Get(row, 2, 2), 10) << row;  // capped to 8, then two up
        EXPECT_EQ(table.Get(row, 2, 1), 8) << row;
    }
    EXPECT_EQ(table.Get(4, 2, 2), 12);
}

TEST_F(SquadSizeTableTest, EveryReadOutsideTheWrittenEntriesGivesTheDefaults)
{
    Load(TenFactions());
    // No doctrine chosen (-1), positions 3 to 9 never written, factions beyond
    // the file and beyond the table.
    for (int p : {-1, 3, 9, 10})
        EXPECT_EQ(Rows(3, p), Defaults()) << "position " << p;
    for (int f : {-1, 10, 49, 50, 1000})
        EXPECT_EQ(Rows(f, 1), Defaults()) << "faction " << f;
    // A row outside 0..ROWS-1 reads 0 rather than a default; row 16 is one past the last row.
    EXPECT_EQ(table.Get(-1, 3, 1), 0);
    EXPECT_EQ(table.Get(16, 3, 1), 0);
}

// ------------------------------------------------------------ rule check

// Model kinds the rule tables speak of; type and task as the model file codes them.
struct Kind {
    int type;
    int task;
    // Infantry kinds use 1 or 3 here to tell light from powered infantry, as the kind comments
    // below say.
    int movementClass = 1;
    // Number of SA 51 entries that Make adds to the model; the kind comments equate this count
    // with transport capacity.
    int transportSA = 0;
    // Adds one SA 9 entry, which the loading test treats as marking a bulky member.
    bool bulky = false;
};
const Kind A{2, 1};         // ZEK, Attack
const Kind F{2, 2};         // ZEK, Fire Support
const Kind R{2, 3};         // ZEK, Recon
const Kind T{4, 4};         // Vehicle, Transport, no capacity
const Kind LI{3, 1, 1};     // Light infantry, Attack
const Kind PI{3, 1, 3};     // Powered infantry, Attack
const Kind IF{3, 2, 1};     // Light infantry, Fire Support
const Kind T4{4, 4, 1, 4};  // Vehicle, Transport, capacity 4
const Kind AIR{1, 1};       // Aircraft, Attack

class SquadRulesTest : public ::testing::Test {
protected:
    // Builds a squad of the given class and task, then adds one fresh model per kind, named M0, M1
    // and so on by running model count. Squads and models live in deques because adding at a
    // deque's end keeps references to existing elements valid. That keeps the model pointers given
    // to AddModel, and the Squad& returned, usable while later calls add more.
    Squad& Make(int squadClass, int task, const std::vector<Kind>& kinds)
    {
        squads.emplace_back();
        Squad& squad = squads.back();
        squad.Init(0, squadClass, task);
        for (const Kind& k : kinds) {
            ModelBuilder b;
            b.Name(wxString::Format("M%zu", models.size())).Type(k.type).Task(k.task).MovementClass(k.movementClass);
            for (int n = 0; n < k.transportSA; ++n)
                b.SA(51);
            if (k.bulky)
                b.SA(9);
            models.push_back(b.Build());
            squad.AddModel(&models.back());
        }
        return squad;
    }
    static std::vector<Kind> Times(int n, const Kind& k) { return std::vector<Kind>(static_cast<std::size_t>(n), k); }
    static std::vector<Kind> Join(std::vector<Kind> a, const std::vector<Kind>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // Builds a context pointing at the fixture's table and the given doctrine, runs the check on a
    // fresh squad and converts the text for a plain string comparison.
    std::string Check(int squadClass, int task, const std::vector<Kind>& kinds, int doctrineId = 0)
    {
        SquadRuleContext context;
        context.limits = &limits;
        context.doctrineId = doctrineId;
        return CheckSquadRules(Make(squadClass, task, kinds), context).ToStdString();
    }

    SquadSizeTable limits;  // the defaults everywhere
    std::deque<Model> models;
    std::deque<Squad> squads;
};

TEST_F(SquadRulesTest, EmptySquadsGiveTheirMinimum)
{
    struct Case {
        int squadClass, task, doctrine;
        const char* text;
    };
    // Each row gives the class, task and doctrine for a squad with no members, plus the expected
    // text. Class 1 task 2 needs 2 members by default but only 1 under doctrine 7, and class 0
    // task 4 needs 1 by default but 4 under doctrine 3.
    const Case cases[] = {
        {0, 1, 0, "ERR: Min Size 4"}, {0, 2, 0, "ERR: Min Size 4"}, {0, 3, 0, "ERR: Min Size 4"},
        {0, 4, 0, "ERR: Min Size 1"}, {1, 1, 0, "ERR: Min Size 4"}, {1, 2, 0, "ERR: Min Size 2"},
        {1, 2, 7, "ERR: Min Size 1"}, {1, 3, 0, "ERR: Min Size 3"}, {1, 4, 0, "ERR: Min Size 4"},
        {1, 5, 0, "ERR: Min Size 4"}, {0, 4, 3, "ERR: Min Size 4"},  // Specialist as Attack under doctrine 3
        {0, 0, 0, "OK"},              {2, 1, 0, "ERR: Min Size 4"},  // any class but 0 is secondary
        {1, 6, 0, "OK"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check(c.squadClass, c.task, {}, c.doctrine), c.text)
            << "class " << c.squadClass << " task " << c.task << " doctrine " << c.doctrine;
}

TEST_F(SquadRulesTest, OtherTaskAndSizeRulesInTheirOrder)
{
    struct Case {
        int squadClass, task;
        std::vector<Kind> kinds;
        int doctrine;
        const char* text;
    };
    // The rows are ordered so that one rule is seen to win over another. Four Attack plus F and R
    // is six members, so the second non-Attack model trips Max OTH 1. Under doctrine 3 the same
    // squad reports Max Size 4, and a fifth Attack model makes Max Size 6 come out before the
    // non-Attack count.
    const std::vector<Case> cases = {
        {0, 1, Join(Times(3, A), {F, F}), 0, "ERR: Max OTH 1"},
        {0, 1, Join(Times(4, A), {F, R}), 0, "ERR: Max OTH 1"},
        {0, 1, Join(Times(4, A), {F, R}), 3, "ERR: Max Size 4"},
        {0, 1, Join(Times(5, A), {F, R}), 0, "ERR: Max Size 6"},
        {0, 1, Join(Times(4, A), {F}), 0, "OK"},
        {0, 1, Join(Times(4, A), {T, T, T}), 0, "OK"},  // transports count neither way
        {0, 1, Times(3, A), 0, "ERR: Min Size 4"},
        {1, 1, Join(Times(4, F), {A, A}), 0, "ERR: Min FS 5"},
        {1, 1, Join(Times(5, F), {A, A}), 0, "ERR: Max Size 6"},
        {1, 1, Times(4, F), 0, "OK"},
        {1, 4, Join(Times(4, R), {A, F}), 0, "ERR: Min RCN 5"},
        {1, 4, Join(Times(2, R), {A, F}), 0, "ERR: Max OTH 1"},
        {1, 3, Join(Times(4, F), {A, R}), 0, "ERR: Min FS 5"},
        {1, 3, Times(7, F), 0, "ERR: Max Size 6"},
        {1, 2, {AIR, AIR, AIR}, 0, "ERR: Max Size 2"},
        {1, 2, {AIR}, 7, "OK"},
        {1, 5, Times(7, T), 0, "ERR: Max Size 6"},
        {0, 2, Times(4, IF), 0, "ERR: Min Size 4"},  // only attack infantry counts
        {0, 2, Times(13, LI), 0, "ERR: Max Size 12"},
        {0, 2, Join({PI}, Times(11, LI)), 0, "OK"},
        {0, 2, Times(4, LI), 0, "OK"},
        {0, 3, Join(Times(4, LI), Times(5, T)), 0, "ERR: TRN > 4"},
        {0, 3, Times(9, LI), 0, "ERR: Max Size 8"},
        {0, 3, Join(Times(4, LI), {T4}), 0, "OK"},
        {0, 3, Join(Times(4, LI), {T4, T4}), 0, "ERR: EXCESS TRN"},
        {0, 4, Times(5, T), 0, "ERR: Max Size 4"},  // no infantry: transports are core
        {0, 4, Join({LI}, {T, T}), 0, "ERR: TRN > 1"},
        {0, 4, Join({LI, A}, {T}), 0, "OK"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check(c.squadClass, c.task, c.kinds, c.doctrine), c.text)
            << "class " << c.squadClass << " task " << c.task << " members " << c.kinds.size() << " doctrine "
            << c.doctrine;
}

TEST_F(SquadRulesTest, MortarComparesTransportsWithAllItsInfantry)
{
    // Two Fire Support infantry and one Attack infantry make three infantry, while the ZEK F is
    // not infantry. Four transports exceed those three, and the text reports the infantry count
    // rather than only the attack infantry.
    const std::vector<Kind> kinds = Join(Join(Times(2, IF), {LI}), Join({F}, {T4, T4, T4, T4}));
    EXPECT_EQ(Check(1, 3, kinds), "ERR: TRN > 3");
}

TEST_F(SquadRulesTest, LimitsFollowTheChosenFactionAndPosition)
{
    TempBaseFolder base;
    std::vector<FactionFixture> list;
    for (int f = 0; f < 4; ++f)
        list.push_back({wxString::Format("F%i", f), "", {5, 10, 10, 10, 10}, false, {}, {}});
    base.Write("data/factions.dat", FactionsFileBytes(list));
    FactionTable factions;
    ASSERT_EQ(LoadFactionsFile(base.File("data/factions.dat"), factions, AppKind::ForceManager), DataFileStatus::Ok);
    limits.Init(factions);
    // With this context the limits come from the loaded table, so an Attack squad's minimum and
    // maximum both read 5 instead of the defaults of 4 and 6.
    SquadRuleContext context{&limits, 3, 1, 0};
    EXPECT_EQ(CheckSquadRules(Make(0, 1, Times(4, A)), context), "ERR: Min Size 5");
    EXPECT_EQ(CheckSquadRules(Make(0, 1, Times(6, A)), context), "ERR: Max Size 5");
    context.doctrinePosition = -1;  // no doctrine chosen: the defaults
    EXPECT_EQ(CheckSquadRules(Make(0, 1, Times(4, A)), context), "OK");
}

// ------------------------------------------------------------ transport loading

TEST(TransportLoading, CountsCases)
{
    struct Case {
        int bulky, plain;
        std::vector<int> capacities;
        bool passes;
    };
    // Four plain infantry fill one capacity-4 transport but leave a second one empty, which fails.
    // A bulky member fails with a capacity-1 transport even when a capacity-4 one is also present.
    // Six plain infantry with one capacity-4 transport still pass, and with no infantry a
    // capacity-0 transport or no transport passes.
    const Case cases[] = {
        {0, 4, {4}, true},  {0, 4, {4, 4}, false}, {2, 0, {4}, true},   {1, 0, {1}, false},
        {0, 6, {4}, true},  {1, 1, {3}, true},     {0, 0, {0}, true},   {0, 0, {}, true},
        {3, 0, {4, 2}, true}, {1, 0, {4, 1}, false},
    };
    for (const Case& c : cases) {
        // Counts transports by capacity, using the capacity as the index, so every capacity in the
        // cases must be below TRANSPORT_CAPACITY_SLOTS.
        std::array<int, TRANSPORT_CAPACITY_SLOTS> byCapacity{};
        for (int capacity : c.capacities)
            ++byCapacity[static_cast<std::size_t>(capacity)];
        EXPECT_EQ(TransportsAllCarryInfantry(c.bulky, c.plain, byCapacity), c.passes)
            << c.bulky << " bulky, " << c.plain << " plain, " << c.capacities.size() << " transports";
    }
}

TEST_F(SquadRulesTest, SquadLoadingReadsBulkyMembersAndStaysInsideTheSquad)
{
    Kind bulky = LI;
    bulky.bulky = true;
    // Two bulky infantry share one capacity-4 transport and pass; one bulky member with two such
    // transports fails, just as the plain-count case with two transports does.
    EXPECT_TRUE(SquadTransportsAllCarryInfantry(Make(0, 3, {bulky, bulky, T4}), 2, 1));
    EXPECT_TRUE(SquadTransportsAllCarryInfantry(Make(0, 3, {bulky, bulky, bulky, T4, T4}), 3, 2));
    EXPECT_FALSE(SquadTransportsAllCarryInfantry(Make(0, 3, {bulky, T4, T4}), 1, 2));
    // A transport with more than 13 entries counts as 13 and carries everyone.
    Kind huge = T4;
    huge.transportSA = 20;
    EXPECT_TRUE(SquadTransportsAllCarryInfantry(Make(0, 3, Join(Times(13, LI), {huge})), 13, 1));
    // An infantry member of task Transport counts as infantry and as transport:
    // the transport range reaches past the last member and stops there.
    const Kind carrierInfantry{3, 4, 1, 2};
    Squad& squad = Make(0, 3, {LI, carrierInfantry});
    EXPECT_TRUE(SquadTransportsAllCarryInfantry(squad, 2, 1));
    // Counts larger than this two-member squad, 5 and 7, still pass, because the reading stops at
    // the last member.
    EXPECT_TRUE(SquadTransportsAllCarryInfantry(squad, 5, 7));
    // The same two-member squad, checked as class 0 task 3 with the default table, fails the
    // minimum size of 4.
    EXPECT_EQ(CheckSquadRules(squad, SquadRuleContext{&limits, 0, 0, 0}), "ERR: Min Size 4");
}

// ------------------------------------------------------------ squad ratio

TEST(SquadRatio, CountsTextAndVerdict)
{
    struct Case {
        int primary, secondary, flights, doctrine;
        const char* text;
        bool ok;
    };
    // In every row the verdict is ok exactly when the first shown count is at least the second.
    // Under doctrine 9 a third count appears in brackets and the flights alter the secondary
    // count, so 1 primary, 3 secondary and 2 flights show as 1/2(1).
    const Case cases[] = {
        {0, 0, 0, 0, "0/0", true},       {0, 0, 0, 9, "0/0(0)", true}, {2, 3, 0, 0, "2/3", false},
        {3, 3, 0, 0, "3/3", true},       {1, 3, 2, 9, "1/2(1)", false}, {2, 2, 2, 9, "2/0(2)", true},
        {3, 4, 2, 9, "3/2(2)", true},    {1, 3, 2, 0, "1/3", false},
    };
    for (const Case& c : cases) {
        const GeneratorSquadCounts counts = CountGeneratorSquads(c.primary, c.secondary, c.flights, c.doctrine);
        const SquadRatio ratio = JudgeSquadRatio(counts.primary, counts.secondary, counts.special, c.doctrine);
        EXPECT_EQ(ratio.text, c.text);
        EXPECT_EQ(ratio.ok, c.ok) << c.text;
    }
}

}  // namespace
