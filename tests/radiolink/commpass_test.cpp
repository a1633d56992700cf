// The passes of a job over the block map: what each pass of a read plans from
// what the pass before brought, the radio-information job's one area, and the
// progress in whole percentages.
#include <gtest/gtest.h>

#include <vector>

#include "imagestate.h"
#include "radioimage/blockmap.h"
#include "radioimage/image.h"
#include "radiolink/commhooks.h"
#include "radiolink/commpass.h"

namespace {

using testenv::BlocksMarked;

struct CommPassTest : testenv::ImageStateTest {
    void SetUp() override {
        ImageStateTest::SetUp();
        ResetCommJobHooks();
    }
    void TearDown() override {
        ResetCommJobHooks();
        ImageStateTest::TearDown();
    }
};

}  // namespace

TEST_F(CommPassTest, ProgressCountsEachPassInWholePercentages) {
    for (auto [blocks, shown] : {std::pair{4, std::vector<int>{0, 25, 50, 75, 100}},
                                 {3, std::vector<int>{0, 33, 67, 100}}}) {
        std::vector<int> values;
        CommJobHooks().progressValue = [&](int v) { values.push_back(v); };
        CommPercent = 0;
        std::fill(CommBlockMap(), CommBlockMap() + kMapBlocks, 0);
        MarkCommBlocks(0x1000, 16 * blocks, 1);
        CommPass = 1;
        CountPassBlocks();
        for (int i = 0; i < blocks; ++i) CommProgressTick();
        EXPECT_EQ(values, shown);
    }
}

TEST_F(CommPassTest, ReadPassesArePlannedFromWhatThePassBeforeBrought) {
    InitCommBlockMap(1);
    EXPECT_EQ(NextMarkedBlock(0), 0x2640000);  // contact bitmap, then the password block
    EXPECT_EQ(NextMarkedBlock(0x2640500), 0x2FA0020);
    EXPECT_EQ(NextMarkedBlock(0x2FA0030), -16);

    // pass 3 brought: contacts 1 and 3 used, contact 0 free; slot 1 names
    // record 1234, slot 3 holds a value with the top bit set
    std::fill(ImageBuffer() + 0x2640000, ImageBuffer() + 0x2640000 + 1250, 0xFF);
    Put(0x2640000, {0xF5});
    ASSERT_TRUE(NextCommPass(1));
    EXPECT_EQ(CommPass, 2);
    EXPECT_EQ(CommBlockMap()[0x2600000 / 16], 2);  // slots 1 and 3
    EXPECT_EQ(CommBlockMap()[0x2600010 / 16], 0);
    EXPECT_EQ(CommBlockMap()[0x24C1500 / 16], 2);  // channel bitmap among the fixed areas

    Put(0x2600004, {0xD2, 0x04, 0, 0});
    Put(0x260000C, {0x01, 0, 0, 0x80});
    Put(0x24C1500, {0x81});  // channels 0 and 7
    Put(0x24C1340, {0x00, 0x80});  // scan list 15
    ASSERT_TRUE(NextCommPass(1));
    EXPECT_EQ(CommPass, 1);
    // record 1234: page 1, entry 234 -> 0x26C0000 + 23400
    const uint32_t rec = 0x26C0000 + 234 * 100;
    EXPECT_EQ(CommBlockMap()[rec / 16], 1);
    EXPECT_EQ(CommBlockMap()[(rec + 99) / 16], 1);
    EXPECT_EQ(CommBlockMap()[0x2680000 / 16], 0);  // the skipped slot names nothing
    EXPECT_EQ(CommBlockMap()[0x800000 / 16], 1);
    EXPECT_EQ(CommBlockMap()[(0x800000 + 7 * 64) / 16], 1);
    EXPECT_EQ(CommBlockMap()[(0x800000 + 64) / 16], 0);
    EXPECT_EQ(CommBlockMap()[(0x1080000 + 15 * 512 + 132) / 16], 1);
    EXPECT_FALSE(NextCommPass(1));
}

TEST_F(CommPassTest, RadioInformationJobReadsItsAreaInPassOne) {
    InitCommBlockMap(3);
    ASSERT_TRUE(NextCommPass(3));
    EXPECT_EQ(NextMarkedBlock(0), -16);  // pass 2 is empty
    ASSERT_TRUE(NextCommPass(3));
    std::vector<int32_t> want;
    for (int32_t b = 0x2FA000; b <= 0x2FA00F; ++b) want.push_back(b);
    EXPECT_EQ(BlocksMarked(CommBlockMap(), 1), want);
}
