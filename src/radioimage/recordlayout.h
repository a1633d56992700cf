#pragma once
// Every radio record is described once: a descriptor with the record's size
// and a function template that names each field with its offset and codec,
//
//   struct PersonRecord {
//       static constexpr uint32_t kSize = 32;
//       template <class W, class R>
//       static void Fields(W& w, R& p) {
//           w.Bcd8(0, p.RadioId, Bad::Refuse);  // not decimal: no radio ID
//           w.Byte(4, p.ColourCode, Below{16});
//           w.Text(5, p.Name, 16, 1);
//       }
//   };
//
// PackRecord walks it with a Packer, which writes each field into the
// record's bytes (R is const there), UnpackRecord with an Unpacker, which
// reads them back. Whatever is not a plain inverse stands beside its field:
// every codec refuses (PackError) a value that does not fit its bytes, and
// the rules after a field change a value on its way into the image (write)
// or out of it (read). Fields are walked in the order listed; a field whose
// reading depends on another one is listed after it.
#include <QString>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "data/codecs.h"
#include "radioimage/blockmap.h"
#include "radioimage/pack_common.h"

namespace pack {

// A number field of the image whose digits are not decimal reads as 0, keeps
// the table's value, or refuses the whole record.
enum class Bad { Zero, Keep, Refuse };

// Padding of a one-byte-per-character text: zeros, spaces, or spaces unless
// the text is empty (then zeros).
enum class Pad { Zero, Space, SpaceUnlessEmpty };

// Rules beside a field. read() maps the value in the image to the table's,
// write() the table's value to what the image gets; a rule has either or
// both.
struct Below {  // a value from n up reads as 0
    long n;
    long read(long v) const { return v < n ? v : 0; }
};
struct LowBits {  // only the low bits are read
    int bits;
    long read(long v) const { return v & ((1L << bits) - 1); }
};
struct InRangeOr {  // outside lo..hi: `other`, both ways
    long lo, hi, other;
    long read(long v) const { return v >= lo && v <= hi ? v : other; }
    long write(long v) const { return read(v); }
};
template <class F>
struct OnRead {
    F f;
    long read(long v) const { return f(v); }
};
template <class F>
struct OnWrite {
    F f;
    long write(long v) const { return f(v); }
};

// A bit field of a byte: `width` bits from `shift`. Packing refuses a value
// that does not fit the width; reading takes `readWidth` bits.
template <class T>
struct BitField {
    T& field;
    int shift;
    int width;
    int readWidth;
};
template <class T>
BitField<T> Bits(T& field, int shift, int width) {
    return {field, shift, width, width};
}
// A field the radio reads with fewer bits than it is checked against.
template <class T>
BitField<T> BitsReadAs(T& field, int shift, int width, int readWidth) {
    return {field, shift, width, readWidth};
}

// What a member list does with an entry that names nothing on the way in:
// stop there, or leave it out and go on.
enum class Gaps { Stop, Skip };

// The walker of a record's fields: a packer (kPack) or an unpacker.
template <bool kPack>
class RecordWalker {
public:
    static constexpr bool kPacking = kPack;
    using Record = std::conditional_t<kPack, ImageRecord, const ImageRecord>;

    explicit RecordWalker(Record& r) : r_(r) {}
    Record& rec() const { return r_; }
    // False once a field refused the record being read.
    bool ok() const { return ok_; }

