// The windows of the radio jobs: opened by name through the window services,
// and the production-frequency export window's switches and boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include "radioimage/blockmap.h"
#include "radiolink/commstate.h"
#include "radiolink/forms/frm_autotest.h"
#include "radiolink/forms/radiolinkforms.h"
#include "radiolink/recordings.h"
#include "testenv.h"

// Each window is opened by name. A zero-delay timer queued before the modal call fires inside the
// window's own event loop, records its object name and closes it, so ShowRadioLinkForm returns 0.
TEST(Jobs10Forms, EveryJobWindowOpensByItsName) {
    testenv::TempHome home;
    RecordIndex = 1;
    for (const char* name :
         {"FrmEMG", "Frm_Normal", "Frm_Pic", "Frm_ShowLog", "Frm_X_Record", "Frm_Opt_Record", "Frm_AutoTest"}) {
        QString opened;
        // A new single-shot timer is needed for every name, since each one fires only once.
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                opened = w->objectName();
                w->close();
            }
        });
        EXPECT_EQ(ShowRadioLinkForm(QLatin1String(name)), 0) << name;
        EXPECT_EQ(opened, QLatin1String(name));
    }
    // Frm_AutoTest is among the windows closed in the loop, and closing it restores the marking to
    // -1 and 0.
    EXPECT_EQ(BlockMarkAll, -1);  // the export window gave the marking back
    EXPECT_EQ(BlockMarkChanged, 0);
}

TEST(Jobs10Forms, ExportWindowHoldsItsFixedChoiceAndSwitchesTheMarking) {
    testenv::TempHome home;
    testenv::ScriptedUi ui;
    // The starting values differ from the ones the window sets, so the switch on opening and the
    // restore on closing can both be seen.
    BlockMarkAll = -1;
    BlockMarkChanged = 0;
    {
        Frm_AutoTest f;
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8("电调生产频设置"));
        // Building the window switches the marking to 0 and -1.
        EXPECT_EQ(BlockMarkAll, 0);
        EXPECT_EQ(BlockMarkChanged, -1);
        // Every area box is disabled, only area 0 is checked, and areas 11 and 14 are hidden, so
        // the window's choice is fixed.
        for (int k = 0; k < kEpmAreaCount; ++k) {
            EXPECT_FALSE(f.Check1[size_t(k)]->isEnabled()) << k;
            EXPECT_EQ(f.Check1[size_t(k)]->isChecked(), k == 0) << k;
            EXPECT_EQ(f.Check1[size_t(k)]->isHidden(), k == 11 || k == 14) << k;
        }
        EXPECT_EQ(f.Check1[14]->text(), QString::fromUtf8("清空录音,清空其它短信"));
        f.show();
        // An empty file answer stands for a cancelled save: the window stays open and no message
        // appears.
        ui.answerFile(QString());  // the save dialog is cancelled
        f.Command1->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(ui.texts().isEmpty());
        // Command2 closes the window and restores the marking.
        f.Command2->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(BlockMarkAll, -1);
        EXPECT_EQ(BlockMarkChanged, 0);
    }
    // Destroying the already closed window leaves the marking restored, with no second switch.
    EXPECT_EQ(BlockMarkAll, -1);
}
