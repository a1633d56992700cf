// The APRS dialog, offscreen: the leave rules on focus changes, the paste
// filter of the boxes, the position tabs and OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "../settings_fixture.h"
#include "common/textnum.h"
#include "settings/forms/frm_aprs.h"

namespace {

using setfix::SettingsTest;

class APRSDialog : public SettingsTest {
protected:
    void Show(Frm_APRS& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    // Types into box i (replacing its text) and moves the focus on.
    static void Type(Frm_APRS& f, int i, const QString& text) {
        QLineEdit* box = f.Text1[static_cast<size_t>(i)];
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
        f.Combo1[5]->setFocus(Qt::TabFocusReason);
    }
};

TEST_F(APRSDialog, LeaveRulesRunWhenTheFocusMovesOn) {
    InitExtFlags[5] = 1;
    Data.APRSData.FixedBeacon = 1;
    Frm_APRS f;
    Show(f);
    EXPECT_EQ(f.windowTitle(), T(29900));
    EXPECT_EQ(f.Text1[0]->text(), "145.00000");
    EXPECT_TRUE(f.SSTab1->isEnabled());
    EXPECT_FALSE(f.Combo1[0]->isVisible());
    EXPECT_TRUE(f.Frame3->isVisible());
    EXPECT_TRUE(f.Frame4->isVisible());

    Type(f, 0, "438.5");
    EXPECT_EQ(f.Text1[0]->text(), "438.50000");
    Type(f, 7, "7x5");
    EXPECT_EQ(f.Text1[7]->text(), "59.99");  // "x" refused, 75 minutes clamped
    Type(f, 11, "16777215");
    EXPECT_EQ(f.Combo1[19]->currentIndex(), 2);
    EXPECT_FALSE(f.Text1[11]->isEnabled());

    f.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f.Text1[9]->text(), "23.99983");
    f.CommandOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(Data.APRSData.BeaconFreq, 438.5);
    EXPECT_EQ(Data.APRSData.LatDeg, 23);
    EXPECT_EQ(Data.APRSData.LatMin, 59);
    EXPECT_EQ(Data.APRSData.LatMinFrac, 99);
    EXPECT_EQ(Data.APRSData.UploadNumber, 16777215);
    EXPECT_EQ(Data.APRSData.DigitalCallType, 2);
}

TEST_F(APRSDialog, PasteKeepsWhatTheBoxTakes) {
    Frm_APRS f;
    Show(f);
    QApplication::clipboard()->setText("12ab34");
    QLineEdit* upload = f.Text1[11];
    upload->setFocus(Qt::TabFocusReason);
    upload->selectAll();
    QTest::keyClick(upload, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(upload->text(), "1234");
    QApplication::clipboard()->setText(QStringLiteral("W\u00e9IDE2-2,WIDE1-1,WIDE3-3"));
    QLineEdit* path = f.Text1[3];
    path->setFocus(Qt::TabFocusReason);
    path->selectAll();
    QTest::keyClick(path, Qt::Key_V, Qt::ControlModifier);
    // Reduced to what the box takes, then cut to its 20 characters.
    EXPECT_EQ(path->text(), "WIDE2-2,WIDE1-1,WIDE");
    f.CommandOK->click();
    EXPECT_EQ(Data.APRSData.UploadNumber, 1234);
    EXPECT_EQ(RTrimNul(Data.APRSData.DigiPath), "WIDE2-2,WIDE1-1,WIDE");
}

// New UHF data holds 145 MHz, outside the band: each check of the box warns
// once, and a click on OK from inside the box is not lost under the message.
TEST_F(APRSDialog, FrequencyWarnsOncePerCheck) {
    InitExtFlags[5] = 1;  // without GPS OK fixes the beacon
    const APRSSet before = Data.APRSData;
    {
        Frm_APRS f;
        Show(f);
        f.Text1[0]->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(f.CommandOK, Qt::LeftButton);
        EXPECT_EQ(ui.texts(), QStringList{T(2001)});
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    {
        // Left for another box: one warning; OK then closes without another.
        Frm_APRS f;
        Show(f);
        f.Text1[0]->setFocus(Qt::MouseFocusReason);
        f.Text1[1]->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(ui.texts().size(), 2);
        QTest::mouseClick(f.CommandOK, Qt::LeftButton);
        EXPECT_EQ(ui.texts().size(), 2);
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    {
        // Cancel from inside the box warns about nothing.
        Frm_APRS f;
        Show(f);
        f.Text1[0]->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(f.CommandCancel, Qt::LeftButton);
        EXPECT_EQ(ui.texts().size(), 2);
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    EXPECT_EQ(Data.APRSData, before);
}

TEST_F(APRSDialog, CancelLeavesTheDataAsItWas) {
    const APRSSet before = Data.APRSData;
    Frm_APRS f;
    Show(f);
    Type(f, 2, "XX1");
    f.Combo1[13]->setCurrentIndex(4);
    emit f.Combo1[13]->activated(4);
    f.CommandCancel->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(Data.APRSData, before);
    EXPECT_TRUE(ui.texts().isEmpty());  // no frequency warning without leaving its box
}

}  // namespace
