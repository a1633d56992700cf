// The code-page codec answers from lookup tables filled on first use; these
// tests hold it against a plain iconv conversion of the same input, over every
// single character and byte pair and over random mixed texts, and check its
// handling of bad input.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <random>
#include <vector>

#include "platform/codepage.h"

namespace {

const char* Name(int cp) { return cp == 936 ? "CP936" : cp == 950 ? "CP950" : "CP1252"; }

bool Undefined1252(unsigned b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

// The character kept for a byte iconv cannot decode where it stands.
char16_t KeptChar(unsigned char b, int cp) {
    if (cp == 1252 && Undefined1252(b)) return b;
    if (cp == 936 && b == 0x80) return 0x20AC;
    return char16_t(0xF800 + b);
}

// The byte a kept character encodes to, or -1.
int KeptByte(char16_t c, int cp) {
    if (c >= 0xF880 && c <= 0xF8FF) return c - 0xF800;
    if (cp == 1252 && Undefined1252(c)) return c;
    if (cp == 936 && c == 0x20AC) return 0x80;
    return -1;
}

// Whole text through iconv; on any failure, or with a kept byte in it, one
// character at a time, an unconvertible one becoming '?'.
QByteArray RefEncode(const QString& text, int cp) {
    if (text.isEmpty()) return {};
    bool kept = false;
    for (QChar c : text) kept = kept || KeptByte(c.unicode(), cp) >= 0;
    iconv_t cd = iconv_open(Name(cp), "UTF-16LE");
    QByteArray whole(text.size() * 4 + 8, '\0');
    char* ip = const_cast<char*>(reinterpret_cast<const char*>(text.utf16()));
    size_t il = size_t(text.size()) * 2;
    char* op = whole.data();
    size_t ol = size_t(whole.size());
    if (!kept && iconv(cd, &ip, &il, &op, &ol) != size_t(-1) && il == 0) {
        whole.truncate(op - whole.data());
        iconv_close(cd);
        return whole;
    }
    QByteArray out;
    const char16_t* u = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (KeptByte(u[i], cp) >= 0) {
            out.append(char(KeptByte(u[i], cp)));
            ++i;
            continue;
        }
        const int units = (QChar::isHighSurrogate(u[i]) && i + 1 < n && QChar::isLowSurrogate(u[i + 1])) ? 2 : 1;
        char16_t src[2] = {u[i], units == 2 ? u[i + 1] : char16_t(0)};
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char* sp = reinterpret_cast<char*>(src);
        size_t sl = size_t(units) * 2;
        char dst[8];
        char* dp = dst;
        size_t dl = sizeof dst;
        if (iconv(cd, &sp, &sl, &dp, &dl) == size_t(-1) || dp == dst)
            out.append('?');
        else
            out.append(dst, dp - dst);
        i += units;
    }
    iconv_close(cd);
    return out;
}

// iconv over the bytes; an invalid or cut sequence keeps its first byte as a
// character of its own and the conversion goes on after it.
QString RefDecode(const QByteArray& bytes, int cp) {
    iconv_t cd = iconv_open("UTF-16LE", Name(cp));
    std::vector<char16_t> out;
    const char* p = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        char16_t buf[256];
        char* ip = const_cast<char*>(p);
        size_t il = left;
        char* op = reinterpret_cast<char*>(buf);
        size_t ol = sizeof buf;
        const size_t r = iconv(cd, &ip, &il, &op, &ol);
        out.insert(out.end(), buf, buf + (op - reinterpret_cast<char*>(buf)) / 2);
        p += left - il;
        left = il;
        if (r == size_t(-1)) {
            if (errno == E2BIG) continue;
            out.push_back(KeptChar(static_cast<unsigned char>(*p), cp));
            ++p;
            --left;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return QString(reinterpret_cast<const QChar*>(out.data()), qsizetype(out.size()));
}

class CodePageTables : public ::testing::TestWithParam<int> {};

TEST_P(CodePageTables, EveryCharacterEncodesAsIconvDoes) {
    const int cp = GetParam();
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        const QString s{QChar(char16_t(c))};
        ASSERT_EQ(platform::EncodeCp(s, cp), RefEncode(s, cp)) << std::hex << unsigned(c);
    }
}

TEST_P(CodePageTables, EveryByteAndPairDecodesAsIconvDoes) {
    const int cp = GetParam();
    for (int a = 0x80; a <= 0xFF; ++a) {
        const QByteArray one(1, char(a));
        ASSERT_EQ(platform::DecodeCp(one, cp), RefDecode(one, cp)) << std::hex << a;
        for (int b = 0; b <= 0xFF; ++b) {
            const QByteArray two{char(a), char(b)};
            ASSERT_EQ(platform::DecodeCp(two, cp), RefDecode(two, cp)) << std::hex << a << ' ' << b;
        }
    }
}

TEST_P(CodePageTables, MixedTextsMatchIconvBothWays) {
    const int cp = GetParam();
    std::mt19937 rng(cp);
    // ASCII, CJK, Latin-1, unmappable symbols, a BOM, lone and paired surrogates.
    const std::vector<char16_t> pool = {u'A', u' ', u'0', 0x4E2D, 0x6587, 0x9AD4, 0x7E41, 0x00E9, 0x20AC,
                                        0x2603, 0xFEFF, 0xD83D, 0xDE00, 0x0000, 0xFFFD, 0x3000,
                                        0x0081, 0x009D, 0xF880, 0xF8FF, 0xF848};
    for (int k = 0; k < 3000; ++k) {
        QString s;
        const int n = int(rng() % 12);
        for (int i = 0; i < n; ++i) s += QChar(pool[rng() % pool.size()]);
        const QByteArray ref = RefEncode(s, cp);
        ASSERT_EQ(platform::EncodeCp(s, cp), ref);
        QByteArray appended("x");
        platform::AppendEncodedCp(appended, s, cp);
        ASSERT_EQ(appended, "x" + ref);

        QByteArray bytes;
        const int m = int(rng() % 12);
        for (int i = 0; i < m; ++i) bytes.append(char(rng() % 4 == 0 ? rng() % 0x80 : 0x80 + rng() % 0x80));
        const QString dec = RefDecode(bytes, cp);
        // The inline decoder for many texts gives the same, on first sight
        // of the bytes and once the tables have learnt them.
        const platform::CpDecoder decoder(cp);
        std::vector<char16_t> units(size_t(bytes.size()) + 1), plain(units.size());
        for (int pass = 0; pass < 2; ++pass) {
            const qsizetype got = decoder.Into(bytes.constData(), bytes.size(), units.data());
            if (got >= 0) {
                ASSERT_EQ(QStringView(units.data(), got), dec);
            }
            ASSERT_EQ(got, platform::DecodeCpInto(bytes.constData(), bytes.size(), cp, plain.data()));
        }
        ASSERT_EQ(platform::DecodeCp(bytes, cp), dec);
        QString padded = dec;
        if (padded.size() < 16) padded.resize(16, QLatin1Char(' '));
        ASSERT_EQ(platform::DecodeCpPadded(bytes.constData(), bytes.size(), cp, 16), padded);
    }
}

INSTANTIATE_TEST_SUITE_P(AllCodePages, CodePageTables, ::testing::Values(936, 950, 1252));

}  // namespace

