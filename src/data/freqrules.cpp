/*
 * Applies the frequency entry rules. Text is parsed and checked against the two band slots, then
 * either snapped to the 50 Hz grid or replaced, and finally formatted.
 */
#include "data/freqrules.h"

#include <cmath>

#include "common/langtext.h"
#include "data/band.h"
#include "common/formatters.h"
#include "platform/ui.h"

bool InRange(double lo, double hi, double x) { return !(x < lo || x > hi); }

double ClampTwoTone(double hz) { return !(hz >= kTwoToneLow) ? kTwoToneLow : hz > kTwoToneHigh ? kTwoToneHigh : hz; }

double NearestValue(std::span<const double> values, double x) {
    if (values.empty()) return x;
    double best = 999.0;
    size_t pos = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const double d = std::fabs(values[i] - x);
        if (d < best) {
            best = d;
            pos = i;
        }
    }
    return values[pos];
}

double SnapFreq(double mhz) {
    const auto u = RoundToInt32(mhz * 100000.0);
    if (!u) return mhz;
    // Counts are in 10 Hz units, so the grid falls on every 5th count. 438.50003 MHz is 43850003,
    // with remainder 3; moving up by 2 is shorter, giving 438.50005.
    const int r = (*u % 100000) % 5;
    if (r == 0) return mhz;
    const int step = r < 5 - r ? -r : 5 - r;
    return mhz + step / 100000.0;
}

double CheckFreqInBand(double mhz, double fallback, bool warn) {
    for (int slot = 0; slot < 2; ++slot) {
        if (InRange(BandRxLow[slot], BandRxHigh[slot], mhz)) return SnapFreq(mhz);
    }
    if (warn) platform::MsgBox(GetLangText(2001), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    if (fallback != 0) return fallback;
    // The edges run in the order low 0, high 0, low 1, high 1; when two are equally close, the
    // earlier one wins.
    const double edges[] = {BandRxLow[0], BandRxHigh[0], BandRxLow[1], BandRxHigh[1]};
    return NearestValue(edges, mhz);
}

QString FormatFreqText(const QString& text, double fallback, bool warn) {
    bool ok = false;
    const double v = ToDouble(text, &ok);
    if (ok) return FormatFreq(CheckFreqInBand(v, fallback, warn));
    return FormatFreq(fallback);
}
