// The recording windows show the list read from the radio.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "radiolink/commstate.h"
#include "radiolink/forms/frm_record.h"
#include "radiolink/recordings.h"
#include "testenv.h"

TEST(FrmRecord, RecordWindowsShowTheList) {
    testenv::TempHome home;
    testenv::ScriptedUi ui;
    // The list starts empty, so row 0 comes only from the entry filled below.
    ResetRecordList();
    RecordInfoTable[0].Used = 1;
    RecordInfoTable[0].RecordNo = 77;
    RecordInfoTable[0].CallId = -1;
    Frm_Opt_Record list;
    // Play mode stays disabled until ShowDataByComm marks the list as read from the radio.
    EXPECT_FALSE(list.Command_PlayMode->isEnabled());
    ASSERT_NE(list.MSFlexGrid1->item(0, 0), nullptr);
    EXPECT_EQ(list.MSFlexGrid1->item(0, 0)->text(), "77");
    list.ShowDataByComm();
    EXPECT_TRUE(list.Command_PlayMode->isEnabled());

    // The scripted services run this instead of the window, building the viewer here against the
    // same shared table.
    ui.onForm("Frm_X_Record", [] {
        Frm_X_Record v;
        EXPECT_EQ(v.Text1[0]->text(), "77");
        EXPECT_EQ(v.Text1[5]->text(), "");
        // While TransferType is non-zero a job is running, and Cancel leaves the viewer open with
        // a result of 0.
        TransferType = 5;
        v.CommandCancel->click();  // held open while a job runs
        EXPECT_EQ(v.result(), 0);
        TransferType = 0;
        // With the record number cleared, OK removes the entry, so the table slot becomes unused
        // and the grid cell empties.
        v.Text1[0]->clear();
        v.CommandOK->click();
        return v.result();
    });
    // A double-click on row 0 opens the viewer by name, and it does so exactly once.
    emit list.MSFlexGrid1->cellDoubleClicked(0, 1);
    EXPECT_EQ(ui.formsShown, QStringList({"Frm_X_Record"}));
    EXPECT_EQ(RecordInfoTable[0].Used, 0);
    EXPECT_EQ(list.MSFlexGrid1->item(0, 0)->text(), "");
}
