#include <gtest/gtest.h>

#include "platform/tone.h"
#include "settings/beep.h"

namespace {

// A pattern with the given steps (stored units) and every other duration 0.
AlertToneInfo Pattern(int repeat, int pause, std::initializer_list<std::pair<int, int>> steps) {
    AlertToneInfo t;
    t.Repeat = int16_t(repeat);
    t.Interval = int16_t(pause);
    int j = 0;
    for (auto [f, d] : steps) {
        t.Freq[j] = int16_t(f);
        t.Duration[j] = int16_t(d);
        ++j;
    }
    return t;
}

struct AlertToneFixture : ::testing::Test {
    platform::ToneRecorder rec;
    AlertToneFixture() { AlertToneStop = 0; }
    ~AlertToneFixture() override { AlertToneStop = 0; }
};

}  // namespace

TEST_F(AlertToneFixture, PlaysEachRepetitionWithSilencesAndPause) {
    // (250, 10) sounds, (0, 10) and (3, 5) are silent (below 40 Hz), the rest
    // have no duration; each repetition ends with the 500 ms pause.
    AlertToneInfo t = Pattern(2, 50, {{250, 10}, {0, 10}, {3, 5}, {400, 0}});
    PlayAlertTone(t);
    const QStringList once{"beep 2500/100", "events", "wait 100", "events", "wait 50", "events", "wait 500"};
    EXPECT_EQ(rec.Log(), once + once);
    EXPECT_EQ(rec.NowMs(), 2 * 750);
}

TEST_F(AlertToneFixture, RepeatCountsOutsideOneToTenPlayNothing) {
    for (int repeat : {11, 0, -3}) {
        AlertToneInfo t = Pattern(repeat, 10, {{250, 10}});
        PlayAlertTone(t);
        EXPECT_TRUE(rec.Log().isEmpty()) << repeat;
        EXPECT_EQ(t.Repeat, repeat == 11 ? 0 : repeat);
    }
    AlertToneInfo ten = Pattern(10, 0, {{250, 1}});
    PlayAlertTone(ten);
    EXPECT_EQ(rec.Tones().size(), 10u);
    EXPECT_EQ(ten.Repeat, 10);
}

TEST_F(AlertToneFixture, StopEndsPlaybackBeforeTheNextStepOnly) {
    // Stop asked in the events after the first step: the second never sounds.
    AlertToneInfo t = Pattern(3, 10, {{250, 10}, {300, 10}});
    rec.OnEvents = [](int pass) {
        if (pass == 1) AlertToneStop = -1;
    };
    PlayAlertTone(t);
    EXPECT_EQ(rec.Log(), (QStringList{"beep 2500/100", "events"}));

    // Stop asked during the pause: the pause still runs to its end, and the
    // next repetition ends before its first step.
    rec.Clear();
    EXPECT_TRUE(AlertToneHasSound(t));
    rec.OnEvents = [](int pass) {
        if (pass == 3) AlertToneStop = -1;
    };
    PlayAlertTone(t);
    EXPECT_EQ(rec.Log(), (QStringList{"beep 2500/100", "events", "beep 3000/100", "events", "wait 100"}));
}

TEST_F(AlertToneFixture, DurationAndHasSound) {
    AlertToneInfo t;
    AlertToneStop = -1;
    EXPECT_EQ(AlertToneDuration(t), 0);
    EXPECT_FALSE(AlertToneHasSound(t));
    EXPECT_EQ(AlertToneStop, 0);

    t.Duration[13] = 1;
    t.Duration[0] = 3000;
    EXPECT_EQ(AlertToneDuration(t), 30010);
    AlertToneStop = -1;
    EXPECT_TRUE(AlertToneHasSound(t));
    EXPECT_EQ(AlertToneStop, 0);
}

TEST(AlertToneChart, BoxesFollowDurationsAndFrequencies) {
    AlertToneInfo t = Pattern(1, 0, {{250, 10}, {0, 30}});
    EXPECT_EQ(DrawAlertTone(t, 2100, 1100),
              (std::vector<ToneBox>{{50, 1050, 550, 73, qRgb(0, 0, 255)}, {550, 1050, 2050, 1050, qRgb(255, 0, 0)}}));

    // 128 x 1001 / 256 = 500.5 rounds to the even 500; steps without a
    // duration are left out but keep their colour by position.
    AlertToneInfo half = Pattern(1, 0, {{128, 0}, {128, 10}, {64, 10}});
    const std::vector<ToneBox> b = DrawAlertTone(half, 2100, 1101);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0], (ToneBox{50, 1051, 1050, 551, qRgb(255, 0, 0)}));
    EXPECT_EQ(b[1].Y1 - b[1].Y2, 250);  // 250.25
    EXPECT_EQ(b[1].Colour, qRgb(0, 0, 255));

    EXPECT_TRUE(DrawAlertTone(AlertToneInfo{}, 2100, 1100).empty());
}
