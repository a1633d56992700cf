// The group-call list editor: the two kept-sorted contact lists, the clash
// report, the store with its upkeep, and the frame shared by the editors.
#include <gtest/gtest.h>

#include "editors/gcalleditor.h"
#include "listeditor_fixture.h"

namespace {

using edfix::ListEditorTest;
using namespace testdata;

// Tests GCallEditor on table 15 with the ListEditorTest fixture. Each test fills the contact and
// group-list tables, opens a record with Open and calls Load, which fills NameText and the Avail
// and Members rows. In and Out move the row chosen by AvailSel or MemberSel, and Commit writes
// Data.GCallTable and reports Moved, Closed or Refused. Messages are read back through ui.texts()
// and redraws through views. RowOf returns the index of the first row whose item text is name, or
// -1 when there is none.
int RowOf(const ListRows& rows, const QString& name) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Text == name) return static_cast<int>(i);
    return -1;
}

TEST_F(ListEditorTest, GroupListFrameLimitsAndPreviousStores) {
    GroupContact(0, "A", 100);
    GCallEditor ed;
    Open(15, 1);
    ed.Load();
    // The caption is the language text 21500 ("GroupList"), then "---", then the record number.
    EXPECT_EQ(ed.Caption(), "GroupList---1");
    EXPECT_FALSE(ed.PrevEnabled());
    EXPECT_TRUE(ed.NextEnabled());
    // Record 250 is the highest the frame reaches here, so Next is off.
    Open(15, 250);
    ed.Load();
    EXPECT_FALSE(ed.NextEnabled());

    Open(15, 2);
    ed.Load();
    ed.Lists.AvailSel = 0;
    ed.Lists.In();
    // Previous first stores record 2, which is index 1, and then moves to record 1. The stored row
    // is redrawn as the pair (15, 2), and EditRecordNo[15] follows the new record number.
    ASSERT_EQ(ed.Commit(MoveRequest::Previous), CommitOutcome::Moved);
    EXPECT_EQ(Data.GCallTable[1].Used, 1);
    EXPECT_EQ(Data.GCallTable[1].Count, 1);
    EXPECT_EQ(Data.GCallTable[1].Members[0], 0);
    ASSERT_FALSE(views.rows.empty());
    EXPECT_EQ(views.rows.back(), std::make_pair(15, 2));
    EXPECT_EQ(ed.RecordNo(), 1);
    EXPECT_EQ(EditRecordNo[15], 1);
    EXPECT_FALSE(ed.PrevEnabled());
}

TEST_F(ListEditorTest, GroupListsAreShownAndStoredInNameOrderIgnoringCase) {
    GroupContact(0, "bravo", 2);
    GroupContact(1, "Alpha", 3);
    GroupContact(2, "Charlie", 1);
    GroupContact(3, "alpha", 9);  // Alpha but for case: after it by number
    Contact(4, "Private", 2, 0);  // not a group contact: never offered
    Open(15, 1);
    GCallEditor ed;
    ed.Load();
    // Available rows are sorted by name without regard to case. Contact 4 is a private call type,
    // so it never appears.
    EXPECT_EQ(Texts(ed.Lists.Avail), QStringList({"Alpha", "alpha", "bravo", "Charlie"}));
    EXPECT_EQ(ed.NameText, "Group List 1");
    // Moved in bravo, Charlie, Alpha: the members keep name order.
    for (const char* name : {"bravo", "Charlie", "Alpha"}) {
        ed.Lists.AvailSel = RowOf(ed.Lists.Avail, name);
        ed.Lists.In();
    }
    EXPECT_EQ(Texts(ed.Lists.Members), QStringList({"Alpha", "bravo", "Charlie"}));
    // Alpha has the number 3, so its row key is "M3" and its Name column holds "3".
    EXPECT_EQ(ed.Lists.Members[0].Key, "M3");
    EXPECT_EQ(ed.Lists.Members[0].Name, "3");
    // Out puts the contact back at its place among the available ones.
    ed.Lists.MemberSel = 1;
    // MemberSel 1 is bravo. Out returns it to Avail after "alpha", keeping the name order.
    ed.Lists.Out();
    EXPECT_EQ(Texts(ed.Lists.Avail), QStringList({"alpha", "bravo"}));
    ed.Lists.MemberSel = -1;
    ed.Lists.AvailSel = 1;
    ed.Lists.In();
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    const GCallInfo& g = Data.GCallTable[0];
    EXPECT_EQ(g.Used, 1);
    EXPECT_EQ(RTrimNul(g.Name), "Group List 1");
    ASSERT_EQ(g.Count, 3);
    // The slots hold contact table indices in name order: Alpha is index 1, bravo is 0 and Charlie
    // is 2.
    EXPECT_EQ(g.Members[0], 1);
    EXPECT_EQ(g.Members[1], 0);
    EXPECT_EQ(g.Members[2], 2);
}

