// The window-free drop-down list: the choose rules every dialog's logic
// relies on (a value that names no item chooses item 0, an empty list
// chooses nothing) and the item-list builders.
#include <gtest/gtest.h>

#include "common/combostate.h"

namespace {

ComboState List(const QStringList& texts) {
    ComboState c;
    c.SetTexts(texts);
    return c;
}

}  // namespace

TEST(ComboState, ChooseFallsBackToTheFirstItemAndEmptyListsChooseNothing) {
    ComboState c = List({"A", "B", "B"});
    c.ChoosePosition(2);
    EXPECT_EQ(c.index, 2);
    c.ChoosePosition(3);
    EXPECT_EQ(c.index, 0);
    c.ChoosePosition(-1);
    EXPECT_EQ(c.index, 0);
    c.ChooseText("B");
    EXPECT_EQ(c.index, 1);  // the first equal item
    c.ChooseText("Z");
    EXPECT_EQ(c.index, 0);
    c.items = {{"X", 7}, {"Y", 8}, {"Y", 9}};
    c.ChooseTextAndData("Y", 9);
    EXPECT_EQ(c.index, 2);
    c.ChooseTextAndData("Y", 7);  // text and data must both match
    EXPECT_EQ(c.index, 0);
    EXPECT_EQ(c.findData(8), 1);
    EXPECT_EQ(c.findData(5), -1);

    ComboState empty;
    empty.index = 3;
    empty.ChoosePosition(0);
    EXPECT_EQ(empty.index, -1);
    empty.ChooseText("A");
    EXPECT_EQ(empty.index, -1);
    empty.ChooseTextAndData("A", 0);
    EXPECT_EQ(empty.index, -1);
    EXPECT_EQ(empty.findOrFirst("A"), -1);
}

TEST(ComboState, PicksOutsideTheListChangeNothingAndNoChoiceStoresZero) {
    ComboState c = List({"A", "B"});
    EXPECT_EQ(c.indexOrZero(), 0);
    EXPECT_EQ(c.text(), "");
    EXPECT_EQ(c.data(-5), -5);
    EXPECT_TRUE(c.Pick(1));
    EXPECT_FALSE(c.Pick(2));
    EXPECT_FALSE(c.Pick(-1));
    EXPECT_EQ(c.index, 1);
    EXPECT_EQ(c.text(), "B");
    EXPECT_EQ(c.data(-5), 1);  // plain texts carry their position
    EXPECT_EQ(c.positionOr(5, 1), 1);

    std::array<ComboState, 2> combos;
    EXPECT_EQ(ComboAt(combos, 1), &combos[1]);
    EXPECT_EQ(ComboAt(combos, 2), nullptr);
    EXPECT_EQ(ComboAt(combos, -1), nullptr);
}

TEST(ComboState, ItemBuilders) {
    EXPECT_EQ(NumberTexts(0, 20, 10, "ms"), QStringList({"0ms", "10ms", "20ms"}));
    EXPECT_EQ(NumberTexts(5, 4), QStringList());
    EXPECT_EQ(TenthTexts(5, 7, "#0.0"), QStringList({"0.5", "0.6", "0.7"}));
    EXPECT_EQ(NumberItems(3, 5), (PickItems{{"3", 0}, {"4", 1}, {"5", 2}}));
    ComboState c;
    c.AddText("x");
    c.AddText("y");
    EXPECT_EQ(c.items, (PickItems{{"x", 0}, {"y", 1}}));
    EXPECT_EQ(c.texts(), QStringList({"x", "y"}));
}
