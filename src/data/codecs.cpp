/*
 * Converts between program values and byte buffers of a radio image: fixed-width text fields,
 * eight-digit frequency text, 16-bit words and 1-based indexes stored as 0-based bytes or words
 * with a "none" value. Every buffer writer checks its field with RangeOk first and returns false
 * without writing when the field does not fit. Text is written either one byte per character in
 * the system ANSI code page or as whole text in ImageCodePage, and is read back in ImageCodePage.
 */
#include "data/codecs.h"

#include "common/formatters.h"
#include "common/textnum.h"

#include "platform/codepage.h"
#include "platform/locale.h"

namespace {

// True when [ofs, ofs + n) lies inside a buffer of `size` bytes.
bool RangeOk(size_t size, long ofs, long n) {
    if (ofs < 0 || n < 0) return false;
    const auto o = static_cast<unsigned long long>(ofs);
    const auto len = static_cast<unsigned long long>(n);
    // Comparing len with size - o instead of o + len with size keeps a large n from overflowing
    // past the check; size 10, ofs 8, n 3 fails because 3 > 2.
    return o <= size && len <= size - o;
}

}  // namespace

int ImageCodePage() {
    const long lcid = platform::SystemDefaultLCID();
    const platform::OsVersion v = platform::GetOsVersion();
    const int major = v.ok ? v.major : 0;
    // Two system locale ids, or an OS major version of 6 or more, select code page 936; an
    // unreadable version counts as major 0.
    if (lcid == 0x404 || lcid == 0x804 || major >= 6) return 936;
    return platform::SystemAnsiCodePage();
}

bool StrToBuf(std::span<uint8_t> buf, long ofs, const QString& text, long n) {
    if (!RangeOk(buf.size(), ofs, n)) return false;
    const int cp = platform::SystemAnsiCodePage();
    QByteArray bytes;
    const long count = std::min<long>(n, text.size());
    for (long i = 0; i < count; ++i) {
        const QByteArray one = platform::EncodeCp(QString(text.at(i)), cp);
        // A character that is not exactly one byte in the ANSI code page rejects the whole text
        // before the buffer is touched.
        if (one.size() != 1) return false;
        bytes.append(one);
    }
    // Text shorter than n is padded with zeros; text longer than n was already cut to n characters
    // above.
    for (long i = 0; i < n; ++i)
        buf[static_cast<size_t>(ofs + i)] = i < bytes.size() ? static_cast<uint8_t>(bytes.at(static_cast<qsizetype>(i))) : uint8_t{0};
    return true;
}

bool StrToBufAnsi(std::span<uint8_t> buf, long ofs, const QString& text, long n) {
    if (!RangeOk(buf.size(), ofs, n)) return false;
    // Unlike StrToBuf this accepts multibyte characters; the encoded bytes are cut at exactly n
    // and padded with zeros.
    const QByteArray bytes = platform::EncodeCp(text, ImageCodePage());
    for (long i = 0; i < n; ++i)
        buf[static_cast<size_t>(ofs + i)] = i < bytes.size() ? static_cast<uint8_t>(bytes.at(static_cast<qsizetype>(i))) : uint8_t{0};
    return true;
}

std::optional<QString> BufToStr(std::span<const uint8_t> buf, long ofs, long n) {
    if (n < 1 || !RangeOk(buf.size(), ofs, n)) return std::nullopt;
    QByteArray work(static_cast<qsizetype>(n), '\0');
    long used = 0;
    for (; used < n; ++used) {
        const uint8_t b = buf[static_cast<size_t>(ofs + used)];
        // A 0x00 or 0xFF byte ends the text; the rest of the work buffer stays NUL, and RTrimNul
        // cuts the decoded text there.
        if (b == 0x00 || b == 0xFF) break;
        work[static_cast<qsizetype>(used)] = static_cast<char>(b);
    }
    QString s = platform::DecodeCp(work, ImageCodePage());
    // Trailing spaces go only when the text filled the field (zeros follow it
    // otherwise), then the text ends at its first NUL.
    s = RTrimNul(s);
    // The result always ends in one NUL character.
    s.append(QChar(0));
    return s;
}

QString FreqToStr8(double mhz) {
    // The value is counted in hundred-thousandths of a MHz and zero-padded to eight digits:
    // 446.00625 gives "44600625", 0.5 gives "00050000".
    const auto u = RoundToInt32(mhz * 100000.0);
    if (!u) return QString();
    if (*u < 0) return QStringLiteral("-") + QString::number(-static_cast<qint64>(*u)).rightJustified(8, QLatin1Char('0'));
    return QString::number(*u).rightJustified(8, QLatin1Char('0'));
}

bool FreqFitsEightDigits(double mhz) {
    const QString digits = FreqToStr8(mhz);
    // Rejects negatives and nine or more digits: 1000 MHz gives "100000000".
    return !digits.isEmpty() && !digits.startsWith(QLatin1Char('-')) && digits.size() <= 8;
}

int MakeWordOr(uint8_t lo, uint8_t hi, int def) {
    // A high byte with its top bit set gives def, so words read here lie in 0..32767.
    if (hi >= 0x80) return def;
    return hi * 256 + lo;
}

bool PutIndex32(std::span<uint8_t> buf, long ofs, long index, long max) {
    if (!RangeOk(buf.size(), ofs, 4)) return false;
    const auto o = static_cast<size_t>(ofs);
    // An index of 0 or less, or above max, is written as four 0xFF bytes; otherwise index - 1 goes
    // little-endian with the top bit of the last byte cleared.
    if (index <= 0 || index > max) {
        for (size_t i = 0; i < 4; ++i) buf[o + i] = 0xFF;
        return true;
    }
    const auto v = static_cast<uint32_t>(index - 1);
    buf[o] = static_cast<uint8_t>(v & 0xFF);
    buf[o + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
    buf[o + 2] = static_cast<uint8_t>((v >> 16) & 0xFF);
    buf[o + 3] = static_cast<uint8_t>((v >> 24) & 0x7F);
    return true;
}

long IndexToWord(long index, long none) {
    if (index <= 0 || index > none) return none;
    return index - 1;
}

int GetIndex16(uint8_t lo, uint8_t hi, long max) {
    // Stored words count from 0: word 4 gives index 5; a word of max or more gives 0.
    const long w = hi * 256L + lo;
    return w < max ? static_cast<int>(w + 1) : 0;
}

int IndexFromValue(long x, long max) { return (x < 0 || x > max) ? 0 : static_cast<int>(x + 1); }

uint8_t IndexToByte(long index, long max) {
    // Byte 255 marks no entry; index 1 is stored as byte 0.
    if (index <= 0 || index > max) return 255;
    return static_cast<uint8_t>(index - 1);
}

// The reverse of IndexToByte: byte 255 reads as 0 whenever max is below 255.
int ByteToIndex(uint8_t b, long max) { return b > max ? 0 : b + 1; }

int IndexFromLong(long x, long max) { return (x < 0 || x > max) ? 0 : static_cast<int>(x + 1); }

// Two upper-case hex digits: 10 gives "0A".
QString ByteToHex2(uint8_t b) { return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper(); }