TEST_F(ListEditorTest, GroupListMoveMessagesAndTheLimit) {
    // The names are zero-padded to C00 through C65, so name order and number order agree.
    for (int i = 0; i < 66; ++i) GroupContact(i, QString("C%1").arg(i, 2, 10, QChar('0')), 1000 + i);
    Open(15, 1);
    GCallEditor ed;
    ed.Load();
    // With no row chosen, In and Out return their message constants and show them as texts 99002
    // and 99003.
    EXPECT_EQ(ed.Lists.In(), kMsgNothingToAdd);
    EXPECT_EQ(ed.Lists.Out(), kMsgNothingToRemove);
    EXPECT_EQ(ui.texts(), QStringList({"T99002", "T99003"}));
    for (int k = 0; k < 64; ++k) {
        ed.Lists.AvailSel = 0;
        ed.Lists.In();
    }
    ASSERT_EQ(ed.Lists.Members.size(), 64u);
    ed.Lists.AvailSel = 0;
    // Members cap at 64. The extra In returns 0 and shows no message, so ui.texts() stays at two.
    EXPECT_EQ(ed.Lists.In(), 0);  // the 65th does nothing and says nothing
    EXPECT_EQ(ed.Lists.Members.size(), 64u);
    // 66 contacts minus the 64 members leaves 2 available.
    EXPECT_EQ(ed.Lists.Avail.size(), 2u);
    EXPECT_EQ(ui.texts().size(), 2);
}

TEST_F(ListEditorTest, GroupListDeletedFromTheGridComesBackWithItsMembers) {
    GroupContact(0, "A", 100);
    GroupContact(1, "B", 101);
    GCallInfo& g = GroupList(0, "Old", {1});
    g.Used = 0;  // deleted: members kept
    Open(15, 1);
    GCallEditor ed;
    ed.Load();
    // A list that is out of use opens with the default name rather than its stored "Old", but its
    // stored members still load.
    EXPECT_EQ(ed.NameText, "Group List 1");
    EXPECT_EQ(Texts(ed.Lists.Members), QStringList({"B"}));
    EXPECT_EQ(Texts(ed.Lists.Avail), QStringList({"A"}));
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    // Committing puts the record back in use under the default name.
    EXPECT_EQ(g.Used, 1);
    EXPECT_EQ(RTrimNul(g.Name), "Group List 1");
}

TEST_F(ListEditorTest, GroupListEmptiedGoesOutOfUseAndChannelsLoseIt) {
    GroupContact(0, "A", 100);
    GroupList(0, "Keep", {0});
    Data.GCallTable[0].Members[5] = 77;  // beyond the count: left alone
    CHInfo& ch = Channel(3, "CH");
    ch.RxGroupList = 1;
    Open(15, 1);
    GCallEditor ed;
    ed.Load();
    EXPECT_EQ(ed.NameText, "Keep");
    ed.Lists.MemberSel = 0;
    ed.Lists.Out();
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    const GCallInfo& g = Data.GCallTable[0];
    EXPECT_EQ(g.Used, 0);
    EXPECT_EQ(g.Count, 0);
    // Going out of use resets the name to 35 blanks, the full width of the field.
    EXPECT_EQ(g.Name.raw(), QString(35, ' '));
    EXPECT_EQ(g.Members[0], 0);  // members are left as they were
    EXPECT_EQ(g.Members[5], 77);
    // The channel's RxGroupList of 1 refers to this first list and is cleared. Channel grid 0 is
    // then redrawn.
    EXPECT_EQ(ch.RxGroupList, 0);
    EXPECT_EQ(views.grids, std::vector<int>({0}));  // the channel grid is redrawn
}

TEST_F(ListEditorTest, GroupListNamesUniqueByteLimitedAndDefaulted) {
    GroupContact(0, "A", 100);
    GroupContact(1, "B", 101);
    GroupList(0, "Taken", {0});
    GroupList(1, "Mine", {1});
    Open(15, 2);
    GCallEditor ed;
    ed.Load();
    ed.NameText = "Taken";
    // A name that another used list has is refused with text 99000, and nothing is written.
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Refused);
    EXPECT_EQ(ui.texts(), QStringList({"T99000"}));
    EXPECT_EQ(RTrimNul(Data.GCallTable[1].Name), "Mine");
    ed.NameText = "Mine";  // its own name passes
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    ed.Load();
    // An empty name stores the default "Group List 1", even though this is record 2.
    ed.NameText = "";  // empty: the default name
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(RTrimNul(Data.GCallTable[1].Name), "Group List 1");
    ed.Load();
    // 36 characters are cut to the 35 the field holds.
    ed.NameText = QString(36, 'x');
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(RTrimNul(Data.GCallTable[1].Name), QString(35, 'x'));
}

