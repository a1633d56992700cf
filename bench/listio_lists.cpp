// Times the list files of every list at capacity against 2500, 5000 and
// 10000 contacts: the apply of an import that read all 12 lists (250 group
// lists of 64 members, 256 channels, 18 keys and the rest found again by
// name) into new data, the apply of a contact import alone into the full data
// whose contacts the file renumbers (every other list re-resolved), and the
// export of all 12 lists through an index file (each file written to a
// temporary file, synced and renamed). Each apply goes into data as freshly
// loaded (sharing its tables with the file image, unchanged by earlier
// rounds), and what it made is checked against the lists the files were
// written from. Reading the files is timed apart from the apply. Timed
// through rounds.h: a warm-up, then every operation at every size takes its
// turn round by round; the growth from 5000 to 10000 contacts is the ratio
// taken round by round.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <utility>
#include <vector>

#include "../tests/listio/listdata.h"
#include "common/featureflags.h"
#include "common/langtext.h"
#include "data/band.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "listio/conflicts.h"
#include "listio/listexport.h"
#include "listio/listimport.h"
#include "listio/listindex.h"
#include "platform/ui.h"
#include "rounds.h"
#include "shippedtexts.h"

namespace {

// No question is asked of these files; any message is a fault.
class NoUi : public platform::UiServices {
public:
    platform::MsgAnswer Message(const QString& text, platform::MsgButtons, platform::MsgIcon,
                                const QString&) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        asked = true;
        return platform::MsgAnswer::Ok;
    }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    int ShowForm(const QString&) override { return 0; }
    bool asked = false;
};

// Reads the files of the index (all lists, or the contacts alone) into the
// working copies.
bool ReadLists(const QString& folder, bool contactsOnly) {
    ResetConflictState();
    ClearImportFlags();
    bool ok = true;
    for (const ListFileEntry& e : SetDefaultListFiles()) {
        if (!IsListOffered(e.ListType) || (contactsOnly && e.ListType != 5)) continue;
        ok = ImportFromFile(e.ListType, folder + "/" + e.FileName) == FileImport::Read && ok;
    }
    return ok;
}

// Every list at capacity against one number of contacts, with the fields the
// list files carry, and the folder its files are written to; and the same
// data with every contact number changed, for the contact file to renumber.
struct Case {
    int contacts;
    DataSet full;
    QStringList expected;
    QString folder;
    DataSet renumbered;
};

// Makes the working data and the file image share the tables of d, as a load
// leaves them.
void AsLoaded(const DataSet& d) {
    ShareDataSet(Data, d);
    ShareDataSet(FileImage, d);
}

// The fields the files carry, but for the settings that name channels by
// position (the alarm channels and the current zone): an import takes those
// from the data it goes into.
QStringList CarriedLists(const DataSet& d) {
    QStringList fields = listdata::CarriedFields(d);
    fields.removeIf([](const QString& f) { return f.startsWith("ALARM ") || f.startsWith("ZONE SETTING "); });
    return fields;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // The shipped English texts name the columns and the files.
    if (!bench::UseShippedEnglish(dir)) return 1;
    NoUi ui;
    platform::SetUi(&ui);
    bool ok = true;

    InitModelAndBand();
    InitAllData();
    const DataSet newData = Data;
    std::vector<Case> cases;
    for (const int n : {2500, 5000, 10000}) {
        Data = DataSet();
        listdata::FillEveryList(n, false);
        cases.push_back({n, Data, listdata::CarriedFields(Data), dir.filePath(QString::number(n)), Data});
        for (ContactInfo& c : cases.back().renumbered.ContactTable) c.Number += 1000000;
        QDir().mkpath(cases.back().folder);
    }
    // Per number of contacts, in this order within a round: the export from
    // the full data, reading all 12 files, applying them to new data, reading
    // the contact file alone and applying it to the full data with other
    // contact numbers (every other list re-resolved). Each apply loads its
    // data and reads its files again beforehand, untimed, and its result is
    // checked afterwards.
    std::vector<bench::Side> sides;
    for (const Case& c : cases) {
        const QString n = QString::number(c.contacts);
        sides.push_back({("export, " + n).toStdString(),
                         [&] {
                             ExportTally tally;
                             ExportToFileList(c.folder + "/all.LST", tally);
                             ok = tally.Complete() && ok;
                         },
                         [&] { Data = c.full; }});
        for (const bool contactsOnly : {false, true}) {
            const QString what = contactsOnly ? QStringLiteral("contacts") : QStringLiteral("all");
            sides.push_back({("read " + what + ", " + n).toStdString(),
                             [&c, &ok, contactsOnly] { ok = ReadLists(c.folder, contactsOnly) && ok; }});
            sides.push_back(
                {("apply " + what + ", " + n).toStdString(), [] { ApplyImportedLists(); },
                 [&c, &ok, &newData, contactsOnly] {
                     AsLoaded(contactsOnly ? c.renumbered : newData);
                     ok = ReadLists(c.folder, contactsOnly) && ok;
                 },
                 [&c, &ok, contactsOnly] {
                     ok = (contactsOnly ? listdata::CarriedFields(Data) == c.expected
                                        : CarriedLists(Data) == CarriedLists(c.full)) &&
                          ok;
                 }});
        }
    }
    std::printf("list files of every list at capacity against 2500, 5000 and 10000 contacts\n");
    bench::Rounds rounds(std::move(sides));
    rounds.Run().Print();
    // Growth from 5000 to 10000 contacts (linear 2), round by round.
    for (size_t k = 0; k < 5; ++k) rounds.PrintRatio(10 + k, 5 + k);
    platform::SetUi(nullptr);
    if (!ok || ui.asked) {
        std::printf("an export, a read or an apply FAILED\n");
        return 1;
    }
    return 0;
}
