/*
 * Checks member-list compaction. CompactIndexList packs the first count slots: it keeps first
 * occurrences in order, drops -1 gaps and duplicates, fills the freed tail with -1 and lowers the
 * count. CompactIndexPairs does the same on channel and zone lists in step, and CompactMemberLists
 * applies this to the used zone and scan records of Data. The Is...Empty checks report whether a
 * table has any used record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/compact.h"
#include "data/dataset.h"

namespace {

struct ListCase {
    std::vector<int16_t> in;
    int16_t count;
    std::vector<int16_t> out;
    int16_t outCount;
};

}  // namespace

TEST(CompactIndexList, KeepsOrderDropsDuplicatesAndGaps) {
    // Tracing {3, 5, 3, 7}: 3 and 5 are kept, the second 3 is dropped and 7 moves up, giving {3,
    // 5, 7, -1} with count 3. A 0 is a valid index and is kept once.
    const std::vector<ListCase> cases = {
        {{3, 5, 3, 7}, 4, {3, 5, 7, -1}, 3},
        {{-1, -1, -1}, 3, {-1, -1, -1}, 0},
        {{4, 9}, 2, {4, 9}, 2},
        {{1, -1, 2, 3, 4}, 5, {1, 2, 3, 4, -1}, 4},
        {{-1, 6, 6, -1, 2}, 5, {6, 2, -1, -1, -1}, 2},
        {{0, 0, 0}, 3, {0, -1, -1}, 1},
        // Slots beyond the count are neither read nor changed.
        {{-1, 8, 3, 3}, 2, {8, -1, 3, 3}, 1},
        {{5, 5}, 0, {5, 5}, 0},
    };
    for (const ListCase& c : cases) {
        std::vector<int16_t> m = c.in;
        int16_t count = c.count;
        CompactIndexList(count, m);
        EXPECT_EQ(m, c.out);
        EXPECT_EQ(count, c.outCount);
    }
    std::vector<int16_t> small{1, 2};
    int16_t tooMany = 3;
    // A count larger than the vector throws std::out_of_range.
    EXPECT_THROW(CompactIndexList(tooMany, small), std::out_of_range);
}

TEST(CompactIndexPairs, MovesChannelAndZoneTogether) {
    std::vector<int16_t> ch{-1, 4, 7, 4, 9};
    std::vector<int16_t> zn{0, 1, 2, 3, 4};
    int16_t count = 5;
    CompactIndexPairs(count, ch, zn);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(ch, (std::vector<int16_t>{4, 7, 9, -1, -1}));
    // The first occurrence of channel 4 keeps its zone; the duplicate's zone
    // slot is cleared with its channel.
    EXPECT_EQ(zn, (std::vector<int16_t>{1, 2, 4, 0, -1}));
    std::vector<int16_t> c2{1}, z2{1};
    int16_t big = 2;
    EXPECT_THROW(CompactIndexPairs(big, c2, z2), std::out_of_range);
}

TEST(CompactMemberLists, TouchesOnlyUsedRecords) {
    Data = DataSet();
    ZoneInfo& z = Data.ZoneTable[0];
    z.Used = 1;
    z.Members.Count = 3;
    z.Members.Members = {-1, 2, 2};
    ZoneInfo& unused = Data.ZoneTable[1];
    unused.Members.Count = 2;
    unused.Members.Members[0] = -1;
    unused.Members.Members[1] = 5;
    ScanInfo& s = Data.ScanTable[0];
    s.Used = 1;
    s.Members.Count = 2;
    s.Members.Channels[0] = -1;
    s.Members.Zones[0] = 3;
    s.Members.Channels[1] = 10;
    s.Members.Zones[1] = 1;
    // Zone 1 is not in use, so its gap and its count of 2 stay.
    CompactMemberLists();
    EXPECT_EQ(z.Members.Count, 1);
    EXPECT_EQ(z.Members.Members[0], 2);
    EXPECT_EQ(z.Used, 1);
    EXPECT_EQ(unused.Members.Count, 2);
    EXPECT_EQ(unused.Members.Members[0], -1);
    EXPECT_EQ(s.Members.Count, 1);
    EXPECT_EQ(s.Members.Channels[0], 10);
    EXPECT_EQ(s.Members.Zones[0], 1);
    Data = DataSet();
}

TEST(WriteChecks, ReportEmptyTables) {
    Data = DataSet();
    EXPECT_TRUE(IsPersonTableEmpty());
    EXPECT_TRUE(IsContactTableEmpty());
    EXPECT_TRUE(IsZoneTableEmpty());
    // Only the Used flag counts; a used record at index 9999 or 15 is enough.
    Data.ContactTable[9999].Used = 1;
    Data.ZoneTable[15].Used = 1;
    EXPECT_TRUE(IsPersonTableEmpty());
    EXPECT_FALSE(IsContactTableEmpty());
    EXPECT_FALSE(IsZoneTableEmpty());
    Data.PersonTable[249].Used = 1;
    EXPECT_FALSE(IsPersonTableEmpty());
    Data = DataSet();
}
