/*
 * Checks the printed design card by drawing DesignFixture models with DesignCardPrinter and
 * inspecting the draw operations recorded in the returned PdfDocument. One test instead writes a
 * real PDF and reads it back with the pdfinfo and pdftotext tools. The helpers pick recorded Text
 * operations by their y position in inches, optionally also by x, or by centred alignment for the
 * step cells, so each test names a row by its height. CardTest owns the two SA lists the printer
 * is built on, and BuildCardSAList's result is read back from cardSAs.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "card_geometry.h"
#include "design_fixture.h"
#include "files/design_card.h"
#include "pdf/pdf_document.h"
#include "temp_base_folder.h"

namespace {

// Builds a weapon with only its name, card order and range set; every other field keeps the
// fixture default. A negative range, as the Knife case uses, leaves the Rng part out of the weapon
// line.
WeaponFixture CardWeapon(const char* name, int cardOrder, int range = 12)
{
    WeaponFixture w;
    w.name = name;
    w.cardOrder = cardOrder;
    w.range = range;
    return w;
}

// Builds an SA with its card order. onCard false keeps it out of the card's SA line, as the Boost
// and Hidden cases expect.
SAFixture CardSA(const char* name, int cardOrder, int maxCount = 1, bool onCard = true)
{
    SAFixture sa;
    sa.name = name;
    sa.cardOrder = cardOrder;
    sa.maxCount = maxCount;
    sa.onCard = onCard;
    return sa;
}

// Positions are compared with an absolute tolerance of 1e-9 inches, so a recorded coordinate must
// equal the expected layout value almost exactly; moving a row by even a thousandth of an inch
// makes it miss.
bool Near(double a, double b)
{
    return std::fabs(a - b) < 1e-9;
}

// The texts drawn in cells at height y (the left edge too when x is given).
std::vector<wxString> TextsAt(const PdfDocument& pdf, double y, double x = -1)
{
    // A negative x, the default, matches any left edge; texts come back in the order they were
    // recorded.
    std::vector<wxString> texts;
    for (const PdfDrawOp& op : pdf.Recorded())
        if (op.kind == PdfDrawOp::Kind::Text && Near(op.y, y) && (x < 0 || Near(op.x, x)))
            texts.push_back(op.text);
    return texts;
}

// The step cells of a row: centred cells right of the labels.
std::vector<wxString> StepCells(const PdfDocument& pdf, double y)
{
    // Only centred Text ops count, which leaves out the row label drawn at x 0 on the same y.
    std::vector<wxString> texts;
    for (const PdfDrawOp& op : pdf.Recorded())
        if (op.kind == PdfDrawOp::Kind::Text && Near(op.y, y) && op.align == PdfAlign::Centre)
            texts.push_back(op.text);
    return texts;
}

// Matches the whole text of a Text op, not a substring.
bool HasText(const PdfDocument& pdf, const wxString& text)
{
    for (const PdfDrawOp& op : pdf.Recorded())
        if (op.kind == PdfDrawOp::Kind::Text && op.text == text)
            return true;
    return false;
}

// fitted and cardSAs are declared before printer, so they are already constructed when printer is
// initialised from them.
struct CardTest : ::testing::Test {
    SAEntryList fitted;
    SAEntryList cardSAs;
    DesignCardPrinter printer{fitted, cardSAs};

    // Returns the recorded document without saving it, so tests read the draw ops rather than a
    // file.
    std::unique_ptr<PdfDocument> Draw(const DesignFixture& d) { return printer.DrawDesignCard(d.View()); }
};

}  // namespace

TEST_F(CardTest, WrittenCardIsOneSmallPageWithItsTexts)
{
    TempBaseFolder base;
    DesignFixture d;
    d.state.SetBaseFolder(base.Path());
    d.model.SetMove(8);
    d.model.SetArmor(6);
    d.model.AddEquipmentCost(120);
    d.sku = "zk-100";
    // The TV text is read from a copy of the model. The assert makes sure the 120 of equipment
    // cost gave a nonzero value, so finding the text below shows the real value is printed.
    EditedModel valued = d.model;
    const wxString tv = "TV: " + valued.GetValueText();
    ASSERT_NE(tv, "TV: 0");

    // Written to card.pdf and checked with pdfinfo; 288 x 189 points is 4.0 x 2.625 inches at 72
    // points an inch.
    ASSERT_TRUE(printer.WriteCardPdf(d.View(), base.File("card.pdf")));
    std::string info = RunCommand("pdfinfo " + Quoted(base.File("card.pdf")));
    // One blank between words, whatever column pdfinfo aligns its values to.
    info.erase(std::unique(info.begin(), info.end(), [](char a, char b) { return a == ' ' && b == ' '; }), info.end());
    EXPECT_NE(info.find("Pages: 1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size: 288 x 189 pts"), std::string::npos) << info;

    // pdftotext writes to stdout; the SKU given as zk-100 is expected as ZK-100.
    const std::string text = RunCommand("pdftotext " + Quoted(base.File("card.pdf")) + " -");
    for (const wxString& expected : {wxString("[DMG TRACK]"), wxString("SCOUT"), tv, wxString("ZEK (attack)"),
                                     wxString("MOVE (walker)"), wxString("ZK-100"), wxString("[WEAPONS]")})
        EXPECT_NE(text.find(expected.utf8_str()), std::string::npos) << expected << "\n" << text;
}

// Capitals for every letter, in the C locale the program runs in.
TEST_F(CardTest, NameAndSkuInCapitalsWhateverTheirScript)
{
    DesignFixture d;
    // Latin, Cyrillic and Greek letters must all come out in capitals; Ω is already one.
    d.model.SetName(L"Zoë Сила Ω");
    d.sku = L"zk-ë-100";
    const auto pdf = Draw(d);
    int names = 0;
    for (const PdfDrawOp& op : pdf->Recorded())
        names += op.kind == PdfDrawOp::Kind::Text && op.text == L"ZOË СИЛА Ω";
    EXPECT_EQ(names, 2);  // the shadow and the name
    EXPECT_TRUE(HasText(*pdf, L"ZK-Ë-100"));
}

TEST_F(CardTest, DamageTrackDecidesStepsColumnsAndDamageControl)
{
    // Each case gives the type and movement class, the damage track, the damage-control bonus, the
    // y of the damage-control row, its expected step cells and the count of shaded columns. Type 1
    // has no CLOSE ASSAULT row, and its damage-control row sits higher, at 0.675 instead of 0.8.
    const struct {
        int type;
        int movementClass;
        int track;
        int dcBonus;
        double dcY;
        std::vector<wxString> dcCells;
        int columns;
    } cases[] = {
        {2, 1, 1, 0, 0.8, {"-", "-"}, 1},
        {2, 1, 6, 0, 0.8, {"-", "-", "6", "4", "2", "1", "0"}, 3},
        {1, 1, 4, 1, 0.675, {"-", "-", "5", "3", "1"}, 2},
        {4, 3, 12, 0, 0.8, {"-", "-", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.track);
        DesignFixture d;
        d.model.SetType(c.type);
        d.model.SetMovementClass(c.movementClass);
        d.model.SetDamageTrack(c.track);
        d.model.AddDCBonus(c.dcBonus);
        const auto pdf = Draw(d);

        // The row at y 0.29 numbers the steps 0 through track, so track 1 gives two cells and
        // track 12 gives thirteen.
        std::vector<wxString> steps;
        for (int i = 0; i <= c.track; ++i)
            steps.push_back(wxString::Format("%i", i));
        EXPECT_EQ(StepCells(*pdf, 0.29), steps);
        EXPECT_EQ(StepCells(*pdf, c.dcY), c.dcCells);
        EXPECT_EQ(TextsAt(*pdf, c.dcY, 0), std::vector<wxString>{"DAMAGE CONTROL"});
        EXPECT_EQ(HasText(*pdf, "CLOSE ASSAULT"), c.type != 1);

        // Shaded columns are the Rect ops with alpha 0.1, placed 0.438 apart from x 1.344. In
        // these cases their count is half the track rounded up: track 1 gives 1, track 6 gives 3.
        int columns = 0;
        for (const PdfDrawOp& op : pdf->Recorded())
            if (op.kind == PdfDrawOp::Kind::Rect && Near(op.alpha, 0.1)) {
                EXPECT_TRUE(Near(op.x, 1.344 + columns * 0.438)) << op.x;
                ++columns;
            }
        EXPECT_EQ(columns, c.columns);
    }
}

TEST_F(CardTest, MoveAndArmorFloorsByKind)
{
    // With move and armor both 10 and track 1, each row has two step cells. The second shows the
    // value the kind drops to: walker and hover 6 and 5, quad 7 and 5, while foot keeps 10 for
    // both.
    const struct {
        int type;
        int movementClass;
        const char* moveLabel;
        wxString lastMove;
        wxString lastArmor;
    } cases[] = {
        {2, 1, "MOVE (walker)", "6", "5"},
        {2, 2, "MOVE (quad)", "7", "5"},
        {3, 3, "MOVE (foot)", "10", "10"},
        {4, 2, "MOVE (hover)", "6", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moveLabel);
        DesignFixture d;
        d.model.SetType(c.type);
        d.model.SetMovementClass(c.movementClass);
        d.model.SetDamageTrack(1);
        d.model.SetMove(10);
        d.model.SetArmor(10);
        const auto pdf = Draw(d);
        // The movement class is named in brackets after MOVE, in a label at x 0.
        EXPECT_EQ(TextsAt(*pdf, 0.425, 0), std::vector<wxString>{c.moveLabel});
        EXPECT_EQ(StepCells(*pdf, 0.425), (std::vector<wxString>{"10", c.lastMove}));
        EXPECT_EQ(StepCells(*pdf, 0.55), (std::vector<wxString>{"10", c.lastArmor}));
    }
}

TEST_F(CardTest, InfantryTypeLineNamesItsClass)
{
    DesignFixture d;
    d.model.SetType(3);
    d.model.SetMovementClass(3);
    d.model.SetTask(2);
    const auto pdf = Draw(d);
    // Type 3 prints as POWERED ARMOR with the task in brackets, on the line at y 0.07.
    EXPECT_EQ(TextsAt(*pdf, 0.07), std::vector<wxString>{"POWERED ARMOR (fire support)"});
}

TEST_F(CardTest, FiveWeaponTypesPrintTheFirstFourByCardOrder)
{
    // Map keys are weapon ids. The card orders are spread so that the printed order differs from
    // both the id order and the fitting order.
    DesignFixture d({{1, CardWeapon("Lance", 5)},
                     {2, CardWeapon("Axe", 1)},
                     {3, CardWeapon("Bolt", 4)},
                     {4, CardWeapon("Cannon", 2)},
                     {5, CardWeapon("Dart", 3)}});
    for (const char* name : {"Lance", "Axe", "Bolt", "Cannon", "Dart"})
        d.locations.Append(WL_FRONT, name);
    const auto pdf = Draw(d);
    // Weapon rows lie about 0.252 apart and only four are drawn, so Lance, with card order 5, is
    // dropped.
    const double rows[] = {1.082, 1.334, 1.587, 1.839};
    const char* expected[] = {"Axe", "Cannon", "Dart", "Bolt"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(TextsAt(*pdf, rows[k], 0), std::vector<wxString>{expected[k]});
        // Seven step cells follow from the fixture's default damage track of 6.
        EXPECT_EQ(StepCells(*pdf, rows[k]).size(), 7u);
        // Each row's detail line sits 0.096 below it, at x 0.09.
        EXPECT_EQ(TextsAt(*pdf, rows[k] + 0.096, 0.09).size(), 1u);
    }
    EXPECT_FALSE(HasText(*pdf, "Lance"));
}

TEST_F(CardTest, WeaponLineOfRangeCardTextAndModifications)
{
    // The laser is fitted as a matched pair in Left and Right and once more in the turret, so it
    // counts x3, one per location. The Knife, with range -1, shows only its count.
    WeaponFixture laser = CardWeapon("Laser", 1, 24);
    laser.cardText = "Beam";
    SAFixture amp = CardSA("Amp", 40);
    SAFixture boost = CardSA("Boost", 41, 1, false);  // not shown on cards
    DesignFixture d({{1, laser}, {2, CardWeapon("Knife", 2, -1)}}, {{33, amp}, {44, boost}});
    d.locations.Append(WL_LEFT, "Laser (M)");
    d.locations.Append(WL_RIGHT, "Laser (M)");
    d.locations.Append(WL_TURRET, "Laser");
    d.locations.Append(WL_FRONT, "Knife");
    // Both modifications target the laser, but only Amp, matched by id 33, is named, because Boost
    // is not shown on cards.
    d.mods33.Add("Laser", 1, 0, 4, 33);
    d.mods44.Add("Laser", 0, 1, 3, 44);
    const auto pdf = Draw(d);
    // The index is the weapon's place in card order: 0 for the laser, 1 for the knife.
    EXPECT_EQ(printer.FormatDesignCardWeapon(d.View(), 0), "x3 (L1/R1/T1), Rng (24), Beam, Amp");
    EXPECT_EQ(printer.FormatDesignCardWeapon(d.View(), 1), "x1 (F1)");
    // The drawn line is the same string, at the first row's detail height, 1.082 + 0.096.
    EXPECT_EQ(TextsAt(*pdf, 1.178, 0.09), std::vector<wxString>{"x3 (L1/R1/T1), Rng (24), Beam, Amp"});
}

TEST_F(CardTest, CardSAListMergesCountsAndSkipsCarriedKinds)
{
    // The expected list follows card order: Hard 1, Smoke 2, Turret 7, Fast 8, Kit 9. Soft is
    // absent on a hard model, Hidden is not shown on cards, and Plating is left out.
    SAFixture armor = CardSA("Plating", 3);
    armor.isArmorSA = true;
    SAFixture kit = CardSA("Kit", 9);
    kit.grantedSA1 = 30;  // Plating: the model already carries an armor SA
    kit.grantedSA2 = 31;
    WeaponFixture flare = CardWeapon("Flare Gun", 1);
    flare.grantedSA = 31;
    DesignFixture d({{1, flare}}, {{30, armor},
                                   {31, CardSA("Smoke", 2, 4)},
                                   {14, CardSA("Fast", 8)},
                                   {25, CardSA("Turret", 7)},
                                   {24, CardSA("Hard", 1)},
                                   {46, CardSA("Soft", 1)},
                                   {20, CardSA("Hidden", 6, 1, false)},
                                   {21, kit}});
    d.state.SetArmorSA(true);
    d.model.SetMove(10);
    d.model.SetHard(true);
    d.locations.Append(WL_TURRET, "Flare Gun");
    // The expected Smoke 3 matches one Smoke from this list plus the grants of Kit and of the
    // Flare Gun.
    d.saList = {"Kit", "Hidden", "Smoke"};
    printer.BuildCardSAList(d.View());
    EXPECT_EQ(cardSAs.GetPlainCardText(), "Hard, Smoke 3, Turret, Fast, Kit.");

    const auto pdf = Draw(d);
    // The same text is drawn in the SA cell at x 1.09, y 2.08.
    EXPECT_EQ(TextsAt(*pdf, 2.08, 1.09), std::vector<wxString>{"Hard, Smoke 3, Turret, Fast, Kit."});
}

TEST_F(CardTest, BackgroundWhenPresentAndEmptySkuCell)
{
    TempBaseFolder base;
    DesignFixture d;
    d.state.SetBaseFolder(base.Path());
    // Collects the text of each Image op, which carries the picture's path.
    const auto images = [](const PdfDocument& pdf) {
        std::vector<wxString> files;
        for (const PdfDrawOp& op : pdf.Recorded())
            if (op.kind == PdfDrawOp::Kind::Image)
                files.push_back(op.text);
        return files;
    };
    {
        const auto pdf = Draw(d);  // no background picture: left out
        EXPECT_TRUE(images(*pdf).empty());
        // The SKU cell is still drawn, with empty text, when the fixture has no SKU.
        EXPECT_EQ(TextsAt(*pdf, 2.49, 0.09), std::vector<wxString>{""});
    }
    MakeFolders(base.File("data/background"));
    wxImage picture(8, 5);
    // Any PNG saved as data/background/CardBackground.png under the base folder is used; an 8 by 5
    // picture is enough.
    ASSERT_TRUE(picture.SaveFile(base.File("data/background/CardBackground.png"), wxBITMAP_TYPE_PNG));
    const auto pdf = Draw(d);
    EXPECT_EQ(images(*pdf), std::vector<wxString>{base.Path() + "/data/background/CardBackground.png"});
    // Saving shows that a document with an embedded picture can be written out.
    ASSERT_TRUE(pdf->SaveAsFile(base.File("card.pdf")));
}

// The largest design of each type, with two-digit values everywhere, a long
// name and SKU, four long weapons in every location with both modifications,
// and more SAs than five lines hold: no text reaches into another, out of its
// cell, off the card or across the footer's top.
TEST_F(CardTest, NoTextOverprintsLeavesItsCellOrTheCardOrCrossesTheFooter)
{
    // Four long names, each fitted in all six locations below, to crowd the weapon rows.
    const char* weaponNames[] = {"Heavy Magnetic Accelerator Rifle Array", "Magnetic Accelerator Rifle",
                                 "Twin Linked Plasma Repeater Mk IV", "Long Range Guided Missile Battery"};
    std::map<int, WeaponFixture> weapons;
    for (int k = 0; k < 4; ++k) {
        WeaponFixture w = CardWeapon(weaponNames[k], k + 1, 48);
        // Gives every weapon two-digit values; the step-cell assert below checks that the last
        // cell prints five characters.
        w.rav1 = 44;
        w.rav2 = 40;
        w.ravFloor = 0.25;
        w.cardText = "Indirect, Ignores cover, Blast (2in), Limited ammunition";
        weapons[k + 1] = w;
    }
    std::map<int, SAFixture> sas = {{33, CardSA("Overcharged Weapon Systems", 50)},
                                    {44, CardSA("Precision Tuned Weapon Systems", 51)}};
    std::vector<wxString> saNames;
    // Twenty on-card SAs, ids 10 to 29, more than the SA lines hold.
    for (int id = 10; id < 30; ++id) {
        const wxString name = wxString::Format("Special Ability Number %d", id);
        sas[id] = CardSA(name.utf8_str().data(), id);
        saNames.push_back(name);
    }

    const struct {
        const char* what;
        int type, movementClass, track;
    } cases[] = {
        {"aircraft", 1, 2, 6},
        {"ZEK", 2, 2, 12},
        {"vehicle", 4, 4, 8},
        {"infantry", 3, 3, 3},
    };
    for (const auto& c : cases) {
        DesignFixture d(weapons, sas);
        d.model.SetName("Colossus Of The Northern Reach Mark Twelve");
        d.model.SetType(c.type);
        d.model.SetMovementClass(c.movementClass);
        d.model.SetTask(2);
        d.model.SetDamageTrack(c.track);
        d.model.SetMove(17);
        d.model.SetArmor(20);
        d.model.AddDCBonus(10);
        d.model.SetCloseAssaultWeapons1(60);
        d.model.SetCloseAssaultWeapons2(60);
        d.model.GetCloseAssaultText();
        // A large equipment cost lengthens the TV text.
        d.model.AddEquipmentCost(50000000);
        for (const char* name : weaponNames)
            for (WeaponLocation location : {WL_FRONT, WL_LEFT, WL_RIGHT, WL_BACK, WL_TURRET, WL_UNASSIGNED})
                d.locations.Append(location, name);
        d.mods33.Add(weaponNames[0], 1, 0, 4, 33);
        d.mods44.Add(weaponNames[0], 0, 1, 3, 44);
        d.saList = saNames;
        d.sku = "zk-100-northern-reach-colossus-extended";

        const auto pdf = Draw(d);
        // The design really is at the edge: two-digit values on both sides of its cells.
        const std::vector<wxString> rav = StepCells(*pdf, 1.082);
        // A row has track + 1 step cells, which shows that this case's track took effect.
        ASSERT_EQ(rav.size(), static_cast<std::size_t>(c.track) + 1) << c.what;
        EXPECT_EQ(rav.back().length(), 5u) << c.what << ": " << rav.back();
        // The card area is the 4.0 by 2.625 inch page. More than 60 texts must be found, so the
        // fault check below covers a full card.
        const CardArea card{0, 0, 4.0, 2.625, 2.47};
        EXPECT_GT(CardTexts(pdf->Recorded(), card).size(), 60u) << c.what;
        const std::vector<std::string> faults = CardTextFaults(pdf->Recorded(), card);
        EXPECT_TRUE(faults.empty()) << c.what << ": " << faults.size() << " faults, the first: " << faults.front();
    }
}
