// The 5-tone standards' names and numbers, shared by the 5-tone dialog and
// the list files, and their default tone times.
#include <gtest/gtest.h>

#include "common/langtext.h"
#include "data/fivetonestd.h"
#include "testenv.h"

namespace {

TEST(FiveToneStandards, NamesNumbersAndToneTimes) {
    testenv::TempHome home;
    LanguageFile = QStringLiteral("\\language\\english.ini");
    home.writeLanguage("english.ini", "[OTHER]\n3102=UserStd\n");
    EXPECT_EQ(FiveToneStandardNames().size(), 15);
    EXPECT_EQ(GetFiveToneStandardName(0), "ZVEI1");
    EXPECT_EQ(GetFiveToneStandardName(10), "EURO SIGNAL");
    EXPECT_EQ(GetFiveToneStandardName(15), "UserStd");
    EXPECT_EQ(GetFiveToneStandardName(16), "");
    EXPECT_EQ(GetFiveToneStandardIndex("CCIR1  "), 6);
    EXPECT_EQ(GetFiveToneStandardIndex(QString("EIA") + QChar(0) + "x"), 14);
    EXPECT_EQ(GetFiveToneStandardIndex("UserStd"), 15);
    EXPECT_EQ(GetFiveToneStandardIndex("ccir1"), 0);
    EXPECT_EQ(GetFiveToneStandardIndex(""), 0);
    // The dialog's rule: a text that is none of the names is the user's.
    EXPECT_EQ(FiveToneStandardOfName("CCIR1"), 6);
    EXPECT_EQ(FiveToneStandardOfName(" CCIR1"), 15);
    EXPECT_EQ(FiveToneStandardOfName("UserStd"), 15);
    EXPECT_EQ(FiveToneStandardOfName(""), 15);

    const std::pair<QString, int> times[] = {{"EIA", 33},  {"CCIR1", 100}, {"PCCIR", 100}, {"EURO SIGNAL", 100},
                                             {"EEA", 40},  {"MODAT", 40},  {"ZVEI2", 70},  {"", 70}};
    for (const auto& [name, ms] : times) EXPECT_EQ(FiveToneDefaultToneTime(FiveToneStandardOfName(name)), ms);
}

}  // namespace
