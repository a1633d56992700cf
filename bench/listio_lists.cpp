// Times the list files of every list at capacity against 2500, 5000 and
// 10000 contacts: the apply of an import that read all 12 lists (250 group
// lists of 64 members, 256 channels, 18 keys and the rest found again by
// name), the apply of a contact import alone (every other list re-resolved),
// and the export of all 12 lists through an index file. Reading the files is
// timed apart from the apply. Each figure is the median of the rounds.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "../tests/listio/listdata.h"
#include "common/featureflags.h"
#include "common/langtext.h"
#include "data/dataset.h"
#include "listio/conflicts.h"
#include "listio/listexport.h"
#include "listio/listimport.h"
#include "listio/listindex.h"
#include "platform/ui.h"
#include "rounds.h"

namespace {

// No question is asked of these files; any message would be a fault.
class NoUi : public platform::UiServices {
public:
    platform::MsgAnswer Message(const QString& text, platform::MsgButtons, platform::MsgIcon,
                                const QString&) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::abort();
    }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    int ShowForm(const QString&) override { return 0; }
};

using bench::Ms;

double Median(const std::vector<double>& v) { return bench::SpreadOf(v).median; }

// Reads the files of the index (all lists, or the contacts alone) into the
// working copies.
void ReadLists(const QString& folder, bool contactsOnly) {
    ResetConflictState();
    ClearImportFlags();
    for (const ListFileEntry& e : SetDefaultListFiles()) {
        if (!IsListOffered(e.ListType) || (contactsOnly && e.ListType != 5)) continue;
        if (ImportFromFile(e.ListType, folder + "/" + e.FileName) != FileImport::Read) std::abort();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("TQ58_HOME", dir.path().toLocal8Bit());
    // The shipped English texts name the columns and the files.
    QDir().mkpath(dir.filePath("language"));
    if (!QFile::copy(QCoreApplication::applicationDirPath() + "/language/english.ini",
                     dir.filePath("language/english.ini")))
        std::abort();
    LanguageFile = QStringLiteral("\\language\\english.ini");
    NoUi ui;
    platform::SetUi(&ui);
    const int rounds = 7;
    std::printf("list files of every list at capacity (median of %d rounds, ms)\n", rounds);
    std::printf("%8s %9s %9s %11s %11s %9s\n", "contacts", "read all", "apply all", "read cont.", "apply cont.",
                "export");
    for (const int n : {2500, 5000, 10000}) {
        Data = DataSet();
        listdata::FillEveryList(n, false);
        const DataSet full = Data;
        const QStringList expected = listdata::CarriedFields(full);
        const QString folder = dir.filePath(QString::number(n));
        QDir().mkpath(folder);
        std::vector<double> readAll, applyAll, readContacts, applyContacts, exported;
        for (int r = 0; r < rounds; ++r) {
            Data = full;
            ExportTally tally;
            exported.push_back(Ms([&] { ExportToFileList(folder + "/all.LST", tally); }));
            if (!tally.Complete()) std::abort();

            readAll.push_back(Ms([&] { ReadLists(folder, false); }));
            applyAll.push_back(Ms([] { ApplyImportedLists(); }));
            if (listdata::CarriedFields(Data) != expected) std::abort();

            readContacts.push_back(Ms([&] { ReadLists(folder, true); }));
            applyContacts.push_back(Ms([] { ApplyImportedLists(); }));
            if (listdata::CarriedFields(Data) != expected) std::abort();
        }
        std::printf("%8d %9.1f %9.1f %11.1f %11.1f %9.1f\n", n, Median(readAll), Median(applyAll),
                    Median(readContacts), Median(applyContacts), Median(exported));
    }
    platform::SetUi(nullptr);
    return 0;
}
