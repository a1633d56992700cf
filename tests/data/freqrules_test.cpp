/*
 * Checks the frequency rules: range tests, the nearest of a set of values, snapping in-band values
 * to 50 Hz steps, and what an out-of-band or non-numeric value becomes, with or without a message.
 */
#include <gtest/gtest.h>

#include "data/band.h"
#include "common/formatters.h"
#include "data/freqrules.h"
#include "testenv.h"

namespace {

class FreqRules : public ::testing::Test {
protected:
    void SetUp() override {
        InitModelAndBand();  // 400 - 480 MHz in both slots
        // Text 2001 is the out-of-band message the tests expect to see.
        home_.writeLanguage("english.ini", "[OTHER]\n2001=Out of band\n");
    }
    void TearDown() override { InitModelAndBand(); }
    testenv::TempHome home_;
    testenv::ScriptedUi ui_;
};

}  // namespace

TEST_F(FreqRules, InRangeAndNearest) {
    EXPECT_TRUE(InRange(400, 480, 400));
    EXPECT_TRUE(InRange(400, 480, 480));
    EXPECT_FALSE(InRange(400, 480, 480.00001));
    const double v[] = {1, 3, 5};
    EXPECT_DOUBLE_EQ(NearestValue(v, 4), 3);  // tie keeps the earlier element
    EXPECT_DOUBLE_EQ(NearestValue(v, 2000), 1);
    EXPECT_DOUBLE_EQ(NearestValue({}, 7), 7);
}

TEST_F(FreqRules, InBandValuesSnapToFiftyHertz) {
    const struct {
        double in;
        const char* out;
    } cases[] = {{400, "400.00000"},       {480, "480.00000"},       {435.00012, "435.00010"},
                 {435.00013, "435.00015"}, {435.00015, "435.00015"}, {479.99999, "480.00000"},
                 {435.00011, "435.00010"}, {435.00018, "435.00020"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFreq(CheckFreqInBand(c.in, 0, true)), c.out) << c.in;
        EXPECT_EQ(FormatFreqText(QString::number(c.in, 'f', 5), 0, true), c.out) << c.in;
    }
    EXPECT_NEAR(SnapFreq(435.00012), 435.0001, 1e-9);
    EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(FreqRules, OutOfBandUsesFallbackOrNearestEdge) {
    // With a fallback and the message flag set, an out-of-band 500 shows one Ok message and
    // returns the fallback.
    EXPECT_DOUBLE_EQ(CheckFreqInBand(500, 446.1, true), 446.1);
    ASSERT_EQ(ui_.shown.size(), 1u);
    EXPECT_EQ(ui_.shown[0].text, "Out of band");
    EXPECT_EQ(ui_.shown[0].buttons, platform::MsgButtons::Ok);

    // Without a fallback an out-of-band value is replaced by a band edge: 500 gives 480, 10 gives
    // 400.
    EXPECT_DOUBLE_EQ(CheckFreqInBand(500, 0, false), 480);
    EXPECT_DOUBLE_EQ(CheckFreqInBand(10, 0, false), 400);
    EXPECT_DOUBLE_EQ(CheckFreqInBand(2000, 0, false), 400);
    // A fallback is returned as it is, not snapped.
    EXPECT_EQ(FormatFreqText("500", 446.10001, false), "446.10001");
    EXPECT_EQ(ui_.shown.size(), 1u);

    // Two bands: 300 still maps to 400, and 150.00012, inside the second band, is accepted and
    // snapped to 150.00010.
    BandText = "UHF{400 - 480 MHz}VHF{136 - 174 MHz}";
    ASSERT_TRUE(ParseBandText());
    EXPECT_DOUBLE_EQ(CheckFreqInBand(300, 0, false), 400);
    EXPECT_EQ(FormatFreq(CheckFreqInBand(150.00012, 0, false)), "150.00010");
}

TEST_F(FreqRules, NonNumericTextGivesFallbackSilently) {
    // Letters or empty text give the fallback without a message; spaces around a number are
    // trimmed before it is snapped.
    EXPECT_EQ(FormatFreqText("abc", 446.1, true), "446.10000");
    EXPECT_EQ(FormatFreqText("", 446.1, true), "446.10000");
    EXPECT_EQ(FormatFreqText(" 435.00013 ", 0, true), "435.00015");
    EXPECT_TRUE(ui_.shown.empty());
}
