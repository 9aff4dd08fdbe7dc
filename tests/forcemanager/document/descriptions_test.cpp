// The description lists and the reference pages.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document_fixture.h"

using namespace document_test;

namespace {

// Collects the titles by index from 0 to GetCount() - 1, so comparing the result with a vector
// checks both which titles are held and in what order.
std::vector<wxString> Titles(const DescriptionList& list)
{
    std::vector<wxString> titles;
    for (int i = 0; i < list.GetCount(); ++i)
        titles.push_back(list.GetTitle(i));
    return titles;
}

// Concatenates n copies of text. An n of 0 or less gives an empty string. For example,
// Repeat("Long ", 12) + "Title" is 65 characters.
wxString Repeat(const wxString& text, int n)
{
    wxString out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

// Every entry is added as printed, with text "text <title>" and qualifier "q", so after a sort a
// test can tell whether each text moved with its title.
DescriptionList ListOf(const std::vector<wxString>& titles)
{
    DescriptionList list;
    for (const wxString& title : titles)
        list.Add(true, title, "text " + title, "q");
    return list;
}

}  // namespace

// The test expects four things. An entry added with false as its first argument is not kept. A
// second "ECM" is ignored, so the first one's text and qualifier stay. "Ecm" differs only in case
// and is stored as its own entry, at index 1. After Clear the list fills again from index 0.
TEST(DescriptionList, AddKeepsTheFirstOfATitleAndOnlyPrintedOnes)
{
    DescriptionList list;
    EXPECT_EQ(list.GetCount(), 0);
    list.Add(false, "Hidden", "x", "y");
    list.Add(true, "ECM", "first", "one");
    list.Add(true, "ECM", "second", "two");
    list.Add(true, "Ecm", "other", "three");
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetText(0), "first");
    EXPECT_EQ(list.GetQualifier(0), "one");
    // Contains returns the entry's index, or -1 when the title is absent.
    EXPECT_EQ(list.Contains("Ecm"), 1);
    EXPECT_EQ(list.Contains("Hidden"), -1);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    list.Add(true, "New", "n", "");
    EXPECT_EQ(list.GetTitle(0), "New");
}

// Titles "T000" to "T100" are added. The count stops at CAPACITY with "T099" at index 99, so the
// hundred-first title "T100" is the one dropped.
TEST(DescriptionList, AHundredAndFirstTitleIsDropped)
{
    DescriptionList list;
    for (int i = 0; i < 101; ++i)
        list.Add(true, wxString::Format("T%03d", i), "t", "q");
    EXPECT_EQ(list.GetCount(), DescriptionList::CAPACITY);
    EXPECT_EQ(list.Contains("T100"), -1);
    EXPECT_EQ(list.GetTitle(99), "T099");
    // An index at or past the count yields an empty title.
    EXPECT_EQ(list.GetTitle(100), "");  // outside the list, nothing is read
}

TEST(DescriptionList, SortByCharacterCodesWithTheSentinel)
{
    struct Case {
        std::vector<wxString> added;
        std::vector<wxString> sorted;
    };
    // The cases pin down several rules. Uppercase sorts before lowercase ('B' is 66, 'a' is 97).
    // Digits sort before letters. A title sorts before a longer title it prefixes ("A" before
    // "Ab"). Empty and one-entry lists are unchanged. The second case fixes "|x" ahead of "{x".
    const Case cases[] = {
        {{"b", "B", "a"}, {"B", "a", "b"}},
        {{"Zed", "|x", "Alpha", "{x"}, {"Alpha", "Zed", "|x", "{x"}},
        {{}, {}},
        {{"Only"}, {"Only"}},
        {{"Ab", "A", "9"}, {"9", "A", "Ab"}},
    };
    for (const Case& c : cases) {
        DescriptionList list = ListOf(c.added);
        list.Sort();
        EXPECT_EQ(Titles(list), c.sorted);
        if (!c.sorted.empty()) {
            // The first text must belong to the first sorted title, so a sort reorders whole
            // entries, not titles alone.
            EXPECT_EQ(list.GetText(0), "text " + c.sorted[0]);  // entries move whole
        }
    }
}

