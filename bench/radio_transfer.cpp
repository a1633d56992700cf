// Whole write and whole read of a full data set (every list full, 10000
// contacts) against the simulated radio, beside a minimal client that sends
// the same frames in the same order with plain write() and read() calls.
// Every run talks to a simulated radio of its own in the same state: empty
// for the writes, holding the written image for the reads. Prints the frames
// per second of each and the ratios.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "data/dataset.h"
#include "data/defaults.h"
#include "fulldata.h"
#include "radiolink/commlink.h"
#include "radiolink/commstate.h"
#include "radioimage/imagebuild.h"
#include "radiosim.h"
#include "rounds.h"

namespace {

using Clock = std::chrono::steady_clock;

int ReplyLength(const QByteArray& f) {
    if (f == "PROGRAM") return 3;
    if (f == "END") return 1;
    switch (f[0]) {
        case 0x02: return 16;
        case 0x03:
        case 0x04: return 18;
        case 'R': return 24;
        default: return 1;
    }
}

bool ReadExactly(int fd, int n) {
    char buf[64];
    int got = 0;
    while (got < n) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 1000) <= 0) return false;
        const ssize_t r = read(fd, buf, size_t(n - got));
        if (r <= 0) return false;
        got += int(r);
    }
    return true;
}

// The same frames with plain calls; seconds, or -1 when the radio stopped answering.
double MinimalClient(const QString& device, const std::vector<QByteArray>& frames) {
    const int fd = open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (fd < 0) return -1;
    termios t{};
    tcgetattr(fd, &t);
    cfmakeraw(&t);
    cfsetspeed(&t, B921600);
    tcsetattr(fd, TCSANOW, &t);
    const auto start = Clock::now();
    for (const QByteArray& f : frames) {
        if (write(fd, f.constData(), size_t(f.size())) != f.size() || !ReadExactly(fd, ReplyLength(f))) {
            close(fd);
            return -1;
        }
    }
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    close(fd);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("TQ58_HOME", home.path().toLocal8Bit());
    ComPortNo = 5;
    const QString image = home.path() + "/full.img";

    // A simulated radio for one run: empty, or holding the written image.
    std::unique_ptr<radiosim::RadioSim> sim;
    const auto freshRadio = [&](bool withImage) {
        sim.reset();
        sim = std::make_unique<radiosim::RadioSim>();
        if (!sim->Open(home.path(), ComPortNo) || (withImage && !sim->LoadImage(image))) {
            std::fprintf(stderr, "cannot open the simulated radio\n");
            std::exit(1);
        }
        sim->Start();
    };
    const auto fullData = [] {
        Data = DataSet();
        InitAllData();
        testenv::FillFullData();
    };
    const auto newData = [] {
        Data = DataSet();
        InitAllData();
    };

    // The frames each job sends, for the minimal client.
    fullData();
    freshRadio(false);
    bool ok = StartRadioJob(2);
    const std::vector<QByteArray> writeFrames = sim->Frames();
    ok = sim->SaveImage(image) && ok;
    newData();
    freshRadio(true);
    ok = StartRadioJob(1) && ok;
    const std::vector<QByteArray> readFrames = sim->Frames();
    if (!ok) {
        std::fprintf(stderr, "the jobs failed\n");
        return 1;
    }

    const auto minimal = [&](const std::vector<QByteArray>& frames) {
        ok = MinimalClient(sim->DevicePath(), frames) >= 0 && ok;
    };
    bench::Rounds rounds({{"program write", [&] { ok = StartRadioJob(2) && ok; }, [&] { fullData(); freshRadio(false); }},
                          {"minimal client write", [&] { minimal(writeFrames); }, [&] { freshRadio(false); }},
                          {"program read", [&] { ok = StartRadioJob(1) && ok; }, [&] { newData(); freshRadio(true); }},
                          {"minimal client read", [&] { minimal(readFrames); }, [&] { freshRadio(true); }}},
                         7);
    rounds.Run().Print().PrintRatio(0, 1).PrintRatio(2, 3);
    std::printf("  write: %zu frames, program %.0f frames/s, minimal client %.0f frames/s\n", writeFrames.size(),
                1000.0 * double(writeFrames.size()) / rounds.Of(0).median,
                1000.0 * double(writeFrames.size()) / rounds.Of(1).median);
    std::printf("  read:  %zu frames, program %.0f frames/s, minimal client %.0f frames/s\n", readFrames.size(),
                1000.0 * double(readFrames.size()) / rounds.Of(2).median,
                1000.0 * double(readFrames.size()) / rounds.Of(3).median);
    sim.reset();
    if (!ok) std::printf("a job or a client run FAILED\n");
    return ok ? 0 : 1;
}
