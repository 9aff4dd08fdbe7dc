/*
 * Tests the binary primitives: DecodeFlagWord, DataReader, the 10-byte extended float codec and
 * DataWriter. As the hand-written bytes show, an int32 is four little-endian bytes, a string is an
 * int32 byte length followed by UTF-8 bytes, and a float is stored as 10 extended bytes. A failure
 * in the reader is sticky: once a read fails, Ok() is false and every later read fails too. A
 * string is accepted only if it is valid UTF-8 that the writer reproduces byte for byte, and
 * SkipString must agree with ReadString on both its result and its position.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "io/data_stream.h"

// A word decodes to its own bits only when 0 <= word < 2^n; any word outside that range, negatives
// included, gives 0 instead of being masked. For example, 518 with 10 flags is 512 + 4 + 2, giving
// bits 9, 2 and 1, while 1025 exceeds 1023 and gives 0.
TEST(FlagWord, DecodesOnlyWordsInsideItsRange)
{
    struct Case {
        std::int32_t word;
        int n;
        std::uint32_t flags;
    };
    const Case cases[] = {
        {518, 10, (1u << 9) | (1u << 2) | (1u << 1)},
        {0, 10, 0},
        {1, 10, 1},
        {512, 10, 1u << 9},
        {1023, 10, 1023},
        {1024, 10, 0},
        {1025, 10, 0},  // not its low bit
        {-1, 10, 0},
        {(1 << 23) + 1, 24, (1u << 23) | 1u},
        {1 << 24, 24, 0},
        {(1 << 30) - 1, 30, (1u << 30) - 1},
        {5, 3, 5},
        {8, 3, 0},
        {1, 1, 1},
        {2, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeFlagWord(c.word, c.n), c.flags) << c.word << " with " << c.n << " flags";
    // An all-ones word is the top of each range from n = 1 to 30, and it must decode to itself.
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(DecodeFlagWord(static_cast<std::int32_t>((1u << n) - 1), n), (1u << n) - 1) << n;
}

TEST(DataReader, ReadsHandWrittenPrimitives)
{
    // int32 -2, string "Zé" (3 bytes), extended 1.5, extended 0.1
    const unsigned char bytes[] = {0xFE, 0xFF, 0xFF, 0xFF,                                     //
                                   0x03, 0x00, 0x00, 0x00, 'Z', 0xC3, 0xA9,                     //
                                   0x3F, 0xFF, 0xC0, 0, 0, 0, 0, 0, 0, 0,                       //
                                   0x3F, 0xFB, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCD};
    DataReader reader(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
    std::int32_t i = 0;
    wxString s;
    float f15 = 0, f01 = 0;
    ASSERT_TRUE(reader.ReadInt32(i));
    ASSERT_TRUE(reader.ReadString(s));
    ASSERT_TRUE(reader.ReadFloat(f15));
    ASSERT_TRUE(reader.ReadFloat(f01));
    EXPECT_EQ(i, -2);
    EXPECT_EQ(s, wxString::FromUTF8("Zé"));
    // Two characters from three bytes, which confirms that the length prefix counts UTF-8 bytes.
    EXPECT_EQ(s.length(), 2u);
    EXPECT_EQ(f15, 1.5f);
    // The extended value is narrowed to float and must land on the same float as the literal 0.1f,
    // although 0.1 has no exact float form.
    EXPECT_EQ(f01, 0.1f);
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_FALSE(reader.ReadInt32(i));
}

// The length prefix claims 16 bytes, but only 6 follow. The ReadInt32 afterwards fails even though
// at least four bytes remain, because failure is sticky.
TEST(DataReader, ShortDataFailsAndStaysFailed)
{
    // A string whose length runs past the end of the data.
    const unsigned char bytes[] = {0x10, 0x00, 0x00, 0x00, 'a', 'b', 0x01, 0x00, 0x00, 0x00};
    DataReader reader(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
    wxString s;
    EXPECT_FALSE(reader.ReadString(s));
    std::int32_t i = 0;
    EXPECT_FALSE(reader.ReadInt32(i));
    EXPECT_FALSE(reader.Ok());

    // Empty data has no room for the length prefix, so the read fails. Four zero bytes form a
    // valid empty string, which replaces "x".
    DataReader empty{std::string()};
    wxString none = "x";
    EXPECT_FALSE(empty.ReadString(none));
    DataReader zero{std::string(4, '\0')};
    EXPECT_TRUE(zero.ReadString(none));
    EXPECT_TRUE(none.empty());
}

// Each case is read and skipped through two separate readers, which must agree on the result, on
// the bytes remaining and on the int that follows. In the non-UTF-8 case this shows that skipping
// checks the text as well.
TEST(DataReader, SkippingAStringPassesAndFailsWhereReadingItDoes)
{
    const auto bytes = [](std::initializer_list<unsigned char> b) { return std::string(b.begin(), b.end()); };
    const std::string cases[] = {
        bytes({0x02, 0x00, 0x00, 0x00, 'a', 'b', 0x07, 0x00, 0x00, 0x00}),  // a string, then an int
        bytes({0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00}),            // an empty string
        bytes({0x02, 0x00, 0x00, 0x00, 0xff, 0xfe, 0x07, 0x00, 0x00, 0x00}),  // text that is not UTF-8
        bytes({0x10, 0x00, 0x00, 0x00, 'a', 'b'}),                          // runs past the end
        bytes({0xff, 0xff, 0xff, 0xff, 'a'}),                               // a negative length
        bytes({0x01, 0x00}),                                                // a short length
    };
    for (const std::string& data : cases) {
        SCOPED_TRACE(data.size());
        DataReader read(data);
        DataReader skip(data);
        wxString text;
        EXPECT_EQ(skip.SkipString(), read.ReadString(text));
        EXPECT_EQ(skip.Remaining(), read.Remaining());
        std::int32_t a = 0, b = 0;
        EXPECT_EQ(skip.ReadInt32(a), read.ReadInt32(b));
        EXPECT_EQ(a, b);
    }
}

// Each text is framed as its length, its bytes, then the int 7. A valid text reads back with the 7
// after it, and rewriting it reproduces the frame exactly. An invalid one fails the string, the
// int after it, Ok() and SkipString alike.
TEST(DataReader, TakesExactlyTheUtf8ThatTheWriterWritesBackByteForByte)
{
    struct Case {
        const char* what;
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"ASCII", "Zeta 7", true},
        {"a NUL inside", std::string("a\0b", 3), true},
        {"2 bytes", "\xC3\xA9", true},
        {"2 bytes, smallest", "\xC2\x80", true},
        {"2 bytes, largest", "\xDF\xBF", true},
        {"3 bytes", "\xE2\x82\xAC", true},
        {"3 bytes, smallest", "\xE0\xA0\x80", true},
        {"just below the surrogates", "\xED\x9F\xBF", true},
        {"just above the surrogates", "\xEE\x80\x80", true},
        {"U+FFFF", "\xEF\xBF\xBF", true},
        {"4 bytes", "\xF0\x9F\x98\x80", true},
        {"4 bytes, smallest", "\xF0\x90\x80\x80", true},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", true},
        {"mixed", "Ob\xC3\xA9lix \xE2\x82\xAC\xF0\x9F\x98\x80!", true},
        // What fuzzing found emptied on the way back: above U+10FFFF.
        {"U+110000", "\xF4\x90\x80\x80", false},
        {"name with U+13FFFF", "Bob\xF4\xBF\xBF\xBF", false},
        {"F5 lead", "\xF5\x80\x80\x80", false},
        {"FF byte", "\xFF", false},
        {"surrogate D800", "\xED\xA0\x80", false},
        {"surrogate DFFF", "\xED\xBF\xBF", false},
        {"surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", false},
        {"overlong 2 bytes", "\xC0\xAF", false},
        {"overlong C1", "\xC1\xBF", false},
        {"overlong 3 bytes", "\xE0\x80\xAF", false},
        {"overlong 4 bytes", "\xF0\x80\x80\xAF", false},
        {"overlong NUL", "\xC0\x80", false},
        {"cut 2 bytes", "a\xC3", false},
        {"cut 3 bytes", "\xE2\x82", false},
        {"cut 4 bytes", "x\xF0\x9F\x98", false},
        {"cut and followed", "\xE2\x82z", false},
        {"lone continuation", "\x80", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataWriter framed;
        framed.WriteInt32(static_cast<std::int32_t>(c.text.size()));
        framed.WriteBytes(c.text);
        framed.WriteInt32(7);
        DataReader reader(framed.Bytes());
        wxString text = "before";
        EXPECT_EQ(reader.ReadString(text), c.valid);
        std::int32_t after = 0;
        EXPECT_EQ(reader.ReadInt32(after), c.valid) << "a refused string fails the rest of the file";
        EXPECT_EQ(reader.Ok(), c.valid);
        DataReader skipper(framed.Bytes());
        EXPECT_EQ(skipper.SkipString(), c.valid);
        if (!c.valid)
            continue;
        EXPECT_EQ(after, 7);
        DataWriter back;
        back.WriteString(text);
        back.WriteInt32(7);
        // Byte equality also shows that nothing is changed on the way in: a NUL inside the text
        // stays, and no other form of the text is substituted.
        EXPECT_EQ(back.Bytes(), framed.Bytes());
    }
}

// An all-zero buffer decodes to 0.0. The two leading bytes set below give positive and then
// negative infinity, and since 0x7F and 0xFF differ only in the top bit of b[0], that bit carries
// the sign.
TEST(Extended, SpecialValuesAndRoundTrip)
{
    unsigned char b[10] = {};
    EXPECT_EQ(DecodeExtended(b), 0.0);
    b[0] = 0x7F;
    b[1] = 0xFF;
    EXPECT_TRUE(std::isinf(DecodeExtended(b)) && DecodeExtended(b) > 0);
    b[0] = 0xFF;
    EXPECT_TRUE(std::isinf(DecodeExtended(b)) && DecodeExtended(b) < 0);
    // Every value, including 1e-300 and 123456789.125, must come back exactly after encoding.
    for (double v : {1.5, 0.1, -2.25, 1e-300, 123456789.125, 0.35, 3.0}) {
        EncodeExtended(v, b);
        EXPECT_EQ(DecodeExtended(b), v) << v;
    }
}

TEST(DataWriter, WritesTheReaderFormat)
{
    DataWriter writer;
    writer.WriteInt32(-5);
    writer.WriteString(wxString::FromUTF8("Zé"));
    writer.WriteDouble(1.5);
    // The length 21 is given explicitly because the literal contains zero bytes, which would end a
    // plain char pointer constructor early; it counts 4 + 4 + 3 + 10 bytes.
    const std::string expected("\xFB\xFF\xFF\xFF\x03\x00\x00\x00Z\xC3\xA9\x3F\xFF\xC0\0\0\0\0\0\0\0", 21);
    EXPECT_EQ(writer.Bytes(), expected);
}
