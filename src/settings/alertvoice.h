#pragma once
// The logic of the alarm tone patterns dialog (Frm_AlertVoice): the working
// copy AlertTonesEdit of the five patterns, one tab each with its repeat
// count, pause and 14 steps (frequency and duration), the curve, Play and
// Stop, OK and Cancel.
//
// The lists hold their values by position: repeat count item i is i + 1,
// pause and duration item i is i (tens of ms), frequency item 0 is no tone
// and item i > 0 is 390 + 10 i Hz (stored 39 + i). Loading shows every value
// through the lists, so a value no item shows is stored as the item shown
// (repeat count 1, pause 0, no tone, duration 0).
//
// Playback runs inside Play on the window thread and processes window
// events between steps: Stop, a tab change and closing (Close) stop it
// before its next step.
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "data/records.h"
#include "settings/beep.h"
#include "common/combostate.h"

class AlertToneSettings {
public:
    static constexpr int kTabs = 5;
    static constexpr int kSteps = 14;

    // The lists, the same on every tab.
    static PickItems RepeatItems();     // "1" .. "10"
    static PickItems PauseItems();      // "0", "10", ... "2550"
    static PickItems FrequencyItems();  // text 30269, "400", "410", ... "2550"
    static PickItems DurationItems();   // "0", "10", ... "2550"
    // The frequency item of a stored frequency (item 0 for none of 40..255),
    // and the stored frequency of an item.
    static int FrequencyIndex(int stored);
    static int16_t FrequencyOfIndex(int index);

    // Form_Load: the patterns from the data, every value shown (and stored
    // as shown).
    void Load();

    // The user's picks; m = 14 k + j is step j of tab k. A change of a step
    // repaints the tab's curve (OnRepaint).
    void PickRepeat(int k, int index);
    void PickPause(int k, int index);
    void PickFrequency(int m, int index);
    void PickDuration(int m, int index);

    // Play: when pattern k lasts at least 5 ms, its Play button is disabled
    // while it plays; afterwards playback is marked stopped and the button
    // enabled. Returns at once for a pattern without sound.
    void Play(int k);
    // Stop: asks playback to stop and enables Play of tab k.
    void StopAlertTone(int k);
    // The tab shown changes from previous to k: playback of the previous
    // tab stops.
    void SelectTab(int k);
    // The dialog unloads (OK, Cancel, the close button): playback stops.
    static void Close();
    // OK: the five patterns into the alarm settings of the data.
    void Ok() const;

    // The curve of tab k on a picture of width x height twips.
    std::vector<ToneBox> Curve(int k, double width, double height) const;

    // ---- state ----
    std::array<AlertToneInfo, kTabs> AlertTonesEdit{};
    std::array<int, kTabs> repeatIndex{};
    std::array<int, kTabs> pauseIndex{};
    std::array<int, kTabs * kSteps> frequencyIndex{};
    std::array<int, kTabs * kSteps> durationIndex{};
    std::array<bool, kTabs> playEnabled{true, true, true, true, true};
    int currentTab = 0;

    // Run when Play changed what the dialog shows (its button) before the
    // pattern sounds, and when a tab's curve must be drawn again.
    std::function<void()> OnShow;
    std::function<void(int k)> OnRepaint;

private:
    void ShowAlertVoiceForm();
    void Repaint(int k);
};
