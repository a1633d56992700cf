// The roaming channel editor: key filters, the unused record, the checks of
// the store in their order and the frequency rules of the UHF band.
#include <gtest/gtest.h>

#include "common/formatters.h"
#include "editors/roamcheditor.h"
#include "listeditor_fixture.h"

namespace {

using edfix::ListEditorTest;
using namespace testdata;

// Tests RoamChannelEditor on table 7 in the 400 to 480 MHz band set by the fixture. Entry holds
// the texts typed into the receive, transmit and name boxes. The Store helper opens a record,
// loads it, types an Entry and commits with Close, all on the one shared editor, so tests can read
// its boxes after the store. Commit checks receive, then transmit, then the name, and puts
// FocusBox on the box that failed. It snaps frequencies to a grid and keeps in-band values.
struct Entry {
    const char* rx;
    const char* tx;
    const char* name;
};

class RoamChannelTest : public ListEditorTest {
protected:
    // n is the one-based record number. Open must come before Load so that Load reads that record.
    CommitOutcome Store(long n, const Entry& e) {
        Open(7, n);
        ed.Load();
        ed.RxText = e.rx;
        ed.TxText = e.tx;
        ed.NameText = e.name;
        return ed.Commit(MoveRequest::Close);
    }
    // The editor is kept between Store calls, so after a commit its boxes show the snapped or
    // restored values.
    RoamChannelEditor ed;
};

TEST_F(RoamChannelTest, KeyFiltersLetTheClipboardKeysPass) {
    using K = KeyVerdict;
    const BoxFilter freq = RoamChannelEditor::FreqFilter();
    const BoxFilter name = RoamChannelEditor::NameFilter();
    // The frequency filter lets through the ten digits and the dot.
    for (char c : QByteArray("0123456789.")) EXPECT_EQ(FilterKey(freq, c), K::Pass) << c;
    // Letters, blanks, signs and codes at 128 or above are dropped from frequency boxes.
    for (int c : {int('a'), int('Z'), int(' '), int('-'), int('+'), 200}) EXPECT_EQ(FilterKey(freq, c), K::Discard) << c;
    for (int c : {8, 22, 3, 24, 127}) EXPECT_EQ(FilterKey(freq, c), K::Pass) << c;  // control codes
    // Enter (13) asks to move to the next field in either box.
    EXPECT_EQ(FilterKey(freq, 13), K::NextField);
    for (int c : {int('a'), int(' '), int('|'), 22, 127}) EXPECT_EQ(FilterKey(name, c), K::Pass) << c;
    // The name filter drops any code outside 0 to 127, such as 128, a CJK character or -1.
    for (int c : {128, 0x4E00, -1}) EXPECT_EQ(FilterKey(name, c), K::Discard) << c;
    EXPECT_EQ(FilterKey(name, 13), K::NextField);
    // FilterText keeps only the characters the key filter would pass, in their order.
    EXPECT_EQ(FilterText(freq, "12a.b"), "12.");
    EXPECT_EQ(FilterText(name, QString::fromUtf8("ab中c")), "abc");
}

TEST_F(RoamChannelTest, UnusedRecordAndFrameLimits) {
    Open(7, 1);
    ed.Load();
    EXPECT_EQ(ed.Caption(), "RoamCH---1");
    EXPECT_FALSE(ed.PrevEnabled());
    EXPECT_EQ(ed.RxText, "");
    EXPECT_EQ(ed.TxText, "");
    EXPECT_EQ(ed.NameText, "Roam Channel 1");
    // The colour list has 16 codes plus "Any" (text 11912) as item 16. An unused record selects
    // Any in both lists.
    ASSERT_EQ(ed.ColourList.count(), 17);
    EXPECT_EQ(ed.ColourList.textAt(16), "Any");
    EXPECT_EQ(ed.SlotList.texts(), QStringList({"Slot1", "Slot2", "Any"}));
    EXPECT_EQ(ed.ColourList.index, 16);
    EXPECT_EQ(ed.SlotList.index, 2);
    Open(7, 249);
    ed.Load();
    EXPECT_EQ(ed.Commit(MoveRequest::Next), CommitOutcome::Refused);  // the default name alone: 99122
    ed.NameText.clear();
    // With the name cleared too, the unused record is left unused and Next moves on to 250.
    ASSERT_EQ(ed.Commit(MoveRequest::Next), CommitOutcome::Moved);  // stays unused
    EXPECT_EQ(ed.RecordNo(), 250);
    EXPECT_FALSE(ed.NextEnabled());
    EXPECT_EQ(Data.WanderCHTable[248].Used, 0);
}

TEST_F(RoamChannelTest, UsedRecordShowsItsValues) {
    WanderCHInfo& c = RoamChannel(3, "R", 435.5, 436.25);
    c.ColourCode = 7;
    c.TimeSlot = 9;  // outside the list: the first item
    Open(7, 4);
    ed.Load();
    // Frequencies are shown with five decimals.
    EXPECT_EQ(ed.RxText, "435.50000");
    EXPECT_EQ(ed.TxText, "436.25000");
    EXPECT_EQ(ed.NameText, "R");
    EXPECT_EQ(ed.ColourList.index, 7);
    EXPECT_EQ(ed.SlotList.index, 0);
}

TEST_F(RoamChannelTest, FrequenciesSnapToTheBandGrid) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Each value rounds to the nearest multiple of 0.00005. For example, 435.12352 is 0.00002 from
    // 435.12350 and 0.00003 from 435.12355, so it becomes 435.12350.
    for (const Case& k : {Case{"435.12352", "435.12350"}, Case{"435.12353", "435.12355"},
                          Case{"435.12347", "435.12345"}, Case{"435.12348", "435.12350"}}) {
        ASSERT_EQ(Store(1, {k.typed, "440", "N"}), CommitOutcome::Closed) << k.typed;
        EXPECT_EQ(ed.RxText, k.shown);
        EXPECT_DOUBLE_EQ(Data.WanderCHTable[0].RxFreq, ToDouble(k.shown));
    }
    EXPECT_DOUBLE_EQ(Data.WanderCHTable[0].TxFreq, 440.0);
    EXPECT_EQ(Data.WanderCHTable[0].Used, 1);
    EXPECT_TRUE(ui.texts().isEmpty());
}

