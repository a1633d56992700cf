#pragma once
// Conversion between Unicode text and the byte code pages the program meets at
// its boundaries: 936 (Simplified Chinese), 950 (Traditional Chinese) and 1252
// (Western). Invalid or unmappable input never fails: characters that cannot
// be encoded become '?'. No byte is lost on the way in: the five bytes that
// 1252 leaves undefined decode to U+0081, U+008D, U+008F, U+0090 and U+009D,
// 0x80 in 936 to the euro sign, and any other byte that cannot be decoded
// where it stands (a lone lead byte, a byte no character starts with) to one
// private-use character of its own, U+F880..U+F8FF for 0x80..0xFF. Each of
// these encodes back to its byte, so text decoded and encoded again keeps
// every byte it was read from.
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform {

// The private-use character that stands for an undecodable byte b (0x80..0xFF).
constexpr char16_t kRawByteBase = 0xF800;
constexpr bool IsRawByteChar(char16_t c) { return c >= kRawByteBase + 0x80 && c <= kRawByteBase + 0xFF; }

QByteArray EncodeCp(const QString& text, int codePage);
QString DecodeCp(const QByteArray& bytes, int codePage);
QString DecodeCp(const char* data, qsizetype size, int codePage);
// DecodeCp padded with spaces to at least width characters.
QString DecodeCpPadded(const char* data, qsizetype size, int codePage, qsizetype width);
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
