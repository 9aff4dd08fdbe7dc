// The force document with the longest texts a player or the data files can
// give it: every text keeps to its cell and to the page, none prints over
// another, none is set below the smallest size.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "card_geometry.h"
#include "cards/data_card.h"
#include "document_fixture.h"

using namespace document_test;

namespace {

// A text of exactly length characters: start, then the words again and again.
// (Wide literals: the C locale the tests run in cannot convert UTF-8 ones.)
wxString Spun(const wxString& start, std::size_t length, const wxString& words = L" of the Northern Reach Ëxpedition")
{
    wxString text = start;
    while (text.length() < length)
        text += words;
    return text.Left(length);
}

constexpr int LONG_WEAPON = 5;
constexpr int LONG_SUPPORT = 26;
constexpr std::size_t HEADING_LENGTH = 200;

// The test catalogues and a weapon, a weapon SA and a support item of the given
// name length; the weapon SA's description heading is 200 characters long.
std::unique_ptr<Catalogues> LongCatalogues(std::size_t length)
{
    auto cat = NewCatalogues();
    const wxString qualifier = L"Qualifier Ω";
    // In capitals, so that it is wider than its line in any of the card fonts.
    const wxString title =
        Spun(L"SUSTAINED FIRE ΩVERLOAD", HEADING_LENGTH - qualifier.length() - 5, L" OF THE NORTHERN REACH WARDENS");
    cat->weaponSAs.Add(title, true, qualifier, Spun("The weapon fires twice", 400));
    AddWeapon(cat->weapons, Spun(L"Heavy Magnetic Accelerator Ωmega", length), 48, 44, 40,
              Spun("Indirect, Ignores cover, Blast (2in)", length), 40, cat->weaponSAs.GetCount() - 1);
    cat->support.Add(LONG_SUPPORT, Spun(L"Orbital Strike Coördination", length), true, "12-48 in (arc)", "",
                     "1 per 2 turns", "10/8 (-1 per 6)", 125, false, false, false, true, "Orbital Strike", "SQ",
                     "Support rule.");
    return cat;
}

// Headed pages carry the footer bar, whose top no text above it may cross.
bool HasFooterBar(const PdfDocument& pdf, int page)
{
    for (const PdfDrawOp& rect : Rects(pdf, page))
        if (Near(rect.y, FLOW_BOTTOM_LIMIT))
            return true;
    return false;
}

// The faults of one page's texts, a line each; "" when it is sound.
std::string PageFaults(const PdfDocument& pdf, int page)
{
    const CardArea area{0, 0, FORCE_PAGE_WIDTH, FORCE_PAGE_HEIGHT, HasFooterBar(pdf, page) ? FLOW_BOTTOM_LIMIT : 1e9,
                        page};
    std::string faults;
    for (const std::string& fault : CardTextFaults(pdf.Recorded(), area))
        faults += fault + "\n";
    return faults;
}

}  // namespace

