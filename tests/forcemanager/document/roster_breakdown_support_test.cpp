// Page 1's sections: the roster, the squad breakdown and the support table.
#include <gtest/gtest.h>

#include "document_fixture.h"
#include "force/number_texts.h"

using namespace document_test;

namespace {

// Builds the full document for a force in one call, for tests that only inspect what was drawn.
std::unique_ptr<PdfDocument> Build(TestForce& force)
{
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    return writer.BuildForceDocument();
}

}  // namespace

// ---------------------------------------------------------------- roster

TEST(ForceRoster, DeckCountsSquadsSigintAndOneArmedBunker)
{
    TestForce force;
    const Model* model = force.Vehicle();
    for (int s = 0; s < 3; ++s)
        force.Buy(force.AddSquad(), model);
    force.support.AddPurchase(5, 1);
    // Support item 5 and two SIGINT items are bought. Only the SIGINT quantity appears in
    // f.sigint.
    force.support.AddPurchase(ForceDocumentWriter::SIGINT_SUPPORT_ID, 2);
    force.AddBunker(1, WEAPON_RAIL);
    // A bunker without a weapon, so only the railed bunker counts as armed.
    force.AddBunker(2);
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    const RosterFigures f = writer.ComputeRosterFigures();
    EXPECT_EQ(f.squads, 3);
    EXPECT_EQ(f.sigint, 2);
    EXPECT_EQ(f.armedBunkers, 1);
    // The expected figures fit deck = squads + sigint + armedBunkers: 3 + 2 + 1 = 6.
    EXPECT_EQ(f.deck, 6);

    const auto pdf = Build(force);
    const PdfDrawOp top = FindText(*pdf, "DECK: 6  C3: 0 [        ] TVP: 3,000");
    // The top line is right-aligned at x 5.26 on the header row, and its TVP carries a thousands
    // separator.
    EXPECT_TRUE(Near(top.x, 5.26) && Near(top.y, 0.065) && top.align == PdfAlign::Right);
    EXPECT_TRUE(HasText(*pdf, "(SIGINT)"));
}

TEST(ForceRoster, OdstCountsTheFirstMemberOfEachSquadOnly)
{
    TestForce force;
    const Model* model = force.Vehicle();
    const int first = force.AddSquad();
    force.Buy(first, model);
    force.Buy(first, model);
    force.BuyUpgrade(first, 0, ForceDocumentWriter::ODST_UPGRADE_ID);
    force.BuyUpgrade(first, 0, UPGRADE_A);
    const int later = force.AddSquad();
    force.Buy(later, model);
    force.Buy(later, model);
    // The later squad's ODST is on member 1, not member 0, so it is not counted. The first squad's
    // counts once despite its other upgrade.
    force.BuyUpgrade(later, 1, ForceDocumentWriter::ODST_UPGRADE_ID);
    // An empty squad checks that a squad with no first member is skipped and not read.
    force.AddSquad();  // no members
    ForceDocumentView view = force.View();
    EXPECT_EQ(ForceDocumentWriter(view).ComputeRosterFigures().odst, 1);
}

