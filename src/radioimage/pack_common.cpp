/*
 * Implements the shared image helpers: each ImageRecord is an address and length inside the buffer
 * returned by ImageBuffer(), and every write or read first passes Check so it stays inside that
 * window. Writers refuse values outside their field's range with PackError, and readers decode
 * little-endian, big-endian, BCD and code-page text back out. The bitmap functions work on the
 * same buffer directly, without a record. RunPacker's failure path ends in ReportPackerFailure,
 * which shows the message and clears ImageBuilt.
 */
#include "radioimage/pack_common.h"

#include "common/textnum.h"
#include "data/codecs.h"
#include "platform/codepage.h"
#include "platform/locale.h"
#include "platform/ui.h"
#include "radioimage/blockmap.h"
#include "radioimage/image.h"

namespace pack {

ImageRecord::ImageRecord(uint32_t addr, uint32_t len) : addr_(addr), len_(len) {
    // The sum is taken in 64 bits so it cannot wrap: addr 0xFFFFFFF0 with len 0x20 would give 0x10
    // in 32 bits and pass.
    if (uint64_t(addr) + len > kImageSize) throw std::out_of_range("record outside the radio image");
}

void ImageRecord::Check(uint32_t off, uint32_t n) const {
    if (uint64_t(off) + n > len_) throw std::out_of_range("field outside its record");
}

// Ptr itself checks nothing; each caller runs Check (or At) before using it.
uint8_t* ImageRecord::Ptr(uint32_t off) const { return ImageBuffer() + addr_ + off; }

void ImageRecord::Byte(uint32_t off, long v) {
    if (v < 0 || v > 255) throw PackError("value does not fit a byte");
    Raw(off, uint8_t(v));
}

void ImageRecord::Raw(uint32_t off, uint8_t v) {
    Check(off, 1);
    *Ptr(off) = v;
}

void ImageRecord::Fill(uint32_t off, uint32_t n, uint8_t v) {
    Check(off, n);
    for (uint32_t i = 0; i < n; ++i) Ptr(off)[i] = v;
}

void ImageRecord::Word(uint32_t off, long v) {
    if (v < 0 || v > 0xFFFF) throw PackError("value does not fit 16 bits");
    Check(off, 2);
    Ptr(off)[0] = uint8_t(v & 0xFF);
    Ptr(off)[1] = uint8_t(v >> 8);
}

// No range check here: only the low 16 bits are kept, so 0x12345 writes 23 45.
void ImageRecord::WordBE(uint32_t off, long v) {
    Check(off, 2);
    Ptr(off)[0] = uint8_t((v >> 8) & 0xFF);
    Ptr(off)[1] = uint8_t(v & 0xFF);
}

void ImageRecord::Long(uint32_t off, uint32_t v) {
    Check(off, 4);
    for (int i = 0; i < 4; ++i) Ptr(off)[i] = uint8_t(v >> (8 * i));
}

// Every negative index, -1 or -5 alike, becomes FF FF FF FF.
void ImageRecord::Index32(uint32_t off, int32_t v) { Long(off, v < 0 ? 0xFFFFFFFFu : uint32_t(v)); }

void ImageRecord::Bcd8(uint32_t off, long v) {
    if (v < 0 || v > 99999999) throw PackError("value does not fit eight digits");
    Check(off, 4);
    long rest = v;
    // Pairs come off the low end into the last byte first: 12345678 is written as 12 34 56 78.
    for (int i = 3; i >= 0; --i) {
        const int pair = int(rest % 100);
        rest /= 100;
        Ptr(off)[i] = uint8_t((pair / 10) << 4 | (pair % 10));
    }
}

void ImageRecord::BcdFreq(uint32_t off, double mhz) {
    if (!FreqFitsEightDigits(mhz)) throw PackError("frequency does not fit eight digits");
    Bcd8(off, FreqToStr8(mhz).toLong());
}

void ImageRecord::Text(uint32_t off, const QString& text, uint32_t width) {
    Check(off, width);
    const int cp = ImageCodePage();
    const QString cut = platform::CpLeftChars(FieldText(text), int(width), cp);
    const QByteArray bytes = platform::EncodeCp(cut, cp);
    // Bytes past the encoded text are zeros, so a shorter text never leaves old bytes behind.
    for (uint32_t i = 0; i < width; ++i) Ptr(off)[i] = i < uint32_t(bytes.size()) ? uint8_t(bytes[i]) : 0;
}

void ImageRecord::Chars(uint32_t off, const QString& text, uint32_t width, uint8_t pad, bool trim) {
    Check(off, width);
    const int cp = platform::SystemAnsiCodePage();
    const QString t = trim ? FieldText(text) : text;
    QByteArray bytes;
    // Characters beyond `width` bytes are dropped, not refused; only a character that needs more
    // than one byte fails.
    for (int i = 0; i < t.size() && uint32_t(bytes.size()) < width; ++i) {
        if (!IsSingleAnsiByte(t.at(i))) throw PackError("character is not a single byte");
        bytes.append(platform::EncodeCp(QString(t.at(i)), cp));
    }
    for (uint32_t i = 0; i < width; ++i) Ptr(off)[i] = i < uint32_t(bytes.size()) ? uint8_t(bytes[i]) : pad;
}

void ImageRecord::Mark() const { MarkTouchedBlocks(addr_, len_); }

uint8_t ImageRecord::At(uint32_t off) const {
    Check(off, 1);
    return *Ptr(off);
}

uint16_t ImageRecord::Le16(uint32_t off) const { return uint16_t(At(off) | At(off + 1) << 8); }
uint16_t ImageRecord::Be16(uint32_t off) const { return uint16_t(At(off) << 8 | At(off + 1)); }

uint32_t ImageRecord::Le32(uint32_t off) const {
    return uint32_t(At(off)) | uint32_t(At(off + 1)) << 8 | uint32_t(At(off + 2)) << 16 |
           uint32_t(At(off + 3)) << 24;
}

std::optional<long> ImageRecord::ReadBcd8(uint32_t off) const {
    long v = 0;
    for (uint32_t i = 0; i < 4; ++i) {
        const uint8_t b = At(off + i);
        // Any nibble above 9, such as an erased FF byte, makes the whole value nullopt rather than
        // a partial number.
        if ((b >> 4) > 9 || (b & 0x0F) > 9) return std::nullopt;
        v = v * 100 + (b >> 4) * 10 + (b & 0x0F);
    }
    return v;
}

std::optional<double> ImageRecord::ReadFreq(uint32_t off) const {
    const auto v = ReadBcd8(off);
    if (!v) return std::nullopt;
    // The digits count 10 Hz units, so 14550000 gives 145.5 MHz.
    return double(*v) / 100000.0;
}

QString ImageRecord::ReadText(uint32_t off, uint32_t width) const {
    Check(off, width);
    const int cp = ImageCodePage();
    QByteArray bytes;
    for (uint32_t i = 0; i < width; ++i) {
        const uint8_t b = At(off + i);
        // 00 and FF both end the text, so a zero-padded field and an erased one read the same way.
        if (b == 0x00 || b == 0xFF) break;
        bytes.append(char(b));
    }
    // Drop a lead byte whose second half lies beyond the field.
    int keep = 0;
    // Steps one character at a time; a lead byte takes two. With bytes 41 and a final lead byte,
    // the step of 2 overruns, so keep stays 1 and the lead byte is cut.
    for (int i = 0; i < bytes.size();) {
        const int step = platform::IsCpLeadByte(uint8_t(bytes[i]), cp) ? 2 : 1;
        if (i + step > bytes.size()) break;
        i += step;
        keep = i;
    }
    bytes.truncate(keep);
    QString s = platform::DecodeCp(bytes, cp);
    return FieldText(s);
}

QString ImageRecord::ReadChars(uint32_t off, uint32_t width) const {
    Check(off, width);
    QByteArray bytes;
    for (uint32_t i = 0; i < width; ++i) {
        const uint8_t b = At(off + i);
        if (b == 0x00 || b == 0xFF) break;
        bytes.append(char(b));
    }
    return platform::DecodeCp(bytes, platform::SystemAnsiCodePage());
}

// Entry 10 is bit 2 of byte 1; these functions do no bounds check on n.
bool BitOf(uint32_t bitmap, int n) { return (ImageBuffer()[bitmap + uint32_t(n / 8)] >> (n % 8)) & 1; }
void SetBit(uint32_t bitmap, int n) { ImageBuffer()[bitmap + uint32_t(n / 8)] |= uint8_t(1u << (n % 8)); }
void ClearBit(uint32_t bitmap, int n) { ImageBuffer()[bitmap + uint32_t(n / 8)] &= uint8_t(~(1u << (n % 8))); }

int HexDigitValue(QChar c) {
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}

QString FieldText(const QString& s) { return RTrimNul(s); }

void ReportPackerFailure(const char* tag) {
    platform::MsgBox(QString::fromLatin1(tag) + QStringLiteral("Error"));
    // Clearing ImageBuilt means the image counts as not built after any packer fails.
    ImageBuilt = 0;
}

bool ConfigInScope() { return CommScope[1] > 0; }

}  // namespace pack
