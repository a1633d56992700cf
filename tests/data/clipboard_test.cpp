/*
 * Checks the grid row commands of data/clipboard.h. CopyGridRow, CutGridRow, PasteGridRow and
 * DeleteGridRow take a list kind and a 1-based row, share RowClipboard and the ClipboardKind
 * flags, and update references in other tables when rows leave or return. The refsfix helpers
 * (Channel, Zone, Scan, Contact, GroupList, Radio) fill records by zero-based index before each
 * case. As used here, kind 0 is channels, 1 radios, 2 zones, 3 scan lists, 5 contacts and 15 group
 * lists.
 */
#include <gtest/gtest.h>

#include "common/textnum.h"
#include "data/band.h"
#include "data/clipboard.h"
#include "data/defaults.h"
#include "refs_fixture.h"

using namespace refsfix;
using Ints = std::vector<int>;

namespace {
class Clipboard : public DataTest {};
}  // namespace

TEST_F(Clipboard, CopiedChannelPastesIntoSeveralRowsWithUniqueNames) {
    testenv::TempHome home;
    InitModelAndBand();
    InitAllData();
    ASSERT_EQ(RTrimNul(Data.CHTable[0].Name.raw()), "CH 1");
    CopyGridRow(0, 1);
    // Each pasted row takes its row number as entry number and a unique name "CH n"; all other
    // fields equal the source.
    for (long row : {3, 4, 5}) EXPECT_TRUE(PasteGridRow(0, row));
    for (int r : {2, 3, 4}) {
        CHInfo want = Data.CHTable[0];
        want.EntryNo = static_cast<int16_t>(r + 1);
        want.Name = QStringLiteral("CH %1").arg(r + 1);
        EXPECT_EQ(Data.CHTable[r], want) << "row " << r + 1;
    }
    EXPECT_EQ(RowClipboard.Channel.EntryNo, 1);  // the clipboard keeps its record
}

TEST_F(Clipboard, PastedEmptyRecordTakesTheTargetOutOfUse) {
    Channel(3, "Busy");
    Zone(0, "Z", {3, 1});
    Channel(1, "Other");
    CopyGridRow(0, 10);                          // row 10 is empty
    // The target's record leaves use but keeps entry number 4, and index 3 drops out of zone 0,
    // leaving only 1.
    EXPECT_TRUE(PasteGridRow(0, 4));
    EXPECT_EQ(Data.CHTable[3].Used, 0);
    EXPECT_EQ(Data.CHTable[3].EntryNo, 4);
    EXPECT_EQ(ZoneMembers(0), (Ints{1}));
}

TEST_F(Clipboard, OnlyGroupContactStays) {
    Contact(0, "Group", 9, 1);
    Contact(1, "Private", 5, 0);
    // Contact 0 is the only group contact, so it is protected; contact 1 is private and indexes
    // outside the table give false.
    EXPECT_TRUE(IsOnlyGroupContact(0));
    EXPECT_FALSE(IsOnlyGroupContact(1));
    EXPECT_FALSE(IsOnlyGroupContact(-1));
    EXPECT_FALSE(IsOnlyGroupContact(10000));

    DeleteGridRow(5, 1);
    EXPECT_EQ(Data.ContactTable[0].Used, 1);
    // Cut reports success and fills the clipboard, but the protected contact stays in use.
    EXPECT_TRUE(CutGridRow(5, 1));
    EXPECT_EQ(Data.ContactTable[0].Used, 1);
    EXPECT_TRUE(ClipboardKind[5]);
    EXPECT_EQ(RTrimNul(RowClipboard.Contact.Name.raw()), "Group");

    Contact(7, "Group 2", 10, 1);
    GroupList(0, "L", {0, 7});
    // With a second group contact present the delete goes through, and the group list keeps only
    // contact 7.
    DeleteGridRow(5, 1);
    EXPECT_EQ(Data.ContactTable[0].Used, 0);
    EXPECT_EQ(GroupMembers(0), (Ints{7}));
}

TEST_F(Clipboard, CutZoneMovesCurrentZoneAndRefilesScanMembers) {
    for (int i : {1, 2, 3}) Channel(i, "C");
    Zone(1, "Z1", {1, 2});
    Zone(4, "Z4", {2});
    Scan(0, "S", {{1, 1}, {2, 1}});
    Scan(1, "Only1", {{1, 1}});
    Data.CHTable[3].ScanLists = {1, 0, 255, 255, 255, 255, 255, 255};
    Data.SettingsData.OptionSet.CurrentZone = 1;

    // Cutting zone row 2 (index 1) moves the current zone to index 4. In scan 0, channel 2 is
    // refiled under zone 4 because that zone also holds it, while channel 1, which only zone 1
    // held, is dropped; scan 1 is left empty and goes out of use.
    EXPECT_TRUE(CutGridRow(2, 2));
    EXPECT_TRUE(ClipboardKind[2]);
    EXPECT_EQ(Data.SettingsData.OptionSet.CurrentZone, 4);
    EXPECT_EQ(ScanMembersOf(0), (std::vector<std::pair<int, int>>{{2, 4}}));
    EXPECT_EQ(Data.ScanTable[1].Used, 0);
    EXPECT_EQ(Data.CHTable[3].ScanLists[0], 0);

    DeleteGridRow(2, 5);
    // With the zone at index 4 deleted too, the current zone falls back to 0.
    EXPECT_EQ(Data.SettingsData.OptionSet.CurrentZone, 0);

    // Pasting the zone back files the members under it again.
    EXPECT_TRUE(PasteGridRow(2, 2));
    EXPECT_EQ(Data.ZoneTable[1].EntryNo, 2);
    EXPECT_EQ(Data.SettingsData.OptionSet.CurrentZone, 1);
}

