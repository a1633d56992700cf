// The real editor dialogs, offscreen: the number-box filter, the byte limit
// and default name of name boxes, Previous/Next, the member buttons and the
// message viewer mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "../editors_fixture.h"
#include "common/featureflags.h"
#include "editors/forms/frm_x_cb.h"
#include "editors/forms/frm_x_contact.h"
#include "editors/forms/frm_x_person.h"
#include "editors/forms/frm_x_scan.h"
#include "editors/forms/frm_x_sms.h"
#include "editors/forms/frm_x_zone.h"

namespace {

using edfix::EditorTest;
using namespace testdata;

// Showing and activating the window, focusing the box and processing events lets the focus events
// reach the box before any key is sent.
void ShowAndFocus(QDialog& f, QWidget* box) {
    f.show();
    QApplication::setActiveWindow(&f);
    box->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

// Typed keys and Ctrl+V let only digits through, so "1a-.2" leaves "12". Text inserted by other
// means is filtered too, so "3x4" adds "34". Backspace passes. Return moves focus to the name box,
// which fills in the default name "Radio 1" and selects it.
TEST_F(EditorTest, PersonDialogNumberBoxFiltersKeysAndEnterMovesOn) {
    Open(1, 1);
    Frm_X_Person f;
    f.FormLoad();
    EXPECT_EQ(f.windowTitle(), "RadioID---1");
    EXPECT_FALSE(f.Command_Prev->isEnabled());
    EXPECT_TRUE(f.Command_Next->isEnabled());
    ShowAndFocus(f, f.Text1[0]);
    QTest::keyClicks(f.Text1[0], "1a-.2");
    QTest::keyClick(f.Text1[0], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.Text1[0]->text(), "12");
    f.Text1[0]->insert("3x4");  // a paste by other means keeps the digits
    EXPECT_EQ(f.Text1[0]->text(), "1234");
    QTest::keyClick(f.Text1[0], Qt::Key_Backspace);
    EXPECT_EQ(f.Text1[0]->text(), "123");
    QTest::keyClick(f.Text1[0], Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(f.Text1[1]->hasFocus());
    EXPECT_EQ(f.Text1[1]->text(), "Radio 1");  // the default name on focus
    EXPECT_EQ(f.Text1[1]->selectedText(), "Radio 1");
}

TEST_F(EditorTest, PersonDialogNameBoxIsByteLimitedAndNextStores) {
    // Under locale 0x804 the name box counts bytes. Sixteen ASCII letters fit the limit, but only
    // eight of the wider characters do.
    platform::SetLocaleOverride(0x804);
    Open(1, 1);
    Frm_X_Person f;
    f.FormLoad();
    f.Text1[1]->setText("abcdefghijklmnopq");
    EXPECT_EQ(f.Text1[1]->text(), "abcdefghijklmnop");
    f.Text1[1]->setText(QString::fromUtf8("一二三四五六七八九"));
    EXPECT_EQ(f.Text1[1]->text(), QString::fromUtf8("一二三四五六七八"));
    // "00012" is stored as 12. Next stores the record, redraws row 1 of grid 1 and shows record 2
    // with an empty number box and Previous enabled.
    f.Text1[0]->setText("00012");
    f.Command_Next->click();
    EXPECT_EQ(Data.PersonTable[0].RadioId, 12);
    EXPECT_EQ(RTrimNul(Data.PersonTable[0].Name), QString::fromUtf8("一二三四五六七八"));
    ASSERT_EQ(views.rows.size(), 1u);
    EXPECT_EQ(views.rows[0], std::make_pair(1, 1));
    EXPECT_EQ(f.windowTitle(), "RadioID---2");
    EXPECT_EQ(f.Text1[0]->text(), "");
    EXPECT_TRUE(f.Command_Prev->isEnabled());

    f.Text1[0]->setText("12");  // a duplicate: refused, the dialog stays
    // OK is refused, so the dialog keeps result 0 and stays on record 2.
    f.CommandOK->click();
    EXPECT_EQ(ui.texts(), QStringList{"T99001"});
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(f.windowTitle(), "RadioID---2");
}

// Record 16 is the last, so Next is disabled. The three member buttons pressed with nothing
// selected show the three messages. After "B", the second available row, moves in, OK marks table
// index 15 as used and stores member 1.
TEST_F(EditorTest, ZoneDialogMemberButtons) {
    Channel(0, "A");
    Channel(1, "B");
    Open(2, 16);
    Frm_X_Zone f;
    f.FormLoad();
    EXPECT_FALSE(f.Command_Next->isEnabled());
    EXPECT_EQ(f.Text1[1]->text(), "Zone 1");
    f.Members.CommandIn->click();
    f.Members.CommandOut->click();
    f.Members.Command_Order[2]->click();
    EXPECT_EQ(ui.texts(), QStringList({"T99002", "T99003", "T99002"}));
    QTreeWidget* avail = f.Members.ListView1[0];
    ASSERT_EQ(avail->topLevelItemCount(), 2);
    avail->setCurrentItem(avail->topLevelItem(1));
    f.Members.CommandIn->click();
    ASSERT_EQ(f.Members.ListView1[1]->topLevelItemCount(), 1);
    EXPECT_EQ(f.Members.ListView1[1]->topLevelItem(0)->text(1), "B");
    EXPECT_EQ(avail->topLevelItemCount(), 1);
    f.CommandOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Data.ZoneTable[15].Used, 1);
    EXPECT_EQ(Data.ZoneTable[15].Members.Members[0], 1);
}

TEST_F(EditorTest, ScanDialogNameClearedDisablesTheFrame) {
    Channel(0, "A");
    Zone(0, "Z", {0});
    Open(3, 1);
    Frm_X_Scan f;
    f.FormLoad();
    EXPECT_TRUE(f.Frame1->isEnabled());
    EXPECT_EQ(f.Combo1[4]->count(), 4);
    // The signal is emitted by hand because setCurrentIndex alone does not emit activated. Index 3
    // widens Combo1[4] from 4 to 8 items and enables Combo1[2].
    f.Combo1[1]->setCurrentIndex(3);
    emit f.Combo1[1]->activated(3);
    EXPECT_EQ(f.Combo1[4]->count(), 8);
    EXPECT_TRUE(f.Combo1[2]->isEnabled());
    // Clearing the name disables the frame, and entering a name enables it again.
    f.Text1->setText("");
    EXPECT_FALSE(f.Frame1->isEnabled());
    f.Text1->setText("S");
    EXPECT_TRUE(f.Frame1->isEnabled());
}

// With the flags clear, focus starts on the name, the call type is group, Combo1[0] is disabled
// and Text1[2] is hidden. Choosing All fills the box with the all-call number and disables it.
TEST_F(EditorTest, ContactDialogAllCallDisablesTheNumberBox) {
    InitExtFlags.fill(0);
    Open(5, 1);
    Frm_X_Contact f;
    f.FormLoad();
    f.show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    EXPECT_TRUE(f.Text1[1]->hasFocus());  // the name comes first
    EXPECT_EQ(f.Combo1[1]->currentIndex(), 1);
    EXPECT_FALSE(f.Combo1[0]->isEnabled());
    EXPECT_FALSE(f.Text1[2]->isVisibleTo(&f));
    f.Combo1[1]->setCurrentIndex(2);
    emit f.Combo1[1]->activated(2);
    EXPECT_EQ(f.Text1[0]->text(), "16777215");
    EXPECT_FALSE(f.Text1[0]->isEnabled());
}

// Grid 10 opens as a read-only viewer with Close in place of OK. Grid 12 opens as an editable
// preset.
TEST_F(EditorTest, MessageDialogViewerAndPresetModes) {
    platform::SetLocaleOverride(0x804);
    Open(10, 1);
    Frm_X_SMS viewer(10);
    viewer.FormLoad();
    EXPECT_FALSE(viewer.CommandOK->isVisibleTo(&viewer));
    EXPECT_TRUE(viewer.CommandClose->isVisibleTo(&viewer));
    EXPECT_TRUE(viewer.Text1_1->isReadOnly());

    Open(12, 1);
    Frm_X_SMS f(12);
    f.FormLoad();
    EXPECT_TRUE(f.CommandOK->isVisibleTo(&f));
    EXPECT_FALSE(f.Text1_1->isReadOnly());
    // Under locale 0x804, 101 copies of the character are cut to 100. On OK, each line break is
    // stored as CR LF.
    f.Text1_1->setPlainText(QString::fromUtf8("中").repeated(101));
    EXPECT_EQ(f.Text1_1->toPlainText(), QString::fromUtf8("中").repeated(100));
    f.Text1_1->setPlainText("line one\nline two");
    f.CommandOK->click();
    EXPECT_EQ(RTrimNul(Data.SMSTable[0].Text), "line one\r\nline two");
}

// Record 128 is the last, so Next is disabled. The name is cut at 15 characters, whatever their
// width.
TEST_F(EditorTest, AddressBookDialogNameTakesFifteenCharacters) {
    platform::SetLocaleOverride(0x804);
    Open(4, 128);
    Frm_X_CB f;
    f.FormLoad();
    EXPECT_FALSE(f.Command_Next->isEnabled());
    f.Text1[1]->setText(QString::fromUtf8("一").repeated(20));
    EXPECT_EQ(f.Text1[1]->text(), QString::fromUtf8("一").repeated(15));  // no byte check
}

}  // namespace
