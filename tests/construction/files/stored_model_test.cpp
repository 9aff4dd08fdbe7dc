// Reading model files of every version into plain data, the refusal of damaged
// and truncated files, the checks against the data files and the result texts.
#include <gtest/gtest.h>
#include <wx/msgdlg.h>

#include "catalogues/faction_table.h"
#include "files/stored_model.h"
#include "fixtures/factions_fixture.h"
#include "named_pipe.h"
#include "rules_catalogues.h"
#include "saved_files/model_file_fixture.h"
#include "temp_base_folder.h"

namespace {

// Builds a stored weapon from a raw code; the legacy name is what version 1 files store in place
// of the code.
ModelFileWeapon Coded(std::int32_t code, const char* legacyName = "")
{
    ModelFileWeapon weapon;
    weapon.code = code;
    weapon.legacyName = legacyName;
    return weapon;
}

// A file that uses every field: typed names, modifications, blocks and SAs.
ModelFileFixture FullModel()
{
    // Every field gets a non-default value so each version's layout is fully exercised: typed
    // names, two modifications, three blocks, three SAs, SKU and URL.
    ModelFileFixture m;
    m.hard = true;
    m.ignoreLimits = true;
    m.largestWeaponId = 12;
    m.largestSaId = 44;
    m.chassisSizeBonus = 1;
    m.storedName = "kept";
    m.modelName = "Inside Name";
    m.type = 4;
    m.movementClass = 3;
    m.affiliationId = 3;
    m.manufacturerId = 2;
    m.task = 3;
    m.damageTrack = 7;
    m.emphasis = 2;
    m.mods = {{Coded(5, "Light Field Gun"), 33}, {Coded(12, "Heavy Arc Cannon"), 44}};
    m.Block(ModelFileBlock::Front) = {Coded(5, "Light Field Gun")};
    // Codes 10012 and 100007 are weapons 12 and 7 with a mark, which StoredWeaponName shows as (M)
    // and (S) below.
    m.Block(ModelFileBlock::Left) = {Coded(10012, "Heavy Arc Cannon (M)")};
    m.Block(ModelFileBlock::Turret) = {Coded(100007, "Light Seeker Missile (S)")};
    m.saIds = {33, 44, 2};
    m.sku = "SKU-1";
    m.url = "https://example.com/mini";
    return m;
}

// Wraps ReadStoredModel so the tests read as the bytes they pass.
StoredModelStatus Read(const std::string& bytes, StoredModel& model)
{
    return ReadStoredModel(bytes, model);
}

}  // namespace

TEST(StoredModel, EveryVersionReadsItsOwnLayout)
{
    // MODEL_FILE_VERSION is the newest version, so the loop covers every layout from 1 up.
    for (int version = 1; version <= MODEL_FILE_VERSION; ++version) {
        SCOPED_TRACE(version);
        ModelFileFixture m = FullModel();
        // The typed-name marker of the version, with names behind it.
        m.affiliationId = CustomNameMarker(version);
        m.affiliationName = "Freeport League";
        StoredModel s;
        ASSERT_EQ(Read(ModelFileBytes(m, version), s), StoredModelStatus::Ok);
        EXPECT_EQ(s.Version(), version);
        EXPECT_TRUE(s.header.ignoreLimits);
        EXPECT_FALSE(s.header.official);
        // Version 1 stores no largest ids, so they read as 0; from version 2 on they read 12 and
        // 44.
        EXPECT_EQ(s.largestWeaponId, version >= 2 ? 12 : 0);
        EXPECT_EQ(s.largestSAId, version >= 2 ? 44 : 0);
        EXPECT_EQ(s.chassisSizeBonus, 1);
        EXPECT_EQ(s.storedName, "kept");
        // Only version 1 keeps the inside model name; later versions leave it empty.
        EXPECT_EQ(s.modelName, version == 1 ? "Inside Name" : "");
        EXPECT_EQ(s.type, 4);
        EXPECT_EQ(s.movementClass, 3);
        EXPECT_TRUE(s.HasTypedAffiliation());
        EXPECT_EQ(s.affiliationName, "Freeport League");
        // The manufacturer is a plain id of 2, not the marker, so only the affiliation counts as
        // typed.
        EXPECT_FALSE(s.HasTypedManufacturer());
        EXPECT_EQ(s.manufacturerId, 2);
        EXPECT_EQ(s.task, 3);
        EXPECT_EQ(s.damageTrack, 7);
        EXPECT_EQ(s.emphasis, 2);
        ASSERT_EQ(s.mods.size(), 2u);
        EXPECT_EQ(s.mods[1].saId, 44);
        ASSERT_EQ(s.Block(ModelFileBlock::Left).size(), 1u);
        ASSERT_EQ(s.Block(ModelFileBlock::Turret).size(), 1u);
        EXPECT_TRUE(s.Block(ModelFileBlock::Right).empty());
        // Version 1 blocks keep the old weapon name with its mark; later versions keep the code.
        if (version == 1) {
            EXPECT_EQ(s.Block(ModelFileBlock::Left)[0].legacyName, "Heavy Arc Cannon (M)");
        } else {
            EXPECT_EQ(s.Block(ModelFileBlock::Left)[0].code, 10012);
        }
        EXPECT_EQ(s.saIds, (std::vector<std::int32_t>{33, 44, 2}));
        // The SKU appears from version 2 and the URL from version 7; older files leave both empty.
        EXPECT_EQ(s.sku, version >= 2 ? "SKU-1" : "");
        EXPECT_EQ(s.url, version >= 7 ? "https://example.com/mini" : "");
    }
}

