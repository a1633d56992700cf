/*
 * Exercises importing list files into the global data set through ImportOne, ImportFromFile and
 * the import dialog. The cases cover CSV line ends and item numbers, list capacity, unreadable and
 * oversized files, download (.cgi) files whose records end at "<br/>", and index (.LST) files that
 * name one file per list. The fixture's scripted UI records every message shown and supplies
 * queued answers and file choices. Answers must therefore be queued before the command that asks
 * for them. Most cases compare the whole DataSet with a copy taken beforehand to prove that a
 * refused file changes nothing.
 */
#include <QDir>

#include "listio/listdialogs.h"
#include "listio/listexport.h"
#include "listio/listimport.h"
#include "listio/listindex.h"
#include "listio/listreader.h"
#include "listio_fixture.h"

namespace {

using listfix::ListTest;
using platform::MsgAnswer;

// Adds the index-import helper on top of the shared list fixture.
class Import : public ListTest {
protected:
    // An index import through the dialog's command, answering Yes to its
    // question. True when the dialog closes.
    bool ImportIndex(const QString& indexPath) {
        ListImportDialog dlg;
        // The file choice is queued first. Yes is pushed to the front of the answers, so "Import
        // all?" takes it ahead of any answers queued earlier.
        ui.answerFile(indexPath);
        ui.answers.push_front(MsgAnswer::Yes);
        return dlg.Command_List_Click();
    }
    QStringList Texts() const { return ui.texts(); }
};

TEST_F(Import, LineEndsEmptyLinesAndItemNumbers) {
    // The same file is read with each of the three line-end kinds, starting from empty data each
    // time.
    for (const char* eol : {"\r\n", "\r", "\n"}) {
        Data = DataSet();
        const QString e = QLatin1String(eol);
        // The record " 3 " is trimmed to item 3, which puts C at index 2. The all-empty record
        // ",," takes item 2, and "10001" lies past the 10000-item capacity.
        const QString path = File("c.CSV", "No.,Radio ID,Name" + e + e + "\" 3 \",30,C" + e + e + ",," + e +
                                               "0,40,D" + e + "-1,50,E" + e + "abc,60,F" + e + "10001,70,G" + e);
        ASSERT_EQ(ImportOne(path), FileImport::Read) << eol;
        // The empty lines take no number; the line of empty fields takes 2;
        // the unusable item numbers take the running counter 3..6.
        EXPECT_EQ(Data.ContactTable[2].Number, 40) << eol;  // "0" is line 3: item 3, over item 3 (" 3 ")
        // Item 2 received only empty fields, so its slot stays unused.
        EXPECT_EQ(Data.ContactTable[1].Used, 0) << eol;
        EXPECT_EQ(Data.ContactTable[3].Number, 50) << eol;
        EXPECT_EQ(Data.ContactTable[4].Number, 60) << eol;
        EXPECT_EQ(Data.ContactTable[5].Number, 70) << eol;
        // C is missing because D was written over the same item.
        EXPECT_EQ(ContactNames(), (QStringList{"D", "E", "F", "G"})) << eol;
    }
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Import, CapacityEndsTheFileSilently) {
    QString text = "Radio ID,Name\r\n";
    // 10001 records against a capacity of 10000 items. Record i lands at index i-1.
    for (int i = 1; i <= 10001; ++i) text += QString::number(i) + ",N" + QString::number(i) + "\r\n";
    ASSERT_EQ(ImportOne(File("big.CSV", text)), FileImport::Read);
    EXPECT_EQ(ContactNames().size(), 10000);
    EXPECT_EQ(Data.ContactTable[9999].Number, 10000);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Import, UnreadableFilesKeepTheData) {
    Contact(0, 1, "Keep");
    const DataSet before = Data;
    QString text = "Radio ID,Name\r\n";
    for (int i = 1; i < 50; ++i) text += QString::number(i) + ",N" + QString::number(i) + "\r\n";
    // The first 49 records are valid, but a single id out of range makes the whole file
    // unreadable, and the later record is never applied either.
    text += "99999999999,Over\r\n51,After\r\n";
    const QString over = File("over.CSV", text);
    EXPECT_EQ(ImportOne(over), FileImport::NotRead);
    EXPECT_EQ(ImportOne(File("none.CSV", "\r\n\r\n")), FileImport::NotRead);
    EXPECT_EQ(ImportOne(File("bad.CSV", "No.,junk\r\n1,2\r\n")), FileImport::NotRead);
    EXPECT_EQ(ImportOne(home.file("missing.CSV")), FileImport::NotRead);
    QDir().mkpath(home.file("folder.CSV"));
    EXPECT_EQ(ImportOne(home.file("folder.CSV")), FileImport::NotRead);
    EXPECT_EQ(Data, before);
    // The over-range id, the missing file and the folder report one message text, while the empty
    // file and the unknown header report the other.
    EXPECT_EQ(Texts(), (QStringList{"ImportFromFileErrorr---5--" + over,
                                    "ImportFromFileError---5--" + home.file("none.CSV"),
                                    "ImportFromFileError---5--" + home.file("bad.CSV"),
                                    "ImportFromFileErrorr---5--" + home.file("missing.CSV"),
                                    "ImportFromFileErrorr---5--" + home.file("folder.CSV")}));
}

TEST_F(Import, ListsWithoutACaseAreReportedAndSkippedListsAreNot) {
    const QString path = File("x.CSV", "a\r\n");
    // A one-line file that is not a header is refused for channels with message code 0. The list
    // types below are skipped without any message.
    EXPECT_EQ(ImportFromFile(listtype::Channels, path), FileImport::NotRead);
    for (int t : {4, 6, 7, 15}) EXPECT_EQ(ImportFromFile(t, path), FileImport::Skipped);
    EXPECT_EQ(Texts(), QStringList{"ImportFromFileError---0--" + path});
}

TEST_F(Import, DownloadFile) {
    Contact(5, 9, "Old");
    const DataSet before = Data;
    // Only record A is taken: "2,B" is not ended by "<br/>". The import replaces the whole contact
    // list, so "Old" at index 5 is gone.
    ASSERT_EQ(ImportOne(File("a.cgi", "Radio ID,Name<br/>1,A<br/>2,B")), FileImport::Read);
    EXPECT_EQ(ContactNames(), QStringList{"A"});
    EXPECT_EQ(Data.ContactTable[0].Number, 1);
    EXPECT_EQ(Data.ContactTable[0].CallType, 0);

    // A record may span lines; a field holding "<br/>" is cut at "<BR/>" too.
    ASSERT_EQ(ImportOne(File("b.cgi", "Radio ID,Name,Country<br/>7,\"X,\r\ny\",Z<BR/>q<br/>end")),
              FileImport::Read);
    EXPECT_EQ(ContactNames(), QStringList{"X,\r\ny"});
    EXPECT_EQ(Data.ContactTable[0].Number, 7);
    EXPECT_EQ(RTrimNul(Data.ContactTable[0].Country.raw()), "Z");
    // "<BR/>" alone ends no record.
    ASSERT_EQ(ImportOne(File("e.cgi", "Radio ID,Name<br/>1,A<BR/>2,B")), FileImport::Read);
    // No record is ended by "<br/>", so the file still reads but leaves the contact list empty.
    EXPECT_TRUE(ContactNames().isEmpty());

    // A record of 100 fields: not applied.
    Data = before;
    QStringList fields(100, "1");
    const QString hundred = File("c.cgi", "Radio ID,Name<br/>" + fields.join(','));
    EXPECT_EQ(ImportOne(hundred), FileImport::NotRead);
    EXPECT_EQ(Data, before);
    EXPECT_EQ(Texts().back(), "ImportFromFileError---5--" + hundred);
}

// A download file is known by its ending in any letter case; read as a CSV
// file under another name, it is no header and changes nothing.
TEST_F(Import, DownloadFilesInAnyCaseAndUnderAnotherName) {
    Contact(5, 9, "Old");
    const DataSet before = Data;
    const QString download = "Radio ID,Name<br/>1,A<br/>2,B<br/>";
    // Both spellings of the ending are read as download files, and both records are taken because
    // each ends with "<br/>".
    for (const char* name : {"a.CGI", "b.Cgi"}) {
        Data = before;
        ASSERT_EQ(ImportOne(File(name, download)), FileImport::Read) << name;
        EXPECT_EQ(ContactNames(), (QStringList{"A", "B"})) << name;
    }
    EXPECT_TRUE(ui.shown.empty());

    // The whole download is one line of a CSV file: refused however many
    // records it holds, also when they come to more than 100 fields.
    QString large = "Radio ID,Name<br/>";
    // 200 records make 400 fields on what a CSV reader sees as a single line.
    for (int i = 1; i <= 200; ++i) large += QString::number(i) + ",N" + QString::number(i) + "<br/>";
    for (const QString& text : {download, large, QString(download).replace("<br/>", "<BR/>")}) {
        Data = before;
        ui.shown.clear();
        const QString path = File("renamed.CSV", text);
        EXPECT_EQ(ImportOne(path), FileImport::NotRead);
        EXPECT_EQ(Data, before);
        EXPECT_EQ(Texts(), QStringList{"ImportFromFileError---5--" + path});
    }
}

TEST_F(Import, LargeDownloadFileStopsAtCapacity) {
    QFile f(home.file("big.cgi"));
    // The file is written in chunks of about 1 MB so that the 200,000 records are never held in
    // memory at once.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Radio ID,Name<br/>");
    QByteArray chunk;
    for (int i = 1; i <= 200000; ++i) {
        chunk += QByteArray::number(i) + ",N" + QByteArray::number(i) + "<br/>";
        if (chunk.size() > (1 << 20)) {
            f.write(chunk);
            chunk.clear();
        }
    }
    f.write(chunk);
    f.close();
    // The import still counts as read. It stops at the 10000-item capacity, just as the CSV case
    // does.
    ASSERT_EQ(ImportOne(home.file("big.cgi")), FileImport::Read);
    EXPECT_EQ(ContactNames().size(), 10000);
    EXPECT_EQ(Data.ContactTable[9999].Number, 10000);
}

TEST_F(Import, IndexFiles) {
    File("up.CSV", "Radio ID,Name\r\n3,Up\r\n");
    // A folder named like a CSV file checks that a name which is not a regular file fails to read.
    QDir().mkpath(home.file("dir.CSV"));
    // Names are opened as stored: relative ones in the index's folder (".."
    // and "\\" included), absolute ones as they are. A name that is no
    // regular file is a read failure.
    File("x/d/a.CSV", "Radio ID,Name\r\n1,InSub\r\n");
    File("elsewhere/abs.CSV", "Radio ID,Name\r\n4,Absolute\r\n");
    const QString absolute = home.file("elsewhere/abs.CSV");
    const QString missing = home.path() + "/x/none.CSV";
    struct Case {
        QString entry;
        QStringList names;
        QString message;  // "" for none
    };
    const Case cases[] = {
        {"../up.CSV", {"Up"}, ""},
        {"..\\x\\d\\a.CSV", {"InSub"}, ""},
        {absolute, {"Absolute"}, ""},
        {"d/a.CSV", {"InSub"}, ""},
        {missing, {"Keep"}, "ImportFromFileErrorr---5--" + missing},
        {"../dir.CSV", {"Keep"}, "ImportFromFileErrorr---5--" + home.path() + "/x/../dir.CSV"},
    };
    for (const Case& c : cases) {
        Data = DataSet();
        Contact(0, 1, "Keep");
        ui.shown.clear();
        // The count of 2 covers an entry for list 4, which is skipped silently, and an entry for
        // list 5. That is why a failure reports "1 of 1".
        const QString index = File("x/i.LST", "2\r\n4,\"none\"\r\n5,\"" + c.entry + "\"\r\n");
        EXPECT_TRUE(ImportIndex(index)) << c.entry.toStdString();
        EXPECT_EQ(ContactNames(), c.names) << c.entry.toStdString();
        const QStringList expected = c.message.isEmpty()
                                         ? QStringList{"Import all?", "Import Complete!"}
                                         : QStringList{"Import all?", c.message,
                                                       "Import incomplete: 1 of 1 lists not applied"};
        EXPECT_EQ(Texts(), expected) << c.entry.toStdString();
        // The dialog's index import sets ImportDone to -1 even when one list was not applied.
        EXPECT_EQ(ImportDone, -1);
    }

    ui.shown.clear();
    // Writing a file inside "dir2.CSV" makes that name a folder.
    File("x/dir2.CSV/.keep", "");
    // Both entries are for list 5. The first names a folder and fails, yet the later good file is
    // still applied.
    const QString folderEntry = File("x/j.LST", "2\r\n5,\"dir2.CSV\"\r\n5,\"d/a.CSV\"\r\n");
    EXPECT_TRUE(ImportIndex(folderEntry));
    EXPECT_EQ(ContactNames(), QStringList{"InSub"});
    EXPECT_EQ(Texts()[1], "ImportFromFileErrorr---5--" + home.file("x/dir2.CSV"));
}

// A list named twice by one index whose later file is not applied is not
// applied at all: the earlier file's records never reach the data while the
// list is reported as not applied.
TEST_F(Import, AListWhoseLaterFileFailsIsNotApplied) {
    Contact(0, 1, "Keep");
    const DataSet before = Data;
    File("a.CSV", "Radio ID,Name\r\n2,New\r\n");
    File("blank.CSV", "\r\n\r\n\r\n");
    File("none.CSV", "");
    File("bad.CSV", "No.,junk\r\n1,2\r\n");
    for (const char* second : {"blank.CSV", "none.CSV", "bad.CSV", "missing.CSV", ""}) {
        Data = before;
        ui.shown.clear();
        // List 99 has no case, so it fails with code 99. That failure counts as one of the three
        // lists not applied, along with list 5's two entries.
        const QString index = File("i.LST", QStringLiteral("3\r\n5,\"a.CSV\"\r\n99,\"a.CSV\"\r\n5,\"%1\"\r\n").arg(second));
        EXPECT_TRUE(ImportIndex(index)) << second;
        EXPECT_EQ(Data, before) << second;
        ASSERT_EQ(Texts().size(), 4u) << second;
        EXPECT_TRUE(Texts()[1].startsWith("ImportFromFileError---99--")) << second;
        // A prefix match accepts both message texts, because either may be shown for the second
        // file.
        EXPECT_TRUE(Texts()[2].startsWith("ImportFromFileError")) << second;
        EXPECT_EQ(Texts()[3], "Import incomplete: 3 of 3 lists not applied") << second;
    }
}

// Names, countries and the value texts of contacts whose names hold line
// ends, quotes and commas go through export and import unchanged, under both
// code pages.
TEST_F(Import, NamesWithLineEndsSurviveExportAndImport) {
    for (int b = 0; b <= 4; ++b) InitExtFlags[b] = 1;
    InitExtFlags[8] = 1;
    struct Named {
        int index;
        QString name;
    };
    // The names hold commas, doubled quotes, CR LF pairs, a lone LF and a lone CR, which the
    // exported quoting must preserve.
    const QList<Named> names = {
        {0, "X,\r\ny"}, {1, "a\"b"}, {2, "\r\n"}, {3, "l\nf,\"\""}, {4, "c\r"}, {5, "\"\r\n\","}};
    // The round trip runs under each locale, and the second locale adds a name beyond ASCII.
    for (const int locale : {0x409, 0x804}) {
        platform::SetLocaleOverride(locale);
        Data = DataSet();
        QList<Named> all = names;
        if (locale == 0x804) all.push_back({6, QString::fromUtf8("调度\r\n中心一二")});
        for (const Named& n : all) {
            // Slots 0, 7, 14 and so on, with the call type and ring cycling, so that different
            // values are written.
            ContactInfo& c = Contact(n.index * 7, 100 + n.index, n.name, n.index % 3, n.index % 4);
            c.Country = "Land" + QString::number(n.index);
        }
        const DataSet before = Data;
        ASSERT_TRUE(ExportToFile(listtype::Contacts, home.file("names.CSV")));
        Data = DataSet();
        ASSERT_EQ(ImportOne(home.file("names.CSV")), FileImport::Read) << locale;
        for (const Named& n : all) {
            const ContactInfo& a = before.ContactTable[n.index * 7];
            const ContactInfo& b = Data.ContactTable[n.index * 7];
            EXPECT_EQ(RTrimNul(b.Name.raw()), n.name) << locale << " " << n.index;
            EXPECT_EQ(b.Number, a.Number) << n.index;
            EXPECT_EQ(b.CallType, a.CallType) << n.index;
            EXPECT_EQ(b.Ring, a.Ring) << n.index;
            EXPECT_EQ(RTrimNul(b.Country.raw()), RTrimNul(a.Country.raw())) << n.index;
        }
        // An equal count shows that no line break inside a name split a record into extra
        // contacts.
        EXPECT_EQ(ContactNames().size(), all.size());
        EXPECT_TRUE(ui.shown.empty());
    }
}

// Files, lines and fields far beyond any real list are refused as read
// failures before they are read on; nothing changes.
TEST_F(Import, OversizedFilesAndLinesAreReadFailures) {
    Contact(0, 1, "Keep");
    const DataSet before = Data;
    // resize extends the file without writing its bytes, so a file one byte over the limit costs
    // almost no time.
    auto sparse = [&](const QString& name, qint64 size) {
        QFile f(home.file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(size));
        return home.file(name);
    };
    // One quoted field whose content alone is one byte over the line limit.
    const QByteArray longLine = "\"" + QByteArray(kMaxListLineBytes + 1, 'y') + "\"";
    const QString files[] = {
        sparse("huge.CSV", kMaxListFileBytes + 1),
        sparse("huge.cgi", kMaxListFileBytes + 1),
        File("longline.CSV", "Radio ID,Name\r\n1,A\r\n2," + QString::fromLatin1(longLine) + "\r\n3,C\r\n"),
        File("open.CSV", "Radio ID,Name\r\n1,A\r\n2,\"B\r\n3,C\r\n"),
        File("longfield.cgi", "Radio ID,Name<br/>1,A<br/>2," + QString::fromLatin1(longLine) + "<br/>"),
    };
    for (const QString& path : files) {
        ui.shown.clear();
        EXPECT_EQ(ImportOne(path), FileImport::NotRead) << path.toStdString();
        EXPECT_EQ(Data, before) << path.toStdString();
        EXPECT_EQ(Texts(), QStringList{"ImportFromFileErrorr---5--" + path});
    }

    File("a.CSV", "Radio ID,Name\r\n2,New\r\n");
    // A file over the index limit, an entry name over the line limit, and an over-long count line.
    // Each is refused before any list is read.
    const QString indexes[] = {
        sparse("huge.LST", kMaxIndexFileBytes + 1),
        File("longname.LST", "1\r\n5,\"" + QString(kMaxListLineBytes + 1, QLatin1Char('n')) + "\"\r\n"),
        File("longcount.LST", QString(kMaxListLineBytes + 1, QLatin1Char('1')) + "\r\n5,\"a.CSV\"\r\n"),
    };
    for (const QString& index : indexes) {
        ui.shown.clear();
        EXPECT_FALSE(ImportIndex(index)) << index.toStdString();
        EXPECT_EQ(Data, before);
        EXPECT_EQ(Texts(), (QStringList{"Import all?", "ImportFromFileListError"})) << index.toStdString();
    }
}

// Text of a file shown in a message is cut to a readable length: the line of
// "Data Error," and an index entry's name.
TEST_F(Import, MessagesShowFileTextCut) {
    // 120 fields with a 60000-character name. The record is reported as "Data Error," but the file
    // still counts as read.
    QStringList many(120, "9");
    many[0] = "5";
    many[1] = QString(60000, QLatin1Char('L'));
    ASSERT_EQ(ImportOne(File("wide.CSV", "Radio ID,Name\r\n" + many.join(',') + "\r\n")), FileImport::Read);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], "Data Error," + MessageExcerpt(many.join(',')));
    // 11 is the length of "Data Error,", so the excerpt is the only part that can grow.
    EXPECT_LE(Texts()[0].size(), 11 + kMaxMessageExcerpt);

    ui.shown.clear();
    const QString name = QString(50000, QLatin1Char('n')) + "/end.CSV";
    // The 50000-character folder name is read as an entry relative to the index's folder.
    EXPECT_TRUE(ImportIndex(File("i.LST", "1\r\n5,\"" + name + "\"\r\n")));
    // The three messages are the question, the read failure and the incomplete summary.
    ASSERT_EQ(Texts().size(), 3u);
    const QString shown = Texts()[1];
    EXPECT_LE(shown.size(), 40 + kMaxMessageExcerpt);
    // The shown path keeps both its leading slash and its tail, so the cut shortens only the
    // middle.
    EXPECT_TRUE(shown.startsWith("ImportFromFileErrorr---5--/")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("nnn/end.CSV")) << shown.toStdString();
}