TEST(ForceRoster, FactionAndDoctrineTexts)
{
    struct Case {
        const char* faction;
        int factionId;
        bool custom;
        int selection;
        const char* doctrine;
        const char* factionText;
        const char* doctrineText;
    };
    // Doctrine selections 0 and -1 both give an empty doctrine text. The text op at x 1.89 on the
    // faction row must still be drawn, so found holds for every case.
    const Case cases[] = {
        {"Faction 3", 3, false, 0, "None", "FACTION 3", ""},
        {"Faction 3", 3, false, -1, "", "FACTION 3", ""},
        {"Faction 3", 3, false, 1, "Iron Wall", "FACTION 3", "IRON WALL (PAGE 12)"},
        // Every doctrine of a faction shows the page of its doctrine 1.
        {"Faction 3", 3, false, 2, "Storm", "FACTION 3", "STORM (PAGE 12)"},
        // A typed faction reads faction 7's table, whatever id is left over.
        {"Rebels", -1, true, 1, "Free Hand", "REBELS", "FREE HAND (PAGE 31)"},
    };
    for (const Case& c : cases) {
        TestForce force;
        force.Buy(force.AddSquad(), force.Vehicle());
        force.factionText = c.faction;
        force.factionId = c.factionId;
        force.customFaction = c.custom;
        force.doctrineSelection = c.selection;
        force.doctrineName = c.doctrine;
        const auto pdf = Build(force);
        const PdfDrawOp faction = FindText(*pdf, c.factionText);
        EXPECT_TRUE(Near(faction.x, 0.01) && Near(faction.y, 0.23)) << c.faction;
        const std::vector<PdfDrawOp> texts = Texts(*pdf, 1);
        bool found = false;
        for (const PdfDrawOp& op : texts)
            if (Near(op.x, 1.89) && Near(op.y, 0.23)) {
                EXPECT_EQ(op.text, c.doctrineText);
                found = true;
            }
        EXPECT_TRUE(found) << c.doctrine;
    }
}

TEST(ForceRoster, FiguresWithSeparatorsAndTheEmailRegular)
{
    TestForce force;
    force.Buy(force.AddSquad(), force.Vehicle());
    // A total of 10000 with 12000 spent leaves a negative remainder.
    force.budget.SetTotalFromText("10000");
    force.budget.AddSpent(12000, 0, 0);
    force.budget.Recompute();
    const auto pdf = Build(force);
    EXPECT_TRUE(HasText(*pdf, "DECK: 1  C3: 0 [        ] TVP: 10,000"));
    // Overspent: the remainder is negative, with its separator.
    const wxString remaining = AddThousandsSeparators(force.budget.GetRemainingText());
    EXPECT_TRUE(remaining.StartsWith("-") && remaining.Contains(",")) << remaining;
    const PdfDrawOp rest = FindText(*pdf, remaining);
    EXPECT_TRUE(Near(rest.x, 0.86) && Near(rest.y, 0.355));
    // The player's name and short name are bold, while the email is regular and right-aligned at x
    // 6.63.
    EXPECT_TRUE(FindText(*pdf, "Player One").bold);
    EXPECT_TRUE(FindText(*pdf, "P1").bold);
    const PdfDrawOp mail = FindText(*pdf, "p1@example.org");
    EXPECT_FALSE(mail.bold);
    EXPECT_TRUE(Near(mail.x, 6.63) && Near(mail.y, 0.48) && mail.align == PdfAlign::Right);
}

// ---------------------------------------------------------------- breakdown

