#pragma once
// PC-speaker tones, a monotonic clock and the window-event pump, each behind a
// small interface so that playback code runs the same on a sound device, in
// silence and under tests.
//
// beep(hz, ms) sounds one tone and returns only after it has ended; the
// playback routines time their melodies by that. The program installs an
// audible output at start-up when a sound device exists; without one (and in
// every test program) a silent output keeps the timing by waiting ms on the
// clock. Tests install a ToneRecorder, which records the tones, waits and
// event passes on a simulated clock and never sleeps.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// A clock that never goes backwards (not the time of day, so a wait across
// midnight ends).
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual int64_t NowMs() = 0;
    // Blocks for ms milliseconds; nothing is processed meanwhile.
    virtual void SleepMs(int64_t ms) = 0;
};

// Processes pending window events. With maxWaitMs above 0 it may also wait up
// to that long for new ones (a busy wait keeps the processor free that way).
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void ProcessEvents(int64_t maxWaitMs = 0) = 0;
};

// Sounds one tone of hz hertz for ms milliseconds and returns after it has
// ended. An ms of 0 or less returns at once.
class ToneOutput {
public:
    virtual ~ToneOutput() = default;
    virtual void Beep(int hz, int ms) = 0;
};

// The installed services; nullptr restores the default (the system's monotonic
// clock, the Qt event loop of the running application, the silent output).
MonotonicClock& Clock();
void SetClock(MonotonicClock* clock);
EventPump& Events();
void SetEventPump(EventPump* pump);
ToneOutput& Tones();
void SetToneOutput(ToneOutput* out);

// The silent output: waits ms on the installed clock.
class SilentToneOutput : public ToneOutput {
public:
    void Beep(int hz, int ms) override;
};

// Sounds a tone through the installed output.
void beep(int hz, int ms);

// Waits until `seconds` have passed on the installed clock, processing pending
// window events in every pass. Zero or less returns at once.
void WaitSeconds(double seconds);

// For tests: while it lives, the installed tone output, clock and event pump,
// all on a simulated clock that starts at 0. A beep is recorded and moves the
// clock on by its length; an event pass with a wait moves it on by the whole
// wait. Log lines read "beep 1000/100", "wait 100" and "events".
class ToneRecorder : public ToneOutput, public MonotonicClock, public EventPump {
public:
    struct Tone {
        int Hz = 0;
        int Ms = 0;
        int64_t AtMs = 0;
        bool operator==(const Tone&) const = default;
    };

    ToneRecorder();
    ~ToneRecorder() override;
    ToneRecorder(const ToneRecorder&) = delete;
    ToneRecorder& operator=(const ToneRecorder&) = delete;

    void Beep(int hz, int ms) override;
    int64_t NowMs() override { return now_; }
    void SleepMs(int64_t ms) override;
    void ProcessEvents(int64_t maxWaitMs = 0) override;

    const std::vector<Tone>& Tones() const { return tones_; }
    const QStringList& Log() const { return log_; }
    int EventPasses() const { return passes_; }
    void Clear();

    // Run in every event pass with the pass's number (1 for the first); a test
    // presses buttons or sets stop flags here, as a user would during playback.
    std::function<void(int pass)> OnEvents;

private:
    std::vector<Tone> tones_;
    QStringList log_;
    int64_t now_ = 0;
    int passes_ = 0;
};

}  // namespace platform
