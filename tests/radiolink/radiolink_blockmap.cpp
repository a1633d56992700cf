// Block map, read-pass plans, write marks and progress.
#include <gtest/gtest.h>

#include <vector>

#include "radioimage/blockmap.h"
#include "radiolink/commhooks.h"
#include "radiolink/commlink.h"
#include "radiolink/commpass.h"
#include "radiolink/commstate.h"
#include "radioimage/image.h"

namespace {

// Collects, in ascending order, the index of every map entry equal to value across all kMapBlocks
// entries; the tests expect an address to land in entry addr / 16.
std::vector<int32_t> Marked(const uint8_t* map, int value) {
    std::vector<int32_t> blocks;
    for (int32_t b = 0; b < kMapBlocks; ++b)
        if (map[b] == value) blocks.push_back(b);
    return blocks;
}

// Each test starts with an empty image, a comm map set up for job 0 and then zeroed, and a cleared
// export map. BlockMarkAll is -1 and BlockMarkChanged is 0, so marks go to the comm map, and
// CommScope is {0, 1}. TearDown restores the shared globals and hooks so later tests are not
// affected.
struct MapFixture : ::testing::Test {
    void SetUp() override {
        ClearImageBuffer();
        InitCommBlockMap(0);
        std::fill(CommBlockMap(), CommBlockMap() + kMapBlocks, 0);
        ClearEpmBlockMap();
        BlockMarkAll = -1;
        BlockMarkChanged = 0;
        CommScope[0] = 0;
        CommScope[1] = 1;
        ResetCommJobHooks();
    }
    void TearDown() override {
        BlockMarkAll = -1;
        BlockMarkChanged = 0;
        ResetCommJobHooks();
        ClearImageBuffer();
    }
    // Writes the listed bytes into the image buffer at addr, addr + 1 and so on.
    void Put(uint32_t addr, std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) ImageBuffer()[addr++] = b;
    }
};

}  // namespace

// A range covers the 16-byte blocks from addr / 16 through (addr + len - 1) / 16. For example,
// 0x2FA0020 with 20 bytes ends at 0x2FA0033 and so marks 0x2FA002 and 0x2FA003, while 16 bytes
// stay inside 0x2FA002 and a length of 0 marks nothing.
TEST_F(MapFixture, RangesMarkEveryBlockTheyTouchAndNothingOutsideTheMap) {
    struct Case {
        int64_t addr, len;
        std::vector<int32_t> blocks;
    };
    // Clipping: 0x7FFFFF0 plus 64 runs past the map and keeps only kMapBlocks - 1; -32 plus 40
    // ends at byte 7, which leaves block 0 alone.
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
        // The map is zeroed before each call so only that call's marks are counted;
        // MarkTouchedBlocks must give the same blocks as MarkCommBlocks, but with the value 1.
        std::fill(CommBlockMap(), CommBlockMap() + kMapBlocks, 0);
        MarkCommBlocks(c.addr, c.len, 2);
        EXPECT_EQ(Marked(CommBlockMap(), 2), c.blocks) << std::hex << c.addr << " " << c.len;
        std::fill(CommBlockMap(), CommBlockMap() + kMapBlocks, 0);
        MarkTouchedBlocks(c.addr, c.len);
        EXPECT_EQ(Marked(CommBlockMap(), 1), c.blocks);
    }
}

// With BlockMarkAll 0 and BlockMarkChanged -1, area 0 stops taking marks while area 1 still does,
// and touched blocks land in EpmBlockMap rather than the comm map.
TEST_F(MapFixture, MarksGoToTheExportMapWhileTheExportIsOpen) {
    EXPECT_TRUE(ShouldMarkArea(0));
    EXPECT_TRUE(ShouldMarkArea(1));
    BlockMarkAll = 0;
    BlockMarkChanged = -1;
    EXPECT_FALSE(ShouldMarkArea(0));
    EXPECT_TRUE(ShouldMarkArea(1));
    MarkTouchedBlocks(0x24C4000, 32);
    EXPECT_EQ(Marked(EpmBlockMap(), 1), (std::vector<int32_t>{0x24C400, 0x24C401}));
    EXPECT_TRUE(Marked(CommBlockMap(), 1).empty());
    // clearing the image while the export marks clears its map too
    ClearImageBuffer();
    EXPECT_TRUE(Marked(EpmBlockMap(), 1).empty());
}

// For each block count, the progress hook records one more value than there are ticks, starting at
// 0 and ending at 100. Shares are rounded to whole percent, so with 3 blocks, 1/3 and 2/3 show as
// 33 and 67.
TEST_F(MapFixture, ProgressCountsEachPassInWholePercentages) {
    for (auto [blocks, shown] : {std::pair{4, std::vector<int>{0, 25, 50, 75, 100}},
                                 {3, std::vector<int>{0, 33, 67, 100}}}) {
        std::vector<int> values;
        CommJobHooks().progressValue = [&](int v) { values.push_back(v); };
        CommPercent = 0;
        std::fill(CommBlockMap(), CommBlockMap() + kMapBlocks, 0);
        // 16 * blocks bytes from 0x1000 mark exactly that many blocks; the mark value 1 matches
        // CommPass, which is the pass CountPassBlocks counts for.
        MarkCommBlocks(0x1000, 16 * blocks, 1);
        CommPass = 1;
        CountPassBlocks();
        for (int i = 0; i < blocks; ++i) CommProgressTick();
        EXPECT_EQ(values, shown);
    }
}

