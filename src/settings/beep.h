#pragma once
// Alarm tone patterns on the PC speaker: their length, playing one on the UI
// thread with a stop flag, and the bar chart the alarm tone dialog shows.
// A pattern holds a repeat count, a pause after each repetition (10 ms units)
// and 14 steps of frequency (10 Hz units; below 4 silent) and duration (10 ms
// units).
#include <QRgb>
#include <cstdint>
#include <vector>

#include "data/records.h"

// 0 plays on, -1 asks a playing pattern to stop before its next step. The
// alarm tone dialog sets -1 from Stop, a tab change and its closing;
// AlertToneHasSound sets 0 before a new Play.
extern int16_t AlertToneStop;

// The sum of the 14 step durations in ms.
int32_t AlertToneDuration(const AlertToneInfo& tone);

// Clears AlertToneStop, then tells whether the pattern lasts at least 5 ms.
bool AlertToneHasSound(const AlertToneInfo& tone);

// Plays the pattern and returns when it has ended or was stopped. A repeat
// count above 10 is set to 0 in the pattern first; 0 or less plays nothing.
// Window events are processed after each step and during every wait, so the
// caller must expect its dialog to be acted on (or closed) meanwhile.
void PlayAlertTone(AlertToneInfo& pattern);

// One box of the chart, from corner (X1, Y1) to corner (X2, Y2) in the
// picture's scale units (twips); Y2 is above Y1 for a tone, equal for a
// silent step.
struct ToneBox {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    QRgb Colour = 0;
    bool operator==(const ToneBox&) const = default;
};

// The chart of a pattern on a picture of scaleWidth x scaleHeight: one box per
// step with a duration, as wide as its share of the whole length and as high
// as its frequency (256 = full height), blue for even steps and red for odd
// ones, left to right from x = 50 on a base line 50 above the bottom. The
// pause is not drawn; no box when the durations add up to less than 1.
std::vector<ToneBox> DrawAlertTone(const AlertToneInfo& tone, double scaleWidth, double scaleHeight);