TEST_F(Clipboard, GroupListCutClearsChannelReferences) {
    Contact(0, "G", 1, 1);
    GroupList(2, "L", {0});
    Channel(0, "A").RxGroupList = 3;
    // Cutting group list row 3 resets the channel's RxGroupList of 3 to 0; pasting into row 6
    // gives entry number 6 and keeps the name.
    EXPECT_TRUE(CutGridRow(15, 3));
    EXPECT_EQ(Data.CHTable[0].RxGroupList, 0);
    EXPECT_TRUE(PasteGridRow(15, 6));
    EXPECT_EQ(Data.GCallTable[5].EntryNo, 6);
    EXPECT_EQ(RTrimNul(Data.GCallTable[5].Name.raw()), "L");
}

TEST_F(Clipboard, WhichListsCopyCutAndPaste) {
    Data.SMSBox1Table[0].Used = 1;
    Data.SMSBox1Table[0].Text = "hello";
    // A message copied from kind 9 does not paste back into 9 or 10, but it does paste into kind
    // 12.
    CopyGridRow(9, 1);
    EXPECT_TRUE(ClipboardKind[9]);
    EXPECT_FALSE(PasteGridRow(9, 2));
    EXPECT_FALSE(PasteGridRow(10, 2));
    EXPECT_TRUE(PasteGridRow(12, 2));
    EXPECT_EQ(Data.SMSTable[1].EntryNo, 2);
    EXPECT_EQ(Data.SMSTable[1].Text, Data.SMSBox1Table[0].Text);
    CopyGridRow(11, 1);                          // only one message flag at a time
    EXPECT_FALSE(ClipboardKind[9]);
    EXPECT_TRUE(ClipboardKind[11]);

    // Radio and kind 4 rows can be copied, but pasting them is refused.
    Radio(0, "R", 1);
    CopyGridRow(1, 1);
    CopyGridRow(4, 1);
    EXPECT_TRUE(ClipboardKind[1] && ClipboardKind[4]);
    EXPECT_FALSE(PasteGridRow(1, 2));
    EXPECT_FALSE(PasteGridRow(4, 2));

    // Lists without row commands: cut says yes and changes nothing.
    Data.RomaZoneTable[0].Used = 1;
    Data.WanderCHTable[0].Used = 1;
    const DataSet before = Data;
    for (int kind : {6, 7, 13, 16, 17, 18, 19}) {
        EXPECT_TRUE(CutGridRow(kind, 1));
        DeleteGridRow(kind, 1);
        EXPECT_FALSE(PasteGridRow(kind, 1));
    }
    EXPECT_TRUE(Data == before);

    // Rows outside the table and unknown lists: refused, nothing touched.
    CopyGridRow(0, 1);
    // Row 0, negative rows and rows from 257 on are refused by every command; copying one does not
    // change the clipboard either.
    for (long row : {0L, -1L, 257L, 100000L}) {
        EXPECT_FALSE(PasteGridRow(0, row));
        EXPECT_FALSE(CutGridRow(0, row));
        DeleteGridRow(0, row);
        CopyGridRow(0, row);
    }
    // Kinds -1 and 25 are unknown.
    EXPECT_FALSE(PasteGridRow(-1, 1));
    EXPECT_FALSE(PasteGridRow(25, 1));
    EXPECT_TRUE(Data == before);

    // New data empties the clipboard.
    ClearClipboardKinds();
    // After ClearClipboardKinds, no kind from 0 to 19 accepts a paste.
    for (int kind = 0; kind <= 19; ++kind) EXPECT_FALSE(PasteGridRow(kind, 1));
}

TEST_F(Clipboard, DeleteTakesRowsOutOfUseWithTheirUpkeep) {
    Radio(0, "R0", 1);
    Radio(1, "R1", 2);
    Channel(0, "A").RadioId = 1;
    // Deleting radio row 2 resets the channel's RadioId of 1 to 0.
    DeleteGridRow(1, 2);
    EXPECT_EQ(Data.CHTable[0].RadioId, 0);

    Data.ScanTable[2].Used = 1;
    Data.CHTable[0].ScanLists = {2, 255, 255, 255, 255, 255, 255, 255};
    // Scan row 3 is index 2, so the channel's scan-list byte 2 becomes 255.
    DeleteGridRow(3, 3);
    EXPECT_EQ(Data.CHTable[0].ScanLists[0], 255);

    Data.CallRecTable[4].Used = 1;
    Data.RecordTable[7].Used = 1;
    Data.CBTable[0].Used = 1;
    DeleteGridRow(8, 5);
    DeleteGridRow(14, 8);
    DeleteGridRow(4, 1);
    EXPECT_EQ(Data.CallRecTable[4].Used, 0);
    EXPECT_EQ(Data.RecordTable[7].Used, 0);
    EXPECT_EQ(Data.CBTable[0].Used, 0);

    DeleteGridRow(0, 1);
    EXPECT_EQ(Data.CHTable[0].Used, 0);
    EXPECT_EQ(RTrimNul(Data.CHTable[0].Name.raw()), "A");  // only the flag changes
}
