// Times saving and loading the full data set (every table full, 10000
// contacts with Chinese texts) against a plain write and read of a buffer of
// the same size, and the modified test on that data set.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "data/band.h"
#include "data/datafile.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "data/fileimage.h"
#include "platform/locale.h"
#include "platform/progfolder.h"

namespace {

template <class F>
double Millis(F&& f, int rounds) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) f();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / rounds;
}

template <class F>
double CpuMillis(F&& f, int rounds) {
    const std::clock_t t0 = std::clock();
    for (int i = 0; i < rounds; ++i) f();
    return 1000.0 * double(std::clock() - t0) / CLOCKS_PER_SEC / rounds;
}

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

    const int rounds = 10;
    DataFilePath = dir.path() + "/full.rdt";
    // One untimed round of each first, as the plain I/O below also runs on
    // a warm page cache and a warm heap.
    SaveDataFile();
    LoadDataFile();
    const double save = Millis([] { SaveDataFile(); }, rounds);
    const double load = Millis([] { LoadDataFile(); }, rounds);
    QFile f(DataFilePath);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    f.close();

    const QString plainPath = dir.path() + "/plain.bin";
    const double plainWrite = Millis([&] {
        QFile p(plainPath);
        p.open(QIODevice::WriteOnly | QIODevice::Truncate);
        p.write(bytes);
    }, rounds);
    QByteArray back;
    const double plainRead = Millis([&] {
        QFile p(plainPath);
        p.open(QIODevice::ReadOnly);
        back = p.readAll();
    }, rounds);

    bool modified = true;
    const double compare = CpuMillis([&] { modified = IsDataModified(); }, 100);

    std::printf("file size:          %lld bytes\n", static_cast<long long>(bytes.size()));
    std::printf("SaveDataFile:       %8.2f ms   plain write: %6.2f ms   ratio %5.1f\n", save, plainWrite,
                save / plainWrite);
    std::printf("LoadDataFile:       %8.2f ms   plain read:  %6.2f ms   ratio %5.1f\n", load, plainRead,
                load / plainRead);
    std::printf("IsDataModified:     %8.3f ms CPU (result %d)\n", compare, modified ? 1 : 0);
    return 0;
}
