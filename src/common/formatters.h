#pragma once
// The program's numbers and value texts: the numeric test, rounding, the
// fixed-point and pattern formatters, hexadecimal and octal digits, and the
// value formatters shared by the grids, the editors, the radio jobs and the
// list files (frequencies, tones, signalling, dates, durations, messages,
// roaming settings, repeater offsets, byte dumps).
//
// Every number is formatted and parsed with "." as the decimal separator,
// whatever the C/C++ locale or the QLocale default says. The formatters are
// pure functions of their arguments, apart from the language texts some of
// them look up (section "OTHER").
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// ---------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------

// The numeric test: optional surrounding spaces, an optional sign, digits with
// at most one ".", at least one digit, an optional exponent ("1e3").
// " 9", "-3", "1.5", ".5" are numeric; "", ".", "12a", "1.2.3" are not.
bool IsNumeric(const QString& text);
// The value of a numeric text ("." as separator). A text that is not numeric,
// or whose value overflows a double ("1e999"), gives 0 with *ok false.
double ToDouble(const QString& text, bool* ok = nullptr);

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);
// RoundHalfEven as a 32-bit integer; nullopt outside the 32-bit range and for
// NaN and infinities.
std::optional<int32_t> RoundToInt32(double value);

// "" when n < 0, else the decimal digits of n.
QString NumOrEmpty(long n);
// defaultValue when text is empty, not numeric or outside the 32-bit range;
// else the value rounded to an integer with halves to even.
long ValOrDefault(const QString& text, long defaultValue);

// value with exactly `decimals` places and at least one digit before the
// point ("#0.00000" for 5), a half of the last place rounded to the even
// neighbour on the value's shortest decimal form: 0.125 with 2 places is
// "0.12", as typed. "" for NaN and infinities. The frequency, tone and offset
// texts use it.
QString FormatFixedHalfEven(double value, int decimals);
// value with exactly `decimals` places, a half of the last place rounded away
// from zero on the value's first 15 significant digits (so 2.675 stored as
// 2.67499999... gives "2.68"), as the format patterns round.
QString FormatFixedHalfAway(double value, int decimals);

// Formats value by a pattern of digit placeholders, halves rounded away from
// zero (FormatFixedHalfAway): "0" a digit that is always shown, "#" a digit
// shown only when significant, one optional "."; other characters before or
// after the placeholders are copied. "#0.00000" -> "438.50000",
// "0000" -> "0007", "0.0" -> "2.5".
QString FormatPattern(double value, const QString& pattern);

// Upper-case hexadecimal (octal) digits of the 32-bit value v, padded with
// zeros to width, or its rightmost width digits when longer.
QString HexPad(long v, int width);
QString OctText(long v, int width);

// Up to lines x 16 bytes as upper-case hexadecimal, CR LF after every 16th.
QString BytesToHexDump(const QByteArray& bytes, double lines);

// ---------------------------------------------------------------------------
// Frequencies and tones
// ---------------------------------------------------------------------------

// "#0.00000": 438.5 gives "438.50000".
QString FormatFreq(double mhz);

// The transmit frequency text: direction 1 receive + offset, 2 receive -
// offset, any other the receive frequency.
QString GetTxFreqStr(double rxMHz, int direction, double offsetMHz);

// As GetTxFreqStr, but a direction other than 0, 1 and 2 gives "0.00000".
// The channel-record form lives beside the records (GetTxFreqVar(CHInfo)).
QString GetTxFreqVar(double rxMHz, int direction, double offsetMHz);

// Repeater offset: "" below 0.001, "x.xx KHz" below 1, "x.xxxxx MHz" from 1.
QString FormatOffsetMHz(double mhz);

// The program's CTCSS tone list: 51 tones from "62.5" to "254.1", then
// "Define" (index 51), which stands for the channel's own user tone.
const QStringList& CtcssToneList();
int CtcssToneCount();

// Tone text: type 0 text 10050, type 1 a CTCSS tone from the list (the user
// tone in tenths of a hertz for the last entry and above), type 2 the DCS code
// "D" + three octal digits + "N" or "I", any other type "".
QString GetToneText(int toneType, int ctcssIndex, int dcsCode, int userCtcss);

// Signalling text: text 10063 + type, followed for DTMF (1) by the 1-based
// DTMF ID, for 2-tone (2) and 5-tone (3) by the stored ID.
QString GetSignalText(int sigType, int dtmfId, int twoToneId, int fiveToneId);

// ---------------------------------------------------------------------------
// Dates, durations, messages and roaming
// ---------------------------------------------------------------------------

// "yyyy-mm-dd hh:nn:ss".
QString FormatDateTime(int year, int month, int day, int hour, int minute, int second);

// "hh:mm:ss"; hours grow beyond two digits when needed.
QString FormatSeconds(long seconds);

// A message text for a grid cell: trimmed, each CR LF pair shown as "|".
QString SmsTextForGrid(const QString& text);

// Roaming channel colour code: text 11912 above 15, else the number.
QString RoamColorCodeText(int colorCode);
// Roaming channel time slot: text 11910 + slot, slots above 2 taken as 2.
QString RoamSlotText(int slot);