TEST(SquadBreakdown, LowDetailSquadLinesSubtotalsAndTotal)
{
    TestForce force;
    ModelBuilder b;
    // 1,250 per tank gives 1,250 for squad 0, 2,500 for squad 1's two tanks, and a total of 3,750.
    b.Name("Big Tank").Type(MT_VEHICLE).MovementClass(1).Size(8).TV(1250);
    const Model* tank = force.AddModel(b);
    const int s0 = force.AddSquad(Squad::CLASS_PRIMARY, 1);
    force.Buy(s0, tank);
    const int s1 = force.AddSquad(Squad::CLASS_SECONDARY, 4);
    force.Buy(s1, tank);
    force.Buy(s1, tank);
    force.AddSquad(Squad::CLASS_SECONDARY, 5);  // a squad without units
    // Detail 1 draws squad lines and subtotals but no unit lines, so "1-Big Tank" must be absent.
    force.printDetail = 1;
    const auto pdf = Build(force);

    const PdfDrawOp title = FindText(*pdf, "SQUAD BREAKDOWN");
    EXPECT_TRUE(Near(title.x, 0.01) && Near(title.y, 0.69) && title.align == PdfAlign::Centre);
    EXPECT_TRUE(HasText(*pdf, "Attack Squads"));
    EXPECT_TRUE(HasText(*pdf, "Recon Squads"));
    EXPECT_TRUE(HasText(*pdf, "Transport Squads"));
    EXPECT_FALSE(HasText(*pdf, "Infantry Squads"));
    // One subtotal per block heading checked above: three.
    EXPECT_EQ(CountText(*pdf, "Subtotal"), 3);
    EXPECT_TRUE(HasText(*pdf, force.roster.GetSquadLabel(0)));
    EXPECT_GE(CountText(*pdf, "1,250"), 2);  // a squad line and its subtotal
    EXPECT_GE(CountText(*pdf, "2,500"), 2);
    EXPECT_TRUE(HasText(*pdf, "3,750"));     // the total
    EXPECT_FALSE(HasText(*pdf, "1-Big Tank"));
    // The first block heading sits under the title, the squad line 0.1 lower.
    const PdfDrawOp heading = FindText(*pdf, "Attack Squads");
    EXPECT_TRUE(Near(heading.y, 0.85));
    // The squad line sits one 0.1 row below its block heading: 0.85 + 0.1 = 0.95.
    EXPECT_TRUE(Near(FindText(*pdf, force.roster.GetSquadLabel(0)).y, 0.95));
}

TEST(SquadBreakdown, HighDetailUpgradeTexts)
{
    struct Case {
        const char* what;
        std::vector<int> upgrades;
        const char* text;  // "" for no upgrade line
    };
    const Case cases[] = {
        {"sorted by value 3", {UPGRADE_A, UPGRADE_B}, "B, A."},
        {"value 3 of 10000 is no upgrade line", {UPGRADE_LOW}, ""},
        {"a count when more than one may be bought", {UPGRADE_MULTI, UPGRADE_MULTI}, "Multi 2."},
        {"an Amp names its weapon", {UPGRADE_AMP}, "Amp [Rail Gun]."},
    };
    for (const Case& c : cases) {
        TestForce force;
        const int s = force.AddSquad();
        SquadMember* member = force.Buy(s, force.Vehicle());
        for (int id : c.upgrades)
            force.BuyUpgrade(s, 0, id, 5);
        // The Amp case needs its weapon set on the member, so the text can name it.
        if (c.upgrades[0] == UPGRADE_AMP)
            member->SetAmp(WEAPON_RAIL, 1, 0);
        force.printDetail = 2;
        ForceDocumentView view = force.View();
        ForceDocumentWriter writer(view);
        // UnitUpgradeText is checked directly, then the drawn line is found at the 0.28 indent
        // below its unit line.
        EXPECT_EQ(writer.UnitUpgradeText(*member), c.text) << c.what;
        const auto pdf = writer.BuildForceDocument();
        EXPECT_TRUE(HasText(*pdf, "1-Test Vehicle")) << c.what;
        // An empty expected text means no upgrade line, so there is no position to check.
        if (*c.text) {
            const PdfDrawOp line = FindText(*pdf, c.text);
            EXPECT_TRUE(Near(line.x, 0.28)) << c.what;
        }
    }
}

TEST(SquadBreakdown, LongUpgradeTextWrapsOnLinesOfItsOwn)
{
    TestForce force;
    const int s = force.AddSquad();
    SquadMember* member = force.Buy(s, force.Vehicle());
    // Every id from 5 to 39 except FIST and ODST is bought, giving a text too long for one line.
    for (int id = 5; id < 40; ++id)
        if (id != ForceDocumentWriter::FIST_UPGRADE_ID && id != ForceDocumentWriter::ODST_UPGRADE_ID)
            force.BuyUpgrade(s, 0, id);
    force.printDetail = 2;
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    const wxString text = writer.UnitUpgradeText(*member);
    const auto pdf = writer.BuildForceDocument();
    std::vector<PdfDrawOp> lines;
    for (const PdfDrawOp& op : Texts(*pdf, 1))
        if (Near(op.x, 0.28))
            lines.push_back(op);
    ASSERT_GE(lines.size(), 2u);
    // Wrapped lines are one 0.1 row apart.
    EXPECT_TRUE(Near(lines[1].y - lines[0].y, 0.1));
    for (const PdfDrawOp& line : lines)
        EXPECT_LE(line.textX + line.textWidth, 0.28 + 3.6 + 1e-6);
    // The text ends with the last bought id, so nothing was dropped when wrapping.
    EXPECT_TRUE(text.EndsWith("U39."));
}

