#pragma once
// Conversions between the tables and the radio image: texts, frequencies as
// eight decimal digits, guarded 16-bit values and record references (1-based
// in memory with 0 for none; 0-based in the image with all ones for none).
//
// The image is given as a span and an address. Every routine checks the
// address range first: a request past the end of the span is an error result
// and touches nothing.
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

// The code page of texts in the radio image: 936 when the system locale is
// Chinese (0x404 or 0x804) or the system version is 6 or later, else the
// system ANSI code page.
int ImageCodePage();

// Writes n bytes at ofs: one byte per character in the system ANSI code page,
// then zeros. Fails, writing nothing, when the range is outside the buffer or
// a character does not encode to a single byte.
bool StrToBuf(std::span<uint8_t> buf, long ofs, const QString& text, long n);

// Writes n bytes at ofs: the text in the image code page, cut at n bytes (also
// inside a double-byte character), then zeros. No terminator of its own.
bool StrToBufAnsi(std::span<uint8_t> buf, long ofs, const QString& text, long n);

// The text of an n-byte field at ofs: bytes up to the first 0x00 or 0xFF,
// decoded in the image code page, trailing spaces trimmed only when the text
// fills the field, followed by one NUL character. nullopt when n < 1 or the
// field is outside the buffer.
std::optional<QString> BufToStr(std::span<const uint8_t> buf, long ofs, long n);

// MHz as a count of 10 Hz steps (halves to even), at least eight digits
// ("44600625" for 446.00625). "" when the count does not fit 32 bits.
QString FreqToStr8(double mhz);
// True when FreqToStr8 gives at most eight digits and no sign: a frequency
// the radio's eight-digit fields hold (0 up to 999.99999 MHz).
bool FreqFitsEightDigits(double mhz);

// hi x 256 + lo, or def when hi is 0x80 or more (an erased field).
int MakeWordOr(uint8_t lo, uint8_t hi, int def);

// Memory to image, 4 bytes little-endian at ofs: index - 1 (top byte masked
// with 0x7F), or FF FF FF FF when index <= 0 or index > max.
bool PutIndex32(std::span<uint8_t> buf, long ofs, long index, long max);

// Memory to image, 2 bytes: index - 1, or `none` when index <= 0 or > none.
long IndexToWord(long index, long none);

// Image to memory, 2 bytes: w = hi x 256 + lo; w < max gives w + 1, else 0.
int GetIndex16(uint8_t lo, uint8_t hi, long max);

// Image to memory: x > max or x < 0 (an erased field read signed) gives 0,
// else x + 1.
int IndexFromValue(long x, long max);

// Memory to image, 1 byte: index - 1, or 255 when index <= 0 or > max.
uint8_t IndexToByte(long index, long max);

// Image to memory, 1 byte: b > max gives 0, else b + 1.
int ByteToIndex(uint8_t b, long max);

// Image to memory, 32-bit value: x < 0 or x > max gives 0, else x + 1.
int IndexFromLong(long x, long max);

// Two upper-case hexadecimal digits ("0A", "FF").
QString ByteToHex2(uint8_t b);
