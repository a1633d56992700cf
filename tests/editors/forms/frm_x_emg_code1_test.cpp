// The encryption code dialog, offscreen: the key box empties on focus, takes
// four characters and shows the key text again when it is left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../listeditor_fixture.h"
#include "common/codekey.h"
#include "editors/forms/frm_x_emg_code1.h"
#include "showfocus.h"

namespace {

using edfix::ListEditorTest;

TEST_F(ListEditorTest, CodeDialogBoxes) {
    Open(16, 32);
    Frm_X_EMG_Code1 f;
    f.FormLoad();
    EXPECT_FALSE(f.Command_Next->isEnabled());
    EXPECT_EQ(f.Text1[0]->text(), "FFFF");
    EXPECT_EQ(f.Text1[1]->text(), GetCodeKeyText(65535));
    edfix::ShowAndFocus(f, f.Text1[1], Qt::TabFocusReason);
    EXPECT_EQ(f.Text1[1]->text(), "");
    f.Text1[0]->setFocus(Qt::TabFocusReason);  // left without typing: the key stays
    QApplication::processEvents();
    EXPECT_EQ(f.Text1[1]->text(), GetCodeKeyText(65535));

    QTest::keyClicks(f.Text1[0], "1g2345");  // the id box holds four
    EXPECT_EQ(f.Text1[0]->text(), "1234");
    f.Text1[1]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(f.Text1[0]->text(), "1234");
    QTest::keyClicks(f.Text1[1], "a 1bcd");  // nor does the key box take a fifth
    EXPECT_EQ(f.Text1[1]->text(), "A1BC");
    f.CommandOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Data.EMGCode1Table[31].Code, 0x1234);
    EXPECT_EQ(Data.EMGCode1Table[31].Key, 0xA1BC);
}

// A key being typed stays when another window or a context menu takes the
// focus for a while and gives it back.
TEST_F(ListEditorTest, CodeDialogKeepsAKeyBeingTypedWhenTheWindowIsActivatedAgain) {
    Open(16, 3);
    Frm_X_EMG_Code1 f;
    f.FormLoad();
    edfix::ShowAndFocus(f, f.Text1[1], Qt::TabFocusReason);
    ASSERT_EQ(f.Text1[1]->text(), "");
    QTest::keyClicks(f.Text1[1], "12");
    QDialog other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    ASSERT_TRUE(f.Text1[1]->hasFocus());
    EXPECT_EQ(f.Text1[1]->text(), "12");
    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason), back(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(f.Text1[1], &toMenu);
    QApplication::sendEvent(f.Text1[1], &back);
    QTest::keyClicks(f.Text1[1], "a");
    EXPECT_EQ(f.Text1[1]->text(), "12A");
    f.CommandOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Data.EMGCode1Table[2].Key, 0x12A);
}

}  // namespace
