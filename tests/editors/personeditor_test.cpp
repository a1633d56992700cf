// The radio-ID editor: ID rules, uniqueness, unused entries and the upkeep.
#include <gtest/gtest.h>

#include "editors/personeditor.h"
#include "editors_fixture.h"

namespace {

using edfix::EditorTest;
using namespace testdata;

// Tests PersonEditor on table 1, the radio IDs. IdLostFocus normalises the number typed into
// IdText. Commit refuses a used ID with text 99001 and a used name with text 99000, writing
// nothing and not moving. It gives an empty or blank name a default, and an empty ID marks the
// entry unused. After each store, every used channel's RadioId points at the first radio ID in
// use.
TEST_F(EditorTest, RadioIdLeavingTheBoxNormalisesTheNumber) {
    PersonEditor ed;
    // Leading zeros go, 0 becomes 1, anything above 16776415 becomes 16776415, and text that is
    // not a number empties the box.
    const std::pair<const char*, const char*> cases[] = {
        {"00012", "12"}, {"0", "1"}, {"99999999", "16776415"}, {"16776415", "16776415"}, {"", ""}, {"abc", ""},
    };
    for (auto [in, out] : cases) {
        ed.IdText = in;
        ed.IdLostFocus();
        EXPECT_EQ(ed.IdText, out) << in;
    }
}

TEST_F(EditorTest, RadioIdDuplicatesAreRefusedWithNothingStored) {
    Radio(0, "Base", 100);
    Open(1, 2);
    PersonEditor ed;
    ed.Load();
    ed.IdText = "100";
    ed.NameText = "Other";
    EXPECT_EQ(ed.Commit(MoveRequest::Next), CommitOutcome::Refused);
    EXPECT_EQ(ui.texts(), QStringList{"T99001"});
    // A refused Next stays on record 2.
    EXPECT_EQ(ed.RecordNo(), 2);

    ed.IdText = "101";
    ed.NameText = "Base  ";  // trailing blanks do not count
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Refused);
    EXPECT_EQ(ui.texts().last(), "T99000");
    EXPECT_EQ(Data.PersonTable[1].Used, 0);
    // Neither refusal stored anything, so no row was redrawn.
    EXPECT_TRUE(views.rows.empty());

    ed.NameText = "base";  // names are case-sensitive
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(RTrimNul(Data.PersonTable[1].Name), "base");
}

TEST_F(EditorTest, RadioIdEmptyNameGetsDefaultAndColourCodeIsKept) {
    Radio(0, "Radio 1", 5).ColourCode = 9;
    Open(1, 1);
    PersonEditor ed;
    ed.Load();
    // ColourIndex shows the stored ColourCode, and the commit writes it back unchanged.
    EXPECT_EQ(ed.ColourIndex, 9);
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.PersonTable[0].ColourCode, 9);

    Open(1, 7);
    ed.Load();
    EXPECT_EQ(ed.NameText, "");  // empty until the box gets the focus
    ed.NameGotFocus();
    // The default name skips "Radio 1" because record 1 already has it.
    EXPECT_NE(ed.NameText, "Radio 1");
    EXPECT_TRUE(ed.NameText.startsWith("Radio "));
    ed.NameText = "   ";  // blanks only count as empty
    ed.IdText = "6";
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_NE(RTrimNul(Data.PersonTable[6].Name), "Radio 1");
    EXPECT_TRUE(RTrimNul(Data.PersonTable[6].Name).startsWith("Radio "));
    // A new record gets ColourCode 0.
    EXPECT_EQ(Data.PersonTable[6].ColourCode, 0);
}

TEST_F(EditorTest, RadioIdUsedStateChangesMoveTheChannels) {
    Channel(0, "A").RadioId = 1;
    Channel(1, "B").RadioId = 0;
    Open(1, 2);
    PersonEditor ed;
    ed.Load();
    ed.IdText = "77";
    ed.NameText = "Only";
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    // The first radio ID in use: every used channel takes it.
    EXPECT_EQ(Data.CHTable[0].RadioId, 1);
    // Record 2 is PersonTable index 1. Channel B had RadioId 0 and channel A already had 1; both
    // now hold 1.
    EXPECT_EQ(Data.CHTable[1].RadioId, 1);

    Radio(4, "Five", 55);
    ed.Load();
    ed.IdText = "";
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.PersonTable[1].Used, 0);
    EXPECT_EQ(RTrimNul(Data.PersonTable[1].Name), "Only");  // kept behind the flag
    // With index 1 unused, index 4 is the first used entry, so both channels move to 4.
    EXPECT_EQ(Data.CHTable[0].RadioId, 4);
    EXPECT_EQ(Data.CHTable[1].RadioId, 4);
}

}  // namespace
