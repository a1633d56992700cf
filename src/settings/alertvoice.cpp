/*
 * Edits the five tone patterns in a working copy and copies them into the alarm settings only on
 * Ok. Each pick records the list position and writes the value it stands for into the copy, and
 * loading goes through the same pick methods, so the copy holds what the lists show. A step change
 * repaints through OnRepaint only when the stored value changes. Play disables the tab's button,
 * sounds the pattern and re-enables the button through StopAlertTone.
 */
#include "settings/alertvoice.h"

#include "common/langtext.h"
#include "data/dataset.h"

namespace {
constexpr int kFirstTone = 40;   // 400 Hz, the lowest frequency offered
constexpr int kLastValue = 255;  // 2550 Hz, 2550 ms
}  // namespace

PickItems AlertToneSettings::RepeatItems() { return NumberItems(1, 10); }
PickItems AlertToneSettings::PauseItems() { return NumberItems(0, 10 * kLastValue, 10); }
PickItems AlertToneSettings::DurationItems() { return NumberItems(0, 10 * kLastValue, 10); }

PickItems AlertToneSettings::FrequencyItems() {
    PickItems items{{GetLangText(30269), 0}};
    // Frequencies 40..255 become items 1..216, each showing ten times its stored value, e.g.
    // stored 40 shows "400".
    for (int f = kFirstTone; f <= kLastValue; ++f) items.push_back({QString::number(10 * f), f});
    return items;
}

int AlertToneSettings::FrequencyIndex(int stored) {
    // Stored 40 gives item 1 and 255 item 216; 0, 39 or 256 give item 0.
    return stored >= kFirstTone && stored <= kLastValue ? stored - kFirstTone + 1 : 0;
}

int16_t AlertToneSettings::FrequencyOfIndex(int index) {
    // Item 216 gives 255; item 0 or below gives 0.
    return static_cast<int16_t>(index <= 0 ? 0 : index + kFirstTone - 1);
}

void AlertToneSettings::Load() {
    AlertTonesEdit = Data.SettingsData.AlertSet.AlertTones;
    currentTab = 0;
    playEnabled.fill(true);
    ShowAlertVoiceForm();
}

void AlertToneSettings::ShowAlertVoiceForm() {
    for (int k = 0; k < kTabs; ++k) {
        const AlertToneInfo& t = AlertTonesEdit[static_cast<size_t>(k)];
        // A count outside 1..10 shows "1", a pause or duration outside the
        // list item 0; each shown item is stored as a pick would store it.
        PickRepeat(k, t.Repeat >= 1 && t.Repeat <= 10 ? t.Repeat - 1 : 0);
        PickPause(k, t.Interval >= 0 && t.Interval <= kLastValue ? t.Interval : 0);
        for (int j = 0; j < kSteps; ++j) {
            // Tab 2, step 3 gives m = 31.
            const int m = kSteps * k + j;
            PickFrequency(m, FrequencyIndex(t.Freq[static_cast<size_t>(j)]));
            const int d = t.Duration[static_cast<size_t>(j)];
            PickDuration(m, d >= 0 && d <= kLastValue ? d : 0);
        }
        // The picks repaint only on a change, so each tab is repainted once here in any case.
        Repaint(k);
    }
}

void AlertToneSettings::Repaint(int k) {
    if (OnRepaint) OnRepaint(k);
}

void AlertToneSettings::PickRepeat(int k, int index) {
    if (k < 0 || k >= kTabs || index < 0 || index >= 10) return;
    repeatIndex[static_cast<size_t>(k)] = index;
    AlertTonesEdit[static_cast<size_t>(k)].Repeat = static_cast<int16_t>(index + 1);
}

void AlertToneSettings::PickPause(int k, int index) {
    if (k < 0 || k >= kTabs || index < 0 || index > kLastValue) return;
    pauseIndex[static_cast<size_t>(k)] = index;
    AlertTonesEdit[static_cast<size_t>(k)].Interval = static_cast<int16_t>(index);
}

void AlertToneSettings::PickFrequency(int m, int index) {
    if (m < 0 || m >= kTabs * kSteps || index < 0 || index > kLastValue - kFirstTone + 1) return;
    frequencyIndex[static_cast<size_t>(m)] = index;
    // m = 31 splits into tab 31 / 14 = 2 and step 31 % 14 = 3.
    int16_t& f = AlertTonesEdit[static_cast<size_t>(m / kSteps)].Freq[static_cast<size_t>(m % kSteps)];
    const int16_t v = FrequencyOfIndex(index);
    // An unchanged value returns before Repaint; the position is already recorded.
    if (f == v) return;
    f = v;
    Repaint(m / kSteps);
}

void AlertToneSettings::PickDuration(int m, int index) {
    if (m < 0 || m >= kTabs * kSteps || index < 0 || index > kLastValue) return;
    durationIndex[static_cast<size_t>(m)] = index;
    int16_t& d = AlertTonesEdit[static_cast<size_t>(m / kSteps)].Duration[static_cast<size_t>(m % kSteps)];
    if (d == index) return;
    d = static_cast<int16_t>(index);
    Repaint(m / kSteps);
}

void AlertToneSettings::Play(int k) {
    if (k < 0 || k >= kTabs) return;
    AlertToneInfo& t = AlertTonesEdit[static_cast<size_t>(k)];
    if (!AlertToneHasSound(t)) return;
    playEnabled[static_cast<size_t>(k)] = false;
    // OnShow runs before PlayAlertTone so the disabled button is visible while the pattern sounds.
    if (OnShow) OnShow();
    PlayAlertTone(t);
    StopAlertTone(k);
}

void AlertToneSettings::StopAlertTone(int k) {
    AlertToneStop = -1;
    if (k >= 0 && k < kTabs) playEnabled[static_cast<size_t>(k)] = true;
}

void AlertToneSettings::SelectTab(int k) {
    // Switching away re-enables the previous tab's button and flags playback to stop.
    if (k < 0 || k >= kTabs || k == currentTab) return;
    const int previous = currentTab;
    currentTab = k;
    StopAlertTone(previous);
}

void AlertToneSettings::Close() { AlertToneStop = -1; }

void AlertToneSettings::Ok() const { Data.SettingsData.AlertSet.AlertTones = AlertTonesEdit; }

std::vector<ToneBox> AlertToneSettings::Curve(int k, double width, double height) const {
    if (k < 0 || k >= kTabs) return {};
    return DrawAlertTone(AlertTonesEdit[static_cast<size_t>(k)], width, height);
}
