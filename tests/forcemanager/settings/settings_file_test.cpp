// The settings file: its bytes, the old and later layouts, damaged files and the
// file's permissions.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "temp_base_folder.h"
#include "settings/settings_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the word low byte first, four bytes in all, the layout the file uses for each integer.
void AddInt(Bytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A text is its byte count as one word, followed by the UTF-8 bytes themselves, with no
// terminator.
void AddText(Bytes& b, const std::string& utf8)
{
    AddInt(b, static_cast<std::uint32_t>(utf8.size()));
    b.insert(b.end(), utf8.begin(), utf8.end());
}

// Settings unlike the start values in every field, to see what a read changes.
VoskuSettings Before()
{
    // Every field here differs from VoskuSettings' start values, so a read that leaves a field
    // alone is told apart from one that sets it.
    VoskuSettings s;
    s.printEveryModel = false;
    s.printDetail = 2;
    s.printReference = false;
    s.defaultPlayerName = "Old Name";
    s.defaultPlayerHandle = "Old Handle";
    s.defaultPlayerEmail = "old@example.org";
    return s;
}

void ExpectSettings(const VoskuSettings& s, bool every, int detail, bool reference, const wxString& name,
                    const wxString& handle, const wxString& email)
{
    EXPECT_EQ(s.printEveryModel, every);
    EXPECT_EQ(s.printDetail, detail);
    EXPECT_EQ(s.printReference, reference);
    EXPECT_EQ(s.defaultPlayerName, name);
    EXPECT_EQ(s.defaultPlayerHandle, handle);
    EXPECT_EQ(s.defaultPlayerEmail, email);
}

mode_t ModeOf(const wxString& path)
{
    struct stat st {};
    // Records a failure if the file is missing, in which case the zeroed mode is returned.
    EXPECT_EQ(stat(path.fn_str(), &st), 0);
    // Keeps the permission bits alone and drops the file-type bits, so a plain file's mode
    // compares directly with 0600.
    return st.st_mode & 07777;
}

}  // namespace

