/*
 * Builds the in-memory catalogues and small forces that the force document tests share, and reads
 * back the PDF document's recorded draw operations. NewCatalogues fills weapons, one weapon SA, 70
 * SAs, upgrades 0 to 40 and support items up to the bunker id. Factions are loaded by writing a
 * generated factions file to a temporary path and reading it back. SharedCatalogues builds that
 * set once. Each TestForce refers to a catalogue set but copies its support manager, so purchases
 * stay with the force. View gathers the force's parts and settings into one ForceDocumentView for
 * the writer. The text helpers filter Recorded() in record order.
 */
#include "document_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "cards/data_card.h"
#include "fixtures/factions_fixture.h"
#include "io/data_file.h"
#include "ui/app_kind.h"

namespace document_test {

void AddWeapon(WeaponManager& weapons, const wxString& name, int range, int rav1, int rav2, const wxString& cardText,
               int tv, int sa6)
{
    // A weapon has RAV when either value is 0 or more. For example, Mortar Tube (-100, 3) has RAV
    // and Sensor Mast (-100, -100) does not.
    const bool hasRAV = rav1 >= 0 || rav2 >= 0;
    weapons.Add(name, 0.5f, range, hasRAV, rav1, rav2, cardText, -1, -1, -1, -1, -1, sa6, 1.0f, 10, 1, true, true,
                true, true, true, true, false, 4, tv, false, -1, true, 0);
}

namespace {

void AddUpgrade(UpgradeManager& upgrades, const wxString& name, const wxString& label, int value3, int maxCount,
                bool amp, int id)
{
    // The upgrade's name doubles as its description title. Its qualifier "UQ<id>" and text
    // "Upgrade rule <id>." are derived from the id. The amp flag is passed both as 1 or 0 and as a
    // bool.
    upgrades.Add(name, true, label, value3, 1.0f, maxCount, true, true, true, true, true, true, -1, 0, 0, 0, amp ? 1 : 0,
                 0, 0, amp, false, false, false, false, false, false, false, false, false, false, 0, false, false,
                 false, -1, -1, -1, false, false, -1, true, name, wxString::Format("UQ%d", id),
                 wxString::Format("Upgrade rule %d.", id));
}

FactionTable LoadFactions()
{
    std::vector<FactionFixture> factions(10);
    for (int i = 0; i < 10; ++i)
        factions[static_cast<std::size_t>(i)].name = wxString::Format("Faction %d", i);
    const auto doctrine = [](const char* name, const char* page) {
        DoctrineFixture d;
        d.name = name;
        d.text3 = page;
        return d;
    };
    // Only factions 3 and 7 get doctrines. text3 holds each doctrine's page text.
    factions[3].doctrines = {doctrine("None", "0"), doctrine("Iron Wall", "12"), doctrine("Storm", "14")};
    factions[7].doctrines = {doctrine("None", "0"), doctrine("Free Hand", "31")};
    const std::string bytes = FactionsFileBytes(factions);
    // mkstemp replaces the trailing XXXXXX in place, which is why the path is a writable array.
    char path[] = "/tmp/zek_factions_XXXXXX";
    const int fd = mkstemp(path);
    FactionTable table;
    if (fd >= 0) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        close(fd);
        // The file is loaded only when every byte was written; otherwise the table comes back
        // empty and no expectation runs.
        if (written == static_cast<ssize_t>(bytes.size())) {
            EXPECT_EQ(LoadFactionsFile(path, table, AppKind::ForceManager), DataFileStatus::Ok);
        }
        // The file is removed whether or not it was loaded.
        std::remove(path);
    }
    return table;
}

}  // namespace

