#include <QDir>

#include "listio/listdialogs.h"
#include "listio/listexport.h"
#include "listio/listimport.h"
#include "listio/listindex.h"
#include "listio_fixture.h"

namespace {

using listfix::ListTest;
using platform::MsgAnswer;

class Import : public ListTest {
protected:
    // An index import through the dialog's command, answering Yes to its
    // question. True when the dialog closes.
    bool ImportIndex(const QString& indexPath) {
        ListImportDialog dlg;
        ui.answerFile(indexPath);
        ui.answers.push_front(MsgAnswer::Yes);
        return dlg.Command_List_Click();
    }
    QStringList Texts() const { return ui.texts(); }
};

TEST_F(Import, LineEndsEmptyLinesAndItemNumbers) {
    for (const char* eol : {"\r\n", "\r", "\n"}) {
        Data = DataSet();
        const QString e = QLatin1String(eol);
        const QString path = File("c.CSV", "No.,Radio ID,Name" + e + e + "\" 3 \",30,C" + e + e + ",," + e +
                                               "0,40,D" + e + "-1,50,E" + e + "abc,60,F" + e + "10001,70,G" + e);
        ASSERT_EQ(ImportOne(path), FileImport::Read) << eol;
        // The empty lines take no number; the line of empty fields takes 2;
        // the unusable item numbers take the running counter 3..6.
        EXPECT_EQ(Data.ContactTable[2].Number, 40) << eol;  // "0" is line 3: item 3, over item 3 (" 3 ")
        EXPECT_EQ(Data.ContactTable[1].Used, 0) << eol;
        EXPECT_EQ(Data.ContactTable[3].Number, 50) << eol;
        EXPECT_EQ(Data.ContactTable[4].Number, 60) << eol;
        EXPECT_EQ(Data.ContactTable[5].Number, 70) << eol;
        EXPECT_EQ(ContactNames(), (QStringList{"D", "E", "F", "G"})) << eol;
    }
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Import, CapacityEndsTheFileSilently) {
    QString text = "Radio ID,Name\r\n";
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
    text += "99999999999,Over\r\n51,After\r\n";
    const QString over = File("over.CSV", text);
    EXPECT_EQ(ImportOne(over), FileImport::NotRead);
    EXPECT_EQ(ImportOne(File("none.CSV", "\r\n\r\n")), FileImport::NotRead);
    EXPECT_EQ(ImportOne(File("bad.CSV", "No.,junk\r\n1,2\r\n")), FileImport::NotRead);
    EXPECT_EQ(ImportOne(home.file("missing.CSV")), FileImport::NotRead);
    QDir().mkpath(home.file("folder.CSV"));
    EXPECT_EQ(ImportOne(home.file("folder.CSV")), FileImport::NotRead);
    EXPECT_EQ(Data, before);
    EXPECT_EQ(Texts(), (QStringList{"ImportFromFileErrorr---5--" + over,
                                    "ImportFromFileError---5--" + home.file("none.CSV"),
                                    "ImportFromFileError---5--" + home.file("bad.CSV"),
                                    "ImportFromFileErrorr---5--" + home.file("missing.CSV"),
                                    "ImportFromFileErrorr---5--" + home.file("folder.CSV")}));
}

TEST_F(Import, ListsWithoutACaseAreReportedAndSkippedListsAreNot) {
    const QString path = File("x.CSV", "a\r\n");
    EXPECT_EQ(ImportFromFile(listtype::Channels, path), FileImport::NotRead);
    for (int t : {4, 6, 7, 15}) EXPECT_EQ(ImportFromFile(t, path), FileImport::Skipped);
    EXPECT_EQ(Texts(), QStringList{"ImportFromFileError---0--" + path});
}

TEST_F(Import, DownloadFile) {
    Contact(5, 9, "Old");
    const DataSet before = Data;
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
    EXPECT_TRUE(ContactNames().isEmpty());

    // A record of 100 fields: not applied.
    Data = before;
    QStringList fields(100, "1");
    const QString hundred = File("c.cgi", "Radio ID,Name<br/>" + fields.join(','));
    EXPECT_EQ(ImportOne(hundred), FileImport::NotRead);
    EXPECT_EQ(Data, before);
    EXPECT_EQ(Texts().back(), "ImportFromFileError---5--" + hundred);

    // Capital ".CGI" is a CSV file.
    EXPECT_EQ(ImportOne(File("d.CGI", "Radio ID,Name\r\n4,D\r\n")), FileImport::Read);
    EXPECT_EQ(ContactNames(), QStringList{"D"});
}

TEST_F(Import, LargeDownloadFileStopsAtCapacity) {
    QFile f(home.file("big.cgi"));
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
    ASSERT_EQ(ImportOne(home.file("big.cgi")), FileImport::Read);
    EXPECT_EQ(ContactNames().size(), 10000);
    EXPECT_EQ(Data.ContactTable[9999].Number, 10000);
}

TEST_F(Import, IndexFiles) {
    File("d/a.CSV", "Radio ID,Name\r\n1,InSub\r\n");
    File("b.CSV", "Radio ID,Name\r\n2,Beside\r\n");
    File("up.CSV", "Radio ID,Name\r\n3,Up\r\n");
    QDir().mkpath(home.file("dir.CSV"));
    // Entries resolve beside the index; absolute names, ".." and folders are
    // reported; the others import (the last contact file wins).
    const QString index = File("x/i.LST", "6\r\n5,\"../up.CSV\"\r\n5,\"/x/a.CSV\"\r\n5,\"d/a.CSV\"\r\n"
                                          "5,\"../dir.CSV\"\r\n4,\"none\"\r\n5,\"b.CSV\"\r\n");
    File("x/d/a.CSV", "Radio ID,Name\r\n1,InSub\r\n");
    File("x/b.CSV", "Radio ID,Name\r\n2,Beside\r\n");
    EXPECT_TRUE(ImportIndex(index));
    EXPECT_EQ(ContactNames(), QStringList{"Beside"});
    EXPECT_EQ(Texts(), (QStringList{"Import all?", "ImportFromFileError---5--../up.CSV",
                                    "ImportFromFileError---5--/x/a.CSV",
                                    "ImportFromFileError---5--../dir.CSV",
                                    "Import incomplete: 3 of 5 lists not applied"}));
    EXPECT_EQ(ImportDone, -1);

    ui.shown.clear();
    File("x/dir2.CSV/.keep", "");
    const QString folderEntry = File("x/j.LST", "2\r\n5,\"dir2.CSV\"\r\n5,\"d/a.CSV\"\r\n");
    EXPECT_TRUE(ImportIndex(folderEntry));
    EXPECT_EQ(ContactNames(), QStringList{"InSub"});
    EXPECT_EQ(Texts()[1], "ImportFromFileErrorr---5--" + home.file("x/dir2.CSV"));
}

TEST_F(Import, BadIndexCountsApplyNothing) {
    Contact(0, 1, "Keep");
    const DataSet before = Data;
    File("a.CSV", "Radio ID,Name\r\n2,New\r\n");
    EXPECT_FALSE(ImportIndex(File("x.LST", "x\r\n5,\"a.CSV\"\r\n")));
    EXPECT_FALSE(ImportIndex(File("z.LST", "0\r\n5,\"a.CSV\"\r\n")));
    EXPECT_EQ(Texts(), (QStringList{"Import all?", "Import all?"}));
    ui.shown.clear();
    EXPECT_FALSE(ImportIndex(File("y.LST", "2\r\n5,\"a.CSV\"\r\n")));
    EXPECT_EQ(Texts(), (QStringList{"Import all?", "ImportFromFileListError"}));
    EXPECT_FALSE(ImportIndex(home.file("missing.LST")));
    EXPECT_EQ(Data, before);
    EXPECT_EQ(ImportDone, 0);
}

TEST_F(Import, IndexExportWritesCountThenEntriesAndImportsBack) {
    Contact(0, 11, "One");
    Contact(3, 44, "Four");
    ListExportDialog dlg;
    ui.answerFile(home.file("out/all.LST"));
    ui.answer(MsgAnswer::Yes);
    QDir().mkpath(home.file("out"));
    EXPECT_TRUE(dlg.Command_List_Click());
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
    home.writeLanguage("english.ini", listfix::Language()
                                          .replace("29115=Contacts", "29115=Di&git/al: C*o?n\"t<a>c|t\\s"));
    const ListFileTable t = SetDefaultListFiles();
    ASSERT_EQ(t.size(), 15u);
    EXPECT_EQ(t[0].FileName, "Channel.CSV");
    EXPECT_EQ(t[5].FileName, "DigitalContacts.CSV");
    EXPECT_EQ(t[14].ListType, 14);
}

}  // namespace
