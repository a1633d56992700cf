#pragma once
// Text helpers shared by the whole program: reading fixed-length fields, byte
// limits in the system code page and file titles. The numbers and value texts
// are in common/formatters.h.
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
// True when the character is written as exactly one byte of the system ANSI
// code page: what a one-byte-per-character text field of the radio takes.
bool IsSingleAnsiByte(QChar c);

// The part after the last "/" or "\"; the whole path when it has neither; ""
// when it ends with one.
QString FileTitleOf(const QString& path);
