// A contact list file passes through the spreadsheet program users edit list
// files with: opened as CSV, saved as a spreadsheet, saved back as CSV, and
// imported again. The spreadsheet runs headless with a throw-away profile.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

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

TEST_F(ListSpreadsheet, ContactsComeBackEqual) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) {
        if (qEnvironmentVariableIsSet("CI")) FAIL() << "soffice is missing (scripts/setup.sh installs it)";
        GTEST_SKIP() << "soffice is not installed";
    }
    for (int b = 0; b <= 4; ++b) InitExtFlags[b] = 1;
    InitExtFlags[8] = 1;
    const QString e = QString::fromUtf8("é");
    ContactInfo& a = Contact(0, 1001, "Smith, John", 1, 3);
    a.Callsign = "K\"1";
    a.City = "Caf" + e + ", Paris";
    a.State = "\"quoted\"";
    a.Country = QString::fromUtf8("Österreich");
    a.Remarks = "a,b \"c\" d";
    ContactInfo& b = Contact(41, -7, QString::fromUtf8("Zoë \"Z\""), 2, 2);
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

}  // namespace
