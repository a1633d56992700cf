// The program's numbers and value texts, table-tested.
#include <gtest/gtest.h>

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <locale>

#include "common/formatters.h"
#include "common/langtext.h"
#include "testenv.h"

TEST(Numbers, NumbersAsText) {
    EXPECT_EQ(NumOrEmpty(-1), "");
    EXPECT_EQ(NumOrEmpty(0), "0");
    struct Case {
        long v;
        int width;
        const char* hex;
        const char* oct;
    };
    for (const Case& c : {Case{255, 4, "00FF", "0377"}, Case{74565, 4, "2345", "1505"}, Case{-1, 4, "FFFF", "7777"},
                          Case{23, 3, "017", "027"}, Case{754, 3, "2F2", "362"}, Case{-1, 11, "000FFFFFFFF", "37777777777"}}) {
        // Both functions pad with zeros to the width and keep only the lowest digits. For example,
        // 74565 is 12345 in hex and 221505 in octal, shown as 2345 and 1505. The value -1 is taken
        // as 32 bits, as the width of 11 shows.
        EXPECT_EQ(HexPad(c.v, c.width), c.hex) << c.v;
        EXPECT_EQ(OctText(c.v, c.width), c.oct) << c.v;
    }
}

TEST(Numbers, ValOrDefaultAndNumericTest) {
    struct Case {
        const char* text;
        long expected;
    };
    // The default comes back unless the whole text is a number in the 32-bit range. Fractions
    // round half to even, so 2.5 gives 2 and 3.5 gives 4.
    for (const Case& c : {Case{"", 5}, Case{"1x", 5}, Case{"12", 12}, Case{" 9", 9}, Case{"-3", -3}, Case{"2.5", 2},
                          Case{"3.5", 4}, Case{"-2.5", -2}, Case{"1e2", 100}, Case{"2147483647", 2147483647},
                          Case{"2147483648", 5}, Case{"-2147483649", 5}, Case{"99999999999999999999", 5}})
        EXPECT_EQ(ValOrDefault(c.text, 5), c.expected) << c.text;
    // Blanks may surround a number but not split it. A sign, a bare leading or trailing point and
    // an exponent are allowed, but hex is not.
    for (const char* yes : {" 9", "-3", "1.5", ".5", "1.", "+7 ", "1E-3"}) EXPECT_TRUE(IsNumeric(yes)) << yes;
    for (const char* no : {"", ".", "12a", "-", "1.2.3", "e5", "1e", "0x10", "1 2"}) EXPECT_FALSE(IsNumeric(no)) << no;
}

TEST(Numbers, NumericTest) {
    bool ok = false;
    EXPECT_DOUBLE_EQ(ToDouble(" 435.5 ", &ok), 435.5);
    EXPECT_TRUE(ok);
    for (const char* good : {"-.5", "1E2"}) {
        ToDouble(good, &ok);
        EXPECT_TRUE(ok) << good;
    }
    for (const char* bad : {"", " ", ".", "abc", "1x", "1.2.3", "inf", "nan", "1e", "4 35", "1e999"}) {
        // Every failure, including inf, nan and an overflowing exponent, returns 0 and clears ok.
        EXPECT_EQ(ToDouble(bad, &ok), 0.0) << bad;
        EXPECT_FALSE(ok) << bad;
    }
    // "1e999" is written as a number but no double holds it.
    EXPECT_TRUE(IsNumeric("1e999"));
}

TEST(Numbers, RoundingAndPatterns) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    struct Case {
        double v;
        const char* pattern;
        const char* expected;
    };
    // Halves round away from zero even where the double lies just under them, as 2.675 does. A
    // negative value that rounds to zero loses its sign. A # drops a leading zero or empty places,
    // and other characters such as " MHz" are copied.
    for (const Case& c : {Case{438.5, "#0.00000", "438.50000"}, Case{0.0125, "#0.00000", "0.01250"},
                          Case{246.9875, "#0.00000", "246.98750"}, Case{7, "0000", "0007"}, Case{12345, "0000", "12345"},
                          Case{2.45, "0.0", "2.5"}, Case{2.675, "0.00", "2.68"}, Case{-1.25, "0.0", "-1.3"},
                          Case{-0.01, "0.0", "0.0"}, Case{9.96, "0.0", "10.0"}, Case{0.5, "#.##", ".5"},
                          Case{3, "0.##", "3"}, Case{1.5, "0.0 MHz", "1.5 MHz"}})
        EXPECT_EQ(FormatPattern(c.v, c.pattern), c.expected) << c.v << " " << c.pattern;
    EXPECT_EQ(FormatFixedHalfAway(438.5, 5), "438.50000");
    EXPECT_EQ(FormatFixedHalfAway(1e-7, 2), "0.00");
    // 123456789.125 is exact in binary, so the half at the third place rounds away to .13.
    EXPECT_EQ(FormatFixedHalfAway(123456789.125, 2), "123456789.13");
}

