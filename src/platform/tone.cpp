/*
 * Provides the default clock, event pump and tone output, and keeps the installed ones behind
 * pointers that a null Set call points back to the defaults. WaitSeconds reads the installed clock
 * and passes the time still left to the installed pump. With the system pieces it therefore sleeps
 * in slices of at most 5 ms between event passes. Under a ToneRecorder each pass moves the
 * simulated clock on by the whole time left. The recorder installs itself when built and, when
 * destroyed, restores the default only for each service that still points at it.
 */
#include "platform/tone.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>

#include "platform/serialport.h"

namespace platform {
namespace {

// The longest stretch a wait sleeps between two event passes.
constexpr int64_t kWaitSliceMs = 5;

class SystemClock : public MonotonicClock {
public:
    int64_t NowMs() override { return MonotonicMs(); }
    void SleepMs(int64_t ms) override {
        if (ms <= 0) return;
        timespec ts{time_t(ms / 1000), long(ms % 1000) * 1000000L};
        // When a signal interrupts nanosleep it writes the unslept rest into ts, so looping with
        // the same ts sleeps only the remainder; any other error ends the sleep early.
        while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
        }
    }
};

class QtEventPump : public EventPump {
public:
    void ProcessEvents(int64_t maxWaitMs) override {
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
        // The sleep is capped at kWaitSliceMs, so events are handled about every 5 ms; a maxWaitMs
        // of 23 sleeps 5 ms and returns, and the caller asks again with the new remainder.
        if (maxWaitMs > 0) Clock().SleepMs(std::min(maxWaitMs, kWaitSliceMs));
    }
};

SystemClock g_systemClock;
QtEventPump g_qtPump;
SilentToneOutput g_silent;
MonotonicClock* g_clock = &g_systemClock;
EventPump* g_pump = &g_qtPump;
ToneOutput* g_tones = &g_silent;

}  // namespace

MonotonicClock& Clock() { return *g_clock; }
void SetClock(MonotonicClock* clock) { g_clock = clock ? clock : &g_systemClock; }
EventPump& Events() { return *g_pump; }
void SetEventPump(EventPump* pump) { g_pump = pump ? pump : &g_qtPump; }
ToneOutput& Tones() { return *g_tones; }
void SetToneOutput(ToneOutput* out) { g_tones = out ? out : &g_silent; }

void SilentToneOutput::Beep(int hz, int ms) {
    (void)hz;
    if (ms > 0) Clock().SleepMs(ms);
}

void beep(int hz, int ms) { Tones().Beep(hz, ms); }

void WaitSeconds(double seconds) {
    if (!(seconds > 0)) return;  // also NaN
    // The cap keeps llround inside the int64 range for very large seconds.
    const double wantMs = std::min(seconds * 1000.0, 9.0e15);
    const int64_t target = std::llround(wantMs);
    MonotonicClock& clock = Clock();
    const int64_t start = clock.NowMs();
    for (;;) {
        // The remainder is measured from start on every pass; for 0.25 s the target is 250, and
        // under the recorder the first pass waits 250, so left becomes 0 and the loop ends after
        // one pass.
        const int64_t left = target - (clock.NowMs() - start);
        if (left <= 0) break;
        Events().ProcessEvents(left);
    }
}

ToneRecorder::ToneRecorder() {
    SetToneOutput(this);
    SetClock(this);
    SetEventPump(this);
}

ToneRecorder::~ToneRecorder() {
    // A service that something else installed after this recorder is left in place.
    if (&platform::Tones() == this) SetToneOutput(nullptr);
    if (&Clock() == this) SetClock(nullptr);
    if (&Events() == this) SetEventPump(nullptr);
}

void ToneRecorder::Beep(int hz, int ms) {
    tones_.push_back({hz, ms, now_});
    log_ << QStringLiteral("beep %1/%2").arg(hz).arg(ms);
    // AtMs is taken before the clock moves on, so two 100 ms beeps from 0 record 0 and 100.
    if (ms > 0) now_ += ms;
}

void ToneRecorder::SleepMs(int64_t ms) {
    if (ms > 0) now_ += ms;
}

void ToneRecorder::ProcessEvents(int64_t maxWaitMs) {
    ++passes_;
    if (maxWaitMs > 0) {
        log_ << QStringLiteral("wait %1").arg(maxWaitMs);
        now_ += maxWaitMs;
    } else {
        log_ << QStringLiteral("events");
    }
    // The callback runs after the clock has moved on, so it sees the time at the end of the pass.
    if (OnEvents) OnEvents(passes_);
}

// The simulated time and OnEvents are kept.
void ToneRecorder::Clear() {
    tones_.clear();
    log_.clear();
    passes_ = 0;
}

}  // namespace platform
