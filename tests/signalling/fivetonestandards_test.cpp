// The standards' tone tables and the description of a standard.
#include <gtest/gtest.h>

#include "fivetone_fixture.h"
#include "signalling/fivetonestandards.h"

namespace {

using ftfix::FiveToneTest;

// User-standard tone values passed to every description call. Built-in standards print their own
// table, so ZVEI1 shows "0 2400". The user standard ("") formats these values in tenths: 24000
// gives "2400.0", index 13 (D) 8850 gives "885.0", and index 15 (F) 5 gives ".5".
const std::array<int16_t, 16> kUser = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                                       20000, 22000, 28000, 8100,  9700,  8850,  26000, 5};

// The description must end with CRLF. Splitting then leaves an empty last piece, which is removed
// so that only real lines remain.
QStringList Lines(const QString& description) {
    EXPECT_TRUE(description.endsWith("\r\n"));
    QStringList l = description.split("\r\n");
    l.removeLast();
    return l;
}

TEST_F(FiveToneTest, DescriptionOfABuiltInStandard) {
    QStringList l = Lines(FiveToneStandardDescription("ZVEI1", kUser));
    // The 21 lines are the name, the frequency heading, the 16 tones 0 to F, the tone time, the
    // group and the repeat tone.
    ASSERT_EQ(l.size(), 21);
    EXPECT_EQ(l[0], "ZVEI1");
    EXPECT_EQ(l[1], "Freq(Hz)");
    EXPECT_EQ(l[2], "0 2400");
    EXPECT_EQ(l[17], "F 680");
    EXPECT_EQ(l[18], "Tone(ms) 70");
    EXPECT_EQ(l[19], "Group A");
    EXPECT_EQ(l[20], "Repeat E");

    l = Lines(FiveToneStandardDescription("EURO SIGNAL", kUser));
    // EURO SIGNAL prints the letters A to F with no value, except E.
    EXPECT_EQ(l.mid(12, 6), QStringList({"A ", "B ", "C ", "D ", "E 1062.9", "F "}));
    EXPECT_EQ(l[18], "Tone(ms) 100");
    EXPECT_EQ(Lines(FiveToneStandardDescription("DZVEI", kUser))[12], "A 825/885");
    EXPECT_EQ(Lines(FiveToneStandardDescription("CCITT", kUser))[17], "F 0.0");
    EXPECT_EQ(Lines(FiveToneStandardDescription("EIA", kUser))[18], "Tone(ms) 33");
}

TEST_F(FiveToneTest, DescriptionOfTheUserStandard) {
    const QStringList l = Lines(FiveToneStandardDescription("", kUser));
    ASSERT_EQ(l.size(), 21);
    // An empty name selects the user standard, and its first line is empty.
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[2], "0 2400.0");
    EXPECT_EQ(l[15], "D 885.0");
    EXPECT_EQ(l[17], "F .5");
    EXPECT_EQ(l[18], "Tone(ms) 70");
    // Zero prints with no leading digit as ".0".
    EXPECT_EQ(FormatUserTone(0), ".0");
    EXPECT_EQ(FormatUserTone(9300), "930.0");
    // Names are exact: a lower-case one describes the user's standard.
    EXPECT_EQ(Lines(FiveToneStandardDescription("zvei1", kUser))[2], "0 2400.0");

    // A missing language text leaves the bare suffixes.
    home.writeLanguage("english.ini", "[OPTION]\n");
    // With an empty section OPTION, each caption keeps only its suffix: "Freq(Hz)" becomes "(Hz)"
    // and "Group A" becomes " A".
    const QStringList bare = Lines(FiveToneStandardDescription("EEA", kUser));
    EXPECT_EQ(bare[1], "(Hz)");
    EXPECT_EQ(bare[18], "(ms) 40");
    EXPECT_EQ(bare[19], " A");
}

}  // namespace
