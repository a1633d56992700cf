/*
 * Tests the item lists that feed combo boxes and the member and available views of zones, scan
 * lists and roaming lists. Pick items pair a shown text with a value. The row views key each row
 * by record number, zone and a padded sort text. Each test fills only what it needs, and a
 * language file supplies the None and Off texts.
 */
#include <gtest/gtest.h>

#include "data/picklists.h"
#include "refs_fixture.h"

using namespace refsfix;

namespace {

class PickLists : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        home_.writeLanguage("english.ini", "[OTHER]\n20089=None\n29998=Off\n");
    }
    testenv::TempHome home_;
};

// Joins the four key fields of each row into one string so a whole view can be compared in one
// assertion.
QStringList Keys(const ListRows& rows) {
    QStringList out;
    for (const ListRow& r : rows) out << r.Key + "/" + r.NameKey + "/" + r.SortKey + "/" + r.SortText;
    return out;
}

}  // namespace

TEST_F(PickLists, ChannelItemsByType) {
    Channel(3, "Three", 0);
    Channel(8, "Eight", 0);
    Channel(5, "Odd", 3);
    // Values are the table index plus 1, so channel 3 appears as 4. A nonempty first text comes
    // first with value 0; an empty one adds no item.
    EXPECT_EQ(ChannelComboItems(-1, "Off"), (PickItems{{"Off", 0}, {"Three", 4}, {"Odd", 6}, {"Eight", 9}}));
    EXPECT_EQ(ChannelComboItems(0, ""), (PickItems{{"Three", 4}, {"Eight", 9}}));
    EXPECT_EQ(ChannelPickItems(1, "First"), (PickItems{{"First", 0}, {"Odd", 6}}));
    EXPECT_EQ(ChannelPickItems(-1, ""), PickItems{});

    // Items follow the entry numbers; the first item stays first.
    Data.CHTable[3].EntryNo = 20;
    // With EntryNo 20, channel 3 takes the value 20 and is sorted after channel 8.
    EXPECT_EQ(ChannelComboItems(0, "Off"), (PickItems{{"Off", 0}, {"Eight", 9}, {"Three", 20}}));
}

TEST_F(PickLists, RecordsAndCodesInUse) {
    Contact(0, "K", 1, 1);
    GroupList(0, "Full", {0});
    GroupList(1, "Empty", {});
    GroupList(3, "Also", {0});
    // Only group lists with members are listed, so "Empty" is left out, with None kept first;
    // every value here is 0.
    EXPECT_EQ(GroupListPickItems(), (PickItems{{"None", 0}, {"Full", 0}, {"Also", 0}}));
    Data.ScanTable[2].Used = 1;
    Data.ScanTable[2].Name = "Scan";
    EXPECT_EQ(ScanListPickItems(), (PickItems{{"None", 0}, {"Scan", 0}}));

    auto& s = Data.SettingsData;
    s.DTMFSet.Codes[0].Length = 3;
    s.DTMFSet.Codes[4].Length = 1;
    s.TwoToneSet.Codes[23].Used = 1;
    s.FiveToneSet.Codes[99].Used = 1;
    // DTMF codes count as present when Length is nonzero, two- and five-tone codes when Used is
    // set. Each is shown as its index plus 1.
    EXPECT_EQ(DtmfIdItems(), (PickItems{{"1", 0}, {"5", 0}}));
    EXPECT_EQ(TwoToneIdItems(), (PickItems{{"24", 0}}));
    EXPECT_EQ(FiveToneIdItems(), (PickItems{{"100", 0}}));
    Data.RomaZoneTable[63].Used = 1;
    Data.RomaZoneTable[63].Name = "Last";
    EXPECT_EQ(RoamZonePickItems(""), (PickItems{{"Last", 0}}));
    // Zones carry their table index, so two zones of one name stay apart.
    Zone(4, "Same", {});
    Zone(9, "Same", {});
    EXPECT_EQ(ZonePickItems(), (PickItems{{"Same", 4}, {"Same", 9}}));
}

TEST_F(PickLists, ScanViewsFileChannelsUnderTheirLowestZone) {
    for (int i : {1, 4, 7}) Channel(i, QStringLiteral("C%1").arg(i));
    Zone(2, "Z2", {7, 4});
    Zone(0, "Z0", {7});
    Zone(5, "Off", {1});
    Data.ZoneTable[5].Used = 0;
    // Channel 7 is filed under zone 0, its lowest, and channel 4 under zone 2. Channel 1's only
    // zone is unused, so it is left out. Keys are N plus the channel number, C and S plus the zone
    // index, and the number padded to four digits.
    EXPECT_EQ(Keys(ScanAvailRows({})), (QStringList{"N8/C0/S0/0008", "N5/C2/S2/0005"}));

    Channel(9, "Gone");
    ScanMembers m;
    m.Count = 4;
    m.Channels = {};
    m.Channels[0] = 4;
    m.Channels[1] = 9;   // in no zone
    m.Channels[2] = 4;   // repeated
    m.Channels[3] = 7;
    Data.CHTable[7].Used = 0;  // deleted since
    const ListRows members = ScanMemberRows(m);
    EXPECT_EQ(Keys(members), (QStringList{"N5/C2/S2/0005"}));
    // Channel 4 is already a member and 7 is unused, so nothing is left available.
    EXPECT_TRUE(ScanAvailRows(members).empty());
}

TEST_F(PickLists, ZoneAndRoamViews) {
    for (int i = 0; i < kChannelCount; ++i) Channel(i, "C");
    // All 256 channels in use give 256 rows; the last has number 256 and sort text 0256.
    const ListRows all = ZoneAvailRows();
    ASSERT_EQ(all.size(), 256u);
    EXPECT_EQ(all.back(), MakeListRow(256, "C", 256));
    EXPECT_EQ(all.back().SortText, "0256");

    MemberList<kZoneMemberCount> z;
    z.Count = 5;
    z.Members = {};
    z.Members[0] = 9;
    z.Members[1] = 2;
    z.Members[2] = 9;    // a repeat is shown once
    z.Members[3] = 300;  // outside the table
    z.Members[4] = -1;
    Data.CHTable[2].Used = 0;
    // Of the five members only channel 9 remains, keyed N10: the repeat is dropped, 300 and -1 are
    // outside the table, and channel 2 is unused. The available list holds 256 - 1 unused - 1
    // member = 254 channels.
    const MemberRows rows = ZoneMemberRows(z);
    ASSERT_EQ(rows.Members.size(), 1u);
    EXPECT_EQ(rows.Members[0].Key, "N10");
    EXPECT_EQ(rows.Avail.size(), 254u);
    EXPECT_TRUE(NotInRows(rows.Avail, "C", "10"));

    Data.WanderCHTable[0].Used = 1;
    Data.WanderCHTable[0].Name = "W1";
    Data.WanderCHTable[4].Used = 1;
    Data.WanderCHTable[4].Name = "W5";
    const std::array<int16_t, 3> roam{4, 7, 4};
    // Only the array's three entries are read despite the count of 99. Roam channel 4 shows once
    // as N5 and unused 7 is dropped, which leaves roam channel 0 as the one available.
    const MemberRows r = RoamMemberRows(99, roam);  // count beyond the array
    EXPECT_EQ(Keys(r.Members), (QStringList{"N5/C5/S5/0005"}));
    EXPECT_EQ(Keys(r.Avail), (QStringList{"N1/C1/S1/0001"}));
    EXPECT_EQ(RoamAvailRows().size(), 2u);
}
