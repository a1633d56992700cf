/*
 * Checks the grid row labels for channel rows, the two VFO rows, a paged list and a list index
 * with no rows, and that ResetGridState zeroes the edit indexes while ClearClipboardKinds unsets a
 * clipboard flag.
 */
#include <gtest/gtest.h>

#include "data/gridstate.h"

TEST(RowLabels, ChannelsVfosPagesAndEmptyList) {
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
