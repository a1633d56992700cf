/*
 * Checks that the indexed look-ups over ApplyIndexes give the same answers as the plain look-ups
 * that walk the data tables. Each round fills the channel, person, zone, scan and group-call
 * tables and random contacts with names from a small pool, then builds the indexes once and
 * compares every look-up for a fixed set of names, frequencies, numbers and defaults. A second
 * test shows that the exact and the trimmed channel indexes keep their own matching. It also shows
 * that an index does not follow later table changes until Reset is called.
 */
#include <random>

#include "data/lookups.h"
#include "listio/nameindex.h"
#include "listio_fixture.h"

namespace {

using listfix::ListTest;
using NameIndexes = ListTest;

// Names drawn from a small pool, so that names repeat, differ only in
// trailing or leading blanks, or are not in use.
QString Pick(std::mt19937& rng) {
    // "b" differs from "B" only in case, so the look-ups' case handling is compared as well.
    static const char* pool[] = {"A", "A ", " A", "B", "b", "", "CH 1", "CH 1  ", "Zed"};
    return QLatin1String(pool[rng() % std::size(pool)]);
}

template <class TableT>
void Fill(TableT& table, std::mt19937& rng) {
    for (int i = 0; i < TableT::size(); ++i) {
        auto& r = table[i];
        r.Used = static_cast<int16_t>(rng() % 4 == 0 ? 0 : 1);
        r.Name = Pick(rng) + (rng() % 3 == 0 ? QString(QChar(0)) + "tail" : QString());
    }
}

TEST_F(NameIndexes, GiveTheAnswersOfTheTableWalks) {
    std::mt19937 rng(58);
    for (int round = 0; round < 4; ++round) {
        Data = DataSet();
        Fill(Data.CHTable, rng);
        Fill(Data.PersonTable, rng);
        Fill(Data.ZoneTable, rng);
        Fill(Data.ScanTable, rng);
        Fill(Data.GCallTable, rng);
        // The numbers run from 0 to 2, so several contacts share a name and a number, and the
        // useFirst and number choices of FindContact have something to pick among.
        for (int i = 0; i < 300; ++i) {
            ContactInfo& c = Data.ContactTable[static_cast<int>(rng() % kContactCount)];
            c.Used = 1;
            c.Name = Pick(rng);
            c.Number = static_cast<int32_t>(rng() % 3);
        }
        for (int i = 0; i < kChannelCount; ++i) {
            CHInfo& c = Data.CHTable[i];
            c.RxFreq = 400 + (rng() % 2) * 0.0125;
            c.OffsetDir = static_cast<int16_t>(rng() % 3);
            c.Offset = (rng() % 2) * 5.0;
        }
        for (int z = 0; z < kZoneCount; ++z) {
            ZoneInfo& zone = Data.ZoneTable[z];
            zone.Members.Count = static_cast<int16_t>(rng() % 17);
            for (auto& m : zone.Members.Members) m = static_cast<int16_t>(rng() % 260) - 2;
        }
        ApplyIndexes ix(Data);
        const QStringList names = {"A", "A ", " A", "B", "b", "", "CH 1", "Zed", "none", "A\0x"};
        for (const QString& n : names) {
            EXPECT_EQ(IndexedFindChannelByName(ix, n), FindChannelByName(n));
            for (double rx : {400.0, 400.0125})
                for (double tx : {400.0, 395.0125, 405.0})
                    EXPECT_EQ(IndexedFindChannelByNameFreq(ix, n, rx, tx), FindChannelByNameFreq(n, rx, tx));
            EXPECT_EQ(IndexedFindZoneByName(ix, n, -7), FindZoneByName(n, -7));
            EXPECT_EQ(IndexedFindScanListByName(ix, n, -7), FindScanListByName(n, -7));
            EXPECT_EQ(IndexedFindGroupListByName(ix, n, 0), FindGroupListByName(n, 0));
            EXPECT_EQ(IndexedFindRadioIdByName(ix, n, -3), FindRadioIdByName(n, -3));
            for (long number : {0L, 1L, 2L})
                for (int useFirst : {0, 1})
                    EXPECT_EQ(IndexedFindContact(ix, n, -5, useFirst, number), FindContact(n, -5, useFirst, number));
        }
        // The range runs one step past both ends of the channel table, so out-of-range channels
        // are compared too.
        for (int ch = -1; ch <= kChannelCount; ++ch) EXPECT_EQ(IndexedFindZoneOfChannel(ix, ch), FindZoneOfChannel(ch));
    }
}

TEST_F(NameIndexes, EachKeepsItsOwnTrimming) {
    Data.CHTable[3].Used = 1;
    Data.CHTable[3].Name = " Lead";
    Data.CHTable[5].Used = 1;
    Data.CHTable[5].Name = "Lead";
    ApplyIndexes ix(Data);
    // The exact index finds only channel 5; channel 3 has a leading blank.
    EXPECT_EQ(ix.Channels().Find("Lead").size(), 1u);
    const auto both = ix.ChannelsTrim().Find(" Lead ");
    EXPECT_EQ(std::vector<int>(both.begin(), both.end()), (std::vector<int>{3, 5}));
    // A table changed after it was indexed is seen after Reset.
    Data.CHTable[3].Used = 0;
    // The index still holds channel 3, because it was built before the change.
    EXPECT_EQ(ix.ChannelsTrim().Find("Lead").size(), 2u);
    ix.Reset();
    EXPECT_EQ(ix.ChannelsTrim().Find("Lead").size(), 1u);
}

}  // namespace
