// The zone editor: member lists, what makes a zone unused, names, the member
// limit and the zone upkeep.
#include <gtest/gtest.h>

#include "editors/zoneeditor.h"
#include "editors_fixture.h"

namespace {

using edfix::EditorTest;
using namespace testdata;

// Load rewrites the stored members at once. {0,1,0,-1,2,7} loses the repeated 0 and the -1 gap and
// becomes 0,1,2,7 with Count 4 and -1 after. The editor shows only the three channels in use, and
// Avail is empty because all of them are members.
TEST_F(EditorTest, ZoneOpenCompactsStoredMembersAtOnceAndHidesUnusedChannels) {
    for (int c : {0, 1, 2}) Channel(c, QString("CH%1").arg(c + 1));
    ZoneInfo& z = Zone(0, "Z", {0, 1, 0, -1, 2, 7});  // a repeat, a gap, an unused channel
    Open(2, 1);
    ZoneEditor ed;
    ed.Load();
    // Compacted in the table before anything is saved (Cancel keeps it).
    EXPECT_EQ(z.Members.Count, 4);
    EXPECT_EQ(z.Members.Members[0], 0);
    EXPECT_EQ(z.Members.Members[1], 1);
    EXPECT_EQ(z.Members.Members[4], -1);
    ASSERT_EQ(ed.Lists.Members.size(), 3u);  // channel 8 is not in use
    EXPECT_TRUE(ed.Lists.Avail.empty());

    // Saving writes back from the editor lists, so unused channel 7 is gone: Count falls from 4 to
    // 3 and slot 3 becomes -1.
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(z.Members.Count, 3);
    EXPECT_EQ(z.Members.Members[3], -1);  // channel 8 dropped
    EXPECT_EQ(z.Used, 1);
}

// A stored Count of 40 is not trusted: Load recounts from the slots and finds the single real
// member.
TEST_F(EditorTest, ZoneWithADamagedMemberCountOpensWithinItsSlots) {
    Channel(0, "A");
    ZoneInfo& z = Zone(0, "Z", {0});
    z.Members.Count = 40;
    Open(2, 1);
    ZoneEditor ed;
    ed.Load();
    EXPECT_EQ(z.Members.Count, 1);
    EXPECT_EQ(ed.Lists.Members.size(), 1u);
}

// A name of blanks only leaves the zone unused, but its stored name and member count are not
// overwritten.
TEST_F(EditorTest, ZoneWithoutNameOrMembersIsStoredUnusedAndKeepsItsData) {
    Channel(0, "A");
    Zone(0, "Keep", {0});
    Zone(1, "Other", {0});
    Open(2, 1);
    ZoneEditor ed;
    ed.Load();
    ed.NameText = "   ";  // blanks only
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.ZoneTable[0].Used, 0);
    EXPECT_EQ(RTrimNul(Data.ZoneTable[0].Name), "Keep");
    EXPECT_EQ(Data.ZoneTable[0].Members.Count, 1);

    // Taking out the only member of zone 2 also leaves it unused.
    Open(2, 2);
    ed.Load();
    ed.Lists.MemberSel = 0;
    ed.Lists.Out();
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.ZoneTable[1].Used, 0);
}

TEST_F(EditorTest, ZoneNamesAndTheMemberLimit) {
    for (int c = 0; c < 17; ++c) Channel(c, QString("C%1").arg(c));
    Zone(0, "Used", {0});
    Data.ZoneTable[1].Name = "Spare";  // not in use
    Open(2, 3);
    ZoneEditor ed;
    ed.Load();
    EXPECT_EQ(ed.NameText, "Zone 1");
    EXPECT_EQ(ed.Lists.Avail.size(), 17u);
    // With AvailSel 0, each In takes the first available channel, so the members become channels
    // 0..15 in order.
    for (int k = 0; k < 17; ++k) {
        ed.Lists.AvailSel = 0;
        ed.Lists.In();
    }
    EXPECT_EQ(ed.Lists.Members.size(), 16u);  // the 17th is not added
    EXPECT_TRUE(ui.shown.empty());

    // A name held by a zone in use refuses the save with message T99000 and leaves slot 2 unused.
    // A name held only by an unused zone is accepted.
    ed.NameText = "Used";
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Refused);
    EXPECT_EQ(ui.texts(), QStringList{"T99000"});
    EXPECT_EQ(Data.ZoneTable[2].Used, 0);
    ed.NameText = "Spare";
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.ZoneTable[2].Members.Count, 16);
    EXPECT_EQ(Data.ZoneTable[2].Members.Members[15], 15);
}

// Saving also runs the scan-list upkeep. Channel 1 was in scan list 0 through zone 0, so that
// entry goes once the channel leaves the zone, and Count drops from 2 to 1.
TEST_F(EditorTest, ZoneSaveRunsTheZoneUpkeepOnScanLists) {
    Channel(0, "A");
    Channel(1, "B");
    Zone(0, "Z", {0, 1});
    ScanInfo& s = Data.ScanTable[0];
    s.Used = 1;
    s.Name = "S";
    s.Members.Channels.fill(-1);
    s.Members.Zones.fill(-1);
    s.Members.Count = 2;
    s.Members.Channels[0] = 0;
    s.Members.Channels[1] = 1;
    s.Members.Zones[0] = s.Members.Zones[1] = 0;
    Open(2, 1);
    ZoneEditor ed;
    ed.Load();
    ed.Lists.MemberSel = 1;  // channel 2 leaves the zone
    ed.Lists.Out();
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(s.Members.Count, 1);
    EXPECT_EQ(s.Members.Channels[0], 0);
}

// Order(1) sorts the members by name with case ignored, so bravo comes between Alpha and Charlie.
TEST_F(EditorTest, ZoneNameButtonsSortIgnoringCase) {
    Channel(0, "Charlie");
    Channel(1, "bravo");
    Channel(2, "Alpha");
    Zone(0, "Z", {0, 1, 2});
    Open(2, 1);
    ZoneEditor ed;
    ed.Load();
    ed.Lists.Order(1);
    ASSERT_EQ(ed.Lists.Members.size(), 3u);
    EXPECT_EQ(ed.Lists.Members[0].Name, "Alpha");
    EXPECT_EQ(ed.Lists.Members[1].Name, "bravo");
    EXPECT_EQ(ed.Lists.Members[2].Name, "Charlie");
}

}  // namespace
