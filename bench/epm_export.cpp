// Times writing the production-frequency file (".EPM", more than 427 MB of
// decimal lines) for the built-in data and for a data set with every list
// full, beside a plain sequential write of a buffer of the same size: once
// into the page cache only, once synced to the disk as the export's save is.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>

#include "data/dataset.h"
#include "data/defaults.h"
#include "fulldata.h"
#include "radiolink/commstate.h"
#include "radiolink/epm.h"
#include "radioimage/image.h"

namespace {

template <class F>
double Seconds(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The same number of bytes written in 4 MiB pieces; with `sync`, flushed to
// the disk before the file is closed, as the export's safe save does before
// it renames its temporary file into place.
bool PlainWrite(const QString& path, qint64 size, bool sync) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    std::vector<char> buf(4 << 20, '7');
    for (qint64 left = size; left > 0;) {
        const qint64 n = std::min<qint64>(left, qint64(buf.size()));
        if (f.write(buf.data(), n) != n) return false;
        left -= n;
    }
    return !sync || (f.flush() && ::fsync(f.handle()) == 0);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Run(const char* name, const QString& dir) {
    CommScope[0] = 0;
    CommScope[1] = 1;
    OpenEpmExport();
    std::array<bool, kEpmAreaCount> all;
    all.fill(true);
    ReadEpmAreaFlags(all);
    const double build = Seconds([] { BuildEpmImage(); });
    // Five rounds of each, interleaved, and the median of each: the page
    // cache's write-back makes a cached plain write take anywhere from 0.06
    // to 0.7 s on the same machine.
    const QString epm = dir + "/bench.EPM";
    const QString plainPath = dir + "/plain.bin";
    bool ok = true, plainOk = true;
    std::vector<double> write, cached, synced;
    qint64 size = 0;
    for (int round = 0; round < 5; ++round) {
        write.push_back(Seconds([&] { ok = WriteEpmFile(epm) && ok; }));
        size = QFileInfo(epm).size();
        QFile::remove(epm);
        cached.push_back(Seconds([&] { plainOk = PlainWrite(plainPath, size, false) && plainOk; }));
        QFile::remove(plainPath);
        synced.push_back(Seconds([&] { plainOk = PlainWrite(plainPath, size, true) && plainOk; }));
        QFile::remove(plainPath);
    }
    CloseEpmExport();
    const double mb = double(size) / 1e6;
    const double w = Median(write), c = Median(cached), y = Median(synced);
    std::printf("%s: %d channels listed, build %.3f s\n", name, EpmChannelCount, build);
    std::printf("  .EPM write:                 %.1f MB in %.3f s = %7.1f MB/s%s\n", mb, w, mb / w,
                ok ? "" : " (FAILED)");
    std::printf("  plain write, to the cache:  %.1f MB in %.3f s = %7.1f MB/s%s\n", mb, c, mb / c,
                plainOk ? "" : " (FAILED)");
    std::printf("  plain write, synced:        %.1f MB in %.3f s = %7.1f MB/s\n", mb, y, mb / y);
    std::printf("  ratio against the cached write: %.2f, against the synced write: %.2f\n", w / c, w / y);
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
