// The contact editor: default names, the number rule, call types, hidden
// items and the contact upkeep.
#include <gtest/gtest.h>

#include "common/featureflags.h"
#include "editors/contacteditor.h"
#include "editors_fixture.h"

namespace {

using edfix::EditorTest;
using namespace testdata;

// The fixture gives each test one ContactEditor. OpenContact points grid 5 at record n and then
// loads it. Load has to come after Open because it reads the record number that Open sets.
class ContactTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // Every extension flag is cleared and SameName is set to 0. Each test therefore starts
        // with two ring items, the extra texts hidden and repeated names refused, unless the test
        // sets these itself.
        InitExtFlags.fill(0);
        SameName = 0;
    }
    void OpenContact(long n) {
        Open(5, n);
        ed.Load();
    }
    ContactEditor ed;
};

// Table index 0 is record 1, so "Contact 1" is in use. Next from it lands on the unused record 2.
// That record shows the default name built from its record number, an empty number box and call
// type 1. Its ring list is disabled.
TEST_F(ContactTest, NewContactOpensAsGroupCallWithDefaultName) {
    Contact(0, "Contact 1", 5, 0);
    OpenContact(1);
    ASSERT_EQ(ed.Commit(MoveRequest::Next), CommitOutcome::Moved);  // from a used one
    EXPECT_EQ(ed.NumberText, "");
    EXPECT_EQ(ed.NameText, "Contact 2");
    EXPECT_EQ(ed.CallTypeList.index, 1);
    EXPECT_EQ(ed.RingList.index, 0);
    EXPECT_FALSE(ed.RingEnabled);
    EXPECT_TRUE(ed.NumberEnabled);
    EXPECT_EQ(ed.Extra[0], "");
    // With flag 8 clear the ring list offers only two items.
    EXPECT_EQ(ed.RingList.count(), 2);
}

// The number rule runs when the box loses focus. 99999999 and 16776416, one above the limit, are
// both clamped to 16776415. "000123" loses its leading zeros, and an empty box stays empty.
TEST_F(ContactTest, NumberRuleNormalisesAndHandlesTheAllCallNumber) {
    OpenContact(1);
    const std::pair<const char*, const char*> cases[] = {
        {"99999999", "16776415"}, {"000123", "123"}, {"", ""}, {"16776416", "16776415"},
    };
    for (auto [in, out] : cases) {
        ed.NumberText = in;
        ed.NumberLostFocus();
        EXPECT_EQ(ed.NumberText, out) << in;
    }
    // Typing the all-call number switches the call type to index 2 and disables the number box.
    ed.NumberText = "16777215";
    ed.NumberLostFocus();
    EXPECT_EQ(ed.CallTypeList.index, 2);
    EXPECT_FALSE(ed.NumberEnabled);
    ed.CallTypeList.index = 0;  // back to private: an empty, enabled box
    ed.CallTypeChanged();
    EXPECT_EQ(ed.NumberText, "");
    EXPECT_TRUE(ed.NumberEnabled);
    EXPECT_TRUE(ed.RingEnabled);

    // Table index 9, which is record 10, already holds the all-call number with type 2. Typing
    // that number again falls back to group and empties the box, and choosing All from the list
    // falls back to group too.
    Contact(9, "All", 16777215, 2);  // another holder of the all-call number
    ed.NumberText = "16777215";
    ed.NumberLostFocus();
    EXPECT_EQ(ed.CallTypeList.index, 1);
    EXPECT_EQ(ed.NumberText, "");
    ed.CallTypeList.index = 2;
    ed.CallTypeChanged();
    EXPECT_EQ(ed.CallTypeList.index, 1);
}

// Record 1 is the only group contact. Emptying its number and switching it to private are both
// refused, and each refusal shows T99006. A refused commit stores nothing, so the table still
// holds call type 1.
TEST_F(ContactTest, OnlyGroupContactKeepsItsNumberAndCallType) {
    Contact(0, "G", 100, 1);
    OpenContact(1);
    ed.NumberText = "";
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Refused);
    ed.NumberText = "100";
    ed.CallTypeList.index = 0;
    ed.CallTypeChanged();
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Refused);
    EXPECT_EQ(ui.texts(), QStringList({"T99006", "T99006"}));
    EXPECT_EQ(Data.ContactTable[0].CallType, 1);

    ed.CallTypeList.index = 1;
    ed.NameText = " ";  // an empty name is accepted and makes it unused
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    // The blank name is accepted and clears the Used mark of table index 0.
    EXPECT_EQ(Data.ContactTable[0].Used, 0);
}

// Record 3 is set to private 100, which clashes only with the private record 1, so the commit
// shows T99001. Changing to 101 with the name "P" then clashes on the name and shows T99000. Once
// SameName is 1, the record is stored at table index 2.
TEST_F(ContactTest, NumbersClashOnlyWithinTheSameCallType) {
    Contact(0, "P", 100, 0);
    Contact(1, "G", 100, 1);  // private 100 and group 100 coexist
    OpenContact(3);
    ed.NumberText = "100";
    ed.NameText = "Q";
    ed.CallTypeList.index = 0;
    ed.CallTypeChanged();
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Refused);
    EXPECT_EQ(ui.texts(), QStringList{"T99001"});
    ed.NumberText = "101";
    ed.NameText = "P";
    EXPECT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Refused);
    EXPECT_EQ(ui.texts().last(), "T99000");
    SameName = 1;  // repeated names allowed
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.ContactTable[2].Number, 101);
    EXPECT_EQ(Data.ContactTable[2].CallType, 0);
}

// Ring 3 lies outside the two items offered, so it is shown as index 0 and saved as 0. The hidden
// City and Remarks texts survive the save up to their trailing NULs, and the reserved bytes are
// left as they were.
TEST_F(ContactTest, HiddenRingItemsAndHiddenTextsOnSave) {
    ContactInfo& c = Contact(0, "P", 7, 0);
    c.Ring = 3;
    c.City = QString("Town") + QChar(0);
    c.Remarks = "Note";
    c.Reserved18[5] = 42;
    OpenContact(1);
    EXPECT_EQ(ed.RingList.index, 0);
    EXPECT_FALSE(ed.ExtraVisible[0]);
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(c.Ring, 0);
    EXPECT_EQ(RTrimNul(c.City), "Town");
    EXPECT_EQ(RTrimNul(c.Remarks), "Note");
    EXPECT_EQ(c.Reserved18[5], 42);

    // With flag 8 set, the list has four items and the stored ring 3 is shown at its own index.
    InitExtFlags[8] = 1;  // vibration offers four ring items
    c.Ring = 3;
    OpenContact(1);
    EXPECT_EQ(ed.RingList.count(), 4);
    EXPECT_EQ(ed.RingList.index, 3);
}

// Channel A points at contact 0. Once record 4 is saved as the only used contact, the upkeep
// points the channel at table index 3, which is record 4.
TEST_F(ContactTest, ContactSaveRunsTheContactUpkeep) {
    Channel(0, "A").Contact = 0;
    OpenContact(4);
    ed.NumberText = "55";
    ed.NameText = "First";
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.CHTable[0].Contact, 3);  // the only contact in use
}

}  // namespace