TEST(ForceDocumentGeometry, LongestNamesStayInTheirCellsAndNeverOverprint)
{
    // Names that shrink in their cells, and names no cell holds at the smallest size.
    for (const std::size_t length : {40u, 200u}) {
        const std::unique_ptr<Catalogues> cat = LongCatalogues(length);
        TestForce force(*cat);
        force.forceName = Spun(L"Zoë Сила Ω", length);
        force.factionText = Spun(L"Free Worlds of Ænima", length);
        force.customFaction = true;
        force.doctrineSelection = 1;
        force.doctrineName = Spun(L"Free Hand Ωrder", length);
        force.playerName = Spun(L"Zoë Сила Ω", length);
        force.playerHandle = Spun(L"ΩHandle", length);
        force.playerEmail = Spun("zoe.very.long.address", length - 12) + "@example.org";
        force.printDetail = 2;

        ModelBuilder vehicle;
        vehicle.Name(Spun(L"Colossus Ëxtended", length)).Official(true).Type(MT_VEHICLE).MovementClass(1).Size(8);
        vehicle.Stats(6, 6, 5, 0).TV(1500).Mount(LONG_WEAPON, cat->weapons.GetNameByID(LONG_WEAPON), WL_TURRET);
        const Model* colossus = force.AddModel(vehicle);
        ModelBuilder infantry;
        infantry.Name(Spun(L"Сила Line Troopers", length)).Official(true).Type(MT_INFANTRY).MovementClass(1).Size(3);
        infantry.Stats(4, 3, 4, 0).TV(200).Mount(WEAPON_FLAME, "Flame Lance", WL_FRONT);
        const Model* troopers = force.AddModel(infantry);

        const int lance = force.AddSquad(Squad::CLASS_PRIMARY, 1);
        force.roster.SetSquadLabel(lance, Spun(L"Сила Heavy Lance", length));
        force.Buy(lance, colossus);
        force.Buy(lance, colossus);
        force.BuyUpgrade(lance, 0, UPGRADE_A);
        force.BuyUpgrade(lance, 1, UPGRADE_MULTI);
        const int recon = force.AddSquad(Squad::CLASS_SECONDARY, 4);
        force.roster.SetSquadLabel(recon, Spun(L"Zoë's Far Watchers", length));
        force.Buy(recon, troopers);
        force.Buy(force.AddSquad(Squad::CLASS_PRIMARY, 2), troopers);

        force.support.AddPurchase(LONG_SUPPORT, 2);
        force.support.AddPurchase(5, 1);
        force.AddBunker(3, LONG_WEAPON, true);
        force.AddBunker(2, WEAPON_RAIL);
        force.AddBunker(1);
        for (int b = 0; b < force.bunkers.GetCount(); ++b)
            force.bunkers.SetName(b, Spun(wxString::Format(L"Bunker %d Ωbservation Post", b + 1), length));

        ForceDocumentView view = force.View();
        ForceDocumentWriter writer(view);
        const std::unique_ptr<PdfDocument> pdf = writer.BuildForceDocument();

        // Page 1, the card page and the reference page, all drawn.
        ASSERT_GE(pdf->PageNo(), 3) << length;
        EXPECT_GT(Texts(*pdf, 1).size(), 60u) << length;
        EXPECT_TRUE(FindText(*pdf, "SA DESCRIPTIONS").page > 1) << length;
        // The force name in capitals: whole while the cell holds it, else cut at the smallest size.
        const PdfDrawOp name = Texts(*pdf, 1)[1];
        EXPECT_TRUE(name.text.StartsWith(L"ZOË СИЛА Ω")) << length;
        EXPECT_EQ(name.text.EndsWith(L"\u2026"), length == 200) << length;
        for (int page = 1; page <= pdf->PageNo(); ++page)
            EXPECT_EQ(PageFaults(*pdf, page), "") << length << " characters, page " << page;
    }
}

// A label too long for a card is cut before the unit's number: the cards of
// one squad still tell its units apart, on full and on infantry cards.
TEST(ForceDocumentGeometry, ACutSquadLabelKeepsEachUnitsNumber)
{
    const wxString ellipsis(wxUniChar(0x2026));
    for (const bool infantry : {false, true}) {
        SCOPED_TRACE(infantry ? "infantry cards" : "full cards");
        TestForce force;
        ModelBuilder trooper;
        // Every infantry model is written with three damage boxes.
        trooper.Name("Trooper").Official(true).Type(MT_INFANTRY).MovementClass(1).Size(3).Stats(4, 3, 4, 0).TV(200);
        const Model* model = infantry ? force.AddModel(trooper) : force.Vehicle();
        const int squad = force.AddSquad(Squad::CLASS_PRIMARY, infantry ? 2 : 1);
        const wxString label = Spun(L"Very Long Squad Ωf Zoë", 120);
        force.roster.SetSquadLabel(squad, label);
        for (int unit = 0; unit < 3; ++unit)
            force.Buy(squad, model);
        force.printReference = false;
        ForceDocumentView view = force.View();
        ForceDocumentWriter writer(view);
        const std::unique_ptr<PdfDocument> pdf = writer.BuildForceDocument();

        std::vector<wxString> labels;
        for (const PdfDrawOp& op : Texts(*pdf))
            if (op.text.StartsWith(L"VERY LONG SQUAD ΩF ZOË"))
                labels.push_back(op.text);
        ASSERT_EQ(labels.size(), 3u);
        for (int unit = 0; unit < 3; ++unit) {
            const wxString& shown = labels[static_cast<std::size_t>(unit)];
            EXPECT_TRUE(shown.EndsWith(ellipsis + wxString::Format("-%d", unit + 1))) << shown;
        }
        for (int page = 1; page <= pdf->PageNo(); ++page)
            EXPECT_EQ(PageFaults(*pdf, page), "") << "page " << page;
    }
}
