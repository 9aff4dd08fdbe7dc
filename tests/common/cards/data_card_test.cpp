/*
 * Tests DataCardPrinter by drawing vehicle, aircraft, ZEK and infantry cards into a recording
 * PdfDocument and checking the recorded draw operations: cell boxes, fonts, colours, the values
 * along the damage track and the order in which things are drawn. Catalogues fills the weapon, SA
 * and upgrade managers from small tables and builds printers over them. Page gives a fresh page
 * with the card fonts registered. Each test builds a Model with ModelBuilder, wraps it in a
 * SquadMember, draws one card and then filters the record through the Texts, Rects, StepRow and
 * TextOp helpers. The geometry test pushes oversized catalogues and models through CardTextFaults
 * to check that no text overprints another.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "card_geometry.h"
#include "cards/data_card.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/upgrade_catalogue.h"
#include "catalogues/weapon_catalogue.h"
#include "lists/sa_entry_list.h"
#include "model/model_record.h"
#include "model/squad_member.h"
#include "pdf/pdf_document.h"
#include "saved_files/model_builder.h"
#include "temp_base_folder.h"

namespace {

// Tolerance for every coordinate, size and alpha comparison. Positions come out of floating-point
// sums such as 1.125 + 6 * 0.219, so exact equality would fail.
constexpr double EPS = 1e-6;

// Absolute difference, not relative. That fits here because every compared value is a page
// coordinate or a small size.
bool Near(double a, double b)
{
    return std::fabs(a - b) < EPS;
}

// ---------------------------------------------------------------- catalogues

// Weapon ids are positions in this list.
struct WeaponSpec {
    const char* name;
    // Passed to the catalogue as the weapon's floor. With 0.5 the Autocannon's 10/8 falls to 5/4
    // at the last step of a size-6 track.
    float floor;
    int range;
    // The two values a weapon row prints as "rav1/rav2" at each step.
    int rav1, rav2;
    // Sets the order of weapons on the card. Here it rises with the id, so card order equals list
    // order.
    int cardOrder;
    // Appended to the weapon line after the range. Empty means no text part.
    const char* cardText;
};
// Card orders 10 to 60 follow the ids. That is why WeaponRowsShowTheFirstFourInCardOrder expects
// ids 0 to 3 and no Ember Thrower or Flak Gun.
const WeaponSpec WEAPONS[] = {
    {"Autocannon", 0.5f, 24, 10, 8, 10, ""},      {"Beam Gun", 0.5f, 30, 6, 4, 20, ""},
    {"Carbine", 0.5f, 12, 3, 1, 30, ""},          {"Drop Mortar", 0.5f, 0, 4, 2, 40, ""},
    {"Ember Thrower", 0.25f, 8, 5, -100, 50, "Close"}, {"Flak Gun", 0.5f, 30, 3, 1, 60, "Anti-air"},
};

struct UpgradeSpec {
    const char* name;
    // As the tests show, value7 sums into the armor row and value8 into the move row; for example
    // Plating plus Heavy Plating adds 1 + 3 = 4 armor and 2 - 1 = 1 move. A non-zero value12 marks
    // the transport upgrades, which change the infantry MOVE label.
    int value7, value8, value12;
};
// Upgrade ids are positions in this list.
const UpgradeSpec UPGRADES[] = {
    {"Plating", 1, 2, 0}, {"Grav Sled", 0, 0, 2}, {"Wheeled Carrier", 0, 0, 4}, {"Heavy Plating", 3, -1, 0},
};

// Owns the managers and the two SAEntryList work lists that every DataCardPrinter in these tests
// is built from. Tests make a new one per case so no state carries over.
struct Catalogues {
    WeaponManager weapons;
    SAManager sas;
    UpgradeManager upgrades;
    SAEntryList cardWeaponList;
    SAEntryList saWorkList;

    Catalogues()
    {
        // Of the many positional arguments, only name, floor, range, the two RAV values, card text
        // and card order vary between weapons; the rest are the same for all six.
        for (const WeaponSpec& w : WEAPONS)
            weapons.Add(w.name, w.floor, w.range, true, w.rav1, w.rav2, w.cardText, -1, -1, -1, -1, -1, -1, 1.0f,
                        w.cardOrder, 1, true, true, true, true, true, true, false, 4, 10, false, -1, true, 0);
        // SAs 0 to 19, each on cards with a long name, card order = id.
        for (int id = 0; id < 20; ++id)
            sas.Add(wxString::Format("Special Ability Number %d", id), 0.0f, true, id, true, true, true, true, true,
                    true, true, true, 1, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, false, false, false, false, false, false,
                    false, false, false, false, false, false, true, false, 0, 0, 0);
        // Every upgrade shares the same arguments except the name and the three values from
        // UPGRADES, placed in the 7th, 8th and 12th value positions.
        for (const UpgradeSpec& u : UPGRADES)
            upgrades.Add(u.name, false, "", 10000, 1.0f, 2, true, true, true, true, true, true, -1, u.value7,
                         u.value8, 0, 0, 0, u.value12, false, false, false, false, false, false, false, false, false,
                         false, false, 0, false, false, false, -1, -1, -1, false, false, -1, false, "", "", "");
    }

    // Doctrine 0 changes nothing. Doctrine 5 adds 2 to a vehicle's move and takes 1 from its
    // armor: Vehicle()'s 6 move and 8 armor print as 8 and 7. It leaves infantry values as they
    // are.
    DataCardPrinter Printer(int doctrineId = 0)
    {
        return DataCardPrinter(weapons, sas, upgrades, cardWeaponList, saWorkList, doctrineId);
    }
};

// A force page with the card fonts as the force document registers them.
struct Page {
    // An 8.0 by 10.5 page holds cards 4.0 wide and 2.625 tall. Card column 1, row 2 therefore
    // starts at (4.0, 5.25), and infantry half 1 starts 1.3125 lower, at 6.5625.
    PdfDocument pdf{8.0, 10.5};
    Page()
    {
        // Without this, cells drawn near the bottom of the lowest card row could start a new page
        // and split the record.
        pdf.SetAutoPageBreak(false, 0);
        pdf.AddPage();
        // The return value is ignored here. DataCardFonts shows that cards print even when
        // registration fails.
        RegisterDataCardFonts(pdf);
    }
};

// ---------------------------------------------------------------- reading the record

std::vector<PdfDrawOp> Texts(const PdfDocument& pdf)
{
    // Keeps the record's drawing order. HeaderFooterAndTheirOrder indexes into this vector by
    // position.
    std::vector<PdfDrawOp> ops;
    for (const PdfDrawOp& op : pdf.Recorded())
        if (op.kind == PdfDrawOp::Kind::Text)
            ops.push_back(op);
    return ops;
}

std::vector<PdfDrawOp> Rects(const PdfDocument& pdf)
{
    std::vector<PdfDrawOp> ops;
    for (const PdfDrawOp& op : pdf.Recorded())
        if (op.kind == PdfDrawOp::Kind::Rect)
            ops.push_back(op);
    return ops;
}

// The step cells (0.219 wide) of one row at absolute y, left to right, joined by blanks.
std::string StepRow(const PdfDocument& pdf, double y)
{
    // A step cell is recognised by its width of 0.219 alone. Label cells on the same y (1.105
    // wide) are left out.
    std::vector<PdfDrawOp> cells;
    for (const PdfDrawOp& op : Texts(pdf))
        if (Near(op.y, y) && Near(op.w, 0.219))
            cells.push_back(op);
    // Cells are drawn left to right, but sorting by x makes the string independent of that.
    // stable_sort keeps record order for equal x.
    std::stable_sort(cells.begin(), cells.end(), [](const PdfDrawOp& a, const PdfDrawOp& b) { return a.x < b.x; });
    // Yields "" when the row has no step cells, as the aircraft's bottom row shows.
    std::string row;
    for (const PdfDrawOp& op : cells)
        row += (row.empty() ? "" : " ") + op.text.ToStdString();
    return row;
}

// The one text cell with exactly this text; fails the test when there is not exactly one.
PdfDrawOp TextOp(const PdfDocument& pdf, const wxString& text)
{
    std::vector<PdfDrawOp> found;
    for (const PdfDrawOp& op : Texts(pdf))
        if (op.text == text)
            found.push_back(op);
    // EXPECT rather than ASSERT, so the test continues. On zero matches it returns a default
    // PdfDrawOp, and on several it returns the first.
    EXPECT_EQ(found.size(), 1u) << "text \"" << text << "\"";
    return found.empty() ? PdfDrawOp() : found.front();
}

// Whether a text cell with this text has this box.
bool TextAt(const PdfDocument& pdf, const wxString& text, double x, double y, double w, double h)
{
    // Matches on text and all four box values. Use it where the same text ("0", "3", "6") appears
    // in several cells.
    for (const PdfDrawOp& op : Texts(pdf))
        if (op.text == text && Near(op.x, x) && Near(op.y, y) && Near(op.w, w) && Near(op.h, h))
            return true;
    return false;
}

bool HasText(const PdfDocument& pdf, const wxString& text)
{
    for (const PdfDrawOp& op : Texts(pdf))
        if (op.text == text)
            return true;
    return false;
}

void ExpectCell(const PdfDrawOp& op, double x, double y, double w, double h)
{
    // Each failure streams the cell's text so the message names which cell is off.
    EXPECT_NEAR(op.x, x, EPS) << op.text;
    EXPECT_NEAR(op.y, y, EPS) << op.text;
    EXPECT_NEAR(op.w, w, EPS) << op.text;
    EXPECT_NEAR(op.h, h, EPS) << op.text;
}

void ExpectFont(const PdfDrawOp& op, const wxString& family, bool bold, double size)
{
    EXPECT_EQ(op.font, family) << op.text;
    EXPECT_EQ(op.bold, bold) << op.text;
    EXPECT_NEAR(op.size, size, EPS) << op.text;
}

// Type 4 with movement class 3 and task 2 prints as "VEHICLE (fire support)" with "MOVE
// (tracked)". Stats gives move 6 and armor 8, and the size sets the track length, steps 0 to size.
// TV 1200 prints as "TV: 1,200".
Model Vehicle(int size = 6)
{
    return ModelBuilder()
        .Name("Iron Boar")
        .Type(4)
        .MovementClass(3)
        .Task(2)
        .Size(size)
        .Stats(6, 8, 0, 0)
        .CloseAssault(3, 2)
        .TV(1200)
        .Build();
}

// ---------------------------------------------------------------- full card

TEST(DataCard, VehicleStatisticsAlongTheTrack)
{
    Catalogues cat;
    Page page;
    const Model model = Vehicle();
    const SquadMember member(&model);
    // Column 1, row 2. The squad name "Red Wing" with index 2 and the flag true prints the footer
    // label "RED WING-3".
    cat.Printer().DrawModelCard(page.pdf, member, 1, 2, "Red Wing", 2, true);
    // x0 = 1 * 4.0 and y0 = 2 * 2.625.
    const double x0 = 4.0, y0 = 5.25;

    // The step header starts at x0 + 1.125, one 0.219 cell per step. Step 6 therefore sits at x0 +
    // 1.125 + 6 * 0.219 = x0 + 2.439.
    EXPECT_EQ(StepRow(page.pdf, y0 + 0.29), "0 1 2 3 4 5 6");
    EXPECT_EQ(StepRow(page.pdf, y0 + 0.425), "6 6 5 5 4 4 4");
    EXPECT_EQ(StepRow(page.pdf, y0 + 0.55), "8 7 7 6 5 5 4");
    EXPECT_EQ(StepRow(page.pdf, y0 + 0.675), "3/2 3/2 2/2 2/1 2/1 1/1 1/1");
    // Damage control shows "-" for steps 0 and 1. Numbers start from step 2.
    EXPECT_EQ(StepRow(page.pdf, y0 + 0.8), "- - 5 3 2 1 0");

    EXPECT_TRUE(TextAt(page.pdf, "0", x0 + 1.125, y0 + 0.29, 0.219, 0.12));
    EXPECT_TRUE(TextAt(page.pdf, "6", x0 + 1.125 + 6 * 0.219, y0 + 0.29, 0.219, 0.12));
    ExpectCell(TextOp(page.pdf, "MOVE (tracked)"), x0, y0 + 0.425, 1.105, 0.115);
    ExpectCell(TextOp(page.pdf, "ARMOR"), x0, y0 + 0.55, 1.105, 0.115);
    ExpectCell(TextOp(page.pdf, "CLOSE ASSAULT"), x0, y0 + 0.675, 1.105, 0.115);
    ExpectCell(TextOp(page.pdf, "DAMAGE CONTROL"), x0, y0 + 0.8, 1.105, 0.115);
    EXPECT_EQ(TextOp(page.pdf, "ARMOR").align, PdfAlign::Right);
    ExpectFont(TextOp(page.pdf, "ARMOR"), CARD_FONT_FAMILY, true, 6);

    // Shading over steps 1, 3 and 5 only.
    std::vector<double> shaded;
    // Shading rects are picked out by their alpha of 0.1. Each spans the whole track block from y0
    // + 0.255, 1.8 high.
    for (const PdfDrawOp& op : Rects(page.pdf))
        if (Near(op.alpha, 0.1)) {
            ExpectCell(op, op.x, y0 + 0.255, 0.219, 1.8);
            shaded.push_back(op.x - x0);
        }
    ASSERT_EQ(shaded.size(), 3u);
    // Odd steps only: 1.125 + 0.219 = 1.344, then two cells further each time, giving 1.782 and
    // 2.22.
    EXPECT_NEAR(shaded[0], 1.344, EPS);
    EXPECT_NEAR(shaded[1], 1.782, EPS);
    EXPECT_NEAR(shaded[2], 2.22, EPS);
}

TEST(DataCard, DoctrineFiveMovesArmorAndMove)
{
    Catalogues cat;
    Page page;
    const Model model = Vehicle();
    const SquadMember member(&model);
    // At card (0, 0) the row offsets are absolute y values.
    cat.Printer(5).DrawModelCard(page.pdf, member, 0, 0, "", 0, false);
    EXPECT_EQ(StepRow(page.pdf, 0.425), "8 8 7 7 6 6 6");
    EXPECT_EQ(StepRow(page.pdf, 0.55), "7 6 6 5 4 4 3");
}

TEST(DataCard, UpgradeSumsReachEveryStep)
{
    Catalogues cat;
    const Model model = Vehicle();
    SquadMember member(&model);
    // Id 0 is Plating.
    member.AddUpgrade(0, 40, -1, 2);   // Plating: AV + 1, MV + 2
    member.AddUpgrade(3, 60, -1, -1);  // Heavy Plating: AV + 3, MV - 1
    // Id 99 changes no statistic, but its cost of 5 still counts toward the printed TV.
    member.AddUpgrade(99, 5, -1, 0);   // not in the catalogue: adds nothing
    {
        Page page;
        cat.Printer().DrawModelCard(page.pdf, member, 0, 0, "", 0, false);
        EXPECT_EQ(StepRow(page.pdf, 0.425), "7 7 6 6 5 5 5");
        EXPECT_EQ(StepRow(page.pdf, 0.55), "12 11 11 10 9 9 8");
        // 1200 + 40 + 60 + 5 = 1305, printed with a thousands separator.
        ExpectCell(TextOp(page.pdf, "TV: 1,305"), 2.42, 2.49, 1.57, 0.115);
    }
    {
        Page page;
        cat.Printer(5).DrawModelCard(page.pdf, member, 0, 0, "", 0, false);
        // Doctrine 5 on top of the upgrades: move 7 + 2 = 9 and armor 12 - 1 = 11.
        EXPECT_EQ(StepRow(page.pdf, 0.425), "9 9 8 8 7 7 7");
        EXPECT_EQ(StepRow(page.pdf, 0.55), "11 10 10 9 8 8 7");
    }
}

TEST(DataCard, QuadZEKMovesWithTheBonus)
{
    struct Case {
        int movementClass;
        const char* label;
        const char* move;
    };
    // Type 2 with movement class 2 (quad) loses move more slowly than class 1 (walker) on the same
    // 6. Both share the ZEK damage-control row, which differs from the vehicle's "- - 5 3 2 1 0".
    const Case cases[] = {{2, "MOVE (quad)", "6 6 6 5 5 5 4"}, {1, "MOVE (walker)", "6 6 5 5 4 4 4"}};
    for (const Case& c : cases) {
        Catalogues cat;
        Page page;
        const Model model = ModelBuilder().Type(2).MovementClass(c.movementClass).Size(6).Stats(6, 8, 0, 0).Build();
        // The temporary SquadMember lives until the end of this full expression, which covers the
        // whole draw call.
        cat.Printer().DrawModelCard(page.pdf, SquadMember(&model), 0, 0, "", 0, false);
        EXPECT_TRUE(HasText(page.pdf, c.label));
        EXPECT_EQ(StepRow(page.pdf, 0.425), c.move);
        EXPECT_EQ(StepRow(page.pdf, 0.8), "- - 6 4 2 1 0");
    }
}

TEST(DataCard, AircraftHasNoCloseAssaultRow)
{
    Catalogues cat;
    Page page;
    // Type 1 is an aircraft. The fourth Stats value, 1, is the damage-control modifier applied
    // from step 2 on. Its CloseAssault values are set but never printed.
    const Model model =
        ModelBuilder().Type(1).MovementClass(1).Size(4).Stats(12, 4, 0, 1).CloseAssault(3, 3).Build();
    cat.Printer().DrawModelCard(page.pdf, SquadMember(&model), 0, 1, "", 0, false);
    const double y0 = 2.625;
    EXPECT_FALSE(HasText(page.pdf, "CLOSE ASSAULT"));
    // With no close-assault row, damage control moves up into that row's slot at y0 + 0.675 and
    // leaves the y0 + 0.8 row empty.
    ExpectCell(TextOp(page.pdf, "DAMAGE CONTROL"), 0, y0 + 0.675, 1.105, 0.115);
    // The table row of size 4 with the modifier 1 from step 2 on.
    EXPECT_EQ(StepRow(page.pdf, y0 + 0.675), "- - 5 3 1");
    EXPECT_EQ(StepRow(page.pdf, y0 + 0.8), "");
    EXPECT_TRUE(HasText(page.pdf, "MOVE (vtol)"));
    EXPECT_TRUE(HasText(page.pdf, "AIRCRAFT (attack)"));
}

TEST(DataCard, CloseAssaultZeroAndMissingValues)
{
    Catalogues cat;
    Page page;
    // CloseAssault(0, -95) on a size-3 ZEK. Both values print unchanged at every step, the second
    // as -100.
    const Model model = ModelBuilder().Type(2).Size(3).CloseAssault(0, -95).Build();
    cat.Printer().DrawModelCard(page.pdf, SquadMember(&model), 0, 0, "", 0, false);
    EXPECT_EQ(StepRow(page.pdf, 0.675), "0/-100 0/-100 0/-100 0/-100");
}

TEST(DataCard, HeaderFooterAndTheirOrder)
{
    Catalogues cat;
    Page page;
    const Model model = Vehicle();
    SquadMember member(&model);
    member.AddUpgrade(0, 34, -1, 0);
    cat.Printer().DrawModelCard(page.pdf, member, 0, 0, "Red Wing", 2, true);

    const std::vector<PdfDrawOp> rects = Rects(page.pdf);
    // The first two rects are the header band (alpha 0.2, 0.205 high) and the footer band (alpha
    // 0.05). The footer's top at 2.47 is the line SA text must stay above.
    ASSERT_GE(rects.size(), 2u);
    ExpectCell(rects[0], 0.03, 0.01, 3.94, 0.205);
    EXPECT_NEAR(rects[0].alpha, 0.2, EPS);
    ExpectCell(rects[1], 0.03, 2.47, 3.94, 0.145);
    EXPECT_NEAR(rects[1].alpha, 0.05, EPS);

    const std::vector<PdfDrawOp> texts = Texts(page.pdf);
    ASSERT_GE(texts.size(), 3u);
    // The header type text is the first text drawn.
    EXPECT_EQ(texts[0].text, "VEHICLE (fire support)");
    ExpectCell(texts[0], 0.01, 0.07, 1.75, 0.115);
    ExpectFont(texts[0], CARD_FONT_FAMILY, true, 7);
    EXPECT_NEAR(texts[0].alpha, 1.0, EPS);

    // The name: a faint black shadow, then white a little up and left.
    EXPECT_EQ(texts[1].text, "IRON BOAR");
    // The shadow is black at alpha 0.4. The white copy drawn next is 0.01 left and 0.01 up, so the
    // shadow shows below and to the right.
    ExpectCell(texts[1], 1.32, 0.065, 2.67, 0.115);
    EXPECT_NEAR(texts[1].alpha, 0.4, EPS);
    EXPECT_EQ(texts[1].red, 0);
    EXPECT_EQ(texts[1].align, PdfAlign::Right);
    ExpectFont(texts[1], CARD_FONT_EXTENDED_FAMILY, true, 11);
    EXPECT_EQ(texts[2].text, "IRON BOAR");
    ExpectCell(texts[2], 1.31, 0.055, 2.67, 0.115);
    EXPECT_NEAR(texts[2].alpha, 1.0, EPS);
    EXPECT_EQ(texts[2].red, 255);
    // The text after the name is black again, so the name's white does not leak into later cells.
    EXPECT_EQ(texts[3].red, 0);

    const PdfDrawOp heading = TextOp(page.pdf, "[DMG TRACK]");
    ExpectCell(heading, 0.057, 0.29, 0.79, 0.12);
    EXPECT_NEAR(heading.alpha, 1.0, EPS);
    ExpectCell(TextOp(page.pdf, "[WEAPONS]"), 0, 0.952, 1.105, 0.115);
    ExpectCell(TextOp(page.pdf, "[SA]"), 0, 2.183, 1.105, 0.115);

    const PdfDrawOp label = TextOp(page.pdf, "RED WING-3");
    ExpectCell(label, 0.01, 2.49, 1.75, 0.115);
    ExpectFont(label, CARD_FONT_FAMILY, true, 7);
    // 1200 plus the upgrade's cost of 34 gives 1234.
    const PdfDrawOp tv = TextOp(page.pdf, "TV: 1,234");
    ExpectCell(tv, 2.42, 2.49, 1.57, 0.115);
    ExpectFont(tv, CARD_FONT_EXTENDED_FAMILY, true, 9);
    EXPECT_EQ(tv.align, PdfAlign::Right);
    // The TV is the last thing drawn, and the position stays right of it.
    EXPECT_EQ(page.pdf.Recorded().back().text, "TV: 1,234");
    EXPECT_NEAR(page.pdf.GetX(), 2.42 + 1.57, EPS);
    EXPECT_NEAR(page.pdf.GetFontSize(), 9, EPS);
}

TEST(DataCard, NoFooterLabelWithoutTheFlag)
{
    Catalogues cat;
    Page page;
    const Model model = Vehicle();
    // Only the label depends on the flag. The TV footer is drawn either way.
    cat.Printer().DrawModelCard(page.pdf, SquadMember(&model), 0, 0, "Red Wing", 2, false);
    EXPECT_FALSE(HasText(page.pdf, "RED WING-3"));
    EXPECT_TRUE(HasText(page.pdf, "TV: 1,200"));
}

TEST(DataCard, WeaponRowsShowTheFirstFourInCardOrder)
{
    Catalogues cat;
    Page page;
    ModelBuilder builder;
    builder.Type(4).Size(6);
    // Mounted in reverse id order, then a second Autocannon, to show that the card sorts by card
    // order and not by mounting order.
    for (int id = 5; id >= 0; --id)
        builder.Mount(id, WEAPONS[id].name, WL_FRONT);
    builder.Mount(0, "Autocannon", WL_FRONT);
    const Model model = builder.Build();
    cat.Printer().DrawModelCard(page.pdf, SquadMember(&model), 0, 0, "", 0, false);

    // Weapon rows step by about 0.252. Each weapon's line sits 0.096 below its row.
    const double rowY[4] = {1.082, 1.334, 1.587, 1.839};
    const double lineY[4] = {1.178, 1.43, 1.683, 1.935};
    for (int k = 0; k < 4; ++k) {
        const PdfDrawOp name = TextOp(page.pdf, WEAPONS[k].name);
        ExpectCell(name, 0, rowY[k], 1.105, 0.115);
        ExpectFont(name, CARD_FONT_FAMILY, true, 6);
    }
    EXPECT_FALSE(HasText(page.pdf, "Ember Thrower"));
    EXPECT_FALSE(HasText(page.pdf, "Flak Gun"));
    // Autocannon 10/8 with the floor 0.5 over six steps.
    EXPECT_EQ(StepRow(page.pdf, rowY[0]), "10/8 9/7 8/7 8/6 7/5 6/5 5/4");
    // The two front Autocannon mounts share one line as "x2 (F2)". Range 24 adds ", Rng (24)".
    const PdfDrawOp line = TextOp(page.pdf, "x2 (F2), Rng (24)");
    ExpectCell(line, 0.01, lineY[0], 3.98, 0.115);
    ExpectFont(line, CARD_FONT_FAMILY, false, 6);
    // Drop Mortar has range 0 and no card text, so its line is the count and location alone.
    ExpectCell(TextOp(page.pdf, "x1 (F1)"), 0.01, lineY[3], 3.98, 0.115);
}

TEST(DataCard, ModelWithoutWeaponsShowsTheHeadingOnly)
{
    Catalogues cat;
    Page page;
    const Model model = Vehicle();
    cat.Printer().DrawModelCard(page.pdf, SquadMember(&model), 0, 0, "", 0, false);
    EXPECT_TRUE(HasText(page.pdf, "[WEAPONS]"));
    // No text falls in the band between y 1.0 and 2.0 where weapon rows would be drawn.
    for (const PdfDrawOp& op : Texts(page.pdf))
        EXPECT_FALSE(op.y > 1.0 && op.y < 2.0) << op.text;
}

TEST(DataCard, SizeTwelveUsesEveryColumn)
{
    Catalogues cat;
    Page page;
    const Model model = ModelBuilder().Type(2).Size(12).Stats(6, 8, 0, 0).Build();
    cat.Printer().DrawModelCard(page.pdf, SquadMember(&model), 0, 0, "", 0, false);
    // Twelve is the most the card width holds: 13 cells, steps 0 to 12.
    EXPECT_EQ(StepRow(page.pdf, 0.29), "0 1 2 3 4 5 6 7 8 9 10 11 12");
    const PdfDrawOp last = TextOp(page.pdf, "12");
    // 1.125 + 12 * 0.219 = 3.753. Its right edge at 3.972 stays inside the 4.0 card.
    EXPECT_NEAR(last.x, 3.753, EPS);
    EXPECT_NEAR(last.x + last.w, 3.972, EPS);
    int shaded = 0;
    for (const PdfDrawOp& op : Rects(page.pdf))
        shaded += Near(op.alpha, 0.1) ? 1 : 0;
    // Odd steps 1, 3, 5, 7, 9 and 11.
    EXPECT_EQ(shaded, 6);
}

TEST(DataCard, SizeBeyondTheCardStaysOnTheCard)
{
    Catalogues cat;
    Page page;
    const Model model = ModelBuilder().Type(4).Size(40).Stats(6, 8, 0, 0).Build();
    cat.Printer().DrawModelCard(page.pdf, SquadMember(&model), 0, 0, "", 0, false);
    // A size of 40 is drawn with the same 13 columns as size 12.
    EXPECT_EQ(StepRow(page.pdf, 0.29), "0 1 2 3 4 5 6 7 8 9 10 11 12");
    EXPECT_EQ(StepRow(page.pdf, 0.8), "- - 0 0 0 0 0 0 0 0 0 0 0");
    // Checks every recorded op, rects included, against the card's right edge.
    for (const PdfDrawOp& op : page.pdf.Recorded())
        EXPECT_LE(op.x + op.w, 4.0 + EPS) << op.text;
}

TEST(DataCard, SATextStopsAfterFiveLines)
{
    Catalogues cat;
    Page page;
    ModelBuilder builder;
    builder.Type(4).Size(3);
    // Twenty SAs with long names make more text than five lines hold.
    for (int id = 0; id < 20; ++id)
        builder.SA(id);
    const Model model = builder.Build();
    cat.Printer().DrawModelCard(page.pdf, SquadMember(&model), 0, 0, "", 0, false);
    std::vector<PdfDrawOp> lines;
    // SA text cells are the only cells at x 1.09.
    for (const PdfDrawOp& op : Texts(page.pdf))
        if (Near(op.x, 1.09))
            lines.push_back(op);
    ASSERT_EQ(lines.size(), 5u);
    // Five lines of 7 pt on 0.088 would end below the footer's top: the text is
    // set smaller, on proportionally closer lines, and ends above it.
    const double size = lines[0].size;
    EXPECT_LT(size, 7.0);
    EXPECT_GT(size, 5.5);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        ExpectCell(lines[k], 1.09, 2.08 + 0.088 * size / 7.0 * static_cast<double>(k), 2.9, 0.088 * size / 7.0);
        ExpectFont(lines[k], CARD_FONT_FAMILY, false, size);
    }
    // inkBottom is checked against the footer's top at 2.47.
    EXPECT_LE(lines[4].inkBottom, 2.47);
    EXPECT_TRUE(lines[0].text.StartsWith("Special Ability Number 0,"));
}

TEST(DataCard, SATextOfUpToFourLinesKeepsItsSizeAndLines)
{
    // One SA and six SAs both fit within four lines: the fourth ends at 2.08 + 4 * 0.088 = 2.432,
    // above 2.47, so no shrinking happens.
    for (int count : {1, 6}) {
        Catalogues cat;
        Page page;
        ModelBuilder builder;
        builder.Type(4).Size(3);
        for (int id = 0; id < count; ++id)
            builder.SA(id);
        const Model model = builder.Build();
        cat.Printer().DrawModelCard(page.pdf, SquadMember(&model), 0, 0, "", 0, false);
        std::vector<PdfDrawOp> lines;
        for (const PdfDrawOp& op : Texts(page.pdf))
            if (Near(op.x, 1.09))
                lines.push_back(op);
        ASSERT_FALSE(lines.empty()) << count;
        EXPECT_LE(lines.size(), 4u) << count;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            ExpectCell(lines[k], 1.09, 2.08 + 0.088 * static_cast<double>(k), 2.9, 0.088);
            ExpectFont(lines[k], CARD_FONT_FAMILY, false, 7);
            EXPECT_LE(lines[k].inkBottom, 2.47) << count;
        }
    }
}

// ---------------------------------------------------------------- no text overprints another

// Catalogues at the edge of what a card holds: long weapon names, long card
// texts, RAV values that stay two-digit on both sides all along the track, and
// many special abilities with long names.
struct ExtremeCatalogues {
    // Static constexpr data members are implicitly inline, so ExtremeModel can use
    // ExtremeCatalogues::NAMES without an out-of-class definition.
    static constexpr const char* NAMES[] = {
        "Heavy Magnetic Accelerator Rifle Array", "Magnetic Accelerator Rifle", "Twin Linked Plasma Repeater Mk IV",
        "Long Range Guided Missile Battery"};

    // Only its SA and upgrade managers and work lists are used; its weapons are replaced by the
    // ones below.
    Catalogues base;  // its SAs and upgrades
    WeaponManager weapons;

    ExtremeCatalogues()
    {
        int order = 1;
        // RAV 44/40 with floor 0.25 ends at 11/10, so both values stay two-digit at every step.
        // Card orders run 1 to 4 in NAMES order.
        for (const char* name : NAMES)
            weapons.Add(name, 0.25f, 48, true, 44, 40, "Indirect, Ignores cover, Blast (2in), Limited ammunition",
                        -1, -1, -1, -1, -1, -1, 1.0f, order++, 1, true, true, true, true, true, true, false, 12, 10,
                        false, -1, true, 0);
    }

    DataCardPrinter Printer()
    {
        return DataCardPrinter(weapons, base.sas, base.upgrades, base.cardWeaponList, base.saWorkList, 0);
    }
};

// The largest model of a type, with two-digit values everywhere, a long name,
// four long weapons carried in every location and more SAs than five lines hold.
Model ExtremeModel(int type, int movementClass, int size)
{
    ModelBuilder b;
    b.Name("Colossus Of The Northern Reach Mark Twelve").Type(type).MovementClass(movementClass).Task(2).Size(size);
    // The TV is close to the largest 32-bit int, which makes the widest TV string.
    b.Stats(17, 20, 0, 10).CloseAssault(44, 40).TV(2147483000);
    int id = 0;
    for (const char* name : ExtremeCatalogues::NAMES) {
        // Infantry (type 3) gets no located mounts, only 12 unassigned per weapon. Other types
        // carry 2 in each of five locations plus 2 unassigned.
        if (type != 3)
            for (int location : {WL_FRONT, WL_LEFT, WL_RIGHT, WL_BACK, WL_TURRET})
                b.Mounts(id, name, location, 2);
        b.Mounts(id, name, WL_UNASSIGNED, type == 3 ? 12 : 2);
        ++id;
    }
    for (int sa = 0; sa < 20; ++sa)
        b.SA(sa);
    return b.Build();
}

TEST(DataCardGeometry, NoTextOverprintsLeavesItsCellOrTheCardOrCrossesTheFooter)
{
    const struct {
        const char* what;
        int type, movementClass, size;
    } cases[] = {
        {"aircraft", 1, 2, 6},
        {"ZEK", 2, 2, 12},
        {"vehicle", 4, 4, 8},
        {"infantry", 3, 3, 3},
    };
    for (const auto& c : cases) {
        ExtremeCatalogues cat;
        Page page;
        const Model model = ExtremeModel(c.type, c.movementClass, c.size);
        const SquadMember member(&model);
        // Model cards go to column 1, row 3. The fifth value is the footer's top at 2.47 into that
        // card.
        CardArea card{CARD_WIDTH, 3 * CARD_HEIGHT, CARD_WIDTH, CARD_HEIGHT, 3 * CARD_HEIGHT + 2.47};
        if (c.type == 3) {
            cat.Printer().DrawInfantryCard(page.pdf, member, 1, 3, 1, "Northern Reach Heavy Lance Of Many Words", 11,
                                           true);
            // Infantry goes to the lower half (half 1) of the same card slot. No footer top is
            // given for that area.
            card = {CARD_WIDTH, 3 * CARD_HEIGHT + INFANTRY_CARD_HEIGHT, CARD_WIDTH, INFANTRY_CARD_HEIGHT};
        } else {
            cat.Printer().DrawModelCard(page.pdf, member, 1, 3, "Northern Reach Heavy Lance Of Many Words", 11, true);
        }
        const std::vector<PdfDrawOp> texts = CardTexts(page.pdf.Recorded(), card);
        // The card drew what it holds: every weapon row, its weapon lines, the SA lines.
        EXPECT_GT(texts.size(), c.type == 3 ? 30u : 60u) << c.what;
        const std::vector<std::string> faults = CardTextFaults(page.pdf.Recorded(), card);
        // gtest evaluates the streamed message only when the check fails, so faults.front() is
        // reached only when faults is non-empty.
        EXPECT_TRUE(faults.empty()) << c.what << ": " << faults.size() << " faults, the first: " << faults.front();
        // Texts stay legible: nothing is shrunk below 3.5 pt.
        for (const PdfDrawOp& op : texts)
            EXPECT_GE(op.size, 3.5) << c.what << ": " << op.text;
    }
}

// ---------------------------------------------------------------- infantry card

Model LightInfantry()
{
    // Type 3 with movement class 1 and task 1 prints "LIGHT INFANTRY (attack)" and "MOVE (foot)".
    // Stats gives move 3 and armor 1. TV 45 prints without a separator.
    return ModelBuilder()
        .Name("Line Troopers")
        .Type(3)
        .MovementClass(1)
        .Task(1)
        .Size(3)
        .Stats(3, 1, 0, 0)
        .CloseAssault(3, 2)
        .TV(45)
        .Build();
}

TEST(InfantryCard, HalfPositionAndStatistics)
{
    Catalogues cat;
    Page page;
    const Model model = LightInfantry();
    // Column 1, row 2, half 1, so the origin is (4.0, 5.25 + 1.3125). Label index 0 prints as
    // "FOOT PATROL-1".
    cat.Printer().DrawInfantryCard(page.pdf, SquadMember(&model), 1, 2, 1, "Foot Patrol", 0, true);
    const double x0 = 4.0, y0 = 6.5625;

    const std::vector<PdfDrawOp> rects = Rects(page.pdf);
    // Exactly three rects: the header band and the shading over steps 1 and 3 of the size-3 track.
    // They are 1.1 high, shorter than a vehicle card's 1.8.
    ASSERT_EQ(rects.size(), 3u);
    ExpectCell(rects[0], x0 + 0.033, y0 + 0.01, 3.94, 0.174);
    EXPECT_NEAR(rects[0].alpha, 0.2, EPS);
    ExpectCell(rects[1], x0 + 1.317, y0 + 0.2, 0.219, 1.1);
    ExpectCell(rects[2], x0 + 1.766, y0 + 0.2, 0.219, 1.1);
    EXPECT_NEAR(rects[2].alpha, 0.1, EPS);

    const PdfDrawOp header = TextOp(page.pdf, "LIGHT INFANTRY (attack)");
    ExpectCell(header, x0 + 0.01, y0 + 0.057, 1.34, 0.115);
    ExpectFont(header, CARD_FONT_FAMILY, true, 6);
    EXPECT_EQ(StepRow(page.pdf, y0 + 0.235), "0 1 2 3");
    EXPECT_TRUE(TextAt(page.pdf, "3", x0 + 1.7615, y0 + 0.235, 0.219, 0.12));
    ExpectCell(TextOp(page.pdf, "ARMOR"), x0 + 2.0, y0 + 0.235, 0.4, 0.115);
    // On infantry, armor and move are single numbers beside their labels, not rows along the
    // track.
    EXPECT_TRUE(TextAt(page.pdf, "1", x0 + 2.4, y0 + 0.238, 0.13, 0.1));
    EXPECT_TRUE(TextAt(page.pdf, "3", x0 + 3.56, y0 + 0.238, 0.13, 0.1));
    ExpectCell(TextOp(page.pdf, "MOVE (foot)"), x0 + 2.75, y0 + 0.235, 0.81, 0.115);
    ExpectCell(TextOp(page.pdf, "CLOSE ASSAULT"), x0 + 0.01, y0 + 0.382, 1.053, 0.115);
    EXPECT_EQ(StepRow(page.pdf, y0 + 0.38), "3/2 2/2 2/1 1/1");
    ExpectCell(TextOp(page.pdf, "DAMAGE CONTROL"), x0 + 0.01, y0 + 0.5, 1.053, 0.115);
    // Damage control sits 0.498 down, a little off the 0.5 of its label cell.
    EXPECT_EQ(StepRow(page.pdf, y0 + 0.498), "- - 3 2");
    ExpectCell(TextOp(page.pdf, "[SA]"), x0 + 2.0, y0 + 0.374, 0.363, 0.115);
    ExpectCell(TextOp(page.pdf, "FOOT PATROL-1"), x0 + 2.0, y0 + 1.075, 1.98, 0.115);
    EXPECT_EQ(TextOp(page.pdf, "FOOT PATROL-1").align, PdfAlign::Right);
    const PdfDrawOp tv = TextOp(page.pdf, "TV: 45");
    ExpectCell(tv, x0 + 2.35, y0 + 1.18, 1.63, 0.115);
    ExpectFont(tv, CARD_FONT_EXTENDED_FAMILY, true, 7);
    EXPECT_FALSE(HasText(page.pdf, "[WEAPONS]"));
}

TEST(InfantryCard, UpperHalfOrigin)
{
    Catalogues cat;
    Page page;
    const Model model = LightInfantry();
    cat.Printer().DrawInfantryCard(page.pdf, SquadMember(&model), 1, 2, 0, "", 0, false);
    // Half 0 leaves the origin at the card slot's top, 5.25.
    ExpectCell(TextOp(page.pdf, "[DMG TRACK]"), 4.0 + 0.01, 5.25 + 0.235, 1.053, 0.12);
}

TEST(InfantryCard, UpgradesWithoutDoctrineAndTheTransportMode)
{
    struct Case {
        std::vector<int> upgrades;
        int doctrine;
        const char* armor;
        const char* move;
        const char* label;
    };
    // Plating raises infantry armor 1 to 2 and move 3 to 5 whatever the doctrine. The transport
    // upgrades 1 and 2 leave both numbers and change only the label. In these cases the label
    // follows the transport upgrade added last.
    const Case cases[] = {
        {{0}, 0, "2", "5", "MOVE (foot)"},
        {{0}, 5, "2", "5", "MOVE (foot)"},
        {{1, 2}, 0, "1", "3", "MOVE (wheeled)"},
        {{1}, 0, "1", "3", "MOVE (grav)"},
        {{2, 0, 1}, 0, "2", "5", "MOVE (grav)"},
    };
    for (const Case& c : cases) {
        Catalogues cat;
        Page page;
        const Model model = LightInfantry();
        SquadMember member(&model);
        for (int id : c.upgrades)
            member.AddUpgrade(id, 0, -1, 0);
        cat.Printer(c.doctrine).DrawInfantryCard(page.pdf, member, 0, 0, 0, "", 0, false);
        EXPECT_TRUE(HasText(page.pdf, c.label)) << c.label;
        bool armor = false, move = false;
        for (const PdfDrawOp& op : Texts(page.pdf)) {
            // Only cells at the armor value's x (2.4) and the move value's x (3.56) count, so
            // track cells with the same digits do not match.
            armor |= op.text == c.armor && Near(op.x, 2.4);
            move |= op.text == c.move && Near(op.x, 3.56);
        }
        EXPECT_TRUE(armor) << c.armor;
        EXPECT_TRUE(move) << c.move;
    }
}

TEST(InfantryCard, DamageControlModifier)
{
    Catalogues cat;
    Page page;
    // Movement class 2 gives "HEAVY INFANTRY". The damage-control modifier 1 lifts light
    // infantry's "- - 3 2" to "- - 4 3".
    const Model model = ModelBuilder().Type(3).MovementClass(2).Size(3).Stats(2, 2, 0, 1).Build();
    cat.Printer().DrawInfantryCard(page.pdf, SquadMember(&model), 0, 0, 0, "", 0, false);
    EXPECT_EQ(StepRow(page.pdf, 0.498), "- - 4 3");
    EXPECT_TRUE(HasText(page.pdf, "HEAVY INFANTRY (attack)"));
}

TEST(InfantryCard, WeaponRowsAndTheShortenedLine)
{
    Catalogues cat;
    Page page;
    const Model model = ModelBuilder()
                            .Type(3)
                            .MovementClass(1)
                            .Size(3)
                            .Mount(0, "Autocannon", WL_FRONT)
                            .Mounts(2, "Carbine", WL_UNASSIGNED, 3)
                            .Mounts(3, "Drop Mortar", WL_UNASSIGNED, 3)
                            .Mounts(1, "Beam Gun", WL_UNASSIGNED, 12)
                            .Build();
    cat.Printer().DrawInfantryCard(page.pdf, SquadMember(&model), 0, 0, 0, "", 0, false);

    // Card order: Autocannon, Beam Gun, Carbine; Drop Mortar is the fourth.
    ExpectCell(TextOp(page.pdf, "Autocannon"), 0.01, 0.621, 1.053, 0.115);
    ExpectCell(TextOp(page.pdf, "Beam Gun"), 0.01, 0.847, 1.053, 0.115);
    ExpectCell(TextOp(page.pdf, "Carbine"), 0.01, 1.073, 1.053, 0.115);
    EXPECT_FALSE(HasText(page.pdf, "Drop Mortar"));
    // Autocannon over a size-3 track: 10/8 at step 0, down to 10 * 0.5 = 5 and 8 * 0.5 = 4 at step
    // 3.
    EXPECT_EQ(StepRow(page.pdf, 0.617), "10/8 8/7 7/5 5/4");
    // The cut is always eight characters: "x1 (F1)," and "x12 (N)," leave the
    // blank before the range part, "x3 (N), " exactly the count and location.
    ExpectCell(TextOp(page.pdf, " Rng (24)"), 0.01, 0.717, 3.9, 0.115);
    ExpectCell(TextOp(page.pdf, " Rng (30)"), 0.01, 0.946, 3.9, 0.115);
    ExpectCell(TextOp(page.pdf, "Rng (12)"), 0.01, 1.175, 3.9, 0.115);
    ExpectFont(TextOp(page.pdf, "Rng (12)"), CARD_FONT_FAMILY, false, 6);
}

TEST(InfantryCard, ShortWeaponLinesArePrintedWhole)
{
    struct Case {
        int weapon;
        int count;
        const char* line;
    };
    // Drop Mortar has range 0 and no card text: "x3 (N)" is printed whole, and
    // "x100 (N)", exactly eight characters, leaves an empty cell.
    const Case cases[] = {{3, 3, "x3 (N)"}, {3, 100, ""}, {-1, 1, "x1 (F1)"}};
    // Lines are matched at y 0.717, the first weapon line's y.
    for (const Case& c : cases) {
        Catalogues cat;
        Page page;
        ModelBuilder builder;
        builder.Type(3).Size(3);
        if (c.weapon >= 0)
            builder.Mounts(c.weapon, WEAPONS[c.weapon].name, WL_UNASSIGNED, c.count);
        else
            builder.Mount(3, "Drop Mortar", WL_FRONT);
        const Model model = builder.Build();
        cat.Printer().DrawInfantryCard(page.pdf, SquadMember(&model), 0, 0, 0, "", 0, false);
        bool found = false;
        for (const PdfDrawOp& op : Texts(page.pdf))
            found |= Near(op.y, 0.717) && op.text == c.line;
        EXPECT_TRUE(found) << c.line;
    }
}

TEST(InfantryCard, SATextOneLineBesideTheHeadingAndThreeBelow)
{
    Catalogues cat;
    Page page;
    ModelBuilder builder;
    builder.Type(3).Size(3);
    for (int id = 0; id < 20; ++id)
        builder.SA(id);
    const Model model = builder.Build();
    cat.Printer().DrawInfantryCard(page.pdf, SquadMember(&model), 0, 0, 0, "", 0, false);

    std::vector<PdfDrawOp> first, further;
    for (const PdfDrawOp& op : Texts(page.pdf)) {
        // The first SA line starts right after the [SA] heading: 2.0 + 0.363 = 2.363, with the
        // rest of the 1.98 width, 1.617.
        if (Near(op.x, 2.363))
            first.push_back(op);
        // Further lines use the full 1.98 width from x 2.0. The y window leaves out the footer
        // label, which shares that x and width.
        if (Near(op.x, 2.0) && Near(op.w, 1.98) && op.y > 0.46 && op.y < 1.0)
            further.push_back(op);
    }
    ASSERT_EQ(first.size(), 1u);
    ExpectCell(first[0], 2.363, 0.374, 1.617, 0.088);
    ExpectFont(first[0], CARD_FONT_FAMILY, false, 6);
    ASSERT_EQ(further.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
        ExpectCell(further[k], 2.0, 0.47 + 0.088 * static_cast<double>(k), 1.98, 0.088);
    // The second cell continues where the first stopped.
    const wxString full = first[0].text + " " + further[0].text;
    EXPECT_TRUE(full.StartsWith("Special Ability Number 0, Special Ability Number 1"));

    // A short text leaves the second cell empty.
    Page other;
    const Model plain = ModelBuilder().Type(3).Size(3).SA(4).Build();
    cat.Printer().DrawInfantryCard(other.pdf, SquadMember(&plain), 0, 0, 0, "", 0, false);
    // One SA prints as its name followed by a period.
    EXPECT_TRUE(HasText(other.pdf, "Special Ability Number 4."));
    // The second cell is still drawn, but with empty text.
    for (const PdfDrawOp& op : Texts(other.pdf)) {
        if (Near(op.x, 2.0) && Near(op.w, 1.98) && Near(op.y, 0.47)) {
            EXPECT_EQ(op.text, "");
        }
    }
}

// ---------------------------------------------------------------- fonts

TEST(DataCardFonts, MissingOrUnreadableFontFilesStillPrint)
{
    TempBaseFolder base;
    // One font file holds garbage, one is empty and the third does not exist, so registration
    // reports false.
    base.Write("data/fonts/TT0246M.TTF", "this is not a font");
    base.Write("data/fonts/TT0247M.TTF", std::string());
    // TT0251M.TTF is missing.
    PdfDocument pdf(8.0, 10.5);
    pdf.SetAutoPageBreak(false, 0);
    pdf.AddPage();
    EXPECT_FALSE(RegisterDataCardFonts(pdf));
    Catalogues cat;
    const Model vehicle = Vehicle();
    const Model infantry = LightInfantry();
    // Two cards on one page: the vehicle at (0, 0) and the infantry at column 1, row 0. The save
    // at the end shows that the document still writes out.
    cat.Printer().DrawModelCard(pdf, SquadMember(&vehicle), 0, 0, "Red", 0, true);
    cat.Printer().DrawInfantryCard(pdf, SquadMember(&infantry), 1, 0, 0, "Blue", 1, true);
    EXPECT_TRUE(HasText(pdf, "TV: 1,200"));
    EXPECT_TRUE(pdf.SaveAsFile(base.File("cards.pdf")));
}

}  // namespace
