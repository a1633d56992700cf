/*
 * Checks the text and number helpers in common/textnum.h: trimming NUL-padded fields, byte limits
 * in the system code page, padded hex and octal text, lenient and strict number parsing, file
 * titles, half-even rounding and pattern formatting. LocaleGuard sets the code page through
 * platform::SetLocaleOverride for one scope and clears it when the scope ends, so each block sees
 * only its own locale. The last test switches the C, C++ and Qt locales to German, checks that
 * formatting and parsing still use a point, and then restores all three.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <locale>

#include "common/textnum.h"
#include "platform/locale.h"

namespace {
// A QChar lets a NUL be appended inside QString test inputs, where a plain string literal would
// end at it.
const QChar NUL(0);
// The destructor clears the override even if an expectation in the block fails, so later tests run
// without it.
struct LocaleGuard {
    explicit LocaleGuard(long lcid) { platform::SetLocaleOverride(lcid); }
    ~LocaleGuard() { platform::SetLocaleOverride(std::nullopt); }
};
}  // namespace

TEST(TextNum, FieldTexts) {
    EXPECT_EQ(RTrimNul("AB   "), "AB");
    // Cutting happens at the first NUL and whatever follows is dropped; trailing spaces go only
    // when no NUL ends the text, as the next case shows.
    EXPECT_EQ(RTrimNul(QString("AB") + NUL + "CD"), "AB");
    EXPECT_EQ(RTrimNul(QString("AB ") + NUL), "AB ");  // spaces before a NUL remain
    EXPECT_EQ(RTrimNul(""), "");
    EXPECT_EQ(TrimNul(QString("  AB") + NUL + "  "), "AB");
}

TEST(TextNum, AnsiByteLimits) {
    const QString nine = QString::fromUtf8("一二三四五六七八九");
    {
        // Under 0x804 each of the nine characters counts two bytes, so nine is 18 bytes: over 16,
        // and LeftAnsi keeps 8 characters, which is exactly 16 bytes.
        LocaleGuard g(0x804);
        EXPECT_FALSE(IsAnsiTooLong(QString(16, 'a'), 16));
        EXPECT_TRUE(IsAnsiTooLong(QString(17, 'a'), 16));
        EXPECT_TRUE(IsAnsiTooLong(nine, 16));
        EXPECT_EQ(LeftAnsi(nine, 16), nine.left(8));
        // A double-byte character split by the limit is left out whole.
        EXPECT_EQ(LeftAnsi("A" + nine, 16), "A" + nine.left(7));
        EXPECT_FALSE(IsAnsiTooLong("", 0));
        EXPECT_EQ(LeftAnsi("", 4), "");
    }
    {
        LocaleGuard g(0x409);  // a Western code page has no double-byte characters
        // Here the nine characters measure nine bytes, so a limit of 9 is not exceeded.
        EXPECT_FALSE(IsAnsiTooLong(nine, 9));
    }
}

TEST(TextNum, NumbersAsText) {
    EXPECT_EQ(NumOrEmpty(-1), "");
    EXPECT_EQ(NumOrEmpty(0), "0");
    struct Case {
        long v;
        int width;
        const char* hex;
        const char* oct;
    };
    // Digits beyond the width are cut from the left: 74565 is 0x12345 and gives "2345", and octal
    // 221505 gives "1505". A value of -1 shows as its 32-bit pattern, so width 4 gives "FFFF" and
    // width 11 gives "000FFFFFFFF".
    for (const Case& c : {Case{255, 4, "00FF", "0377"}, Case{74565, 4, "2345", "1505"}, Case{-1, 4, "FFFF", "7777"},
                          Case{23, 3, "017", "027"}, Case{754, 3, "2F2", "362"}, Case{-1, 11, "000FFFFFFFF", "37777777777"}}) {
        EXPECT_EQ(HexPad(c.v, c.width), c.hex) << c.v;
        EXPECT_EQ(OctText(c.v, c.width), c.oct) << c.v;
    }
}

TEST(TextNum, ValOrDefaultAndNumericTest) {
    struct Case {
        const char* text;
        long expected;
    };
    // Empty text or trailing letters give the default. Fractions round half to even (2.5 to 2, 3.5
    // to 4), exponents are read, and anything outside the 32-bit range, such as 2147483648, gives
    // the default.
    for (const Case& c : {Case{"", 5}, Case{"1x", 5}, Case{"12", 12}, Case{" 9", 9}, Case{"-3", -3}, Case{"2.5", 2},
                          Case{"3.5", 4}, Case{"-2.5", -2}, Case{"1e2", 100}, Case{"2147483647", 2147483647},
                          Case{"2147483648", 5}, Case{"-2147483649", 5}, Case{"99999999999999999999", 5}})
        EXPECT_EQ(ValOrDefault(c.text, 5), c.expected) << c.text;
    // Spaces at either end, a sign, a point on either side of the digits and an exponent are
    // allowed. A lone sign or point, an inner space, a second point and a hex prefix are not.
    for (const char* yes : {" 9", "-3", "1.5", ".5", "1.", "+7 ", "1E-3"}) EXPECT_TRUE(IsNumeric(yes)) << yes;
    for (const char* no : {"", ".", "12a", "-", "1.2.3", "e5", "1e", "0x10", "1 2"}) EXPECT_FALSE(IsNumeric(no)) << no;
}

TEST(TextNum, FileTitle) {
    EXPECT_EQ(FileTitleOf("C:\\data\\a.rdt"), "a.rdt");
    EXPECT_EQ(FileTitleOf("/home/u/x/b.rdt"), "b.rdt");
    EXPECT_EQ(FileTitleOf("mixed/dir\\c.rdt"), "c.rdt");
    EXPECT_EQ(FileTitleOf("plain.rdt"), "plain.rdt");
    // Both "/" and "\" count as separators, and a path that ends in one gives an empty title.
    EXPECT_EQ(FileTitleOf("dir\\"), "");
}

TEST(TextNum, RoundingAndPatterns) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    struct Case {
        double v;
        const char* pattern;
        const char* expected;
    };
    // "0" forces a digit and "#" drops a leading zero. 2.675 is stored slightly below 2.675 yet
    // gives "2.68", and -1.25 gives "-1.3", so halves round away from zero. -0.01 loses its sign
    // once it rounds to zero, 9.96 carries into "10.0", and text after the digits is kept.
    for (const Case& c : {Case{438.5, "#0.00000", "438.50000"}, Case{0.0125, "#0.00000", "0.01250"},
                          Case{246.9875, "#0.00000", "246.98750"}, Case{7, "0000", "0007"}, Case{12345, "0000", "12345"},
                          Case{2.45, "0.0", "2.5"}, Case{2.675, "0.00", "2.68"}, Case{-1.25, "0.0", "-1.3"},
                          Case{-0.01, "0.0", "0.0"}, Case{9.96, "0.0", "10.0"}, Case{0.5, "#.##", ".5"},
                          Case{3, "0.##", "3"}, Case{1.5, "0.0 MHz", "1.5 MHz"}})
        EXPECT_EQ(FormatPattern(c.v, c.pattern), c.expected) << c.v << " " << c.pattern;
    EXPECT_EQ(FormatFixed(438.5, 5), "438.50000");
    EXPECT_EQ(FormatFixed(1e-7, 2), "0.00");
    // 123456789.125 is exact in binary, and it rounds up to .13 rather than to the even .12.
    EXPECT_EQ(FormatFixed(123456789.125, 2), "123456789.13");
}

// The program's numbers use "." whatever the process locale says. The German
// locale is generated when the system does not have it.
TEST(TextNum, FormatsWithPointUnderGermanLocale) {
    QTemporaryDir locDir;
    const std::string oldC = std::setlocale(LC_ALL, nullptr);
    const QLocale oldQ;
    // If the system lacks de_DE.UTF-8, localedef builds it in the temporary directory, and LOCPATH
    // points the C library there before the second try.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", locDir.path() + "/de_DE.UTF-8"});
        qputenv("LOCPATH", locDir.path().toLocal8Bit());
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    // Without this check, a locale that failed to switch would let every point-based expectation
    // below pass without testing anything.
    ASSERT_STREQ(buf, "1,5") << "the German C locale is not in effect";
    // The C++ global locale takes the same name, so standard streams would also use a comma.
    std::locale::global(std::locale(std::setlocale(LC_ALL, nullptr)));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(QLocale().decimalPoint(), ",");

    EXPECT_EQ(FormatPattern(438.5, "#0.00000"), "438.50000");
    EXPECT_EQ(FormatFixed(-0.25, 2), "-0.25");
    EXPECT_TRUE(IsNumeric("1.5"));
    // A comma is still refused even under the German locale.
    EXPECT_FALSE(IsNumeric("1,5"));
    EXPECT_EQ(ValOrDefault("2.5", 0), 2);
    bool ok = false;
    EXPECT_DOUBLE_EQ(ToDouble("246.9875", &ok), 246.9875);
    EXPECT_TRUE(ok);

    // The Qt, C and C++ locales and LOCPATH are put back so later tests run under the starting
    // locale.
    QLocale::setDefault(oldQ);
    std::setlocale(LC_ALL, oldC.c_str());
    std::locale::global(std::locale::classic());
    qunsetenv("LOCPATH");
}
