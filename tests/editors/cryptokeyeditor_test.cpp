// The encryption key editor: the key-id rule, the hex key filter and the
// store.
#include <gtest/gtest.h>

#include "editors/cryptokeyeditor.h"
#include "listeditor_fixture.h"

namespace {

using edfix::ListEditorTest;
using namespace testdata;

// Grid 19 holds records 1 to 255. The key id list has 256 items: "None" at index 0, then the
// numbers up to 255.
TEST_F(ListEditorTest, KeyFrameLimitsAndItems) {
    CryptoKeyEditor ed;
    Open(19, 1);
    ed.Load();
    EXPECT_EQ(ed.Caption(), "Key---1");
    EXPECT_FALSE(ed.PrevEnabled());
    ASSERT_EQ(ed.KeyIdList.count(), 256);
    EXPECT_EQ(ed.KeyIdList.textAt(0), "None");
    EXPECT_EQ(ed.KeyIdList.textAt(255), "255");
    Open(19, 255);
    ed.Load();
    EXPECT_FALSE(ed.NextEnabled());
    EXPECT_TRUE(ed.PrevEnabled());
}

// Table index 4 is record 5, which holds id 9. Ids loaded from data are shown without a warning
// even when two records share id 5.
TEST_F(ListEditorTest, KeyIdHeldByAnotherRecordGoesBackToNone) {
    Data.EMGCodeTable[4].KeyId = 9;
    Data.EMGCodeTable[0].KeyId = 5;
    Data.EMGCodeTable[2].KeyId = 5;  // a duplicate from a file: shown silently
    CryptoKeyEditor ed;
    Open(19, 1);
    ed.Load();
    EXPECT_EQ(ed.KeyIdList.index, 5);
    EXPECT_TRUE(ui.texts().isEmpty());
    // Choosing an id that another record holds shows T21700 and resets the list to None.
    ed.KeyIdChosen(9);
    EXPECT_EQ(ed.KeyIdList.index, 0);
    EXPECT_EQ(ui.texts(), QStringList({"T21700"}));
    ed.KeyIdChosen(0);  // none never warns
    ed.KeyIdChosen(5);  // its own id warns too when another record holds it
    EXPECT_EQ(ui.texts(), QStringList({"T21700", "T21700"}));

    Open(19, 5);
    ed.Load();
    // On record 5, its own id 9 and the free 200 both pass, so the message count stays at 2.
    // Previous stores 200 and redraws row 5 of grid 19.
    ed.KeyIdChosen(9);  // the record's own id
    ed.KeyIdChosen(200);
    EXPECT_EQ(ed.KeyIdList.index, 200);
    EXPECT_EQ(ui.texts().size(), 2);
    ASSERT_EQ(ed.Commit(MoveRequest::Previous), CommitOutcome::Moved);
    EXPECT_EQ(Data.EMGCodeTable[4].KeyId, 200);
    EXPECT_EQ(views.rows.back(), std::make_pair(19, 5));
}

TEST_F(ListEditorTest, KeyBoxFilter) {
    // The filter drops every key that is not a hex digit, including the space and the listed
    // control codes, and passes both letter cases and 8. FilterText keeps only hex digits and
    // upper-cases them, so "0x1g-aF zz" gives "01AF". The box holds at most 64 characters.
    const BoxFilter f = CryptoKeyEditor::KeyFilter();
    for (int c : {int('g'), int('Z'), int(' '), 22, 3, 24, 200}) EXPECT_EQ(FilterKey(f, c), KeyVerdict::Discard) << c;
    for (int c : {int('a'), int('F'), int('9'), 8}) EXPECT_EQ(FilterKey(f, c), KeyVerdict::Pass) << c;
    EXPECT_EQ(FilterText(f, "0x1g-aF zz"), "01AF");
    EXPECT_EQ(f.maxLength, 64);
}

// The key is stored padded with spaces to 64 characters, and KeyLength counts the typed part: 63
// 'A's give length 63 and one space. Load trims the padding again.
TEST_F(ListEditorTest, KeyStoreTrimsAndCounts) {
    CryptoKeyEditor ed;
    Open(19, 1);
    ed.Load();
    ed.KeyText = QString(63, 'A');
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.EMGCodeTable[0].KeyLength, 63);
    EXPECT_EQ(Data.EMGCodeTable[0].Key.raw(), QString(63, 'A') + ' ');
    ed.Load();
    EXPECT_EQ(ed.KeyText, QString(63, 'A'));
    ed.KeyText = "";
    // An empty key stores 64 spaces and length 0, and the selection of -1 overwrites the stored id
    // 4 with 0.
    ed.KeyIdList.index = -1;  // an emptied selection stores no id
    Data.EMGCodeTable[0].KeyId = 4;
    ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed);
    EXPECT_EQ(Data.EMGCodeTable[0].Key.raw(), QString(64, ' '));
    EXPECT_EQ(Data.EMGCodeTable[0].KeyLength, 0);
    EXPECT_EQ(Data.EMGCodeTable[0].KeyId, 0);
}

}  // namespace