std::unique_ptr<Catalogues> NewCatalogues()
{
    auto cat = std::make_unique<Catalogues>();
    // Weapon ids follow the order of adding. Rail Gun gets sa6 0, the "Shock Round" weapon SA
    // added below as index 0.
    AddWeapon(cat->weapons, "Rail Gun", 24, 6, 3, "Ammo", 30, 0);
    AddWeapon(cat->weapons, "Flame Lance", 0, 6, -100, "", 20, -1);
    AddWeapon(cat->weapons, "Mortar Tube", 36, -100, 3, "", 25, -1);
    AddWeapon(cat->weapons, "Sensor Mast", 0, -100, -100, "", 5, -1);
    AddWeapon(cat->weapons, "Heavy Rail Gun", 30, 5, 2, "", 40, -1);
    cat->weaponSAs.Add("Shock Round", true, "WQ", "Weapon rule.");

    // Each SA's card order is 100 + id. The argument id < 10 is what makes SAs 0 to 9 print
    // descriptions.
    for (int id = 0; id < 70; ++id)
        cat->sas.Add(wxString::Format("SA %d", id), 0.0f, true, 100 + id, true, true, true, true, true, true, true,
                     true, 1, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, false, false, false, false, false, false, false,
                     false, false, false, false, false, true, false, 0, 0, 0, id < 10,
                     wxString::Format("SA %d", id), wxString::Format("Q%d", id), wxString::Format("Rule %d.", id));

    for (int id = 0; id <= 40; ++id) {
        wxString name = wxString::Format("Upgrade %d", id);
        wxString label = wxString::Format("U%d", id);
        int value3 = 10500 + id;
        int maxCount = 1;
        bool amp = false;
        // The default value 3 is 10500 + id. A, B and Low get 10200, 10100 and 10000 instead, all
        // below every default.
        switch (id) {
        case UPGRADE_A: label = "A"; value3 = 10200; break;
        case UPGRADE_B: label = "B"; value3 = 10100; break;
        case UPGRADE_LOW: label = "Low"; value3 = 10000; break;
        case UPGRADE_AMP: label = "Amp"; amp = true; break;
        case UPGRADE_MULTI: label = "Multi"; maxCount = 3; break;
        // Case labels must be distinct, so a writer id equal to one of the ids 0 to 4 above would
        // not compile.
        case ForceDocumentWriter::FIST_UPGRADE_ID: name = "FIST 1"; label = "FIST"; break;
        case ForceDocumentWriter::ODST_UPGRADE_ID: name = "Drop Capsule"; label = "Drop"; break;
        default: break;
        }
        AddUpgrade(cat->upgrades, name, label, value3, maxCount, amp, id);
    }

    // Ids run up to and including BUNKER_SUPPORT_ID, and each item's TV is 10 + id.
    for (int id = 0; id <= ForceDocumentWriter::BUNKER_SUPPORT_ID; ++id) {
        wxString name = wxString::Format("Item %d", id);
        if (id == ForceDocumentWriter::SIGINT_SUPPORT_ID)
            name = "SIGINT Relay";
        if (id == ForceDocumentWriter::BUNKER_SUPPORT_ID)
            name = "Bunker";
        cat->support.Add(id, name, true, wxString::Format("R%d", id), "", wxString::Format("T%d", id),
                         wxString::Format("V%d", id), 10 + id, false, false, false, true, name,
                         wxString::Format("SQ%d", id), wxString::Format("Support rule %d.", id));
    }
    cat->factions = LoadFactions();
    return cat;
}

const Catalogues& SharedCatalogues()
{
    // The static local is built on the first call and then kept for the rest of the run.
    static const std::unique_ptr<Catalogues> catalogues = NewCatalogues();
    return *catalogues;
}

TestForce::TestForce() : TestForce(SharedCatalogues()) {}

TestForce::TestForce(const Catalogues& catalogues) : cat(catalogues), support(cat.support)
{
    // Every test force starts with a total budget of 3000.
    budget.SetTotalFromText("3000");
}

const Model* TestForce::AddModel(const ModelBuilder& builder)
{
    models.push_back(builder.Build());
    // A deque keeps pointers to earlier models valid when another is pushed at the back.
    return &models.back();
}

const Model* TestForce::Vehicle(const wxString& name, bool official)
{
    ModelBuilder b;
    b.Name(name).Official(official).Type(MT_VEHICLE).MovementClass(1).Size(6).Stats(6, 6, 5, 0).TV(500);
    b.Mount(WEAPON_RAIL, "Rail Gun", WL_FRONT).SA(1);
    return AddModel(b);
}

