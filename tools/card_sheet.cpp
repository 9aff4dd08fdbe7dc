// Writes a page of sample data cards (aircraft, ZEK, vehicle and infantry, plus
// a few cards at the edges of what a card holds) and a page of the largest model
// of each type with the widest values, drawn from the sample catalogues, so
// that anyone can look at how a card comes out.
//
//   zek_card_sheet OUTPUT.pdf [BASE_FOLDER]
//
// The card fonts are taken from BASE_FOLDER/data/fonts/ (default: the working
// folder); without them DejaVu Sans Condensed stands in.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/init.h>

#include "cards/data_card.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/upgrade_catalogue.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "io/data_file.h"
#include "lists/sa_entry_list.h"
#include "model/model_record.h"
#include "model/squad_member.h"
#include "pdf/pdf_document.h"
#include "sample_base/sample_base.h"
#include "saved_files/model_builder.h"
#include "ui/app_kind.h"

namespace {

// One set of catalogues, loaded from the sample folder, serves the whole run. main hands the same
// weapon, SA and upgrade managers and the same two entry lists to all three DataCardPrinters, so
// every printer works on these two lists.
struct Catalogues {
    WeaponManager weapons;
    SAManager sas;
    UpgradeManager upgrades;
    SAEntryList cardWeaponList;
    SAEntryList saWorkList;
};

// A few upgrades of our own for when the sample folder has no upgrades file:
// an armour upgrade shown on cards, the two Amps at ids 3 and 4, and transports.
void AddStandInUpgrades(UpgradeManager& upgrades)
{
    // One fallback upgrade. value7 to value12 are passed to UpgradeManager::Add in the slots that
    // follow the fixed arguments, and amp is passed a few arguments later.
    struct Row {
        const char* name;
        const char* label;
        bool onCard;
        int value7, value8, value10, value11, value12;
        bool amp;
    };
    // The values let each search in main find something. Applique Armor has a non-zero value7 for
    // the armour search. Grav Sled and Wheeled Carrier have a positive value12 for the transport
    // search. The two Amp rows set amp. Every row but Grav Sled passes onCard as true.
    const Row rows[] = {
        {"Veteran Crew", "Veteran", true, 0, 0, 0, 0, 0, false},
        {"Applique Armor", "Applique", true, 1, -1, 0, 0, 0, false},
        {"Tuned Engine", "Tuned", true, 0, 1, 0, 0, 0, false},
        {"Weapon Amp", "Amped", true, 0, 0, 1, 0, 0, true},
        {"Weapon Amp II", "Amped II", true, 0, 0, 1, 1, 0, true},
        {"Grav Sled", "Grav Sled", false, 0, 2, 0, 0, 2, false},
        {"Wheeled Carrier", "Carrier", true, 0, 3, 0, 0, 4, false},
    };
    // Card orders start at 10001 and rise by one per row, so the seven rows get 10001 to 10007.
    // That keeps them above 10000 like the sample upgrades, so on a card they follow the SAs.
    int order = 10001;
    for (const Row& r : rows)
        upgrades.Add(r.name, r.onCard, r.label, order++, 1.0f, 1, true, true, true, true, true, true, -1, r.value7,
                     r.value8, 0, r.value10, r.value11, r.value12, r.amp, false, false, false, false, false, false,
                     false, false, false, false, 0, false, false, false, -1, -1, -1, false, false, -1, false, "", "",
                     "");
}

// Weapons and SAs must load or the tool stops with a message on stderr. If the upgrades fail to
// load, the fallback rows are used instead.
bool LoadCatalogues(const wxString& base, Catalogues& cat)
{
    if (LoadWeaponsFile(DataFilePath(base, DataFile::Weapons), cat.weapons, AppKind::ForceManager) !=
        DataFileStatus::Ok) {
        std::fprintf(stderr, "could not read the sample weapons\n");
        return false;
    }
    if (LoadSAFile(DataFilePath(base, DataFile::SpecialAbilities), cat.sas) != DataFileStatus::Ok) {
        std::fprintf(stderr, "could not read the sample special abilities\n");
        return false;
    }
    // The upgrade manager is pointed at the SA and weapon managers of the same struct before any
    // upgrade is read or added. The pointers stay valid because those managers live in cat beside
    // it.
    cat.upgrades.SetCatalogues(&cat.sas, &cat.weapons);
    // Any status other than Ok from the upgrades file leads to the fallback rows, so the sheet
    // still has upgrades to buy.
    if (LoadUpgradesFile(DataFilePath(base, DataFile::Upgrades), cat.upgrades) != DataFileStatus::Ok)
        AddStandInUpgrades(cat.upgrades);
    return true;
}

// Fits mounts of a sample weapon by its catalogue name.
struct Fitter {
    // Fitter holds only references, so it must not outlive the builder function that creates it;
    // each builder makes its own on the stack.
    const WeaponManager& weapons;
    ModelBuilder& builder;
    // The name is looked up in the weapon catalogue and passed on as both id and name. n is the
    // number of mounts at that location, one by default.
    void operator()(const char* name, int location, int n = 1) const
    {
        builder.Mounts(weapons.GetIDByName(name), name, location, n);
    }
};

// The first upgrade by id that passes the test, or -1.
int FindUpgrade(const UpgradeManager& upgrades, const std::function<bool(const UpgradeRecord&)>& test)
{
    // Every id from 0 to GetCount() - 1 is scanned in order, and ids for which FindByID returns
    // null are skipped, so the lowest matching id wins.
    for (int id = 0; id < upgrades.GetCount(); ++id) {
        const UpgradeRecord* record = upgrades.FindByID(id);
        if (record && test(*record))
            return id;
    }
    return -1;
}

void Buy(const Catalogues& cat, SquadMember& member, int upgradeId)
{
    // A negative id, the -1 that FindUpgrade returns on no match, is ignored, so a catalogue
    // without a fitting upgrade leaves the member unchanged.
    if (upgradeId < 0)
        return;
    // The cost comes from the catalogue for the size of the member's model, and the upgrade's
    // value6 and value8 are handed over with it.
    member.AddUpgrade(upgradeId, cat.upgrades.GetCost(upgradeId, member.GetModel().GetSize()),
                      cat.upgrades.GetValue6ByID(upgradeId), cat.upgrades.GetValue8ByID(upgradeId));
}

Model Aircraft(const WeaponManager& weapons)
{
    ModelBuilder b;
    b.Name("Kestrel Gunship").Type(MT_AIRCRAFT).MovementClass(1).Task(1).Size(5).Stats(14, 4, 4, 0).TV(385);
    const Fitter fit{weapons, b};
    fit("Light Seeker Missile", WL_LEFT);
    fit("Light Seeker Missile", WL_RIGHT);
    fit("Medium Autogun", WL_FRONT);
    fit("Wing Pylon", WL_UNASSIGNED, 2);
    // SA 33 is bought once and then tied to the Medium Autogun through Mod33.
    b.SA(14).SA(30).SA(58).SA(33).Mod33("Medium Autogun", 1, 1);
    return b.Build();
}

Model Zek(const WeaponManager& weapons)
{
    ModelBuilder b;
    b.Name("Warden Prime").Type(MT_ZEK).MovementClass(1).Task(1).Size(8).Stats(7, 9, 6, 1).CloseAssault(4, 3);
    b.TV(1475);
    const Fitter fit{weapons, b};
    fit("Heavy Rail Driver", WL_FRONT);
    fit("Medium Seeker Missile", WL_LEFT);
    fit("Medium Seeker Missile", WL_RIGHT);
    fit("Arc Welder Lance", WL_FRONT);
    fit("Point Defense Laser", WL_TURRET, 2);
    // SA 23 is bought twice; in the sample SA table that is Extra Ammunition, with a maximum of 2
    // and the multiply trait, so the card shows the count. SA 44 is then tied to the Heavy Rail
    // Driver through Mod44.
    b.SA(21).SA(17).SA(23).SA(23).SA(60).SA(25).SA(44).Mod44("Heavy Rail Driver", 0, 1);
    return b.Build();
}

Model Vehicle(const WeaponManager& weapons)
{
    ModelBuilder b;
    b.Name("Iron Boar").Type(MT_VEHICLE).MovementClass(3).Task(2).Size(6).Stats(6, 8, 5, 0).CloseAssault(3, 2);
    b.TV(1200);
    const Fitter fit{weapons, b};
    fit("Heavy Autogun", WL_TURRET);
    fit("Flak Battery", WL_FRONT);
    fit("Medium Drop Mortar", WL_BACK, 2);
    fit("Smoke Discharger", WL_UNASSIGNED);
    fit("Light Field Gun", WL_FRONT);  // a fifth weapon type: not shown
    // SA 51 twice gives a Transport count of 2. In the sample SA table, 51 is Transport, and its
    // count is the carrying capacity. SA 20 is Flak Director, which Flak Battery also grants.
    b.SA(24).SA(25).SA(51).SA(51).SA(20);
    return b.Build();
}

// The edge of a full card: the longest track, four long weapon names, a long SA text.
Model SuperZek(const WeaponManager& weapons)
{
    ModelBuilder b;
    // Size 12, a long name and a seven-digit TV fill the header. The mount list puts six salvo
    // pods on each flank. The SA list has twenty-one entries, with repeats of 23, 51 and 60.
    b.Name("Colossus of the Northern Reach").Type(MT_ZEK).MovementClass(2).Task(2).Size(12);
    b.Stats(5, 14, 6, 2).CloseAssault(12, 11).TV(2147483);
    const Fitter fit{weapons, b};
    fit("Cruise Missile Launcher", WL_TURRET, 2);
    fit("Heavy Salvo Pod-20", WL_LEFT, 6);
    fit("Heavy Salvo Pod-20", WL_RIGHT, 6);
    fit("Prototype Gauss Array", WL_FRONT);
    fit("Siege Mortar", WL_BACK);
    for (int sa : {9, 15, 17, 21, 23, 23, 27, 28, 39, 43, 47, 51, 51, 51, 60, 60, 61, 64, 66, 75, 79})
        b.SA(sa);
    return b.Build();
}

Model LineTroopers(const WeaponManager& weapons)
{
    ModelBuilder b;
    b.Name("Line Troopers").Type(MT_INFANTRY).MovementClass(1).Task(1).Size(3).Stats(3, 1, 3, 0).CloseAssault(2, 1);
    b.TV(45);
    const Fitter fit{weapons, b};
    // Infantry weapons are all mounted at WL_UNASSIGNED; the count of 4 goes into one mount entry.
    fit("Battle Carbine", WL_UNASSIGNED, 4);
    fit("Grenade Thrower", WL_UNASSIGNED);
    b.SA(57).SA(38);
    return b.Build();
}

Model BastionSuits(const WeaponManager& weapons)
{
    ModelBuilder b;
    b.Name("Bastion Assault Suits").Type(MT_INFANTRY).MovementClass(3).Task(3).Size(3).Stats(4, 3, 3, 1);
    b.CloseAssault(4, 3).TV(1290);
    const Fitter fit{weapons, b};
    fit("Suit Rail Cannon", WL_UNASSIGNED, 2);
    // Twelve Suit Blasters plus fifteen SAs in the loop below fill the infantry card's lists.
    fit("Suit Blaster", WL_UNASSIGNED, 12);
    fit("Flame Projector", WL_UNASSIGNED);
    fit("Machine Pistol", WL_UNASSIGNED);  // a fourth weapon type: not shown
    for (int sa : {9, 15, 20, 26, 33, 41, 54, 56, 57, 60, 64, 65, 66, 72, 74})
        b.SA(sa);
    b.Mod33("Suit Rail Cannon", 1, 1);
    return b.Build();
}

// The four longest weapon names of the catalogue.
std::vector<wxString> LongestWeaponNames(const WeaponManager& weapons)
{
    // Every catalogue name is collected and sorted longest first. stable_sort keeps names of equal
    // length in catalogue order. The list is then cut to four, and a catalogue with fewer than
    // four weapons yields all of them.
    std::vector<wxString> names;
    for (int i = 0; i < weapons.GetCount(); ++i)
        names.push_back(weapons.GetRecord(i).GetName());
    std::stable_sort(names.begin(), names.end(),
                     [](const wxString& a, const wxString& b) { return a.length() > b.length(); });
    names.resize(std::min<std::size_t>(names.size(), 4));
    return names;
}

// The largest model of a type at the edge of what a card holds: two-digit values
// everywhere (the RAV values lifted by weapon modifications), a long name, the
// longest weapon names mounted everywhere, and more SAs than five lines hold.
Model Extreme(const WeaponManager& weapons, int type, int movementClass, int size)
{
    ModelBuilder b;
    b.Name("Colossus Of The Northern Reach Mark Twelve").Type(type).MovementClass(movementClass).Task(2).Size(size);
    b.Stats(17, 20, 0, 10).CloseAssault(44, 40).TV(2147483000);
    const Fitter fit{weapons, b};
    for (const wxString& name : LongestWeaponNames(weapons)) {
        // Fitter takes a C string, so each name is converted once, and plain stays alive for every
        // call in this pass.
        const std::string plain = name.ToStdString();
        // A non-infantry model gets each name twice at each of the five located positions and
        // twice unassigned, 12 mounts per name. Infantry gets 12 unassigned per name. Either way
        // the four names add up to 48 mounts.
        if (type != MT_INFANTRY)
            for (int location : {WL_FRONT, WL_LEFT, WL_RIGHT, WL_BACK, WL_TURRET})
                fit(plain.c_str(), location, 2);
        fit(plain.c_str(), WL_UNASSIGNED, type == MT_INFANTRY ? 12 : 2);
        // Mod44 takes the wxString name and is called once per name, so each of the four weapons
        // gets the modification.
        b.Mod44(name, 30, 30);
    }
    // Twenty-two SA entries: the SuperZek list plus SA 44, the one named by the Mod44 calls above.
    for (int sa : {9, 15, 17, 21, 23, 23, 27, 28, 39, 43, 47, 51, 51, 51, 60, 60, 61, 64, 66, 75, 79, 44})
        b.SA(sa);
    return b.Build();
}

// A thin frame around each card position so that the sheet shows the card edges.
void Frame(PdfDocument& pdf, int column, int row)
{
    // Cells lie on a grid of CARD_WIDTH by CARD_HEIGHT. main draws columns 0 and 1 and rows 0 to
    // 3, eight frames per page.
    pdf.SetXY(column * CARD_WIDTH, row * CARD_HEIGHT);
    pdf.Cell(CARD_WIDTH, CARD_HEIGHT, "", kPdfBorderFrame);
}

}  // namespace

