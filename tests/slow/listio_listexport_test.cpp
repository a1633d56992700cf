// A contact list file passes through the spreadsheet program users edit list
// files with: opened as CSV, saved as a spreadsheet, saved back as CSV, and
// imported again. The spreadsheet runs headless with a throw-away profile.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include "../listio/listdata.h"
#include "../listio/listio_fixture.h"
#include "listio/listexport.h"
#include "listio/listimport.h"

namespace {

using listfix::ListTest;
using ListSpreadsheet = ListTest;

// Runs one conversion; true when the output file was made.
bool Convert(const QString& soffice, const QString& profile, const QStringList& args, const QString& out) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("LANGUAGE", "en_US");
    p.setProcessEnvironment(env);
    p.start(soffice, QStringList{"--headless", "--norestore", "-env:UserInstallation=file://" + profile} + args);
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    return QFile::exists(out);
}

// The spreadsheet program, or an empty text when it is not installed (a
// failure in CI, which installs it).
QString Soffice() {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty() && qEnvironmentVariableIsSet("CI")) ADD_FAILURE() << "soffice is missing (scripts/setup.sh installs it)";
    return soffice;
}

TEST_F(ListSpreadsheet, ContactsComeBackEqual) {
    const QString soffice = Soffice();
    if (soffice.isEmpty()) GTEST_SKIP() << "soffice is not installed";
    for (int b = 0; b <= 4; ++b) InitExtFlags[b] = 1;
    InitExtFlags[8] = 1;
    const QString e = QString::fromUtf8("é");
    ContactInfo& a = Contact(0, 1001, "Smith, John", 1, 3);
    a.Callsign = "K\"1";
    a.City = "Caf" + e + ", Paris";
    a.State = "\"quoted\"";
    a.Country = QString::fromUtf8("Österreich");
    a.Remarks = "a,b \"c\" d";
    ContactInfo& b = Contact(41, 16777215, QString::fromUtf8("Zoë \"Z\""), 2, 2);
    b.Callsign = "AB";
    b.City = "Lead - 1e2";
    b.State = "x";
    b.Country = "y";
    b.Remarks = "12 Main St.";
    Contact(9999, 16776415, "Last", 0, 1);
    const DataSet before = Data;

    const QString csv = home.file("Contacts.CSV");
    ASSERT_TRUE(ExportToFile(listtype::Contacts, csv));
    const QString profile = home.file("profile");
    const QString sheetDir = home.file("sheet");
    const QString backDir = home.file("back");
    QDir().mkpath(sheetDir);
    QDir().mkpath(backDir);
    ASSERT_TRUE(Convert(soffice, profile,
                        {"--infilter=CSV:44,34,ANSI,1", "--convert-to", "ods", "--outdir", sheetDir, csv},
                        sheetDir + "/Contacts.ods"));
    ASSERT_TRUE(Convert(soffice, profile,
                        {"--convert-to", "csv:Text - txt - csv (StarCalc):44,34,ANSI,1", "--outdir", backDir,
                         sheetDir + "/Contacts.ods"},
                        backDir + "/Contacts.csv"));

    Data = DataSet();
    ResetConflictState();
    ClearImportFlags();
    ASSERT_EQ(ImportFromFile(listtype::Contacts, backDir + "/Contacts.csv"), FileImport::Read);
    ApplyImportedLists();
    EXPECT_TRUE(ui.shown.empty());
    for (int i : {0, 41, 9999}) {
        const ContactInfo& x = before.ContactTable[i];
        const ContactInfo& y = Data.ContactTable[i];
        EXPECT_EQ(y.Used, 1) << i;
        EXPECT_EQ(y.Number, x.Number) << i;
        EXPECT_EQ(y.CallType, x.CallType) << i;
        EXPECT_EQ(y.Ring, x.Ring) << i;
        EXPECT_EQ(RTrimNul(y.Name.raw()), RTrimNul(x.Name.raw())) << i;
        EXPECT_EQ(RTrimNul(y.Callsign.raw()), RTrimNul(x.Callsign.raw())) << i;
        EXPECT_EQ(RTrimNul(y.City.raw()), RTrimNul(x.City.raw())) << i;
        EXPECT_EQ(RTrimNul(y.State.raw()), RTrimNul(x.State.raw())) << i;
        EXPECT_EQ(RTrimNul(y.Country.raw()), RTrimNul(x.Country.raw())) << i;
        EXPECT_EQ(RTrimNul(y.Remarks.raw()), RTrimNul(x.Remarks.raw())) << i;
    }
    EXPECT_EQ(ContactNames().size(), 3);
}

