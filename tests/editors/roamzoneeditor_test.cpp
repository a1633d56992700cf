// The roaming zone editor: default name, compaction on show, several rows
// moved in at once, the order buttons and the store.
#include <gtest/gtest.h>

#include "editors/roamzoneeditor.h"
#include "listeditor_fixture.h"

namespace {

using edfix::ListEditorTest;
using namespace testdata;

TEST_F(ListEditorTest, RoamZoneFrameLimits) {
    RoamZoneEditor ed;
    Open(6, 1);
    ed.Load();
    EXPECT_EQ(ed.Caption(), "RoamZone---1");
    EXPECT_FALSE(ed.PrevEnabled());
    Open(6, 63);
    ed.Load();
    EXPECT_TRUE(ed.PrevEnabled());
    EXPECT_TRUE(ed.NextEnabled());
    ASSERT_EQ(ed.Commit(MoveRequest::Next), CommitOutcome::Moved);
    EXPECT_EQ(ed.RecordNo(), 64);
    EXPECT_FALSE(ed.NextEnabled());
}

TEST_F(ListEditorTest, RoamZoneUnusedOpensWithAFreeDefaultNameAndEveryUsedChannel) {
    RoamChannel(4, "E");
    RoamChannel(1, "B");
    RoamZone(0, "Roam Zone 1", {1});
    Data.RomaZoneTable[1].Name = "Roam Zone 2";  // not in use: does not count
    Open(6, 3);
    RoamZoneEditor ed;
    ed.Load();
    EXPECT_EQ(ed.NameText, "Roam Zone 2");
    EXPECT_EQ(Texts(ed.Lists.Avail), QStringList({"2", "5"}));
    EXPECT_TRUE(ed.Lists.Members.empty());
    // The own record's name does not count either.
    Open(6, 1);
    ed.Load();
    ed.NameText = "";
    ed.NameGotFocus();
    EXPECT_EQ(ed.NameText, "Roam Zone 1");
}

TEST_F(ListEditorTest, RoamZoneShowCompactsTheStoredMembersAtOnce) {
    for (int c : {0, 1, 2}) RoamChannel(c, QString("R%1").arg(c));
    RomaZoneInfo& z = RoamZone(0, "Z", {2, 0, 2, -1, 9});  // repeat, gap, unused channel
    Open(6, 1);
    RoamZoneEditor ed;
    ed.Load();
    EXPECT_EQ(z.Members.Count, 3);  // compacted in the table, whatever follows
    EXPECT_EQ(Texts(ed.Lists.Members), QStringList({"3", "1"}));
    EXPECT_EQ(Texts(ed.Lists.Avail), QStringList({"2"}));
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(z.Members.Count, 2);
    EXPECT_EQ(z.Members.Members[0], 2);
    EXPECT_EQ(z.Members.Members[1], 0);
    for (int s = 2; s < kRomaZoneMemberCount; ++s) EXPECT_EQ(z.Members.Members[static_cast<size_t>(s)], -1);
    EXPECT_EQ(z.Name.raw(), QString("Z") + QChar(0) + QString(14, ' '));
}

TEST_F(ListEditorTest, RoamZoneMovesTheSelectedRowsThatFit) {
    std::initializer_list<int> none{};
    RomaZoneInfo& z = RoamZone(0, "Z", none);
    for (int c = 0; c < 62; ++c) {
        RoamChannel(c, QString("M%1").arg(c));
        z.Members.Members[static_cast<size_t>(c)] = static_cast<int16_t>(c);
    }
    z.Members.Count = 62;
    for (int c = 62; c < 69; ++c) RoamChannel(c, QString("A%1").arg(c));
    Open(6, 1);
    RoamZoneEditor ed;
    ed.Load();
    ASSERT_EQ(Texts(ed.Lists.Avail), QStringList({"63", "64", "65", "66", "67", "68", "69"}));
    ed.Lists.AvailChosen = {1, 2, 4, 5, 6};
    ed.Lists.AvailSel = 1;  // the current row moves: the next that stays takes over
    EXPECT_EQ(ed.Lists.In(), 0);
    EXPECT_EQ(ed.Lists.Members.size(), 64u);
    EXPECT_EQ(ed.Lists.Members[62].Text, "64");
    EXPECT_EQ(ed.Lists.Members[63].Text, "65");
    EXPECT_EQ(Texts(ed.Lists.Avail), QStringList({"63", "66", "67", "68", "69"}));
    EXPECT_EQ(ed.Lists.AvailSel, 1);                         // "66"
    EXPECT_EQ(ed.Lists.AvailChosen, std::vector<int>({2, 3, 4}));  // still selected
    EXPECT_EQ(ed.Lists.In(), 0);  // full: nothing more moves
    EXPECT_EQ(ed.Lists.Avail.size(), 5u);
    EXPECT_TRUE(ui.texts().isEmpty());
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(z.Members.Count, 64);
    EXPECT_EQ(z.Members.Members[63], 64);

    // The last rows moving: the first that stays before them takes over.
    RoamZone(1, "Y", none);
    Open(6, 2);
    ed.Load();
    ed.Lists.AvailChosen = {67, 68};
    ed.Lists.AvailSel = 68;
    ed.Lists.In();
    EXPECT_EQ(ed.Lists.AvailSel, 0);
    ed.Lists.AvailChosen.clear();
    EXPECT_EQ(ed.Lists.In(), kMsgNothingToAdd);
}

TEST_F(ListEditorTest, RoamZoneOrderButtons) {
    for (int c = 0; c < 4; ++c) RoamChannel(c, QStringList({"Charlie", "Alpha", "bravo", "Delta"})[c]);
    RoamZone(0, "Z", {3, 0, 1, 2});
    Open(6, 1);
    RoamZoneEditor ed;
    ed.Load();
    EXPECT_EQ(ed.Lists.Order(2), kMsgNothingToAdd);
    EXPECT_EQ(ed.Lists.Order(3), kMsgNothingToAdd);
    EXPECT_EQ(ui.texts(), QStringList({"T99002", "T99002"}));
    ed.Lists.MemberSel = 1;
    ed.Lists.Order(3);
    ed.Lists.Order(2);
    EXPECT_EQ(Texts(ed.Lists.Members), QStringList({"4", "1", "2", "3"}));  // back in place
    EXPECT_EQ(ed.Lists.MemberSel, 1);
    ed.Lists.MemberSel = 0;
    ed.Lists.Order(2);  // Up on the first does nothing
    EXPECT_EQ(ed.Lists.MemberSel, 0);
    ed.Lists.Order(1);  // by name, ignoring case
    EXPECT_EQ(Texts(ed.Lists.Members), QStringList({"2", "3", "1", "4"}));
    EXPECT_EQ(ed.Lists.MemberSel, 3);  // the selection follows its row
    ed.Lists.Order(0);
    EXPECT_EQ(Texts(ed.Lists.Members), QStringList({"1", "2", "3", "4"}));

    // Out goes back in number order while the available list keeps it, to
    // the end once a sort button was used.
    ed.Lists.MemberSel = 2;
    ed.Lists.Out();
    ed.Lists.MemberSel = 0;
    ed.Lists.Out();
    EXPECT_EQ(Texts(ed.Lists.Avail), QStringList({"1", "3"}));
    ed.Lists.Order(5);  // by name: bravo before Charlie
    EXPECT_EQ(Texts(ed.Lists.Avail), QStringList({"3", "1"}));
    ed.Lists.MemberSel = 1;
    ed.Lists.Out();
    EXPECT_EQ(Texts(ed.Lists.Avail), QStringList({"3", "1", "4"}));
    ed.Lists.MemberSel = 0;
    ed.Lists.Out();
    EXPECT_EQ(Texts(ed.Lists.Avail), QStringList({"3", "1", "4", "2"}));
}

TEST_F(ListEditorTest, RoamZoneBlankNameOrNoMemberMarksItUnused) {
    RoamChannel(0, "A");
    RoamZone(0, "Keep", {0});
    RoamZone(1, "Other", {0});
    Open(6, 1);
    RoamZoneEditor ed;
    ed.Load();
    ed.NameText = "   ";
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.RomaZoneTable[0].Used, 0);
    EXPECT_EQ(RTrimNul(Data.RomaZoneTable[0].Name), "Keep");
    EXPECT_EQ(Data.RomaZoneTable[0].Members.Count, 1);

    Open(6, 2);
    ed.Load();
    ed.Lists.MemberSel = 0;
    ed.Lists.Out();
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.RomaZoneTable[1].Used, 0);
    EXPECT_EQ(Data.RomaZoneTable[1].Members.Count, 1);
}

TEST_F(ListEditorTest, RoamZoneNamesMustDiffer) {
    RoamChannel(0, "A");
    RoamZone(0, "Taken", {0});
    RoamZone(1, "Mine", {0});
    Open(6, 2);
    RoamZoneEditor ed;
    ed.Load();
    ed.NameText = "Taken";
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Refused);
    EXPECT_EQ(ui.texts(), QStringList({"T99000"}));
    EXPECT_EQ(RTrimNul(Data.RomaZoneTable[1].Name), "Mine");
    ed.NameText = "Mine";
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    ed.Load();
    ed.NameText = QString(16, 'n');  // a full name has no room for the NUL
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.RomaZoneTable[1].Name.raw(), QString(16, 'n'));
}

}  // namespace