TEST(StoredModel, OldTaskNumberingAndHeaderForms)
{
    struct Case {
        int version;
        std::int32_t storedTask;
        std::int32_t task;
    };
    // Each triple is version, stored task and read task. Versions 1 and 2 renumber, so in version
    // 2 stored 4 reads 0, 5 reads 4 and 6 reads 5, while 3 stays 3. From version 3 on the stored
    // task reads unchanged.
    const Case cases[] = {{1, 4, 0}, {2, 4, 0}, {2, 5, 4}, {2, 6, 5}, {2, 3, 3}, {3, 4, 4}, {9, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "version " << c.version << ", task " << c.storedTask);
        ModelFileFixture m;
        m.task = c.storedTask;
        StoredModel s;
        ASSERT_EQ(Read(ModelFileBytes(m, c.version), s), StoredModelStatus::Ok);
        EXPECT_EQ(s.task, c.task);
    }

    // The short header forms carry the official flag too.
    ModelFileFixture official;
    // The short header form, written for versions 1 to 3, must still carry the official flag.
    official.headerForm = ModelHeaderForm::Short;
    official.official = true;
    for (int version : {1, 2, 3}) {
        StoredModel s;
        ASSERT_EQ(Read(ModelFileBytes(official, version), s), StoredModelStatus::Ok) << version;
        EXPECT_EQ(s.Version(), version);
        EXPECT_TRUE(s.header.official);
    }
}

TEST(StoredModel, UnreadableHeadersAreAVersionMismatch)
{
    StoredModel s;
    // An empty input and a two-byte input are both too short to hold a header word.
    EXPECT_EQ(Read("", s), StoredModelStatus::BadVersion);
    EXPECT_EQ(Read(std::string("\x48\x00", 2), s), StoredModelStatus::BadVersion);
    // Header words that name no known version, including zero and negatives, count as a version
    // mismatch and not as damage.
    for (std::int32_t word : {0, 2, 3, -1, -72, 80, 1000}) {
        ModelFileFixture m;
        m.rawHeaderWord = word;
        EXPECT_EQ(Read(ModelFileBytes(m), s), StoredModelStatus::BadVersion) << word;
    }
}

TEST(StoredModel, EveryTruncationIsRefusedCleanly)
{
    for (int version : {1, 2, 6, 9}) {
        const std::string bytes = ModelFileBytes(FullModel(), version);
        // Every proper prefix is tried. Under four bytes there is no header word, so the status is
        // BadVersion. From four bytes on the header reads but the body is cut short, so the status
        // is Damaged.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            StoredModel s;
            const StoredModelStatus status = Read(bytes.substr(0, length), s);
            EXPECT_EQ(status, length < 4 ? StoredModelStatus::BadVersion : StoredModelStatus::Damaged)
                << "version " << version << ", " << length << " of " << bytes.size() << " bytes";
        }
    }
}