TEST(DescriptionPages, GatheringWhatTheForceUses)
{
    TestForce force;
    ModelBuilder b;
    // The spotter carries SAs 3, 64 and 20, of which only SA 3 is below 10.
    b.Name("Spotter").Type(MT_VEHICLE).MovementClass(1).Size(5).TV(300).SA(3).SA(64).SA(20);
    b.Mount(WEAPON_RAIL, "Rail Gun", WL_FRONT);
    const Model* spotter = force.AddModel(b);
    const int s = force.AddSquad();
    force.Buy(s, spotter);
    force.Buy(s, force.Vehicle());  // SA 1 again, Rail Gun again
    // Upgrade B is upgrade id 1, whose title is "Upgrade 1". The expected lists below put "FIST 1"
    // before "Upgrade 1" and "Bunker" before "Item 7", so gathered lists come out sorted.
    force.BuyUpgrade(s, 1, UPGRADE_B);
    force.support.AddPurchase(7, 1);
    force.AddBunker();
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    writer.GatherDescriptions();

    // SAs 3 and 1 print (below 10), 64 and 20 do not; the weapon SA of slot 6 does.
    EXPECT_EQ(Titles(writer.GetSADescriptions()), (std::vector<wxString>{"SA 1", "SA 3", "Shock Round"}));
    // After sorting, index 0 is "SA 1", so its qualifier and text come from catalogue SA 1.
    EXPECT_EQ(writer.GetSADescriptions().GetQualifier(0), "Q1");
    EXPECT_EQ(writer.GetSADescriptions().GetText(0), "Rule 1.");
    // Upgrade 16 for the spotter, without buying it.
    EXPECT_EQ(Titles(writer.GetUpgradeDescriptions()), (std::vector<wxString>{"FIST 1", "Upgrade 1"}));
    // Support item 25 for the bunkers.
    EXPECT_EQ(Titles(writer.GetSupportDescriptions()), (std::vector<wxString>{"Bunker", "Item 7"}));
}

TEST(DescriptionPages, InfantryUnderDoctrineTenGetsTheFistDescription)
{
    // With doctrine 0 and then doctrine 10, the same expectation checks that "FIST 1" is absent
    // and then present.
    for (int doctrine : {0, 10}) {
        TestForce force;
        // AddSquad returns the squad's index, which Buy takes directly. The squad's task here is
        // 2.
        force.Buy(force.AddSquad(Squad::CLASS_PRIMARY, 2), force.Infantry());
        force.doctrineId = doctrine;
        ForceDocumentView view = force.View();
        ForceDocumentWriter writer(view);
        writer.GatherDescriptions();
        // Contains >= 0 is turned into a bool and compared with doctrine == 10; the doctrine is
        // streamed so a failure names the loop case.
        EXPECT_EQ(writer.GetUpgradeDescriptions().Contains("FIST 1") >= 0, doctrine == 10) << doctrine;
    }
}

TEST(DescriptionPages, OnlyUpgradesStartWithTheirSectionAndNothingPrintsNoPage)
{
    TestForce force;
    ModelBuilder b;
    // SA 50 is not below 10, so this model gathers no description and the first document has no
    // reference page.
    b.Name("Plain").Type(MT_VEHICLE).MovementClass(1).Size(5).TV(300).SA(50);
    const int s = force.AddSquad();
    force.Buy(s, force.AddModel(b));
    {
        ForceDocumentView view = force.View();
        ForceDocumentWriter writer(view);
        const auto pdf = writer.BuildForceDocument();
        EXPECT_EQ(pdf->PageNo(), 2);  // page 1 and the card page
    }
    // Buying upgrade A for member 0 gives one upgrade description, so exactly one reference page
    // is added as page 3.
    force.BuyUpgrade(s, 0, UPGRADE_A);
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    const auto pdf = writer.BuildForceDocument();
    ASSERT_EQ(pdf->PageNo(), 3);
    const std::vector<PdfDrawOp> page = Texts(*pdf, 3);
    ASSERT_GE(page.size(), 2u);
    EXPECT_EQ(page[0].text, "UPGRADE DESCRIPTIONS");
    // On a new page the flow restarts at 0.01; the page-break case in EntryHeightsAndPageBreaks
    // also expects this.
    EXPECT_TRUE(Near(page[0].y, 0.01 + 0.075));
    EXPECT_EQ(page[1].text, "Upgrade 0 (UQ0): ");
    // The first entry's line starts 0.23 below the page top, and like every heading here it is
    // drawn 0.01 below its line's top.
    EXPECT_TRUE(Near(page[1].x, 0.1) && Near(page[1].y, 0.23 + 0.01));
    EXPECT_TRUE(page[1].bold);
    EXPECT_EQ(page[2].text, "Upgrade rule 0.");
    EXPECT_FALSE(page[2].bold);
    // The body starts 0.15 to the right of the heading. Either the heading's text width or its
    // cell width is accepted as the measure.
    EXPECT_TRUE(Near(page[2].x, page[1].textWidth + 0.15, 1e-3) || Near(page[2].x, page[1].w + 0.15, 1e-3));
}

