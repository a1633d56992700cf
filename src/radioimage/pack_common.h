#pragma once
// Helpers shared by the packers and unpackers of the radio image.
//
// Every record is reached through an ImageRecord: a window of `len` bytes at a
// radio address. Writes and reads outside that window are refused (a packer
// throws, so no packer can write outside its record), and values that do not
// fit their field make the packer fail instead of being cut silently.
//
// Image conventions: frequencies, radio IDs and contact numbers are eight
// decimal digits in four packed BCD bytes, first pair first; other numbers are
// little-endian unless a record says otherwise; texts are cut to the field's
// byte width at a character boundary and zero-padded; a text is read back up
// to the first 00 or FF byte.
#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace pack {

// A value or text that does not fit its image field.
struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ImageRecord {
public:
    ImageRecord(uint32_t addr, uint32_t len);
    uint32_t addr() const { return addr_; }
    uint32_t len() const { return len_; }

    // --- writing ---
    void Byte(uint32_t off, long v);         // 0..255, else PackError
    void Raw(uint32_t off, uint8_t v);       // the byte as it is
    void Fill(uint32_t off, uint32_t n, uint8_t v);
    void Word(uint32_t off, long v);         // 16 bits little-endian, 0..65535
    void WordBE(uint32_t off, long v);       // 16 bits, high byte first, low 16 bits of v
    void Long(uint32_t off, uint32_t v);     // 32 bits little-endian
    // A 32-bit index little-endian; a negative one is "none", FF FF FF FF.
    void Index32(uint32_t off, int32_t v);
    void Bcd8(uint32_t off, long v);         // 0..99999999 as four BCD bytes
    void BcdFreq(uint32_t off, double mhz);  // MHz in 10 Hz units as Bcd8
    // Text in the image code page, trimmed, cut to `width` bytes at a
    // character boundary, zero-padded to `width`.
    void Text(uint32_t off, const QString& text, uint32_t width);
    // One byte per character (system ANSI code page), `pad` beyond the text;
    // a character that needs more than one byte is a PackError. The text is
    // trimmed first unless `trim` is false (then written as stored).
    void Chars(uint32_t off, const QString& text, uint32_t width, uint8_t pad, bool trim = true);
    // Marks the whole record for writing.
    void Mark() const;

    // --- reading ---
    uint8_t At(uint32_t off) const;
    uint16_t Le16(uint32_t off) const;
    uint16_t Be16(uint32_t off) const;
    uint32_t Le32(uint32_t off) const;
    // Eight BCD digits as a number; nullopt when a nibble is above 9.
    std::optional<long> ReadBcd8(uint32_t off) const;
    // A frequency in MHz, nullopt when the digits are not decimal.
    std::optional<double> ReadFreq(uint32_t off) const;
    // Text of at most `width` bytes up to the first 00 or FF, never ending in
    // half a double-byte character, trailing blanks removed.
    QString ReadText(uint32_t off, uint32_t width) const;
    // One character per byte (system ANSI code page), up to 00 or FF.
    QString ReadChars(uint32_t off, uint32_t width) const;

private:
    void Check(uint32_t off, uint32_t n) const;
    uint8_t* Ptr(uint32_t off) const;
    uint32_t addr_;
    uint32_t len_;
};

// Bitmaps: entry n is bit (n mod 8) of byte (n div 8). Set is an OR, so
// building twice gives the same bytes.
bool BitOf(uint32_t bitmap, int n);
void SetBit(uint32_t bitmap, int n);
void ClearBit(uint32_t bitmap, int n);

// The value of a hexadecimal digit (either case), -1 for any other character.
int HexDigitValue(QChar c);

// The field text of a fixed-length text: trailing blanks off, cut at a NUL.
QString FieldText(const QString& s);

// Runs one packer: an exception shows "<tag>Error", clears ImageBuilt and
// leaves the rest of that packer undone.
template <class F>
void RunPacker(const char* tag, F&& body);
void ReportPackerFailure(const char* tag);

template <class F>
void RunPacker(const char* tag, F&& body) {
    try {
        body();
    } catch (const std::exception&) {
        ReportPackerFailure(tag);
    }
}

// True while packers and unpackers run (the scope flag of the configuration).
bool ConfigInScope();

}  // namespace pack
