// The production-frequency export (".EPM", more than 427 MB of decimal lines)
// for the built-in data and for a data set with every list full, as the
// user's command runs it: the image built from the data, then the file
// written; beside plain writes of the same number of bytes: a durable one
// (temporary file, fdatasync, rename, as the export's safe save does) and one
// that only reaches the page cache. Building the image alone is timed too.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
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
    const QString epm = dir + "/bench.EPM";
    const std::string plain = (dir + "/plain.bin").toStdString();
    bool ok = BuildEpmImage() && WriteEpmFile(epm);
    const qint64 size = QFileInfo(epm).size();
    const std::vector<char> piece(4 << 20, '7');
    const auto write = [&](bool durable) {
        ok = bench::PlainWrite(plain, piece.data(), piece.size(), size_t(size), durable) && ok;
    };
    // Each side writes a new file where its last one was removed.
    const auto removeEpm = [&] { QFile::remove(epm); };
    const auto removePlain = [&] { QFile::remove(QString::fromStdString(plain)); };
    std::printf("%s: %d channels listed, %.1f MB\n", name, EpmChannelCount, double(size) / 1e6);
    bench::Rounds rounds({{"image built and .EPM written", [&] { ok = BuildEpmImage() && WriteEpmFile(epm) && ok; },
                           removeEpm,
                           // The image holds the PC's clock, whose decimal lines
                           // vary in length by a byte or two.
                           [&] { ok = std::abs(QFileInfo(epm).size() - size) < 64 && ok; }},
                          {"plain write, synced and renamed", [&] { write(true); }, removePlain},
                          {"plain write, to the page cache", [&] { write(false); }, removePlain},
                          {"image built alone", [&] { ok = BuildEpmImage() && ok; }}},
                         7);
    rounds.Run().Print().PrintRatio(0, 1).PrintRatio(0, 2);
    std::printf("  built and written: %.1f MB/s\n", double(size) / 1e3 / rounds.Of(0).median);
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
