// Times the contact list file: reading a file of 2500, 5000 and 10000
// contacts and applying it, with unique names, with every name equal and
// numbered (Test, Test1 ... ), and with every name equal and kept; and the
// export beside a plain write of the same bytes, once into the page cache only
// and once as the export writes it: into a temporary file, synced (fdatasync)
// and renamed over the target. Timed through rounds.h: a warm-up, then the
// sides take turns round by round; the export's ratios to the two plain
// writes are taken round by round.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "common/textnum.h"
#include "data/dataset.h"
#include "listio/conflicts.h"
#include "listio/listexport.h"
#include "listio/listunit.h"
#include "listio/valuetexts.h"
#include "listio/listimport.h"
#include "platform/ui.h"
#include "rounds.h"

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

QString WriteFile(const QString& path, int n, bool equalNames) {
    QString text = "\"No.\",\"Radio ID\",\"Name\",\"Call Type\",\"Ring\"\r\n";
    for (int i = 1; i <= n; ++i)
        text += QStringLiteral("\"%1\",\"%2\",\"%3\",\"\",\"\"\r\n")
                    .arg(i)
                    .arg(100000 + i)
                    .arg(equalNames ? QStringLiteral("Test") : QStringLiteral("Contact %1").arg(i));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text.toLatin1());
    return path;
}

// Reads and applies one file; checks what it made.
bool ImportAndApply(const QString& path, Answers& ui, bool number, int n, bool equalNames) {
    ui.asked = 0;
    ui.number = number;
    ResetConflictState();
    ClearImportFlags();
    if (ImportFromFile(5, path) != FileImport::Read) return false;
    ApplyImportedLists();
    return !(equalNames && number && n > 1 &&
             RTrimNul(Data.ContactTable[n - 1].Name.raw()) != QStringLiteral("Test%1").arg(n - 1));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("TQ58_HOME", dir.path().toLocal8Bit());
    Answers ui;
    platform::SetUi(&ui);
    bool ok = true;
    for (const int n : {2500, 5000, 10000}) {
        const QString unique = WriteFile(dir.filePath("u.CSV"), n, false);
        const QString equal = WriteFile(dir.filePath("e.CSV"), n, true);
        const auto import = [&](const QString& path, bool number, bool equalNames) {
            ok = ImportAndApply(path, ui, number, n, equalNames) && ok;
        };
        import(unique, true, false);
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
        bench::Rounds({{"import, unique names", [&] { import(unique, true, false); }},
                       {"import, equal names numbered", [&] { import(equal, true, true); }},
                       {"import, equal names kept", [&] { import(equal, false, true); }},
                       {"export", [&] { ok = ExportToFile(5, out) && ok; },
                        [&] {
                            import(unique, true, false);
                            removeOut();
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
        std::printf("an import or a write FAILED\n");
        return 1;
    }
    return 0;
}
