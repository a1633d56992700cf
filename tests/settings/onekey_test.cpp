// The one-touch dialog's logic: drawing, the cell editors, the contact
// picker path, OK and Cancel.
#include <gtest/gtest.h>

#include "editors/contactpicker.h"
#include "platform/locale.h"
#include "settings/onekey.h"
#include "settings_fixture.h"

namespace {

using setfix::SettingsTest;
using namespace testdata;

class OneKeyTest : public SettingsTest {
protected:
    OneKeySet& Rec() { return Data.SettingsData.OneKeySet; }
    OneKeyInfo& Key(int i) { return Rec().OneKeys[static_cast<size_t>(i)]; }

    // Loads the dialog's logic from the data.
    OneKeySettings& Open() {
        s.Load();
        return s;
    }
    QString Cell(int g, int r, int c) const { return s.grids[static_cast<size_t>(g)].Text(r, c); }
    // Opens cell (row, col) of a grid, picks item `index` and commits.
    void Edit(int g, int row, int col, int combo, int index) {
        ASSERT_EQ(s.OpenEditor(g, row, col), combo);
        if (combo == OneKeySettings::kCombo2)
            s.PickCombo2(index);
        else
            s.PickCombo1(combo, index);
        s.StoreCell();
    }
    void DtmfCode(int n) {
        Data.SettingsData.DTMFSet.Codes[static_cast<size_t>(n - 1)].Code = "123";
        Data.SettingsData.DTMFSet.Codes[static_cast<size_t>(n - 1)].Length = 3;
    }

