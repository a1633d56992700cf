// File commands: New, Initialise, Open, Save, Save As and the save-first
// question, driven through scripted answers.
#include <QDir>
#include <QFile>

#include "commands_fixture.h"
#include "data/datafile.h"

using platform::MsgAnswer;
using platform::MsgButtons;

namespace {

using FileCommands = CommandsTest;

// A used channel the default data set does not have, so that New shows.
void MarkData() {
    // Slot 100 is the marker every test in this file reads back: 1 means the data came through the
    // command unchanged, 0 means a reset ran.
    Data.CHTable[100].Used = 1;
    Data.CHTable[100].Name = QStringLiteral("MINE");
}

TEST_F(FileCommands, NewOnUnmodifiedDataAsksOnlyItsConfirmation) {
    MarkData();
    FileImage = Data;  // not modified
    // A titled file (DataUntitled 0 with a real path) lets the test see New replace the path with
    // "new.rdt" and the flag with -1.
    DataFilePath = home.file("a.rdt");
    DataUntitled = 0;

    // Scripted answers are queued and each message box takes the next one in order; Cancel here
    // must leave both data and path as they were.
    ui.answer(MsgAnswer::Cancel);
    EXPECT_FALSE(mnuFileNew_Click());
    EXPECT_EQ(ui.texts(), QStringList{"NEW?"});
    EXPECT_EQ(ui.shown[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(Data.CHTable[100].Used, 1);
    EXPECT_EQ(DataFilePath, home.file("a.rdt"));

    ui.answer(MsgAnswer::Ok);
    EXPECT_TRUE(mnuFileNew_Click());
    EXPECT_EQ(Data.CHTable[100].Used, 0);
    EXPECT_EQ(DataFilePath, "new.rdt");
    EXPECT_EQ(DataUntitled, -1);
    // Exactly one full redraw of the views follows the reset.
    EXPECT_EQ(views.fullRedraws, 1);
}

TEST_F(FileCommands, NewOnModifiedDataAsksToSaveFirst) {
    // Without the FileImage copy the marked slot makes the data differ from the image, so New asks
    // to save before its own confirmation.
    MarkData();
    ui.answer(MsgAnswer::Cancel);
    EXPECT_FALSE(mnuFileNew_Click());
    EXPECT_EQ(ui.texts(), QStringList{"SAVE-FIRST?"});
    EXPECT_EQ(ui.shown[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(Data.CHTable[100].Used, 1);

    // Clearing the record of shown messages lets the next check list only this run's texts.
    ui.shown.clear();
    // No skips the save, and Ok answers the NEW? confirmation that follows it.
    ui.answer(MsgAnswer::No);
    ui.answer(MsgAnswer::Ok);
    EXPECT_TRUE(mnuFileNew_Click());
    EXPECT_EQ(ui.texts(), (QStringList{"SAVE-FIRST?", "NEW?"}));
    EXPECT_EQ(Data.CHTable[100].Used, 0);
}

TEST_F(FileCommands, InitialiseSkipsOnlyTheConfirmation) {
    MarkData();
    FileImage = Data;
    // Initialise resets the same data as New, and with unmodified data it shows no box at all.
    EXPECT_TRUE(MnuSetInit_Click());
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(Data.CHTable[100].Used, 0);
    // SkipNewConfirm is back at 0 after the call, so a later New asks again.
    EXPECT_EQ(SkipNewConfirm, 0);

    // Marking again makes the freshly reset data modified, so the save-first question still
    // appears.
    MarkData();
    ui.answer(MsgAnswer::No);
    EXPECT_TRUE(MnuSetInit_Click());
    EXPECT_EQ(ui.texts(), QStringList{"SAVE-FIRST?"});
    EXPECT_EQ(SkipNewConfirm, 0);
}

// Yes at the save-first question goes on only when the data was saved.
TEST_F(FileCommands, YesAtSaveFirstGoesOnOnlyAfterASave) {
    MarkData();
    ui.answer(MsgAnswer::Yes);  // untitled: Save As, whose dialog is cancelled
    EXPECT_FALSE(mnuFileNew_Click());
    // Each file dialog records the name it proposes; with no file queued the dialog returns
    // nothing and Save As fails.
    EXPECT_EQ(ui.fileDialogs, QStringList{"new.rdt"});
    EXPECT_EQ(ui.texts(), QStringList{"SAVE-FIRST?"});
    EXPECT_EQ(Data.CHTable[100].Used, 1);
    EXPECT_EQ(DataFilePath, "new.rdt");

    ui.shown.clear();
    const QString target = home.file("saved.rdt");
    // The four queued items are taken in this order: Yes, the Save As file, the OK of the saved
    // message, the OK of New.
    ui.answer(MsgAnswer::Yes);
    ui.answerFile(target);
    ui.answer(MsgAnswer::Ok);  // "Save File OK"
    ui.answer(MsgAnswer::Ok);  // the confirmation of New
    EXPECT_TRUE(mnuFileNew_Click());
    EXPECT_EQ(ui.texts(), (QStringList{"SAVE-FIRST?", kSaveFileOk, "NEW?"}));
    // The file was really written before New reset the data.
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(Data.CHTable[100].Used, 0);
}

TEST_F(FileCommands, SaveConfirmsOnATitledFileAndActsAsSaveAsOnUntitledData) {
    MarkData();
    // Untitled: no confirmation, the dialog proposes "new.rdt".
    EXPECT_FALSE(mnuFileSave_Click());
    // An untitled Save goes straight to the file dialog without the overwrite question; with no
    // file queued it fails and the path stays "new.rdt".
    EXPECT_EQ(ui.fileDialogs, QStringList{"new.rdt"});
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(DataFilePath, "new.rdt");

    DataUntitled = 0;
    DataFilePath = home.file("a.rdt");
    ui.answer(MsgAnswer::Cancel);
    EXPECT_FALSE(mnuFileSave_Click());
    // The overwrite question puts the quoted file name directly before the OVERWRITE? text.
    EXPECT_EQ(ui.texts(), QStringList{"\"a.rdt\"OVERWRITE?"});
    EXPECT_EQ(ui.shown[0].buttons, MsgButtons::OkCancel);
    // Cancel at the overwrite question writes nothing.
    EXPECT_FALSE(QFile::exists(home.file("a.rdt")));

    ui.answer(MsgAnswer::Ok);
    EXPECT_TRUE(mnuFileSave_Click());
    EXPECT_TRUE(QFile::exists(home.file("a.rdt")));
    // A successful save makes the data count as unmodified.
    EXPECT_FALSE(IsDataModified());
}

TEST_F(FileCommands, FailedSaveAsKeepsThePath) {
    MarkData();
    // The folder does not exist, so the write fails; the path, the untitled flag and the modified
    // state must all stay as before.
    ui.answerFile(home.file("no/such/folder/b.rdt"));
    EXPECT_FALSE(mnuFileSaveAs_Click());
    EXPECT_EQ(DataFilePath, "new.rdt");
    EXPECT_EQ(DataUntitled, -1);
    EXPECT_TRUE(ui.texts().contains("FAILED"));
    EXPECT_TRUE(IsDataModified());
}

TEST_F(FileCommands, OpenAsksOnModifiedDataAndLoadsTheChosenFile) {
    // A file to open.
    Data.CHTable[100].Used = 1;
    // c.rdt is written with FROMFILE in slot 100, then the data is reset and marked MINE, so
    // memory and file differ.
    Data.CHTable[100].Name = QStringLiteral("FROMFILE");
    DataFilePath = home.file("c.rdt");
    ASSERT_TRUE(SaveDataFile());
    InitAllData();
    MarkData();
    ui.shown.clear();

    // Open asks its own question, OPEN-SAVE?, and Cancel stops it before any file dialog.
    ui.answer(MsgAnswer::Cancel);
    EXPECT_FALSE(mnuFileOpen_Click());
    EXPECT_EQ(ui.texts(), QStringList{"OPEN-SAVE?"});
    EXPECT_TRUE(ui.fileDialogs.isEmpty());

    // A cancelled dialog changes nothing.
    ui.answer(MsgAnswer::No);
    // No skips saving; with no file queued the dialog returns nothing and the data and path stay.
    EXPECT_FALSE(mnuFileOpen_Click());
    EXPECT_EQ(ui.fileDialogs.size(), 1);
    EXPECT_EQ(DataFilePath, "new.rdt");
    EXPECT_EQ(Data.CHTable[100].Name.raw().trimmed(), "MINE");

    ui.answer(MsgAnswer::No);
    ui.answerFile(home.file("c.rdt"));
    EXPECT_TRUE(mnuFileOpen_Click());
    EXPECT_EQ(DataFilePath, home.file("c.rdt"));
    // A loaded file is titled (DataUntitled 0) and counts as unmodified.
    EXPECT_EQ(DataUntitled, 0);
    EXPECT_EQ(Data.CHTable[100].Name.raw().trimmed(), "FROMFILE");
    EXPECT_FALSE(IsDataModified());
}

// The data stays with its own file when another one fails to load, so a later
// Save cannot overwrite the file that failed.
TEST_F(FileCommands, FailedOpenKeepsThePathAndTheData) {
    // Three files that must fail to load: text that is not a data file, a link to the endless zero
    // device, and a folder with a data-file name.
    home.write("broken.rdt", QByteArray("V1020 not a data file"));
    QFile::link("/dev/zero", home.file("zero.rdt"));
    QDir().mkpath(home.file("folder.rdt"));
    MarkData();
    DataUntitled = 0;
    DataFilePath = home.file("mine.rdt");
    for (const char* name : {"broken.rdt", "zero.rdt", "folder.rdt"}) {
        SCOPED_TRACE(name);
        // Each pass answers No to the save question and then picks the next bad file.
        ui.answer(MsgAnswer::No);
        ui.answerFile(home.file(name));
        EXPECT_FALSE(mnuFileOpen_Click());
        EXPECT_EQ(DataFilePath, home.file("mine.rdt"));
        EXPECT_EQ(Data.CHTable[100].Name.raw().trimmed(), "MINE");
    }
    // The failed load left the broken file unchanged.
    EXPECT_EQ(home.read("broken.rdt"), QByteArray("V1020 not a data file"));
}

TEST_F(FileCommands, CloseAsksToSaveFirstAndStaysOpenWithoutASave) {
    // QueryCloseMainWindow returns true when the window may close.
    EXPECT_TRUE(QueryCloseMainWindow());  // not modified: no question
    EXPECT_TRUE(ui.shown.empty());
    MarkData();
    // Yes leads to Save As, which finds no file queued, so the window stays open; No then lets it
    // close unsaved.
    ui.answer(MsgAnswer::Yes);  // Save As cancelled
    EXPECT_FALSE(QueryCloseMainWindow());
    ui.answer(MsgAnswer::No);
    EXPECT_TRUE(QueryCloseMainWindow());
}

TEST_F(FileCommands, FileCommandsAreRefusedWhileARadioJobRuns) {
    MarkData();
    // A nonzero TransferType marks a running radio job; each command then returns false without a
    // message or dialog.
    TransferType = 3;
    EXPECT_FALSE(mnuFileNew_Click());
    EXPECT_FALSE(MnuSetInit_Click());
    EXPECT_FALSE(mnuFileOpen_Click());
    EXPECT_FALSE(QueryCloseMainWindow());
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(ui.fileDialogs.isEmpty());
    EXPECT_EQ(Data.CHTable[100].Used, 1);
}

TEST_F(FileCommands, SaveIsRefusedWhileAnotherSaveOrLoadRuns) {
    MarkData();
    // The scope keeps the commands busy while it lives, so both saves return false before opening
    // any dialog.
    CommandBusyScope busy;
    EXPECT_TRUE(MainCommandsBusy());
    EXPECT_FALSE(mnuFileSave_Click());
    EXPECT_FALSE(mnuFileSaveAs_Click());
    EXPECT_TRUE(ui.fileDialogs.isEmpty());
}

}  // namespace
