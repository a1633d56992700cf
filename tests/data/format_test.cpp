/*
 * Checks fixed-place number formatting, the numeric-text test, transmit frequency texts, row
 * labels of the grid lists and the reset of the shared grid and clipboard state.
 */
#include <gtest/gtest.h>

#include "data/formatters.h"
#include "data/gridstate.h"

TEST(FormatNumbers, FixedPlacesHalvesToEven) {
    struct Case {
        double v;
        int places;
        const char* text;
    };
    // Ties round to even: 435.000125 gives ...00012 but 435.000135 gives ...00014, 2.5 gives 2 and
    // -1.5 gives -2; a negative value that rounds to zero shows no sign, and 9.999996 carries to
    // 10.00000.
    const Case cases[] = {
        {438.5, 5, "438.50000"},      {0, 5, "0.00000"},         {136.0125, 5, "136.01250"},
        {435.000125, 5, "435.00012"}, {435.000135, 5, "435.00014"}, {435.0001251, 5, "435.00013"},
        {9.999996, 5, "10.00000"},    {-0.000001, 5, "0.00000"},   {-1.5, 0, "-2"},
        {2.5, 0, "2"},                {0.6 * 1000, 2, "600.00"},   {1e-7, 5, "0.00000"},
    };
    for (const Case& c : cases) EXPECT_EQ(numtext::FormatFixed(c.v, c.places), c.text) << c.v;
}

TEST(FormatNumbers, NumericTest) {
    double v = 0;
    // Spaces around the number are allowed and the parsed value comes back through the pointer.
    EXPECT_TRUE(numtext::IsNumericText(" 435.5 ", &v));
    EXPECT_DOUBLE_EQ(v, 435.5);
    EXPECT_TRUE(numtext::IsNumericText("-.5"));
    EXPECT_TRUE(numtext::IsNumericText("1E2"));
    // Rejected: empty or blank text, a lone dot, letters, trailing junk, two dots, inf and nan, an
    // exponent with no digits, an inner space and 1e999, which overflows.
    for (const char* bad : {"", " ", ".", "abc", "1x", "1.2.3", "inf", "nan", "1e", "4 35", "1e999"})
        EXPECT_FALSE(numtext::IsNumericText(bad)) << bad;
}

TEST(FormatFreqTexts, TransmitFrequency) {
    EXPECT_EQ(FormatFreq(438.5), "438.50000");
    // Offset direction 1 adds the offset, 2 subtracts it, 0 and 3 leave the receive frequency;
    // GetTxFreqVar gives 0.00000 for direction 3 instead.
    EXPECT_EQ(GetTxFreqStr(145.5, 2, 0.6), "144.90000");
    EXPECT_EQ(GetTxFreqStr(145.5, 1, 0.6), "146.10000");
    EXPECT_EQ(GetTxFreqStr(145.5, 0, 0.6), "145.50000");
    EXPECT_EQ(GetTxFreqStr(145.5, 3, 0.6), "145.50000");
    EXPECT_EQ(GetTxFreqVar(145.5, 0, 0.6), "145.50000");
    EXPECT_EQ(GetTxFreqVar(145.5, 2, 0.6), "144.90000");
    EXPECT_EQ(GetTxFreqVar(145.5, 3, 0.6), "0.00000");
}

TEST(RowLabels, ChannelsVfosPagesAndEmptyList) {
    // In list 0, rows 257 and 258 are the two VFOs and row 256 is a plain number; list 3 row 5 on
    // page 1 reads 20005, and list 13 has no label.
    EXPECT_EQ(GetRowLabel(0, 257, 0), "VFO A");
    EXPECT_EQ(GetRowLabel(0, 258, 0), "VFO B");
    EXPECT_EQ(GetRowLabel(0, 256, 0), "256");
    EXPECT_EQ(GetRowLabel(0, 1), "1");
    EXPECT_EQ(GetRowLabel(3, 5, 1), "20005");
    EXPECT_EQ(GetRowLabel(13, 5, 0), "");
}

TEST(GridState, ResetClearsEverything) {
    EditListIndex = 5;
    EditSubIndex = 2;
    EditRecordNo[19] = 7;
    EditColumnNo[3] = 4;
    ResetGridState();
    EXPECT_EQ(EditListIndex, 0);
    EXPECT_EQ(EditSubIndex, 0);
    EXPECT_EQ(EditRecordNo[19], 0);
    EXPECT_EQ(EditColumnNo[3], 0);
    ClipboardKind[12] = true;
    ClearClipboardKinds();
    EXPECT_FALSE(ClipboardKind[12]);
}
