// The analog address-book editor.
#include <gtest/gtest.h>

#include "editors/cbeditor.h"
#include "editors_fixture.h"

namespace {

using edfix::EditorTest;
using namespace testdata;

TEST_F(EditorTest, AddressBookKeepsTheNumberAsTyped) {
    CBInfo& twelve = Data.CBTable[1];
    twelve.Used = 1;
    twelve.Digits = QString("12") + QChar(0);
    twelve.DigitCount = 2;
    twelve.Name = "Twelve";
    Open(4, 1);
    CBEditor ed;
    ed.Load();
    ed.NumberText = "0012";
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);  // differs from "12"
    EXPECT_EQ(Data.CBTable[0].DigitCount, 4);
    EXPECT_EQ(RTrimNul(Data.CBTable[0].Digits), "0012");

    Open(4, 3);  // a second entry with an empty name
    ed.Load();
    ed.NumberText = "12345678901234";
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Refused);
    EXPECT_EQ(ui.texts(), QStringList{"T99000"});
    ed.NameText = "Fourteen";
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.CBTable[2].Digits.raw(), "12345678901234");  // no room for the NUL
    ed.Load();
    EXPECT_EQ(ed.NumberText, "12345678901234");

    ed.NumberText = "0012";
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Refused);
    EXPECT_EQ(ui.texts().last(), "T99001");

    ed.NumberText = "";  // clearing the number: unused, data kept
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.CBTable[2].Used, 0);
    EXPECT_EQ(RTrimNul(Data.CBTable[2].Name), "Fourteen");
}

// A number read from a file or the radio may hold DTMF letters that no key of
// the number box types: it stays as stored until the user changes it, and a
// typed text that is no number is still emptied.
TEST_F(EditorTest, AddressBookKeepsAStoredNumberNoKeyTypes) {
    CBInfo& rec = Data.CBTable[0];
    rec.Used = 1;
    rec.Digits = QString("0123456789ABCD");
    rec.DigitCount = 14;
    rec.Name = QString("Dispatch") + QChar(0);
    const CBInfo stored = rec;
    Open(4, 1);
    CBEditor ed;
    ed.Load();
    ed.NumberLostFocus();
    EXPECT_EQ(ed.NumberText, "0123456789ABCD");
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.CBTable[0], stored);

    ed.Load();
    ed.NumberText = "0123456789ABC";  // one letter taken away: the user's text
    ed.NumberLostFocus();
    EXPECT_EQ(ed.NumberText, "");
}

}  // namespace
