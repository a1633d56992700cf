/*
 * Drives the list export and import windows through their buttons, with file dialogs and message
 * answers scripted by the fixture. The tests check which rows are shown, that cancelling or
 * answering No changes neither files nor data, and that a failed export keeps the old file. They
 * also check that an applied import closes the modeless window and redraws the grid, that clicks
 * made while an import runs do nothing, and how the conflict form fills its grid.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "../listio_fixture.h"
#include "common/forms/flexgrid.h"
#include "data/datafile.h"
#include "listio/forms/frm_conflict.h"
#include "listio/forms/frm_listfiles.h"
#include "mainwindow/commands.h"

namespace {

using listfix::ListTest;
using platform::MsgAnswer;

using ListDialogs = ListTest;

TEST_F(ListDialogs, RowsOfListsNeverReadAreHiddenAndEveryOtherRowEnabled) {
    Frm_Export ex;
    Frm_Import im;
    // Both forms share FrmListFiles, so the same row checks run on each.
    for (FrmListFiles* f : {static_cast<FrmListFiles*>(&ex), static_cast<FrmListFiles*>(&im)}) {
        f->show();
        for (int i = 0; i < kListBoxCount; ++i) {
            // Rows 4, 6 and 7 are hidden and disabled in both windows; every other row is shown
            // and enabled.
            const bool hidden = i == 4 || i == 6 || i == 7;
            EXPECT_EQ(f->CommandIn[i]->isVisible(), !hidden) << i;
            EXPECT_EQ(f->Text_File[i]->isVisible(), !hidden) << i;
            EXPECT_EQ(f->CommandIn[i]->isEnabled(), !hidden) << i;
            EXPECT_EQ(f->Text_File[i]->isEnabled(), !hidden) << i;
        }
        EXPECT_EQ(f->CommandIn[0]->text(), "Chan & nel");
        EXPECT_EQ(f->Command_Close->text(), "Close");
    }
    EXPECT_EQ(ex.windowTitle(), "Export");
    EXPECT_EQ(ex.Command_List->text(), "Export all?");
    EXPECT_EQ(im.windowTitle(), "Import");
}

TEST_F(ListDialogs, CancelledFileDialogsAndNoChangeNothing) {
    Contact(0, 1, "A");
    Frm_Export ex;
    ex.show();
    ex.Text_File[5]->setText("kept.CSV");
    // The file dialog opens at the box's own text, and a cancel leaves that text unchanged.
    ex.CommandIn[5]->click();  // the scripted file dialog cancels
    EXPECT_EQ(ex.Text_File[5]->text(), "kept.CSV");
    EXPECT_EQ(ui.fileDialogs, QStringList{"kept.CSV"});
    ui.answerFile(home.file("all.LST"));
    // Answering No to Export all? writes no index file and keeps the window open.
    ui.answer(MsgAnswer::No);
    ex.Command_List->click();
    EXPECT_TRUE(ex.isVisible());
    EXPECT_FALSE(QFile::exists(home.file("all.LST")));

    const DataSet before = Data;
    Frm_Import im;
    im.show();
    im.CommandIn[5]->click();
    EXPECT_EQ(im.Text_File[5]->text(), "");
    // No file answer is scripted, so the index dialog cancels before any question; only one Import
    // all? appears in the texts below.
    im.Command_List->click();  // cancelled
    ui.answerFile(File("i.LST", "1\r\n5,\"c.CSV\"\r\n"));
    File("c.CSV", "Radio ID,Name\r\n2,B\r\n");
    ui.answer(MsgAnswer::No);
    im.Command_List->click();
    EXPECT_TRUE(im.isVisible());
    EXPECT_EQ(Data, before);
    EXPECT_EQ(ui.texts(), (QStringList{"Export all?", "Import all?"}));
}

TEST_F(ListDialogs, AFailedExportKeepsTheOldFile) {
    Contact(0, 1, "A");
    const QString path = File("c.CSV", "old contents\r\n");
    for (int i = 1; i < 3000; ++i) Contact(i, i + 1, "Contact " + QString::number(i));
    Frm_Export ex;
    ex.show();
    ex.Text_File[5]->setText(path);
    // Under a 4096-byte file limit the 3000 contacts cannot be written. The old file stays, and
    // the window still closes after the two messages.
    testenv::WithFileSizeLimit(4096, [&ex] { ex.Command_Export->click(); });
    EXPECT_EQ(ui.texts(), (QStringList{"ExportToFileError---5--" + path, "Export incomplete: 1 of 1 lists failed"}));
    EXPECT_EQ(Read("c.CSV"), "old contents\r\n");
    EXPECT_FALSE(ex.isVisible());
}

TEST_F(ListDialogs, AnAppliedImportClosesTheWindowAndRedrawsTheGrid) {
    EditListIndex = 5;
    Frm_Import* im = Frm_Import::ShowModeless();
    QPointer<Frm_Import> alive(im);
    EXPECT_EQ(ImportDone, 0);
    ui.answerFile(File("c.CSV", "Radio ID,Name\r\n7,New\r\n"));
    im->CommandIn[5]->click();
    EXPECT_EQ(im->Text_File[5]->text(), home.file("c.CSV"));
    im->Command_Import->click();
    EXPECT_EQ(ContactNames(), QStringList{"New"});
    EXPECT_EQ(ImportDone, -1);
    EXPECT_EQ(views.grids, std::vector<int>{5});
    EXPECT_EQ(ui.texts(), QStringList{"Import Complete!"});
    // The window goes through a deferred delete, so posted events must run before the pointer and
    // Instance read null.
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(Frm_Import::Instance(), nullptr);
}

TEST_F(ListDialogs, ClicksDuringAnImportDoNothing) {
    QString text = "Radio ID,Name\r\n";
    for (int i = 1; i <= 400; ++i) text += QString::number(i) + ",N" + QString::number(i) + "\r\n";
    const QString path = File("c.CSV", text);
    Contact(0, 1, "Old");
    MnuToolIn_Click([] { Frm_Import::ShowModeless(); });
    Frm_Import* im = Frm_Import::Instance();
    ASSERT_NE(im, nullptr);
    im->Text_File[5]->setText(path);
    bool ran = false;
    int shownBefore = 0;
    // This zero-delay timer can only run while the import lets events through. At that point
    // MainCommandsBusy must be true, and every click, the close and both menu commands must show
    // nothing.
    QTimer::singleShot(0, [&] {
        ran = true;
        EXPECT_TRUE(MainCommandsBusy());
        shownBefore = static_cast<int>(ui.shown.size());
        im->Command_Import->click();
        im->Command_List->click();
        im->CommandIn[5]->click();
        im->close();
        MnuToolOut_Click();
        EXPECT_FALSE(mnuFileNew_Click());
        EXPECT_EQ(static_cast<int>(ui.shown.size()), shownBefore);
    });
    im->Command_Import->click();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ui.fileDialogs.isEmpty());
    EXPECT_TRUE(ui.formsShown.isEmpty());
    EXPECT_FALSE(MainCommandsBusy());
    // The ignored clicks neither stopped nor repeated the import: all 400 contacts replace the old
    // one, and one completion message is shown.
    EXPECT_EQ(ContactNames().size(), 400);
    EXPECT_EQ(ui.texts(), QStringList{"Import Complete!"});
}

TEST_F(ListDialogs, ConflictListShowsEveryText) {
    AddConflictText("first");
    AddConflictText("second");
    Frm_Conflict f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Conflicts");
    // Row 0 is the Duplicates heading, so two texts give three rows.
    EXPECT_EQ(f.MSFlexGrid1->Rows(), 3);
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(0, 0), "Duplicates");
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(2, 0), "second");
    EXPECT_EQ(f.MSFlexGrid1->ColAlignment(0), Qt::AlignCenter);
    QTest::qWait(0);
    EXPECT_EQ(f.MSFlexGrid1->ColWidth(0), f.MSFlexGrid1->width() * 15 - 300);
}

}  // namespace
