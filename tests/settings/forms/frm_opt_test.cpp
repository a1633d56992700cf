// The optional settings dialog, offscreen: pages and tabs, the boxes' keys,
// the Bluetooth name check, Play while the dialog is closed, and its
// registration.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "../optedit_fixture.h"
#include "platform/forms/qtui.h"
#include "settings/forms/frm_opt.h"
#include "settings/forms/settingsforms.h"

namespace {

class FrmOptTest : public optfix::OptTest {
protected:
    // Shows the dialog and makes it the active window, so focus moves as a
    // user's clicks move it.
    static void Show(Frm_Opt& f) {
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
        QApplication::setActiveWindow(&f);
    }
};

TEST_F(FrmOptTest, OpensOnTheKeysPageWithTheFlaggedPagesHidden) {
    Frm_Opt f;
    Show(f);
    EXPECT_EQ(f.windowTitle(), "T30100");
    EXPECT_EQ(f.CurrentTab(), 4);
    EXPECT_TRUE(f.Tabs[4]->isChecked());
    EXPECT_FALSE(f.Tabs[0]->isVisible());
    EXPECT_FALSE(f.Tabs[8]->isVisible());
    EXPECT_EQ(f.Tabs[3]->text(), "T30113");
    EXPECT_EQ(f.Tabs[10]->text(), "T30120");
    EXPECT_EQ(f.Label1[0]->text(), "T30120");
    EXPECT_EQ(f.Label1[109]->text(), "T30229");
    EXPECT_EQ(f.Frame1[2]->title(), "T39302");
    EXPECT_EQ(f.Command_Play[0]->text(), "Play");
    EXPECT_EQ(f.CommandOK->text(), "T90000");
    EXPECT_EQ(f.Combo1[9]->count(), 32);
    // Eight tabs to a row: with tab 0 hidden, tabs 1..8 would fill the first;
    // tab 8 is hidden too, so tab 9 ends it and tab 10 opens the second.
    EXPECT_EQ(f.Tabs[1]->y(), f.Tabs[9]->y());
    EXPECT_GT(f.Tabs[10]->y(), f.Tabs[9]->y());
    for (int k : {26, 27, 36, 40, 43, 59, 63}) EXPECT_TRUE(f.Combo1[k]->isHidden() && f.Label1[k]->isHidden()) << k;
    EXPECT_TRUE(f.Combo3->isHidden());
    EXPECT_FALSE(f.Combo1[60]->isHidden());

    InitExtFlags[5] = InitExtFlags[6] = InitExtFlags[7] = 1;
    Frm_Opt all;
    Show(all);
    EXPECT_TRUE(all.Tabs[0]->isVisible());
    EXPECT_TRUE(all.Tabs[8]->isVisible());
    EXPECT_FALSE(all.Combo1[59]->isHidden());
    EXPECT_EQ(all.Tabs[0]->y(), all.Tabs[7]->y());
    EXPECT_GT(all.Tabs[8]->y(), all.Tabs[7]->y());
}

TEST_F(FrmOptTest, TabsEnableTheirPageAndPicksStoreAtOnce) {
    InitExtFlags[5] = 1;
    Frm_Opt f;
    Show(f);
    f.Tabs[0]->click();
    EXPECT_EQ(f.CurrentTab(), 0);
    EXPECT_TRUE(f.Combo1[39]->isEnabled());
    EXPECT_FALSE(f.Combo1[20]->isEnabled());
    f.Combo1[39]->activated(2);
    EXPECT_EQ(OptionEdit.GpsReportType, 2);
    EXPECT_EQ(f.Text1[0]->text(), "16777215");
    EXPECT_FALSE(f.Text1[0]->isEnabled());
    f.Tabs[5]->click();
    f.Tabs[0]->click();
    EXPECT_FALSE(f.Text1[0]->isEnabled());
    f.Tabs[6]->click();
    EXPECT_TRUE(f.Text2->isEnabled());
    EXPECT_FALSE(f.Frame1[0]->isEnabled());
    f.CommandOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Opt().GpsReportId, 16777215);
}

TEST_F(FrmOptTest, NumberBoxesTakeDigitsOnly) {
    Frm_Opt f;
    Show(f);
    QApplication::clipboard()->setText("77");
    for (QLineEdit* box : {f.Text1[1], f.Text5[0], f.Text6[0]}) {
        f.Tabs[box == f.Text1[1] ? 5 : 7]->click();
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, "a1b2");
        EXPECT_EQ(box->text(), "12") << box->objectName().toStdString();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "12");
        box->clear();
        box->insert("x3y4");  // a paste by other means
        EXPECT_EQ(box->text(), "34");
    }
    // Each box holds its number of digits, typed or pasted.
    for (auto [box, digits] : {std::pair{f.Text1[1], 8}, std::pair{f.Text5[0], 4}, std::pair{f.Text6[0], 3}}) {
        f.Tabs[box == f.Text1[1] ? 5 : 7]->click();
        box->clear();
        box->insert("1a234567890");
        EXPECT_EQ(box->text(), QString("1234567890").left(digits));
        box->setFocus();
        box->end(false);
        QTest::keyClicks(box, "9");
        EXPECT_EQ(box->text().size(), digits);
    }
    // Leaving a box applies its rule.
    f.Text6[0]->setFocus();
    f.Text6[0]->setText("199");
    f.Text5[0]->setFocus();
    EXPECT_EQ(f.Text6[0]->text(), "190");
    f.Text5[0]->setText("50");
    f.Text6[0]->setFocus();
    EXPECT_EQ(f.Text5[0]->text(), "0");

    f.Tabs[6]->click();
    f.Text2->setFocus();
    f.Text2->clear();
    QTest::keyClicks(f.Text2, "ab");
    f.Text2->insert("\xc3\xa9x");  // only 0..127
    EXPECT_EQ(f.Text2->text(), "abx");
    f.Text2->insert("yz");  // at most four
    EXPECT_EQ(f.Text2->text(), "abxy");
}

