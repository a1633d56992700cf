// The scan-list editor: member lists, the options of a scan list and the
// stores.
#include <gtest/gtest.h>

#include "editors/scaneditor.h"
#include "editors_fixture.h"

namespace {

using edfix::EditorTest;
using namespace testdata;

// Tests ScanEditor on table 3. Available rows list each channel found in any zone once, with the
// item text being the channel index plus one. SetUp makes 10 channels and three zones, gives every
// scan record its entry number, timing {20, 30, 31, 31} and empty channel slots, then opens record
// 1 and loads it. Add chooses the row of a channel number and calls In, and fails the test when no
// row matches. FindRow returns -1 for a channel that is not offered.
int FindRow(const ListRows& rows, int channelNo) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Text == QString::number(channelNo)) return static_cast<int>(i);
    return -1;
}

class ScanTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        for (int c = 0; c < 10; ++c) Channel(c, QString("CH%1").arg(c + 1));
        Zone(0, "Z1", {0, 1, 2, 3, 4});
        Zone(1, "Z2", {8});
        Zone(3, "Z4", {8, 7});
        for (int s = 0; s < kScanCount; ++s) {  // new data
            ScanInfo& rec = Data.ScanTable[s];
            rec.EntryNo = static_cast<int16_t>(s + 1);
            rec.Options.Timing = {20, 30, 31, 31};
            rec.Members.Channels.fill(-1);
        }
        Open(3, 1);
        ed.Load();
    }
    void Add(int channelNo) {
        // channelNo is one-based, matching the row text.
        ed.Lists.AvailSel = FindRow(ed.Lists.Avail, channelNo);
        ASSERT_GE(ed.Lists.AvailSel, 0) << channelNo;
        ed.In();
    }
    ScanEditor ed;
};

TEST_F(ScanTest, NewScanListShowsDefaultsAndStaysUnusedWithoutMembers) {
    EXPECT_EQ(ed.NameText, "Scan List 1");
    EXPECT_TRUE(ed.Lists.Members.empty());
    // The zones list indices 0 to 4, 8 and 7, so seven channels are offered. Index 8 appears once
    // even though two zones list it.
    EXPECT_EQ(ed.Lists.Avail.size(), 7u);  // channels of zones only, each once
    EXPECT_EQ(FindRow(ed.Lists.Avail, 6), -1);
    EXPECT_EQ(ed.ModeList.text(), "Off");
    EXPECT_EQ(ed.Pri1List.index, 0);
    EXPECT_EQ(ed.Pri2List.index, 0);
    EXPECT_EQ(ed.RevertList.text(), "Time");
    // The timing values are in tenths of a second: 20, 30 and 31 show as 2.0, 3.0 and 3.1.
    EXPECT_EQ(ed.LookAList.text(), "2.0");
    EXPECT_EQ(ed.LookBList.text(), "3.0");
    EXPECT_EQ(ed.RxResumeList.text(), "3.1");
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.ScanTable[0].Used, 0);
}

TEST_F(ScanTest, MembersAreStoredWithTheFirstZoneThatListsTheirChannel) {
    Add(5);
    Add(9);
    ed.ModeList.index = 1;
    ed.ModeChanged();
    EXPECT_TRUE(ed.Pri1Enabled);
    ed.Pri1List.index = 3;  // 2430, 10320, CH5, CH9
    ASSERT_EQ(ed.Pri1List.textAt(3), "CH9");
    ed.LookAList.index = ed.LookAList.find("0.5");
    ed.LookBList.index = ed.LookBList.find("5.0");
    ed.RxResumeList.index = ed.RxResumeList.find("0.1");
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    const ScanInfo& s = Data.ScanTable[0];
    EXPECT_EQ(s.Used, 1);
    EXPECT_EQ(s.Members.Count, 2);
    // Channel 5 is index 4 and is tagged with zone 0. Channel 9 is index 8 and is tagged with zone
    // 1, the first zone that lists it, ahead of zone 3.
    EXPECT_EQ(s.Members.Channels[0], 4);
    EXPECT_EQ(s.Members.Channels[1], 8);
    EXPECT_EQ(s.Members.Zones[0], 0);
    EXPECT_EQ(s.Members.Zones[1], 1);
    // Unused slots stay -1 in both arrays.
    EXPECT_EQ(s.Members.Channels[2], -1);
    EXPECT_EQ(s.Members.Zones[2], -1);
    EXPECT_EQ(s.Options.PriorityMode, 1);
    EXPECT_EQ(s.Options.Priority1, 10);
    // 0.5, 5.0 and 0.1 seconds are stored as the tenths 5, 50 and 1.
    EXPECT_EQ(s.Options.Timing[0], 5);
    EXPECT_EQ(s.Options.Timing[1], 50);
    EXPECT_EQ(s.Options.Timing[2], 1);
}

