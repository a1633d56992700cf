// The alarm tone patterns dialog's logic: loading, picks, the curve, Play and
// Stop on a recorded speaker, OK and Cancel.
#include <gtest/gtest.h>

#include "platform/tone.h"
#include "settings/alert.h"
#include "settings/alertvoice.h"
#include "settings_fixture.h"

namespace {

using setfix::SettingsTest;
using namespace testdata;

class AlertVoiceTest : public SettingsTest {
protected:
    // Play leaves the global AlertToneStop at -1, so it is reset here to keep that value from
    // reaching the next test.
    void TearDown() override {
        AlertToneStop = 0;
        SettingsTest::TearDown();
    }
    // Returns a reference into the fixture's Data, so writes change the stored settings directly;
    // the dialog sees them on its next Load.
    AlertToneInfo& Tone(int k) { return Data.SettingsData.AlertSet.AlertTones[static_cast<size_t>(k)]; }
    // Pattern k: one repetition of steps (frequency, duration) in stored units.
    void SetTone(int k, std::initializer_list<std::pair<int, int>> steps, int repeat = 1, int pause = 0) {
        // Steps beyond the given list keep AlertToneInfo's defaults.
        AlertToneInfo t;
        t.Repeat = static_cast<int16_t>(repeat);
        t.Interval = static_cast<int16_t>(pause);
        int j = 0;
        for (auto [f, d] : steps) {
            t.Freq[static_cast<size_t>(j)] = static_cast<int16_t>(f);
            t.Duration[static_cast<size_t>(j)] = static_cast<int16_t>(d);
            ++j;
        }
        Tone(k) = t;
    }
    AlertToneSettings s;
    platform::ToneRecorder rec;
};

TEST_F(AlertVoiceTest, LoadShowsValuesThroughTheListsAndStoresWhatIsShown) {
    // Frequencies and durations are stored in tens: 20 is 200 Hz and 300 is 3000 ms. Both of these
    // values, repeat 12 and pause 300 are missing from their lists, so each shows item 0.
    SetTone(0, {{20, 300}, {250, 10}, {40, 255}}, 12, 300);
    Tone(1).Repeat = 0;
    Tone(1).Freq[3] = 256;
    Tone(2).Interval = -1;
    int repaints = 0;
    s.OnRepaint = [&](int) { ++repaints; };
    s.Load();
    EXPECT_GE(repaints, 5);
    EXPECT_EQ(s.repeatIndex[0], 0);
    EXPECT_EQ(s.pauseIndex[0], 0);
    EXPECT_EQ(s.frequencyIndex[0], 0);   // 200 Hz: no tone
    EXPECT_EQ(s.durationIndex[0], 0);    // 3000 ms: "0"
    EXPECT_EQ(s.frequencyIndex[1], 211);  // 2500 Hz
    EXPECT_EQ(s.frequencyIndex[2], 1);    // 400 Hz
    EXPECT_EQ(s.durationIndex[2], 255);
    EXPECT_EQ(AlertToneSettings::FrequencyItems()[211].Text, "2500");
    EXPECT_EQ(AlertToneSettings::DurationItems()[s.durationIndex[0]].Text, "0");
    // The edit copy holds what item 0 stands for, so repeat 12 becomes 1 and the other out-of-list
    // values become 0.
    const AlertToneInfo& t = s.AlertTonesEdit[0];
    EXPECT_EQ(t.Repeat, 1);
    EXPECT_EQ(t.Interval, 0);
    EXPECT_EQ(t.Freq[0], 0);
    EXPECT_EQ(t.Duration[0], 0);
    EXPECT_EQ(s.AlertTonesEdit[1].Repeat, 1);
    EXPECT_EQ(s.AlertTonesEdit[1].Freq[3], 0);
    EXPECT_EQ(s.AlertTonesEdit[2].Interval, 0);
    EXPECT_EQ(Tone(0).Repeat, 12);  // the data changes only on OK
    EXPECT_EQ(AlertToneSettings::FrequencyItems().size(), 217u);
    EXPECT_EQ(AlertToneSettings::FrequencyItems()[0].Text, T(30269));
}

TEST_F(AlertVoiceTest, PicksStoreTheirValuesAndRepaintOnChange) {
    s.Load();
    QList<int> repainted;
    s.OnRepaint = [&](int k) { repainted << k; };
    // Repeat item i stands for i + 1 repetitions: item 9 stores 10.
    s.PickRepeat(1, 9);
    s.PickPause(1, 25);
    // The first argument 14 + 3 picks step 3 of pattern 1, at 14 steps to a pattern. Frequency
    // item k from 1 up stores 39 + k: 2 stores 41 and 211 stores 250.
    s.PickFrequency(14 + 3, 2);
    s.PickDuration(14 + 3, 7);
    s.PickDuration(14 + 3, 7);  // unchanged: no repaint
    // Five picks repaint pattern 1 only twice.
    EXPECT_EQ(repainted, (QList<int>{1, 1}));
    const AlertToneInfo& t = s.AlertTonesEdit[1];
    EXPECT_EQ(t.Repeat, 10);
    EXPECT_EQ(t.Interval, 25);
    EXPECT_EQ(t.Freq[3], 41);
    EXPECT_EQ(t.Duration[3], 7);
}

TEST_F(AlertVoiceTest, AllDurationsZeroPlayNothingAndDrawNothing) {
    // Both steps have a frequency but no duration, so nothing can sound.
    SetTone(0, {{250, 0}, {300, 0}}, 3, 10);
    s.Load();
    s.Play(0);
    EXPECT_TRUE(rec.Log().isEmpty());
    EXPECT_TRUE(s.playEnabled[0]);
    EXPECT_TRUE(s.Curve(0, 3000, 1500).empty());
    // The default pattern draws one box per step.
    EXPECT_EQ(s.Curve(1, 3000, 1500).size(), 14u);
}

TEST_F(AlertVoiceTest, PlayRecordsTheBeepsWithItsButtonDisabled) {
    // Stored 250 for 10 plays as 2500 Hz for 100 ms. The silent step 0 for 5 becomes "wait 50",
    // and pause 30 ends each of the two repetitions with "wait 300".
    SetTone(0, {{250, 10}, {0, 5}, {100, 20}}, 2, 30);
    s.Load();
    int shows = 0;
    s.OnShow = [&] {
        ++shows;
        EXPECT_FALSE(s.playEnabled[0]);
    };
    QList<bool> enabledDuring;
    rec.OnEvents = [&](int) { enabledDuring << s.playEnabled[0]; };
    s.Play(0);
    const QStringList once{"beep 2500/100", "events", "wait 50", "events", "beep 1000/200", "events", "wait 300"};
    EXPECT_EQ(rec.Log(), once + once);
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(enabledDuring.isEmpty());
    EXPECT_FALSE(enabledDuring.contains(true));
    EXPECT_TRUE(s.playEnabled[0]);
    EXPECT_EQ(AlertToneStop, -1);
}

TEST_F(AlertVoiceTest, StopTabChangeOrCloseEndPlaybackBeforeTheNextStep) {
    SetTone(0, {{250, 10}, {200, 10}, {150, 10}});
    s.Load();
    const QStringList firstStep{"beep 2500/100", "events"};

    // Pass 1 is the event processing after the first beep. Stopping there means none of the other
    // two steps ever sounds.
    rec.OnEvents = [&](int pass) {
        if (pass == 1) s.StopAlertTone(0);
    };
    s.Play(0);
    EXPECT_EQ(rec.Log(), firstStep);
    EXPECT_TRUE(s.playEnabled[0]);

    rec.Clear();
    rec.OnEvents = [&](int pass) {
        if (pass == 1) {
            // Leaving tab 0 stops its playback as well.
            s.SelectTab(3);
            EXPECT_TRUE(s.playEnabled[0]);  // the tab left is enabled again at once
        }
    };
    s.Play(0);
    EXPECT_EQ(rec.Log(), firstStep);
    EXPECT_EQ(s.currentTab, 3);

    rec.Clear();
    s.SelectTab(0);
    rec.OnEvents = [&](int pass) {
        // Close is static and stops playback without a dialog instance.
        if (pass == 1) AlertToneSettings::Close();
    };
    s.Play(0);
    EXPECT_EQ(rec.Log(), firstStep);

    // A new Play starts from a cleared stop flag.
    rec.Clear();
    rec.OnEvents = nullptr;
    s.Play(0);
    // All three steps sound, so the flag left set by the stops above was cleared.
    EXPECT_EQ(rec.Tones().size(), 3u);
}

TEST_F(AlertVoiceTest, OkWritesAllFivePatternsEvenWhenTheAlarmDialogIsCancelled) {
    const DataSet before = Data;
    AlertSettings alarm;
    // The alarm dialog loads before the patterns change; its later Ok must not write back the
    // tones it loaded.
    alarm.Load();

    s.Load();
    s.PickRepeat(4, 4);
    EXPECT_EQ(Data, before);  // Cancel: nothing written
    s.Ok();
    EXPECT_EQ(Data.SettingsData.AlertSet.AlertTones, s.AlertTonesEdit);
    // Repeat item 4 stores 5 repetitions.
    EXPECT_EQ(Tone(4).Repeat, 5);
    // The alarm dialog is cancelled: the patterns stay.
    EXPECT_EQ(Tone(4).Repeat, 5);
    // Its OK keeps them as well.
    alarm.Ok();
    EXPECT_EQ(Tone(4).Repeat, 5);
}

}  // namespace
