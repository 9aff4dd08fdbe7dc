/*
 * Checks the model file format helpers against values and bytes spelled out by hand. ReadHeader
 * runs ReadModelFileHeader on a DataReader and also reports how many bytes the header used. The
 * header tests decode every word form and encode words with ModelHeaderWord. Further tables fix
 * what each version stores, the accepted code ranges, file names, block order, weapon codes with
 * their pair marks, and how location items are grouped into codes. The last group compares
 * ModelFileBytes output for models written as various versions with expected byte strings.
 */
#include <gtest/gtest.h>

#include <map>

#include "io/data_stream.h"
#include "model/model_file_format.h"
#include "saved_files/model_file_fixture.h"

namespace {

// Little-endian int32 and length-prefixed strings, spelled out here rather than
// through DataWriter, so the expected bytes cannot share a mistake with the writer.
std::string Int(std::int64_t value)
{
    // The cast to unsigned makes negative values such as -1 come out as their two's-complement
    // bytes, lowest byte first; anything wider than 32 bits is cut to its low 32.
    const auto u = static_cast<std::uint32_t>(value);
    return {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char((u >> 24) & 0xFF)};
}

// The prefix is the byte count, so Str of an empty string is four zero bytes.
std::string Str(const std::string& text) { return Int(static_cast<std::int64_t>(text.size())) + text; }

// Six zero counts, one for each location block of a model with no weapons placed.
std::string Empty6Blocks() { return Int(0) + Int(0) + Int(0) + Int(0) + Int(0) + Int(0); }

// The reader position after the read shows whether a flag word was taken.
ModelFileHeader ReadHeader(const std::string& bytes, ModelHeaderStatus& status, std::size_t& consumed)
{
    DataReader reader(bytes);
    ModelFileHeader header;
    status = ReadModelFileHeader(reader, header);
    consumed = reader.Position();
    return header;
}

}  // namespace

// ---------------------------------------------------------------- header word

