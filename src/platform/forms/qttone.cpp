/*
 * Plays a beep as a sine tone on the default audio output and blocks until it ends. ToneSource
 * makes the samples as the sink reads them, and one source is reused for beep after beep. Impl
 * keeps the sink, its format and the device id, and makes a new sink when the default output
 * changes. Beep always waits out the full duration, sleeping for whatever playback did not use.
 * Without Qt Multimedia, the silent output does the waiting instead.
 */
#include "platform/forms/qttone.h"

#include <algorithm>
#include <cstdint>

#ifdef TQ58_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QEventLoop>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <QtMath>
#include <cmath>
#include <cstring>
#include <memory>
#endif

namespace platform {

#ifdef TQ58_HAVE_MULTIMEDIA

namespace {

// Outside kLowestHz..kHighestHz nothing plays, but Beep still waits the full ms.
constexpr int kLowestHz = 37;
constexpr int kHighestHz = 32767;
constexpr int kOverrunMs = 250;  // the longest a call may outlast its tone

// Samples of one sine tone, made as the sink reads them, so a long tone needs
// no large buffer. Short ramps at both ends keep the tone free of clicks.
class ToneSource : public QIODevice {
public:
    void Begin(const QAudioFormat& format, int hz, int ms) {
        format_ = format;
        // This is the phase advance per frame, so 1000 Hz at 48000 Hz steps 2π/48 per frame.
        step_ = 2.0 * M_PI * hz / format.sampleRate();
        // This is the number of frames in the tone, for example 48000 * 200 / 1000 = 9600 for 200
        // ms.
        total_ = int64_t(format.sampleRate()) * ms / 1000;
        // The ramp is 3 ms of frames (144 at 48000 Hz), at most half the tone, and at least 1 so
        // the divisions in readData never divide by zero.
        ramp_ = std::max<int64_t>(1, std::min<int64_t>(format.sampleRate() * 3 / 1000, total_ / 2));
        pos_ = 0;
        if (isOpen()) close();
        // Closing and opening again lets the same source serve one beep after another.
        open(QIODevice::ReadOnly);
    }
    bool atEnd() const override { return pos_ >= total_; }
    qint64 bytesAvailable() const override {
        // The frames still to come, as bytes, plus whatever QIODevice itself buffers.
        return (total_ - pos_) * format_.bytesPerFrame() + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxlen) override {
        const int frameBytes = format_.bytesPerFrame();
        if (frameBytes <= 0) return -1;
        // Only whole frames are written, so a maxlen below one frame returns 0.
        const int64_t frames = std::min<int64_t>(maxlen / frameBytes, total_ - pos_);
        const int channels = format_.channelCount();
        const int sampleBytes = format_.bytesPerSample();
        char* out = data;
        for (int64_t i = 0; i < frames; ++i, ++pos_) {
            // The peak is 0.3 of full scale, scaled down linearly over the first and last ramp_
            // frames.
            double gain = 0.3;
            if (pos_ < ramp_) gain *= double(pos_) / ramp_;
            if (total_ - pos_ < ramp_) gain *= double(total_ - pos_) / ramp_;
            const double v = gain * std::sin(step_ * double(pos_));
            // The same value goes to each channel, interleaved frame by frame.
            for (int c = 0; c < channels; ++c, out += sampleBytes) WriteSample(out, v);
        }
        return frames * frameBytes;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void WriteSample(char* out, double v) const {
        switch (format_.sampleFormat()) {
        case QAudioFormat::UInt8: {
            // UInt8 centres on 128, so a value of 0.3 gives lround(166.1) = 166.
            const uint8_t s = uint8_t(std::lround(128 + v * 127));
            std::memcpy(out, &s, 1);
            break;
        }
        case QAudioFormat::Int16: {
            const int16_t s = int16_t(std::lround(v * 32767));
            std::memcpy(out, &s, 2);
            break;
        }
        case QAudioFormat::Int32: {
            const int32_t s = int32_t(std::lround(v * 2147483647.0));
            std::memcpy(out, &s, 4);
            break;
        }
        case QAudioFormat::Float: {
            const float s = float(v);
            std::memcpy(out, &s, 4);
            break;
        }
        default:
            std::memset(out, 0, format_.bytesPerSample());
        }
    }

    QAudioFormat format_;
    double step_ = 0;
    int64_t total_ = 0;
    int64_t ramp_ = 1;
    int64_t pos_ = 0;
};

// The sample rate, channel count and sample format must all be known for readData to fill frames.
bool UsableFormat(const QAudioFormat& f) {
    return f.isValid() && f.sampleRate() >= 8000 && f.channelCount() >= 1 &&
           f.sampleFormat() != QAudioFormat::Unknown;
}

}  // namespace

struct QtToneOutput::Impl {
    QByteArray deviceId;
    QAudioFormat format;
    std::unique_ptr<QAudioSink> sink;
    ToneSource source;

