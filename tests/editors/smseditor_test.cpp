// The message editor: preset messages and the message boxes.
#include <gtest/gtest.h>

#include "editors/smseditor.h"
#include "editors_fixture.h"

namespace {

using edfix::EditorTest;
using namespace testdata;

// A preset holding text is stored with Number, Code1 and Code2 reset to 0. One holding only blanks
// and line breaks is marked unused, and the table keeps its earlier text.
TEST_F(EditorTest, PresetMessageStoresOrGoesUnused) {
    SMSInfo& m = Data.SMSTable[0];
    m.Used = 1;
    m.Number = 77;
    m.Code1 = 1;
    m.Code2 = 2;
    m.Text = "old";
    Open(12, 1);
    SmsEditor ed(12);
    ed.Load();
    EXPECT_EQ(ed.Caption(), "Preset---1");
    EXPECT_FALSE(ed.ReadOnly());
    ed.ContentText = "Hello\r\nthere";
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(RTrimNul(m.Text), "Hello\r\nthere");
    EXPECT_EQ(m.Number, 0);
    EXPECT_EQ(m.Code1, 0);
    EXPECT_EQ(m.Code2, 0);

    // Spaces and CR LF pairs alone count as empty, so Used drops to 0 while Text stays
    // "Hello\r\nthere".
    ed.ContentText = "  \r\n \r\n  ";
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(m.Used, 0);
    EXPECT_EQ(RTrimNul(m.Text), "Hello\r\nthere");
}

// Box 9 is an inbox and is read-only. Text typed into ContentText is dropped on Next and Previous,
// so the whole data set still equals the copy taken before.
TEST_F(EditorTest, MessageBoxesAreOnlyBrowsed) {
    Data.SMSBox1Table[0].Used = 1;
    Data.SMSBox1Table[0].Text = "in";
    Data.SMSBox1Table[0].Code1 = 1;
    const DataSet before = Data;
    Open(9, 1);
    SmsEditor ed(9);
    ed.Load();
    EXPECT_TRUE(ed.ReadOnly());
    EXPECT_EQ(ed.Caption(), "Inbox---1");
    EXPECT_EQ(ed.ContentText, "in");
    EXPECT_EQ(ed.StatusList.index, 1);
    EXPECT_TRUE(ed.StatusVisible);
    ed.ContentText = "changed";
    ASSERT_EQ(ed.Commit(MoveRequest::Next), CommitOutcome::Moved);
    ASSERT_EQ(ed.Commit(MoveRequest::Previous), CommitOutcome::Moved);
    EXPECT_TRUE(Data == before);
    // Opened at record 100, the editor has Next disabled.
    Open(9, 100);
    ed.Load();
    EXPECT_FALSE(ed.NextEnabled());
}

}  // namespace