    OneKeySettings s;
};

TEST_F(OneKeyTest, DefaultDataShowsQuickCallKeysWithGreyedActionAndContent) {
    const OneKeySet before = Rec();
    Open();
    for (int r = 1; r <= kShownKeys; ++r) {
        EXPECT_EQ(Cell(kKeyGrid, r, 0), T(30061 + r));
        EXPECT_EQ(Cell(kKeyGrid, r, kKeyColType), T(30356)) << r;
        EXPECT_EQ(Cell(kKeyGrid, r, kKeyColTarget), T(30350)) << r;
        EXPECT_EQ(Cell(kKeyGrid, r, kKeyColAction), T(30350)) << r;
        EXPECT_TRUE(s.IsCellEnabled(kKeyGrid, r, kKeyColTarget));
        EXPECT_FALSE(s.IsCellEnabled(kKeyGrid, r, 2));
        for (int c : {kKeyColAction, kKeyColContent}) {
            EXPECT_FALSE(s.IsCellEnabled(kKeyGrid, r, c)) << r << "," << c;
            EXPECT_EQ(s.OpenEditor(kKeyGrid, r, c), OneKeySettings::kNoEditor);
        }
    }
    EXPECT_EQ(Cell(kKeyGrid, 0, 0), T(30330));
    EXPECT_EQ(Cell(kKeyGrid, 0, 1), "");  // hidden columns have no header
    EXPECT_EQ(Cell(kKeyGrid, 0, kKeyColContent), T(30336));
    EXPECT_EQ(Cell(kQuickCallGrid, 1, 1), T(30350));
    EXPECT_EQ(Cell(kQuickCallGrid, 4, 2), T(30350));
    EXPECT_EQ(Cell(kStatusGrid, 32, 0), "32");
    EXPECT_EQ(Cell(kStatusGrid, 1, 1), "");
    // The target cell opens its quick-call list: none defined, only 30350.
    EXPECT_EQ(s.OpenEditor(kKeyGrid, 1, kKeyColTarget), 5);
    EXPECT_EQ(Texts(s.Combo1[5]), QStringList{T(30350)});
    EXPECT_EQ(s.OpenEditor(kKeyGrid, 0, kKeyColTarget), OneKeySettings::kNoEditor);  // header
    // Nothing is stored without OK.
    EXPECT_EQ(Rec(), before);
}

TEST_F(OneKeyTest, OkStoresWhatDrawingSetAndPassesHiddenKeysThrough) {
    for (int i = 0; i < 18; ++i) {
        Key(i).KeyMode = 1;
        Key(i).CallAction = 7;
        Key(i).ContentNo = static_cast<int16_t>(i);
    }
    Contact(4, "Grp", 200, 1);
    Key(2).CallType = 2;
    Key(2).CallTarget = 5;  // contact index 4, a group contact
    Key(2).CallAction = 2;
    Key(3).CallType = 2;
    Key(3).CallTarget = 77;  // a contact not in use
    Key(3).CallAction = 3;
    const OneKeySet before = Rec();

    Open();
    EXPECT_EQ(Cell(kKeyGrid, 3, kKeyColAction), T(30358));  // shown at once as group call
    EXPECT_FALSE(s.IsCellEnabled(kKeyGrid, 3, kKeyColContent));
    EXPECT_EQ(Cell(kKeyGrid, 3, kKeyColTarget), "Grp");
    EXPECT_EQ(s.KeyContactNo[2], 200);
    EXPECT_EQ(Cell(kKeyGrid, 4, kKeyColTarget), "");  // a contact not in use
    EXPECT_EQ(s.KeyContactNo[3], -1);
    EXPECT_EQ(Rec(), before);  // Cancel: nothing stored

    s.Ok();
    for (int i = 0; i < kShownKeys; ++i) EXPECT_EQ(Key(i).KeyMode, 0) << i;
    EXPECT_EQ(Key(2).CallAction, 1);
    EXPECT_EQ(Key(3).CallAction, 0);
    for (int i = kShownKeys; i < 18; ++i) EXPECT_EQ(Key(i), before.OneKeys[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(Rec().QuickCalls, before.QuickCalls);
    EXPECT_EQ(Rec().StatusMessages, before.StatusMessages);
}

TEST_F(OneKeyTest, ContentCellOfAStatusActionWhoseMessageWasCleared) {
    Contact(0, "Bob", 100);
    Key(0).CallType = 2;
    Key(0).CallTarget = 1;
    Key(0).CallAction = 6;
    Key(0).ContentNo = 3;
    Rec().StatusMessages[2].StatusUsed = 0;
    Rec().StatusMessages[2].StatusText = "old";
    Open();
    EXPECT_EQ(Cell(kKeyGrid, 1, kKeyColContent), T(30350));
    EXPECT_TRUE(s.IsCellEnabled(kKeyGrid, 1, kKeyColContent));
    EXPECT_EQ(s.OpenEditor(kKeyGrid, 1, kKeyColContent), 7);
    EXPECT_EQ(Texts(s.Combo1[7]), QStringList{T(30350)});
    // Leaving without a pick keeps the content number.
    s.StoreCell();
    EXPECT_EQ(s.OneKeyEdit.OneKeys[0].ContentNo, 3);

    // With the message in use its text is shown and offered.
    Rec().StatusMessages[2].StatusUsed = 1;
    Rec().StatusMessages[2].StatusText = QStringLiteral("Busy") + QChar(0) + "xx";
    Open();
    EXPECT_EQ(Cell(kKeyGrid, 1, kKeyColContent), "Busy");
    Edit(kKeyGrid, 1, kKeyColContent, 7, 0);
    EXPECT_EQ(s.OneKeyEdit.OneKeys[0].ContentNo, 0);
}

TEST_F(OneKeyTest, QuickCallCodeListsAndSignalChange) {
    Open();
    Edit(kQuickCallGrid, 1, 1, 0, 1);  // DTMF
    EXPECT_EQ(Cell(kQuickCallGrid, 1, 1), T(30351));
    ASSERT_EQ(s.OpenEditor(kQuickCallGrid, 1, 2), 1);
    EXPECT_EQ(Texts(s.Combo1[1]), QStringList{T(30350)});  // no DTMF code defined
    s.StoreCell();

    DtmfCode(2);
    DtmfCode(5);
    ASSERT_EQ(s.OpenEditor(kQuickCallGrid, 1, 2), 1);
    EXPECT_EQ(Texts(s.Combo1[1]), (QStringList{T(30350), "2", "5"}));
    s.PickCombo1(1, 2);
    s.StoreCell();
    EXPECT_EQ(s.OneKeyEdit.QuickCalls[0].CodeNo, 5);
    EXPECT_EQ(Cell(kQuickCallGrid, 1, 2), "5");

    // DTMF code 5 to 2-tone: 5 stays only while 2-tone code 5 is in use.
    OneKeySettings keep = s;
    Data.SettingsData.TwoToneSet.Codes[4].Used = 1;
    Edit(kQuickCallGrid, 1, 1, 0, 2);
    EXPECT_EQ(s.OneKeyEdit.QuickCalls[0].SignalType, 2);
    EXPECT_EQ(s.OneKeyEdit.QuickCalls[0].CodeNo, 5);
    s = keep;
    Data.SettingsData.TwoToneSet.Codes[4].Used = 0;
    Edit(kQuickCallGrid, 1, 1, 0, 2);
    EXPECT_EQ(s.OneKeyEdit.QuickCalls[0].CodeNo, 0);
    // Signal type none opens no code editor.
    Edit(kQuickCallGrid, 1, 1, 0, 0);
    EXPECT_EQ(s.OpenEditor(kQuickCallGrid, 1, 2), OneKeySettings::kNoEditor);
}

TEST_F(OneKeyTest, TargetListOffersDefinedQuickCalls) {
    Rec().QuickCalls[1].SignalType = 1;
    Rec().QuickCalls[3].SignalType = 3;
    Key(0).CallTarget = 3;  // quick call 3 has no signal type
    Open();
    EXPECT_EQ(Cell(kKeyGrid, 1, kKeyColTarget), T(30350));
    ASSERT_EQ(s.OpenEditor(kKeyGrid, 1, kKeyColTarget), 5);
    EXPECT_EQ(Texts(s.Combo1[5]), (QStringList{T(30350), "QuickCall 2", "QuickCall 4"}));
    EXPECT_EQ(s.Combo1[5].index, 0);
    s.StoreCell();
    EXPECT_EQ(s.OneKeyEdit.OneKeys[0].CallTarget, 3);  // no pick: the stored number stays
    Edit(kKeyGrid, 1, kKeyColTarget, 5, 2);
    EXPECT_EQ(s.OneKeyEdit.OneKeys[0].CallTarget, 4);
    EXPECT_EQ(Cell(kKeyGrid, 1, kKeyColTarget), "QuickCall 4");
}

TEST_F(OneKeyTest, ActionListFollowsTheTargetContact) {
    Contact(0, "Pri", 1, 0);
    Contact(1, "Grp", 2, 1);
    Contact(2, "All", 3, 2);
    const std::pair<int, QStringList> cases[] = {
        {1, {T(30350), T(30359), T(30361), T(30362), T(30384), T(30385), T(30386)}},
        {2, {T(30350), T(30358), T(30361), T(30362)}},
        {3, {T(30350), T(30383), T(30361), T(30362)}},
        {0, {T(30350), T(30361), T(30362)}},
    };
    for (const auto& [target, items] : cases) {
        Key(0).CallType = 2;
        Key(0).CallTarget = target;
        Key(0).CallAction = 4;  // never offered; kept until another is chosen
        Open();
        ASSERT_EQ(s.OpenEditor(kKeyGrid, 1, kKeyColAction), OneKeySettings::kCombo2) << target;
        EXPECT_EQ(Texts(s.Combo2), items) << target;
        s.StoreCell();
        EXPECT_EQ(s.OneKeyEdit.OneKeys[0].CallAction, 4) << target;
    }
    // The pick is stored by its place in the full list.
    Key(0).CallTarget = 1;
    Open();
    Edit(kKeyGrid, 1, kKeyColAction, OneKeySettings::kCombo2, 4);
    EXPECT_EQ(s.OneKeyEdit.OneKeys[0].CallAction, 7);
    EXPECT_EQ(Cell(kKeyGrid, 1, kKeyColAction), T(30384));
    EXPECT_FALSE(s.IsCellEnabled(kKeyGrid, 1, kKeyColContent));
}

TEST_F(OneKeyTest, CallTypeChangeReinterpretsTheOldTarget) {
    Contact(1, "Second", 42);
    Rec().QuickCalls[1].SignalType = 1;
    Key(0).CallTarget = 2;
    Open();
    Edit(kKeyGrid, 1, kKeyColType, 4, 2);
    EXPECT_EQ(s.OneKeyEdit.OneKeys[0].CallTarget, 2);  // contact record 1, in use
    EXPECT_EQ(Cell(kKeyGrid, 1, kKeyColTarget), "Second");
    EXPECT_TRUE(s.IsCellEnabled(kKeyGrid, 1, kKeyColAction));
    Edit(kKeyGrid, 1, kKeyColType, 4, 0);
    EXPECT_EQ(s.OneKeyEdit.OneKeys[0].CallTarget, 0);
    EXPECT_FALSE(s.IsCellEnabled(kKeyGrid, 1, kKeyColTarget));
}

TEST_F(OneKeyTest, PickerStoresTheRecordPicked) {
    // Sorted by name: the none entry, Alpha, Bravo, then the default contact.
    Contact(2, "Bravo", 100, 0);
    Contact(8, "Alpha", 100, 1);
    Key(0).CallType = 2;
    Key(0).CallTarget = 3;  // Bravo, private
    Key(0).CallAction = 2;
    Key(1).CallType = 2;
    Key(1).CallTarget = 0;
    Open();

    // A key without target: the picker opens on the none entry.
    ASSERT_EQ(s.OpenEditor(kKeyGrid, 2, kKeyColTarget), OneKeySettings::kContact);
    EXPECT_EQ(s.Command_Contact.caption, T(30350));
    EXPECT_EQ(s.Command_Contact.tip, "-1");
    bool noneMarked = false;
    ui.onForm("Frm_Contact_Sel", [&] {
        ContactPicker p;
        p.Load();
        noneMarked = p.markShown() && p.markedCell() == 0;
        EXPECT_TRUE(p.Pick(0, 0));
        return 1;
    });
    EXPECT_TRUE(s.ContactClick());
    EXPECT_TRUE(noneMarked);
    EXPECT_EQ(s.OneKeyEdit.OneKeys[1].CallTarget, 0);
    EXPECT_EQ(s.VisibleEditor(), OneKeySettings::kNoEditor);

    // Picking the group contact stores its own record.
    ui.onForm("Frm_Contact_Sel", [] {
        ContactPicker p;
        p.Load();
        EXPECT_EQ(p.name(1), "Alpha");
        EXPECT_TRUE(p.Pick(0, 1));
        return 1;
    });
    ASSERT_EQ(s.OpenEditor(kKeyGrid, 1, kKeyColTarget), OneKeySettings::kContact);
    EXPECT_TRUE(s.ContactClick());
    EXPECT_EQ(s.OneKeyEdit.OneKeys[0].CallTarget, 9);
    EXPECT_EQ(s.OneKeyEdit.OneKeys[0].CallAction, 1);
    EXPECT_EQ(Cell(kKeyGrid, 1, kKeyColTarget), "Alpha");
    EXPECT_EQ(s.KeyContactNo[0], 100);

    // Entering and leaving the cell, or a picker closed without a pick,
    // keeps the record.
    ASSERT_EQ(s.OpenEditor(kKeyGrid, 1, kKeyColTarget), OneKeySettings::kContact);
    EXPECT_EQ(s.Command_Contact.tip, "100");
    ui.onForm("Frm_Contact_Sel", [] { return 0; });
    EXPECT_FALSE(s.ContactClick());
    EXPECT_EQ(s.VisibleEditor(), OneKeySettings::kContact);
    s.StoreCell();
    EXPECT_EQ(s.OneKeyEdit.OneKeys[0].CallTarget, 9);

    // Once that contact is gone, leaving the cell clears the target.
    Data.ContactTable[8].Used = 0;
    ASSERT_EQ(s.OpenEditor(kKeyGrid, 1, kKeyColTarget), OneKeySettings::kContact);
    s.StoreCell();
    EXPECT_EQ(s.OneKeyEdit.OneKeys[0].CallTarget, 0);
}

TEST_F(OneKeyTest, StatusTextsFreeOrFeedTheContentList) {
    Contact(0, "Bob", 100);
    Key(0).CallType = 2;
    Key(0).CallTarget = 1;
    Key(0).CallAction = 6;
    Open();

    ASSERT_EQ(s.OpenEditor(kStatusGrid, 4, 1), OneKeySettings::kText1);
    s.SetText1("  On my way  ");
    s.StoreCell();
    const StatusInfo& st = s.OneKeyEdit.StatusMessages[3];
    EXPECT_EQ(st.StatusUsed, 1);
    EXPECT_EQ(st.StatusText.raw().left(12), QStringLiteral("  On my way") + QChar(0));
    EXPECT_EQ(Cell(kStatusGrid, 4, 1), "  On my way");
    // Offered to the keys at once, without OK.
    ASSERT_EQ(s.OpenEditor(kKeyGrid, 1, kKeyColContent), 7);
    EXPECT_EQ(Texts(s.Combo1[7]), (QStringList{T(30350), "4"}));
    s.PickCombo1(7, 1);
    s.StoreCell();
    EXPECT_EQ(Cell(kKeyGrid, 1, kKeyColContent), "  On my way");

    // Blanks free the message (its text stays) and it leaves the list.
    ASSERT_EQ(s.OpenEditor(kStatusGrid, 4, 1), OneKeySettings::kText1);
    s.SetText1("    ");
    s.StoreCell();
    EXPECT_EQ(st.StatusUsed, 0);
    EXPECT_TRUE(st.StatusText.raw().startsWith("  On my way"));
    EXPECT_EQ(Cell(kStatusGrid, 4, 1), "");
    ASSERT_EQ(s.OpenEditor(kKeyGrid, 1, kKeyColContent), 7);
    EXPECT_EQ(Texts(s.Combo1[7]), QStringList{T(30350)});

    // 32 characters fill the field without a NUL.
    ASSERT_EQ(s.OpenEditor(kStatusGrid, 1, 1), OneKeySettings::kText1);
    s.SetText1(QString(32, QLatin1Char('x')));
    s.StoreCell();
    EXPECT_EQ(s.OneKeyEdit.StatusMessages[0].StatusText.raw(), QString(32, QLatin1Char('x')));
}

// A status text the editor opened on and that was left as it was (or typed
// into and restored) stores nothing: no NUL is added, blanks and NULs stay,
// an odd used flag stays, and a stored text the keys could not type is kept
// whole.
TEST_F(OneKeyTest, StatusTextLeftAsShownStoresNothing) {
    platform::SetLocaleOverride(0x804);  // code page 936 holds the Chinese texts
    const QChar nul(0);
    const QString texts[] = {
        QStringLiteral("Hi"),                                   // blank padding, no NUL
        QStringLiteral("On my way") + QString(23, nul),         // NUL padding
        QString(16, QChar(0x4E2D)),                             // 32 bytes of Chinese
        QStringLiteral("A") + nul + QStringLiteral("hidden"),   // text after a NUL
        QString(32, QLatin1Char(' ')),                          // in use, nothing shown
    };
    for (size_t i = 0; i < std::size(texts); ++i) {
        Rec().StatusMessages[i].StatusUsed = i == 0 ? 5 : 1;
        Rec().StatusMessages[i].StatusText = texts[i];
    }
    const OneKeySet before = Rec();
    Open();
    for (int row = 1; row <= static_cast<int>(std::size(texts)); ++row) {
        ASSERT_EQ(s.OpenEditor(kStatusGrid, row, 1), OneKeySettings::kText1);
        const QString shown = s.Text1.text;
        s.SetText1(shown + "x");
        s.SetText1(shown);
        s.StoreCell();
        EXPECT_EQ(Cell(kStatusGrid, row, 1), shown);
    }
    s.Ok();
    EXPECT_EQ(Rec(), before);
}

TEST_F(OneKeyTest, OutOfRangeValuesShowTheFirstItemAndAreKept) {
    Rec().QuickCalls[0].SignalType = 9;
    Rec().QuickCalls[0].CodeNo = -4;
    Key(0).CallType = 7;
    Key(0).CallTarget = -2147483647 - 1;
    Key(0).CallAction = 42;
    Key(1).CallType = 2;
    Key(1).CallTarget = 2147483647;
    Key(1).CallAction = 2;
    const OneKeySet before = Rec();
    Open();
    EXPECT_EQ(Cell(kQuickCallGrid, 1, 1), T(30350));
    EXPECT_EQ(Cell(kKeyGrid, 1, kKeyColType), T(30350));
    EXPECT_EQ(Cell(kKeyGrid, 1, kKeyColAction), T(30350));
    EXPECT_EQ(Cell(kKeyGrid, 2, kKeyColTarget), "");
    // Editors open on item 0 and keep the value unless the user picks.
    ASSERT_EQ(s.OpenEditor(kQuickCallGrid, 1, 1), 0);
    EXPECT_EQ(s.Combo1[0].index, 0);
    s.StoreCell();
    ASSERT_EQ(s.OpenEditor(kKeyGrid, 1, kKeyColType), 4);
    s.StoreCell();
    EXPECT_EQ(s.OpenEditor(kKeyGrid, 1, kKeyColTarget), OneKeySettings::kNoEditor);  // no list for call type 7
    s.Ok();
    EXPECT_EQ(Rec().QuickCalls[0], before.QuickCalls[0]);
    EXPECT_EQ(Key(0).CallType, 7);
    EXPECT_EQ(Key(0).CallAction, 42);
    EXPECT_EQ(Key(1).CallAction, 0);  // follows a contact not in use
}

}  // namespace