TEST(StoredModel, CountsAndIndexesOutsideTheirListsAreDamage)
{
    struct Case {
        const char* what;
        int version;
        // Each case edits a default fixture, and version chooses which layout is written.
        void (*change)(ModelFileFixture&);
        StoredModelStatus status;
    };
    const Case cases[] = {
        {"type beyond Vehicle", 9, [](ModelFileFixture& m) { m.type = 5; }, StoredModelStatus::Damaged},
        {"negative type", 9, [](ModelFileFixture& m) { m.type = -1; }, StoredModelStatus::Damaged},
        {"class beyond Quad", 9, [](ModelFileFixture& m) { m.movementClass = 3; }, StoredModelStatus::Damaged},
        {"class without a type", 9,
         [](ModelFileFixture& m) {
             // Type 0 takes no movement class but 0.
             m.type = 0;
             m.movementClass = 1;
         },
         StoredModelStatus::Damaged},
        {"Wheeled vehicle", 9,
         [](ModelFileFixture& m) {
             // Type 4 accepts class 4, though class 3 is refused for the default type above, so
             // the class range depends on the type.
             m.type = 4;
             m.movementClass = 4;
         },
         StoredModelStatus::Ok},
        {"task beyond Utility", 9, [](ModelFileFixture& m) { m.task = 6; }, StoredModelStatus::Damaged},
        {"old task 7", 2, [](ModelFileFixture& m) { m.task = 7; }, StoredModelStatus::Damaged},
        {"emphasis beyond Move", 9, [](ModelFileFixture& m) { m.emphasis = 3; }, StoredModelStatus::Damaged},
        {"type 99", 9, [](ModelFileFixture& m) { m.type = 99; }, StoredModelStatus::Damaged},
        {"movement class 99", 9, [](ModelFileFixture& m) { m.movementClass = 99; }, StoredModelStatus::Damaged},
        {"task 99", 9, [](ModelFileFixture& m) { m.task = 99; }, StoredModelStatus::Damaged},
        {"emphasis 99", 9, [](ModelFileFixture& m) { m.emphasis = 99; }, StoredModelStatus::Damaged},
        {"affiliation -5", 9, [](ModelFileFixture& m) { m.affiliationId = -5; }, StoredModelStatus::Damaged},
        {"emphasis Armor", 9, [](ModelFileFixture& m) { m.emphasis = 0; }, StoredModelStatus::Ok},
        {"negative affiliation, not the marker", 9, [](ModelFileFixture& m) { m.affiliationId = -1; },
         StoredModelStatus::Damaged},
        {"marker -1 of version 5", 5, [](ModelFileFixture& m) { m.affiliationId = -1; }, StoredModelStatus::Ok},
        {"negative affiliation in version 5", 5, [](ModelFileFixture& m) { m.affiliationId = -2; },
         StoredModelStatus::Damaged},
        {"negative manufacturer", 9, [](ModelFileFixture& m) { m.manufacturerId = -3; }, StoredModelStatus::Damaged},
        {"nine modifications", 9,
         [](ModelFileFixture& m) { m.mods.assign(9, ModelFileMod{Coded(1), 33}); },
         StoredModelStatus::Damaged},
        {"eight modifications", 9,
         [](ModelFileFixture& m) { m.mods.assign(8, ModelFileMod{Coded(1), 33}); },
         StoredModelStatus::Ok},
        {"negative modification count", 9, [](ModelFileFixture& m) { m.rawModCount = -1; },
         StoredModelStatus::Damaged},
        {"negative block count", 9,
         [](ModelFileFixture& m) { m.rawBlockCounts[static_cast<int>(ModelFileBlock::Back)] = -1; },
         StoredModelStatus::Damaged},
        {"block count beyond the file", 9,
         [](ModelFileFixture& m) { m.rawBlockCounts[static_cast<int>(ModelFileBlock::Turret)] = 1000000000; },
         StoredModelStatus::Damaged},
        {"SA count beyond the file", 9, [](ModelFileFixture& m) { m.rawSaCount = 0x7fffffff; },
         StoredModelStatus::Damaged},
        {"negative SA count", 9, [](ModelFileFixture& m) { m.rawSaCount = -5; }, StoredModelStatus::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelFileFixture m;
        // Damaged here covers enums out of range and negative ids other than the version's
        // typed-name marker. It also covers more than eight modifications, and counts that are
        // negative or larger than the remaining bytes could hold.
        c.change(m);
        StoredModel s;
        EXPECT_EQ(Read(ModelFileBytes(m, c.version), s), c.status);
    }

    // Bytes after the last field are no part of the model and change nothing.
    StoredModel s;
    // Trailing bytes after the last field are ignored.
    EXPECT_EQ(Read(ModelFileBytes(ModelFileFixture()) + "tail", s), StoredModelStatus::Ok);
}

TEST(StoredModel, ModelFilesAreReadOnlyWhenRegularAndNoLargerThanAnyModel)
{
    TempBaseFolder base;
    const std::string bytes = ModelFileBytes(FullModel());
    // Zero padding brings the file to exactly MAX_MODEL_FILE_BYTES, the largest size that is
    // accepted.
    const std::string atLimit = bytes + std::string(MAX_MODEL_FILE_BYTES - bytes.size(), '\0');
    struct Case {
        const char* what;
        std::string bytes;
        StoredModelStatus status;
    };
    const Case cases[] = {
        {"a model", bytes, StoredModelStatus::Ok},
        {"a model with bytes after it, as large as a model file may be", atLimit, StoredModelStatus::Ok},
        {"one byte larger", atLimit + '\0', StoredModelStatus::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        base.Write("models/user/m.zmd", c.bytes);
        StoredModel s;
        EXPECT_EQ(ReadStoredModelFile(base.File("models/user/m.zmd"), s), c.status);
        // A refused file fills no fields, so type stays at its default 0; only the accepted reads
        // give FullModel's type 4.
        EXPECT_EQ(s.type, c.status == StoredModelStatus::Ok ? 4 : 0);
    }

    // A missing file and a named pipe have no header; the pipe is not waited on.
    StoredModel s;
    // A missing file reads as BadVersion, as an empty input does.
    EXPECT_EQ(ReadStoredModelFile(base.File("models/user/missing.zmd"), s), StoredModelStatus::BadVersion);
    NamedPipeGuard pipe(base.File("models/user/pipe.zmd"));
    ASSERT_TRUE(pipe.Created());
    EXPECT_EQ(ReadStoredModelFile(base.File("models/user/pipe.zmd"), s), StoredModelStatus::BadVersion);
    // ReaderWaited is true if opening the pipe blocked until a writer arrived.
    EXPECT_FALSE(pipe.ReaderWaited()) << "the reader opened the pipe and waited for a writer";
}

TEST(StoredModel, StoredWeaponNamesByCodeOrOldName)
{
    WeaponManager weapons;
    FillWeapons(weapons, {});
    const auto name = [&weapons](std::int32_t code, const char* legacyName, int version) {
        return StoredWeaponName(StoredWeapon{code, legacyName}, version, weapons);
    };
    // With no legacy name the code chooses the weapon: 7 is plain, 10007 adds (M), and 100007 adds
    // (S).
    EXPECT_EQ(name(7, "", 9), "Weapon 7");
    EXPECT_EQ(name(10007, "", 9), "Weapon 7 (M)");
    EXPECT_EQ(name(100007, "", 2), "Weapon 7 (S)");
    // Version 1: the old table name, its mark dropped ("Heavy AC" is old name 2).
    EXPECT_EQ(name(0, "Heavy AC (M)", 1), "Weapon 2");
}

TEST(StoredModel, ChecksAgainstTheDataFiles)
{
    TempBaseFolder base;
    // Two factions are loaded: First lists manufacturers Various and Maker, Second lists only
    // Various.
    base.Write("factions.dat", FactionsFileBytes({[] {
                                                     FactionFixture f;
                                                     f.name = f.name2 = "First";
                                                     f.manufacturers = {{"Various", false}, {"Maker", false}};
                                                     return f;
                                                 }(),
                                                 [] {
                                                     FactionFixture f;
                                                     f.name = f.name2 = "Second";
                                                     f.manufacturers = {{"Various", false}};
                                                     return f;
                                                 }()}));
    FactionTable factions;
    ASSERT_EQ(LoadFactionsFile(base.File("factions.dat"), factions, AppKind::Construction), DataFileStatus::Ok);

    StoredModel s;
    ModelFileFixture m;
    // The file records 59 as both the largest weapon id and the largest SA id.
    m.largestWeaponId = 59;
    m.largestSaId = 59;
    ASSERT_EQ(Read(ModelFileBytes(m), s), StoredModelStatus::Ok);
    // The ids fit only when the value passed exceeds the largest stored id: 60 accepts 59, 59 does
    // not.
    EXPECT_TRUE(StoredWeaponIdsFit(s, 60));
    EXPECT_FALSE(StoredWeaponIdsFit(s, 59));
    EXPECT_TRUE(StoredSAIdsFit(s, 60));
    EXPECT_FALSE(StoredSAIdsFit(s, 59));
    // Version 1 stores no largest ids.
    ASSERT_EQ(Read(ModelFileBytes(m, 1), s), StoredModelStatus::Ok);
    // Version 1 records no largest id, so even a value of 1 fits.
    EXPECT_TRUE(StoredWeaponIdsFit(s, 1));

    struct Case {
        int version;
        std::int32_t affiliation;
        std::int32_t manufacturer;
        int applied;  // the affiliation whose manufacturers apply
        bool affiliationFits;
        bool manufacturerFits;
    };
    // With two factions, affiliation 2 is out of range, and version 5 accepts -1 as its marker.
    // Manufacturer 1 fits faction 0, which has Various and Maker, but not faction 1, which has
    // only Various. Manufacturer 2 fits neither faction.
    const Case cases[] = {
        {9, 1, 0, 1, true, true},   {9, 2, 0, 0, false, true}, {9, 0, 0, 0, true, true},
        {9, 0, 1, 0, true, true},   {9, 0, 2, 0, true, false}, {9, 1, 1, 1, true, false},
        {5, -1, -1, 0, true, true}, {5, 0, 1, 0, true, true},  {5, 0, 2, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "version " << c.version << ", affiliation " << c.affiliation
                                          << ", manufacturer " << c.manufacturer);
        m.affiliationId = c.affiliation;
        m.manufacturerId = c.manufacturer;
        // The same fixture is reused, so each case keeps the 59 ids and changes only affiliation
        // and manufacturer.
        ASSERT_EQ(Read(ModelFileBytes(m, c.version), s), StoredModelStatus::Ok);
        EXPECT_EQ(StoredAffiliationFits(s, factions.GetFactionCount()), c.affiliationFits);
        EXPECT_EQ(StoredManufacturerFits(s, factions, c.applied), c.manufacturerFits);
    }
}

TEST(StoredModel, FailureReports)
{
    struct Case {
        ModelLoadFailure failure;
        const char* message;
        const char* caption;
        long icon;
        const char* result;
    };
    const Case cases[] = {
        {ModelLoadFailure::VersionMismatch, "File version mismatch!\nAborting file loading.", "DRAMIK Error!",
         wxICON_ERROR, "ERR - File version mismatch"},
        {ModelLoadFailure::Damaged, "File damaged or incomplete!\nScout cannot be read.\nAborting file loading.",
         "DRAMIK Error!", wxICON_ERROR, "ERR - File damaged or incomplete"},
        {ModelLoadFailure::WeaponData,
         "Weapon.dat needs to be updated!\nScout Requires data not available.\nAborting file loading.",
         "DRAMIK Error!", wxICON_ERROR, "ERR - Weapon.dat needs to be updated"},
        {ModelLoadFailure::SAData,
         "Sa.dat needs to be updated!\nScout Requires data not available.\nAborting file loading.", "DRAMIK Error!",
         wxICON_ERROR, "ERR - Sa.dat needs to be updated!\n"},
        {ModelLoadFailure::AffiliationData,
         "Factions.dat needs to be updated!\nScout Requires data not available.\nAborting file loading.",
         "DRAMIK Alert!", wxICON_ERROR, "ERR - Factions.dat needs to be updated"},
        {ModelLoadFailure::ManufacturerData,
         "Factions.dat needs to be updated!\nScout Requires data not available.\nAborting file loading.",
         "DRAMIK Error!", wxICON_ERROR, "ERR - Factions.dat needs to be updated"},
        {ModelLoadFailure::ReadOnly, "Official ZEK File!\nDRAMIK is set to read-only.", "DRAMIK Alert!",
         wxICON_EXCLAMATION, "ERR - Read-Only mode - file type error"},
    };
    // Each failure maps to a dialog message naming the model, a caption, an icon, and a result
    // text beginning with ERR.
    for (const Case& c : cases) {
        const ModelLoadReport report = DescribeModelLoadFailure(c.failure, "Scout");
        EXPECT_EQ(report.message, c.message);
        EXPECT_EQ(report.caption, c.caption);
        EXPECT_EQ(report.icon, c.icon);
        EXPECT_EQ(report.result, c.result);
    }
    // The absence of a failure gives OK as the result.
    EXPECT_EQ(DescribeModelLoadFailure(ModelLoadFailure::None, "Scout").result, "OK");
    // A refused item's result is ERR followed by the item's name.
    EXPECT_EQ(RefusedItemResult("Jump Jets"), "ERR - Jump Jets");
    EXPECT_EQ(InvalidSAMessage("Jump Jets"), "Invalid SA: Jump Jets");
}
