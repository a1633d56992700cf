/*
 * Serial port access on POSIX terminals. Ports open non-blocking with an exclusive lock, are set
 * to raw 8-bit no-parity mode, and are read and written in poll-driven loops. A read's time limit
 * comes from ReadRule: rMs per wanted byte plus one more rMs, shortened to rMs after the latest
 * byte. Handles are file descriptors carried in a long, with 0 meaning no port.
 */
#include "platform/serialport.h"

#include <cerrno>
#include <cmath>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include "platform/comports.h"

namespace platform {

double LinkTimeScale() {
    bool ok = false;
    // A missing, non-numeric, non-positive or infinite value gives a scale of 1.
    const double f = qEnvironmentVariable("TQ58_TIME_SCALE").toDouble(&ok);
    return ok && f > 0 && std::isfinite(f) ? f : 1.0;
}

double ScaledMs(double ms) { return ms * LinkTimeScale(); }

int64_t MonotonicMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

static double NowMsPrecise() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

void ReadRule::Begin(int n, double rMs, double nowMs) {
    want_ = n > 0 ? n : 0;
    got_ = 0;
    r_ = rMs;
    start_ = nowMs;
    last_ = -1;
}

void ReadRule::Feed(int k, double nowMs) {
    if (k <= 0) return;
    got_ += k;
    last_ = nowMs;
}

double ReadRule::DeadlineMs() const {
    // Example: 5 bytes at rMs 10 started at 0 give a deadline of 60; a byte fed at 12 pulls it in
    // to 22.
    double total = start_ + r_ * want_ + r_;
    if (last_ >= 0 && last_ + r_ < total) total = last_ + r_;
    return total;
}

long OpenComPort(int n) {
    if (n <= 0) return 0;
    const QString dev = ComPortDevice(n);
    if (dev.isEmpty()) return 0;
    int fd = ::open(dev.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    // The port is not shared: a second opener of the same device is refused.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return 0;
    }
    // Descriptor 0 is moved to a number of at least 1, because callers treat handle 0 as no port.
    if (fd == 0) {  // 0 means "no port"; keep it that way
        int other = ::fcntl(fd, F_DUPFD_CLOEXEC, 1);
        ::close(fd);
        if (other < 0) return 0;
        fd = other;
    }
    return fd;
}

static speed_t BaudConstant(int baud) {
    switch (baud) {
        case 9600: return B9600;
        case 19200: return B19200;
        case 38400: return B38400;
        case 57600: return B57600;
        case 115200: return B115200;
        case 230400: return B230400;
        case 460800: return B460800;
        case 921600: return B921600;
        default: return 0;
    }
}

bool SetCommParams(long handle, int baud, int byteSize, int stopBits, int parity) {
    if (handle == 0) return false;
    const speed_t sp = BaudConstant(baud);
    // Only eight data bits, no parity, one or two stop bits and the listed rates are accepted;
    // anything else fails without touching the port.
    if (sp == 0 || byteSize != 8 || parity != 0 || (stopBits != 1 && stopBits != 2)) return false;
    termios t;
    if (tcgetattr(int(handle), &t) != 0) return false;
    cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    if (stopBits == 2) t.c_cflag |= CSTOPB;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    // VMIN and VTIME of 0 make read return at once with whatever is buffered; all waiting is done
    // with poll.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    cfsetispeed(&t, sp);
    cfsetospeed(&t, sp);
    return tcsetattr(int(handle), TCSANOW, &t) == 0;
}

void PurgeCommBuffers(long handle, bool receive, bool transmit) {
    if (handle == 0 || (!receive && !transmit)) return;
    tcflush(int(handle), receive && transmit ? TCIOFLUSH : receive ? TCIFLUSH : TCOFLUSH);
}

int ReadComm(long handle, QByteArray& out, int n, double rMs) {
    if (handle == 0 || n <= 0) return 0;
    ReadRule rule;
    rule.Begin(n, rMs, NowMsPrecise());
    char buf[256];
    while (!rule.Complete()) {
        const double now = NowMsPrecise();
        if (rule.Expired(now)) break;
        pollfd p{int(handle), POLLIN, 0};
        // Polls no longer than the time left to the deadline, rounded up to whole milliseconds.
        const int wait = int(std::ceil(rule.DeadlineMs() - now));
        const int pr = ::poll(&p, 1, wait > 0 ? wait : 0);
        if (pr < 0 && errno == EINTR) continue;
        if (pr <= 0) continue;  // time-out: the deadline test ends the loop
        if (p.revents & POLLIN) {
            // Asks for at most the bytes still missing, in chunks of up to 256, so nothing beyond
            // n is consumed from the port.
            const int want = std::min<int>(rule.Missing(), int(sizeof buf));
            const ssize_t k = ::read(int(handle), buf, size_t(want));
            if (k > 0) {
                out.append(buf, int(k));
                rule.Feed(int(k), NowMsPrecise());
                continue;
            }
            if (k < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        }
        // The other end hung up or the device failed: nothing more can come.
        break;
    }
    return rule.Got();
}

int WriteComm(long handle, const QByteArray& bytes, double wMs) {
    if (handle == 0 || bytes.isEmpty()) return 0;
    // Allows wMs per byte plus one more wMs: 3 bytes at wMs 5 get 20 ms.
    const double deadline = NowMsPrecise() + wMs * bytes.size() + wMs;
    int done = 0;
    while (done < bytes.size()) {
        const ssize_t k = ::write(int(handle), bytes.constData() + done, size_t(bytes.size() - done));
        if (k > 0) {
            done += int(k);
            continue;
        }
        // A would-block or interrupted write waits for the port to accept more until the deadline;
        // any other error ends the write with the count so far.
        if (k < 0 && errno != EAGAIN && errno != EINTR) break;
        const double now = NowMsPrecise();
        if (now >= deadline) break;
        pollfd p{int(handle), POLLOUT, 0};
        ::poll(&p, 1, int(std::ceil(deadline - now)));
    }
    return done;
}

void CloseComPort(long handle) {
    if (handle != 0) ::close(int(handle));
}

}  // namespace platform
