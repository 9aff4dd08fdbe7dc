/*
 * Checks ModelFileReader on bytes that ModelFileBytes writes from a ModelFileFixture, in file
 * versions 1 to 9. Load writes the bytes under models/user in a temporary base folder and calls
 * LoadModelFile. That call adds an accepted model to the ModelList, or leaves one line in the
 * ModelLoadLog made of the title-cased file name and the reason. ReadModel is called directly on a
 * byte string where only the outcome matters. The reader is built on weapon and SA catalogues and
 * the faction count, all set up in the same base folder.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogues/vocabulary.h"
#include "library/model_file_reader.h"
#include "library/model_list.h"
#include "model/model_record.h"
#include "model_file_catalogues.h"
#include "named_pipe.h"
#include "saved_files/file_mutations.h"
#include "saved_files/model_file_fixture.h"
#include "temp_base_folder.h"

using namespace reader_catalogues;

namespace {

// Shorter names for the fixture's location blocks, passed to Block.
constexpr auto FRONT = ModelFileBlock::Front;
constexpr auto BACK = ModelFileBlock::Back;
constexpr auto LEFT = ModelFileBlock::Left;
constexpr auto RIGHT = ModelFileBlock::Right;
constexpr auto TURRET = ModelFileBlock::Turret;
constexpr auto UNASSIGNED = ModelFileBlock::Unassigned;

// Reason appended to the title-cased name when the bytes cannot be read as a whole model:
// truncated, oversized, mis-counted, badly encoded or coded outside a table.
const char* const DAMAGED = " - File damaged or incomplete.";

class ModelFileReaderTest : public ::testing::Test {
protected:
    // Writes the file into the user model folder and reads it as the library does.
    ModelFileResult Load(const wxString& fileName, const std::string& bytes)
    {
        base.Write("models/user/" + fileName, bytes);
        // The log line is built from fileName, so each test picks a file name whose title-cased
        // form is the expected prefix.
        return reader.LoadModelFile(base.Path() + "/models/user/", fileName, library, log);
    }

    // Loads a file that must be accepted and gives its model.
    const Model* LoadAccepted(const ModelFileFixture& model, int version = MODEL_FILE_VERSION)
    {
        // The model is taken only if the library count rose, so a refused file yields nullptr for
        // the caller's ASSERT_NE; on failure the last log line is printed.
        const int before = library.GetLibraryCount();
        const ModelFileResult result = Load("unit.zmd", ModelFileBytes(model, version));
        EXPECT_EQ(result, ModelFileResult::Loaded) << log.GetLine(log.GetLineCount() - 1);
        return library.GetLibraryCount() > before ? library.GetLibraryModel(library.GetLibraryCount() - 1) : nullptr;
    }

    // Members are built in declaration order: the base folder, then the catalogues written into
    // it, then the reader that refers to those catalogues; the reader must never come before them.
    TempBaseFolder base;
    Catalogues catalogues{base};
    ModelFileReader reader{*catalogues.weapons, *catalogues.sas, catalogues.factions->GetFactionCount()};
    ModelList library;
    ModelLoadLog log;
};

void MakeInfantry(ModelFileFixture& m)
{
    // Infantry of movement class 1; the class must be nonzero for the header to pass.
    m.type = MT_INFANTRY;
    m.movementClass = 1;
}

// Four weapon types in the Front block, so that the fifth type is refused.
void FillFourSystems(ModelFileFixture& m)
{
    // Weapon ids 0, 1, 2 and 4 each become one system, leaving no room for a fifth weapon type.
    m.Block(FRONT) = {Single(0), Single(1), Single(2), Single(4)};
}

// Adds a stored weapon to a block after four other weapon types in Front.
std::function<void(ModelFileFixture&)> AfterFourSystems(ModelFileBlock block, ModelFileWeapon weapon,
                                                        bool infantry = false)
{
    // Captures by value, since the returned function runs after this call has ended.
    return [=](ModelFileFixture& m) {
        if (infantry)
            MakeInfantry(m);
        FillFourSystems(m);
        m.Block(block).push_back(weapon);
    };
}

// A refusal case: the version the fixture is written in, the change made to a default fixture, and
// the reason expected after the file name.
struct RefusedCase {
    const char* what;
    int version;
    std::function<void(ModelFileFixture&)> change;
    const char* text;
    // Applied to the bytes after they were written.
    std::function<void(std::string&)> damage = nullptr;
};

const std::vector<RefusedCase>& RefusedCases()
{
    // Built once on first use; each case changes a default fixture, in version 9 unless it
    // concerns an older numbering or marker.
    static const std::vector<RefusedCase> cases = {
        // Header and data revisions.
        {"header word 80 is version 10", 9, [](auto& m) { m.rawHeaderWord = 80; }, " - File version invalid."},
        {"header word 0", 9, [](auto& m) { m.rawHeaderWord = 0; }, " - File version invalid."},
        {"header word 3", 9, [](auto& m) { m.rawHeaderWord = 3; }, " - File version invalid."},
        {"negative header word", 9, [](auto& m) { m.rawHeaderWord = -72; }, " - File version invalid."},
        {"largest weapon id equal to the weapon count", 9, [](auto& m) { m.largestWeaponId = WEAPON_COUNT; },
         " - Weapon.dat needs to be updated."},
        {"largest SA id equal to the SA count", 9, [](auto& m) { m.largestSaId = SA_COUNT; },
         " - Sa.dat needs to be updated."},
        // Header choices.
        {"no type", 9, [](auto& m) { m.type = 0; }, " - Type not selected."},
        {"infantry without class", 9,
         [](auto& m) {
             // Infantry with class 0 gets its own text, distinct from the one for vehicles.
             m.type = MT_INFANTRY;
             m.movementClass = 0;
         },
         " - Infantry Class not selected."},
        {"vehicle without class", 9,
         [](auto& m) {
             m.type = MT_VEHICLE;
             m.movementClass = 0;
         },
         " - Movement Class not selected."},
        {"affiliation equal to the faction count", 9, [](auto& m) { m.affiliationId = FACTION_COUNT; },
         " - Factions.dat needs to be updated."},
        {"affiliation far beyond the factions", 9, [](auto& m) { m.affiliationId = 1000000; },
         " - Factions.dat needs to be updated."},
        {"typed affiliation without a name, version 6", 6, [](auto& m) { m.affiliationId = 0; },
         " - Affiliation needs to be selected."},
        {"typed affiliation without a name, version 5", 5, [](auto& m) { m.affiliationId = -1; },
         " - Affiliation needs to be selected."},
        {"no task", 9, [](auto& m) { m.task = 0; }, " - Task not selected."},
        {"removed old task, version 2", 2, [](auto& m) { m.task = 4; },
         " - Specialist Task removed.  Need to update model with new Task."},
        {"removed old task, version 1", 1, [](auto& m) { m.task = 4; },
         " - Specialist Task removed.  Need to update model with new Task."},
        {"infantry transport", 9,
         [](auto& m) {
             // Task 4 is Transport in version 9; the next case stores 5 in version 2, which
             // reaches the same refusal for infantry.
             MakeInfantry(m);
             m.task = 4;
         },
         " - Infantry cannot have the task 'Transport'.  Need to update model with new Task."},
        {"infantry transport in the old numbering (stored 5)", 2,
         [](auto& m) {
             MakeInfantry(m);
             m.task = 5;
         },
         " - Infantry cannot have the task 'Transport'.  Need to update model with new Task."},
        // Modifications.
        {"nine modifications", 9, [](auto& m) { m.mods.assign(9, ModelFileMod{Single(0), SA_MOD_33}); },
         " - Weapon system number load failure.  Validate in DRAMIK."},
        {"modified weapon that may not be modified", 9,
         [](auto& m) { m.mods = {{Single(WEAPON_NOT_MODIFIABLE), SA_MOD_33}}; },
         " - Weapon system mod load failure.  Validate in DRAMIK."},
        {"modified weapon beyond the catalogue", 9, [](auto& m) { m.mods = {{Single(500), SA_MOD_44}}; },
         " - Weapon system mod load failure.  Validate in DRAMIK."},
        // Location blocks: every text of every block.
        {"five weapon types, Front", 9, AfterFourSystems(FRONT, Single(5)),
         " - Front weapon system load failure (3).  Validate in DRAMIK."},
        {"Front pair of weapon 52", 9, AfterFourSystems(FRONT, Matched(WEAPON_NEVER_PAIRED)),
         " - Front weapon system load failure (1).  Validate in DRAMIK."},
        {"Front pair refused", 9, AfterFourSystems(FRONT, Matched(5)),
         " - Front weapon system load failure (2).  Validate in DRAMIK."},
        {"Back single refused", 9, AfterFourSystems(BACK, Single(5)),
         " - Back weapon system load failure (3).  Validate in DRAMIK."},
        {"Back pair of weapon 52", 9, AfterFourSystems(BACK, SameLocation(WEAPON_NEVER_PAIRED)),
         " - Back weapon system load failure (1).  Validate in DRAMIK."},
        {"Back pair refused", 9, AfterFourSystems(BACK, Matched(5)),
         " - Back weapon system load failure (2).  Validate in DRAMIK."},
        {"Left single refused", 9, AfterFourSystems(LEFT, Single(5)),
         " - Left weapon system load failure (4).  Validate in DRAMIK."},
        {"Left pair of weapon 52", 9, AfterFourSystems(LEFT, Matched(WEAPON_NEVER_PAIRED)),
         " - Left weapon system load failure (1).  Validate in DRAMIK."},
        {"Left matched pair refused", 9, AfterFourSystems(LEFT, Matched(5)),
         " - Left weapon system load failure (2).  Validate in DRAMIK."},
        {"Left same-location pair refused", 9, AfterFourSystems(LEFT, SameLocation(5)),
         " - Left weapon system load failure (3).  Validate in DRAMIK."},
        {"Right single refused", 9, AfterFourSystems(RIGHT, Single(5)),
         " - Right weapon system load failure (3).  Validate in DRAMIK."},
        {"Right pair of weapon 52", 9, AfterFourSystems(RIGHT, Matched(WEAPON_NEVER_PAIRED)),
         " - Right weapon system load failure (1).  Validate in DRAMIK."},
        {"Right pair refused", 9, AfterFourSystems(RIGHT, SameLocation(5)),
         " - Right weapon system load failure (2).  Validate in DRAMIK."},
        {"Turret single refused", 9, AfterFourSystems(TURRET, Single(5)),
         " - Turret weapon system load failure (3).  Validate in DRAMIK."},
        {"Turret pair of weapon 52", 9, AfterFourSystems(TURRET, SameLocation(WEAPON_NEVER_PAIRED)),
         " - Turret weapon system load failure (1).  Validate in DRAMIK."},
        {"Turret pair refused", 9, AfterFourSystems(TURRET, Matched(5)),
         " - Turret weapon system load failure (2).  Validate in DRAMIK."},
        {"Unassigned weapon on a ZEK", 9, [](auto& m) { m.Block(UNASSIGNED) = {Single(0)}; },
         " - Unassigned weapon system load failure (1).  Validate in DRAMIK."},
        {"Unassigned pair of weapon 52 on a ZEK", 9,
         [](auto& m) { m.Block(UNASSIGNED) = {Matched(WEAPON_NEVER_PAIRED)}; },
         " - Unassigned weapon system load failure (1).  Validate in DRAMIK."},
        {"Unassigned single refused, infantry", 9, AfterFourSystems(UNASSIGNED, Single(5), true),
         " - Unassigned weapon system load failure (4).  Validate in DRAMIK."},
        {"Unassigned pair of weapon 52, infantry", 9,
         AfterFourSystems(UNASSIGNED, Matched(WEAPON_NEVER_PAIRED), true),
         " - Unassigned weapon system load failure (2).  Validate in DRAMIK."},
        {"Unassigned pair refused, infantry", 9, AfterFourSystems(UNASSIGNED, SameLocation(5), true),
         " - Unassigned weapon system load failure (3).  Validate in DRAMIK."},
        // Mount limits.
        {"mounts above the weapon's maximum", 9,
         [](auto& m) { m.Block(FRONT) = {Single(WEAPON_ONCE), Single(WEAPON_ONCE)}; },
         " - Weapon system validation failure.  Validate in DRAMIK."},
        {"last of two systems above its maximum", 9,
         [](auto& m) {
             // WEAPON_ONCE is mounted once in Front and once in Back, so its system, the second
             // and last, holds two mounts, even though neither block holds more than one.
             m.Block(FRONT) = {Single(0), Single(WEAPON_ONCE)};
             m.Block(BACK) = {Single(WEAPON_ONCE)};
         },
         " - Weapon system validation failure.  Validate in DRAMIK."},
        {"weapon beyond the catalogue", 9, [](auto& m) { m.Block(FRONT) = {Single(500)}; },
         " - Weapon system validation failure.  Validate in DRAMIK."},
        {"negative weapon code", 9, [](auto& m) { m.Block(BACK) = {Single(-7)}; },
         " - Weapon system validation failure.  Validate in DRAMIK."},
        // Special abilities.
        {"SA not offered to powered armor", 9,
         [](auto& m) {
             // Powered armor is infantry of class 3. SA 0 passes and the text names the refused
             // SA, while ids outside the catalogue are named None.
             m.type = MT_INFANTRY;
             m.movementClass = 3;
             m.saIds = {0, SA_NOT_FOR_POWERED_ARMOR};
         },
         " - SA load failure.  SA: SA 60.  Validate in DRAMIK."},
        {"SA beyond the catalogue", 9, [](auto& m) { m.saIds = {900}; },
         " - SA load failure.  SA: None.  Validate in DRAMIK."},
        {"negative SA id", 9, [](auto& m) { m.saIds = {-3}; }, " - SA load failure.  SA: None.  Validate in DRAMIK."},
        {"transport without SA 51", 9, [](auto& m) { m.task = 4; },
         " - Transport models must have SA Transport.  Validate in DRAMIK."},
        {"old transport without SA 51 (stored 5)", 2, [](auto& m) { m.task = 5; },
         " - Transport models must have SA Transport.  Validate in DRAMIK."},
        {"negative hard points", 9, [](auto& m) { m.Block(FRONT) = {Single(WEAPON_HEAVY), Single(WEAPON_HEAVY)}; },
         " - Insufficient Hard Points."},
        // Damaged files.
        {"block count beyond the bytes left", 9, [](auto& m) { m.rawBlockCounts[0] = 0x7fffffff; }, DAMAGED},
        {"SA count beyond the bytes left", 9, [](auto& m) { m.rawSaCount = 1000000; }, DAMAGED},
        {"modification count beyond the bytes left", 9, [](auto& m) { m.rawModCount = 8; }, DAMAGED},
        {"file cut short by one byte", 9, [](auto&) {}, DAMAGED, [](std::string& b) { b.pop_back(); }},
        {"empty file", 9, [](auto&) {}, DAMAGED, [](std::string& b) { b.clear(); }},
        // Text that is not UTF-8, also where the reader passes over it unread.
        {"stored name above U+10FFFF", 9, [](auto& m) { m.storedName = "Nm@#@#"; }, DAMAGED,
         [](std::string& b) { b = WithRawBytes(b, "@#@#", "\xF4\x90\x80\x80"); }},
        {"SKU with an overlong form", 9, [](auto& m) { m.sku = "X-@#"; }, DAMAGED,
         [](std::string& b) { b = WithRawBytes(b, "@#", "\xC0\xAF"); }},
    };
    return cases;
}

}  // namespace

// Each case starts from an empty log by assigning a fresh one. Every refused file must leave the
// library empty and exactly one line: "Refused", from the file name, followed by the case's text.
TEST_F(ModelFileReaderTest, RefusedFilesLeaveOneLineWithTheirReason)
{
    for (const RefusedCase& c : RefusedCases()) {
        SCOPED_TRACE(c.what);
        ModelFileFixture model;
        c.change(model);
        std::string bytes = ModelFileBytes(model, c.version);
        // Damage is applied to the written bytes, for faults the fixture itself cannot express.
        if (c.damage)
            c.damage(bytes);
        ModelLoadLog fresh;
        log = fresh;
        EXPECT_EQ(Load("refused.zmd", bytes), ModelFileResult::Failed);
        ASSERT_EQ(log.GetLineCount(), 1);
        EXPECT_EQ(log.GetLine(0), wxString("Refused") + c.text);
        EXPECT_EQ(library.GetLibraryCount(), 0);
    }
}

TEST_F(ModelFileReaderTest, CodesOutsideTheirTablesAreDamage)
{
    // Refused exactly where the designer's reader refuses the same bytes; the
    // codes at the ends of each table still load.
    struct Case {
        const char* what;
        int version;
        std::function<void(ModelFileFixture&)> change;
        bool loads;
    };
    // Builds a change that sets type and movement class together.
    const auto typed = [](std::int32_t type, std::int32_t movementClass) {
        return [=](ModelFileFixture& m) {
            m.type = type;
            m.movementClass = movementClass;
        };
    };
    // Out-of-table codes beside their nearest loading neighbours: vehicle class 4 loads but 5 is
    // refused, and ZEK class 2 loads but 3 is refused. Emphasis 0 and 2 load while 3 and -1 do
    // not, and affiliation -1 loads in version 9 while -5, and -2 in version 5, do not.
    const Case cases[] = {
        {"type 99", 9, typed(99, 1), false},
        {"type 5", 9, typed(5, 1), false},
        {"negative type", 9, typed(-1, 1), false},
        {"type 7 with an SA", 9, [](auto& m) { m.type = 7; m.saIds = {0}; }, false},
        {"movement class 99", 9, typed(MT_ZEK, 99), false},
        {"negative movement class", 9, typed(MT_ZEK, -1), false},
        {"class 3 of a ZEK", 9, typed(MT_ZEK, 3), false},
        {"class 5 of a vehicle", 9, typed(MT_VEHICLE, 5), false},
        {"class 4 of infantry", 9, typed(MT_INFANTRY, 4), false},
        {"class 4 of an aircraft", 9, typed(MT_AIRCRAFT, 4), false},
        {"task 99", 9, [](auto& m) { m.task = 99; }, false},
        {"task 6", 9, [](auto& m) { m.task = 6; }, false},
        {"negative task", 9, [](auto& m) { m.task = -2; }, false},
        {"old task 7", 2, [](auto& m) { m.task = 7; }, false},
        {"negative old task", 1, [](auto& m) { m.task = -1; }, false},
        {"emphasis 99", 9, [](auto& m) { m.emphasis = 99; }, false},
        {"emphasis 3", 9, [](auto& m) { m.emphasis = 3; }, false},
        {"negative emphasis", 9, [](auto& m) { m.emphasis = -1; }, false},
        {"affiliation -5", 9, [](auto& m) { m.affiliationId = -5; }, false},
        {"affiliation -2 in version 5", 5, [](auto& m) { m.affiliationId = -2; }, false},
        {"most negative affiliation", 6, [](auto& m) { m.affiliationId = INT32_MIN; }, false},
        // The ends of the tables.
        {"class 3 of an aircraft", 9, typed(MT_AIRCRAFT, 3), true},
        {"class 2 of a ZEK", 9, typed(MT_ZEK, 2), true},
        {"class 3 of infantry", 9, typed(MT_INFANTRY, 3), true},
        {"class 4 of a vehicle", 9, typed(MT_VEHICLE, 4), true},
        {"emphasis Armor", 9, [](auto& m) { m.emphasis = 0; }, true},
        {"emphasis Move", 9, [](auto& m) { m.emphasis = 2; }, true},
        {"last affiliation", 9, [](auto& m) { m.affiliationId = FACTION_COUNT - 1; }, true},
        {"affiliation -1 in version 9", 9, [](auto& m) { m.affiliationId = -1; }, true},
        {"old task 6 is Utility", 2, [](auto& m) { m.task = 6; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelFileFixture model;
        c.change(model);
        // Log and library are cleared per case, so a loading case can be checked for no lines and
        // a refused one for exactly one, "Coded" plus the damage text.
        log = ModelLoadLog();
        library.FreeModels();
        const ModelFileResult result = Load("coded.zmd", ModelFileBytes(model, c.version));
        if (c.loads) {
            EXPECT_NE(result, ModelFileResult::Failed) << log.GetLine(0);
            EXPECT_EQ(log.GetLineCount(), 0);
        } else {
            EXPECT_EQ(result, ModelFileResult::Failed);
            ASSERT_EQ(log.GetLineCount(), 1);
            EXPECT_EQ(log.GetLine(0), wxString("Coded") + DAMAGED);
            EXPECT_EQ(library.GetLibraryCount(), 0);
        }
    }
}

TEST_F(ModelFileReaderTest, FileLargerThanAnyModelIsRefusedAsDamaged)
{
    // Bytes after the last field change nothing, up to the size of the largest
    // model a file may hold; one byte more and the file is not read at all.
    const std::string bytes = ModelFileBytes(ModelFileFixture());
    // Pads with zero bytes to exactly MAX_MODEL_FILE_BYTES; the library count of 1 afterwards is
    // the first file's model alone.
    const std::string atLimit = bytes + std::string(MAX_MODEL_FILE_BYTES - bytes.size(), '\0');
    EXPECT_EQ(Load("at limit.zmd", atLimit), ModelFileResult::Loaded);
    EXPECT_EQ(Load("too large.zmd", atLimit + '\0'), ModelFileResult::Failed);
    ASSERT_EQ(log.GetLineCount(), 1);
    EXPECT_EQ(log.GetLine(0), wxString("Too Large") + DAMAGED);
    EXPECT_EQ(library.GetLibraryCount(), 1);
}

TEST_F(ModelFileReaderTest, NamedPipeIsRefusedWithoutWaitingForAWriter)
{
    // Opening a named pipe for reading can block until a writer appears, so the reader must refuse
    // it as unreadable without ReaderWaited turning true.
    NamedPipeGuard pipe(base.File("models/user/pipe.zmd"));
    ASSERT_TRUE(pipe.Created());
    EXPECT_EQ(reader.LoadModelFile(base.Path() + "/models/user/", "pipe.zmd", library, log), ModelFileResult::Failed);
    EXPECT_FALSE(pipe.ReaderWaited()) << "the reader opened the pipe and waited for a writer";
    ASSERT_EQ(log.GetLineCount(), 1);
    EXPECT_EQ(log.GetLine(0), "Pipe - File could not be read.");
    EXPECT_EQ(library.GetLibraryCount(), 0);
}

TEST_F(ModelFileReaderTest, EveryCutOfAnAcceptedFileIsRefusedAsDamaged)
{
    // Versions 1, 5 and 9 cover the Legacy weapon form and both affiliation markers. Custom names,
    // modifications, pairs, SAs, SKU and URL make every kind of field appear, so the prefixes cut
    // through each of them.
    for (int version : {1, 5, 9}) {
        SCOPED_TRACE(version);
        const bool old = version == 1;
        ModelFileFixture m;
        m.largestWeaponId = 4;
        m.largestSaId = SA_MOD_44;
        // CustomNameMarker gives the id that this version treats as a custom-name marker, so the
        // names are written into the bytes.
        m.affiliationId = CustomNameMarker(version);
        m.affiliationName = "Free Company";
        m.manufacturerId = CustomNameMarker(version);
        m.manufacturerName = "Works";
        m.mods = {{old ? Legacy(0) : Single(0), SA_MOD_33}, {old ? Legacy(1) : Single(1), SA_MOD_44}};
        m.Block(FRONT) = {old ? Legacy(0) : Single(0)};
        m.Block(LEFT) = {old ? Legacy(1) : Matched(1)};
        m.Block(TURRET) = {old ? Legacy(4) : SameLocation(4)};
        m.saIds = {0, 1};
        m.sku = "SKU";
        m.url = "url";
        const std::string bytes = ModelFileBytes(m, version);
        ASSERT_EQ(reader.ReadModel("Cut", bytes).result, ModelFileResult::Loaded);
        // Every prefix, from the empty one up to one byte short, must fail with the damage reason
        // and no model; ReadModel is used, so no file is written.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            const ModelFileReader::Outcome outcome = reader.ReadModel("Cut", bytes.substr(0, n));
            EXPECT_EQ(outcome.result, ModelFileResult::Failed) << n;
            EXPECT_EQ(outcome.reason, DAMAGED) << n;
            EXPECT_FALSE(outcome.model);
        }
    }
}

TEST_F(ModelFileReaderTest, AcceptsFilesOfEveryVersion)
{
    for (int version = 1; version <= 9; ++version) {
        SCOPED_TRACE(version);
        // Version 1 writes weapons in the Legacy form: Legacy(1) stays one mount, and the Right
        // block needs two Legacy(2) entries to match one SameLocation(2).
        const bool old = version == 1;
        ModelFileFixture m;
        m.storedName = "Stored";
        m.modelName = "Old Name";
        m.largestWeaponId = 4;
        m.largestSaId = 1;
        m.affiliationId = 3;
        m.task = 3;  // Recon in both numberings
        m.mods = {{old ? Legacy(0) : Single(0), SA_MOD_33}};
        m.Block(FRONT) = {old ? Legacy(0) : Single(0)};
        m.Block(LEFT) = {old ? Legacy(1) : Matched(1)};
        m.Block(RIGHT) = old ? std::vector<ModelFileWeapon>{Legacy(2), Legacy(2)}
                             : std::vector<ModelFileWeapon>{SameLocation(2)};
        m.Block(TURRET) = {old ? Legacy(4) : Single(4)};
        m.saIds = {0, 1};
        m.sku = "SKU-1";
        m.url = "https://example.invalid/mini";

        library.FreeModels();
        const Model* model = LoadAccepted(m, version);
        ASSERT_NE(model, nullptr);
        // The library name comes from the file name unit.zmd, not from the stored or model name.
        EXPECT_EQ(model->GetName(), "Unit");
        EXPECT_EQ(model->GetType(), MT_ZEK);
        EXPECT_EQ(model->GetMovementClass(), 1);
        EXPECT_EQ(model->GetAffiliationId(), 3);
        EXPECT_EQ(model->GetTask(), 3);
        EXPECT_EQ(model->GetSize(), 6);
        // Systems follow block order Front, Left, Right, Turret, each named "Gun" plus its weapon
        // id.
        ASSERT_EQ(model->GetWeaponSystemCount(), 4);
        const std::vector<wxString> names = {"Gun 0", "Gun 1", "Gun 2", "Gun 4"};
        const std::vector<int> mounts = {1, old ? 1 : 2, 2, 1};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(model->GetWeaponSystemName(i), names[static_cast<std::size_t>(i)]);
            EXPECT_EQ(model->GetWeaponMountCount(i), mounts[static_cast<std::size_t>(i)]);
        }
        // Only a stored " (M)" pair puts its partner on the right.
        EXPECT_TRUE(model->GetWeaponSystem(1)->HasLocation(WL_LEFT));
        EXPECT_EQ(model->GetWeaponSystem(1)->HasLocation(WL_RIGHT), !old);
        EXPECT_TRUE(model->HasSA(0));
        EXPECT_TRUE(model->HasSA(1));
        // The default fixture's chassis ends with SA_HARD_CHASSIS in every version.
        EXPECT_TRUE(model->HasSA(SA_HARD_CHASSIS));
        ASSERT_EQ(model->GetWeaponMods33Count(), 1);
        // The modification is named after the weapon it refers to.
        EXPECT_EQ(model->GetWeaponMods33()[0].GetWeaponName(), "Gun 0");
        EXPECT_EQ(log.GetLineCount(), 0);
    }
}

TEST_F(ModelFileReaderTest, LibraryNameIsTheTitleCasedFileName)
{
    ModelFileFixture m;
    m.storedName = "Something Else";
    // Title case raises each word's first letter and lowers the rest, with a hyphen starting a new
    // word, so "heavy-weapon TANK mk II" becomes "Heavy-Weapon Tank Mk Ii". The extension is
    // dropped in any letter case, so "x.ZMD" gives "X", and the stored name is ignored.
    ASSERT_EQ(Load("heavy-weapon TANK mk II.zmd", ModelFileBytes(m)), ModelFileResult::Loaded);
    ASSERT_EQ(Load("x.ZMD", ModelFileBytes(m)), ModelFileResult::Loaded);
    EXPECT_EQ(library.GetLibraryModel(0)->GetName(), "Heavy-Weapon Tank Mk Ii");
    EXPECT_EQ(library.GetLibraryModel(1)->GetName(), "X");
}

TEST_F(ModelFileReaderTest, FileThatCannotBeReadIsRefused)
{
    // No file of this name exists; the log reports it as unreadable under its title-cased name.
    EXPECT_EQ(reader.LoadModelFile(base.Path() + "/models/user/", "gone away.zmd", library, log),
              ModelFileResult::Failed);
    ASSERT_EQ(log.GetLineCount(), 1);
    EXPECT_EQ(log.GetLine(0), "Gone Away - File could not be read.");
}

TEST_F(ModelFileReaderTest, HeaderWordGivesOfficialFlagAndHardness)
{
    // A tracked vehicle of size 3 or more is hard unless the file says otherwise.
    struct Case {
        std::int32_t word;
        int version;
        int size;
        bool official;
        bool hard;
    };
    const Case cases[] = {
        {72, 9, 3, false, false},  // hardness applies: bit 2 clear
        {79, 9, 3, true, true},
        {74, 9, 5, true, false},
        {32, 4, 5, false, false},
        {14, 3, 3, true, true},    // short form counts as hard
        {30, 3, 3, true, true},    // bit 2 set
        {26, 3, 3, true, false},   // bit 2 clear
        {26, 3, 5, true, true},    // version 3 applies it to sizes 3 and 4 only
        {16, 2, 3, false, true},   // not applied before version 3
        {10, 2, 3, true, true},    // short form of version 2
        {1, 1, 3, false, true},
        {5, 1, 3, false, true},    // short form of version 1, no flag word
    };
    // Each case is a tracked vehicle (class 3) with the damage track as its size, and exactly one
    // of the hard and soft chassis SAs must be present.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "word " << c.word << " size " << c.size);
        ModelFileFixture m;
        m.type = MT_VEHICLE;
        m.movementClass = 3;
        m.damageTrack = c.size;
        m.rawHeaderWord = c.word;
        const Model* model = LoadAccepted(m, c.version);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->IsOfficial(), c.official);
        EXPECT_EQ(model->HasSA(SA_HARD_CHASSIS), c.hard);
        EXPECT_EQ(model->HasSA(SA_SOFT_CHASSIS), !c.hard);
    }
}

TEST_F(ModelFileReaderTest, IgnoreLimitsFlagAdmitsNegativeHardPoints)
{
    struct Case {
        std::int32_t word;
        std::int32_t flagWord;  // after word 1 only
        int version;
        bool loads;
    };
    // Two WEAPON_HEAVY mounts overspend hard points, so only a header that marks limits as ignored
    // loads. In versions 2 and 9 the loading word is one more than the refused one, 9 against 8
    // and 73 against 72. In version 1, word 1 needs flag word 5, while word 5 loads with flag 0.
    const Case cases[] = {
        {1, 5, 1, true}, {1, 0, 1, false}, {5, 0, 1, true}, {9, 0, 2, true},
        {8, 0, 2, false}, {73, 0, 9, true}, {72, 0, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "word " << c.word << " flag " << c.flagWord);
        ModelFileFixture m;
        m.rawHeaderWord = c.word;
        m.rawFlagWord = c.flagWord;
        // Version 1 needs the Legacy weapon form.
        const bool old = c.version == 1;
        m.Block(FRONT) = {old ? Legacy(WEAPON_HEAVY) : Single(WEAPON_HEAVY),
                          old ? Legacy(WEAPON_HEAVY) : Single(WEAPON_HEAVY)};
        ModelLoadLog fresh;
        log = fresh;
        EXPECT_EQ(Load("heavy.zmd", ModelFileBytes(m, c.version)),
                  c.loads ? ModelFileResult::Loaded : ModelFileResult::Failed);
        EXPECT_EQ(log.GetLineCount(), c.loads ? 0 : 1);
        if (!c.loads) {
            EXPECT_EQ(log.GetLine(0), "Heavy - Insufficient Hard Points.");
        }
    }
}

TEST_F(ModelFileReaderTest, OldTasksAreRenumberedBeforeUtilityModelsAreSkipped)
{
    struct Case {
        int version;
        std::int32_t stored;
        ModelFileResult result;
        int task;  // when loaded
    };
    // Versions 3 and 9 number Utility 5; versions 1 and 2 number it 6 and store Transport as 5,
    // which loads as 4. A skipped model writes no log line and adds nothing to the library.
    const Case cases[] = {
        {9, 5, ModelFileResult::Skipped, 0},
        {3, 5, ModelFileResult::Skipped, 0},
        {2, 6, ModelFileResult::Skipped, 0},  // the old Utility
        {1, 6, ModelFileResult::Skipped, 0},
        {2, 5, ModelFileResult::Loaded, 4},   // the old Transport
        {2, 3, ModelFileResult::Loaded, 3},
        {9, 4, ModelFileResult::Loaded, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " task " << c.stored);
        ModelFileFixture m;
        m.task = c.stored;
        // SA_TRANSPORT is stored in every case, so the Transport rule never refuses task 4.
        m.saIds = {SA_TRANSPORT};
        library.FreeModels();
        EXPECT_EQ(Load("unit.zmd", ModelFileBytes(m, c.version)), c.result);
        EXPECT_EQ(log.GetLineCount(), 0);
        ASSERT_EQ(library.GetLibraryCount(), c.result == ModelFileResult::Loaded ? 1 : 0);
        if (c.result == ModelFileResult::Loaded) {
            EXPECT_EQ(library.GetLibraryModel(0)->GetTask(), c.task);
        }
    }
    // Nothing after the task of a Utility model is read.
    ModelFileFixture m;
    m.task = 5;
    std::string bytes = ModelFileBytes(m);
    // Dropping the last 40 bytes would make a loadable file damaged, yet a Utility model is still
    // Skipped, since reading stops at its task.
    bytes.resize(bytes.size() - 40);
    EXPECT_EQ(reader.ReadModel("Cut", bytes).result, ModelFileResult::Skipped);
}

TEST_F(ModelFileReaderTest, AffiliationMarkerDependsOnTheVersion)
{
    struct Case {
        int version;
        std::int32_t id;
        const char* name;  // written only when the id is the version's marker
        std::int32_t loadedId;
        const char* loadedName;
    };
    // In version 5 the marker is -1 and 0 is an ordinary index; from version 6 the marker is 0 and
    // -1 needs no name. The name is written, and read back, only for the version's marker.
    const Case cases[] = {
        {5, -1, "Free Company", -1, "Free Company"},
        {5, 0, "", 0, ""},  // an ordinary index before version 6
        {6, -1, "", -1, ""},
        {6, 0, "Free Company", 0, "Free Company"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " id " << c.id);
        ModelFileFixture m;
        m.affiliationId = c.id;
        m.affiliationName = c.name;
        library.FreeModels();
        const Model* model = LoadAccepted(m, c.version);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->GetAffiliationId(), c.loadedId);
        EXPECT_EQ(model->GetAffiliationName(), c.loadedName);
    }
}

TEST_F(ModelFileReaderTest, SecondReinforcementBecomesSA70)
{
    struct Case {
        std::vector<std::int32_t> stored;
        int count39;
        int count70;
    };
    // Two SA 39 are exchanged for one SA 70 and a third SA 39 is dropped; an SA 39 stored beside
    // an SA 70 disappears as well.
    const Case cases[] = {
        {{SA_REINFORCED}, 1, 0},
        {{SA_REINFORCED, SA_REINFORCED}, 0, 1},
        {{SA_REINFORCED, SA_REINFORCED, SA_REINFORCED}, 0, 1},  // a third is one reinforcement too many
        {{SA_DOUBLY_REINFORCED, SA_REINFORCED}, 0, 1},          // nothing to exchange
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.size());
        ModelFileFixture m;
        m.saIds = c.stored;
        library.FreeModels();
        const Model* model = LoadAccepted(m);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->CountSA(SA_REINFORCED), c.count39);
        EXPECT_EQ(model->CountSA(SA_DOUBLY_REINFORCED), c.count70);
    }
}

TEST_F(ModelFileReaderTest, TransportSAMayComeWithAWeapon)
{
    // Task 4 needs the Transport SA; here only WEAPON_GRANTS_TRANSPORT supplies it, and the model
    // ends with exactly one.
    ModelFileFixture m;
    m.task = 4;
    m.Block(FRONT) = {Single(WEAPON_GRANTS_TRANSPORT)};
    const Model* model = LoadAccepted(m);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetTask(), 4);
    EXPECT_EQ(model->CountSA(SA_TRANSPORT), 1);
}

TEST_F(ModelFileReaderTest, ModificationsBeyondFourOfAKindAreDroppedNotRefused)
{
    ModelFileFixture m;
    // The first four SA 33 entries are kept (weapons 0, 1, 2 and 4) and the fifth is dropped, and
    // so is the entry under SA 12. Both SA 44 entries stay in stored order, the first on weapon 0
    // with RAV1 bonus 2.
    m.mods = {{Single(0), SA_MOD_33}, {Single(1), SA_MOD_33}, {Single(2), SA_MOD_33},
              {Single(4), SA_MOD_33}, {Single(5), SA_MOD_33}, {Single(0), SA_MOD_44},
              {Single(1), 12},        {Single(1), SA_MOD_44}};
    const Model* model = LoadAccepted(m);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetWeaponMods33Count(), 4);
    ASSERT_EQ(model->GetWeaponMods44Count(), 2);
    EXPECT_EQ(model->GetWeaponMods44()[0].GetRAV1Bonus(), 2);
    EXPECT_EQ(model->GetWeaponMods44()[1].GetWeaponName(), "Gun 1");
}

TEST_F(ModelFileReaderTest, PairsAndSingleMountsGoWhereTheBlockSays)
{
    // Size 1: one hard point, so a pair charged twice would be refused.
    ModelFileFixture matched;
    // Matched in Left puts one mount Left and its partner Right, two mounts in one system, on a
    // size-1 model with one hard point, so the pair must be charged only once.
    matched.damageTrack = 1;
    matched.Block(LEFT) = {Matched(0)};
    const Model* model = LoadAccepted(matched);
    ASSERT_NE(model, nullptr);
    const WeaponSystem* system = model->GetWeaponSystem(0);
    EXPECT_EQ(system->GetCount(), 2);
    EXPECT_TRUE(system->HasLocation(WL_LEFT));
    EXPECT_TRUE(system->HasLocation(WL_RIGHT));

    ModelFileFixture sameLocation;
    // SameLocation doubles the mount in its own block, so Right holds two of weapon 0, and
    // Matched(1) in Front keeps both of its mounts in Front. Front comes first, so weapon 1 is
    // system 0.
    sameLocation.Block(RIGHT) = {SameLocation(0)};
    sameLocation.Block(FRONT) = {Matched(1)};
    model = LoadAccepted(sameLocation);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetWeaponSystem(0)->GetLocationCount(WL_FRONT), 2);
    EXPECT_EQ(model->GetWeaponSystem(1)->GetLocationCount(WL_RIGHT), 2);
    EXPECT_FALSE(model->GetWeaponSystem(1)->HasLocation(WL_LEFT));

    // A weapon whose own name ends in a bracketed letter is still one mount.
    ModelFileFixture bracket;
    // WEAPON_BRACKET_NAME is named "Rocket Pod (6)", and the bracket in its own name is not taken
    // for a pair mark.
    bracket.Block(FRONT) = {Single(WEAPON_BRACKET_NAME)};
    model = LoadAccepted(bracket);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetWeaponSystemName(0), "Rocket Pod (6)");
    EXPECT_EQ(model->GetWeaponMountCount(0), 1);

    ModelFileFixture infantry;
    MakeInfantry(infantry);
    // Infantry weapons go in the Unassigned block, which takes a SameLocation pair as two mounts
    // of one system.
    infantry.Block(UNASSIGNED) = {Single(0), SameLocation(1)};
    model = LoadAccepted(infantry);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->GetWeaponSystem(0)->HasLocation(WL_UNASSIGNED));
    EXPECT_EQ(model->GetWeaponMountCount(1), 2);
}
