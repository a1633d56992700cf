// Value texts of the list files: one table per kind, both directions.
#include "listio/listunit.h"
#include "listio/valuetexts.h"
#include "listio_fixture.h"

namespace {

using listfix::ListTest;
using ValueTexts = ListTest;

QString Text(int type, int kind, int value, int extra = 0) { return GetListFieldText(type, kind, value, extra); }
int Value(int type, int kind, const QString& text) { return GetListFieldValue(type, kind, text); }

TEST_F(ValueTexts, WrittenAndReadBack) {
    struct Case {
        int type, kind, value, extra;
        QString text;
        int back;
    };
    const Case cases[] = {
        {0, 4, 7, 0, "T20054", 1},           // any other channel type is digital
        {0, 4, 0, 0, "T20053", 0},
        {0, 5, 9, 0, "T20057", 0},
        {0, 11, 3, 1, "T20088", 3},          // odd channel types: the digital busy locks
        {0, 11, 3, 2, "T20050", 0},
        {0, 11, 1, 2, "T20066", 1},
        {0, 11, 0, 3, "T20082", 0},
        {0, 11, 1, -1, "", 0},               // a negative odd type names no table
        {0, 19, 1, 0, "2", 1},
        {0, 19, 0, 0, "1", 0},
        {0, 27, 0, 0, "T20050", 0},
        {0, 27, 12, 0, "12", 12},
        {0, 32, 1, 0, "T20085", 1},
        {3, 4, 3, 0, "T24031 + T24032", 3},
        {3, 4, 5, 0, "T2430", 0},
        {3, 7, 0, 0, "T2432", 0},
        {5, 9, 2, 0, "None", 0},             // ring 2 needs the vibration feature
        {9, 2, 2, 0, "ZVEI3", 2},
        {9, 2, 15, 0, "T3102", 15},
        {9, 2, 16, 0, "", 0},
        {12, 1, 3, 0, "T30353", 3},
        {12, 2, 0, 0, "T30350", 0},
        {14, 1, 0, 0, "T30354", 0},
        {14, 1, 5, 0, "T30355", 1},
        {14, 2, 13, 0, "T30382", 13},
        {14, 2, 14, 0, "T30350", 0},
        {14, 3, 2, 0, "T30357", 2},
        {14, 5, 3, 0, "T30383", 3},
        {14, 5, 9, 0, "T30386", 9},
        {14, 4, 1, 0, "", 0},                // not a kind
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(c.type, c.kind, c.value, c.extra), c.text) << c.type << "/" << c.kind << " " << c.value;
        EXPECT_EQ(Value(c.type, c.kind, c.text), c.back) << c.type << "/" << c.kind << " " << c.value;
    }
    // Texts no kind writes: the fallbacks.
    EXPECT_EQ(Value(0, 4, "junk"), 1);
    EXPECT_EQ(Value(14, 1, "junk"), 1);
    EXPECT_EQ(Value(0, 5, "junk"), 0);
    EXPECT_EQ(Value(0, 11, "T20083"), 1);  // both tables are read
    EXPECT_EQ(Value(0, 27, "2.5"), 2);
    EXPECT_EQ(Value(12, 2, "3.5"), 4);
    EXPECT_EQ(Value(9, 2, "CCIR1  "), 6);
    EXPECT_EQ(Value(9, 2, "ccir1"), 0);
    bool over = false;
    EXPECT_EQ(GetListFieldValue(12, 2, "40000", &over), 0);
    EXPECT_TRUE(over);
    InitExtFlags[8] = 1;
    EXPECT_EQ(Text(5, 9, 2), "Vibrate");
}

// Every value a kind writes a text of its own for reads back as itself.
TEST_F(ValueTexts, EveryOwnTextReadsBackItsValue) {
    const std::pair<int, int> kinds[] = {{0, 4},  {0, 5},  {0, 6},  {0, 11}, {0, 12}, {0, 13}, {0, 17}, {0, 19},
                                         {0, 22}, {0, 23}, {0, 24}, {0, 25}, {0, 26}, {0, 27}, {0, 28}, {0, 29},
                                         {0, 30}, {0, 32}, {3, 3},  {3, 4},  {3, 7},  {5, 8},  {5, 9},  {9, 2},
                                         {12, 1}, {12, 2}, {14, 1}, {14, 2}, {14, 3}, {14, 5}};
    InitExtFlags[8] = 1;
    for (const auto& [type, kind] : kinds)
        for (int extra : {0, 1})
            for (int v = 0; v <= 15; ++v) {
                const QString t = Text(type, kind, v, extra);
                if (Value(type, kind, t) == v) continue;
                // The text stands for another value: it is the kind's text of
                // any value it does not list, which this value is.
                EXPECT_EQ(t, Text(type, kind, 999, extra)) << type << "/" << kind << " " << v;
            }
    for (int v = 1; v <= 7; ++v) EXPECT_EQ(Value(3, 7, Text(3, 7, v)), v);
}

}  // namespace
