#include <gtest/gtest.h>

#include "platform/serialport.h"
#include "platform/tone.h"

using namespace platform;

namespace {

// A pump that lets only `step` ms pass per event pass, however long the wait.
struct SlowPump : EventPump {
    ToneRecorder& clock;
    int64_t step;
    std::vector<int64_t> asked;
    SlowPump(ToneRecorder& c, int64_t s) : clock(c), step(s) {}
    void ProcessEvents(int64_t maxWaitMs) override {
        asked.push_back(maxWaitMs);
        clock.SleepMs(step);
    }
};

}  // namespace

TEST(ToneWait, WaitsOnTheClockAndPumpsEventsMeanwhile) {
    ToneRecorder rec;
    WaitSeconds(0.25);
    EXPECT_EQ(rec.Log(), QStringList{"wait 250"});
    EXPECT_EQ(rec.NowMs(), 250);

    rec.Clear();
    for (double s : {0.0, -1.0, std::nan("")}) WaitSeconds(s);
    EXPECT_TRUE(rec.Log().isEmpty());

    // A pass that returns early is followed by another for what is left.
    SlowPump pump(rec, 7);
    SetEventPump(&pump);
    WaitSeconds(0.02);
    SetEventPump(&rec);
    EXPECT_EQ(pump.asked, (std::vector<int64_t>{20, 13, 6}));
    EXPECT_EQ(rec.NowMs(), 250 + 21);
}

TEST(ToneOutputs, SilentOutputKeepsTheTimingWithoutEvents) {
    ToneRecorder rec;
    SilentToneOutput silent;
    silent.Beep(1000, 200);
    silent.Beep(1000, -5);
    EXPECT_EQ(rec.NowMs(), 200);
    EXPECT_EQ(rec.EventPasses(), 0);
    EXPECT_TRUE(rec.Tones().empty());

    beep(3000, 50);
    EXPECT_EQ(rec.Tones(), (std::vector<ToneRecorder::Tone>{{3000, 50, 200}}));
    EXPECT_EQ(rec.NowMs(), 250);
}

TEST(ToneOutputs, RecorderInstallsItselfOnlyWhileItLives) {
    {
        ToneRecorder rec;
        EXPECT_EQ(&Tones(), &rec);
        EXPECT_EQ(&Clock(), &rec);
        EXPECT_EQ(&Events(), &rec);
    }
    EXPECT_NE(dynamic_cast<SilentToneOutput*>(&Tones()), nullptr);
    EXPECT_EQ(dynamic_cast<ToneRecorder*>(&Clock()), nullptr);
}

// Without a sound device the default output is silent and still takes the
// tone's time on the real clock.
TEST(ToneOutputs, DefaultBeepReturnsAfterTheTone) {
    const int64_t start = MonotonicMs();
    beep(1000, 200);
    const int64_t took = MonotonicMs() - start;
    EXPECT_GE(took, 200);
    EXPECT_LT(took, 5000);
}