// ---------------------------------------------------------------- support

TEST(SupportTable, RowsInPurchaseOrderAndTheBunkersRow)
{
    TestForce force;
    force.Buy(force.AddSquad(), force.Vehicle());
    force.support.AddPurchase(5, 2);  // TV 15 each
    force.support.AddPurchase(3, 1);
    force.AddBunker(3, WEAPON_HEAVY_RAIL, true);  // 75 + 40 + 75
    force.AddBunker(1);
    force.printDetail = 0;
    const auto pdf = Build(force);

    const PdfDrawOp item5 = FindText(*pdf, "Item 5");
    const PdfDrawOp item3 = FindText(*pdf, "Item 3");
    const PdfDrawOp bunkers = FindText(*pdf, "Bunkers");
    // Rows follow purchase order, item 5 before item 3, each 0.1 below the last, with the bunkers
    // row last.
    EXPECT_LT(item5.y, item3.y);
    EXPECT_TRUE(Near(item3.y - item5.y, 0.1));
    EXPECT_TRUE(Near(bunkers.y - item3.y, 0.1));
    // Two of item 5 at 15 each make 30. The 215 is the bunker sum noted at the purchase.
    EXPECT_TRUE(HasText(*pdf, "30"));
    EXPECT_TRUE(HasText(*pdf, "215"));
    EXPECT_EQ(CountText(*pdf, "NA"), 3);
    EXPECT_TRUE(HasText(*pdf, "Support Item"));
}

TEST(SupportTable, NoPurchasesAndNoBunkersNoSection)
{
    TestForce force;
    force.Buy(force.AddSquad(), force.Vehicle());
    const auto pdf = Build(force);
    EXPECT_FALSE(HasText(*pdf, "SUPPORT"));
}

TEST(SupportTable, AfterABreakdownInTheLeftColumnItHeadsTheRightColumn)
{
    TestForce force;
    force.Buy(force.AddSquad(), force.Vehicle());
    force.AddBunker();
    force.printDetail = 1;
    // Detail 1 puts a breakdown in the left column.
    const auto pdf = Build(force);
    const PdfDrawOp title = FindText(*pdf, "SUPPORT");
    EXPECT_EQ(title.page, 1);
    // The support title then starts the right column at x 4.01, on the same y of 0.69 as the
    // breakdown title.
    EXPECT_TRUE(Near(title.x, 4.01) && Near(title.y, 0.69));
}

TEST(SupportTable, TheBunkersRowNeverLandsOnTheFooter)
{
    TestForce force;
    force.support.AddPurchase(5, 1);
    force.AddBunker();
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    const auto pdf = NewDocument();
    pdf->AddPage();  // page 2: the table starts where the flow stands
    // Title, headings and the item row fit; the bunkers row would not.
    writer.SetFlow(4.0, 9.75, false);
    writer.WriteSupportTable(*pdf);
    const PdfDrawOp bunkers = FindText(*pdf, "Bunkers");
    EXPECT_LE(bunkers.y + 0.115, 10.28);
    EXPECT_EQ(bunkers.page, 3);
    // The bunkers row moves to page 3 at the top of the flow (0.23) plus 0.01, and its bottom (y +
    // 0.115) stays above 10.28.
    EXPECT_TRUE(Near(bunkers.y, 0.23 + 0.01));
}
