// The 2-tone settings without a window: the timing lists and their fallback
// items, the hidden page's tones, the code and decode cells with their
// clamps, deletions and moves, and OK with its reference upkeep.
#include <gtest/gtest.h>

#include "signalling/twotonesettings.h"
#include "signalling_fixture.h"

namespace {

using sigfix::SignallingTest;
using testdata::Channel;
using TT = TwoToneSettings;

class TwoToneTest : public SignallingTest {
protected:
    // Replaces tt with a fresh object before Load, so each Open reads the current stored data and
    // drops any unsaved edits from an earlier Open.
    TT& Open() {
        tt = TT();
        tt.Load();
        return tt;
    }
    // Column 0 holds the row number, so the helper reads columns 1 to 3.
    QStringList CodeRow(int row) const {
        return {tt.CodeCell(row, 1), tt.CodeCell(row, 2), tt.CodeCell(row, 3)};
    }
    QStringList DecodeRow(int row) const {
        return {tt.DecodeCell(row, 1), tt.DecodeCell(row, 2), tt.DecodeCell(row, 3), tt.DecodeCell(row, 4)};
    }
    TT tt;
};

TEST_F(TwoToneTest, TimingListsShowFallbackItemsWhichOkStores) {
    TwoToneSet& t = TwoTone();
    // Every value here lies outside its list, except SpareByte, which Save must leave alone.
    t.FirstToneTime = 3;
    t.LongToneTime = 200;
    t.ToneInterval = 25;
    t.SideTone = 2;
    t.AutoResetTime = 251;
    t.DecodeResponse = 9;
    t.DecodeToneA = 0;
    t.SpareByte = 7;
    Open();
    EXPECT_EQ(tt.Combo1[TT::kFirstToneTime].count(), 96);
    // An out-of-range value shows a fallback item, and Save stores that item's value:
    // FirstToneTime 3 shows "0.5" and stores 5. In the same way, LongToneTime 200 shows "1.0" and
    // stores 10, ToneInterval 25 shows "1000" and stores 10, and AutoResetTime 251 shows "0.0" and
    // stores 0.
    EXPECT_EQ(tt.Combo1[TT::kFirstToneTime].text(), "0.5");
    EXPECT_EQ(tt.Combo1[TT::kSecondToneTime].text(), "0.5");
    EXPECT_EQ(tt.Combo1[TT::kLongToneTime].text(), "1.0");
    EXPECT_EQ(tt.Combo1[TT::kToneInterval].text(), "1000");
    EXPECT_EQ(tt.Combo1[TT::kToneInterval].count(), 21);
    EXPECT_EQ(tt.Combo1[TT::kAutoReset].text(), "0.0");
    EXPECT_EQ(tt.Combo1[TT::kAutoReset].texts().last(), "25.0");
    // A side tone of 2 is not 1, so the box is unchecked and Save stores 0; response 9 shows
    // "None" and stores 0.
    EXPECT_FALSE(tt.Check1);
    EXPECT_EQ(tt.Combo2.text(), "None");
    // DecodeToneA 0 shows "0.0" on the hidden page; Save's frequency check turns it into 280.
    EXPECT_EQ(tt.Text2[0], "0.0");
    EXPECT_EQ(tt.Text2[1], "928.1");
    // Load leaves its corrections in the working copy and does not write them back to the
    // settings.
    EXPECT_EQ(TwoTone().SideTone, 2);  // corrections stay in the working copy

    tt.Save();
    EXPECT_EQ(t.FirstToneTime, 5);
    EXPECT_EQ(t.SecondToneTime, 5);
    EXPECT_EQ(t.LongToneTime, 10);
    EXPECT_EQ(t.ToneInterval, 10);
    EXPECT_EQ(t.AutoResetTime, 0);
    EXPECT_EQ(t.SideTone, 0);
    EXPECT_EQ(t.DecodeResponse, 0);
    EXPECT_DOUBLE_EQ(t.DecodeToneA, 280.0);  // the hidden page's check: 280 here
    EXPECT_DOUBLE_EQ(t.DecodeToneB, 928.1);
    EXPECT_EQ(t.SpareByte, 7);

    // An in-range hidden tone survives Save. List index 3 is stored as 3, and a checked side tone
    // stores 1.
    t.DecodeToneA = 321.7;
    Open();
    tt.Combo1[TT::kToneInterval].index = 3;
    tt.Check1 = true;
    tt.Save();
    EXPECT_DOUBLE_EQ(t.DecodeToneA, 321.7);
    EXPECT_EQ(t.ToneInterval, 3);
    EXPECT_EQ(t.SideTone, 1);
}

// CheckToneFrequencyText (OK's check) and HiddenToneLeft (leaving the box) agree on in-range
// values and clamp values above the range to 3106. They differ below the range: zero or 100 gives
// 280 under OK and 288 on leaving. A non-number gives 2000 under OK and 288 on leaving.
TEST_F(TwoToneTest, HiddenPageToneTexts) {
    const struct {
        const char* text;
        const char* checked;  // OK's check
        const char* left;     // leaving the box
    } cases[] = {{"321.7", "321.7", "321.7"}, {"100", "280", "288"},   {"5000", "3106", "3106"},
                 {".", "2000", "288"},       {"", "2000", "288"},      {"0.0", "280", "288"},
                 {"1.2.3", "2000", "288"},   {"2999.95", "2999.95", "2999.95"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TT::CheckToneFrequencyText(c.text), c.checked) << c.text;
        EXPECT_EQ(TT::HiddenToneLeft(c.text), c.left) << c.text;
    }
}

TEST_F(TwoToneTest, CodeCellsClampDeleteAndReuse) {
    Open();
    // Column 0 shows the row number; 24 is the last row.
    EXPECT_EQ(tt.CodeCell(24, 0), "24");
    EXPECT_EQ(CodeRow(1), QStringList({"", "", ""}));
    // A first tone below the range is clamped to 288.0, and the row becomes used.
    tt.StoreCodeCell(1, 1, "250");
    EXPECT_EQ(CodeRow(1), QStringList({"288.0", "", ""}));
    EXPECT_EQ(tt.TwoToneEdit.Codes[0].Used, 1);
    tt.StoreCodeCell(1, 1, "3200");
    EXPECT_EQ(tt.CodeCell(1, 1), "3106.0");
    // In the code grid a second tone of 0 is clamped up to 288.0, whereas the decode grid stores
    // 0.
    tt.StoreCodeCell(1, 2, "0");
    EXPECT_EQ(tt.CodeCell(1, 2), "288.0");
    tt.StoreCodeCell(1, 2, "1000.55");
    // The cell shows one decimal, but the stored value keeps 1000.55.
    EXPECT_EQ(tt.CodeCell(1, 2), "1000.6");
    EXPECT_DOUBLE_EQ(tt.TwoToneEdit.Codes[0].ToneB, 1000.55);
    tt.StoreCodeCell(1, 2, "");
    EXPECT_DOUBLE_EQ(tt.TwoToneEdit.Codes[0].ToneB, 0);
    EXPECT_EQ(tt.CodeCell(1, 2), "");
    tt.StoreCodeCell(1, 2, "900");
    tt.StoreCodeCell(1, 3, "ABCDEFGH");
    EXPECT_EQ(tt.CodeCell(1, 3), "ABCDEFGH");
    // Storing the shown name back keeps all eight characters.
    tt.StoreCodeCell(1, 3, tt.CodeCell(1, 3));  // entering and leaving keeps all eight
    EXPECT_EQ(tt.TwoToneEdit.Codes[0].CodeName.raw(), "ABCDEFGH");

    // Clearing the first tone deletes the row: Used becomes 0, the second tone is cleared and the
    // name becomes eight spaces.
    tt.StoreCodeCell(1, 1, "");
    EXPECT_EQ(CodeRow(1), QStringList({"", "", ""}));
    EXPECT_EQ(tt.TwoToneEdit.Codes[0].Used, 0);
    EXPECT_EQ(tt.TwoToneEdit.Codes[0].CodeName.raw(), QString(8, ' '));
    // A code given a first tone again starts without a second tone.
    tt.StoreCodeCell(1, 1, "500");
    EXPECT_EQ(CodeRow(1), QStringList({"500.0", "", ""}));
    EXPECT_DOUBLE_EQ(tt.TwoToneEdit.Codes[0].ToneB, 0);
    // "." is not a tone number, so it deletes the row as an empty text does.
    tt.StoreCodeCell(1, 1, ".");
    EXPECT_EQ(tt.TwoToneEdit.Codes[0].Used, 0);

    // A stored code shows its tones and name; a used flag below 1 shows nothing.
    TwoToneCode& c = TwoTone().Codes[4];
    c.Used = 1;
    c.ToneA = 321.74;
    // A stored second tone of 0.5 shows as an empty cell.
    c.ToneB = 0.5;
    c.CodeName = "Fire";
    TwoTone().Codes[5] = c;
    // Codes[k] is row k+1; row 6 is a copy of row 5 marked with a negative used flag.
    TwoTone().Codes[5].Used = -1;
    Open();
    EXPECT_EQ(CodeRow(5), QStringList({"321.7", "", "Fire"}));
    EXPECT_EQ(CodeRow(6), QStringList({"", "", ""}));
    // StoreCodeCell only changed TwoToneEdit, so reopening reads the untouched stored codes.
    EXPECT_EQ(CodeRow(1), QStringList({"", "", ""}));  // the earlier edits were never stored
}

TEST_F(TwoToneTest, CodeGridMovesThroughTheFirstTone) {
    Open();
    // Row 3 now has a first tone, so its later columns open directly.
    tt.StoreCodeCell(3, 1, "600");
    // Columns 2 and 3 of a row without a first tone are entered through column 1,
    // unless that row's first tone is being typed as a number.
    EXPECT_TRUE(tt.MustEnterFirstTone(1, 2, 0, 0, ""));
    EXPECT_TRUE(tt.MustEnterFirstTone(1, 3, 1, 1, "."));
    EXPECT_TRUE(tt.MustEnterFirstTone(1, 2, 2, 1, "500"));
    EXPECT_TRUE(tt.MustEnterFirstTone(1, 2, 1, 2, "500"));
    // This is false only when column 1 itself is asked for, when the row has a first tone, or when
    // the third and fourth arguments are that row and column 1 with a valid number in the text.
    EXPECT_FALSE(tt.MustEnterFirstTone(1, 2, 1, 1, "500"));
    EXPECT_FALSE(tt.MustEnterFirstTone(1, 1, 0, 0, ""));
    EXPECT_FALSE(tt.MustEnterFirstTone(3, 3, 0, 0, ""));

    const struct {
        int row, col;
        const char* text;
        int toRow, toCol;
        bool store;
    } moves[] = {{24, 1, "", 1, 1, false}, {5, 1, "", 6, 1, false},  {5, 1, "500", 5, 2, true},
                 {5, 1, ".", 5, 2, true},   {5, 2, "", 5, 3, false}, {5, 3, "x", 6, 1, false},
                 {24, 3, "", 1, 1, false}};
    // Enter on an empty first tone skips to the next row's first tone, with row 24 wrapping to row
    // 1. Any non-empty first tone, even ".", moves to column 2 and asks for it to be stored.
    // Column 2 moves to column 3, and column 3 moves to the next row's column 1.
    for (const auto& m : moves) {
        const TT::Move got = TT::EnterInCodeEditor(m.row, m.col, m.text);
        EXPECT_EQ(got.row, m.toRow) << m.row << "," << m.col << " " << m.text;
        EXPECT_EQ(got.col, m.toCol) << m.row << "," << m.col << " " << m.text;
        EXPECT_EQ(got.storeFirst, m.store) << m.row << "," << m.col << " " << m.text;
    }
}

TEST_F(TwoToneTest, DecodeCellsClampDeleteAndKeepTheResponse) {
    // TwoToneDecode[1] is row 2. It is unused but already holds a response, a second tone and a
    // name.
    TwoToneDecodeInfo& stored = Data.TwoToneDecode[1];
    stored.Response = 2;
    stored.ToneB = 700;
    stored.EntryName = "Old";
    Data.TwoToneDecode[2].Used = 1;
    Data.TwoToneDecode[2].ToneA = 400;
    Data.TwoToneDecode[2].Response = 7;
    Open();
    EXPECT_EQ(tt.DecodeCell(16, 0), "16");
    // The cells of row 2, which has no first tone, open column 1 instead. Row 3 is used and opens
    // the column asked for, and column 0 stays 0.
    EXPECT_EQ(tt.DecodeOpenColumn(2, 3), 1);
    EXPECT_EQ(tt.DecodeOpenColumn(2, 4), 1);
    EXPECT_EQ(tt.DecodeOpenColumn(3, 4), 4);
    EXPECT_EQ(tt.DecodeOpenColumn(2, 0), 0);

    // A first tone given to an empty entry shows its response at once.
    tt.StoreDecodeCell(2, 1, "0");
    EXPECT_EQ(DecodeRow(2), QStringList({"288.0", "", "Both", ""}));
    EXPECT_DOUBLE_EQ(tt.TwoToneDecodeEdit[1].ToneB, 0);
    tt.StoreDecodeCell(2, 1, "5000");
    EXPECT_EQ(tt.DecodeCell(2, 1), "3106.0");
    const struct {
        const char* text;
        double stored;
        const char* shown;
    } seconds[] = {{"0", 0, ""}, {"0.5", 0.5, ""}, {"100", 288, "288.0"}, {"9999", 3106, "3106.0"}, {"", 0, ""}};
    for (const auto& s : seconds) {
        tt.StoreDecodeCell(2, 2, s.text);
        EXPECT_DOUBLE_EQ(tt.TwoToneDecodeEdit[1].ToneB, s.stored) << s.text;
        EXPECT_EQ(tt.DecodeCell(2, 2), s.shown) << s.text;
    }
    const QString sixteen = "Sixteen chars ok";
    tt.StoreDecodeCell(2, 4, sixteen);
    EXPECT_EQ(tt.TwoToneDecodeEdit[1].EntryName.raw(), sixteen);
    // Deleting the row clears its cells and Used, but keeps the stored Response of 2.
    tt.StoreDecodeCell(2, 1, "");
    EXPECT_EQ(DecodeRow(2), QStringList({"", "", "", ""}));
    EXPECT_EQ(tt.TwoToneDecodeEdit[1].Used, 0);
    EXPECT_EQ(tt.TwoToneDecodeEdit[1].Response, 2);

    // A stored response outside the list shows item 0; committing its cell stores 0.
    EXPECT_EQ(tt.DecodeCell(3, 3), "None");
    // The last argument is the chosen list index; committing the out-of-range response 7 stores 0.
    tt.StoreDecodeCell(3, 3, QString(), 0);
    EXPECT_EQ(tt.TwoToneDecodeEdit[2].Response, 0);
    tt.StoreDecodeCell(3, 3, QString(), 1);
    EXPECT_EQ(tt.DecodeCell(3, 3), "Alert");
}

TEST_F(TwoToneTest, NameEditorsRefuseBackslashAndTilde) {
    const BoxFilter name = TT::NameFilter(TT::kCodeNameLength);
    // The name filter refuses backslash, tilde, control codes 3, 22 and 24, and 200, but passes
    // printable characters and backspace (8).
    for (int c : {int('\\'), int('~'), 3, 22, 24, 200}) EXPECT_EQ(FilterKey(name, c), KeyVerdict::Discard) << c;
    for (int c : {int(' '), int('a'), int('|'), int('}'), 8}) EXPECT_EQ(FilterKey(name, c), KeyVerdict::Pass) << c;
    // Refused characters are dropped and the text is cut to the name length: eight for a code
    // name, sixteen for an entry name.
    EXPECT_EQ(FilterText(name, "a\\b~cdefghij"), "abcdefgh");
    EXPECT_EQ(FilterText(TT::NameFilter(TT::kEntryNameLength), QString(20, 'x')).size(), 16);
    const BoxFilter tone = TT::ToneFilter();
    EXPECT_EQ(FilterText(tone, "12a.5-67"), "12.567");
    // A tone number is digits with at most one dot and at least one digit; a sign, an exponent or
    // a leading space fails.
    for (const char* t : {"1", "1.", ".5", "12.50"}) EXPECT_TRUE(TT::IsToneNumber(t)) << t;
    for (const char* t : {"", ".", "1.2.3", "1e3", "-1", " 1"}) EXPECT_FALSE(TT::IsToneNumber(t)) << t;
}

TEST_F(TwoToneTest, OkStoresBothCopiesAndRepairsReferences) {
    Data.TwoToneDecode[0].Used = 1;
    Data.TwoToneDecode[0].ToneA = 500;
    TwoTone().Codes[1].Used = 1;
    TwoTone().Codes[1].ToneA = 600;
    CHInfo& ch = Channel(0, "A");
    ch.TwoToneDecodeNo = 1;
    ch.TwoToneCode = 1;
    // The snapshot shows that the cell edits stay in the working copies until Save.
    const DataSet before = Data;
    Open();
    tt.StoreDecodeCell(1, 1, "");
    tt.StoreCodeCell(2, 3, "Named");
    EXPECT_EQ(Data, before);  // nothing stored until OK
    tt.Save();
    EXPECT_EQ(Data.TwoToneDecode[0].Used, 0);
    EXPECT_EQ(TwoTone().Codes[1].CodeName.raw(), "Named   ");
    // The deleted decode entry's channel reference is reset to 0, while the code reference stays
    // 1. The code name is stored padded with spaces to eight characters.
    EXPECT_EQ(Data.CHTable[0].TwoToneDecodeNo, 0);
    EXPECT_EQ(Data.CHTable[0].TwoToneCode, 1);
    EXPECT_EQ(views.grids, std::vector<int>{0});
}

TEST_F(TwoToneTest, WithoutSectionOptionTheResponsesAreEmpty) {
    // The language file now lacks section OPTION. The response list keeps its three items, but
    // their texts are empty, and a chosen index is still stored.
    Start(false);
    Data.TwoToneDecode[0].Used = 1;
    Data.TwoToneDecode[0].ToneA = 500;
    Open();
    EXPECT_EQ(tt.Combo2.texts(), QStringList({"", "", ""}));
    EXPECT_EQ(tt.DecodeCell(1, 3), "");
    tt.StoreDecodeCell(1, 3, QString(), 2);
    EXPECT_EQ(tt.TwoToneDecodeEdit[0].Response, 2);
}

}  // namespace