TEST(Numbers, FixedPlacesHalvesToEven) {
    struct Case {
        double v;
        int places;
        const char* text;
    };
    const Case cases[] = {
        {438.5, 5, "438.50000"},      {0, 5, "0.00000"},         {136.0125, 5, "136.01250"},
        {435.000125, 5, "435.00012"}, {435.000135, 5, "435.00014"}, {435.0001251, 5, "435.00013"},
        {9.999996, 5, "10.00000"},    {-0.000001, 5, "0.00000"},   {-1.5, 0, "-2"},
        {2.5, 0, "2"},                {0.6 * 1000, 2, "600.00"},   {1e-7, 5, "0.00000"},
    };
    // Ties at the last place go to the even digit, as 435.000125 and 435.000135 show, while
    // anything past the tie rounds up. A negative value that rounds to zero shows no sign.
    for (const Case& c : cases) EXPECT_EQ(FormatFixedHalfEven(c.v, c.places), c.text) << c.v;
}

TEST(Numbers, TransmitFrequency) {
    EXPECT_EQ(FormatFreq(438.5), "438.50000");
    // Direction 2 subtracts the offset and 1 adds it, while 0 and 3 keep the receive frequency.
    EXPECT_EQ(GetTxFreqStr(145.5, 2, 0.6), "144.90000");
    EXPECT_EQ(GetTxFreqStr(145.5, 1, 0.6), "146.10000");
    EXPECT_EQ(GetTxFreqStr(145.5, 0, 0.6), "145.50000");
    EXPECT_EQ(GetTxFreqStr(145.5, 3, 0.6), "145.50000");
    EXPECT_EQ(GetTxFreqVar(145.5, 0, 0.6), "145.50000");
    EXPECT_EQ(GetTxFreqVar(145.5, 2, 0.6), "144.90000");
    // Unlike GetTxFreqStr, direction 3 here gives zero.
    EXPECT_EQ(GetTxFreqVar(145.5, 3, 0.6), "0.00000");
}

// The program's numbers use "." whatever the process locale says. The German
// locale is generated when the system does not have it.
TEST(Numbers, FormatsWithPointUnderGermanLocale) {
    QTemporaryDir locDir;
    const std::string oldC = std::setlocale(LC_ALL, nullptr);
    const QLocale oldQ;
    // Without the German locale on the system, localedef builds it into the temporary directory
    // and LOCPATH points the C library there before a second try.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", locDir.path() + "/de_DE.UTF-8"});
        qputenv("LOCPATH", locDir.path().toLocal8Bit());
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    // The checks below mean nothing unless printf really writes a comma, so the test stops here if
    // the locale could not be set.
    ASSERT_STREQ(buf, "1,5") << "the German C locale is not in effect";
    // The C++ global locale and Qt's default are switched as well, so every formatting path sees a
    // comma.
    std::locale::global(std::locale(std::setlocale(LC_ALL, nullptr)));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(QLocale().decimalPoint(), ",");

    EXPECT_EQ(FormatPattern(438.5, "#0.00000"), "438.50000");
    EXPECT_EQ(FormatFixedHalfAway(-0.25, 2), "-0.25");
    EXPECT_TRUE(IsNumeric("1.5"));
    EXPECT_FALSE(IsNumeric("1,5"));
    EXPECT_EQ(ValOrDefault("2.5", 0), 2);
    bool ok = false;
    EXPECT_DOUBLE_EQ(ToDouble("246.9875", &ok), 246.9875);
    EXPECT_TRUE(ok);

    QLocale::setDefault(oldQ);
    std::setlocale(LC_ALL, oldC.c_str());
    std::locale::global(std::locale::classic());
    qunsetenv("LOCPATH");
}

