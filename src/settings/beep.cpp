/*
 * Computes how long an alarm tone pattern lasts, plays it step by step on the speaker, and turns
 * it into chart boxes. Playback copies the pattern and checks the shared AlertToneStop flag before
 * each sounding step. That flag can only change while window events are processed between steps.
 * AlertToneHasSound clears the flag before a new Play. DrawAlertTone works on the raw 10 ms and 10
 * Hz units.
 */
#include "settings/beep.h"

#include "common/formatters.h"
#include "platform/tone.h"

int16_t AlertToneStop = 0;

// Each duration unit is 10 ms, and widening to int32 before multiplying keeps the int16 product
// from overflowing; durations 5 and 20 give 250 ms.
int32_t AlertToneDuration(const AlertToneInfo& tone) {
    int32_t total = 0;
    for (int16_t d : tone.Duration) total += int32_t(d) * 10;
    return total;
}

bool AlertToneHasSound(const AlertToneInfo& tone) {
    AlertToneStop = 0;
    // The sum is a multiple of 10, so any positive total passes.
    return AlertToneDuration(tone) >= 5;
}

void PlayAlertTone(AlertToneInfo& pattern) {
    if (pattern.Repeat > 10) pattern.Repeat = 0;
    // Events handled during playback may change or free the caller's pattern;
    // the melody plays from a copy.
    const AlertToneInfo tone = pattern;
    const int repeats = tone.Repeat;
    for (int n = 0; n < repeats; ++n) {
        for (size_t j = 0; j < tone.Duration.size(); ++j) {
            const int d = int(tone.Duration[j]) * 10;
            // Because d is a multiple of 10, only a duration unit of 0 or less is skipped, with no
            // wait and no event processing.
            if (d <= 5) continue;
            // Returning here also skips the pause of the current repetition, so Stop ends playback
            // at the next step boundary.
            if (AlertToneStop != 0) return;
            const int f = int(tone.Freq[j]) * 10;
            // Frequency units below 4 (under 40 Hz) are a silence of the step's length.
            if (f < 40)
                platform::WaitSeconds(d / 1000.0);
            else
                platform::beep(f, d);
            platform::Events().ProcessEvents();
        }
        // The pause comes after every repetition, the last included; an Interval of 50 waits 0.5
        // s.
        platform::WaitSeconds(tone.Interval / 100.0);
    }
}

std::vector<ToneBox> DrawAlertTone(const AlertToneInfo& tone, double scaleWidth, double scaleHeight) {
    std::vector<ToneBox> boxes;
    // A 50-unit margin is left on each side, hence the 100.
    const double w = RoundHalfEven(scaleWidth - 100);
    const double h = RoundHalfEven(scaleHeight - 100);
    int total = 0;
    for (int16_t d : tone.Duration) total += d;
    if (total < 1) return boxes;
    const double base = scaleHeight - 50;
    double x = 50;
    for (size_t j = 0; j < tone.Duration.size(); ++j) {
        // Skipped steps draw nothing but still count in j, so the colours of later steps do not
        // shift.
        if (tone.Duration[j] <= 0) continue;
        // Width is the step's share of the raw total; with w = 2000 and durations 10 and 30 (total
        // 40), the boxes are 500 and 1500 wide.
        const double bw = RoundHalfEven(tone.Duration[j] * w / total);
        // A Freq of 128 with h = 1000 gives a 500-high box; a Freq of 0 gives height 0, so Y2
        // equals Y1.
        const double bh = RoundHalfEven(tone.Freq[j] * h / 256);
        boxes.push_back({x, base, x + bw, base - bh, j % 2 == 0 ? qRgb(0, 0, 255) : qRgb(255, 0, 0)});
        x += bw;
    }
    return boxes;
}
