/*
 * Tests the upkeep that runs after records change. When channels, radio IDs, contacts, zones, scan
 * lists or tone codes are deleted or changed, the records pointing at them are repointed, trimmed
 * or marked unused, and the grids whose contents changed are redrawn. Each test builds a small
 * data set through the fixture and calls one Update, Swap or Map routine, usually with the record
 * number, one above the table index. It then checks the references and the grids recorded in
 * views_.
 */
#include <gtest/gtest.h>

#include "data/refs.h"
#include "refs_fixture.h"

using namespace refsfix;
using Pairs = std::vector<std::pair<int, int>>;
using Ints = std::vector<int>;

namespace {
class Upkeep : public DataTest {};
// Returns the analog alarm channel field for type 0 and the digital one otherwise, by reference so
// tests can both set and read it.
int16_t& AlarmChannel(int type) {
    AlertSet& a = Data.SettingsData.AlertSet;
    return type == 0 ? a.AnalogChannel : a.DigitalChannel;
}
// Reference to the current zone setting, so tests can set and read it.
int16_t& CurrentZone() { return Data.SettingsData.OptionSet.CurrentZone; }
}  // namespace

TEST_F(Upkeep, DeletedChannelLeavesZonesScanListsAndAlarm) {
    for (int i : {5, 9, 12}) Channel(i, QStringLiteral("C%1").arg(i));
    Channel(20, "Odd", 1);
    ZoneInfo& z0 = Zone(0, "Z0", {5, 9, 12});
    z0.ChannelA = 5;
    z0.ChannelB = 9;
    Zone(1, "Z1", {5});                 // left empty
    ZoneInfo& z2 = Zone(2, "Z2", {5, 9});
    z2.ChannelA = 9;
    z2.ChannelB = 5;                    // every member left equals A
    ScanInfo& s0 = Scan(0, "S0", {{5, 0}, {9, 0}, {12, 0}});
    s0.Options.Priority1 = 7;           // channel 5
    s0.Options.Priority2 = 11;          // channel 9
    Scan(1, "S1", {{5, 1}});            // left empty
    Data.CHTable[9].ScanLists = {1, 0, 255, 255, 255, 255, 255, 255};
    CurrentZone() = 1;
    AlarmChannel(0) = 5;
    AlarmChannel(1) = 9;                // not of type 1

    Data.CHTable[5].Used = 0;
    // Channel 5 is passed as number 6. Zones drop it, and an A or B that named it moves to a
    // member that is left. Priority1 named channel 5 as 7, so priorities are index plus 2, and it
    // is cleared.
    UpdateChannelRefs(6, 1);

    EXPECT_EQ(ZoneMembers(0), (Ints{9, 12}));
    EXPECT_EQ(z0.ChannelA, 9);
    EXPECT_EQ(z0.ChannelB, 9);
    EXPECT_EQ(Data.ZoneTable[1].Used, 0);
    EXPECT_EQ(ZoneMembers(2), (Ints{9}));
    EXPECT_EQ(z2.ChannelB, 9);
    EXPECT_EQ(ScanMembersOf(0), (Pairs{{9, 0}, {12, 0}}));
    EXPECT_EQ(s0.Options.Priority1, 0);
    EXPECT_EQ(s0.Options.Priority2, 11);
    EXPECT_EQ(Data.ScanTable[1].Used, 0);
    EXPECT_EQ(Data.ScanTable[1].Options.Priority1, 0);
    // What named the emptied zone and scan list is repaired as well.
    EXPECT_EQ(CurrentZone(), 0);
    EXPECT_EQ(Data.CHTable[9].ScanLists[0], 0);
    EXPECT_EQ(Data.CHTable[9].ScanLists[1], 255);
    // The analog alarm moves to 9, the lowest channel in use. The digital one held 9, which is not
    // of type 1, and moves to 20, the only channel of type 1.
    EXPECT_EQ(AlarmChannel(0), 9);
    EXPECT_EQ(AlarmChannel(1), 20);
    // Only one redraw, of grid 2.
    EXPECT_EQ(views_.grids, (Ints{2}));
}

