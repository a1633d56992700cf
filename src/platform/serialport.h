#pragma once
// The serial port of the radio link on POSIX terminals: open by COM number,
// raw 8N1 at 921600 baud without flow control, one bounded read or write at a
// time, purge and close. A handle is the file descriptor; 0 means no port and
// every operation on handle 0 does nothing.
//
// Read rule of one read of n bytes with read value r (ms): it returns when n
// bytes have arrived, when r ms pass between two bytes, or at the latest
// r*n + r ms after it started. A write of n bytes with write value w is bounded
// by w*n + w ms. The environment variable TQ58_TIME_SCALE (a factor such as
// 0.01) scales every link time-out; the program itself never sets it.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform {

// The factor from TQ58_TIME_SCALE (1.0 when unset or not a positive number).
double LinkTimeScale();
// ms scaled by LinkTimeScale().
double ScaledMs(double ms);

// Milliseconds on a monotonic clock.
int64_t MonotonicMs();

// The deadlines of one read under the read rule; shared by the blocking read
// below and the event-driven receive pump of the radio link.
class ReadRule {
public:
    // A read of n bytes with read value rMs (already scaled) starting at now.
    void Begin(int n, double rMs, double nowMs);
    // k bytes arrived at now.
    void Feed(int k, double nowMs);
    bool Complete() const { return got_ >= want_; }
    int Got() const { return got_; }
    int Missing() const { return want_ - got_; }
    // The moment the read returns unless the bytes complete it first.
    double DeadlineMs() const;
    bool Expired(double nowMs) const { return nowMs >= DeadlineMs(); }

private:
    int want_ = 0;
    int got_ = 0;
    double r_ = 0;
    double start_ = 0;
    double last_ = -1;
};

// Opens port n (found through ComPortDevice); returns the descriptor, 0 on
// failure.
long OpenComPort(int n);
// Raw mode, the baud rate, 8 data bits, no parity, stopBits 1 or 2, no flow
// control. False for handle 0 or an unsupported setting.
bool SetCommParams(long handle, int baud, int byteSize, int stopBits, int parity);
// Empties the driver's buffers: receive, transmit or both.
void PurgeCommBuffers(long handle, bool receive, bool transmit);
// One read of up to n bytes under the read rule (rMs already scaled), appended
// to out; returns the count read (0 when nothing arrived in time or on error).
int ReadComm(long handle, QByteArray& out, int n, double rMs);
// One write of all bytes bounded by wMs*n + wMs (wMs already scaled); returns
// the count written.
int WriteComm(long handle, const QByteArray& bytes, double wMs);
// Closes the descriptor (nothing for 0).
void CloseComPort(long handle);

}  // namespace platform