TEST_F(RoamChannelTest, EqualFrequenciesAfterSnappingAreRefused) {
    // Both values snap to 440.00000, so they count as equal and text 99124 is shown. The boxes
    // still show the snapped values.
    EXPECT_EQ(Store(1, {"440.00001", "439.99999", "N"}), CommitOutcome::Refused);
    EXPECT_EQ(ui.texts(), QStringList({"T99124"}));
    EXPECT_EQ(ed.RxText, "440.00000");
    EXPECT_EQ(ed.TxText, "440.00000");
    EXPECT_EQ(Data.WanderCHTable[0].Used, 0);
    // 435.12346 and 435.12344 both snap to 435.12345.
    EXPECT_EQ(Store(1, {"435.12346", "435.12344", "N"}), CommitOutcome::Refused);
}

TEST_F(RoamChannelTest, OutOfBandWarnsAndKeepsThePreviousValue) {
    RoamChannel(0, "R", 435, 436);
    // 500 MHz is above the band. Text 2001 is shown and the record's earlier 435 MHz stays, yet
    // the commit still closes.
    ASSERT_EQ(Store(1, {"500", "436", "R"}), CommitOutcome::Closed);
    EXPECT_EQ(ui.texts(), QStringList({"T2001"}));
    EXPECT_EQ(ed.RxText, "435.00000");
    EXPECT_DOUBLE_EQ(Data.WanderCHTable[0].RxFreq, 435.0);
    // A record without a previous value takes the nearest band edge.
    ASSERT_EQ(Store(2, {"300", "436", "S"}), CommitOutcome::Closed);
    EXPECT_DOUBLE_EQ(Data.WanderCHTable[1].RxFreq, 400.0);
}

TEST_F(RoamChannelTest, ChecksInOrderWithTheFocusOnTheFailingBox) {
    RoamChannel(5, "Taken");
    struct Case {
        Entry entry;
        const char* message;
        int focus;
    };
    // Empty or non-numeric receive text fails first, with text 99122 and focus 0, even when a name
    // is typed. Transmit fails next, with text 99123 and focus 1. A name taken by record 6 fails
    // last, with text 99000 and focus 2.
    for (const Case& k : {Case{{"", "", "Name"}, "T99122", 0}, Case{{"abc", "x", ""}, "T99122", 0},
                          Case{{"435", "", "N"}, "T99123", 1}, Case{{"435", "4.3.5", "N"}, "T99123", 1},
                          Case{{"435", "436", "Taken"}, "T99000", 2}}) {
        ui.shown.clear();
        EXPECT_EQ(Store(1, k.entry), CommitOutcome::Refused) << k.message;
        EXPECT_EQ(ui.texts(), QStringList({k.message}));
        EXPECT_EQ(ed.FocusBox, k.focus) << k.message;
        EXPECT_EQ(Data.WanderCHTable[0].Used, 0);
    }
}

TEST_F(RoamChannelTest, EmptyBoxesMarkUnusedAndAnEmptyNameIsAllowed) {
    WanderCHInfo& c = RoamChannel(0, "R", 435, 436);
    // All three boxes empty marks the record unused, unlike an empty receive box alone.
    ASSERT_EQ(Store(1, {"", "", ""}), CommitOutcome::Closed);
    EXPECT_EQ(c.Used, 0);
    EXPECT_EQ(RTrimNul(c.Name), "R");  // the fields keep their values
    EXPECT_DOUBLE_EQ(c.RxFreq, 435.0);

    ASSERT_EQ(Store(2, {"435", "436", ""}), CommitOutcome::Closed);
    EXPECT_EQ(Data.WanderCHTable[1].Used, 1);
    // An empty name is stored as 16 blanks. The colour code 16 and time slot 2 are the Any items
    // that Load selected.
    EXPECT_EQ(Data.WanderCHTable[1].Name.raw(), QString(16, ' '));
    EXPECT_EQ(Data.WanderCHTable[1].ColourCode, 16);
    EXPECT_EQ(Data.WanderCHTable[1].TimeSlot, 2);
    EXPECT_EQ(Store(3, {"437", "438", ""}), CommitOutcome::Refused);  // the empty name is taken
    EXPECT_EQ(ui.texts(), QStringList({"T99000"}));
}

}  // namespace
