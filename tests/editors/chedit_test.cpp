/*
 * Tests the channel editor against the ChEditTest fixture. Open(n) sets EditRecordNo[0] and loads
 * the editor. Each test then drives it through setters such as SetText1, SelectCombo1 and SetCheck
 * and their lost-focus handlers. RequestMove followed by Commit stores the edit buffer into
 * Data.CHTable or the channel template and returns Close, Stay or Moved. The tests inspect the
 * control state the editor exposes (enabled, visible, index, list texts), the edit record, the
 * messages captured by ui_ and the row redraws recorded by views_.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chedit_fixture.h"
#include "common/formatters.h"
#include "common/textnum.h"
#include "editors/contactpicker.h"
#include "editors/scanmember.h"

using chfix::ChEditTest;
using namespace testdata;

namespace {

// Channel stores names with a trailing NUL, so the NUL is stripped before comparing.
QString NameOf(const CHInfo& c) { return RTrimNul(c.Name); }

}  // namespace

// Record 5 is unused, so the editor fills it from ChannelTemplate. The template's direction 1 and
// offset 5 give a transmit frequency of 440 + 5. The name CH 2 is chosen because CH 1 is taken.
TEST_F(ChEditTest, UnusedChannelOpensFromTemplateWithUniqueName) {
    ChannelTemplate.OffsetDir = 1;
    ChannelTemplate.Offset = 5;
    ChannelTemplate.TxPower = 1;
    Channel(0, "CH 1");
    ChannelEditor ed = Open(5);
    EXPECT_EQ(ed.caption, "Channel---5");
    EXPECT_EQ(ed.text1[0], "440.00000");
    EXPECT_EQ(ed.text1[1], "445.00000");  // the template's direction and offset
    EXPECT_EQ(ed.text3, "CH 2");
    EXPECT_TRUE(ed.frame1Enabled);
    EXPECT_EQ(ed.combo1[1].index, 1);
    // The edit record stays unused until Commit stores it.
    EXPECT_EQ(ed.edit.Used, 0);

    // OK with the template-made name creates the channel with those values.
    ed.RequestMove(0);
    EXPECT_EQ(ed.Commit(), ChannelEditor::CommitResult::Close);
    const CHInfo& c = Data.CHTable[4];
    EXPECT_EQ(c.Used, 1);
    EXPECT_EQ(c.EntryNo, 5);
    EXPECT_EQ(NameOf(c), "CH 2");
    EXPECT_EQ(FormatFreq(c.RxFreq), "440.00000");
    EXPECT_EQ(c.OffsetDir, 1);
    EXPECT_EQ(c.TxPower, 1);
}

TEST_F(ChEditTest, EnablingFollowsChannelType) {
    struct Case {
        int type;
        std::vector<int> combosOff;
        std::vector<int> checksOff;
        bool contact, text2, tones;
    };
    // Per channel type: the combo and check indices expected to be disabled, and whether the
    // contact button, the user tone box and the tone lists are on.
    const Case cases[] = {
        {0, {6, 14, 15, 17, 18, 19, 25}, {2, 3, 4, 6}, false, true, true},
        {1, {3, 4, 8, 9, 10, 11, 12, 13, 20}, {1}, true, false, false},
        {2, {9, 10, 11, 12, 13, 20}, {4}, true, true, true},
        {3, {9, 10, 11, 12, 13, 20}, {1}, true, true, true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.type);
        // OptSignal = 1 makes the signalling ID lists part of what each type must enable or
        // disable.
        Channel(0, "A", 438.5, tc.type).OptSignal = 1;
        ChannelEditor ed = Open(1);
        for (int j : {0, 1, 2, 3, 4, 6, 8, 9, 13, 14, 15, 17, 18, 19, 20, 25}) {
            const bool off = std::find(tc.combosOff.begin(), tc.combosOff.end(), j) != tc.combosOff.end();
            // With the encryption scheme 0 the key list is always off.
            EXPECT_EQ(ed.combo1[j].enabled, !off && j != 25) << "Combo1(" << j << ")";
        }
        for (int k : {0, 1, 2, 3, 4, 6, 7, 8}) {
            const bool off = std::find(tc.checksOff.begin(), tc.checksOff.end(), k) != tc.checksOff.end();
            EXPECT_EQ(ed.check1[k].enabled, !off) << "Check1(" << k << ")";
        }
        // Only the ID list of the stored signalling (DTMF) is on, where
        // signalling applies at all.
        EXPECT_EQ(ed.combo1[10].enabled, tc.type == 0);
        EXPECT_FALSE(ed.combo1[11].enabled);
        EXPECT_FALSE(ed.combo1[12].enabled);
        EXPECT_EQ(ed.contactEnabled, tc.contact);
        EXPECT_EQ(ed.text2Enabled, tc.text2);
        for (const ComboState& c : ed.combo3) EXPECT_EQ(c.enabled, tc.tones);
        // Mixed types show the stored signalling in the disabled list.
        if (tc.type >= 2) {
            // For types 2 and 3 the signalling list is disabled, yet it shows index 1, and
            // OptSignal keeps the stored 1.
            EXPECT_EQ(ed.combo1[9].index, 1);
            EXPECT_EQ(ed.edit.OptSignal, 1);
        }
    }
}

TEST_F(ChEditTest, EncryptionSchemeSwitchesToTheKeyList) {
    // With scheme 1, key list 25 replaces combo 18.
    Data.SettingsData.OptionSet.EncryptionScheme = 1;
    Data.EMGCodeTable[0].KeyId = 0;  // an entry without ID
    Data.EMGCodeTable[1].KeyId = 7;
    // EncryptKey counts table entries from 1, so 1 is entry 0, which has no key ID. The list then
    // shows index 0.
    Channel(0, "A", 438.5, 1).EncryptKey = 1;  // entry 0, no ID
    ChannelEditor ed = Open(1);
    EXPECT_FALSE(ed.combo1[18].enabled);
    EXPECT_TRUE(ed.combo1[25].enabled);
    EXPECT_EQ(ed.combo1[25].index, 0);
    EXPECT_FALSE(ed.combo1[27].enabled);

    ed.SelectCombo1(25, ed.combo1[25].find("7"));
    // Choosing key ID 7 stores 2, the 1-based number of the entry holding that ID, and turns on
    // combos 27 and 28.
    EXPECT_EQ(ed.edit.EncryptKey, 2);  // entry 1
    EXPECT_TRUE(ed.combo1[27].enabled);
    EXPECT_TRUE(ed.combo1[28].enabled);

    // A key entry later in the table than the number of keys with an ID is
    // still shown.
    Data.EMGCodeTable[40].KeyId = 9;
    // Only three entries carry an ID, yet entry 40 (EncryptKey 41) still shows its ID 9.
    Data.CHTable[0].EncryptKey = 41;
    ed.Load();
    EXPECT_EQ(ed.combo1[25].text(), "9");
}

TEST_F(ChEditTest, TypeChangeRefillsBusyLockAndClearsSignalling) {
    CHInfo& c = Channel(0, "A", 438.5, 1);
    c.BusyLock = 3;
    ChannelEditor ed = Open(1);
    EXPECT_EQ(ed.combo1[7].index, 3);
    // The busy-lock label changes from 20081 to 20027 when the type is changed.
    EXPECT_EQ(ed.label2Id[7], 20081);
    ed.SelectCombo1(0, 0);
    EXPECT_EQ(ed.label2Id[7], 20027);
    EXPECT_EQ(ed.combo1[7].count(), 3);
    EXPECT_EQ(ed.combo1[7].index, 0);
    // The refilled busy-lock list has three items, and the stored 3 is reset to 0.
    EXPECT_EQ(ed.edit.BusyLock, 0);

    ed.SelectCombo1(9, 1);
    EXPECT_EQ(ed.edit.OptSignal, 1);
    EXPECT_TRUE(ed.combo1[10].enabled);
    // Switching to type 2 clears the chosen signalling and disables both signalling lists.
    ed.SelectCombo1(0, 2);
    EXPECT_EQ(ed.edit.OptSignal, 0);
    EXPECT_FALSE(ed.combo1[9].enabled);
    EXPECT_FALSE(ed.combo1[10].enabled);
}

TEST_F(ChEditTest, SquelchChoicesFollowTonesAndSignalling) {
    CHInfo& c = Channel(0, "A");
    c.RxToneType = 1;
    c.SquelchMode = 3;
    ChannelEditor ed = Open(1);
    // A receive tone without signalling offers two modes; the stored 3 stays.
    EXPECT_EQ(ed.combo1[8].texts(), (QStringList{"SQ0", "SQ1"}));
    EXPECT_EQ(ed.combo1[8].index, 0);
    EXPECT_EQ(ed.edit.SquelchMode, 3);
    // Receive tone type 1 shows tone list 0 and hides the DCS list at index 2.
    EXPECT_TRUE(ed.combo3[0].visible);
    EXPECT_FALSE(ed.combo3[2].visible);

    ed.SelectCombo1(9, 1);  // signalling on: all five modes
    EXPECT_EQ(ed.combo1[8].count(), 5);
    ed.SelectCombo1(8, 4);
    EXPECT_EQ(ed.edit.SquelchMode, 4);
    ed.SelectCombo1(3, 0);  // no tone, signalling: none and mode 2
    // With no receive tone and signalling on, only modes 0 and 2 remain, and the stored 4 falls
    // back to 0.
    EXPECT_EQ(ed.combo1[8].texts(), (QStringList{"SQ0", "SQ2"}));
    EXPECT_EQ(ed.edit.SquelchMode, 0);

    // With reverse the transmit tone counts.
    ed.SelectCombo1(9, 0);
    // A transmit tone alone offers one mode. Reverse makes the transmit tone count as the receive
    // tone, which gives two modes and shows list 3.
    ed.SelectCombo1(4, 2);
    EXPECT_EQ(ed.combo1[8].count(), 1);
    ed.SetCheck(1, true);
    EXPECT_EQ(ed.combo1[8].count(), 2);
    EXPECT_TRUE(ed.combo3[3].visible);
}

TEST_F(ChEditTest, FrequencyRules) {
    struct Case {
        QString rx, tx;
        QString rxShown, txShown;
        int dir;
        QString offset;
        bool warned;
    };
    // Each case gives the entered receive and transmit text, the shown frequencies, the offset
    // direction, the offset, and whether the Out of band message appears.
    const Case cases[] = {
        {"438.5", "443.5", "438.50000", "443.50000", 1, "5.00000", false},
        {"438.5", "433.5", "438.50000", "433.50000", 2, "5.00000", false},
        {"438.5", "438.5", "438.50000", "438.50000", 0, "0.00000", false},
        {"438.50003", "438.50003", "438.50005", "438.50005", 0, "0.00000", false},
        {"438.5", "abc", "438.50000", "438.50000", 0, "0.00000", false},
        {"438.5", "520", "438.50000", "438.50000", 0, "0.00000", true},
        {"999", "", "440.00000", "440.00000", 0, "0.00000", true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE((tc.rx + " / " + tc.tx).toStdString());
        ui_.shown.clear();
        Channel(0, "A", 440.0);
        ChannelEditor ed = Open(1);
        ed.SetText1(0, tc.rx);
        ed.SetText1(1, tc.tx);
        ed.Text1LostFocus();
        EXPECT_EQ(ed.text1[0], tc.rxShown);
        EXPECT_EQ(ed.text1[1], tc.txShown);
        EXPECT_EQ(ed.edit.OffsetDir, tc.dir);
        EXPECT_EQ(FormatFreq(ed.edit.Offset), tc.offset);
        EXPECT_EQ(ui_.texts().contains("Out of band"), tc.warned);
    }
}

TEST_F(ChEditTest, ReverseTalkaroundAndSplitExcludeEachOther) {
    Channel(0, "A").Talkaround = 1;
    ChannelEditor ed = Open(1);
    EXPECT_TRUE(ed.check1[7].checked);
    // Reverse and talkaround exclude each other: checking one clears the other in both the box and
    // the edit record.
    ed.SetCheck(1, true);
    EXPECT_FALSE(ed.check1[7].checked);
    EXPECT_EQ(ed.edit.Talkaround, 0);
    EXPECT_EQ(ed.edit.Reverse, 1);
    ed.SetCheck(7, true);
    EXPECT_FALSE(ed.check1[1].checked);
    EXPECT_EQ(ed.edit.Reverse, 0);
    EXPECT_EQ(ed.edit.Talkaround, 1);
    // A split clears talkaround.
    ed.SetText1(1, "443.5");
    ed.Text1LostFocus();
    EXPECT_FALSE(ed.check1[7].checked);
    EXPECT_EQ(ed.edit.Talkaround, 0);
}

TEST_F(ChEditTest, UserCtcssIsClamped) {
    // Input maps to (shown text, stored value in tenths). Values are clamped to 50.0 to 260.0,
    // kept to one decimal, and empty or unreadable input gives 251.1.
    const std::pair<QString, std::pair<QString, int>> cases[] = {
        {"45", {"50.0", 500}}, {"300", {"260.0", 2600}}, {"", {"251.1", 2511}},
        {"abc", {"251.1", 2511}}, {"88.5", {"88.5", 885}}, {"123.44", {"123.4", 1234}},
    };
    Channel(0, "A");
    ChannelEditor ed = Open(1);
    for (const auto& [in, out] : cases) {
        ed.SetText2(in);
        ed.Text2LostFocus();
        EXPECT_EQ(ed.text2, out.first) << in.toStdString();
        EXPECT_EQ(ed.edit.UserCtcss, out.second) << in.toStdString();
    }
}

TEST_F(ChEditTest, KeyFilters) {
    // Digits, the dot, 8 and 127 pass. 13 moves to the next field, and every other tested code,
    // including negative ones and ones above 127, is discarded.
    for (int c : std::initializer_list<int>{'0', '9', '.', 8, 127}) EXPECT_EQ(ChannelEditor::FilterNumberKey(c), ChKey::Pass) << c;
    for (int c : std::initializer_list<int>{'a', '-', ',', ' ', 3, 22, 24, 200, -5}) EXPECT_EQ(ChannelEditor::FilterNumberKey(c), ChKey::Discard) << c;
    EXPECT_EQ(ChannelEditor::FilterNumberKey(13), ChKey::NextField);
    // The name box discards '|' but lets 13 through.
    EXPECT_EQ(ChannelEditor::FilterNameKey('|'), ChKey::Discard);
    EXPECT_EQ(ChannelEditor::FilterNameKey(13), ChKey::Pass);
}

TEST_F(ChEditTest, NameBoxRules) {
    Channel(0, "");
    ChannelEditor ed = Open(1);
    // A used channel with an empty name shows the default name whole, and a
    // name longer than a user may type stays as it is: the box holds typing.
    EXPECT_EQ(ed.text3, "Channel 1");
    ed.SetText3("  ABCDEFGHIJ  ");
    EXPECT_EQ(ed.text3, "  ABCDEFGHIJ  ");
    EXPECT_TRUE(ed.frame1Enabled);
    ed.SetText3("");
    // An empty name disables frame 1. Focusing the name box fills it again and re-enables the
    // frame.
    EXPECT_FALSE(ed.frame1Enabled);
    ed.Text3GotFocus();
    EXPECT_FALSE(ed.text3.isEmpty());
    EXPECT_TRUE(ed.frame1Enabled);

    // Clearing the name and OK makes the channel unused, fields kept behind.
    ed.SetText3("");
    ed.RequestMove(0);
    ed.Commit();
    // Committing an empty name marks the channel unused but leaves its other fields, such as the
    // frequency, as stored.
    EXPECT_EQ(Data.CHTable[0].Used, 0);
    EXPECT_EQ(FormatFreq(Data.CHTable[0].RxFreq), "438.50000");
}

TEST_F(ChEditTest, SameNameRefusesDuplicateChannel) {
    Channel(0, "Dup", 438.5);
    // Record 2 is reset in each pass, so both SameName settings start from an unused record.
    for (int same : {1, 0}) {
        SCOPED_TRACE(same);
        SameName = same;
        ui_.shown.clear();
        Data.CHTable[1] = CHInfo();
        Data.CHTable[1].EntryNo = 2;
        ChannelEditor ed = Open(2);
        ed.SetText3("Dup");
        ed.SetText1(0, "438.5");
        ed.SetText1(1, "438.5");
        ed.Text1LostFocus();
        ed.RequestMove(2);
        const auto r = ed.Commit();
        if (same) {
            // With SameName on, a channel matching an existing one in name and frequencies is
            // refused. Nothing is stored, and the record number stays 2.
            EXPECT_EQ(r, ChannelEditor::CommitResult::Stay);
            EXPECT_EQ(ui_.texts(), QStringList{"Duplicate channel"});
            EXPECT_EQ(Data.CHTable[1].Used, 0);
            EXPECT_EQ(EditRecordNo[0], 2);
            // The same name on another transmit frequency is accepted.
            ed.SetText1(1, "443.5");
            ed.Text1LostFocus();
            ed.RequestMove(0);
            EXPECT_EQ(ed.Commit(), ChannelEditor::CommitResult::Close);
            EXPECT_EQ(Data.CHTable[1].Used, 1);
        } else {
            // With SameName off, the duplicate is stored without any message, and the editor moves
            // on.
            EXPECT_EQ(r, ChannelEditor::CommitResult::Moved);
            EXPECT_TRUE(ui_.shown.empty());
            EXPECT_EQ(Data.CHTable[1].Used, 1);
        }
    }
}

TEST_F(ChEditTest, NextStoresRedrawsAndLeavesSingleListItems) {
    Data.EMGCodeTable[3].KeyId = 5;
    Data.TwoToneDecode[2].Used = 1;
    ChannelEditor ed = Open(1);
    const int keys = ed.combo1[25].count(), decode = ed.combo1[20].count();
    // Each Next stores the current record and advances, so 20 moves store records 1 to 20 and
    // leave the editor on 21.
    for (int i = 0; i < 20; ++i) {
        ed.RequestMove(2);
        ASSERT_EQ(ed.Commit(), ChannelEditor::CommitResult::Moved);
    }
    EXPECT_EQ(EditRecordNo[0], 21);
    EXPECT_EQ(ed.caption, "Channel---21");
    // The lists keep their counts after 20 reloads, so none is filled twice.
    EXPECT_EQ(ed.combo1[25].count(), keys);
    EXPECT_EQ(ed.combo2.count(), 256);
    EXPECT_EQ(ed.combo1[20].count(), decode);
    EXPECT_EQ(ed.combo1[24].count(), 8);
    EXPECT_EQ(ed.combo3[2].count(), 1024);
    EXPECT_EQ(ed.combo3[0].count(), 52);
    // Each store redraws one row, and the first redraw is (0, 1).
    ASSERT_EQ(views_.rows.size(), 20u);
    EXPECT_EQ(views_.rows.front(), (std::pair<int, int>{0, 1}));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Data.CHTable[i].Used, 1) << i;

    // Record 256: Next disabled; record 1: Previous disabled.
    ed = Open(256);
    EXPECT_FALSE(ed.nextEnabled);
    EXPECT_TRUE(ed.prevEnabled);
    ed = Open(1);
    EXPECT_FALSE(ed.prevEnabled);
}

TEST_F(ChEditTest, ToneAndDcsLists) {
    CHInfo& c = Channel(0, "A");
    c.RxToneType = 2;
    c.RxDcs = 512 + 023;
    ChannelEditor ed = Open(1);
    EXPECT_EQ(ed.combo3[2].texts().front(), "D000N");
    EXPECT_EQ(ed.combo3[2].texts().back(), "D777I");
    EXPECT_EQ(ed.combo3[2].text(), "D023I");
    EXPECT_EQ(ed.combo3[0].texts().front(), "62.5");
    // The CTCSS list has 52 entries and ends with the Define entry.
    EXPECT_EQ(ed.combo3[0].texts().back(), "Define");
    ed.SelectCombo3(1, 51);
    EXPECT_EQ(ed.edit.TxCtcss, 51);
}

TEST_F(ChEditTest, AprsControlsFollowFeatureFlags) {
    Channel(0, "A").AprsReportMode = 1;
    ChannelEditor ed = Open(1);
    // All four APRS lists stay hidden until feature flag 9 is set and the editor reloads.
    for (int j = 21; j <= 24; ++j) EXPECT_FALSE(ed.combo1[j].visible) << j;
    InitExtFlags[9] = 1;
    ed.Load();
    EXPECT_TRUE(ed.combo1[21].visible);
    EXPECT_TRUE(ed.combo1[22].visible);
    EXPECT_FALSE(ed.combo1[23].visible);
    EXPECT_TRUE(ed.combo1[22].enabled);
    EXPECT_FALSE(ed.combo1[23].enabled);
    ed.SelectCombo1(21, 2);
    // Report mode 2 disables list 22 and enables list 24.
    EXPECT_FALSE(ed.combo1[22].enabled);
    EXPECT_TRUE(ed.combo1[24].enabled);
    EXPECT_EQ(ed.edit.AprsReportMode, 2);
}

TEST_F(ChEditTest, ContactResolvedAtCommit) {
    Contact(3, "Bob", 300);
    Contact(5, "Ann", 100);
    CHInfo& c = Channel(0, "A", 438.5, 1);
    c.Contact = 9;  // not in use
    ChannelEditor ed = Open(1);
    EXPECT_EQ(ed.contactCaption, "");
    // Stored contact 9 is not in use, so the button shows no name and the tip shows -1.
    EXPECT_EQ(ed.contactTip, "-1");

    // The picker is cancelled: the button keeps its contact.
    ui_.onForm("Frm_Contact_Sel", [] { return 0; });
    // A picker returning 0 leaves the button unchanged.
    ed.ContactClick();
    EXPECT_EQ(ed.contactCaption, "");
    // A pick and then Cancel in the editor leaves the channel as stored.
    ui_.onForm("Frm_Contact_Sel", [] {
        EXPECT_EQ(ContactSelNone, 0);
        ContactSelName = "Ann";
        ContactSelNumber = 100;
        ContactSelDone = -1;
        return 1;
    });
    ed.ContactClick();
    EXPECT_EQ(ed.contactCaption, "Ann");
    EXPECT_EQ(ed.contactTip, "100");
    // The pick only changes the button. The channel keeps 9 until Commit resolves Ann, number 100,
    // to contact 5.
    EXPECT_EQ(Data.CHTable[0].Contact, 9);
    ed.RequestMove(0);
    ed.Commit();
    EXPECT_EQ(Data.CHTable[0].Contact, 5);

    // No contact shown: the first used contact.
    ed = Open(2);
    ed.RequestMove(0);
    ed.Commit();
    EXPECT_EQ(Data.CHTable[1].Contact, 3);
}

TEST_F(ChEditTest, TemplateModeEditsDefaultIni) {
    Channel(0, "A");
    const CHInfo before = Data.CHTable[0];
    ChannelEditor ed(true);
    ed.Load();
    // Template mode captions the editor with text 29008 without the ampersand and hides Previous
    // and Next.
    EXPECT_EQ(ed.caption, "Default Channel");
    EXPECT_FALSE(ed.prevNextVisible);
    EXPECT_EQ(ed.text3, "Channel 1");
    ed.SetText3("Tmpl");
    ed.SelectCombo1(1, 3);
    ed.RequestMove(0);
    EXPECT_EQ(ed.Commit(), ChannelEditor::CommitResult::Close);
    EXPECT_EQ(RTrimNul(ChannelTemplate.Name), "Tmpl");
    EXPECT_EQ(ChannelTemplate.TxPower, 3);
    // Commit writes ChannelTemplate to Default.ini at the template size. The channel table, the
    // row views and the messages stay untouched.
    EXPECT_EQ(home_.read("Default.ini").size(), kChannelTemplateSize);
    EXPECT_EQ(Data.CHTable[0], before);
    EXPECT_TRUE(views_.rows.empty());
    EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(ChEditTest, TemplateWriteFailureIsReported) {
    // A folder in place of the file makes the write fail.
    home_.write("Default.ini/x", "x");
    ChannelEditor ed(true);
    ed.Load();
    ed.SetText3("T2");
    ed.RequestMove(0);
    // The editor still closes and reports File error, while the new template stays in memory.
    EXPECT_EQ(ed.Commit(), ChannelEditor::CommitResult::Close);
    EXPECT_EQ(ui_.texts(), QStringList{"File error"});
    EXPECT_EQ(RTrimNul(ChannelTemplate.Name), "T2");  // kept in memory
}
