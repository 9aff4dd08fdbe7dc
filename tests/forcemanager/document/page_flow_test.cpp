// The document, its page header and footer, and the two-column page flow.
#include <gtest/gtest.h>

#include "document_fixture.h"

using namespace document_test;

namespace {

// Squads enough that the high-detail breakdown runs past page 1's two columns.
void FillManySquads(TestForce& force, int squads, int unitsEach)
{
    const Model* model = force.Vehicle();
    for (int s = 0; s < squads; ++s) {
        const int index = force.AddSquad(Squad::CLASS_PRIMARY, 1);
        for (int u = 0; u < unitsEach; ++u)
            force.Buy(index, model);
    }
}

}  // namespace

TEST(ForceDocumentPages, HeaderAndFooterOfPageOne)
{
    TestForce force;
    force.forceName = "Iron Tide";
    force.Buy(force.AddSquad(), force.Vehicle());
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    const auto pdf = writer.BuildForceDocument();

    EXPECT_DOUBLE_EQ(pdf->GetPageWidth(), 8.0);
    EXPECT_DOUBLE_EQ(pdf->GetPageHeight(), 10.5);
    const std::vector<PdfDrawOp> header = Texts(*pdf, 1);
    ASSERT_GE(header.size(), 4u);
    // A grey shadow 4.0 wide, then the white name 5.1 wide over it, in capitals.
    EXPECT_EQ(header[0].text, "IRON TIDE");
    EXPECT_TRUE(Near(header[0].x, 0.02) && Near(header[0].y, 0.065) && Near(header[0].w, 4.0));
    EXPECT_TRUE(Near(header[0].alpha, 0.4));
    EXPECT_EQ(header[0].red, 0);
    EXPECT_EQ(header[1].text, "IRON TIDE");
    EXPECT_TRUE(Near(header[1].x, 0.01) && Near(header[1].y, 0.055) && Near(header[1].w, 5.1));
    EXPECT_TRUE(Near(header[1].alpha, 1.0));
    EXPECT_EQ(header[1].red, 255);
    EXPECT_EQ(header[2].text, "OFFICIAL MODELS");
    EXPECT_EQ(header[2].red, 0);
    EXPECT_EQ(header[3].text, "PAGE 1");
    EXPECT_EQ(header[3].align, PdfAlign::Right);
    EXPECT_TRUE(Near(header[3].x, 5.26) && Near(header[3].y, 10.335));

    const std::vector<PdfDrawOp> bars = Rects(*pdf, 1);
    ASSERT_GE(bars.size(), 2u);
    EXPECT_TRUE(Near(bars[0].y, 0.01) && Near(bars[0].alpha, 0.2));
    EXPECT_TRUE(Near(bars[1].y, 10.28) && Near(bars[1].alpha, 0.1));
}

// Capitals for every letter, in the C locale the tests run in as the program does.
TEST(ForceDocumentPages, NamesInCapitalsWhateverTheirScript)
{
    TestForce force;
    force.forceName = L"Zoë Сила Ω";
    force.factionText = L"Zoë Сила Ω";
    force.customFaction = true;
    force.doctrineSelection = 1;
    force.doctrineName = L"ëarly Ωrder";
    const int squad = force.AddSquad();
    force.roster.SetSquadLabel(squad, L"Сила");
    force.Buy(squad, force.Vehicle(L"Zoë Сила Ω"));
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    const auto pdf = writer.BuildForceDocument();

    const std::vector<PdfDrawOp> header = Texts(*pdf, 1);
    ASSERT_GE(header.size(), 2u);
    EXPECT_EQ(header[0].text, L"ZOË СИЛА Ω");  // the shadow
    EXPECT_EQ(header[1].text, L"ZOË СИЛА Ω");
    EXPECT_TRUE(Near(FindText(*pdf, L"ZOË СИЛА Ω").x, 0.02));
    // The roster's faction and doctrine, the card's name (shadow and name) and its label.
    EXPECT_EQ(CountText(*pdf, L"ZOË СИЛА Ω"), 5);
    EXPECT_TRUE(HasText(*pdf, L"ËARLY ΩRDER (PAGE 31)"));
    EXPECT_TRUE(HasText(*pdf, L"СИЛА-1"));
}

TEST(ForceDocumentPages, OneUserModelMarksEveryHeaderPage)
{
    TestForce force;
    FillManySquads(force, 60, 3);
    force.Buy(0, force.Vehicle("Home Made", false));
    force.userModels = true;
    force.printDetail = 2;
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    const auto pdf = writer.BuildForceDocument();
    EXPECT_GE(CountText(*pdf, "USER MODELS"), 2);
    EXPECT_EQ(CountText(*pdf, "OFFICIAL MODELS"), 0);
    EXPECT_TRUE(HasText(*pdf, "PAGE 2"));
}