TEST(SettingsBytes, AreTheVersionThePackedOptionsAndThreeCountedStrings)
{
    VoskuSettings s;
    s.printEveryModel = false;
    s.printDetail = 2;
    s.printReference = true;
    s.defaultPlayerName = "Ann";
    // The version word 12, the packed options, then three counted texts. Packing takes detail
    // times 4, plus 2 for reference, plus 1 for every model: 2*4+2+0 gives 10. The handle and
    // email here are empty, so each is a zero count alone.
    const Bytes expected = {12, 0, 0, 0, 10, 0, 0, 0, 3, 0, 0, 0, 'A', 'n', 'n', 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(EncodeSettings(s), expected);

    s.defaultPlayerName = wxString::FromUTF8("Zo\xC3\xAB");  // three letters, four bytes
    const Bytes zoe = EncodeSettings(s);
    ASSERT_GE(zoe.size(), 16u);
    // The name's count is in bytes, not letters: four, because ë takes two bytes in UTF-8.
    EXPECT_EQ(Bytes(zoe.begin() + 8, zoe.begin() + 16), (Bytes{4, 0, 0, 0, 'Z', 'o', 0xC3, 0xAB}));
}

TEST(SettingsBytes, PackingAndUnpackingOfThePrintOptions)
{
    struct Case {
        std::int32_t packed;
        bool every;
        int detail;
        bool reference;
    };
    // Truncating division, and a remainder with the sign of the packed word.
    const Case cases[] = {
        {0, false, 0, false}, {1, true, 0, false},    {2, false, 0, true},   {7, true, 1, true},
        {10, false, 2, true}, {11, true, 2, true},    {-1, false, 0, false}, {-6, false, -1, false},
        {-7, false, -1, false}, {INT32_MIN, false, INT32_MIN / 4, false},
    };
    // Unpacking is by truncating division by 4. 7 gives detail 1 with remainder 3, so every model
    // and reference are both set. A negative word such as -6 gives detail -1 and remainder -2,
    // which sets neither flag.
    for (const Case& c : cases) {
        VoskuSettings s;
        UnpackPrintOptions(c.packed, s);
        EXPECT_EQ(s.printEveryModel, c.every) << c.packed;
        EXPECT_EQ(s.printDetail, c.detail) << c.packed;
        EXPECT_EQ(s.printReference, c.reference) << c.packed;
        // Only words that are not negative are packed back, because a negative remainder loses the
        // flags.
        if (c.packed >= 0) {
            EXPECT_EQ(PackPrintOptions(c.every, c.detail, c.reference), c.packed);
        }
    }
}

TEST(SettingsBytes, ReadBackWhatWasWritten)
{
    VoskuSettings written;
    written.printEveryModel = true;
    written.printDetail = 0;
    written.printReference = false;
    written.defaultPlayerName = wxString::FromUTF8("Zo\xC3\xAB Quill");
    written.defaultPlayerHandle = "Ironclad";
    written.defaultPlayerEmail = "zoe@example.org";
    VoskuSettings read = Before();
    // Encoding then decoding reports the current layout and brings back every field, the two-byte
    // ë included.
    EXPECT_EQ(DecodeSettings(EncodeSettings(written), read), SettingsReadResult::Current);
    ExpectSettings(read, true, 0, false, written.defaultPlayerName, "Ironclad", "zoe@example.org");
}

TEST(SettingsBytes, OldLaterShortAndDamagedFiles)
{
    struct Case {
        const char* what;
        Bytes bytes;
        SettingsReadResult result;
        bool every;
        int detail;
        bool reference;
        wxString name, handle, email;
    };
    const VoskuSettings b = Before();
    // Builds a file from whole words, each written low byte first, with an optional raw text after
    // them.
    auto bytes = [](std::initializer_list<std::uint32_t> ints, const char* text = nullptr) {
        Bytes out;
        for (std::uint32_t v : ints)
            AddInt(out, v);
        if (text)
            out.insert(out.end(), text, text + std::char_traits<char>::length(text));
        return out;
    };
    Bytes nameOnly = bytes({12, 6});
    AddText(nameOnly, "Ann");
    // A count of 50 with a single byte left over: the handle cannot be taken whole.
    AddInt(nameOnly, 50);  // the handle claims more bytes than are left
    nameOnly.push_back('x');
    Bytes handleNotUtf8 = bytes({12, 6});
    AddText(handleNotUtf8, "Ann");
    AddText(handleNotUtf8, "Bob\xF4\x90\x80\x80");  // above U+10FFFF: it could not be written back
    AddText(handleNotUtf8, "c@d");
    // A first word below 12 is an old file holding only the packed options, and nothing after it
    // is read. The signed -5 counts as below 12, even though its unsigned bytes would be larger. A
    // first word above 12 is not read at all.
    const Case cases[] = {
        {"an old file of 7 (anything after it ignored)", bytes({7, 12, 0x7FFFFFFF}), SettingsReadResult::OldFormat,
         true, 1, true, b.defaultPlayerName, b.defaultPlayerHandle, b.defaultPlayerEmail},
        {"an old file of 11", bytes({11}), SettingsReadResult::OldFormat, true, 2, true, b.defaultPlayerName,
         b.defaultPlayerHandle, b.defaultPlayerEmail},
        {"an old file of -5", bytes({0xFFFFFFFBu}), SettingsReadResult::OldFormat, false, -1, false,
         b.defaultPlayerName, b.defaultPlayerHandle, b.defaultPlayerEmail},
        {"a later version", bytes({13, 7, 0, 0, 0}), SettingsReadResult::NotRead, false, 2, false,
         b.defaultPlayerName, b.defaultPlayerHandle, b.defaultPlayerEmail},
        {"an empty file", Bytes{}, SettingsReadResult::NotRead, false, 2, false, b.defaultPlayerName,
         b.defaultPlayerHandle, b.defaultPlayerEmail},
        {"three bytes", Bytes{12, 0, 0}, SettingsReadResult::NotRead, false, 2, false, b.defaultPlayerName,
         b.defaultPlayerHandle, b.defaultPlayerEmail},
        {"the version alone", bytes({12}), SettingsReadResult::Current, false, 2, false, b.defaultPlayerName,
         b.defaultPlayerHandle, b.defaultPlayerEmail},
        {"a name length of 0x7FFFFFFF", bytes({12, 7, 0x7FFFFFFF}, "Ann"), SettingsReadResult::Current, true, 1,
         true, b.defaultPlayerName, b.defaultPlayerHandle, b.defaultPlayerEmail},
        {"a name length of 0xFFFFFFFF", bytes({12, 3, 0xFFFFFFFFu}, "Ann"), SettingsReadResult::Current, true, 0,
         true, b.defaultPlayerName, b.defaultPlayerHandle, b.defaultPlayerEmail},
        {"a handle longer than the bytes left", nameOnly, SettingsReadResult::Current, false, 1, true, "Ann",
         b.defaultPlayerHandle, b.defaultPlayerEmail},
        {"a handle that is not UTF-8", handleNotUtf8, SettingsReadResult::Current, false, 1, true, "Ann",
         b.defaultPlayerHandle, b.defaultPlayerEmail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VoskuSettings s = Before();
        EXPECT_EQ(DecodeSettings(c.bytes, s), c.result);
        ExpectSettings(s, c.every, c.detail, c.reference, c.name, c.handle, c.email);
    }
}

TEST(SettingsFile, IsWrittenWholeForItsOwnerOnlyAndReadBack)
{
    TempBaseFolder base;
    const wxString path = SettingsFilePath(base.Path());
    // The settings file lives in the base folder's data subfolder.
    EXPECT_EQ(path, base.Path() + "/data/settings.dat");

    VoskuSettings s;
    VoskuSettings read = Before();
    // With no file, the read reports NotRead and changes no field.
    EXPECT_EQ(ReadSettingsFile(path, read), SettingsReadResult::NotRead) << "no file yet";
    ExpectSettings(read, false, 2, false, "Old Name", "Old Handle", "old@example.org");

    // An older file readable by everyone is replaced by one for its owner only.
    base.Write("data/settings.dat", "\x07\0\0\0");
    // The old file is opened to everyone first, so the check below shows that the write itself
    // sets owner-only permissions.
    ASSERT_EQ(chmod(path.fn_str(), 0644), 0);
    s.printEveryModel = false;
    s.printDetail = 2;
    s.defaultPlayerEmail = "ann@example.org";
    ASSERT_TRUE(WriteSettingsFile(path, s));
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(ReadSettingsFile(path, read), SettingsReadResult::Current);
    // The fields left unset are VoskuSettings' start values, so reference reads back as true and
    // the two names as empty.
    ExpectSettings(read, false, 2, true, "", "", "ann@example.org");

    // A folder in the settings file's place is not a file to read or replace.
    base.Remove("data/settings.dat");
    // A directory at the settings file's path is neither read nor replaced.
    ASSERT_EQ(mkdir(path.fn_str(), 0755), 0);
    EXPECT_EQ(ReadSettingsFile(path, read), SettingsReadResult::NotRead);
    EXPECT_FALSE(WriteSettingsFile(path, s));
    // Removed so that the temporary folder can be cleaned up.
    rmdir(path.fn_str());

    // No data folder: the write fails without a trace.
    EXPECT_FALSE(WriteSettingsFile(base.Path() + "/missing/settings.dat", s));
}

TEST(SettingsFile, AFileLargerThanItsBoundIsNotRead)
{
    TempBaseFolder base;
    const wxString path = SettingsFilePath(base.Path());
    VoskuSettings written;
    written.defaultPlayerName = "Ann";
    const Bytes bytes = EncodeSettings(written);
    std::string file(bytes.begin(), bytes.end());
    // Whatever follows the e-mail address is not read: the bound alone decides.
    file.resize(MAX_SETTINGS_FILE_BYTES, 'x');
    base.Write("data/settings.dat", file);
    VoskuSettings read = Before();
    EXPECT_EQ(ReadSettingsFile(path, read), SettingsReadResult::Current);
    EXPECT_EQ(read.defaultPlayerName, "Ann");

    // One byte past the bound is refused before decoding, and no field changes.
    base.Write("data/settings.dat", file + "x");
    read = Before();
    EXPECT_EQ(ReadSettingsFile(path, read), SettingsReadResult::NotRead);
    ExpectSettings(read, false, 2, false, "Old Name", "Old Handle", "old@example.org");
}