TEST_F(Upkeep, UnchangedChannelOnlyChecksAlarmChannels) {
    Channel(3, "A");
    Zone(0, "Z", {3});
    AlarmChannel(0) = 40;               // not in use
    AlarmChannel(1) = 40;               // no channel of type 1: 0
    UpdateChannelRefs(4, 1);
    // Alarm channels are checked even though nothing changed. 40 is unused, so the analog one
    // takes channel 3, the lowest in use, and with no type-1 channel the digital one becomes 0.
    EXPECT_EQ(AlarmChannel(0), 3);
    EXPECT_EQ(AlarmChannel(1), 0);
    EXPECT_EQ(ZoneMembers(0), (Ints{3}));
    EXPECT_TRUE(views_.grids.empty());
    UpdateChannelRefs(0, 0);            // out of the table: no read, no change
    UpdateChannelRefs(257, 0);
}

TEST_F(Upkeep, ScanListBytesKeepOrderAndRepeats) {
    Channel(0, "A").ScanLists = {3, 255, 7, 3, 255, 255, 255, 255};
    Data.ScanTable[3].Used = 1;
    // Bytes that name an unused scan list become 255 and move behind the ones kept, which stay in
    // their order with repeats.
    UpdateScanListRefs();
    EXPECT_EQ(Data.CHTable[0].ScanLists, (std::array<uint8_t, 8>{3, 3, 255, 255, 255, 255, 255, 255}));
}

TEST_F(Upkeep, RadioIds) {
    Channel(0, "A").RadioId = 7;
    Channel(1, "B").RadioId = 4;
    Channel(2, "Off").RadioId = 9;
    Data.CHTable[2].Used = 0;

    // Deleting the only radio ID: channels keep what they hold.
    Radio(4, "R4", 1).Used = 0;
    // Radio IDs are passed as number, one above the index: 5 for index 4.
    UpdateRadioIdRefs(5, 1);
    EXPECT_EQ(Data.CHTable[1].RadioId, 4);

    // The first one in use: every channel in use points at it.
    Radio(6, "R6", 2);
    UpdateRadioIdRefs(7, 0);
    EXPECT_EQ(Data.CHTable[0].RadioId, 6);
    EXPECT_EQ(Data.CHTable[1].RadioId, 6);
    // Channel 2 is unused and keeps 9.
    EXPECT_EQ(Data.CHTable[2].RadioId, 9);

    // Another one comes into use: nothing changes.
    Radio(2, "R2", 3);
    UpdateRadioIdRefs(3, 0);
    EXPECT_EQ(Data.CHTable[0].RadioId, 6);

    // Deleting one of several: its channels go to the lowest in use.
    Radio(1, "R1", 4);
    Data.PersonTable[6].Used = 0;
    // Index 6 goes, and channels that pointed at it move to 1, the lowest index in use. The two
    // calls that changed channels each redraw grid 0.
    UpdateRadioIdRefs(7, 1);
    EXPECT_EQ(Data.CHTable[0].RadioId, 1);
    EXPECT_EQ(views_.grids, (Ints{0, 0}));
}