TEST_F(ScanTest, PriorityChannelThatLeavesTheMembersFallsBackToOff) {
    Add(5);
    Add(9);
    ed.ModeList.index = 1;
    ed.ModeChanged();
    ed.Pri1List.index = 3;
    ed.Lists.MemberSel = 1;
    // Removing CH9, the chosen priority channel, resets Pri1List to Off. The commit then stores
    // Priority1 as 0.
    ed.Out();
    EXPECT_EQ(ed.Pri1List.text(), "Off");
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.ScanTable[0].Options.Priority1, 0);
}

TEST_F(ScanTest, RevertListFollowsThePriorityMode) {
    // Pairs of priority mode and the number of revert items it offers.
    const std::pair<int, int> offered[] = {{0, 4}, {1, 6}, {2, 6}, {3, 8}};
    for (auto [mode, count] : offered) {
        ed.ModeList.index = mode;
        ed.ModeChanged();
        EXPECT_EQ(ed.RevertList.count(), count) << mode;
    }
    ed.RevertList.index = ed.RevertList.find("Pri1");
    ed.RevertChanged();
    // The "Pri1" item maps to Revert 2.
    EXPECT_EQ(ed.Opt.Revert, 2);
    ed.ModeList.index = 0;
    ed.ModeChanged();
    // Mode 0 offers no "Pri1", so the choice falls back to Time and Revert 0.
    EXPECT_EQ(ed.RevertList.text(), "Time");
    EXPECT_EQ(ed.Opt.Revert, 0);
}

TEST_F(ScanTest, ClearedNameDisablesTheFrameAndStoresUnusedKeepingTheRecord) {
    ScanInfo& rec = Data.ScanTable[1];
    rec.Used = 1;
    rec.Name = "Old";
    rec.Options.ScanMode = 1;
    rec.Members.Count = 1;
    rec.Members.Channels[0] = 0;
    rec.Members.Zones[0] = 0;
    Open(3, 2);
    ed.Load();
    ASSERT_EQ(ed.Lists.Members.size(), 1u);
    ASSERT_EQ(ed.Commit(MoveRequest::Previous), CommitOutcome::Moved);  // stores, scan mode untouched
    EXPECT_EQ(Data.ScanTable[1].Options.ScanMode, 1);
    EXPECT_EQ(ed.RecordNo(), 1);

    Open(3, 2);
    ed.Load();
    ed.NameText = "";
    // NameChanged with an empty name disables the frame, and a name enables it again.
    ed.NameChanged();
    EXPECT_FALSE(ed.FrameEnabled);
    ed.NameText = "Old";
    ed.NameChanged();
    EXPECT_TRUE(ed.FrameEnabled);
    ed.NameText = "";
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    // Storing with an empty name only clears Used. The name and members stay in the table.
    EXPECT_EQ(Data.ScanTable[1].Used, 0);
    EXPECT_EQ(RTrimNul(Data.ScanTable[1].Name), "Old");
    EXPECT_EQ(Data.ScanTable[1].Members.Count, 1);
}

TEST_F(ScanTest, DuplicateNameIsRefusedAndStaleMembersAreDropped) {
    ScanInfo& other = Data.ScanTable[5];
    other.Used = 1;
    other.Name = "Taken";
    ScanInfo& rec = Data.ScanTable[0];
    rec.Used = 1;
    rec.Name = "Mine";
    rec.Members.Count = 2;
    rec.Members.Channels[0] = 5;  // channel 6 is in no zone
    rec.Members.Channels[1] = 1;
    ed.Load();
    // The load offers only the member whose channel is still in a zone.
    ASSERT_EQ(ed.Lists.Members.size(), 1u);
    ed.NameText = "Taken";
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Refused);
    EXPECT_EQ(ui.texts(), QStringList{"T99000"});
    // The refused commit leaves the stored count of 2.
    EXPECT_EQ(rec.Members.Count, 2);
    ed.NameText = "Mine";
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    // The successful commit writes only the kept member, channel index 1.
    EXPECT_EQ(rec.Members.Count, 1);
    EXPECT_EQ(rec.Members.Channels[0], 1);
}

}  // namespace