TEST(ModelFileHeaderWord, DecodesEveryForm)
{
    // The table shows two layouts. From 16 up the word is version times 8 plus hard 4, official 2
    // and ignore 1, so 23 is version 2 with all three flags. Words 4 to 15 are the short form:
    // version times 4 plus official 2 and ignore 1, with hard always set, so 11 is version 2,
    // official and ignoring limits.
    const struct {
        std::int32_t word;
        int version;
        bool official;
        bool ignore;
        bool hard;
    } cases[] = {
        {4, 1, false, false, true},   {5, 1, false, true, true},   {6, 1, true, false, true},
        {8, 2, false, false, true},   {11, 2, true, true, true},   {16, 2, false, false, false},
        {20, 2, false, false, true},  {23, 2, true, true, true},   {12, 3, false, false, true},
        {14, 3, true, false, true},   {24, 3, false, false, false}, {26, 3, true, false, false},
        {30, 3, true, false, true},   {32, 4, false, false, false}, {48, 6, false, false, false},
        {72, 9, false, false, false}, {73, 9, false, true, false},  {74, 9, true, false, false},
        {76, 9, false, false, true},  {79, 9, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        ModelHeaderStatus status;
        std::size_t consumed = 0;
        // A trailing word is present, so a wrongly read flag word would show up in consumed.
        const ModelFileHeader h = ReadHeader(Int(c.word) + Int(5), status, consumed);
        EXPECT_EQ(status, ModelHeaderStatus::Ok);
        EXPECT_EQ(h.version, c.version);
        EXPECT_EQ(h.official, c.official);
        EXPECT_EQ(h.ignoreLimits, c.ignore);
        EXPECT_EQ(h.hard, c.hard);
        EXPECT_FALSE(h.flagWordFollows);
        EXPECT_EQ(consumed, 4u);  // only word 1 has a flag word after it
    }
}

TEST(ModelFileHeaderWord, WordOneReadsTheFlagWordAfterIt)
{
    // Any nonzero flag word, negative included, sets ignoreLimits, while word 1 itself never sets
    // official and always sets hard.
    const struct {
        std::int32_t flagWord;
        bool ignore;
    } cases[] = {{5, true}, {1, true}, {-1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flagWord);
        ModelHeaderStatus status;
        std::size_t consumed = 0;
        // The third word must stay unread, so consumed is 8.
        const ModelFileHeader h = ReadHeader(Int(1) + Int(c.flagWord) + Int(99), status, consumed);
        EXPECT_EQ(status, ModelHeaderStatus::Ok);
        EXPECT_EQ(h.version, 1);
        EXPECT_FALSE(h.official);
        EXPECT_TRUE(h.hard);
        EXPECT_EQ(h.ignoreLimits, c.ignore);
        EXPECT_EQ(consumed, 8u);
    }
}

TEST(ModelFileHeaderWord, RefusesVersionsOutsideOneToNine)
{
    // 0, 2 and 3 belong to no form, negative words are refused, and 80 and above would mean
    // version 10 or more.
    for (std::int32_t word : {0, 2, 3, -1, -4, -5, 80, 87, 1000, INT32_MIN}) {
        SCOPED_TRACE(word);
        ModelHeaderStatus status;
        std::size_t consumed = 0;
        const ModelFileHeader h = ReadHeader(Int(word) + Int(0), status, consumed);
        EXPECT_EQ(status, ModelHeaderStatus::BadVersion);
        EXPECT_FALSE(IsReadableModelFileVersion(h.version));
    }
}

TEST(ModelFileHeaderWord, FileEndingInsideTheHeaderIsTruncated)
{
    // No bytes, half a word, word 1 with its flag word missing, and word 1 with only one byte of
    // the flag word.
    for (const std::string& bytes : {std::string(), std::string("\x48\x00", 2), Int(1), Int(1) + "\x05"}) {
        ModelHeaderStatus status;
        std::size_t consumed = 0;
        ReadHeader(bytes, status, consumed);
        EXPECT_EQ(status, ModelHeaderStatus::Truncated) << bytes.size() << " bytes";
    }
}

TEST(ModelFileHeaderWord, WriterWordsOfTheCurrentVersion)
{
    // The argument order is hard, official, ignore: 76 = 72 + 4 for hard, and 74 = 72 + 2 for
    // official.
    EXPECT_EQ(ModelHeaderWord(false, false, false), 72);
    EXPECT_EQ(ModelHeaderWord(false, false, true), 73);
    EXPECT_EQ(ModelHeaderWord(false, true, false), 74);
    EXPECT_EQ(ModelHeaderWord(true, false, false), 76);
    EXPECT_EQ(ModelHeaderWord(true, true, true), 79);
    // Round trip over all eight flag combinations; the masked ints convert to bool at the call.
    for (int bits = 0; bits < 8; ++bits) {
        const ModelFileHeader h = DecodeModelHeaderWord(ModelHeaderWord(bits & 4, bits & 2, bits & 1));
        EXPECT_EQ(h.version, MODEL_FILE_VERSION);
        EXPECT_EQ(h.hard, (bits & 4) != 0);
        EXPECT_EQ(h.official, (bits & 2) != 0);
        EXPECT_EQ(h.ignoreLimits, (bits & 1) != 0);
    }
}

// ---------------------------------------------------------------- versions and names

TEST(ModelFileVersions, FieldsEachVersionStores)
{
    // In these rows only versions 1 and 2 use the old task numbering. Largest ids appear from
    // version 2 on and the URL from version 7, and the custom-name marker changes from -1 to 0 at
    // version 6.
    const struct {
        int version;
        bool largestIds, modelName, weaponNames, sku, url, oldTasks;
        int marker;
        HardnessScope hardness;
    } cases[] = {
        {1, false, true, true, false, false, true, -1, HardnessScope::NotStored},
        {2, true, false, false, true, false, true, -1, HardnessScope::NotStored},
        {3, true, false, false, true, false, false, -1, HardnessScope::ChassisClass1},
        {4, true, false, false, true, false, false, -1, HardnessScope::CurrentChassisClass},
        {5, true, false, false, true, false, false, -1, HardnessScope::CurrentChassisClass},
        {6, true, false, false, true, false, false, 0, HardnessScope::CurrentChassisClass},
        {7, true, false, false, true, true, false, 0, HardnessScope::CurrentChassisClass},
        {9, true, false, false, true, true, false, 0, HardnessScope::CurrentChassisClass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(StoresLargestIds(c.version), c.largestIds);
        EXPECT_EQ(StoresModelName(c.version), c.modelName);
        EXPECT_EQ(StoresWeaponNames(c.version), c.weaponNames);
        EXPECT_EQ(StoresSku(c.version), c.sku);
        EXPECT_EQ(StoresUrl(c.version), c.url);
        EXPECT_EQ(UsesOldTaskNumbering(c.version), c.oldTasks);
        EXPECT_EQ(CustomNameMarker(c.version), c.marker);
        EXPECT_EQ(HardnessScopeOf(c.version), c.hardness);
    }
    // Old numbering: task 4 no longer exists, the tasks after it move down by one.
    const int oldToCurrent[][2] = {{0, 0}, {1, 1}, {3, 3}, {4, 0}, {5, 4}, {6, 5}};
    for (const auto& pair : oldToCurrent)
        EXPECT_EQ(CurrentTaskOfOldTask(pair[0]), pair[1]) << pair[0];
}

TEST(ModelFileStoredCodes, EachCodeLiesInsideItsTable)
{
    // kind: 0 type, 1 movement class (of the type given), 2 task, 3 emphasis,
    // 4 affiliation or manufacturer id (of the version given).
    struct Case {
        int kind;
        int context;  // the type or the version
        std::int32_t code;
        bool stored;
    };
    // Movement classes depend on the type: type 0 allows only 0, types 1 and 3 allow up to 3, type
    // 2 up to 2 and type 4 up to 4, and an unknown type allows none. A negative faction id passes
    // only where it is that version's marker, as -1 is for versions 1 and 5.
    const Case cases[] = {
        {0, 0, 0, true},    {0, 0, 4, true},     {0, 0, 5, false},    {0, 0, -1, false},  {0, 0, 99, false},
        {1, 0, 0, true},    {1, 0, 1, false},    {1, 1, 3, true},     {1, 1, 4, false},   {1, 2, 2, true},
        {1, 2, 3, false},   {1, 3, 3, true},     {1, 3, 4, false},    {1, 4, 4, true},    {1, 4, 5, false},
        {1, 4, -1, false},  {1, 99, 0, false},   {1, 2, 99, false},   {2, 0, 0, true},    {2, 0, 5, true},
        {2, 0, 6, false},   {2, 0, -1, false},   {2, 0, 99, false},   {3, 0, 0, true},    {3, 0, 2, true},
        {3, 0, 3, false},   {3, 0, -1, false},   {3, 0, 99, false},   {4, 9, 0, true},    {4, 9, 40, true},
        {4, 9, -1, false},  {4, 6, -5, false},   {4, 5, -1, true},    {4, 5, -2, false},  {4, 1, -1, true},
        {4, 5, 0, true},
    };
    for (const Case& c : cases) {
        bool stored = false;
        // Any kind outside 0 to 3 falls to the default and tests faction ids.
        switch (c.kind) {
        case 0: stored = IsStoredModelType(c.code); break;
        case 1: stored = IsStoredMovementClass(c.context, c.code); break;
        case 2: stored = IsStoredTask(c.code); break;
        case 3: stored = IsStoredEmphasis(c.code); break;
        default: stored = IsStoredFactionId(c.context, c.code); break;
        }
        EXPECT_EQ(stored, c.stored) << "kind " << c.kind << " context " << c.context << " code " << c.code;
    }
}

TEST(ModelFileNames, ExtensionAndModelName)
{
    // The extension test ignores case and needs the dot; an empty stem is accepted, but a longer
    // or shorter suffix is not.
    EXPECT_TRUE(IsModelFileName("Tank.zmd"));
    EXPECT_TRUE(IsModelFileName("Tank.ZMD"));
    EXPECT_TRUE(IsModelFileName("Tank.zMd"));
    EXPECT_FALSE(IsModelFileName("Tank.zmdx"));
    EXPECT_FALSE(IsModelFileName("Tankzmd"));
    EXPECT_FALSE(IsModelFileName("zmd"));
    EXPECT_TRUE(IsModelFileName(".ZmD"));
    EXPECT_FALSE(IsModelFileName(""));
    EXPECT_FALSE(IsModelFileName("Tank_zmd"));
    EXPECT_FALSE(IsModelFileName("Tank.zm"));
    // The model name is the file name without its extension; a name with no extension gives an
    // empty name as well.
    EXPECT_EQ(ModelNameFromFileName("Heavy Tank.zmd"), "Heavy Tank");
    EXPECT_EQ(ModelNameFromFileName("x.ZMD"), "x");
    EXPECT_EQ(ModelNameFromFileName(".zmd"), "");
    EXPECT_EQ(ModelNameFromFileName("ab"), "");
}

TEST(ModelFileBlocks, OrderNamesAndMountLocations)
{
    const char* names[] = {"Front", "Back", "Left", "Right", "Turret", "Unassigned"};
    // Mount locations follow the block order, except that Left maps to 3 and Right to 2.
    const int mounts[] = {0, 1, 3, 2, 4, 5};
    for (int b = 0; b < MODEL_FILE_BLOCK_COUNT; ++b) {
        EXPECT_EQ(ModelFileBlockName(MODEL_FILE_BLOCKS[b]), names[b]);
        EXPECT_EQ(MountLocationOfBlock(MODEL_FILE_BLOCKS[b]), mounts[b]) << names[b];
    }
}

// ---------------------------------------------------------------- weapon codes

TEST(ModelFileWeaponCodes, SplitAndJoin)
{
    // Codes below 10000, including -1, are plain ids. Codes from 10000 to 99999 carry the Matched
    // mark on id = code - 10000, so 99999 is id 89999. 100000 and up adds the SameLocation mark
    // instead, and MakeWeaponCode must rebuild each code exactly.
    const struct {
        std::int32_t code;
        int id;
        PairMark mark;
    } cases[] = {
        {0, 0, PairMark::None},           {5, 5, PairMark::None},
        {9999, 9999, PairMark::None},     {-1, -1, PairMark::None},
        {10000, 0, PairMark::Matched},    {10005, 5, PairMark::Matched},
        {99999, 89999, PairMark::Matched}, {100000, 0, PairMark::SameLocation},
        {100005, 5, PairMark::SameLocation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const WeaponCodeParts parts = SplitWeaponCode(c.code);
        EXPECT_EQ(parts.id, c.id);
        EXPECT_EQ(parts.mark, c.mark);
        EXPECT_EQ(MakeWeaponCode(c.id, c.mark), c.code);
    }
}

TEST(ModelFileWeaponCodes, PairMarksOfItemTexts)
{
    // Only (M) or (S) after some other text counts as a mark; a bare (M) and the unknown (X) keep
    // their whole text.
    const struct {
        const char* text;
        PairMark mark;
        const char* bare;
    } cases[] = {
        {"Gun (M)", PairMark::Matched, "Gun"}, {"Gun (S)", PairMark::SameLocation, "Gun"},
        {"Gun", PairMark::None, "Gun"},        {"Gun (X)", PairMark::None, "Gun (X)"},
        {"(M)", PairMark::None, "(M)"},        {"A(M)", PairMark::Matched, ""},
        {"", PairMark::None, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PairMarkOf(c.text), c.mark);
        EXPECT_EQ(WithoutPairMark(c.text), c.bare);
    }
    EXPECT_EQ(wxString("Gun") + PairMarkText(PairMark::Matched), "Gun (M)");
    EXPECT_EQ(wxString("Gun") + PairMarkText(PairMark::SameLocation), "Gun (S)");
    EXPECT_EQ(PairMarkText(PairMark::None), "");
}

// ---------------------------------------------------------------- location entries

TEST(ModelFileLocationEntries, GroupsPairsIntoBlockCodes)
{
    // Names outside the map resolve to -1, which the unknown-weapon case expects as its code.
    const std::map<wxString, int> ids = {{"Gun", 7}, {"Laser", 3}, {"Rocket", 12}};
    const auto idOf = [&](const wxString& name) {
        const auto it = ids.find(name);
        return it == ids.end() ? -1 : it->second;
    };
    using B = ModelFileBlock;
    // In Left each (M) item gives a Matched code and Right skips them, so a split pair is stored
    // once. In Front and Back two equal (M) items join into one code, and so do two equal (S)
    // items in any block. The halves-apart case shows that the second half need not be adjacent,
    // and a lone marked item still gives its code.
    const struct {
        const char* what;
        ModelFileBlock block;
        std::vector<wxString> items;
        std::vector<std::int32_t> codes;
    } cases[] = {
        {"split (M) pairs: every Left half", B::Left, {"Gun (M)", "Laser (M)", "Rocket"}, {10007, 10003, 12}},
        {"split (M) pairs: no Right half", B::Right, {"Gun (M)", "Laser (M)"}, {}},
        {"Right keeps its other weapons", B::Right, {"Gun (M)", "Rocket", "Laser (M)"}, {12}},
        {"(S) pair in the Turret", B::Turret, {"Gun (S)", "Gun (S)"}, {100007}},
        {"(M) pair whole in Front", B::Front, {"Gun (M)", "Gun (M)"}, {10007}},
        {"(S) pair in Left", B::Left, {"Laser (S)", "Laser (S)"}, {100003}},
        {"(S) pair in Right", B::Right, {"Laser (S)", "Laser (S)"}, {100003}},
        {"two equal pairs and a single", B::Back,
         {"Gun (M)", "Gun (M)", "Laser", "Gun (M)", "Gun (M)"}, {10007, 3, 10007}},
        {"unmarked items each", B::Unassigned, {"Gun", "Gun", "Rocket"}, {7, 7, 12}},
        {"pair halves apart", B::Unassigned,
         {"Gun (S)", "Laser (S)", "Laser (S)", "Gun (S)"}, {100007, 100003}},
        {"a lone marked item", B::Front, {"Gun (S)"}, {100007}},
        {"unknown weapon", B::Front, {"Nothing"}, {-1}},
        {"empty list", B::Turret, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LocationBlockCodes(c.block, c.items, idOf), c.codes);
        // The count must equal the number of codes, so it follows the same pairing rules.
        EXPECT_EQ(CountLocationEntries(c.block, c.items), static_cast<int>(c.codes.size()));
    }
}

// ---------------------------------------------------------------- fixture bytes

TEST(ModelFileFixtureBytes, Version9ByHand)
{
    ModelFileFixture m;
    m.hard = true;
    m.ignoreLimits = true;
    m.largestWeaponId = 7;
    m.largestSaId = 33;
    m.chassisSizeBonus = 1;
    m.affiliationId = 0;
    m.affiliationName = "Ax";
    m.manufacturerId = 3;
    m.mods = {{{7, ""}, 33}};
    m.Block(ModelFileBlock::Front) = {{10007, ""}};
    m.saIds = {33};
    m.sku = "K1";
    m.url = "u";

    const unsigned char expected[] = {
        0x4D, 0, 0, 0,                // header: 72 + hard 4 + ignore 1
        0x07, 0, 0, 0,                // largest weapon id
        0x21, 0, 0, 0,                // largest SA id
        0x01, 0, 0, 0,                // chassis size bonus
        0x00, 0, 0, 0,                // stored name ""
        0x02, 0, 0, 0,                // type ZEK
        0x01, 0, 0, 0,                // movement class
        0x00, 0, 0, 0,                // affiliation 0: typed name follows
        0x02, 0, 0, 0, 'A', 'x',      //
        0x03, 0, 0, 0,                // manufacturer 3: no name
        0x01, 0, 0, 0,                // task
        0x06, 0, 0, 0,                // damage track
        0x01, 0, 0, 0,                // emphasis
        0x01, 0, 0, 0,                // one modification
        0x07, 0, 0, 0, 0x21, 0, 0, 0, //   weapon 7, SA 33
        0x01, 0, 0, 0, 0x17, 0x27, 0, 0,  // Front: 10007
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // five empty blocks
        0x01, 0, 0, 0, 0x21, 0, 0, 0,     // SA ids: 33
        0x02, 0, 0, 0, 'K', '1',          // SKU
        0x01, 0, 0, 0, 'u',               // URL
    };
    // ModelFileBytes takes the version to write as its second argument.
    EXPECT_EQ(ModelFileBytes(m, 9), std::string(reinterpret_cast<const char*>(expected), sizeof expected));
}

TEST(ModelFileFixtureBytes, EmptyModelOfTheCurrentVersion)
{
    // Written without a version, a default model uses the current one: header 72 with no flags.
    // Its defaults are type 2, movement class 1, affiliation, manufacturer and task 1, damage
    // track 6 and emphasis 1, and no name follows either id.
    const ModelFileFixture m;
    const std::string expected = Int(72) + Int(0) + Int(0) + Int(0) + Str("") + Int(2) + Int(1) + Int(1) + Int(1) +
                                 Int(1) + Int(6) + Int(1) + Int(0) + Empty6Blocks() + Int(0) + Str("") + Str("");
    EXPECT_EQ(ModelFileBytes(m), expected);
}

TEST(ModelFileFixtureBytes, Version1ByHand)
{
    ModelFileFixture m;
    m.ignoreLimits = true;
    // rawFlagWord writes 5 after word 1 exactly as given; any nonzero value reads back as ignoring
    // limits.
    m.rawFlagWord = 5;
    m.storedName = "s";
    m.modelName = "Old";
    m.affiliationId = -1;
    m.affiliationName = "Ax";
    m.manufacturerId = 2;
    m.task = 5;
    m.emphasis = 0;
    m.mods = {{{0, "Heavy AC"}, 44}};
    m.Block(ModelFileBlock::Front) = {{0, "Heavy AC"}};
    m.Block(ModelFileBlock::Turret) = {{0, "Light AC"}, {0, "Gun"}};
    m.saIds = {44, 2};
    m.sku = "ignored";
    m.url = "ignored";

    // Version 1 has no largest ids, SKU or URL, but stores the model name after the stored name
    // and names weapons by text. Affiliation -1 is the marker, so its name follows, and task 5 is
    // written as set.
    const std::string expected = Int(1) + Int(5) + Int(0) + Str("s") + Str("Old") + Int(2) + Int(1) + Int(-1) +
                                 Str("Ax") + Int(2) + Int(5) + Int(6) + Int(0) + Int(1) + Str("Heavy AC") + Int(44) +
                                 Int(1) + Str("Heavy AC") + Int(0) + Int(0) + Int(0) + Int(2) + Str("Light AC") +
                                 Str("Gun") + Int(0) + Int(2) + Int(44) + Int(2);
    EXPECT_EQ(ModelFileBytes(m, 1), expected);

    // The short form carries the flags in the word and has no flag word.
    m.rawFlagWord.reset();
    m.headerForm = ModelHeaderForm::Short;
    // The short word 5 is 4 for version 1 plus ignore 1, and it replaces both 4-byte words.
    EXPECT_EQ(ModelFileBytes(m, 1), Int(5) + expected.substr(8));
}

TEST(ModelFileFixtureBytes, Version2ByHand)
{
    ModelFileFixture m;
    m.headerForm = ModelHeaderForm::Short;
    m.official = true;
    m.largestWeaponId = 3;
    m.largestSaId = 9;
    m.affiliationId = -1;
    m.affiliationName = "Ax";
    m.manufacturerId = 0;  // an ordinary index before version 6: no name
    m.manufacturerName = "not written";
    m.task = 6;
    m.mods = {{{3, ""}, 33}};
    m.Block(ModelFileBlock::Left) = {{10003, ""}};
    m.saIds = {9};
    m.sku = "K";
    m.url = "not written";

    // The short word 10 is version 2 times 4 plus official 2. Affiliation -1 takes Ax and
    // manufacturer 0 gets no name. Weapons are stored as ids, the Left block holds 10003, and a
    // SKU ends the file with no URL.
    const std::string expected = Int(10) + Int(3) + Int(9) + Int(0) + Str("") + Int(2) + Int(1) + Int(-1) + Str("Ax") +
                                 Int(0) + Int(6) + Int(6) + Int(1) + Int(1) + Int(3) + Int(33) + Int(0) + Int(0) +
                                 Int(1) + Int(10003) + Int(0) + Int(0) + Int(0) + Int(1) + Int(9) + Str("K");
    EXPECT_EQ(ModelFileBytes(m, 2), expected);

    m.headerForm = ModelHeaderForm::Standard;
    m.hard = true;
    // The standard form 22 is 16 plus hard 4 and official 2.
    EXPECT_EQ(ModelFileBytes(m, 2), Int(22) + expected.substr(4));
}

TEST(ModelFileFixtureBytes, Version3ByHand)
{
    ModelFileFixture m;
    m.hard = true;
    m.affiliationId = 2;
    m.manufacturerId = -1;
    m.manufacturerName = "Mk";
    m.type = 4;
    m.movementClass = 3;
    m.task = 4;
    m.damageTrack = 3;
    m.Block(ModelFileBlock::Turret) = {{100012, ""}};
    m.Block(ModelFileBlock::Unassigned) = {{5, ""}};

    // Word 28 is 24 plus hard 4. Manufacturer -1 is the marker here, so Mk follows, and the file
    // ends with an empty SKU and no URL.
    const std::string expected = Int(28) + Int(0) + Int(0) + Int(0) + Str("") + Int(4) + Int(3) + Int(2) + Int(-1) +
                                 Str("Mk") + Int(4) + Int(3) + Int(1) + Int(0) + Int(0) + Int(0) + Int(0) + Int(0) +
                                 Int(1) + Int(100012) + Int(1) + Int(5) + Int(0) + Str("");
    EXPECT_EQ(ModelFileBytes(m, 3), expected);

    m.headerForm = ModelHeaderForm::Short;
    // The short word 12 is version 3 times 4, with hard implied.
    EXPECT_EQ(ModelFileBytes(m, 3), Int(12) + expected.substr(4));
}

TEST(ModelFileFixtureBytes, Version6ByHand)
{
    ModelFileFixture m;
    m.official = true;
    m.headerForm = ModelHeaderForm::Short;  // no short form for version 6: long form written
    m.affiliationId = 0;
    m.affiliationName = "Ax";
    m.manufacturerId = -1;  // no longer the marker: no name follows
    m.manufacturerName = "not written";
    m.sku = "K";
    m.url = "not written";

    // Word 50 is 48 plus official 2; affiliation 0 is now the marker, so Ax follows it.
    const std::string expected = Int(50) + Int(0) + Int(0) + Int(0) + Str("") + Int(2) + Int(1) + Int(0) + Str("Ax") +
                                 Int(-1) + Int(1) + Int(6) + Int(1) + Int(0) + Empty6Blocks() + Int(0) + Str("K");
    EXPECT_EQ(ModelFileBytes(m, 6), expected);
}

TEST(ModelFileFixtureBytes, OtherVersionsShareTheirNeighboursLayout)
{
    ModelFileFixture m;
    m.largestWeaponId = 4;
    m.mods = {{{4, ""}, 44}};
    m.Block(ModelFileBlock::Back) = {{4, ""}, {10002, ""}};
    m.saIds = {1, 2};
    m.sku = "K";
    m.url = "U";
    // Comparing without the 4-byte header shows that versions 4 to 6 write version 3's body.
    // Versions 7 and 8 write version 9's, which is version 6's plus the URL.
    const auto withoutHeader = [&](int version) { return ModelFileBytes(m, version).substr(4); };
    EXPECT_EQ(withoutHeader(4), withoutHeader(3));
    EXPECT_EQ(withoutHeader(5), withoutHeader(3));
    EXPECT_EQ(withoutHeader(6), withoutHeader(3));  // ids 1 are no marker in either
    EXPECT_EQ(withoutHeader(7), withoutHeader(9));
    EXPECT_EQ(withoutHeader(8), withoutHeader(9));
    EXPECT_EQ(withoutHeader(9), withoutHeader(6) + Str("U"));
}

TEST(ModelFileFixtureBytes, HeaderWordsReadBackAsWritten)
{
    // Every version, both forms and all eight flag combinations are written and then read back.
    for (int version = 1; version <= 9; ++version)
        for (ModelHeaderForm form : {ModelHeaderForm::Standard, ModelHeaderForm::Short})
            for (int bits = 0; bits < 8; ++bits) {
                ModelFileFixture m;
                m.headerForm = form;
                m.hard = bits & 4;
                m.official = bits & 2;
                m.ignoreLimits = bits & 1;
                // The version 1 standard form is word 1 plus a flag word. It cannot carry
                // official, always reads as hard and takes 8 bytes.
                const bool word1 = version == 1 && form == ModelHeaderForm::Standard;
                // The short form exists only up to version 3 and implies hard; later versions
                // write the standard form instead.
                const bool shortForm = version <= 3 && form == ModelHeaderForm::Short;
                ModelHeaderStatus status;
                std::size_t consumed = 0;
                const ModelFileHeader h = ReadHeader(ModelFileBytes(m, version), status, consumed);
                SCOPED_TRACE(testing::Message() << "version " << version << " short " << shortForm << " bits " << bits);
                EXPECT_EQ(status, ModelHeaderStatus::Ok);
                EXPECT_EQ(h.version, version);
                EXPECT_EQ(h.ignoreLimits, m.ignoreLimits);
                EXPECT_EQ(h.official, word1 ? false : m.official);
                EXPECT_EQ(h.hard, word1 || shortForm ? true : m.hard);
                EXPECT_EQ(consumed, word1 ? 8u : 4u);
            }
}

TEST(ModelFileFixtureBytes, RawWordsAndCountsReplaceTheComputedOnes)
{
    ModelFileFixture m;
    // Raw values are written in place of the computed ones even where no data follows: 9 mods with
    // none after, a Right count of -1, and three SA ids with none listed.
    m.rawHeaderWord = 80;
    m.rawModCount = 9;
    m.rawBlockCounts[static_cast<int>(ModelFileBlock::Right)] = -1;
    m.rawSaCount = 3;
    const std::string expected = Int(80) + Int(0) + Int(0) + Int(0) + Str("") + Int(2) + Int(1) + Int(1) + Int(1) +
                                 Int(1) + Int(6) + Int(1) + Int(9) + Int(0) + Int(0) + Int(0) + Int(-1) + Int(0) +
                                 Int(0) + Int(3) + Str("") + Str("");
    EXPECT_EQ(ModelFileBytes(m, 9), expected);

    ModelFileFixture future;
    // Writing version 10 gives header word 80, which is 10 times 8 with no flags.
    EXPECT_EQ(ModelFileBytes(future, 10).substr(0, 4), Int(80));
}