    // One byte, 0..255.
    template <class T, class... Rules>
    void Byte(uint32_t off, T& v, const Rules&... rules) {
        if constexpr (kPack)
            r_.Byte(off, Apply<true>(long(v), rules...));
        else
            v = As<T>(Apply<false>(r_.At(off), rules...));
    }
    // A little-endian word, 0..65535.
    template <class T, class... Rules>
    void Word(uint32_t off, T& v, const Rules&... rules) {
        if constexpr (kPack)
            r_.Word(off, Apply<true>(long(v), rules...));
        else
            v = As<T>(Apply<false>(r_.Le16(off), rules...));
    }
    // A signed field that holds the record's little-endian word as read: it
    // goes back as the same 16 bits, so whatever was read packs again.
    template <class T>
    void Word16(uint32_t off, T& v) {
        if constexpr (kPack)
            r_.Word(off, uint16_t(v));
        else
            v = As<T>(int16_t(r_.Le16(off)));
    }
    // A big-endian word: the low 16 bits of the value.
    template <class T>
    void WordBE(uint32_t off, T& v) {
        if constexpr (kPack)
            r_.WordBE(off, long(v));
        else
            v = As<T>(r_.Be16(off));
    }
    // Eight decimal digits in four BCD bytes, first pair first.
    template <class T>
    void Bcd8(uint32_t off, T& v, Bad bad) {
        if constexpr (kPack) {
            r_.Bcd8(off, long(v));
        } else if (const auto n = r_.ReadBcd8(off)) {
            v = As<T>(*n);
        } else {
            Miss(v, bad);
        }
    }
    // A frequency in MHz as eight BCD digits of 10 Hz.
    template <class T>
    void Freq(uint32_t off, T& v, Bad bad) {
        if constexpr (kPack) {
            r_.BcdFreq(off, double(v));
        } else if (const auto f = r_.ReadFreq(off)) {
            v = *f;
        } else {
            Miss(v, bad);
        }
    }
    // A tone in hertz as a word of 0.1 Hz (halves to even).
    template <class T>
    void Tone(uint32_t off, T& v) {
        if constexpr (kPack) {
            const double t = std::nearbyint(double(v) * 10.0);
            if (!(t >= 0 && t <= 65535)) throw PackError("tone does not fit 16 bits");
            r_.Word(off, long(t));
        } else {
            v = r_.Le16(off) / 10.0;
        }
    }
    // An image-code-page text of `width` bytes, then `zeros` bytes of 0.
    template <class T>
    void Text(uint32_t off, T& v, uint32_t width, uint32_t zeros) {
        if constexpr (kPack) {
            r_.Text(off, v, width);
            if (zeros > 0) r_.Fill(off + width, zeros, 0);
        } else {
            v = r_.ReadText(off, width);
        }
    }
    // One byte per character in the system code page, padded; the text is
    // trimmed first unless `trim` is false.
    template <class T>
    void Chars(uint32_t off, T& v, uint32_t width, Pad pad, bool trim = true) {
        if constexpr (kPack) {
            const QString& text = v;
            const bool zeros = pad == Pad::Zero || (pad == Pad::SpaceUnlessEmpty && FieldText(text).isEmpty());
            r_.Chars(off, text, width, zeros ? 0 : 0x20, trim);
        } else {
            v = r_.ReadChars(off, width);
        }
    }
    // A 1-based reference in one byte: number - 1, FF for none (0 or beyond
    // 255). Reading: a byte above readMax is none.
    template <class T, class... Rules>
    void IndexByte(uint32_t off, T& v, long readMax, const Rules&... rules) {
        if constexpr (kPack)
            r_.Raw(off, IndexToByte(Apply<true>(long(v), rules...), 255));
        else
            v = As<T>(Apply<false>(ByteToIndex(r_.At(off), readMax), rules...));
    }
    // A 1-based reference in a little-endian word: number - 1, `none` for
    // none (0 or beyond `none`). Reading: a word above readMax is none.
    template <class T>
    void IndexWord(uint32_t off, T& v, long none, long readMax) {
        if constexpr (kPack)
            r_.Word(off, IndexToWord(long(v), none));
        else
            v = As<T>(IndexFromValue(r_.Le16(off), readMax));
    }
    // Bit fields sharing the byte at off; bits no field names are 0.
    template <class... T>
    void BitByte(uint32_t off, const BitField<T>&... bits) {
        if constexpr (kPack) {
            long byte = 0;
            ((byte |= BitValue(bits)), ...);
            r_.Byte(off, byte);
        } else {
            const uint8_t byte = r_.At(off);
            ((bits.field = As<T>((byte >> bits.shift) & ((1 << bits.readWidth) - 1))), ...);
        }
    }
    // Bytes the record always holds: `n` bytes of `value`, not read back.
    void Fill(uint32_t off, uint32_t n, uint8_t value) {
        if constexpr (kPack) r_.Fill(off, n, value);
    }
    // A member list: `capacity` entries of `width` bytes (1, 2 or 4,
    // little-endian) from off, the first `count` of them the members, the
    // rest FF. Packing refuses a count outside 0..capacity and a member that
    // does not fit (a negative member of 4 bytes is none, FF FF FF FF);
    // reading takes the entries below `limit` and stops at the first other
    // one or leaves it out.
    template <class C, class A>
    void Members(uint32_t off, C& count, A& items, int capacity, uint32_t width, long limit, Gaps gaps) {
        if constexpr (kPack) {
            if (count < 0 || count > capacity) throw PackError("member count out of range");
            for (int k = 0; k < capacity; ++k) {
                const uint32_t at = off + width * uint32_t(k);
                if (k < count)
                    PutMember(at, width, long(items[size_t(k)]));
                else
                    r_.Fill(at, width, 0xFF);
            }
        } else {
            int n = 0;
            for (int k = 0; k < capacity; ++k) {
                const uint32_t at = off + width * uint32_t(k);
                const uint32_t v = width == 1 ? r_.At(at) : width == 2 ? r_.Le16(at) : r_.Le32(at);
                if (v >= uint32_t(limit)) {
                    if (gaps == Gaps::Stop) break;
                    continue;
                }
                items[size_t(n++)] = As<typename A::value_type>(v);
            }
            count = As<C>(n);
        }
    }
    // A field with a codec of its own: codec.Put(record, off, value) and
    // codec.Get(record, off, value).
    template <class T, class Codec>
    void Custom(uint32_t off, T& v, const Codec& codec) {
        if constexpr (kPack)
            codec.Put(r_, off, v);
        else
            codec.Get(r_, off, v);
    }

private:
    template <class T, class V>
    static std::remove_cvref_t<T> As(V v) {
        return static_cast<std::remove_cvref_t<T>>(v);
    }
    // One rule's write() (kWrite) or read() step; none leaves the value.
    template <bool kWrite, class R>
    static long Step(long v, const R& r) {
        if constexpr (kWrite && requires { r.write(v); })
            return r.write(v);
        else if constexpr (!kWrite && requires { r.read(v); })
            return r.read(v);
        else
            return v;
    }
    // The rules' steps, in turn.
    template <bool kWrite, class... Rules>
    static long Apply(long v, const Rules&... rules) {
        ((v = Step<kWrite>(v, rules)), ...);
        return v;
    }
    template <class T>
    static long BitValue(const BitField<T>& b) {
        const long v = long(b.field);
        if (v < 0 || v >= (1L << b.width)) throw PackError("field does not fit its bits");
        return v << b.shift;
    }
    template <class T>
    void Miss(T& v, Bad bad) {
        if (bad == Bad::Zero) v = T();
        if (bad == Bad::Refuse) ok_ = false;
    }
    void PutMember(uint32_t at, uint32_t width, long v) {
        if (width == 1) {
            r_.Byte(at, v);
        } else if (width == 2) {
            r_.Word(at, v);
        } else {
            r_.Index32(at, int32_t(v));
        }
    }

