// The user-defined standard's editor without a window.
#include <gtest/gtest.h>

#include "fivetone_fixture.h"
#include "signalling/usertone.h"

namespace {

using ftfix::FiveToneTest;

TEST(UserToneEditor, RangeCorrection) {
    const std::pair<QString, QString> cases[] = {
        {"3200", "3106.0"}, {"12", "288.5"},       {"", "288.5"},   {"1..2", "288.5"},
        {"288.5", "288.5"}, {"3106.0", "3106.0"}, {"300", "300"},  {"3106", "3106"},
    };
    for (const auto& [typed, shown] : cases) EXPECT_EQ(UserToneEditor::CheckTone(typed), shown) << typed.toStdString();
}

TEST_F(FiveToneTest, UserToneEditorShowsAndStoresTenths) {
    FiveToneSet f = Stored();
    f.FiveToneUserStd[1] = 5;  // outside the range: shown and kept as it is
    UserToneEditor e(f);
    e.Load();
    EXPECT_EQ(e.text1[13], "885.0");
    EXPECT_EQ(e.text1[1], ".5");
    e.text1[0] = "300.25";
    e.LeaveBox(0);
    e.text1[2] = "300.75";
    e.LeaveBox(2);
    e.text1[3] = "";
    e.text1[4] = "3200";  // still in its box: OK corrects it first
    e.OK(4);
    EXPECT_EQ(e.text1[4], "3106.0");
    EXPECT_EQ(f.FiveToneUserStd[0], 3002);
    EXPECT_EQ(f.FiveToneUserStd[2], 3008);
    EXPECT_EQ(f.FiveToneUserStd[3], 12700);  // a box without a number stores nothing
    EXPECT_EQ(f.FiveToneUserStd[4], 31060);
    EXPECT_EQ(f.FiveToneUserStd[1], 5);
    EXPECT_EQ(f.FiveToneUserStd[13], 8850);
}

}  // namespace