// Every list exported through an index, each file opened in the spreadsheet
// (quoted fields as text, so that codes such as 0123 or 1E2 stay texts),
// saved as CSV, and the index imported back. Every converted file passes in
// one run of the program each way.
TEST_F(ListSpreadsheet, EveryListComesBackEqual) {
    const QString soffice = Soffice();
    if (soffice.isEmpty()) GTEST_SKIP() << "soffice is not installed";
    // Names with line breaks stay out: the spreadsheet does not write a CR LF
    // inside a cell back as it read it.
    listdata::FillEveryList(1000, false, {1252, false});
    Data.SettingsData.DTMFSet.Codes[0].Code = "0123";
    Data.SettingsData.DTMFSet.Codes[0].Length = 4;
    Data.SettingsData.FiveToneSet.Codes[0].Code = "1E2";
    Data.SettingsData.FiveToneSet.Codes[0].CodeLength = 3;
    const QStringList before = listdata::CarriedFields(Data);

    const QString outDir = home.file("lists");
    QDir().mkpath(outDir);
    ExportTally tally;
    ExportToFileList(outDir + "/all.LST", tally);
    ASSERT_TRUE(tally.Complete());
    const QStringList csvs = QDir(outDir).entryList({"*.CSV"}, QDir::Files, QDir::Name);
    ASSERT_EQ(csvs.size(), 12);
    const QString profile = home.file("profile");
    const QString sheetDir = home.file("sheets");
    const QString backDir = home.file("back");
    QStringList in = {"--infilter=CSV:44,34,ANSI,1,,1033,true", "--convert-to", "ods", "--outdir", sheetDir};
    QStringList back = {"--convert-to", "csv:Text - txt - csv (StarCalc):44,34,ANSI,1", "--outdir", backDir};
    for (const QString& f : csvs) {
        in << outDir + "/" + f;
        back << sheetDir + "/" + QFileInfo(f).completeBaseName() + ".ods";
    }
    ASSERT_TRUE(Convert(soffice, profile, in, sheetDir + "/Channel.ods"));
    ASSERT_TRUE(Convert(soffice, profile, back, backDir + "/Channel.csv"));
    // The converted files under the index's names.
    QFile::copy(outDir + "/all.LST", backDir + "/all.LST");
    for (const QString& f : csvs) {
        const QString converted = backDir + "/" + QFileInfo(f).completeBaseName() + ".csv";
        ASSERT_TRUE(QFile::rename(converted, backDir + "/" + f)) << f.toStdString();
    }

    Data = DataSet();
    ResetConflictState();
    ClearImportFlags();
    ImportTally imported;
    bool stopped = false;
    ASSERT_TRUE(ImportFromFileList(backDir + "/all.LST", imported, &stopped));
    EXPECT_EQ(imported.notApplied, 0);
    ApplyImportedLists();
    EXPECT_TRUE(ui.shown.empty()) << ui.texts().join('\n').toStdString();
    const QStringList after = listdata::CarriedFields(Data);
    ASSERT_EQ(after.size(), before.size());
    // The alarm and the zone setting follow channels and zones of the data
    // the import replaced, here none.
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (!before[i].startsWith("ALARM") && !before[i].startsWith("ZONE SETTING")) {
            EXPECT_EQ(after[i], before[i]);
        }
    }
}

}  // namespace
