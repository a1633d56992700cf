#pragma once
// Value formatters shared by the grids, the editors and the list files, and
// the small number helpers behind them. Every number is written with "." as
// the decimal separator whatever the user's locale, and halves round to the
// even neighbour.
#include <QString>
#include <cstdint>
#include <optional>

namespace numtext {

// value rounded to an integer, halves to even; nullopt outside 32-bit range
// or for NaN and infinities.
std::optional<int32_t> RoundToInt32(double value);

// value with exactly `decimals` places ("#0.00000" for 5), rounded half to
// even on the value's shortest decimal form, so 0.125 with 2 places is
// "0.12" as typed. At least one digit before the point.
QString FormatFixed(double value, int decimals);

// The program's numeric test for an entry: optional spaces, an optional sign,
// digits with at most one decimal point (at least one digit), an optional
// exponent, optional spaces. Parses into *out when given.
bool IsNumericText(const QString& text, double* out = nullptr);

}  // namespace numtext

// "#0.00000": 438.5 gives "438.50000".
QString FormatFreq(double mhz);

// The transmit frequency text: direction 1 receive + offset, 2 receive -
// offset, any other the receive frequency.
QString GetTxFreqStr(double rxMHz, int direction, double offsetMHz);

// As GetTxFreqStr, but a direction other than 0, 1 and 2 gives "0.00000".
// The channel-record form lives beside the records (GetTxFreqVar(CHInfo)).
QString GetTxFreqVar(double rxMHz, int direction, double offsetMHz);

// The label of record n (1-based) of list kind: channels above 256 are the
// VFOs ("VFO A", "VFO B"); list 13 has no labels; every other list shows
// page x 20000 + n.
QString GetRowLabel(int kind, long n, int page = 0);
