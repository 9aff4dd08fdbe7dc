// The card pages: where each model and bunker card goes, and the bunker cards.
#include <string>

#include <gtest/gtest.h>

#include "cards/data_card.h"
#include "document/card_placement.h"
#include "document_fixture.h"

using namespace document_test;

namespace {

// "c<column>r<row>[h<half>][+]" per card, "+" when it opens a page.
std::string Layout(const std::string& cards)
{
    // One placement object carries state across calls, so each slot depends on every card placed
    // before it.
    CardPlacement placement;
    std::string out;
    for (char kind : cards) {
        wxString slotText;
        // 'b' places a bunker. Every other character is a model card, and only 'i' makes it an
        // infantry half card.
        if (kind == 'b') {
            const BunkerSlot s = placement.PlaceBunker();
            slotText = wxString::Format("b%dc%dr%d", s.bunkerGroup, s.column, s.row) + (s.newPage ? "+" : "");
        } else {
            const bool infantry = kind == 'i';
            const CardSlot s = placement.PlaceModelCard(infantry);
            // For example, the first infantry card yields "c0r0h0+": column 0, row 0, upper half,
            // opening the page.
            slotText = wxString::Format("c%dr%d", s.column, s.row) + (infantry ? wxString::Format("h%d", s.half) : "") +
                       (s.newPage ? "+" : "");
        }
        // Slots are separated by single spaces, with none leading or trailing.
        out += (out.empty() ? "" : " ") + slotText.ToStdString();
    }
    return out;
}

}  // namespace

