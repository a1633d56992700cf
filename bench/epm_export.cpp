// Times writing the production-frequency file (".EPM", more than 427 MB of
// decimal lines) for the built-in data and for a data set with every list
// full, beside a plain sequential write of a buffer of the same size.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "data/dataset.h"
#include "data/defaults.h"
#include "fulldata.h"
#include "radiolink/commstate.h"
#include "radiolink/epm.h"
#include "radiolink/image.h"

namespace {

template <class F>
double Seconds(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The same number of bytes written in 4 MiB pieces.
bool PlainWrite(const QString& path, qint64 size) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    std::vector<char> buf(4 << 20, '7');
    for (qint64 left = size; left > 0;) {
        const qint64 n = std::min<qint64>(left, qint64(buf.size()));
        if (f.write(buf.data(), n) != n) return false;
        left -= n;
    }
    return true;
}

void Run(const char* name, const QString& dir) {
    CommScope[0] = 0;
    CommScope[1] = 1;
    OpenEpmExport();
    std::array<bool, kEpmAreaCount> all;
    all.fill(true);
    ReadEpmAreaFlags(all);
    const double build = Seconds([] { BuildEpmImage(); });
    // Three rounds each, alternating, and the best of each: the page cache
    // and the disk's write-back make single timings noisy.
    const QString epm = dir + "/bench.EPM";
    const QString plainPath = dir + "/plain.bin";
    bool ok = true, plainOk = true;
    double write = 1e9, plain = 1e9;
    qint64 size = 0;
    for (int round = 0; round < 3; ++round) {
        write = std::min(write, Seconds([&] { ok = WriteEpmFile(epm) && ok; }));
        size = QFileInfo(epm).size();
        QFile::remove(epm);
        plain = std::min(plain, Seconds([&] { plainOk = PlainWrite(plainPath, size) && plainOk; }));
        QFile::remove(plainPath);
    }
    CloseEpmExport();
    const double mb = double(size) / 1e6;
    std::printf("%s: %d channels listed, build %.3f s\n", name, EpmChannelCount, build);
    std::printf("  .EPM write: %.1f MB in %.3f s = %.1f MB/s%s\n", mb, write, mb / write, ok ? "" : " (FAILED)");
    std::printf("  plain write: %.1f MB in %.3f s = %.1f MB/s%s\n", mb, plain, mb / plain, plainOk ? "" : " (FAILED)");
    std::printf("  ratio (.EPM time / plain time): %.2f\n", write / plain);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("TQ58_HOME", home.path().toLocal8Bit());
    Data = DataSet();
    InitAllData();
    Run("built-in data", home.path());
    testenv::FillFullData();
    Run("every list full", home.path());
    return 0;
}
