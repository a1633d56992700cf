// The encryption code editor: the range rule, the id and key boxes and the
// store.
#include <gtest/gtest.h>

#include "common/codekey.h"
#include "editors/cryptocodeeditor.h"
#include "listeditor_fixture.h"

namespace {

using edfix::ListEditorTest;
using namespace testdata;

// Check_Encrypt reads "&H" hex and returns four upper-case digits, padding short values: "&H1a"
// becomes "001A". A zero value is raised to "0001". Empty hex, a bad digit or a missing prefix
// gives "0000". Values too large for four digits, even overflowing ones, become "FFFF".
TEST_F(ListEditorTest, CodeRangeRule) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& k : {Case{"&H8000", "8000"}, Case{"&H0", "0001"}, Case{"&H", "0000"}, Case{"&HFFFF", "FFFF"},
                          Case{"&Hffff", "FFFF"}, Case{"&H1a", "001A"}, Case{"&H123456789ABCDEF01", "FFFF"},
                          Case{"&H1g", "0000"}, Case{"12", "0000"}})
        EXPECT_EQ(CryptoCodeEditor::Check_Encrypt(k.in), k.out) << k.in;
}

// Record 1 of grid 16 is the first, so Previous is disabled. A new record shows FFFF and the key
// text for 65535, and both are stored as 65535 on close. Record 32 is the last, so Next is
// disabled there.
TEST_F(ListEditorTest, CodeNewDataShowsAndStoresItsValues) {
    CryptoCodeEditor ed;
    Open(16, 1);
    ed.Load();
    EXPECT_EQ(ed.Caption(), "Key---1");
    EXPECT_FALSE(ed.PrevEnabled());
    EXPECT_EQ(ed.IdText, "FFFF");
    EXPECT_EQ(ed.KeyText, GetCodeKeyText(65535));
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.EMGCode1Table[0].Code, 65535);
    EXPECT_EQ(Data.EMGCode1Table[0].Key, 65535);
    Open(16, 32);
    ed.Load();
    EXPECT_FALSE(ed.NextEnabled());
}

TEST_F(ListEditorTest, CodeIdEntries) {
    CryptoCodeEditor ed;
    Open(16, 2);
    ed.Load();
    struct Case {
        const char* typed;
        const char* shown;
        int stored;
    };
    // An id typed without the prefix follows the same rule on commit. The box is rewritten to four
    // digits and Code stores the value, so "0" becomes 1 and empty becomes 0.
    for (const Case& k : {Case{"8000", "8000", 32768}, Case{"0", "0001", 1}, Case{"", "0000", 0},
                          Case{"FFFF", "FFFF", 65535}}) {
        ed.IdText = k.typed;
        ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
        EXPECT_EQ(ed.IdText, k.shown);
        EXPECT_EQ(Data.EMGCode1Table[1].Code, k.stored) << k.typed;
    }
}

TEST_F(ListEditorTest, CodeKeyBoxEmptiesOnFocusAndKeepsTheKeyWhenLeftEmpty) {
    CryptoCodeEditor ed;
    Open(16, 1);
    ed.Load();
    // On focus the key box empties and takes at most 4 characters. On losing focus the limit goes
    // back to 30. An empty box keeps the previous key 65535 and shows its text again.
    ed.KeyGotFocus();
    EXPECT_EQ(ed.KeyText, "");
    EXPECT_EQ(ed.KeyMaxLength, 4);
    ed.KeyLostFocus();
    EXPECT_EQ(ed.KeyMaxLength, 30);
    EXPECT_EQ(ed.KeyText, GetCodeKeyText(65535));
    EXPECT_EQ(ed.Work.Key, 65535);

    ed.KeyGotFocus();
    // "1a" is read as hex 26 and shown as GetCodeKeyText gives it, not in the padded id form.
    ed.KeyText = "1a";
    ed.KeyLostFocus();
    EXPECT_EQ(ed.KeyText, GetCodeKeyText(26));  // never 001A
    EXPECT_EQ(ed.Work.Key, 26);
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.EMGCode1Table[0].Key, 26);

    // A key typed and not yet left counts at the store.
    ed.Load();
    ed.KeyGotFocus();
    ed.KeyText = "0";
    // Commit reads the typed key even though the box never lost focus. Like an id of 0, it is
    // stored as 1.
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.EMGCode1Table[0].Key, 1);
}

}  // namespace
