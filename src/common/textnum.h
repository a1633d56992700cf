#pragma once
// Text and number helpers shared by the whole program: reading fixed-length
// fields, byte limits in the system code page, hexadecimal and octal digits,
// and the one numeric module (numeric test, rounding, format patterns). Every
// number is formatted and parsed with "." as the decimal separator, whatever
// the C/C++ locale or the QLocale default says.
#include <QString>

// Trailing spaces removed, then the text cut before its first NUL. The trim
// comes first, so spaces standing before a NUL remain.
QString RTrimNul(const QString& text);
// The same with leading spaces removed too.
QString TrimNul(const QString& text);

// Byte limits counted in the system ANSI code page (a double-byte character
// counts 2). IsAnsiTooLong is false for an empty text.
bool IsAnsiTooLong(const QString& text, int maxBytes);
// The longest prefix that fits in maxBytes bytes; a double-byte character that
// would be split at the limit is left out whole.
QString LeftAnsi(const QString& text, int maxBytes);

// "" when n < 0, else the decimal digits of n.
QString NumOrEmpty(long n);
// defaultValue when text is empty, not numeric or outside the 32-bit range;
// else the value rounded to an integer with halves to even.
long ValOrDefault(const QString& text, long defaultValue);

// The part after the last "/" or "\"; the whole path when it has neither; ""
// when it ends with one.
QString FileTitleOf(const QString& path);

// Upper-case hexadecimal (octal) digits of the 32-bit value v, padded with
// zeros to width, or its rightmost width digits when longer.
QString HexPad(long v, int width);
QString OctText(long v, int width);

// Numeric test: optional surrounding spaces, an optional sign, digits with at
// most one ".", at least one digit, an optional exponent ("1e3").
// " 9", "-3", "1.5", ".5" are numeric; "", ".", "12a", "1.2.3" are not.
bool IsNumeric(const QString& text);
// The value of a numeric text ("." as separator); 0 with *ok false otherwise.
double ToDouble(const QString& text, bool* ok = nullptr);

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);

// value with exactly `decimals` decimals and "." ("438.50000"); halves of the
// last place round away from zero, as the format patterns do.
QString FormatFixed(double value, int decimals);

// Formats value by a pattern of digit placeholders: "0" a digit that is always
// shown, "#" a digit shown only when significant, one optional "."; other
// characters before or after the placeholders are copied. Examples:
// "#0.00000" -> "438.50000", "0000" -> "0007", "0.0" -> "2.5".
QString FormatPattern(double value, const QString& pattern);
