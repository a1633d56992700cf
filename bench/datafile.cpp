// Saving and loading the full data set (every table full, 10000 contacts
// with Chinese texts), each beside plain I/O of the same bytes, and the
// modified test on that data set.
//   save: against a durable plain write (temporary file, fdatasync, rename,
//         as the save does) and against a plain write into the page cache;
//   load: against a plain read of the same file.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/band.h"
#include "data/datafile.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "data/fileimage.h"
#include "platform/locale.h"
#include "platform/progfolder.h"
#include "rounds.h"
#include "tables.h"

namespace {

QString Cjk(int seed, int chars) {
    QString s;
    for (int k = 0; k < chars; ++k) s += QChar(0x4E00 + (seed * 13 + k * 101) % 20000);
    return s;
}

void FillEverything() {
    for (CHInfo& c : Data.CHTable) {
        c.Used = 1;
        c.Name = Cjk(c.EntryNo, 8);
    }
    for (PersonInfo& p : Data.PersonTable) p.Used = 1;
    for (ZoneInfo& z : Data.ZoneTable) z.Used = 1;
    for (ScanInfo& s : Data.ScanTable) s.Used = 1;
    for (CBInfo& c : Data.CBTable) c.Used = 1;
    for (int i = 0; i < kContactCount; ++i) {
        ContactInfo& c = Data.ContactTable[i];
        c.Used = 1;
        c.Number = 100000 + i;
        c.Name = Cjk(i, 8);
        c.City = Cjk(i + 1, 7) + "x";
        c.Callsign = QStringLiteral("B%1").arg(i, 7, 10, QLatin1Char('0'));
        c.State = Cjk(i + 2, 4);
        c.Country = Cjk(i + 3, 4);
        c.Remarks = Cjk(i + 4, 4);
    }
    for (auto* t : {&Data.CallRecTable6, &Data.CallRecTable7, &Data.CallRecTable})
        for (CallRecInfo& r : *t) r.Used = 1;
    for (auto* t : {&Data.SMSBox1Table, &Data.SMSBox2Table, &Data.SMSBox3Table, &Data.SMSTable})
        for (SMSInfo& m : *t) {
            m.Used = 1;
            m.Text = Cjk(m.EntryNo, 50);
        }
    Data.RecordTable[0].Used = 1;
    Data.RecordAudioTable[0].Audio = QByteArray(4000, 'a');
    for (GCallInfo& g : Data.GCallTable) g.Used = 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    platform::SetProgramFolder(dir.path());
    platform::SetLocaleOverride(0x804);
    DataFileEnv = DataFileEnvironment{"804", 10, ""};
    InitModelAndBand();
    InitAllData();
    FillEverything();

    DataFilePath = dir.path() + "/full.rdt";
    bool saved = SaveDataFile();
    QFile f(DataFilePath);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    f.close();
    const std::string plainPath = (dir.path() + "/plain.bin").toStdString();
    const auto write = [&](bool durable) {
        saved = bench::PlainWrite(plainPath, bytes.constData(), size_t(bytes.size()), size_t(bytes.size()), durable) &&
                saved;
    };
    std::printf("data file: %lld bytes\n", static_cast<long long>(bytes.size()));

    std::printf("save\n");
    bench::Rounds({{"SaveDataFile", [&] { saved = SaveDataFile() && saved; }},
                   {"plain write, synced and renamed", [&] { write(true); }},
                   {"plain write, to the page cache", [&] { write(false); }}},
                  9)
        .Run()
        .Print()
        .PrintRatio(0, 1)
        .PrintRatio(0, 2);

    std::printf("load\n");
    bool loaded = true;
    qsizetype read = 0;
    // Two plain reads of the file: into a new array each time, and into
    // storage kept from read to read, as the load itself reads (no fresh
    // pages to fault in, so the harder baseline).
    const std::string path = DataFilePath.toStdString();
    std::vector<char> kept(size_t(bytes.size()) + 1);
    bench::Rounds({{"LoadDataFile", [&] { loaded = LoadDataFile() && loaded; }},
                   {"plain read, new array", [&] {
                        QFile p(DataFilePath);
                        p.open(QIODevice::ReadOnly);
                        read += p.readAll().size();
                    }},
                   {"plain read, kept storage", [&] {
                        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
                        if (fd < 0) return;
                        for (ssize_t n; (n = ::read(fd, kept.data(), kept.size())) > 0;) read += n;
                        ::close(fd);
                    }}},
                  15, 5)
        .Run()
        .Print()
        .PrintRatio(0, 1)
        .PrintRatio(0, 2);

    // The modified test on the working data as it is after a load: every
    // table copied (as after a change); then a data set read on its own,
    // sharing nothing with the file image; then right after a load, where
    // the tables are shared. Texts live in their records, so the first two
    // compare every record byte for byte.
    std::printf("modified test\n");
    bool modified = false;
    DataSet own;
    loaded = ParseDataFile(bytes, own, DataFileReadOptions()).status == DataFileStatus::Ok && loaded;
    const auto compare = [&] { modified = IsDataModified() || modified; };
    bench::Rounds({{"IsDataModified, tables copied", compare, [&] { LoadDataFile(); bench::OwnTables(Data); }},
                   {"IsDataModified, nothing shared", compare, [&] { Data = own; bench::OwnTables(Data); }},
                   {"IsDataModified, after a load", compare, [&] { LoadDataFile(); }}},
                  15, 20)
        .Run()
        .Print();

    if (!saved || !loaded || modified || read == 0) {
        std::printf("unexpected: saved %d, loaded %d, modified %d\n", saved, loaded, modified);
        return 1;
    }
    return 0;
}