    Record& r_;
    bool ok_ = true;
};

using Packer = RecordWalker<true>;
using Unpacker = RecordWalker<false>;

// Writes a record's fields at addr.
template <class Desc, class R, class... Args>
void PackRecord(uint32_t addr, const R& rec, Args&&... args) {
    ImageRecord r(addr, Desc::kSize);
    Packer w(r);
    Desc::Fields(w, rec, std::forward<Args>(args)...);
}

// Reads a record's fields from addr; false, leaving rec as it was, when a
// field refused the record. Further arguments go to Fields as they are.
template <class Desc, class R, class... Args>
bool UnpackRecord(uint32_t addr, R& rec, Args&&... args) {
    const ImageRecord r(addr, Desc::kSize);
    Unpacker w(r);
    R read = rec;
    Desc::Fields(w, read, std::forward<Args>(args)...);
    if (!w.ok()) return false;
    rec = std::move(read);
    return true;
}

// Marks the blocks a write sends of a record at addr: the whole record
// unless its descriptor names the parts (Desc::Mark).
template <class Desc>
void MarkRecord(uint32_t addr) {
    if constexpr (requires { Desc::Mark(addr); })
        Desc::Mark(addr);
    else
        MarkTouchedBlocks(addr, Desc::kSize);
}

// A list whose entries have a bitmap bit each (set = used), entry i's record
// at addrOf(i). Packing writes the bit and the record of every used entry
// and, with `mark`, marks the record; reading takes Used from the bit and
// reads the record of a used entry, which becomes unused when the record is
// refused.
template <class Desc, class List, class AddrOf, class... Args>
void PackUsedRecords(const List& list, uint32_t bitmap, AddrOf addrOf, bool mark, const Args&... args) {
    for (int i = 0; i < int(list.size()); ++i) {
        const auto& e = list[i];
        if (e.Used <= 0) continue;
        SetBit(bitmap, i);
        PackRecord<Desc>(addrOf(i), e, args...);
        if (mark) MarkRecord<Desc>(addrOf(i));
    }
}
// The packer of such a list as a whole, run under `tag`: the records, and
// with them the bitmap's first bitmapBytes bytes when the area group `area`
// is to be marked.
template <class Desc, class List, class AddrOf>
void PackUsedList(const char* tag, const List& list, uint32_t bitmap, uint32_t bitmapBytes, AddrOf addrOf, int area) {
    RunPacker(tag, [&] {
        const bool mark = ShouldMarkArea(EpmAreaFlags[area]);
        PackUsedRecords<Desc>(list, bitmap, addrOf, mark);
        if (mark) MarkTouchedBlocks(bitmap, bitmapBytes);
    });
}
template <class Desc, class List, class AddrOf, class... Args>
void UnpackUsedRecords(List& list, uint32_t bitmap, AddrOf addrOf, const Args&... args) {
    for (int i = 0; i < int(list.size()); ++i) {
        auto& e = list[i];
        e.Used = BitOf(bitmap, i) ? 1 : 0;
        if (e.Used != 0 && !UnpackRecord<Desc>(addrOf(i), e, args...)) e.Used = 0;
    }
}

}  // namespace pack
