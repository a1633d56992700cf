#pragma once
// Conversion between Unicode text and the byte code pages the program meets at
// its boundaries: 936 (Simplified Chinese), 950 (Traditional Chinese) and 1252
// (Western). Invalid or unmappable input never fails: bytes that cannot be
// decoded become U+FFFD, characters that cannot be encoded become '?'.
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform {

QByteArray EncodeCp(const QString& text, int codePage);
QString DecodeCp(const QByteArray& bytes, int codePage);
QString DecodeCp(const char* data, qsizetype size, int codePage);
// DecodeCp padded with spaces to at least width characters.
QString DecodeCpPadded(const char* data, qsizetype size, int codePage, qsizetype width);
// The fast part of DecodeCp: decodes into out, which has room for size
// units, and returns the number of units written, or -1 when the bytes need
// the general conversion (DecodeCp). Where it decodes, it gives exactly the
// units DecodeCp gives.
qsizetype DecodeCpInto(const char* data, qsizetype size, int codePage, char16_t* out);
// Appends the encoding of text to out (the same bytes EncodeCp gives).
void AppendEncodedCp(QByteArray& out, QStringView text, int codePage);

// Byte length of text in the code page (a double-byte character counts 2).
int CpByteLength(const QString& text, int codePage);

// The longest prefix of text whose encoding fits in maxBytes bytes, never
// splitting a character.
QString CpLeftChars(const QString& text, int maxBytes, int codePage);

// True when the byte at bytes[i] starts a double-byte character in codePage.
bool IsCpLeadByte(unsigned char b, int codePage);

}  // namespace platform
