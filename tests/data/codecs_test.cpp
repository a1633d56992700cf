/*
 * Checks the image codecs. BufToStr and the StrToBuf writers move texts between fixed fields of a
 * byte image in the image code page. FreqToStr8 and MakeWordOr handle frequency digits and 16-bit
 * words, and the index helpers turn 1-based record numbers into stored bytes, words or 32-bit
 * values, where 0 means none. Each reader and writer takes a buffer, an offset and a length, and
 * refuses a span that leaves the buffer. Tests that set the OS-version or locale overrides clear
 * them at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/codecs.h"
#include "platform/locale.h"

namespace {

// Texts read by BufToStr end with one NUL, so the expected values are built with it.
QString Nul(const char* s) { return QString::fromLatin1(s) + QChar(0); }

std::vector<uint8_t> Bytes(std::initializer_list<int> v) {
    std::vector<uint8_t> b;
    for (int x : v) b.push_back(static_cast<uint8_t>(x));
    return b;
}

}  // namespace

TEST(ImageTexts, BufToStrStopsAtZeroOrFFAndTrimsFullFields) {
    struct Case {
        std::vector<uint8_t> bytes;
        QString text;
    };
    // A field with no 0 or 0xFF byte loses its trailing spaces; otherwise the text up to the
    // terminator is kept as it is.
    std::vector<uint8_t> ab(16, 0);
    ab[0] = 'A';
    ab[1] = 'B';
    std::vector<uint8_t> spaced(16, 0);
    for (int i = 0; i < 5; ++i) spaced[static_cast<size_t>(i)] = static_cast<uint8_t>("ABC  "[i]);
    std::vector<uint8_t> full(16, ' ');
    full[0] = 'X';
    const Case cases[] = {
        {ab, Nul("AB")},
        {std::vector<uint8_t>(16, 0xFF), Nul("")},
        {spaced, Nul("ABC  ")},  // spaces before the zeros stay
        {full, Nul("X")},        // a full field loses its trailing spaces
        {Bytes({'A', 'B', 0xFF, 'C', 'D'}), Nul("AB")},
    };
    for (const Case& c : cases) {
        const auto s = BufToStr(c.bytes, 0, static_cast<long>(c.bytes.size()));
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(*s, c.text);
    }
}

TEST(ImageTexts, BufToStrNeverReadsOutside) {
    const std::vector<uint8_t> b(16, 'A');
    // 10 + 7 = 17 is past 16, and a negative offset or a zero length is refused; 12 + 4 = 16 fits
    // exactly.
    EXPECT_FALSE(BufToStr(b, 10, 7).has_value());
    EXPECT_FALSE(BufToStr(b, -1, 4).has_value());
    EXPECT_FALSE(BufToStr(b, 0, 0).has_value());
    EXPECT_FALSE(BufToStr(b, 16, 1).has_value());
    EXPECT_TRUE(BufToStr(b, 12, 4).has_value());
}

TEST(ImageTexts, ChineseTextRoundTripAndCutInsideCharacter) {
    std::vector<uint8_t> b(8, 0xEE);
    const QString cjk = QString::fromUtf8("中文");  // 4 bytes in code page 936
    ASSERT_EQ(ImageCodePage(), 936);              // NT 10 reports: always 936
    ASSERT_TRUE(StrToBufAnsi(b, 0, cjk, 8));
    EXPECT_EQ(*BufToStr(b, 0, 8), cjk + QChar(0));
    // Five bytes of room for "中文字" (6 bytes): the lead byte of the third character ends the field.
    ASSERT_TRUE(StrToBufAnsi(b, 0, QString::fromUtf8("中文字"), 5));
    const auto s = BufToStr(b, 0, 5);
    ASSERT_TRUE(s.has_value());
    EXPECT_TRUE(s->startsWith(cjk));
}

TEST(ImageTexts, WritersFillWithZerosAndStayInside) {
    std::vector<uint8_t> b(20, 0xEE);
    // An empty text fills all 16 bytes with zeros, and the bytes at 1 and 18 on either side stay
    // untouched.
    ASSERT_TRUE(StrToBufAnsi(b, 2, "", 16));
    for (size_t i = 2; i < 18; ++i) EXPECT_EQ(b[i], 0) << i;
    EXPECT_EQ(b[1], 0xEE);
    EXPECT_EQ(b[18], 0xEE);
    ASSERT_TRUE(StrToBufAnsi(b, 0, "ABCDEFGHIJKLMNOPQRST", 16));
    EXPECT_EQ(b[15], 'P');  // cut at 16, no terminator
    EXPECT_EQ(b[16], 0);    // written earlier, untouched now

    std::vector<uint8_t> p(6, 0xEE);
    ASSERT_TRUE(StrToBuf(p, 1, "AB", 4));
    EXPECT_EQ(p, Bytes({0xEE, 'A', 'B', 0, 0, 0xEE}));
    // 3 + 4 = 7 and a length of 7 both pass the 6-byte buffer, so both writes are refused.
    EXPECT_FALSE(StrToBufAnsi(p, 3, "ABCD", 4));
    EXPECT_FALSE(StrToBuf(p, 0, "A", 7));
    platform::SetLocaleOverride(0x804);  // a double-byte system code page
    EXPECT_FALSE(StrToBuf(p, 0, QString::fromUtf8("A中"), 4));  // not a single byte: nothing written
    platform::SetLocaleOverride(std::nullopt);
    EXPECT_EQ(p, Bytes({0xEE, 'A', 'B', 0, 0, 0xEE}));
}

TEST(ImageTexts, ImageCodePageFollowsLocaleAndVersion) {
    platform::SetOsVersionOverride(platform::OsVersion{true, 2, 5, 1});
    platform::SetLocaleOverride(0x409);
    // Under the first version setting the code page follows the locale; under the second it is 936
    // even for 0x409.
    EXPECT_EQ(ImageCodePage(), 1252);
    platform::SetLocaleOverride(0x404);
    EXPECT_EQ(ImageCodePage(), 936);
    platform::SetOsVersionOverride(platform::OsVersion{true, 2, 6, 0});
    platform::SetLocaleOverride(0x409);
    EXPECT_EQ(ImageCodePage(), 936);
    platform::SetOsVersionOverride(std::nullopt);
    platform::SetLocaleOverride(std::nullopt);
}

TEST(ImageNumbers, FrequencyDigitsAndWords) {
    // The digits are the frequency times 100000, zero-padded to eight: 446.00625 gives 44600625
    // and 66 gives 06600000. 1000 needs nine digits and keeps them, while 1e30 gives an empty
    // text.
    EXPECT_EQ(FreqToStr8(446.00625), "44600625");
    EXPECT_EQ(FreqToStr8(136.0125), "13601250");
    EXPECT_EQ(FreqToStr8(66), "06600000");
    EXPECT_EQ(FreqToStr8(1000), "100000000");
    EXPECT_EQ(FreqToStr8(1e30), "");
    // The second byte is the high byte, giving 0x1234. A high byte with its top bit set, as in
    // 0x80 or 0xFF, gives the default instead.
    EXPECT_EQ(MakeWordOr(0x34, 0x12, 7), 0x1234);
    EXPECT_EQ(MakeWordOr(0x34, 0x80, 7), 7);
    EXPECT_EQ(MakeWordOr(0xFF, 0xFF, -1), -1);
    EXPECT_EQ(ByteToHex2(10), "0A");
    EXPECT_EQ(ByteToHex2(255), "FF");
    EXPECT_EQ(ByteToHex2(0), "00");
}

TEST(ImageIndexes, OneBasedToZeroBasedAndNone) {
    // Records 1 to the limit store as record - 1 (250 gives 249); 0 or anything above the limit
    // stores 255, and ByteToIndex maps 255 back to 0 and 0 to record 1.
    EXPECT_EQ(IndexToByte(0, 250), 255);
    EXPECT_EQ(IndexToByte(251, 250), 255);
    EXPECT_EQ(IndexToByte(250, 250), 249);
    EXPECT_EQ(ByteToIndex(255, 249), 0);
    EXPECT_EQ(ByteToIndex(0, 249), 1);
    EXPECT_EQ(IndexToWord(0, 0xFFFF), 0xFFFF);
    EXPECT_EQ(IndexToWord(65535, 0xFFFF), 65534);
    EXPECT_EQ(IndexToWord(257, 256), 256);
    EXPECT_EQ(IndexToWord(256, 256), 255);
    // The stored word plus one is the record: 0x0005 gives 6 and 0x00FF gives 256, while 0xFFFF
    // gives 0.
    EXPECT_EQ(GetIndex16(0x05, 0x00, 256), 6);
    EXPECT_EQ(GetIndex16(0xFF, 0xFF, 256), 0);
    EXPECT_EQ(GetIndex16(0xFF, 0x00, 256), 256);
    // Values 0 to the limit become value + 1 (10 gives 11); -1, other negatives and values above
    // the limit give 0.
    EXPECT_EQ(IndexFromValue(-1, 10), 0);
    EXPECT_EQ(IndexFromValue(-5, 10), 0);  // never a negative record number
    EXPECT_EQ(IndexFromValue(10, 10), 11);
    EXPECT_EQ(IndexFromValue(11, 10), 0);
    EXPECT_EQ(IndexFromLong(-1, 9999), 0);
    EXPECT_EQ(IndexFromLong(9999, 9999), 10000);
}

TEST(ImageIndexes, PutIndex32LittleEndianAndBounds) {
    std::vector<uint8_t> b(8, 0xEE);
    ASSERT_TRUE(PutIndex32(b, 0, 1, 10000));
    ASSERT_TRUE(PutIndex32(b, 4, 0, 10000));
    // Record 1 stores as four zero bytes and record 0 as 0xFFFFFFFF.
    EXPECT_EQ(b, Bytes({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    ASSERT_TRUE(PutIndex32(b, 0, 10001, 10000));
    EXPECT_EQ(b[0], 0xFF);
    // Record 0x1234568 stores 0x1234567 with the lowest byte first: 67 45 23 01.
    ASSERT_TRUE(PutIndex32(b, 0, 0x1234567 + 1, 0x7FFFFFFF));
    EXPECT_EQ(b, Bytes({0x67, 0x45, 0x23, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}));
    // 5 + 4 is past 8, so nothing is written and byte 7 keeps 0xFF.
    EXPECT_FALSE(PutIndex32(b, 5, 1, 10));
    EXPECT_EQ(b[7], 0xFF);
}
