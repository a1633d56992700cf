// Whole write and whole read of a full data set (every list full, 10000
// contacts) against the simulated radio, beside a minimal client that sends
// the same frames in the same order with plain write() and read() calls.
// Prints frames per second of each and the ratio.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "data/dataset.h"
#include "data/defaults.h"
#include "fulldata.h"
#include "radiolink/commlink.h"
#include "radiolink/commstate.h"
#include "radioimage/imagebuild.h"
#include "radiosim.h"

namespace {

using Clock = std::chrono::steady_clock;

// Time since a, in seconds, on the steady clock.
double Seconds(Clock::time_point a) { return std::chrono::duration<double>(Clock::now() - a).count(); }

// How many reply bytes the minimal client waits for after a frame. The whole frames "PROGRAM" and
// "END" expect 3 and 1. Any other frame is chosen by its first byte: 0x02 expects 16, 0x03 or 0x04
// expects 18, 'R' expects 24, and anything else expects 1.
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

// Reads until n bytes have arrived and drops them. Each wait lasts at most one second. A timeout,
// a poll error, end of file or a read error gives false. n must not exceed the 64-byte buffer; the
// replies here are at most 24.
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
    // The device is not made the controlling terminal; if it cannot be opened the result is -1, as
    // for a radio that stops answering.
    const int fd = open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (fd < 0) return -1;
    // Raw mode at 921600 baud, so bytes pass untranslated and unechoed.
    termios t{};
    tcgetattr(fd, &t);
    cfmakeraw(&t);
    cfsetspeed(&t, B921600);
    tcsetattr(fd, TCSANOW, &t);
    // The clock starts after the open and setup, so only the exchange of frames is timed.
    const auto start = Clock::now();
    for (const QByteArray& f : frames) {
        // The first short write or missing reply ends the run.
        if (write(fd, f.constData(), size_t(f.size())) != f.size() || !ReadExactly(fd, ReplyLength(f))) {
            close(fd);
            return -1;
        }
    }
    const double s = Seconds(start);
    close(fd);
    return s;
}

// Frames per second are frames divided by seconds. The ratio is the program's time over the
// client's, so above 1 means the program was slower. For example, 1000 frames, 2 s and 1 s give
// 500 and 1000 frames/s and a ratio of 2.00.
void Report(const char* what, size_t frames, double program, double minimal) {
    std::printf("%s: %zu frames; program %.2f s (%.0f frames/s); minimal client %.2f s (%.0f frames/s); ratio %.2f\n",
                what, frames, program, frames / program, minimal, frames / minimal, program / minimal);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    // The program looks for its files in the temporary folder.
    qputenv("TQ58_HOME", home.path().toLocal8Bit());
    radiosim::RadioSim sim;
    // Port number 5 matches ComPortNo, set below, which the program's jobs use to reach the
    // simulated radio.
    if (!sim.Open(home.path(), 5)) {
        std::fprintf(stderr, "cannot open the simulated radio\n");
        return 1;
    }
    sim.Start();
    ComPortNo = 5;
    InitAllData();
    testenv::FillFullData();

    auto start = Clock::now();
    // Job 2 is the write; it is timed alone.
    const bool wrote = StartRadioJob(2);
    const double writeSecs = Seconds(start);
    const std::vector<QByteArray> writeFrames = sim.Frames();
    // The recorded frames are taken and cleared, so the read's list holds only its own frames.
    sim.ClearFrames();

    // The data set goes back to the defaults, so the read fills it from the radio.
    Data = DataSet();
    InitAllData();
    start = Clock::now();
    const bool read = StartRadioJob(1);
    const double readSecs = Seconds(start);
    const std::vector<QByteArray> readFrames = sim.Frames();
    sim.ClearFrames();
    if (!wrote || !read) {
        std::fprintf(stderr, "the jobs failed (write %d, read %d)\n", wrote, read);
        return 1;
    }

    // The minimal client replays exactly the frames the program sent, on the same device, so both
    // sides exchange the same bytes.
    const double minWrite = MinimalClient(sim.DevicePath(), writeFrames);
    const double minRead = MinimalClient(sim.DevicePath(), readFrames);
    Report("full write", writeFrames.size(), writeSecs, minWrite);
    Report("full read", readFrames.size(), readSecs, minRead);
    sim.Stop();
    return 0;
}