TEST(ForceDocumentPages, PageNumbersCarryThousandsSeparators)
{
    TestForce force;
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    PdfDocument pdf(FORCE_PAGE_WIDTH, FORCE_PAGE_HEIGHT);
    pdf.SetAutoPageBreak(false, 0.0);
    pdf.SetRecording(false);
    for (int page = 1; page < 1000; ++page)
        writer.WritePageHeader(pdf);
    pdf.SetRecording(true);
    writer.WritePageHeader(pdf);
    EXPECT_EQ(pdf.PageNo(), 1000);
    EXPECT_TRUE(HasText(pdf, "PAGE 1,000"));
}

TEST(ForceDocumentPages, BreakPageKeepsWhatFitsAndMovesWhatDoesNot)
{
    struct Case {
        double y, h;
        bool moves;
    };
    const Case cases[] = {
        {10.18, 0.1, false},   // ends exactly on the limit
        {9.94, 0.34, false},   // a block heading that ends on the limit
        {10.181, 0.1, true},   // ends 0.001 lower
        {0.23, 10.05, false},  // a whole column
    };
    TestForce force;
    ForceDocumentView view = force.View();
    for (const Case& c : cases) {
        ForceDocumentWriter writer(view);
        const auto pdf = NewDocument();
        writer.SetFlow(0.0, c.y, true);
        writer.BreakPage(*pdf, c.h);
        EXPECT_EQ(!writer.IsLeftColumn(), c.moves) << c.y << " + " << c.h;
        EXPECT_EQ(writer.GetY() != c.y, c.moves) << c.y << " + " << c.h;
    }
}

TEST(ForceDocumentPages, PositionBuiltStepByStepStillEndsOnTheLimit)
{
    TestForce force;
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    const auto pdf = NewDocument();
    double y = 0.84;
    for (int i = 0; i < 16; ++i)
        y += 0.165;
    for (int i = 0; i < 67; ++i)
        y += 0.1;
    ASSERT_NE(y + 0.1, 10.28);  // the sum is not exact...
    writer.SetFlow(0.0, y, true);
    writer.BreakPage(*pdf, 0.1);
    EXPECT_TRUE(writer.IsLeftColumn());  // ...but the block still fits
    EXPECT_DOUBLE_EQ(writer.GetY(), y);
}

TEST(ForceDocumentPages, BreaksGoRightColumnThenNextPage)
{
    TestForce force;
    force.forceName = "Flow";
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    const auto pdf = NewDocument();

    // Page 1: the right column gets its title bar and starts level with the left.
    writer.SetFlow(0.0, 10.25, true);
    writer.BreakPage(*pdf, 0.1);
    EXPECT_FALSE(writer.IsLeftColumn());
    EXPECT_DOUBLE_EQ(writer.GetX(), 4.0);
    EXPECT_DOUBLE_EQ(writer.GetY(), 0.84);
    const std::vector<PdfDrawOp> bars = Rects(*pdf, 1);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_TRUE(Near(bars[0].x, 4.03) && Near(bars[0].y, 0.625) && Near(bars[0].w, 3.94) && Near(bars[0].h, 0.21));
    EXPECT_TRUE(Near(bars[0].alpha, 0.1));

    // Out of the right column: a new page with its header, at the top left.
    writer.SetFlow(4.0, 10.25, false);
    writer.BreakPage(*pdf, 0.1);
    EXPECT_EQ(pdf->PageNo(), 2);
    EXPECT_TRUE(writer.IsLeftColumn());
    EXPECT_DOUBLE_EQ(writer.GetX(), 0.0);
    EXPECT_DOUBLE_EQ(writer.GetY(), 0.23);
    EXPECT_TRUE(HasText(*pdf, "PAGE 2"));
    EXPECT_EQ(CountText(*pdf, "FLOW"), 2);

    // Page 2's right column: no bar, at the top.
    pdf->ClearRecord();
    writer.SetFlow(0.0, 10.25, true);
    writer.BreakPage(*pdf, 0.1);
    EXPECT_TRUE(Rects(*pdf).empty());
    EXPECT_DOUBLE_EQ(writer.GetY(), 0.23);
}

TEST(ForceDocumentPages, WithoutBreakdownAndReferenceTheSupportHeadsTheLeftColumn)
{
    TestForce force;
    force.Buy(force.AddSquad(), force.Vehicle());
    force.support.AddPurchase(5, 1);
    force.printDetail = 0;
    force.printReference = false;
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    const auto pdf = writer.BuildForceDocument();

    EXPECT_FALSE(HasText(*pdf, "SQUAD BREAKDOWN"));
    const PdfDrawOp title = FindText(*pdf, "SUPPORT");
    EXPECT_EQ(title.page, 1);
    EXPECT_TRUE(Near(title.x, 0.01));
    bool barAtTop = false;
    for (const PdfDrawOp& bar : Rects(*pdf, 1))
        barAtTop = barAtTop || (Near(bar.x, 0.03) && Near(bar.y, 0.625) && Near(bar.w, 3.94));
    EXPECT_TRUE(barAtTop);
    // Page 1 and one card page; no description page.
    EXPECT_EQ(pdf->PageNo(), 2);
    EXPECT_FALSE(HasText(*pdf, "SA DESCRIPTIONS"));
}