namespace {

class Formatters : public ::testing::Test {
protected:
    // Each test gets a temporary home with an english.ini whose [OTHER] texts are words the
    // formatters below show, such as OFF, NONE and ANY.
    void SetUp() override {
        LanguageNo = 1;
        LanguageFile = QStringLiteral("\\language\\english.ini");
        home.writeLanguage("english.ini",
                           "[OTHER]\n10050=OFF\n10063=NONE\n10064=DTMF\n10065=2T\n10066=5T\n"
                           "11910=S1\n11911=S2\n11912=ANY\n");
    }
    testenv::TempHome home;
};

TEST_F(Formatters, ToneTexts) {
    struct Case { int type, index, dcs, user; const char* want; };
    const Case cases[] = {
        {0, 5, 0, 0, "OFF"},       {1, 0, 0, 0, "62.5"},     {1, 1, 0, 0, "67.0"},
        {1, 50, 0, 0, "254.1"},    {1, 51, 0, 1000, "100.0"}, {1, 60, 0, 885, "88.5"},
        {1, -1, 0, 885, ""},       {2, 0, 19, 0, "D023N"},    {2, 0, 531, 0, "D023I"},
        {2, 0, 0, 0, "D000N"},     {2, 0, 511, 0, "D777N"},   {3, 0, 19, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetToneText(c.type, c.index, c.dcs, c.user), QString::fromLatin1(c.want))
            << c.type << "/" << c.index << "/" << c.dcs;
    EXPECT_EQ(CtcssToneCount(), 52);
    EXPECT_EQ(CtcssToneList().last(), "Define");
}

TEST_F(Formatters, SignalTexts) {
    EXPECT_EQ(GetSignalText(0, 0, 5, 7), "NONE");
    // Type 2 shows the third argument and type 3 the fourth, each after its word from the language
    // file, while type 1 shows 1 here, not 5.
    EXPECT_EQ(GetSignalText(1, 0, 5, 7), "DTMF 1");
    EXPECT_EQ(GetSignalText(2, 0, 5, 7), "2T 5");
    EXPECT_EQ(GetSignalText(3, 0, 5, 7), "5T 7");
}

TEST_F(Formatters, DatesDurationsAndMessages) {
    EXPECT_EQ(FormatDateTime(2024, 1, 5, 9, 3, 7), "2024-01-05 09:03:07");
    EXPECT_EQ(FormatDateTime(2024, 12, 31, 23, 59, 59), "2024-12-31 23:59:59");
    EXPECT_EQ(FormatDateTime(5, 1, 1, 0, 0, 0), "0005-01-01 00:00:00");
    struct Case { long s; const char* want; };
    // Hours are capped neither at 24 nor at two digits, so 360000 seconds is 100 hours.
    for (const Case& c : {Case{3725, "01:02:05"}, Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{360000, "100:00:00"}})
        EXPECT_EQ(FormatSeconds(c.s), QString::fromLatin1(c.want)) << c.s;
    // A CR LF pair becomes |, a lone LF stays, trailing blanks go and everything from a NUL on is
    // dropped.
    EXPECT_EQ(SmsTextForGrid("A\r\nB"), "A|B");
    EXPECT_EQ(SmsTextForGrid("A\nB  "), "A\nB");
    EXPECT_EQ(SmsTextForGrid(QString("Hi") + QChar(0) + "junk   "), "Hi");
}

TEST_F(Formatters, RoamingAndOffsets) {
    EXPECT_EQ(RoamColorCodeText(15), "15");
    EXPECT_EQ(RoamColorCodeText(16), "ANY");
    EXPECT_EQ(RoamSlotText(0), "S1");
    EXPECT_EQ(RoamSlotText(1), "S2");
    EXPECT_EQ(RoamSlotText(2), "ANY");
    EXPECT_EQ(RoamSlotText(200), "ANY");
    struct Case { double mhz; const char* want; };
    // Below 0.001 MHz, or negative, nothing is shown. Below 1 MHz the offset is shown in KHz with
    // two places, and from 1 MHz on in MHz with five.
    const Case cases[] = {{0.0009, ""},          {-5, ""},  {0.001, "1.00 KHz"}, {0.6, "600.00 KHz"},
                          {0.9999, "999.90 KHz"}, {1, "1.00000 MHz"}, {5, "5.00000 MHz"}};
    for (const Case& c : cases) EXPECT_EQ(FormatOffsetMHz(c.mhz), QString::fromLatin1(c.want)) << c.mhz;
}

TEST_F(Formatters, FrequencyTexts) {
    EXPECT_EQ(FormatFreq(136.0125), "136.01250");
    EXPECT_EQ(FormatFreq(0), "0.00000");
    EXPECT_EQ(GetTxFreqStr(145.5, 2, 0.6), "144.90000");
    EXPECT_EQ(GetTxFreqStr(145.5, 0, 0.6), "145.50000");
    EXPECT_EQ(GetTxFreqStr(145.5, 3, 0.6), "145.50000");
}

TEST_F(Formatters, HexDump) {
    QByteArray twenty;
    for (int i = 0; i < 20; ++i) twenty.append(char(i == 0 ? 0xAB : i));
    const QString d = BytesToHexDump(twenty, 4);
    // Sixteen bytes go on each line as upper-case hex, and a last, partial line gets no CR LF.
    EXPECT_EQ(d, "AB0102030405060708090A0B0C0D0E0F\r\n10111213");
    QByteArray hundred(100, '\xFF');
    const QString h = BytesToHexDump(hundred, 4);
    // With room for four lines, 64 of the 100 bytes are shown, and each line, the fourth included,
    // ends with CR LF.
    EXPECT_EQ(h.count("\r\n"), 4);
    EXPECT_EQ(h.size(), 4 * (32 + 2));
    EXPECT_TRUE(h.endsWith("\r\n"));
    EXPECT_EQ(BytesToHexDump(hundred, 0), "");
}

}  // namespace
