// Preparation of the read, write and radio-information jobs up to the
// hand-over to the radio link; the tool commands and the help file.
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "commands_fixture.h"
#include "common/langtext.h"
#include "platform/progfolder.h"

using platform::MsgAnswer;
using platform::MsgButtons;

namespace {

using RadioCommands = CommandsTest;

TEST_F(RadioCommands, ReadAsksItsQuestionsInOrderAndHandsOverJob1) {
    // Unmodified data goes straight to READ?; Cancel leaves TransferType at 0 and starts no job.
    ui.answer(MsgAnswer::Cancel);
    mnuProRead_Click();
    EXPECT_EQ(ui.texts(), QStringList{"READ?"});  // not modified: no save-first question
    EXPECT_EQ(ui.shown[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(TransferType, 0);
    EXPECT_TRUE(jobs.empty());

    ui.shown.clear();
    // CommScope starts opposite to what a read sets, so the later checks show the read wrote both
    // entries.
    CommScope[0] = 1;
    CommScope[1] = 0;
    ui.answer(MsgAnswer::Ok);
    mnuProRead_Click();
    EXPECT_EQ(jobs, std::vector<int>{1});
    // The fixture's starter records TransferType at each call, so this is its value at the moment
    // of the hand-over.
    EXPECT_EQ(transferAtHandOver, std::vector<long>{0});  // the link takes the job over
    EXPECT_EQ(CommScope[0], 0);
    EXPECT_EQ(CommScope[1], 1);
}

TEST_F(RadioCommands, ReadOnModifiedDataAsksToSaveFirst) {
    Modify();
    ui.answer(MsgAnswer::Cancel);
    mnuProRead_Click();
    EXPECT_EQ(ui.texts(), QStringList{"SAVE-FIRST?"});

    // Yes with a cancelled Save As stops the read as Cancel would.
    ui.shown.clear();
    // On untitled data Yes opens Save As, which has no file queued, so no READ? follows.
    ui.answer(MsgAnswer::Yes);
    mnuProRead_Click();
    EXPECT_EQ(ui.texts(), QStringList{"SAVE-FIRST?"});
    EXPECT_EQ(ui.fileDialogs, QStringList{"new.rdt"});

    ui.shown.clear();
    // No skips saving and Ok confirms the read, which hands job 1 over.
    ui.answer(MsgAnswer::No);
    ui.answer(MsgAnswer::Ok);
    mnuProRead_Click();
    EXPECT_EQ(ui.texts(), (QStringList{"SAVE-FIRST?", "READ?"}));
    EXPECT_EQ(jobs, std::vector<int>{1});
}

TEST_F(RadioCommands, WriteChecksRadioIdsContactsAndZonesInOrder) {
    // The built-in data has no radio ID.
    Modify();  // a write never asks to save first
    ui.answer(MsgAnswer::Ok);
    MnuProWrite_Click();
    // The empty-list message joins the list's name with the IS EMPTY text; its box has only OK,
    // and no form or job follows.
    EXPECT_EQ(ui.texts(), (QStringList{"WRITE?", "IDS IS EMPTY"}));
    EXPECT_EQ(ui.shown[1].buttons, MsgButtons::Ok);
    EXPECT_EQ(TransferType, 0);
    EXPECT_TRUE(ui.formsShown.isEmpty());
    EXPECT_TRUE(jobs.empty());

    struct Case {
        bool person, contact, zone;
        const char* message;
    };
    // Persons, contacts and zones are checked in that order and the first empty list is named; the
    // last case shows persons are named even when the other two are filled.
    const Case cases[] = {
        {false, false, false, "IDS IS EMPTY"},
        {true, false, false, "CONTACTS IS EMPTY"},
        {true, true, false, "ZONES IS EMPTY"},
        {false, true, true, "IDS IS EMPTY"},
    };
    for (const Case& c : cases) {
        // Each case starts from the default data with all three lists emptied, so only the chosen
        // slots decide.
        InitAllData();
        for (auto& p : Data.PersonTable) p.Used = 0;
        for (auto& p : Data.ContactTable) p.Used = 0;
        for (auto& z : Data.ZoneTable) z.Used = 0;
        Data.PersonTable[3].Used = c.person;
        Data.ContactTable[7].Used = c.contact;
        Data.ZoneTable[15].Used = c.zone;
        ui.shown.clear();
        ui.answer(MsgAnswer::Ok);
        MnuProWrite_Click();
        EXPECT_EQ(ui.texts(), (QStringList{"WRITE?", c.message})) << c.message;
        EXPECT_EQ(TransferType, 0);
    }
    EXPECT_TRUE(jobs.empty());
}

TEST_F(RadioCommands, WriteShowsTheTimeCheckAndHandsOverJob2HoweverItCloses) {
    Data.PersonTable[0].Used = 1;
    Data.ContactTable[0].Used = 1;
    Data.ZoneTable[0].Used = 1;

    ui.answer(MsgAnswer::Cancel);
    MnuProWrite_Click();
    EXPECT_EQ(ui.texts(), QStringList{"WRITE?"});
    EXPECT_EQ(TransferType, 0);
    EXPECT_TRUE(ui.formsShown.isEmpty());

    // The handler runs when the form is shown and its result stands for how the form closed; 0
    // still leads to job 2.
    ui.onForm("Frm_TimeCheck", [] { return 0; });  // closed without OK
    ui.answer(MsgAnswer::Ok);
    MnuProWrite_Click();
    EXPECT_EQ(ui.formsShown, QStringList{"Frm_TimeCheck"});
    EXPECT_EQ(jobs, std::vector<int>{2});
    // A write sets CommScope[1] to 1 as a read does.
    EXPECT_EQ(CommScope[1], 1);
}

TEST_F(RadioCommands, RadioInformationHandsOverJob3WithoutAQuestion) {
    // Radio information starts job 3 without any question.
    ReadRMGDataFromRadio();
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(jobs, std::vector<int>{3});
}

TEST_F(RadioCommands, NoSecondJobStartsWhileOneRuns) {
    Data.PersonTable[0].Used = Data.ContactTable[0].Used = Data.ZoneTable[0].Used = 1;
    // With a job running (TransferType 3) none of the three commands asks, starts a job or changes
    // TransferType.
    TransferType = 3;
    mnuProRead_Click();
    MnuProWrite_Click();
    ReadRMGDataFromRadio();
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(TransferType, 3);
}

TEST_F(RadioCommands, HelpFileFollowsTheLanguage) {
    const int saved = LanguageNo;
    const struct {
        int language;
        const char* file;
    } cases[] = {{1, "M391E.chm"}, {2, "M391C.chm"}, {3, "M391E.chm"}};
    for (const auto& c : cases) {
        LanguageNo = c.language;
        EXPECT_EQ(HelpFilePath(), platform::AppPath(QString::fromLatin1(c.file))) << c.language;
    }
    // The temporary program folder holds no help file, so the command returns false.
    EXPECT_FALSE(MnuHelpContent_Click());  // absent: nothing happens
    LanguageNo = saved;
}

TEST_F(RadioCommands, ExternalToolsStartDetachedOnlyWhenPresent) {
    // With neither tool in the program folder both commands return false and show no message.
    EXPECT_FALSE(MnuToolRec_Click());
    EXPECT_FALSE(MnuToolUpdate_Click());
    EXPECT_TRUE(ui.shown.empty());

    // A tool that leaves a mark in its working folder (the tool's own folder).
    home.write("Update/Firmware_Update.exe", "#!/bin/sh\necho ran > started.txt\n");
    // Owner execute permission is needed for the script to start at all.
    QFile::setPermissions(home.file("Update/Firmware_Update.exe"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(MnuToolUpdate_Click());
    // The tool runs detached, so the test polls every 10 ms for up to 200 tries, about two
    // seconds, for its mark.
    for (int i = 0; i < 200 && !QFileInfo::exists(home.file("Update/started.txt")); ++i) QThread::msleep(10);
    // The mark in Update shows the tool ran with its own folder as the working folder.
    EXPECT_TRUE(QFileInfo::exists(home.file("Update/started.txt")));

    // A file that cannot be run is not handed to anything else.
    home.write("Record/ZIZezuvo.exe", "not a program");
    // A file that is not a program makes the command return false.
    EXPECT_FALSE(MnuToolRec_Click());
}

}  // namespace
