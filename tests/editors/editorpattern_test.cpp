// The shared editor rules: caption, Previous/Next limits and the commit's
// move; the member-list pair.
#include <gtest/gtest.h>

#include "editors/editorpattern.h"
#include "editors/personeditor.h"
#include "editors_fixture.h"

namespace {

using edfix::EditorTest;
using namespace testdata;

TEST_F(EditorTest, CaptionAndPreviousNextLimits) {
    PersonEditor ed;
    struct Case {
        long n;
        bool prev, next;
    };
    for (const Case& c : {Case{1, false, true}, Case{2, true, true}, Case{250, true, false}}) {
        Open(1, c.n);
        ed.Load();
        EXPECT_EQ(ed.Caption(), QString("RadioID---%1").arg(c.n));
        EXPECT_EQ(ed.PrevEnabled(), c.prev) << c.n;
        EXPECT_EQ(ed.NextEnabled(), c.next) << c.n;
    }
    Open(1, 0);  // out of range: kept within the table
    ed.Load();
    EXPECT_EQ(ed.RecordNo(), 1);
}

TEST_F(EditorTest, NextStoresRedrawsTheRowAndShowsTheNextRecord) {
    Radio(1, "Second", 200);
    Open(1, 1);
    PersonEditor ed;
    ed.Load();
    ed.IdText = "100";
    ed.NameText = "First";
    EXPECT_EQ(ed.Commit(MoveRequest::Next), CommitOutcome::Moved);
    EXPECT_EQ(Data.PersonTable[0].RadioId, 100);
    EXPECT_EQ(Data.PersonTable[0].Used, 1);
    ASSERT_EQ(views.rows.size(), 1u);
    EXPECT_EQ(views.rows[0], std::make_pair(1, 1));
    EXPECT_EQ(EditRecordNo[1], 2);
    EXPECT_EQ(ed.Caption(), "RadioID---2");
    EXPECT_EQ(ed.IdText, "200");
    EXPECT_EQ(ed.NameText, "Second");

    EXPECT_EQ(ed.Commit(MoveRequest::Previous), CommitOutcome::Moved);
    EXPECT_EQ(EditRecordNo[1], 1);
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(EditRecordNo[1], 1);
    EXPECT_EQ(views.rows.size(), 2u);  // OK leaves the redraw to the main window
}

ListRow Row(int n, const QString& name) { return MakeListRow(n, name, n); }

TEST_F(EditorTest, MemberPairMovesSortsAndReportsMissingSelections) {
    MemberPair p(2);
    p.Avail = {Row(3, "c"), Row(1, "b"), Row(2, "a")};
    EXPECT_EQ(p.In(), kMsgNothingToAdd);
    EXPECT_EQ(p.Out(), kMsgNothingToRemove);
    EXPECT_EQ(p.Order(2), kMsgNothingToAdd);
    EXPECT_EQ(ui.texts(), QStringList({"T99002", "T99003", "T99002"}));

    p.AvailSel = 2;  // the last row: the first takes the selection
    EXPECT_EQ(p.In(), 0);
    EXPECT_EQ(p.AvailSel, 0);
    p.AvailSel = 0;  // a middle row: the row after it takes the selection
    EXPECT_EQ(p.In(), 0);
    EXPECT_EQ(p.AvailSel, 0);
    ASSERT_EQ(p.Members.size(), 2u);
    EXPECT_EQ(p.MemberChannel(0), 2);
    EXPECT_EQ(p.MemberChannel(1), 3);
    EXPECT_EQ(p.In(), 0);  // at the limit: nothing, no message
    EXPECT_EQ(p.Members.size(), 2u);
    EXPECT_EQ(ui.shown.size(), 3u);

    p.MemberSel = 1;
    p.Order(2);  // up
    EXPECT_EQ(p.MemberChannel(0), 3);
    EXPECT_EQ(p.MemberSel, 0);
    p.Order(2);  // already first: nothing
    EXPECT_EQ(p.MemberChannel(0), 3);
    p.Order(0);  // by number; the selection follows its row
    EXPECT_EQ(p.MemberChannel(0), 2);
    EXPECT_EQ(p.MemberSel, 1);
    p.Order(1);  // by name: "a" (2) before "c" (3)
    EXPECT_EQ(p.MemberChannel(0), 2);

    p.MemberSel = 0;  // a single available row left after this one moves out
    EXPECT_EQ(p.Out(), 0);
    EXPECT_EQ(p.Avail.size(), 2u);
    EXPECT_EQ(p.Avail.back().Text, "2");
}

}  // namespace
