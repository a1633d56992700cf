// Writing list files: texts the system's code page cannot hold, member names
// that their cell could not give back, and paths that name no regular file.
// A failed list leaves no file, or the old one untouched, and writes no "?".
#include <QDir>
#include <QFileInfo>
#include <map>
#include <sys/stat.h>

#include "listio/listexport.h"
#include "listio_fixture.h"

namespace {

using listfix::ListTest;

const QString kUnwritable = "\r\n\"%1\"\r\nNot in code page (%2)";
const QString kSplitMember = "\r\n\"%1\"\r\nHolds a bar";

class Export : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        WriteLanguage("english.ini", listfix::Language());
    }
    void WriteLanguage(const QString& name, QString text) {
        LanguageFile = "\\language\\" + name;
        home.writeLanguage(name, text.replace("29132=Go\n", "29132=Go\n29133=Not in code page\n29134=Holds a bar\n"));
    }
    QStringList Files(const QString& folder) const { return QDir(home.file(folder)).entryList(QDir::Files); }
};

TEST_F(Export, ATextTheCodePageCannotHoldFailsTheListAndKeepsTheOldFile) {
    const QString cn = QString::fromUtf8("调度中心");
    Contact(0, 1, "Ann");
    Contact(4, 5, cn);
    const QString path = home.file("c.CSV");
    // No file is left ...
    EXPECT_FALSE(ExportToFile(listtype::Contacts, path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(ui.texts(), QStringList{"Contacts: " + path + kUnwritable.arg(cn).arg(1252)});
    // ... and an old one stays as it was.
    home.write("c.CSV", "old");
    EXPECT_FALSE(ExportToFile(listtype::Contacts, path));
    EXPECT_EQ(home.read("c.CSV"), "old");
    // A text the code page holds is written whole, its own "?" as well.
    Contact(4, 5, QString::fromUtf8("Café?"));
    ui.shown.clear();
    EXPECT_TRUE(ExportToFile(listtype::Contacts, path));
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(Read("c.CSV").endsWith(QString::fromUtf8("\"5\",\"5\",\"Café?\",\"Private\",\"None\"\r\n")));
    // The same text in a file of more than one block, in a field with a
    // quote: the message names the field.
    for (int i = 0; i < 6000; ++i) Contact(i, i + 1, "Contact " + QString::number(i));
    Contact(5999, 6000, QString::fromUtf8("a\"b") + cn);
    ui.shown.clear();
    EXPECT_FALSE(ExportToFile(listtype::Contacts, path));
    EXPECT_EQ(ui.texts(), QStringList{"Contacts: " + path + kUnwritable.arg("a\"b" + cn).arg(1252)});
    EXPECT_EQ(home.read("c.CSV").left(10), QByteArray("\"No.\",\"Rad"));
    // Under code page 936 the name is written as it is.
    platform::SetLocaleOverride(0x804);
    ui.shown.clear();
    EXPECT_TRUE(ExportToFile(listtype::Contacts, path));
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(platform::DecodeCp(home.read("c.CSV"), 936).contains(cn));
}

// With the Chinese language chosen under a Western code page, the headers
// and the index's file names cannot be written: nothing is.
TEST_F(Export, ChineseTextsUnderAWesternCodePageWriteNothing) {
    const QString channel = QString::fromUtf8("信道");
    WriteLanguage("chinese.ini", listfix::Language().replace("29110=Chan & nel", "29110=" + channel)
                                     .replace("10500=No.", QString::fromUtf8("10500=序号")));
    Channel(0, "A", 440);
    Contact(0, 1, "Ann");
    EXPECT_FALSE(ExportToFile(listtype::Contacts, home.file("c.CSV")));
    EXPECT_EQ(ui.texts(),
              QStringList{"Contacts: " + home.file("c.CSV") + kUnwritable.arg(QString::fromUtf8("序号")).arg(1252)});
    ui.shown.clear();
    QDir().mkpath(home.file("all"));
    ExportTally tally;
    ExportToFileList(home.file("all/all.LST"), tally);
    EXPECT_EQ(tally.attempted, 12);
    EXPECT_EQ(tally.failed, 12);
    EXPECT_EQ(ui.texts(), QStringList{"Index: " + home.file("all/all.LST") + kUnwritable.arg(channel + ".CSV").arg(1252)});
    EXPECT_TRUE(Files("all").isEmpty());
}

// Member names are joined by "|" in their cell: a member whose own name holds
// one could not be told from two, so its list is not written. The names of
// the lists themselves may hold it.
TEST_F(Export, AMemberNameHoldingTheMemberSeparatorFailsItsList) {
    Channel(0, "A", 440);
    Channel(1, "B|C", 441);
    Zone(0, "Z|1", {0});
    Zone(1, "Z2", {0, 1});
    ScanInfo& s = Data.ScanTable[0];
    s.Used = 1;
    s.Name = "S|1";
    s.Members.Count = 2;
    s.Members.Channels = {0, 1};
    Contact(0, 1, "X|Y", 1);
    GCallInfo& g = Data.GCallTable[0];
    g.Used = 1;
    g.Name = "G|1";
    g.Count = 1;
    g.Members[0] = 0;
    const std::map<int, QString> captions = {{listtype::Zones, "Zone"}, {listtype::ScanLists, "Scan"},
                                             {listtype::GroupLists, "Group"}};
    for (const auto& [list, caption] : captions) {
        ui.shown.clear();
        const QString path = home.file(QString("l%1.CSV").arg(list));
        EXPECT_FALSE(ExportToFile(list, path)) << list;
        EXPECT_FALSE(QFile::exists(path));
        const QString name = list == listtype::GroupLists ? "X|Y" : "B|C";
        EXPECT_EQ(ui.texts(), QStringList{caption + ": " + path + kSplitMember.arg(name)}) << list;
    }
    Zone(1, "Z2", {0});
    s.Members.Count = 1;
    Contact(0, 1, "X,Y \"1\"", 1);
    ui.shown.clear();
    EXPECT_EQ(ExportLines(listtype::Zones), (QStringList{"\"1\",\"Z|1\",\"A\",", "\"2\",\"Z2\",\"A\","}));
    EXPECT_EQ(ExportLines(listtype::GroupLists), QStringList{"\"1\",\"G|1\",\"X,Y \"\"1\"\"\""});
    EXPECT_TRUE(ui.shown.empty());
}

// A FIFO (or a device) where a file would go is left alone: the file written
// beside it would be renamed over it, or written into it.
TEST_F(Export, AFifoIsNoListFile) {
    Contact(0, 1, "Ann");
    QDir().mkpath(home.file("all"));
    const QString fifo = home.file("all/Contacts.CSV");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(ExportToFile(listtype::Contacts, fifo));
    EXPECT_EQ(ui.texts(), QStringList{"ExportToFileError---5--" + fifo});
    // In an index export only that list fails.
    ui.shown.clear();
    ExportTally tally;
    ExportToFileList(home.file("all/all.LST"), tally);
    EXPECT_EQ(tally.attempted, 12);
    EXPECT_EQ(tally.failed, 1);
    EXPECT_EQ(ui.texts(), QStringList{"ExportToFileError---5--" + fifo});
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    // An index path naming a FIFO writes nothing.
    ui.shown.clear();
    QDir().mkpath(home.file("none"));
    const QString index = home.file("none/all.LST");
    ASSERT_EQ(mkfifo(QFile::encodeName(index).constData(), 0600), 0);
    ExportTally none;
    ExportToFileList(index, none);
    EXPECT_EQ(none.failed, 12);
    EXPECT_EQ(ui.texts(), QStringList{"ExportToFileListError"});
    EXPECT_EQ(QDir(home.file("none")).entryList(QDir::Files | QDir::System), QStringList{"all.LST"});
}

}  // namespace