TEST_F(ListEditorTest, GroupListOffersTheGroupContactOfANumberSharedWithAPrivateOne) {
    Contact(0, "Pers", 500, 0);
    GroupContact(1, "Grp", 500);
    Open(15, 1);
    GCallEditor ed;
    ed.Load();
    // Only the group contact with number 500 is offered, not the private one that shares it.
    ASSERT_EQ(Texts(ed.Lists.Avail), QStringList({"Grp"}));
    ed.Lists.AvailSel = 0;
    ed.Lists.In();
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    // The stored member is contact index 1, and nothing is reported.
    EXPECT_EQ(Data.GCallTable[0].Members[0], 1);
    EXPECT_TRUE(ui.texts().isEmpty());
}

TEST_F(ListEditorTest, GroupListClashOfTwoAvailableContactsNamesBoth) {
    GroupContact(2, "X", 500);
    GroupContact(7, "Y", 500);
    GroupContact(8, "Z", 501);
    Open(15, 1);
    GCallEditor ed;
    ed.Load();
    EXPECT_TRUE(ed.ContactListError);
    // The message joins text 12005 and text 10500 from the fixture language file with the clash
    // number 500 and the record numbers 3 and 8, which are indices 2 and 7 plus one.
    EXPECT_EQ(ui.texts(), QStringList({"Show Contact List Error:500\nContacts No.-3  No.-8"}));
    EXPECT_EQ(Texts(ed.Lists.Avail), QStringList({"X"}));  // the filling stopped at the clash
    EXPECT_EQ(ed.NameText, "Group List 1");

    // In a list that has one of them, the other is simply not offered.
    GroupList(1, "L", {7});
    // List 2 already holds Y (index 7), so X is left out without an error. Only Z, a different
    // number, is offered.
    Open(15, 2);
    ui.shown.clear();
    ed.Load();
    EXPECT_FALSE(ed.ContactListError);
    EXPECT_EQ(Texts(ed.Lists.Members), QStringList({"Y"}));
    EXPECT_EQ(Texts(ed.Lists.Avail), QStringList({"Z"}));
    EXPECT_TRUE(ui.texts().isEmpty());
}

TEST_F(ListEditorTest, GroupListNamingAContactTwiceCannotBeEdited) {
    GroupContact(4, "Dup", 600);
    GroupContact(5, "Other", 601);
    GroupList(0, "L", {4, 4});
    Open(15, 1);
    GCallEditor ed;
    ed.Load();
    EXPECT_TRUE(ed.ContactListError);
    // A contact named twice in one list gives the error with no numbers. Members shows Dup once,
    // and Avail is still filled.
    EXPECT_EQ(ui.texts(), QStringList({"Show Contact List Error"}));
    EXPECT_EQ(Texts(ed.Lists.Members), QStringList({"Dup"}));
    EXPECT_EQ(Texts(ed.Lists.Avail), QStringList({"Other"}));  // still filled

    // With another record of that type and number (even unused), the member
    // list's message names both.
    GroupContact(9, "Twin", 600).Used = 0;
    ui.shown.clear();
    ed.Load();
    // The numbers are 10 for index 9 and 5 for index 4, both one-based.
    EXPECT_EQ(ui.texts(), QStringList({"Show Contact List Error:600\nContacts No.10,5"}));
    // FindClashingContact returns the index of the other record with the same number, or -1 when
    // there is none.
    EXPECT_EQ(GCallEditor::FindClashingContact(4), 9);
    EXPECT_EQ(GCallEditor::FindClashingContact(5), -1);
}

TEST_F(ListEditorTest, GroupListKeepsOnlyValidMembers) {
    GroupContact(0, "A", 100);
    GroupContact(1, "Gone", 101).Used = 0;
    // Only index 0 survives the load: -5, 10000 and 123456 are out of range, and index 1 is
    // unused.
    GCallInfo& g = GroupList(0, "L", {-5, 0, 10000, 1, 123456});
    g.Count = 300;  // a damaged count stays within the slots
    Open(15, 1);
    GCallEditor ed;
    ed.Load();
    EXPECT_FALSE(ed.ContactListError);
    EXPECT_EQ(Texts(ed.Lists.Members), QStringList({"A"}));
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    // The commit rewrites the count from the kept members, so the damaged 300 becomes 1.
    EXPECT_EQ(g.Count, 1);
    EXPECT_EQ(g.Members[0], 0);
}

TEST_F(ListEditorTest, GroupListDropsAMemberWhoseContactChangedBeforeTheStore) {
    GroupContact(0, "A", 100);
    GroupContact(1, "B", 101);
    GroupList(0, "L", {0, 1});
    Open(15, 1);
    GCallEditor ed;
    ed.Load();
    // The change comes after Load, so Commit itself checks the call type again and drops B.
    Data.ContactTable[1].CallType = 0;  // no longer a group contact
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.GCallTable[0].Count, 1);
    EXPECT_EQ(Data.GCallTable[0].Members[0], 0);
}

}  // namespace
