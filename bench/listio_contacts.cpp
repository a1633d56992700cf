// Times the contact list file: reading a file of 2500, 5000 and 10000
// contacts and applying it, with unique names, with every name equal and
// numbered (Test, Test1 ... ), and with every name equal and kept; and the
// export beside a plain write of the same bytes, once into the page cache only
// and once as the export writes it: into a temporary file, synced (fdatasync)
// and renamed over the target. The shipped English language file names the
// columns and the call types and rings, as a user's files do; every import
// goes into freshly loaded data and what it made is checked. Timed through
// rounds.h: a warm-up, then the sides take turns round by round; the export's
// ratios to the two plain writes are taken round by round.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "common/langtext.h"
#include "common/textnum.h"
#include "data/band.h"
#include "data/datafile.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "listio/conflicts.h"
#include "listio/listexport.h"
#include "listio/listunit.h"
#include "listio/valuetexts.h"
#include "listio/listimport.h"
#include "platform/codepage.h"
#include "platform/locale.h"
#include "platform/ui.h"
#include "rounds.h"
#include "shippedtexts.h"

namespace {

// Answers every question Yes, and the numbering question as told.
class Answers : public platform::UiServices {
public:
    bool number = true;
    platform::MsgAnswer Message(const QString& text, platform::MsgButtons, platform::MsgIcon,
                                const QString&) override {
        ++asked;
        if (asked == 2) return number ? platform::MsgAnswer::Yes : platform::MsgAnswer::No;
        (void)text;
        return platform::MsgAnswer::Yes;
    }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    int ShowForm(const QString&) override { return 0; }
    int asked = 0;
};

// The contact i (0-based) of a file: its number, call type and ring.
int32_t NumberOf(int i) { return 100001 + i; }
int CallTypeOf(int i) { return i % 3; }
int RingOf(int i) { return i % 4; }

// A contact file as a user's spreadsheet holds it: the English column names,
// and the call types and rings as their English texts.
QString WriteFile(const QString& path, int n, bool equalNames) {
    QString text = QStringLiteral("\"%1\",\"Radio ID\",\"Name\",\"%2\",\"%3\"\r\n")
                       .arg(GetLangText(10500), GetLangText(10505), GetLangText(10502));
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\",\"%5\"\r\n")
                    .arg(i + 1)
                    .arg(NumberOf(i))
                    .arg(equalNames ? QStringLiteral("Test") : QStringLiteral("Contact %1").arg(i + 1),
                         GetLangText(20550 + CallTypeOf(i)), GetLangText(20553 + RingOf(i)));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(platform::EncodeCp(text, platform::SystemAnsiCodePage()));
    return path;
}

// Reads and applies one file.
bool ImportAndApply(const QString& path, Answers& ui, bool number) {
    ui.asked = 0;
    ui.number = number;
    ResetConflictState();
    ClearImportFlags();
    if (ImportFromFile(5, path) != FileImport::Read) return false;
    ApplyImportedLists();
    return true;
}

// The contacts an import of n lines made: every line in its place with its
// number, call type and ring, named as the file names it (numbered: Test,
// Test1 ...), and no other contact.
bool ImportedAsFiled(int n, bool equalNames, bool number) {
    for (int i = 0; i < kContactCount; ++i) {
        const ContactInfo& c = Data.ContactTable[i];
        if (i >= n) {
            if (c.Used > 0) return false;
            continue;
        }
        const QString name = !equalNames         ? QStringLiteral("Contact %1").arg(i + 1)
                             : number && i > 0   ? QStringLiteral("Test%1").arg(i)
                                                 : QStringLiteral("Test");
        if (c.Used <= 0 || c.Number != NumberOf(i) || c.CallType != CallTypeOf(i) || c.Ring != RingOf(i) ||
            RTrimNul(c.Name.raw()) != name)
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!bench::UseShippedEnglish(dir)) return 1;
    Answers ui;
    platform::SetUi(&ui);
    bool ok = true;

    // New data, saved: each import reads it back first (untimed), so that it
    // goes into data that shares its tables with the file image, as after a
    // load, and that no earlier round has changed.
    InitModelAndBand();
    InitAllData();
    const QString fresh = dir.filePath("fresh.rdt");
    DataFilePath = fresh;
    ok = SaveDataFile() && ok;
    const auto load = [&] { ok = LoadDataFileFrom(fresh) && ok; };

    for (const int n : {2500, 5000, 10000}) {
        const QString unique = WriteFile(dir.filePath("u.CSV"), n, false);
        const QString equal = WriteFile(dir.filePath("e.CSV"), n, true);
        const auto import = [&](const QString& path, bool number) { ok = ImportAndApply(path, ui, number) && ok; };
        const auto check = [&](bool equalNames, bool number) {
            return [&ok, n, equalNames, number] { ok = ImportedAsFiled(n, equalNames, number) && ok; };
        };
        load();
        import(unique, true);
        const QString out = dir.filePath("out.CSV");
        const QString plain = dir.filePath("plain.CSV");
        const std::string plainPath = plain.toStdString();
        ok = ExportToFile(5, out) && ok;
        QFile rf(out);
        rf.open(QIODevice::ReadOnly);
        const QByteArray bytes = rf.readAll();
        rf.close();
        const auto write = [&](bool durable) {
            ok = bench::PlainWrite(plainPath, bytes.constData(), size_t(bytes.size()), size_t(bytes.size()), durable) &&
                 ok;
        };
        // The export and the plain writes each make a new file where their
        // last one was removed; the export writes the contacts of the unique file.
        const auto removeOut = [&] { QFile::remove(out); };
        const auto removePlain = [&] { QFile::remove(plain); };
        std::printf("%d contacts (export file %lld bytes)\n", n, static_cast<long long>(bytes.size()));
        bench::Rounds({{"import, unique names", [&] { import(unique, true); }, load, check(false, true)},
                       {"import, equal names numbered", [&] { import(equal, true); }, load, check(true, true)},
                       {"import, equal names kept", [&] { import(equal, false); }, load, check(true, false)},
                       {"export", [&] { ok = ExportToFile(5, out) && ok; },
                        [&] {
                            load();
                            import(unique, true);
                            removeOut();
                        },
                        [&] {
                            QFile f(out);
                            ok = f.open(QIODevice::ReadOnly) && f.readAll() == bytes && ok;
                        }},
                       {"plain write, synced and renamed", [&] { write(true); }, removePlain},
                       {"plain write, to the page cache", [&] { write(false); }, removePlain},
                       // Building the export's lines alone, without the file, from the
                       // contacts the export wrote.
                       {"export lines alone", [&] {
                            ListTextScope texts;
                            const ListUnit* unit = FindListUnit(5);
                            qsizetype size = unit->HeaderLine().size();
                            for (int i = 1; i <= kContactCount; ++i) size += unit->ItemLine(Data, i).size();
                            ok = size > 0 && ok;
                        }}})
            .Run()
            .Print()
            .PrintRatio(3, 4)
            .PrintRatio(3, 5);
    }
    platform::SetUi(nullptr);
    if (!ok) {
        std::printf("an import, a check of what it made or a write FAILED\n");
        return 1;
    }
    return 0;
}