TEST_F(FrmOptTest, BluetoothNameKeepsTheFocusUntilItIsValid) {
    InitExtFlags[6] = 1;
    Frm_Opt f;
    Show(f);
    f.Tabs[8]->click();
    f.txtText3->setFocus();
    f.txtText3->setText("ABC");
    f.Combo1[71]->setFocus();
    QTest::qWait(20);
    ASSERT_EQ(ui.texts(), QStringList{"Only allowed length 4 or 6"});
    EXPECT_TRUE(f.txtText3->hasFocus());

    // OK checks it as well and keeps the dialog open.
    f.CommandOK->click();
    EXPECT_EQ(ui.texts().size(), 2);
    EXPECT_TRUE(f.isVisible());

    f.txtText3->setText("ABCDEF");
    f.Combo1[71]->setFocus();
    QTest::qWait(20);
    EXPECT_EQ(ui.texts().size(), 2);
    EXPECT_EQ(OptionEdit.BluetoothName.raw(), "ABCDEF");
    f.CommandOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Opt().BluetoothName.raw(), "ABCDEF");
}

// OK on a hidden Bluetooth page, and on a shown one after the focus passed
// through the name box, leaves the stored name and password as they were.
TEST_F(FrmOptTest, OkUntouchedKeepsTheStoredName) {
    Opt().BluetoothName = QStringLiteral("AB") + QString(4, QChar(0));
    Opt().PowerOnPassword = QString(4, QChar(0));
    const QByteArray before = setfix::DataFileBytes();
    for (uint8_t page : {0, 1}) {
        InitExtFlags[6] = page;
        Frm_Opt f;
        Show(f);
        if (page) {
            f.Tabs[8]->click();
            f.txtText3->setFocus();
            EXPECT_EQ(f.txtText3->text(), "AB    ");
            f.Combo1[71]->setFocus();
            QTest::qWait(20);
        }
        f.CommandOK->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_TRUE(ui.texts().isEmpty());
        EXPECT_TRUE(setfix::DataFileBytes() == before) << "page shown: " << int(page);
    }
}

TEST_F(FrmOptTest, CancelAlwaysClosesAndDiscards) {
    InitExtFlags[6] = 1;
    const OptionSet before = Opt();
    Frm_Opt f;
    Show(f);
    f.Tabs[8]->click();
    f.Combo1[68]->activated(1);
    f.txtText3->setFocus();
    f.txtText3->setText("AB");
    QTest::mouseClick(f.CommandCancel, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_TRUE(ui.texts().isEmpty());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(OptionEdit, before);
    EXPECT_EQ(Opt(), before);

    Frm_Opt g;
    Show(g);
    g.Combo1[2]->activated(3);
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_EQ(g.result(), QDialog::Rejected);
    EXPECT_EQ(OptionEdit, before);
}

// OK, Cancel or the close button while a prompt tone plays: the dialog stays
// alive until the tone has ended, and what OK stored stays stored.
TEST_F(FrmOptTest, ClosingWhileATonePlays) {
    for (int how = 0; how < 3; ++how) {
        Frm_Opt f;
        Show(f);
        f.Tabs[7]->click();
        f.Text5[5]->setText("2500");
        tones.Clear();
        tones.OnEvents = [&f, how](int pass) {
            if (pass != 2) return;
            if (how == 0) f.CommandOK->click();
            if (how == 1) f.CommandCancel->click();
            if (how == 2) f.close();
        };
        f.Command_Play[1]->click();
        tones.OnEvents = nullptr;
        EXPECT_FALSE(f.isVisible()) << how;
        EXPECT_EQ(tones.Tones().size(), 3u) << how;
        EXPECT_EQ(tones.Tones()[0].Hz, 2500);
        EXPECT_EQ(f.result(), how == 0 ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(Data.PromptTones.Seq[1][0].Freq, how == 0 ? 2500 : 2000) << how;
        if (how == 0) Data.PromptTones.Seq[1][0].Freq = 2000;
    }
}

TEST_F(FrmOptTest, RegisteredUnderItsFormName) {
    platform::QtUi qt;
    RegisterSettingsForms(qt);
    EXPECT_TRUE(qt.HasForm("Frm_Opt"));
}

}  // namespace