const Model* TestForce::Infantry(const wxString& name)
{
    ModelBuilder b;
    b.Name(name).Official(true).Type(MT_INFANTRY).MovementClass(1).Size(4).Stats(4, 3, 4, 0).TV(200);
    b.Mount(WEAPON_FLAME, "Flame Lance", WL_FRONT).SA(2);
    return AddModel(b);
}

int TestForce::AddSquad(int squadClass, int task)
{
    return roster.AddSquad(squadClass, task);
}

SquadMember* TestForce::Buy(int squad, const Model* model)
{
    return roster.AddModelToSquad(model, squad);
}

void TestForce::BuyUpgrade(int s, int m, int upgradeId, int cost)
{
    roster.AddMemberUpgrade(s, m, upgradeId, cost, -1, 0);
}

void TestForce::AddBunker(int spaces, int weaponId, bool turret)
{
    bunkers.Add();
    const int i = bunkers.GetCount() - 1;
    // The new bunker is at the last index. spaces - 1 further spaces are added, so the default of
    // 1 adds none.
    bunkers.AddSpaces(i, spaces - 1);
    if (weaponId >= 0) {
        // The weapon's TV is looked up in the catalogue by its id.
        bunkers.SetWeapon(i, weaponId, cat.weapons.GetTVByID(weaponId));
        bunkers.SetTurret(i, turret);
    }
}

ForceDocumentView TestForce::View()
{
    // The view is built from the force's roster, budget, C3 tally, bunkers and support copy,
    // together with the catalogues.
    ForceDocumentView view(roster, budget, c3, bunkers, support, cat.upgrades, cat.weapons, cat.sas, cat.weaponSAs,
                           cat.factions);
    view.forceName = forceName;
    view.factionText = factionText;
    view.factionId = factionId;
    view.customFaction = customFaction;
    view.doctrineSelection = doctrineSelection;
    view.doctrineName = doctrineName;
    view.doctrineId = doctrineId;
    view.playerName = playerName;
    view.playerHandle = playerHandle;
    view.playerEmail = playerEmail;
    view.userModels = userModels;
    view.printEveryModel = printEveryModel;
    view.printDetail = printDetail;
    view.printReference = printReference;
    return view;
}

std::unique_ptr<PdfDocument> NewDocument()
{
    auto pdf = std::make_unique<PdfDocument>(FORCE_PAGE_WIDTH, FORCE_PAGE_HEIGHT);
    // Automatic page breaks are off, so pages are added only where the code under test adds them.
    pdf->SetAutoPageBreak(false, 0.0);
    RegisterDataCardFonts(*pdf);
    pdf->AddPage();
    return pdf;
}

std::vector<PdfDrawOp> Texts(const PdfDocument& pdf, int page)
{
    std::vector<PdfDrawOp> out;
    for (const PdfDrawOp& op : pdf.Recorded())
        if (op.kind == PdfDrawOp::Kind::Text && (page == 0 || op.page == page))
            out.push_back(op);
    return out;
}

std::vector<PdfDrawOp> Rects(const PdfDocument& pdf, int page)
{
    std::vector<PdfDrawOp> out;
    for (const PdfDrawOp& op : pdf.Recorded())
        if (op.kind == PdfDrawOp::Kind::Rect && (page == 0 || op.page == page))
            out.push_back(op);
    return out;
}

PdfDrawOp FindText(const PdfDocument& pdf, const wxString& text)
{
    for (const PdfDrawOp& op : Texts(pdf))
        if (op.text == text)
            return op;
    // ADD_FAILURE fails the test without stopping it, so the default operation returned lets the
    // caller carry on.
    ADD_FAILURE() << "no text \"" << text.utf8_string() << "\"";
    return PdfDrawOp();
}

bool HasText(const PdfDocument& pdf, const wxString& text)
{
    return CountText(pdf, text) > 0;
}

int CountText(const PdfDocument& pdf, const wxString& text)
{
    int n = 0;
    for (const PdfDrawOp& op : Texts(pdf))
        n += op.text == text;
    return n;
}

}  // namespace document_test