// A failed allocation ends the import command: the progress window closes, a
// message says why, the command reports no import, and the next may start.
TEST_F(Import, AnAllocationFailureEndsTheCommand) {
    // A progress view that only counts how many times it is opened and closed.
    struct Window : ProgressView {
        void Open(const QString&) override { ++opened; }
        void SetBar(int, int) override {}
        void Close() override { ++closed; }
        int opened = 0, closed = 0;
    } window;
    SetProgressView(&window);
    Contact(0, 1, "Keep");
    const DataSet before = Data;
    ListImportDialog dlg;
    dlg.Text_File[listtype::Contacts] = File("a.CSV", "Radio ID,Name\r\n2,New\r\n");
    // The body reads one file into the pending import and then fails as an allocation would. The
    // guard must close the progress, show the message and report false.
    const bool done = RunGuardedImport([&] {
        ListImportScope running;
        ProgressReset();
        ProgressAddStep(10);
        ProgressShow("Importing");
        EXPECT_TRUE(ListImportRunning());
        // Reading alone does not apply the list, so the data still equals `before` after the
        // failure.
        EXPECT_EQ(ImportFromFile(listtype::Contacts, dlg.Text_File[listtype::Contacts]), FileImport::Read);
        throw std::bad_alloc();
        // This line gives the lambda a bool return type. The throw above always happens first.
        return true;
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(window.opened, 1);
    EXPECT_EQ(window.closed, 1);
    EXPECT_FALSE(ProgressShown);
    EXPECT_FALSE(ListImportRunning());
    EXPECT_EQ(Data, before);
    EXPECT_EQ(Texts(), QStringList{"Out of memory"});

    // The next command runs as usual.
    ui.shown.clear();
    // Text_File still names a.CSV, so the dialog's import command reads and applies it.
    EXPECT_TRUE(RunGuardedImport([&] { return dlg.Command_Import_Click(); }));
    EXPECT_EQ(ContactNames(), QStringList{"New"});
    EXPECT_EQ(Texts(), QStringList{"Import Complete!"});
    // The window is local to this test, so the progress view is detached before the test ends.
    SetProgressView(nullptr);
}

TEST_F(Import, BadIndexCountsApplyNothing) {
    Contact(0, 1, "Keep");
    const DataSet before = Data;
    File("a.CSV", "Radio ID,Name\r\n2,New\r\n");
    // A count that is not a number, or a count of 0, ends the import after the question without
    // any further message.
    EXPECT_FALSE(ImportIndex(File("x.LST", "x\r\n5,\"a.CSV\"\r\n")));
    EXPECT_FALSE(ImportIndex(File("z.LST", "0\r\n5,\"a.CSV\"\r\n")));
    EXPECT_EQ(Texts(), (QStringList{"Import all?", "Import all?"}));
    ui.shown.clear();
    // The count claims 2 entries but the index holds only 1, so it is refused as a list-file
    // error.
    EXPECT_FALSE(ImportIndex(File("y.LST", "2\r\n5,\"a.CSV\"\r\n")));
    EXPECT_EQ(Texts(), (QStringList{"Import all?", "ImportFromFileListError"}));
    EXPECT_FALSE(ImportIndex(home.file("missing.LST")));
    EXPECT_EQ(Data, before);
    // None of the refused indexes sets ImportDone.
    EXPECT_EQ(ImportDone, 0);
}

TEST_F(Import, IndexExportWritesCountThenEntriesAndImportsBack) {
    Contact(0, 11, "One");
    Contact(3, 44, "Four");
    ListExportDialog dlg;
    // The file choice and the Yes answer are queued before the command. The output folder must
    // exist beforehand.
    ui.answerFile(home.file("out/all.LST"));
    ui.answer(MsgAnswer::Yes);
    QDir().mkpath(home.file("out"));
    EXPECT_TRUE(dlg.Command_List_Click());
    // The first line of the index is the count of entries. Each entry pairs a list type with a
    // quoted file name, for the 12 lists that have files.
    EXPECT_EQ(Read("out/all.LST"), "12\r\n0,\"Channel.CSV\"\r\n1,\"RadioID.CSV\"\r\n2,\"Zone.CSV\"\r\n3,\"Scan.CSV\"\r\n"
                                   "5,\"Contacts.CSV\"\r\n8,\"Group.CSV\"\r\n9,\"Five.CSV\"\r\n10,\"Two.CSV\"\r\n"
                                   "11,\"DTMF.CSV\"\r\n12,\"Quick.CSV\"\r\n13,\"Status.CSV\"\r\n14,\"Key.CSV\"\r\n");
    for (const char* f : {"Channel", "RadioID", "Zone", "Scan", "Contacts", "Group", "Five", "Two", "DTMF", "Quick",
                          "Status", "Key"})
        EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("out/%1.CSV").arg(f)))) << f;
    EXPECT_EQ(Texts(), (QStringList{"Export all?", "Export Complete!"}));
    Data = DataSet();
    ui.shown.clear();
    EXPECT_TRUE(ImportIndex(home.file("out/all.LST")));
    EXPECT_EQ(ContactKeys(), (QStringList{"1:11:One", "4:44:Four"}));
    EXPECT_EQ(Texts(), (QStringList{"Import all?", "Import Complete!"}));
    // The imported codes are checked in the channels, which redraws the
    // channel grid; then the current grid is redrawn.
    EXPECT_EQ(views.grids, (std::vector<int>{0, EditListIndex}));
}

TEST_F(Import, DefaultListFileNamesLoseWhatAFileNameCannotHold) {
    // The contacts text holds every character that a file name cannot hold, plus "&", ":" and a
    // space.
    home.writeLanguage("english.ini", listfix::Language()
                                          .replace("29115=Contacts", "29115=Di&git/al: C*o?n\"t<a>c|t\\s"));
    const ListFileTable t = SetDefaultListFiles();
    // The table has one row for each of the 15 list types, including lists that write no file.
    ASSERT_EQ(t.size(), 15u);
    EXPECT_EQ(t[0].FileName, "Channel.CSV");
    // Every character that cannot appear in a file name is removed, along with "&", ":" and
    // spaces, so "Di&git/al: C*o?n"t<a>c|t\s" becomes "DigitalContacts".
    EXPECT_EQ(t[5].FileName, "DigitalContacts.CSV");
    EXPECT_EQ(t[14].ListType, 14);
}

}  // namespace