TEST(DescriptionPages, EntryHeightsAndPageBreaks)
{
    TestForce force;
    ForceDocumentView view = force.View();
    struct Case {
        double y;
        wxString text;
        int page;       // page of the entry's heading
        double top;     // y the heading's line starts at
        double after;   // y after the entry
    };
    // At y 10.3 the entry fits on page 1 and advances the flow by 0.15, one line's entry height.
    // At 10.42 it does not fit, so the heading moves to page 2 at 0.01 and the flow ends at 0.16.
    const Case cases[] = {
        {10.3, "Short.", 1, 10.3, 10.3 + 0.15},
        {10.42, "Short.", 2, 0.01, 0.01 + 0.15},
    };
    for (const Case& c : cases) {
        ForceDocumentWriter writer(view);
        const auto pdf = NewDocument();
        writer.SetFlow(0.0, c.y, true);
        // Each case measures the entry before writing it, the same order the section-title test
        // uses.
        writer.MeasureDescription(*pdf, 0.0, "Title", "Q", c.text);
        writer.WriteDescriptionEntry(*pdf, "Title", "Q", c.text);
        const PdfDrawOp heading = FindText(*pdf, "Title (Q): ");
        EXPECT_EQ(heading.page, c.page) << c.y;
        EXPECT_TRUE(Near(heading.y, c.top + 0.01)) << c.y;
        EXPECT_TRUE(Near(writer.GetY(), c.after)) << c.y;
    }

    // A body of three lines: 0.35 in all, continuation lines at x 0.5.
    ForceDocumentWriter writer(view);
    const auto pdf = NewDocument();
    writer.SetFlow(0.0, 1.0, true);
    // Longer than the first line and one continuation line together.
    pdf->SetFont("Square 721 BT", "B", 6);
    // The first body line runs from 0.15 past the heading to 7.94, giving a width of 7.79 minus
    // the heading width. A continuation line runs from 0.5 to 7.94, giving 7.44. Text one inch
    // longer than both together needs a third line.
    const double room = 7.79 - pdf->GetStringWidth("Title (Q): ") + 7.44;
    pdf->SetFont("Square 721 BT", "", 6);
    wxString threeLines;
    while (pdf->GetStringWidth(threeLines) < room + 1.0)
        threeLines += "alpha beta gamma delta ";
    writer.WriteDescriptionEntry(*pdf, "Title", "Q", threeLines);
    const std::vector<PdfDrawOp> texts = Texts(*pdf);
    // Each body line is its own text operation, so a heading plus three lines makes four.
    ASSERT_EQ(texts.size(), 4u) << "heading and three lines";
    EXPECT_TRUE(Near(texts[2].x, 0.5) && Near(texts[3].x, 0.5));
    EXPECT_TRUE(Near(writer.GetY(), 1.35));
    for (const PdfDrawOp& line : texts)
        EXPECT_LE(line.textX + line.textWidth, 7.94 + 1e-6);
}

TEST(DescriptionPages, SectionTitleMovesWithItsFirstEntry)
{
    TestForce force;
    ModelBuilder b;
    b.Name("Plain").Type(MT_VEHICLE).MovementClass(1).Size(5).TV(300).SA(1);
    force.Buy(force.AddSquad(), force.AddModel(b));
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    writer.GatherDescriptions();
    const auto pdf = NewDocument();
    // Room for the title bar (0.32) but not for the title and the entry.
    writer.SetFlow(0.0, 10.2, true);
    // The first argument is 0.22 here, where a section title precedes the entry, and 0.0 where
    // none does. At y 10.2 the title alone would fit but not together with its first entry, so
    // both are expected on page 2.
    writer.MeasureDescription(*pdf, 0.22, "SA 1", "Q1", "Rule 1.");
    writer.WriteDescriptionTitle(*pdf, "SA DESCRIPTIONS");
    writer.WriteDescriptionEntry(*pdf, "SA 1", "Q1", "Rule 1.");
    EXPECT_EQ(FindText(*pdf, "SA DESCRIPTIONS").page, 2);
    EXPECT_EQ(FindText(*pdf, "SA 1 (Q1): ").page, 2);
}