TEST_F(Upkeep, OneTouchCallModeFollowsContactCallType) {
    struct Case {
        int mode, oldType, newType, want;
    };
    // Each case gives the key's call action, the contact's old and new call type, and the action
    // expected afterwards.
    const Case cases[] = {
        {8, 0, 2, 3}, {8, 0, 1, 1}, {3, 2, 0, 2}, {8, 2, 0, 8}, {2, 0, 1, 1}, {5, 0, 2, 5}, {0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Contact(3, "K", 100, c.newType);
        Contact(0, "Other", 1, 1);
        OneKeyInfo& key = Data.SettingsData.OneKeySet.OneKeys[4];
        key.CallType = 2;
        key.CallTarget = 4;
        key.CallAction = static_cast<int16_t>(c.mode);
        // Number 4 is contact index 3, the one the key targets; the target itself must stay.
        UpdateContactRefs(4, 1, c.oldType);
        EXPECT_EQ(key.CallAction, c.want) << "mode " << c.mode << " type " << c.oldType << "->" << c.newType;
        EXPECT_EQ(key.CallTarget, 4);
    }
}

TEST_F(Upkeep, DeletedContactRepointsChannelsAndKeys) {
    Contact(2, "A", 10, 0);
    Contact(5, "B", 11, 0);
    Channel(0, "X").Contact = 5;
    Channel(1, "Y").Contact = 2;
    OneKeyInfo& key = Data.SettingsData.OneKeySet.OneKeys[0];
    key.CallType = 2;
    key.CallTarget = 6;
    Data.ContactTable[5].Used = 0;
    // Index 5, number 6, is deleted. Channel 0 moves to contact 2, the lowest in use, and the key
    // that targeted 6 drops to 0.
    UpdateContactRefs(6, 1, 0);
    EXPECT_EQ(Data.CHTable[0].Contact, 2);
    EXPECT_EQ(Data.CHTable[1].Contact, 2);
    EXPECT_EQ(key.CallTarget, 0);

    // The first contact in use: every channel points at it.
    Data.ContactTable[2].Used = 0;
    UpdateContactRefs(3, 1, 0);                // none left: channels keep theirs
    EXPECT_EQ(Data.CHTable[0].Contact, 2);
    Contact(9, "C", 12, 0);
    UpdateContactRefs(10, 0, 0);
    EXPECT_EQ(Data.CHTable[0].Contact, 9);
    EXPECT_EQ(Data.CHTable[1].Contact, 9);
}

TEST_F(Upkeep, GroupContactTurnedPrivateLeavesGroupLists) {
    Contact(0, "G1", 1, 1);
    Contact(1, "G2", 2, 1);
    GroupList(0, "Both", {0, 1});
    GroupList(1, "Only", {1});
    Channel(0, "A").RxGroupList = 2;
    Channel(1, "B").RxGroupList = 1;
    Data.ContactTable[1].CallType = 0;
    // Contact 1 changed from call type 1 to 0, so it leaves both group lists. "Only" is left empty
    // and unused, and channel 0's RxGroupList 2, list index 1, resets to 0. Grids 0 and 15 are
    // redrawn.
    UpdateContactRefs(2, 1, 1);
    EXPECT_EQ(GroupMembers(0), (Ints{0}));
    EXPECT_EQ(Data.GCallTable[1].Used, 0);
    EXPECT_EQ(Data.CHTable[0].RxGroupList, 0);
    EXPECT_EQ(Data.CHTable[1].RxGroupList, 1);
    EXPECT_EQ(views_.grids, (Ints{0, 15}));
}

TEST_F(Upkeep, ZoneChangesRefileScanMembers) {
    for (int i : {1, 2, 3}) Channel(i, "C");
    Zone(0, "Z0", {1});
    Zone(2, "Z2", {2, 1});
    Scan(0, "S", {{1, 0}, {2, 2}, {3, 0}});
    CurrentZone() = 2;
    // Swapping zones 0 and 2 swaps the current zone and the zone stored with each scan member,
    // including channel 3's entry.
    SwapZoneRefs(0, 2);
    EXPECT_EQ(CurrentZone(), 0);
    EXPECT_EQ(ScanMembersOf(0), (Pairs{{1, 2}, {2, 0}, {3, 2}}));

    // Zone 0 goes: members re-filed under the lowest zone listing their
    // channel, channel 3 (in no zone) removed.
    Data.ZoneTable[0].Used = 0;
    UpdateZoneRefs();
    // Zone 0 is now unused, and the current zone moves to 2, the zone left in use.
    EXPECT_EQ(CurrentZone(), 2);
    EXPECT_EQ(ScanMembersOf(0), (Pairs{{1, 2}, {2, 2}}));
}

TEST_F(Upkeep, ToneCodesFallBack) {
    auto& s = Data.SettingsData;
    s.TwoToneSet.Codes[4].Used = 1;             // written as 4 with base 0
    s.TwoToneSet.Codes[9].Used = 1;
    s.FiveToneSet.Codes[0].Used = 1;
    Data.TwoToneDecode[2].Used = 1;
    CHInfo& a = Channel(0, "A");
    a.TwoToneCode = 9;
    a.FiveToneCode = 50;
    a.DtmfCode = 3;
    a.TwoToneDecodeNo = 3;
    CHInfo& b = Channel(1, "B");
    b.TwoToneCode = 7;                          // not in use: the first in use
    b.TwoToneDecodeNo = 17;                     // names no entry
    Channel(2, "C").TwoToneDecodeNo = 5;        // entry not in use
    s.AlertSet.AnalogIdType = 1;                // alarm by DTMF, none defined
    s.AlertSet.AnalogIdCode = 6;
    s.OneKeySet.QuickCalls[0] = {2, 5};         // 2-tone code 5 (1-based): in use
    s.OneKeySet.QuickCalls[1] = {2, 6};         // not in use: none
    s.OneKeySet.QuickCalls[2] = {3, 1};
    // Channel A's five-tone 50 and DTMF 3 name nothing in use and become 0, while two-tone 9
    // stays. Decode 3 names entry index 2, which is in use. Decode 17 names no entry and 5 an
    // unused one, so both become 0. Quick call code 6 names unused index 5.
    UpdateToneRefs();
    EXPECT_EQ(a.TwoToneCode, 9);
    EXPECT_EQ(a.FiveToneCode, 0);
    EXPECT_EQ(a.DtmfCode, 0);
    EXPECT_EQ(a.TwoToneDecodeNo, 3);
    EXPECT_EQ(b.TwoToneCode, 4);
    EXPECT_EQ(b.TwoToneDecodeNo, 0);
    EXPECT_EQ(Data.CHTable[2].TwoToneDecodeNo, 0);
    EXPECT_EQ(s.AlertSet.AnalogIdCode, 0);
    EXPECT_EQ(s.OneKeySet.QuickCalls[0].CodeNo, 5);
    EXPECT_EQ(s.OneKeySet.QuickCalls[1].CodeNo, 0);
    EXPECT_EQ(s.OneKeySet.QuickCalls[2].CodeNo, 1);
    EXPECT_EQ(views_.grids, (Ints{0}));
}

TEST_F(Upkeep, ContactSlotsAreRepointedOnce) {
    // Slot numbers differ from the table indexes, and the index of one
    // contact equals the slot of another.
    std::vector<int32_t> map(200, -1);
    map[5] = 0;
    map[0] = 7;
    map[3] = 5;
    Channel(0, "A").RelinkContact = 0;
    CHInfo& b = Channel(1, "B");
    b.RelinkContact = 99;                       // no such contact: left to re-link
    b.Contact = 4;
    GroupList(0, "L", {5, 0, 99, 3});
    GroupList(1, "Gone", {99});
    Channel(2, "C").RxGroupList = 2;
    GroupList(2, "Read empty", {});           // no member in the radio: stays
    Channel(3, "D").RxGroupList = 3;
    auto& keys = Data.SettingsData.OneKeySet.OneKeys;
    keys[0] = {0, 1, 2, 6, 0, 0, -1, -1};       // slot 5
    keys[1] = {0, 2, 2, 1, 0, 0, -1, -1};       // slot 0
    keys[2] = {0, 3, 2, 42, 0, 0, -1, -1};      // slot 41: none
    keys[3] = {0, 4, 1, 6, 0, 0, -1, -1};       // a quick call

    // The map takes a radio slot to a table index, with -1 for none. Each reference is mapped
    // once: slot 5 becomes index 0 and is not then mapped again through slot 0 to 7.
    MapAllRadioContactRefs(map);

    EXPECT_EQ(Data.CHTable[0].Contact, 7);
    EXPECT_EQ(Data.CHTable[0].RelinkContact, -1);
    EXPECT_EQ(Data.CHTable[1].RelinkContact, 99);
    EXPECT_EQ(Data.CHTable[1].Contact, 4);
    // Slots 5, 0 and 3 map to 0, 7 and 5. Slot 99 has no contact and is dropped. List "Gone" is
    // left empty, so it is marked unused and channel 2's reference to it resets to 0.
    EXPECT_EQ(GroupMembers(0), (Ints{0, 7, 5}));
    EXPECT_EQ(Data.GCallTable[1].Used, 0);
    EXPECT_EQ(Data.CHTable[2].RxGroupList, 0);
    EXPECT_EQ(Data.GCallTable[2].Used, 1);
    EXPECT_EQ(Data.CHTable[3].RxGroupList, 3);
    // Key targets are slot plus 1 and become index plus 1: 6 is slot 5, index 0, target 1. 42
    // finds no contact and gives 0, and the key with call type 1 is left alone.
    EXPECT_EQ(keys[0].CallTarget, 1);
    EXPECT_EQ(keys[1].CallTarget, 8);
    EXPECT_EQ(keys[2].CallTarget, 0);
    EXPECT_EQ(keys[3].CallTarget, 6);
}

TEST_F(Upkeep, SingleContactMapping) {
    Channel(0, "A").RelinkContact = 12;
    GroupList(0, "L", {12, 3});
    Data.SettingsData.OneKeySet.OneKeys[0] = {0, 1, 2, 13, 0, 0, -1, -1};
    // Only slot 12 is mapped, to index 4. The channel relinks to contact 4, member 12 becomes 4,
    // and key target 13, slot 12 plus 1, becomes 5.
    MapRadioContactRefs(12, 4);
    EXPECT_EQ(Data.CHTable[0].Contact, 4);
    EXPECT_EQ(Data.CHTable[0].RelinkContact, -1);
    EXPECT_EQ(GroupMembers(0), (Ints{4, 3}));
    EXPECT_EQ(Data.SettingsData.OneKeySet.OneKeys[0].CallTarget, 5);
}

// Damaged counts, out-of-table members, priorities, scan bytes and a negative current zone pass
// through every update routine and the map. The test then checks the clamped results and the
// fallbacks of the Check helpers.
TEST_F(Upkeep, DamagedCountsAndIndexesStayInsideTheTables) {
    Channel(0, "A").ScanLists = {200, 16, 0, 255, 255, 255, 255, 255};
    ZoneInfo& z = Zone(0, "Z", {0});
    z.Members.Count = 300;
    z.Members.Members[1] = 999;
    ScanInfo& s = Scan(0, "S", {{0, 0}});
    s.Members.Count = -5;
    s.Options.Priority1 = 900;
    GCallInfo& g = GroupList(0, "G", {1});
    g.Count = 1000;
    Contact(1, "K", 1, 1);
    Data.SettingsData.OptionSet.CurrentZone = -20;

    Data.CHTable[0].Used = 0;
    UpdateChannelRefs(1, 1);
    UpdateZoneRefs();
    UpdateScanListRefs();
    UpdateToneRefs();
    Data.ContactTable[1].Used = 0;
    UpdateContactRefs(2, 1, 1);
    MapAllRadioContactRefs({-1, 2, 90000});
    SwapZoneRefs(-1, 70);
    EXPECT_EQ(Data.ScanTable[0].Options.Priority1, 0);
    EXPECT_EQ(Data.GCallTable[0].Used, 0);
    // Channel 0's deletion empties zone 0, so no zone is in use, and each number checks to 0.
    for (int v : {-1, 0, 5, 20}) EXPECT_EQ(CheckZoneNo(v), 0);
    EXPECT_EQ(CheckGroupListNo(251), 0);
    // An invalid scan list number becomes 255, the byte that marks an empty scan list slot in the
    // channel tests above.
    EXPECT_EQ(CheckScanListNo(-1), 255);
    EXPECT_EQ(CheckChannelOfType(-3, -1), 0);
}
