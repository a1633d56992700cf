// The radio link's windows are opened by name through the window services.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "platform/forms/qtui.h"
#include "radioimage/blockmap.h"
#include "radiolink/commhooks.h"
#include "radiolink/forms/radiolinkforms.h"
#include "radiolink/recordings.h"
#include "testenv.h"

// Every job window opens through ShowRadioLinkForm and returns 0 once the timer queued before the
// call closes the modal window.
TEST(RadioLinkForms, EveryJobWindowOpensByItsName) {
    testenv::TempHome home;
    RecordIndex = 1;
    for (const char* name :
         {"FrmEMG", "Frm_Normal", "Frm_Pic", "Frm_ShowLog", "Frm_X_Record", "Frm_Opt_Record", "Frm_AutoTest"}) {
        QString opened;
        // The zero-delay timer only runs inside the modal window's event loop, which is why
        // activeModalWidget finds the window just opened.
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                opened = w->objectName();
                w->close();
            }
        });
        EXPECT_EQ(ShowRadioLinkForm(QLatin1String(name)), 0) << name;
        EXPECT_EQ(opened, QLatin1String(name));
    }
    // Frm_AutoTest was opened and closed in the loop, leaving the block marking at -1 and 0.
    EXPECT_EQ(BlockMarkAll, -1);  // the export window gave the marking back
    EXPECT_EQ(BlockMarkChanged, 0);
}

// After registration the Qt window services know the five link windows by name, and an unknown
// name returns -1.
TEST(RadioLinkForms, RegistersItsFormsWithTheWindowServices) {
    platform::QtUi ui;
    RegisterRadioLinkForms(ui);
    for (const char* name : {"FrmProgress", "FrmPassWord", "FrmComSet", "Frm_TimeCheck", "Frm_Comm_Obj"})
        EXPECT_TRUE(ui.HasForm(name)) << name;
    EXPECT_EQ(ShowRadioLinkForm("Frm_Other"), -1);
    // The job hooks are reset so that registering here does not carry over into later tests.
    ResetCommJobHooks();
}
