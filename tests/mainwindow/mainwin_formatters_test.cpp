// Value formatters of the main window, table-tested.
#include <gtest/gtest.h>

#include "common/langtext.h"
#include "data/formatters.h"
#include "mainwindow/formatters2.h"
#include "testenv.h"

namespace {

class Formatters : public ::testing::Test {
protected:
    // The language file holds only the text ids these formatters look up.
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
    // The list holds 51 tones plus a final "Define" entry.
    EXPECT_EQ(CtcssToneCount(), 52);
    EXPECT_EQ(CtcssToneList().last(), "Define");
}

TEST_F(Formatters, SignalTexts) {
    EXPECT_EQ(GetSignalText(0, 0, 5, 7), "NONE");
    // Type 1 shows the second argument plus one. Type 2 (2T) shows the third argument and type 3
    // (5T) the fourth.
    EXPECT_EQ(GetSignalText(1, 0, 5, 7), "DTMF 1");
    EXPECT_EQ(GetSignalText(2, 0, 5, 7), "2T 5");
    EXPECT_EQ(GetSignalText(3, 0, 5, 7), "5T 7");
}

TEST_F(Formatters, DatesDurationsAndMessages) {
    EXPECT_EQ(FormatDateTime(2024, 1, 5, 9, 3, 7), "2024-01-05 09:03:07");
    EXPECT_EQ(FormatDateTime(2024, 12, 31, 23, 59, 59), "2024-12-31 23:59:59");
    EXPECT_EQ(FormatDateTime(5, 1, 1, 0, 0, 0), "0005-01-01 00:00:00");
    struct Case { long s; const char* want; };
    // Hours are not capped at two digits: 360000 seconds give "100:00:00". 3725 is 1 hour, 2
    // minutes and 5 seconds.
    for (const Case& c : {Case{3725, "01:02:05"}, Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{360000, "100:00:00"}})
        EXPECT_EQ(FormatSeconds(c.s), QString::fromLatin1(c.want)) << c.s;
    // CR LF becomes "|", a lone LF is kept, trailing spaces are trimmed, and the text is cut at
    // the first NUL.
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
    const Case cases[] = {{0.0009, ""},          {-5, ""},  {0.001, "1.00 KHz"}, {0.6, "600.00 KHz"},
                          {0.9999, "999.90 KHz"}, {1, "1.00000 MHz"}, {5, "5.00000 MHz"}};
    // Values below 0.001 MHz, including negatives, give an empty string. Values below 1 MHz are
    // shown in KHz with two decimals (0.9999 gives "999.90 KHz"); from 1 MHz up they are shown in
    // MHz with five decimals.
    for (const Case& c : cases) EXPECT_EQ(FormatOffsetMHz(c.mhz), QString::fromLatin1(c.want)) << c.mhz;
}

TEST_F(Formatters, FrequencyTexts) {
    EXPECT_EQ(FormatFreq(136.0125), "136.01250");
    EXPECT_EQ(FormatFreq(0), "0.00000");
    // Direction 2 subtracts the offset: 145.5 − 0.6 gives "144.90000". Directions 0 and 3 leave
    // the receive frequency as it is.
    EXPECT_EQ(GetTxFreqStr(145.5, 2, 0.6), "144.90000");
    EXPECT_EQ(GetTxFreqStr(145.5, 0, 0.6), "145.50000");
    EXPECT_EQ(GetTxFreqStr(145.5, 3, 0.6), "145.50000");
}

TEST_F(Formatters, HexDump) {
    QByteArray twenty;
    for (int i = 0; i < 20; ++i) twenty.append(char(i == 0 ? 0xAB : i));
    // Each line holds 16 bytes as 32 upper-case hex digits, with CR LF between lines. 20 bytes
    // make one full line and a 4-byte tail that has no terminator.
    const QString d = BytesToHexDump(twenty, 4);
    EXPECT_EQ(d, "AB0102030405060708090A0B0C0D0E0F\r\n10111213");
    QByteArray hundred(100, '\xFF');
    const QString h = BytesToHexDump(hundred, 4);
    // The second argument caps the number of lines. 100 bytes with a limit of 4 give four
    // terminated 32-digit lines, and a limit of 0 gives an empty string.
    EXPECT_EQ(h.count("\r\n"), 4);
    EXPECT_EQ(h.size(), 4 * (32 + 2));
    EXPECT_TRUE(h.endsWith("\r\n"));
    EXPECT_EQ(BytesToHexDump(hundred, 0), "");
}

}  // namespace