// InitCommBlockMap(1) plans the first read pass; NextMarkedBlock walks the marked blocks from the
// given address on and returns -16 once none remain.
TEST_F(MapFixture, ReadPassesArePlannedFromWhatThePassBeforeBrought) {
    InitCommBlockMap(1);
    EXPECT_EQ(NextMarkedBlock(0), 0x2640000);  // contact bitmap, then the password block
    EXPECT_EQ(NextMarkedBlock(0x2640500), 0x2FA0020);
    EXPECT_EQ(NextMarkedBlock(0x2FA0030), -16);

    // pass 3 brought: contacts 1 and 3 used, contact 0 free; slot 1 names
    // record 1234, slot 3 holds a value with the top bit set
    std::fill(ImageBuffer() + 0x2640000, ImageBuffer() + 0x2640000 + 1250, 0xFF);
    // 0xF5 with the other bytes at 0xFF leaves bits 1 and 3 clear, which is how contacts 1 and 3
    // read as used.
    Put(0x2640000, {0xF5});
    // Passes count down: planning from the bitmap moves CommPass to 2, the next call moves it to
    // 1, and after pass 1 NextCommPass returns false.
    ASSERT_TRUE(NextCommPass(1));
    EXPECT_EQ(CommPass, 2);
    // Slots are four bytes apart, so slots 1 and 3 (0x2600004 and 0x260000C) share block 0x260000,
    // and the next block stays unmarked.
    EXPECT_EQ(CommBlockMap()[0x2600000 / 16], 2);  // slots 1 and 3
    EXPECT_EQ(CommBlockMap()[0x2600010 / 16], 0);
    EXPECT_EQ(CommBlockMap()[0x24C1500 / 16], 2);  // channel bitmap among the fixed areas

    // Slot 1 holds 1234 little-endian (D2 04). Slot 3 has its top bit set, so it names no record,
    // and its area is checked to stay unmarked.
    Put(0x2600004, {0xD2, 0x04, 0, 0});
    Put(0x260000C, {0x01, 0, 0, 0x80});
    // Bits 0 and 7 select channels 0 and 7. With 64-byte channel entries from 0x800000, this marks
    // 0x800000 and 0x800000 + 448, and channel 1 at +64 stays unmarked.
    Put(0x24C1500, {0x81});  // channels 0 and 7
    // The byte 0x80 at the second position sets bit 15 of the two-byte bitmap, which selects scan
    // list 15.
    Put(0x24C1340, {0x00, 0x80});  // scan list 15
    ASSERT_TRUE(NextCommPass(1));
    EXPECT_EQ(CommPass, 1);
    // record 1234: page 1, entry 234 -> 0x26C0000 + 23400
    const uint32_t rec = 0x26C0000 + 234 * 100;
    // The 100-byte record spans rec / 16 through (rec + 99) / 16, and both ends are marked for
    // pass 1.
    EXPECT_EQ(CommBlockMap()[rec / 16], 1);
    EXPECT_EQ(CommBlockMap()[(rec + 99) / 16], 1);
    EXPECT_EQ(CommBlockMap()[0x2680000 / 16], 0);  // the skipped slot names nothing
    EXPECT_EQ(CommBlockMap()[0x800000 / 16], 1);
    EXPECT_EQ(CommBlockMap()[(0x800000 + 7 * 64) / 16], 1);
    EXPECT_EQ(CommBlockMap()[(0x800000 + 64) / 16], 0);
    EXPECT_EQ(CommBlockMap()[(0x1080000 + 15 * 512 + 132) / 16], 1);
    EXPECT_FALSE(NextCommPass(1));
}

// With CommScope swapped, PlanPass1 takes a little-endian end address from 0x44C0004. A value far
// past the image is clipped, so marking stops inside the page, and 0x450000F marks just block
// 0x450000.
TEST_F(MapFixture, TheRadiosContactListEndAddressIsClipped) {
    CommScope[0] = 1;
    CommScope[1] = 0;
    Put(0x44C0004, {0xFF, 0xFF, 0xFF, 0x7F});  // far beyond the image
    PlanPass1();
    EXPECT_EQ(CommBlockMap()[0x4500000 / 16], 1);
    EXPECT_EQ(CommBlockMap()[kMapBlocks - 1], 0);  // only 100000 bytes per page
    std::fill(CommBlockMap(), CommBlockMap() + kMapBlocks, 0);
    Put(0x44C0004, {0x0F, 0x00, 0x50, 0x04});  // 0x450000F: one short page
    PlanPass1();
    EXPECT_EQ(Marked(CommBlockMap(), 1), std::vector<int32_t>{0x450000});
}

// NextCommPass returns true even when the pass it moves to is empty, so job 3 steps through an
// empty pass 2 before pass 1 marks the 256 bytes from 0x2FA0000.
TEST_F(MapFixture, RadioInformationJobReadsItsAreaInPassOne) {
    InitCommBlockMap(3);
    ASSERT_TRUE(NextCommPass(3));
    EXPECT_EQ(NextMarkedBlock(0), -16);  // pass 2 is empty
    ASSERT_TRUE(NextCommPass(3));
    std::vector<int32_t> want;
    for (int32_t b = 0x2FA000; b <= 0x2FA00F; ++b) want.push_back(b);
    EXPECT_EQ(Marked(CommBlockMap(), 1), want);
}