TEST(CardPlacement, SlotsOfModelAndBunkerCards)
{
    struct Case {
        const char* what;
        const char* cards;  // v a full card, i an infantry card, b a bunker
        const char* layout;
    };
    // A page holds eight slots, two columns by four rows, filled left to right and then down; the
    // ninth card returns to c0r0 and opens a new page. The eleven-bunker case shows ten bunkers
    // sharing one card, with the eleventh starting group 2 in the next slot.
    const Case cases[] = {
        {"one card opens the first page", "v", "c0r0+"},
        {"nine cards: eight, then one on the next page", "vvvvvvvvv",
         "c0r0+ c1r0 c0r1 c1r1 c0r2 c1r2 c0r3 c1r3 c0r0+"},
        {"infantry pair, then a vehicle", "iiv", "c0r0h0+ c0r0h1 c1r0"},
        {"infantry then vehicle leaves the lower half empty", "iv", "c0r0h0+ c1r0"},
        {"three full cards then a bunker card in row 2, column 0", "vvvb", "c0r0+ c1r0 c0r1 b1c0r2"},
        {"no model card: the bunker card takes the right column", "b", "b1c1r0+"},
        {"an unpaired infantry half: the bunker card goes to the next slot", "ib", "c0r0h0+ b1c1r0"},
        {"eleven bunkers: two cards", "bbbbbbbbbbb",
         "b1c1r0+ b1c1r0 b1c1r0 b1c1r0 b1c1r0 b1c1r0 b1c1r0 b1c1r0 b1c1r0 b1c1r0 b2c0r1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Layout(c.cards), c.layout) << c.what;
}

TEST(CardPlacement, BunkerGroupsOfTen)
{
    CardPlacement placement;
    // The group number is (b-1)/10+1 and the slot is (b-1)%10. For example, bunker 11 is group 2,
    // slot 0, and bunker 100 is group 10, slot 9.
    for (int b = 1; b <= 100; ++b) {
        const BunkerSlot slot = placement.PlaceBunker();
        EXPECT_EQ(slot.bunkerGroup, (b - 1) / 10 + 1) << b;
        EXPECT_EQ(slot.slotInGroup, (b - 1) % 10) << b;
    }
}

TEST(CardPages, InfantryPairAcrossSquadsAndLabels)
{
    TestForce force;
    const Model* trooper = force.Infantry();
    const int s0 = force.AddSquad(Squad::CLASS_PRIMARY, 2);
    force.Buy(s0, trooper);
    const int s1 = force.AddSquad(Squad::CLASS_PRIMARY, 2);
    force.Buy(s1, trooper);
    force.Buy(s1, force.Vehicle());
    // With the reference off the document has two pages, and the cards are on the second.
    force.printReference = false;
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    const auto pdf = writer.BuildForceDocument();
    ASSERT_EQ(pdf->PageNo(), 2);
    // The two infantry cards of two squads share the first slot, the vehicle the second.
    const wxString label0 = force.roster.GetSquadLabel(s0).Upper() + "-1";
    const wxString label1 = force.roster.GetSquadLabel(s1).Upper() + "-1";
    const PdfDrawOp first = FindText(*pdf, label0);
    const PdfDrawOp second = FindText(*pdf, label1);
    EXPECT_EQ(first.page, 2);
    // A y below INFANTRY_CARD_HEIGHT is the upper half of the first slot, and between that and
    // CARD_HEIGHT is its lower half. An x below 4.0 is the left column; the vehicle's x of 4.0 or
    // more puts it in the right column.
    EXPECT_LT(first.y, INFANTRY_CARD_HEIGHT);
    EXPECT_GT(second.y, INFANTRY_CARD_HEIGHT);
    EXPECT_LT(second.y, CARD_HEIGHT);
    EXPECT_LT(first.x, 4.0);
    EXPECT_GE(FindText(*pdf, force.roster.GetSquadLabel(s1).Upper() + "-2").x, 4.0);
}

TEST(CardPages, DistinctModeOneCardPerModelObject)
{
    TestForce force;
    const Model* official = force.Vehicle("Twin Name", true);
    const Model* user = force.Vehicle("Twin Name", false);
    // Three squads buy the same official model with an upgrade, and squad 0 also buys the
    // same-named user model. With printEveryModel off, each model object gets one card however
    // many squads hold it.
    for (int s = 0; s < 3; ++s) {
        const int squad = force.AddSquad();
        force.Buy(squad, official);
        force.BuyUpgrade(squad, 0, UPGRADE_A);
    }
    force.Buy(0, user);
    force.printEveryModel = false;
    force.printReference = false;
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    const auto pdf = writer.BuildForceDocument();
    int names = 0;
    for (const PdfDrawOp& op : Texts(*pdf, 2))
        names += op.text == "TWIN NAME" || op.text == "Twin Name";
    // Each card draws its name twice (shadow and text): two cards.
    EXPECT_EQ(names, 4);
    // No squad label on distinct cards.
    EXPECT_FALSE(HasText(*pdf, force.roster.GetSquadLabel(0).Upper() + "-1"));
}

TEST(BunkerCards, LinesTextsAndGroups)
{
    TestForce force;
    force.AddBunker(1, WEAPON_RAIL, true);    // 6/3, (T), Rng (24), Ammo
    force.AddBunker(2, WEAPON_FLAME, false);  // 6/-, (F)
    force.AddBunker(3, WEAPON_MORTAR, true);  // -/3
    force.AddBunker(40, WEAPON_MAST, true);   // na; 1000 + 5 + 75 = 1,080
    force.AddBunker(1);                       // no weapon
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);

    EXPECT_EQ(writer.BunkerRAVText("Rail Gun"), "6/3");
    EXPECT_EQ(writer.BunkerRAVText("Flame Lance"), "6/-");
    EXPECT_EQ(writer.BunkerRAVText("Mortar Tube"), "-/3");
    EXPECT_EQ(writer.BunkerRAVText("Sensor Mast"), "na");
    // An unknown weapon name falls back to "na", as the sensor mast does.
    EXPECT_EQ(writer.BunkerRAVText("No Such Gun"), "na");
    EXPECT_EQ(writer.WriteSupportLine(true, WEAPON_RAIL), "(T), Rng (24), Ammo");
    EXPECT_EQ(writer.WriteSupportLine(false, WEAPON_FLAME), "(F)");
    EXPECT_EQ(writer.WriteSupportLine(true, WEAPON_MORTAR), "(T), Rng (36)");
    // An unknown weapon id outside a turret yields just "(F)".
    EXPECT_EQ(writer.WriteSupportLine(false, 999), "(F)");

    const auto pdf = NewDocument();
    for (int b = 0; b < force.bunkers.GetCount(); ++b)
        writer.WriteBunkerCards(*pdf, b, 1, 2, b, 1);
    EXPECT_TRUE(HasText(*pdf, "BUNKERS"));
    // Five calls draw the group heading only once, shadow plus text.
    EXPECT_EQ(CountText(*pdf, "GROUP 01"), 2);  // shadow and text
    EXPECT_TRUE(HasText(*pdf, "(T), Rng (24), Ammo"));
    EXPECT_TRUE(HasText(*pdf, "TV: 1,080"));
    // This mark appears once per bunker, five in all.
    EXPECT_EQ(CountText(*pdf, "8 [      ]"), 5);
    const PdfDrawOp name = FindText(*pdf, "B001-Bunker");
    // Row 2 starts at 2 × 2.625 = 5.25 inches; the first line adds 0.1767 + 0.02, and x = 4.01 is
    // in the right column. Each further line adds one 0.2433 line height, so the fifth bunker sits
    // 4 × 0.2433 lower.
    EXPECT_TRUE(Near(name.x, 4.01) && Near(name.y, 2 * 2.625 + 0.1767 + 0.02));
    const PdfDrawOp fifth = FindText(*pdf, "B005-Bunker");
    EXPECT_TRUE(Near(fifth.y, 2 * 2.625 + 4 * 0.2433 + 0.1767 + 0.02));
    // The second and fourth bunkers are shaded.
    int shaded = 0;
    // A shaded line is drawn as a rectangle of one line height at alpha 0.1.
    for (const PdfDrawOp& r : Rects(*pdf))
        shaded += Near(r.alpha, 0.1) && Near(r.h, 0.2433);
    EXPECT_EQ(shaded, 2);

    const auto tenth = NewDocument();
    // The last argument appears in the heading as a two-digit group number: 1 gave GROUP 01, and
    // 10 gives GROUP 10.
    writer.WriteBunkerCards(*tenth, 0, 0, 0, 0, 10);
    EXPECT_EQ(CountText(*tenth, "GROUP 10"), 2);
}

TEST(BunkerCards, TurretWeaponTV)
{
    TestForce force;
    force.AddBunker(3, WEAPON_HEAVY_RAIL, true);
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    const auto pdf = NewDocument();
    writer.WriteBunkerCards(*pdf, 0, 0, 0, 0, 1);
    // The turret's heavy rail gun weapon enters the TV total.
    EXPECT_TRUE(HasText(*pdf, "TV: 190"));
    EXPECT_TRUE(HasText(*pdf, "3"));
}
