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
#include <atomic>
#include <cstdint>

namespace platform {

// The private-use character that stands for an undecodable byte b (0x80..0xFF).
constexpr char16_t kRawByteBase = 0xF800;
constexpr bool IsRawByteChar(char16_t c) { return c >= kRawByteBase + 0x80 && c <= kRawByteBase + 0xFF; }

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
// DecodeCpInto for many short texts of one code page (the texts of a table
// of records): the code page's tables are looked up once, and the bytes they
// already know decode inline, with no call.
class CpDecoder {
public:
    explicit CpDecoder(int codePage);
    int codePage() const { return codePage_; }

    // Exactly what DecodeCpInto(data, size, codePage(), out) gives.
    [[gnu::always_inline]] qsizetype Into(const char* data, qsizetype size, char16_t* out) const {
        if (size <= 0) return 0;
        const auto* const begin = reinterpret_cast<const unsigned char*>(data);
        char16_t* o = out;
        if (single_ && Known(begin, begin + size, o) == begin + size) return o - out;
        return DecodeCpInto(data, size, codePage_, out);
    }

    // Decodes from p while the tables know every character; returns where
    // that stopped (end when the text is done) and moves o past the units.
    // Needs a code page with tables (not UTF-8).
    [[gnu::always_inline]] const unsigned char* Known(const unsigned char* p, const unsigned char* end,
                                                     char16_t*& o) const {
        // A pair starts before the last byte. A pair is in pairUnit only once
        // its first byte has been found to be a lead byte, so a unit found
        // there needs no look at that byte first.
        const unsigned char* const last = end - 1;
        while (p < end) {
            const unsigned b = *p;
            if (b >= 0x80 && p < last) {
                const uint16_t u = pairUnit_[unsigned(p[1]) << 8 | b].load(std::memory_order_relaxed);
                if (u != 0) {
                    *o++ = u;
                    p += 2;
                    continue;
                }
            }
            const uint32_t s = single_[b].load(std::memory_order_relaxed);
            if (!(s & kDecodedChar)) break;
            *o++ = char16_t(s & 0xFFFF);
            ++p;
        }
        return p;
    }

    // Marks a single byte's table entry that decodes to the unit in its low
    // 16 bits.
    static constexpr uint32_t kDecodedChar = 0x40000;

private:
    int codePage_;
    // One entry per single byte; one unit per pair, indexed by the pair as a
    // little-endian word (trail byte * 256 + lead byte), 0 where none is
    // known. Both null for UTF-8.
    const std::atomic<uint32_t>* single_ = nullptr;
    const std::atomic<uint16_t>* pairUnit_ = nullptr;
};

// Appends the encoding of text to out (the same bytes EncodeCp gives).
void AppendEncodedCp(QByteArray& out, QStringView text, int codePage);

// True when every character of text has a place in the code page, so that
// EncodeCp writes it as itself and not as '?': a '?' of the text itself and a
// kept byte (see kRawByteBase) count as held.
bool CanEncodeCp(QStringView text, int codePage);

// Byte length of text in the code page (a double-byte character counts 2).
int CpByteLength(const QString& text, int codePage);

// The longest prefix of text whose encoding fits in maxBytes bytes, never
// splitting a character.
QString CpLeftChars(const QString& text, int maxBytes, int codePage);

// True when the byte at bytes[i] starts a double-byte character in codePage.
bool IsCpLeadByte(unsigned char b, int codePage);

}  // namespace platform
