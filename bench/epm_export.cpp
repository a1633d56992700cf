// Writing the production-frequency file (".EPM", more than 427 MB of decimal
// lines) for the built-in data and for a data set with every list full,
// beside plain writes of the same number of bytes: a durable one (temporary
// file, fdatasync, rename, as the export's safe save does) and one that only
// reaches the page cache.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <vector>

#include "data/dataset.h"
#include "data/defaults.h"
#include "fulldata.h"
#include "radiolink/commstate.h"
#include "radiolink/epm.h"
#include "radioimage/image.h"
#include "rounds.h"

namespace {

bool Run(const char* name, const QString& dir) {
    CommScope[0] = 0;
    CommScope[1] = 1;
    OpenEpmExport();
    std::array<bool, kEpmAreaCount> all;
    all.fill(true);
    ReadEpmAreaFlags(all);
    const auto t0 = std::chrono::steady_clock::now();
    BuildEpmImage();
    const double build = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    const QString epm = dir + "/bench.EPM";
    const std::string plain = (dir + "/plain.bin").toStdString();
    bool ok = WriteEpmFile(epm);
    const qint64 size = QFileInfo(epm).size();
    const std::vector<char> piece(4 << 20, '7');
    const auto write = [&](bool durable) {
        ok = bench::PlainWrite(plain, piece.data(), piece.size(), size_t(size), durable) && ok;
    };
    // Each side writes a new file where its last one was removed.
    const auto removeEpm = [&] { QFile::remove(epm); };
    const auto removePlain = [&] { QFile::remove(QString::fromStdString(plain)); };
    std::printf("%s: %d channels listed, image built in %.3f s, %.1f MB\n", name, EpmChannelCount, build,
                double(size) / 1e6);
    bench::Rounds rounds({{".EPM write", [&] { ok = WriteEpmFile(epm) && ok; }, removeEpm},
                          {"plain write, synced and renamed", [&] { write(true); }, removePlain},
                          {"plain write, to the page cache", [&] { write(false); }, removePlain}},
                         7);
    rounds.Run().Print().PrintRatio(0, 1).PrintRatio(0, 2);
    std::printf("  .EPM write: %.1f MB/s\n", double(size) / 1e3 / rounds.Of(0).median);
    CloseEpmExport();
    removeEpm();
    removePlain();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("TQ58_HOME", home.path().toLocal8Bit());
    Data = DataSet();
    InitAllData();
    bool ok = Run("built-in data", home.path());
    testenv::FillFullData();
    ok = Run("every list full", home.path()) && ok;
    if (!ok) std::printf("a write FAILED\n");
    return ok ? 0 : 1;
}
