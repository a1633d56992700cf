#pragma once
// A small world for the list-file tests: empty data, a fixture language whose
// texts are short and distinct, scripted messages, recorded redraws and a
// folder for the files.
#include <gtest/gtest.h>

#include <QFile>
#include <ostream>
#include <QString>

#include "common/featureflags.h"
#include "common/langtext.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/gridstate.h"
#include "data/progress.h"
#include "listio/conflicts.h"
#include "listio/listexport.h"
#include "listio/listimport.h"
#include "platform/codepage.h"
#include "platform/locale.h"
#include "testenv.h"

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace listfix {

// Every text a list file or a list dialog reads.
inline const char* kLanguage =
    "[OTHER]\n"
    "10500=No.\n10501=Call ID\n10502=Ring\n10503=Name\n10504=City\n10505=Call Type\n10506=Callsign\n"
    "10507=State\n10508=Country\n10509=Remarks\n"
    "20550=Private\n20551=Group\n20552=All\n20553=None\n20554=Ring\n20555=Vibrate\n20556=Both\n"
    "29100=Import\n29101=Import all?\n29102=Go\n29103=Close\n29104=Index\n"
    "29110=Chan & nel\n29111=Radio ID\n29112=Zone\n29113=Scan\n29114=Book\n29115=Contacts\n29116=SMS\n"
    "29117=FM\n29118=Group\n29119=Five\n29120=Two\n29121=DTMF\n29122=Quick\n29123=Status\n29124=Key\n"
    "29130=Export\n29131=Export all?\n29132=Go\n29136=Out of memory\n29210=Conflicts\n29211=Duplicates\n30603=Importing\n"
    "30062=K1\n30063=K2\n30064=K3\n30065=K4\n30066=K5\n30067=K6\n30304=Key-\n"
    "99007=DupID\n99008=DupName\n99009=Number?\n99010=Go on?\n99011=Show list?\n99012=#\n";

// The ids of the list columns and value texts, each with its own text "T<id>"
// (section "OTHER", then "OPTION"). The group-list member column and the
// numbered layout's marker share the text "Member".
inline QString ColumnTexts() {
    QList<std::pair<long, long>> ranges = {
        {10000, 10000}, {10002, 10002}, {10050, 10050}, {10100, 10101}, {10103, 10103}, {10200, 10200},
        {10300, 10300}, {10320, 10320}, {11500, 11501}, {11503, 11503}, {1602, 1602},   {2402, 2410},
        {2430, 2435},   {3102, 3102},   {20001, 20002}, {20010, 20010}, {20020, 20037}, {20039, 20050},
        {20053, 20075}, {20081, 20089}, {20202, 20202}, {20211, 20211}, {20221, 20222}, {20301, 20301},
        {20303, 20303}, {20510, 20510}, {30310, 30312}, {30320, 30321}, {30330, 30336}, {30350, 30362},
        {30370, 30386}, {99014, 99015}};
    QString text;
    for (const auto& [from, to] : ranges)
        for (long id = from; id <= to; ++id) text += QStringLiteral("%1=T%1\n").arg(id);
    text += "11515=Member\n11516=Member\n[OPTION]\n";
    for (long id : {60053, 60054, 60055, 60061, 60079, 60080, 60304, 60305}) text += QStringLiteral("%1=T%1\n").arg(id);
    return text;
}

// The fixture language: every text a list file or a list dialog reads.
inline QString Language() { return QString::fromUtf8(kLanguage) + ColumnTexts(); }

class ListTest : public ::testing::Test {
protected:
    void SetUp() override {
        LanguageFile = QStringLiteral("\\language\\english.ini");
        home.writeLanguage("english.ini", Language());
        platform::SetLocaleOverride(0x409);
        Data = DataSet();
        InitExtFlags.fill(0);
        SameName = 0;
        ImportDone = 0;
        ResetConflictState();
        ClearImportFlags();
        ProgressReset();
    }
    void TearDown() override { platform::SetLocaleOverride(std::nullopt); }

    static ContactInfo& Contact(int i, int32_t number, const QString& name, int callType = 0, int ring = 0) {
        ContactInfo& c = Data.ContactTable[i];
        c.EntryNo = i + 1;
        c.Used = 1;
        c.Number = number;
        c.Name = name + QChar(0);
        c.CallType = static_cast<int16_t>(callType);
        c.Ring = static_cast<int16_t>(ring);
        return c;
    }

    static CHInfo& Channel(int i, const QString& name, double rx, int type = 0) {
        CHInfo& c = Data.CHTable[i];
        c.EntryNo = static_cast<int16_t>(i + 1);
        c.Used = 1;
        c.Name = name + QChar(0);
        c.RxFreq = rx;
        c.ChType = static_cast<int16_t>(type);
        c.ScanLists.fill(255);
        return c;
    }

    static ZoneInfo& Zone(int z, const QString& name, std::initializer_list<int16_t> members) {
        ZoneInfo& zone = Data.ZoneTable[z];
        zone.Used = 1;
        zone.Name = name + QChar(0);
        zone.Members.Members.fill(-1);
        zone.Members.Count = static_cast<int16_t>(members.size());
        std::copy(members.begin(), members.end(), zone.Members.Members.begin());
        return zone;
    }

    // Reads one list file and applies it, as an import of that file alone.
    static FileImport ImportOne(const QString& path, int listType = listtype::Contacts) {
        ResetConflictState();
        ClearImportFlags();
        const FileImport r = ImportFromFile(listType, path);
        if (r != FileImport::Stopped) ApplyImportedLists();
        return r;
    }
    // The same for a file of the given text.
    FileImport ImportText(int listType, const QString& text) {
        return ImportOne(File(QStringLiteral("list%1.CSV").arg(listType), text), listType);
    }
    // The file a list exports, without its header line.
    QStringList ExportLines(int listType) {
        const QString path = home.file(QStringLiteral("out%1.CSV").arg(listType));
        EXPECT_TRUE(ExportToFile(listType, path));
        QStringList lines = Read(QStringLiteral("out%1.CSV").arg(listType)).split("\r\n");
        lines.removeFirst();
        lines.removeLast();  // after the last CR LF
        return lines;
    }

    // Writes a list file below the test folder (system code page 1252).
    QString File(const QString& name, const QString& text) const {
        home.write(name, platform::EncodeCp(text, 1252));
        return home.file(name);
    }
    QString Read(const QString& name) const { return platform::DecodeCp(home.read(name), 1252); }

    // Number and name of each contact in use, in table order.
    static QStringList ContactKeys() {
        QStringList keys;
        for (const ContactInfo& c : Data.ContactTable)
            if (c.Used > 0) keys << QString::number(c.EntryNo) + ":" + QString::number(c.Number) + ":" + RTrimNul(c.Name.raw());
        return keys;
    }
    // The names of the contacts in use, in table order.
    static QStringList ContactNames() {
        QStringList names;
        for (const ContactInfo& c : Data.ContactTable)
            if (c.Used > 0) names << RTrimNul(c.Name.raw());
        return names;
    }

    testenv::TempHome home;
    testenv::ScriptedUi ui;
    testenv::RecordingViews views;
};

}  // namespace listfix
