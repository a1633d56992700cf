// The emergency alarm dialog, offscreen: the controls follow the rules, the
// tone button opens the patterns, OK stores and Cancel does not.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../settings_fixture.h"
#include "settings/forms/frmalert.h"

namespace {

using setfix::SettingsTest;

TEST_F(SettingsTest, AlarmDialogShowsTheRulesAndStoresOnOk) {
    // This is set before the dialog is built, because the enabled states checked next are read
    // right after construction.
    Data.SettingsData.AlertSet.AlarmContact.CallType = 1;
    FrmAlert f;
    EXPECT_EQ(f.windowTitle(), T(2600));
    EXPECT_EQ(f.Frame1[2]->title(), T(330202));
    EXPECT_EQ(f.Label2[4]->text(), T(20522));
    EXPECT_EQ(f.Label3[0]->text(), T(20510));
    EXPECT_EQ(f.Command_RB->text(), T(30260));
    EXPECT_TRUE(f.Combo1[3]->isEnabled());
    EXPECT_FALSE(f.Combo1[1]->isEnabled());
    EXPECT_FALSE(f.Combo2[2]->isEnabled());
    // Visibility is checked only after show(), since Qt reports every widget of an unshown window
    // as not visible.
    f.show();
    EXPECT_FALSE(f.Combo2[2]->isVisible());
    EXPECT_FALSE(f.Text1[3]->isVisible());
    EXPECT_TRUE(f.Text1[0]->isVisible());

    // setCurrentIndex does not emit activated, so the test emits it to run the dialog's handler as
    // a user's pick would.
    f.Combo1[0]->setCurrentIndex(1);
    emit f.Combo1[0]->activated(1);
    // Alarm type 1 swaps which of Combo1[3] and Combo1[1] is enabled.
    EXPECT_FALSE(f.Combo1[3]->isEnabled());
    EXPECT_TRUE(f.Combo1[1]->isEnabled());

    f.Command_RB->click();
    // The tone button opens the patterns dialog through the recorded UI rather than a real window.
    EXPECT_EQ(ui.formsShown, QStringList{"Frm_AlertVoice"});

    f.Text1[0]->setText("4321");
    f.Check1->setChecked(true);
    f.Combo4->setCurrentIndex(9);
    emit f.Combo4->activated(9);
    f.CommandOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Data.SettingsData.AlertSet.AnalogAlarmType, 1);
    EXPECT_EQ(Data.SettingsData.AlertSet.AlarmContact.Number, 4321);
    // Check1 is stored as ManDownAlarm and Combo4's index as ManDownDelay, so index 9 stores 9.
    EXPECT_EQ(Data.SettingsData.OptionSet.ManDownAlarm, 1);
    EXPECT_EQ(Data.SettingsData.OptionSet.ManDownDelay, 9);
}

TEST_F(SettingsTest, AlarmDialogCancelStoresNothingAndTheNumberBoxTakesDigits) {
    // The whole data set is copied so that the comparison after Cancel covers every field.
    const DataSet before = Data;
    FrmAlert f;
    f.show();
    f.Text1[0]->setFocus();
    f.Text1[0]->selectAll();
    // The box refuses the typed "a", leaving "123".
    QTest::keyClicks(f.Text1[0], "12a3");
    EXPECT_EQ(f.Text1[0]->text(), "123");
    f.Combo2[0]->setCurrentIndex(2);
    emit f.Combo2[0]->activated(2);
    f.CommandCancel->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(Data, before);
}

}  // namespace