int main(int argc, char** argv)
{
    // Exit code 2 marks a usage error; 1 marks any later failure.
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.pdf [BASE_FOLDER]\n", argv[0]);
        return 2;
    }
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 1;
    const wxString output = wxString::FromUTF8(argv[1]);
    const wxString fontBase = argc == 3 ? wxString::FromUTF8(argv[2]) : wxString();

    // mkdtemp rewrites the trailing XXXXXX in place, so the template must be a writable char
    // array, not a string literal.
    char folderTemplate[] = "/tmp/zek_card_sheet.XXXXXX";
    if (!mkdtemp(folderTemplate)) {
        std::fprintf(stderr, "could not make a temporary folder\n");
        return 1;
    }
    const wxString sampleBase = wxString::FromUTF8(folderTemplate);
    Catalogues cat;
    // The catalogues are loaded only if the folder was written, and the folder is removed right
    // afterwards in either case. That works because the cards need only what was read into cat,
    // and the fonts come from fontBase, not from this folder.
    const bool loaded = WriteSampleBaseFolder(sampleBase) && LoadCatalogues(sampleBase, cat);
    wxFileName::Rmdir(sampleBase, wxPATH_RMDIR_RECURSIVE);
    if (!loaded) {
        std::fprintf(stderr, "could not set up the sample catalogues\n");
        return 1;
    }

    // The models are declared before the SquadMembers that point to them, so within main they
    // outlive those members.
    const Model aircraft = Aircraft(cat.weapons);
    const Model zek = Zek(cat.weapons);
    const Model vehicle = Vehicle(cat.weapons);
    const Model superZek = SuperZek(cat.weapons);
    const Model troopers = LineTroopers(cat.weapons);
    const Model suits = BastionSuits(cat.weapons);

    SquadMember aircraftMember(&aircraft);
    SquadMember zekMember(&zek);
    SquadMember vehicleMember(&vehicle);
    SquadMember superMember(&superZek);
    SquadMember troopersMember(&troopers);
    SquadMember suitsMember(&suits);

    // Upgrades from whatever the sample catalogue offers.
    const int shown = FindUpgrade(cat.upgrades, [](const UpgradeRecord& u) { return u.GetFlag0(); });
    // With the sample upgrades table, where an id is the row position, shown finds Elite Crew (id
    // 1) and armor finds Applique Armour (id 5, AV 1). transport finds Jump Packs (id 25, move
    // mode 1), and amp finds Weapon Amp (id 3).
    const int armor = FindUpgrade(cat.upgrades, [](const UpgradeRecord& u) { return u.GetValue7() != 0; });
    const int transport = FindUpgrade(cat.upgrades, [](const UpgradeRecord& u) { return u.GetValue12() > 0; });
    const int amp = FindUpgrade(cat.upgrades, [](const UpgradeRecord& u) { return u.IsAmp(); });
    // Buy skips any upgrade that its search did not find, so a catalogue without one leaves that
    // card without it.
    Buy(cat, vehicleMember, armor);
    Buy(cat, vehicleMember, shown);
    Buy(cat, zekMember, amp);
    // The amp is tied to the Heavy Rail Driver that Warden Prime mounts, using the upgrade's
    // value10 and value11. If no amp was found, no weapon is amped.
    if (amp >= 0)
        zekMember.SetAmp(cat.weapons.GetIDByName("Heavy Rail Driver"), cat.upgrades.GetValue10ByID(amp),
                         cat.upgrades.GetValue11ByID(amp));
    Buy(cat, suitsMember, transport);
    Buy(cat, suitsMember, shown);
    Buy(cat, superMember, shown);
    Buy(cat, superMember, armor);

    PdfDocument pdf(8.0, 10.5);
    // Automatic page breaks are off, so cells in the bottom row never open a new page.
    pdf.SetAutoPageBreak(false, 0);
    pdf.AddPage();
    // A failed font registration is not fatal: a notice names the folder searched, '.' when no
    // base was given, and drawing goes on.
    if (!RegisterDataCardFonts(pdf, fontBase))
        std::printf("card fonts not found under %s: DejaVu Sans Condensed stands in\n",
                    (fontBase.empty() ? wxString(".") : fontBase).utf8_str().data());
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            Frame(pdf, column, row);
    pdf.SetAlpha(1.0);

    // The three printers share every catalogue and list and differ only in the last argument: 0, 5
    // or 10.
    DataCardPrinter plain(cat.weapons, cat.sas, cat.upgrades, cat.cardWeaponList, cat.saWorkList, 0);
    DataCardPrinter doctrineFive(cat.weapons, cat.sas, cat.upgrades, cat.cardWeaponList, cat.saWorkList, 5);
    DataCardPrinter doctrineTen(cat.weapons, cat.sas, cat.upgrades, cat.cardWeaponList, cat.saWorkList, 10);
    // Positions are column then row on the 2 by 4 grid framed above.
    plain.DrawModelCard(pdf, aircraftMember, 0, 0, "002FL-Flight", 0, true);
    plain.DrawModelCard(pdf, zekMember, 1, 0, "001AT-Attack", 1, true);
    plain.DrawModelCard(pdf, vehicleMember, 0, 1, "003FS-Fire Support", 2, true);
    // Both infantry cards go to cell (1, 1) and differ in the argument after the row, 0 and 1;
    // cell (0, 3) below is shared the same way.
    plain.DrawInfantryCard(pdf, troopersMember, 1, 1, 0, "001IN-Infantry", 0, true);
    plain.DrawInfantryCard(pdf, suitsMember, 1, 1, 1, "001IN-Infantry", 1, true);
    plain.DrawModelCard(pdf, superMember, 0, 2, "Northern Reach Heavy Lance", 11, true);
    // The last four calls reuse models with another printer, or with an empty label, 0 and false,
    // so the variants sit side by side on one page.
    doctrineFive.DrawModelCard(pdf, vehicleMember, 1, 2, "", 0, false);
    doctrineTen.DrawInfantryCard(pdf, suitsMember, 0, 3, 0, "Suit Section With A Long Name", 9, true);
    doctrineTen.DrawInfantryCard(pdf, troopersMember, 0, 3, 1, "", 0, false);
    plain.DrawModelCard(pdf, aircraftMember, 1, 3, "", 0, false);

    // The second page: the largest model of each type with the widest values.
    pdf.AddPage();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            Frame(pdf, column, row);
    const Model extremeAircraft = Extreme(cat.weapons, MT_AIRCRAFT, 2, 6);
    const Model extremeZek = Extreme(cat.weapons, MT_ZEK, 2, 12);
    const Model extremeVehicle = Extreme(cat.weapons, MT_VEHICLE, 4, 8);
    const Model extremeInfantry = Extreme(cat.weapons, MT_INFANTRY, 3, 3);
    const wxString longLabel = "Northern Reach Heavy Lance Of Many Words";
    // Each SquadMember is a temporary that lives until the call returns, long enough for its card
    // to be drawn.
    plain.DrawModelCard(pdf, SquadMember(&extremeAircraft), 0, 0, longLabel, 11, true);
    plain.DrawModelCard(pdf, SquadMember(&extremeZek), 1, 0, longLabel, 11, true);
    plain.DrawModelCard(pdf, SquadMember(&extremeVehicle), 0, 1, longLabel, 11, true);
    plain.DrawInfantryCard(pdf, SquadMember(&extremeInfantry), 1, 1, 0, longLabel, 11, true);
    doctrineFive.DrawModelCard(pdf, SquadMember(&extremeZek), 0, 2, longLabel, 11, true);

    if (!pdf.SaveAsFile(output)) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("card sheet written to %s\n", argv[1]);
    return 0;
}