    // A sink on the default output, made again when that output changes;
    // nullptr when there is none.
    QAudioSink* Sink() {
        const QAudioDevice dev = QMediaDevices::defaultAudioOutput();
        if (dev.isNull()) {
            sink.reset();
            return nullptr;
        }
        // While the device is the same, the existing sink and format are kept.
        if (sink && dev.id() == deviceId) return sink.get();
        sink.reset();
        QAudioFormat f;
        f.setSampleRate(48000);
        f.setChannelCount(1);
        f.setSampleFormat(QAudioFormat::Int16);
        // 48 kHz mono 16-bit is tried first, then the device's preferred format, which must still
        // pass UsableFormat.
        if (!dev.isFormatSupported(f)) f = dev.preferredFormat();
        if (!UsableFormat(f)) return nullptr;
        format = f;
        deviceId = dev.id();
        sink = std::make_unique<QAudioSink>(dev, f);
        return sink.get();
    }

    // Plays the tone; returns once it has ended, the sink failed, or the
    // cap has passed. User input waits meanwhile; the sink's own timers run.
    void Play(int hz, int ms, int64_t start) {
        QAudioSink* s = Sink();
        // A tone at or above half the sample rate is skipped, so 30000 Hz at 48000 Hz plays
        // nothing, though Beep still waits.
        if (!s || hz * 2 >= format.sampleRate()) return;
        source.Begin(format, hz, ms);
        s->start(&source);
        // The wait loop runs only when the sink actually started.
        if (s->error() == QAudio::NoError && s->state() != QAudio::StoppedState) {
            QEventLoop loop;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                const int64_t elapsed = Clock().NowMs() - start;
                const bool over = s->state() == QAudio::IdleState || s->state() == QAudio::StoppedState;
                // The loop quits once the sink has drained and ms have passed since Beep began, or
                // in any case at ms + kOverrunMs, so a sink that never goes idle cannot hold the
                // call.
                if ((over && elapsed >= ms) || elapsed >= int64_t(ms) + kOverrunMs) loop.quit();
            });
            poll.start(5);
            // Timers keep firing during the tone, while keys and clicks wait until it ends.
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        s->stop();
        source.close();
        // A sink that failed to open or failed fatally is dropped, so the next beep builds a new
        // one.
        if (s->error() == QAudio::OpenError || s->error() == QAudio::FatalError) sink.reset();
    }
};

QtToneOutput::QtToneOutput() : d_(new Impl) {}
QtToneOutput::~QtToneOutput() { delete d_; }

void QtToneOutput::Beep(int hz, int ms) {
    if (ms <= 0) return;
    const int64_t start = Clock().NowMs();
    if (hz >= kLowestHz && hz <= kHighestHz) d_->Play(hz, ms, start);
    // Time that playback did not use (no device, a frequency out of range, an early stop) is slept
    // away.
    const int64_t left = ms - (Clock().NowMs() - start);
    if (left > 0) Clock().SleepMs(left);
}

void InstallQtToneOutput() {
    if (!QCoreApplication::instance()) return;
    // The sink must go before the application does.
    auto* output = new QtToneOutput;
    SetToneOutput(output);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [output] {
        // The output is unregistered only while it is still the one installed, and then it is
        // deleted before the application goes.
        if (&Tones() == output) SetToneOutput(nullptr);
        delete output;
    });
}

#else  // no Qt Multimedia: the silent output keeps the timing

struct QtToneOutput::Impl {};
QtToneOutput::QtToneOutput() : d_(nullptr) {}
QtToneOutput::~QtToneOutput() = default;

void QtToneOutput::Beep(int hz, int ms) { SilentToneOutput().Beep(hz, ms); }

void InstallQtToneOutput() {}

#endif

}  // namespace platform
