/*
 * Widget tests for the link windows. They cover the paged log viewer, the picture window with its
 * read progress, the record list and its editor, the radio information windows, and two jobs run
 * against a simulated radio. The tests share globals such as the log, TransferType, the link
 * hooks, BootImage and BootProgressSink. Each test restores what it changes so the next one starts
 * clean.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "common/langtext.h"
#include "platform/forms/qtui.h"
#include "radiolink/bootpic.h"
#include "radiolink/commlink.h"
#include "radiolink/commlog.h"
#include "radiolink/commstate.h"
#include "radiolink/forms/frm_emg.h"
#include "radiolink/forms/frm_pic.h"
#include "radiolink/forms/frm_record.h"
#include "radiolink/forms/frm_showlog.h"
#include "radiolink/forms/radiolinkforms.h"
#include "radiolink/linkhooks.h"
#include "radiolink/radioinfo.h"
#include "simlink.h"
#include "testenv.h"

TEST(BootlogForms, LogViewerPagesTheLog) {
    ClearCommLog();
    for (int i = 0; i < 2500; ++i) CommLogBytes(QByteArray(1, 'A'), 0);
    Frm_ShowLog f;
    // 2500 lines give three pages in the combo, and page 0 is shown first.
    ASSERT_EQ(f.Combo1->count(), 3);
    EXPECT_EQ(f.List1->count(), 1000);
    EXPECT_EQ(f.List1->item(0)->text(), "0--PC Tx:41 ");
    // Choosing page 2 refills the list with the last 500 lines, numbered from 2000.
    f.Combo1->setCurrentIndex(2);
    ASSERT_EQ(f.List1->count(), 500);
    EXPECT_EQ(f.List1->item(0)->text(), "2000--PC Tx:41 ");
    ClearCommLog();
}

TEST(BootlogForms, PictureWindowShowsTheLastPictureAndItsProgress) {
    testenv::TempHome home;
    testenv::ScriptedUi ui;
    BootImage.fill(0xFF);
    BootImageToPicture();
    {
        Frm_Pic f;
        ASSERT_FALSE(f.Picture1->pixmap().isNull());
        // An all-0xFF image converts to 248,252,248 rather than pure white. Alpha is masked off
        // before the exact value is compared.
        EXPECT_EQ(f.Picture1->pixmap().toImage().pixel(5, 5) & 0xFFFFFF, qRgb(248, 252, 248) & 0xFFFFFF);
        f.show();
        // The hook reports the port as opened, so no device is touched.
        CommLinkHooks().openCommPort = [] { return true; };
        ui.answer(platform::MsgAnswer::Ok);
        f.Command_Read->click();
        EXPECT_EQ(TransferType, 7);
        EXPECT_TRUE(f.Timer_Comm->isActive());
        // Stopping the timer lets the test step the block reads itself. The first call plus 1280
        // more bring the bar to 50.
        f.Timer_Comm->stop();
        ReadNextBootBlock();
        for (int i = 0; i < 1280; ++i) ReadNextBootBlock();
        EXPECT_EQ(f.ProgressBar1->value(), 50);
    }
    // Destroying the window clears the sink, so progress no longer reaches a deleted bar.
    EXPECT_FALSE(BootProgressSink);
    ResetCommLinkHooks();
    TransferType = 0;
}

TEST(BootlogForms, RecordWindowsShowTheList) {
    testenv::TempHome home;
    testenv::ScriptedUi ui;
    ResetRecordList();
    RecordInfoTable[0].Used = 1;
    RecordInfoTable[0].RecordNo = 77;
    RecordInfoTable[0].CallId = -1;
    Frm_Opt_Record list;
    // Play mode stays off until the list has been filled from a link.
    EXPECT_FALSE(list.Command_PlayMode->isEnabled());
    ASSERT_NE(list.MSFlexGrid1->item(0, 0), nullptr);
    EXPECT_EQ(list.MSFlexGrid1->item(0, 0)->text(), "77");
    list.ShowDataByComm();
    EXPECT_TRUE(list.Command_PlayMode->isEnabled());

    ui.onForm("Frm_X_Record", [] {
        Frm_X_Record v;
        EXPECT_EQ(v.Text1[0]->text(), "77");
        EXPECT_EQ(v.Text1[5]->text(), "");
        TransferType = 5;
        // While a job runs, Cancel leaves the dialog open with result 0.
        v.CommandCancel->click();  // held open while a job runs
        EXPECT_EQ(v.result(), 0);
        TransferType = 0;
        // An empty record number on OK frees the entry, as the checks after the dialog show.
        v.Text1[0]->clear();
        v.CommandOK->click();
        return v.result();
    });
    // The double click opens the editor, which the scripted handler drives.
    emit list.MSFlexGrid1->cellDoubleClicked(0, 1);
    EXPECT_EQ(ui.formsShown, QStringList({"Frm_X_Record"}));
    EXPECT_EQ(RecordInfoTable[0].Used, 0);
    EXPECT_EQ(list.MSFlexGrid1->item(0, 0)->text(), "");
}

TEST(BootlogForms, RadioInformationWindows) {
    RadioInfoData = RadioInfo{};
    RadioInfoData.BandCode = 34;
    RadioInfoData.Model = "R204KV";
    // The text shown stops at the embedded zero character.
    RadioInfoData.SerialNo = QStringLiteral("SN1") + QChar(0);
    // Language 1 gives the English title and band names.
    LanguageNo = 1;
    FrmEMG f;
    EXPECT_EQ(f.windowTitle(), "Embedded Message");
    EXPECT_EQ(f.Combo1[0]->currentText(), "TQ-58VHF");
    EXPECT_EQ(f.Combo1[1]->currentText(), "Band 3");
    EXPECT_EQ(f.Text1[1]->text(), "SN1");
    EXPECT_EQ(f.Text2->toPlainText(), "VHF Rx(136 - 174 MHz)\nVHF Tx(144 - 148 MHz)");

    // Frm_Normal reads these globals, so they are saved here and restored afterwards.
    const int band = BandCode;
    const QString firmware = RadioFwVersion;
    BandCode = 64;
    RadioFwVersion = "9.9";
    Frm_Normal n;
    EXPECT_EQ(n.Text1[0]->text(), "TQ-58LHF");
    EXPECT_EQ(n.Text1[2]->text(), "9.9");
    BandCode = band;
    RadioFwVersion = firmware;
}

// The general-information window after a radio-information job against the
// simulated radio: the radio's two identity texts of that link.
TEST(BootlogForms, GeneralInformationShowsTheRadioTextsOfTheLastLink) {
    testenv::SimLink link;
    ASSERT_TRUE(link.ok);
    // The firmware bytes 205 followed by a zero are shown as 2.05.
    link.sim.SetFirmware(QByteArray("205\0", 4));
    link.sim.SetInfoTexts("TQ58 HANDHELD", "ID 0042");
    ASSERT_TRUE(StartRadioJob(3));
    Frm_Normal n;
    EXPECT_EQ(n.Text1[2]->text(), "2.05");
    EXPECT_EQ(n.Text1[3]->text(), "TQ58 HANDHELD");
    EXPECT_EQ(n.Text1[4]->text(), "ID 0042");
}

// A picture write from the window against the simulated radio: Open Picture
// and Open Bin are disabled while it runs, and a picture loaded half-way
// changes nothing of what is sent.
TEST(BootlogForms, PictureWriteSendsThePictureOfItsStart) {
    testenv::SimLink link;
    ASSERT_TRUE(link.ok);
    platform::QtUi forms;
    // Without registering the forms, the end of the job would not reach the window to re-enable
    // its buttons.
    RegisterRadioLinkForms(forms);  // the job's end reaches the window
    // The bytes vary, so any byte sent from the later picture would show up in the comparison.
    for (int i = 0; i < kBootImageBytes; ++i) BootImage[size_t(i)] = uint8_t(i * 7 + i / 512);
    BootImageLoaded = true;
    // This copy of the picture as it was at the start is what the radio must end up holding.
    const BootImageBytes started = BootImage;
    const QString other = link.home.file("other.bin");
    link.home.write("other.bin", QByteArray(kBootImageBytes, char(0x5A)));

    Frm_Pic f;
    f.show();
    bool openDisabled = false, swapped = false;
    // The test's sink calls the window's own sink first, so the bar keeps updating.
    const auto windowSink = BootProgressSink;
    BootProgressSink = [&](int p) {
        windowSink(p);
        // The check and the reload happen only once, at the first progress of 50 or more.
        if (p < 50 || swapped) return;
        swapped = true;
        openDisabled = !f.Command_OpenPic->isEnabled() && !f.Command_OpenBin->isEnabled();
        EXPECT_TRUE(LoadBinFile(other));  // another picture arrives mid-write
    };
    link.ui.answer(platform::MsgAnswer::Ok);
    f.Command_Write->click();
    // The job ends when TransferType returns to 0, and the test waits up to a minute for that.
    ASSERT_TRUE(QTest::qWaitFor([] { return TransferType == 0; }, 60000));
    EXPECT_TRUE(swapped);
    EXPECT_TRUE(openDisabled);
    EXPECT_EQ(link.messages().back(), "T2005");
    EXPECT_EQ(link.sim.Peek(kBootAreaAddress, kBootImageBytes),
              QByteArray(reinterpret_cast<const char*>(started.data()), kBootImageBytes));
    EXPECT_TRUE(f.Command_OpenPic->isEnabled());
    EXPECT_TRUE(f.Command_OpenBin->isEnabled());
    // The sink captures locals of this test, so it is cleared before they go out of scope.
    BootProgressSink = nullptr;
}
