// The block map: marks of ranges, the export's own map, and the plan of the
// radio's own contact list.
#include <gtest/gtest.h>

#include <vector>

#include "imagestate.h"
#include "radioimage/blockmap.h"
#include "radioimage/image.h"

namespace {

using testenv::BlocksMarked;

using BlockMapTest = testenv::ImageStateTest;

}  // namespace

TEST_F(BlockMapTest, RangesMarkEveryBlockTheyTouchAndNothingOutsideTheMap) {
    struct Case {
        int64_t addr, len;
        std::vector<int32_t> blocks;
    };
    const Case cases[] = {
        {0x2600004, 4, {0x260000}},
        {0x24C1320, 32, {0x24C132, 0x24C133}},
        {0x800000, 64, {0x80000, 0x80001, 0x80002, 0x80003}},
        {0x2FA0020, 20, {0x2FA002, 0x2FA003}},
        {0x2FA0020, 16, {0x2FA002}},
        {0x2FA0020, 0, {}},
        {0x7FFFFF0, 64, {kMapBlocks - 1}},  // clipped at the end of the space
        {-32, 40, {0}},                     // clipped at the start
    };
    for (const Case& c : cases) {
        std::fill(CommBlockMap(), CommBlockMap() + kMapBlocks, 0);
        MarkCommBlocks(c.addr, c.len, 2);
        EXPECT_EQ(BlocksMarked(CommBlockMap(), 2), c.blocks) << std::hex << c.addr << " " << c.len;
        std::fill(CommBlockMap(), CommBlockMap() + kMapBlocks, 0);
        MarkTouchedBlocks(c.addr, c.len);
        EXPECT_EQ(BlocksMarked(CommBlockMap(), 1), c.blocks);
    }
}

TEST_F(BlockMapTest, MarksGoToTheExportMapWhileTheExportIsOpen) {
    EXPECT_TRUE(ShouldMarkArea(0));
    EXPECT_TRUE(ShouldMarkArea(1));
    BlockMarkAll = 0;
    BlockMarkChanged = -1;
    EXPECT_FALSE(ShouldMarkArea(0));
    EXPECT_TRUE(ShouldMarkArea(1));
    MarkTouchedBlocks(0x24C4000, 32);
    EXPECT_EQ(BlocksMarked(EpmBlockMap(), 1), (std::vector<int32_t>{0x24C400, 0x24C401}));
    EXPECT_TRUE(BlocksMarked(CommBlockMap(), 1).empty());
    // clearing the image while the export marks clears its map too
    ClearImageBuffer();
    EXPECT_TRUE(BlocksMarked(EpmBlockMap(), 1).empty());
}

TEST_F(BlockMapTest, TheRadiosContactListEndAddressIsClipped) {
    CommScope[0] = 1;
    CommScope[1] = 0;
    Put(0x44C0004, {0xFF, 0xFF, 0xFF, 0x7F});  // far beyond the image
    PlanPass1();
    EXPECT_EQ(CommBlockMap()[0x4500000 / 16], 1);
    EXPECT_EQ(CommBlockMap()[kMapBlocks - 1], 0);  // only 100000 bytes per page
    std::fill(CommBlockMap(), CommBlockMap() + kMapBlocks, 0);
    Put(0x44C0004, {0x0F, 0x00, 0x50, 0x04});  // 0x450000F: one short page
    PlanPass1();
    EXPECT_EQ(BlocksMarked(CommBlockMap(), 1), std::vector<int32_t>{0x450000});
}
