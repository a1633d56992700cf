#pragma once
// Frequency entry rules: a value inside the receive range of a band slot moves
// to the nearest 50 Hz step; a value outside both slots is replaced by the
// caller's fallback or by the nearest band edge.
#include <QString>
#include <span>

// lo <= x <= hi.
bool InRange(double lo, double hi, double x);

// The element closest to x (ties keep the earlier one; when every element is
// 999 MHz or more away, the first). An empty list gives x.
double NearestValue(std::span<const double> values, double x);

// The value moved to the 50 Hz grid (the step is added to the value itself).
// A value whose 10 Hz count does not fit 32 bits comes back unchanged.
double SnapFreq(double mhz);

// The accepted frequency: the first band slot whose receive range holds the
// value decides, and the value is snapped. Outside both slots a non-zero warn
// shows text 2001; then a non-zero fallback is returned as it is, else the
// nearest band edge.
double CheckFreqInBand(double mhz, double fallback, bool warn);

// The editors' entry point: a numeric text goes through CheckFreqInBand and
// comes back as "#0.00000"; any other text (the empty one too) gives the
// fallback formatted, without a warning.
QString FormatFreqText(const QString& text, double fallback, bool warn);

// A 2-tone tone in Hz held to the range of the 2-tone codes and decode
// entries, 288 .. 3106 Hz (a value that is not a number gives the low end).
constexpr double kTwoToneLow = 288.0;
constexpr double kTwoToneHigh = 3106.0;
double ClampTwoTone(double hz);
