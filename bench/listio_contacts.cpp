// Times the contact list file: reading a file of 2500, 5000 and 10000
// contacts and applying it, with unique names, with every name equal and
// numbered (Test, Test1 ... ), and with every name equal and kept; and the
// export beside a plain write of the same bytes, once into the page cache only
// and once synced to the disk as the export's safe write is. The sides take turns round
// by round; each figure is the median of the rounds.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>
#include <vector>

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

using bench::Ms;

double Median(const std::vector<double>& v) { return bench::SpreadOf(v).median; }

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

// Reads and applies one file; checks what the round made.
void ImportAndApply(const QString& path, Answers& ui, bool number, int n, bool equalNames) {
    ui.asked = 0;
    ui.number = number;
    ResetConflictState();
    ClearImportFlags();
    if (ImportFromFile(5, path) != FileImport::Read) std::abort();
    ApplyImportedLists();
    if (equalNames && number && n > 1 && RTrimNul(Data.ContactTable[n - 1].Name.raw()) != QStringLiteral("Test%1").arg(n - 1))
        std::abort();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("TQ58_HOME", dir.path().toLocal8Bit());
    Answers ui;
    platform::SetUi(&ui);
    const int rounds = 7;
    std::printf("contact list file (median of %d rounds, ms)\n", rounds);
    std::printf("%6s %9s %9s %9s | %8s %8s %8s %8s %7s %7s\n", "rows", "unique", "numbered", "kept", "lines",
                "export", "plain", "synced", "ratio", "synced");
    for (const int n : {2500, 5000, 10000}) {
        const QString unique = WriteFile(dir.filePath("u.CSV"), n, false);
        const QString equal = WriteFile(dir.filePath("e.CSV"), n, true);
        ImportAndApply(unique, ui, true, n, false);
        const QString out = dir.filePath("out.CSV");
        const QString plain = dir.filePath("plain.CSV");
        const std::string plainPath = plain.toStdString();
        ExportToFile(5, out);
        QFile rf(out);
        rf.open(QIODevice::ReadOnly);
        const QByteArray bytes = rf.readAll();
        rf.close();
        std::vector<double> tu, tn, tk, te, tp, ts, tl;
        for (int r = 0; r < rounds; ++r) {
            tu.push_back(Ms([&] { ImportAndApply(unique, ui, true, n, false); }));
            tn.push_back(Ms([&] { ImportAndApply(equal, ui, true, n, true); }));
            tk.push_back(Ms([&] { ImportAndApply(equal, ui, false, n, true); }));
            ImportAndApply(unique, ui, true, n, false);
            te.push_back(Ms([&] { ExportToFile(5, out); }));
            tp.push_back(Ms([&] {
                bench::PlainWrite(plainPath, bytes.constData(), size_t(bytes.size()), size_t(bytes.size()),
                                  false);
            }));
            ts.push_back(Ms([&] {
                QFile f(plain);
                f.open(QIODevice::WriteOnly | QIODevice::Truncate);
                f.write(bytes);
                f.flush();
                ::fsync(f.handle());
            }));
            // Building the lines alone.
            tl.push_back(Ms([&] {
                ListTextScope texts;
                const ListUnit* unit = FindListUnit(5);
                qsizetype size = unit->HeaderLine().size();
                for (int i = 1; i <= kContactCount; ++i) size += unit->ItemLine(Data, i).size();
                if (size == 0) std::abort();
            }));
        }
        std::vector<double> ratio, ratioSynced;
        for (int r = 0; r < rounds; ++r) {
            ratio.push_back(te[r] / tp[r]);
            ratioSynced.push_back(te[r] / ts[r]);
        }
        std::printf("%6d %9.1f %9.1f %9.1f | %8.2f %8.2f %8.2f %8.2f %7.2f %7.2f\n", n, Median(tu), Median(tn),
                    Median(tk), Median(tl), Median(te), Median(tp), Median(ts), Median(ratio), Median(ratioSynced));
    }
    platform::SetUi(nullptr);
    return 0;
}
