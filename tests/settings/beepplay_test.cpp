/*
 * Tests PlayToneList against a recording tone backend. A step of 50 Hz or more is logged as a
 * beep, while a lower or negative frequency is logged as a silent wait of the step's duration.
 * Events are processed after every step, and the recorder's clock advances by each step's
 * duration.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/tone.h"
#include "settings/beepplay.h"

TEST(PromptTonePlay, PlaysStepsInOrderWithEventsAfterEach) {
    platform::ToneRecorder rec;
    const std::vector<PromptToneStep> steps{{1000, 100}, {0, 100}, {3000, 50}};
    PlayToneList(steps);
    EXPECT_EQ(rec.Log(), (QStringList{"beep 1000/100", "events", "wait 100", "events", "beep 3000/50", "events"}));
    // The clock is the sum of all three durations: 100 + 100 + 50.
    EXPECT_EQ(rec.NowMs(), 250);
}

TEST(PromptTonePlay, FiftyHertzIsTheLowestTone) {
    platform::ToneRecorder rec;
    // 49 Hz and -5 Hz become waits, and a 50 Hz step of 0 ms still beeps.
    const std::vector<PromptToneStep> steps{{49, 30}, {50, 20}, {-5, 10}, {50, 0}};
    PlayToneList(steps);
    EXPECT_EQ(rec.Log(),
              (QStringList{"wait 30", "events", "beep 50/20", "events", "wait 10", "events", "beep 50/0", "events"}));
}

// Events during playback may change the caller's list; the melody does not.
TEST(PromptTonePlay, ChangesDuringPlaybackDoNotReachTheMelody) {
    platform::ToneRecorder rec;
    std::vector<PromptToneStep> steps{{1000, 10}, {2000, 10}};
    // The first events pass empties the caller's vector, yet the second tone still plays.
    rec.OnEvents = [&steps](int) { steps.clear(); };
    PlayToneList(steps);
    EXPECT_EQ(rec.Tones().size(), 2u);
}