TEST(CodePage, RoundTripsAndReplacesBadInput) {
    const QString cjk = QString::fromUtf8("中文名称");
    EXPECT_EQ(platform::EncodeCp(cjk, 936).size(), 8);
    EXPECT_EQ(platform::DecodeCp(platform::EncodeCp(cjk, 936), 936), cjk);
    EXPECT_EQ(platform::DecodeCp(platform::EncodeCp(QString::fromUtf8("繁體"), 950), 950), QString::fromUtf8("繁體"));
    // A lone lead byte at the end is kept as a character of its own.
    QString bad = platform::DecodeCp(QByteArray("AB\x81", 3), 936);
    EXPECT_TRUE(bad.startsWith("AB"));
    EXPECT_EQ(bad.size(), 3);
    // Characters with no mapping become '?'.
    EXPECT_EQ(platform::EncodeCp(QString::fromUtf8("a中"), 1252), QByteArray("a?"));
    EXPECT_EQ(platform::CpLeftChars(QString::fromUtf8("中文字"), 5, 936), QString::fromUtf8("中文"));
}

TEST(CodePage, TellsWhetherATextIsHeldWhole) {
    struct Case {
        const char16_t* text;
        int cp;
        bool held;
    };
    const Case cases[] = {
        {u"Plain? text", 1252, true},      {u"caf\u00e9 \u20ac", 1252, true}, {u"\u8c03\u5ea6", 1252, false},
        {u"a?\u4e2d", 1252, false},          {u"\u8c03\u5ea6?", 936, true},     {u"\u7e41\u9ad4", 950, true},
        {u"\u0e01", 936, false},             {u"", 1252, true},               {u"\u4e2d\u6587", 65001, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::CanEncodeCp(QString::fromUtf16(c.text), c.cp), c.held) << QString::fromUtf16(c.text).toStdString() << ' ' << c.cp;
    EXPECT_FALSE(platform::CanEncodeCp(QString(QChar(0xD800)), 936));  // half a surrogate pair
    // Bytes read that the code page cannot decode go back as they came.
    EXPECT_TRUE(platform::CanEncodeCp(platform::DecodeCp(QByteArray("A\x81\xff"), 936), 936));
    EXPECT_TRUE(platform::CanEncodeCp(platform::DecodeCp(QByteArray("\x81\x8d"), 1252), 1252));
}

// Bytes a code page cannot decode where they stand (undefined in 1252, 0x80
// and 0xFF in 936, a lead byte alone or before a byte that cannot follow it)
// come back as the same bytes.
TEST(CodePage, EveryByteSurvivesDecodeAndEncode) {
    struct Case {
        int cp;
        std::vector<QByteArray> contexts;  // "#" stands for the byte
    };
    const std::vector<QByteArray> all{"#", "# ", "A#", "#A", "#\x7f", "##", "x##", "#\x81"};
    // 950 maps a few pairs to characters that encode as another pair; only
    // contexts that form no such pair.
    const Case cases[] = {{1252, all}, {936, all}, {950, {"#", "# ", "A#", "#A", "#\x7f"}}};
    for (const Case& c : cases) {
        for (int b = 0; b <= 0xFF; ++b) {
            for (QByteArray bytes : c.contexts) {
                bytes.replace('#', char(b));
                EXPECT_EQ(platform::EncodeCp(platform::DecodeCp(bytes, c.cp), c.cp), bytes) << c.cp << ' ' << bytes.toHex().constData();
            }
        }
    }
    EXPECT_EQ(platform::DecodeCp(QByteArray("\x81\x8d\x8f\x90\x9d"), 1252), QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d"));
    EXPECT_EQ(platform::DecodeCp(QByteArray("\x80"), 936), QString::fromUtf16(u"\u20ac"));
    EXPECT_EQ(platform::EncodeCp(QString::fromUtf16(u"\u20ac"), 936), QByteArray("\x80"));
    EXPECT_EQ(platform::DecodeCp(QByteArray("\xff"), 936), QString(QChar(platform::kRawByteBase + 0xFF)));
    // A kept byte counts one byte wherever texts are measured.
    EXPECT_EQ(platform::CpByteLength(platform::DecodeCp(QByteArray("A\x81"), 936), 936), 2);
}