// The heading wraps onto lines of its own, whole and on the page, at its size;
// the body follows on the lines below.
TEST(DescriptionPages, AHeadingWiderThanItsLineWrapsAndPutsTheBodyBelow)
{
    TestForce force;
    ForceDocumentView view = force.View();
    ForceDocumentWriter writer(view);
    const auto pdf = NewDocument();
    writer.SetFlow(0.0, 1.0, true);
    // Thirty "Overlong" words, 269 characters, are far wider than one line.
    const wxString title = Repeat("Overlong ", 29) + "Overlong";
    writer.WriteDescriptionEntry(*pdf, title, "Q", "The body stays on the page.");

    wxString heading;
    int lines = 0;
    for (const PdfDrawOp& op : Texts(*pdf)) {
        if (!op.bold)
            continue;
        EXPECT_TRUE(Near(op.x, 0.1) && Near(op.y, 1.01 + 0.1 * lines)) << lines;
        EXPECT_DOUBLE_EQ(op.size, 6.0);
        EXPECT_LE(op.textX + op.textWidth, 7.94 + 1e-6);
        heading += (lines++ > 0 ? " " : "") + op.text;
    }
    EXPECT_GE(lines, 2);
    EXPECT_EQ(heading, title + " (Q): ");
    const PdfDrawOp body = FindText(*pdf, "The body stays on the page.");
    EXPECT_TRUE(Near(body.x, 0.5));
    // The body starts at x 0.5, 0.023 below the line after the heading's last line.
    EXPECT_TRUE(Near(body.y, 1.0 + 0.1 * lines + 0.023));
    EXPECT_LE(body.textX + body.textWidth, 7.94 + 1e-6);
    // The entry takes 0.1 per heading line plus 0.15 for its one body line. For example, three
    // heading lines end the flow at 1.0 + 0.3 + 0.15 = 1.45.
    EXPECT_TRUE(Near(writer.GetY(), 1.0 + 0.1 * lines + 0.15));
}

// A heading that fits its line but not its 2 in cell keeps one line,
// with the body beside it; a wrapped heading that reaches the bottom continues
// on the next page.
TEST(DescriptionPages, HeadingLinesKeepToTheirCellsAndBreakWithThePage)
{
    TestForce force;
    ForceDocumentView view = force.View();
    {
        ForceDocumentWriter writer(view);
        const auto pdf = NewDocument();
        writer.SetFlow(0.0, 1.0, true);
        // The heading is 65 characters: wider than 2 but within its cell. The body stays beside it
        // on the same line, at 1.0 + 0.023.
        writer.WriteDescriptionEntry(*pdf, Repeat("Long ", 12) + "Title", "Q", "Beside.");
        const std::vector<PdfDrawOp> texts = Texts(*pdf);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_GT(texts[0].textWidth, 2.0);
        EXPECT_LE(texts[0].textX + texts[0].textWidth, texts[0].x + texts[0].w);
        EXPECT_TRUE(Near(texts[1].y, 1.023));
        EXPECT_GE(texts[1].textX, texts[0].textX + texts[0].textWidth);
    }
    ForceDocumentWriter writer(view);
    const auto pdf = NewDocument();
    // The flow starts at 10.35, so the heading's first line is at 10.36 on page 1 and its next
    // line at 0.02 on page 2.
    writer.SetFlow(0.0, 10.35, true);
    writer.WriteDescriptionEntry(*pdf, Repeat("Overlong ", 40) + "Overlong", "Q", "Body.");
    const std::vector<PdfDrawOp> texts = Texts(*pdf);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].page, 1);
    EXPECT_TRUE(Near(texts[0].y, 10.36));
    EXPECT_EQ(texts[1].page, 2);
    EXPECT_TRUE(Near(texts[1].y, 0.01 + 0.01));
    for (const PdfDrawOp& op : texts)
        EXPECT_LE(op.y + 0.1, 10.5 + 1e-9) << op.text.utf8_string();
}

// The body loop ends because a one-line multi-line cell always takes at least
// one character of a non-empty text, however narrow the cell.
TEST(DescriptionPages, OneLineMultiCellAlwaysConsumesText)
{
    const auto pdf = NewDocument();
    pdf->SetFont("Square 721 BT", "", 6);
    const wxString texts[] = {"a", " ", "\n", "x y", "Supercalifragilistic", "  lead", "\n\nz"};
    // The widths run from none at all, through twice the cell margin, to 7.44, the width of a
    // continuation line.
    for (const double width : {0.0, 0.01, 2 * PdfDocument::kCellMargin, 0.2, 7.44}) {
        for (const wxString& text : texts) {
            pdf->SetXY(0.5, 1.0);
            // With a limit of one line, MultiCell returns the number of characters it consumed.
            // That number must lie between 1 and the text's length, even for texts that are only
            // spaces or newlines.
            const int used = pdf->MultiCell(width, 0.088, text, kPdfBorderNone, PdfAlign::Left, false, 1);
            EXPECT_GE(used, 1) << width << " \"" << text.utf8_string() << "\"";
            EXPECT_LE(used, static_cast<int>(text.length()));
        }
    }
}
