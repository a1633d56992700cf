#include "data/contactpack.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "data/fileimage.h"
#include "data/progress.h"
#include "data/serialize.h"
#include "platform/codepage.h"
#include "platform/ui.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

QByteArray PackedContacts;
int32_t PackedContactsLen = 0;

void AppendPackedText(QByteArray& buf, QStringView text) {
    platform::AppendEncodedCp(buf, FieldTextView(text), kPackedContactsCodePage);
    buf.append('\0');
}

PackStatus PackOneContact(QByteArray& buf, const ContactInfo& c) {
    if (c.CallType < 0 || c.CallType > 3 || c.Ring < 0 || c.Ring > 3) return PackStatus::BadFields;
    const qsizetype start = buf.size();
    const uint32_t number = static_cast<uint32_t>(c.Number) & 0xFFFFFFu;
    const uint32_t entry = static_cast<uint32_t>(c.EntryNo) & 0xFFFFFu;
    const char head[6] = {static_cast<char>(number & 0xFF),
                          static_cast<char>((number >> 8) & 0xFF),
                          static_cast<char>((number >> 16) & 0xFF),
                          static_cast<char>(entry & 0xFF),
                          static_cast<char>((entry >> 8) & 0xFF),
                          static_cast<char>(c.CallType * 16 + (entry >> 16) + c.Ring * 64)};
    buf.append(QByteArrayView(head, 6));
    for (QStringView t : {c.Name.view(), c.City.view(), c.Callsign.view(), c.State.view(), c.Country.view(),
                          c.Remarks.view()})
        AppendPackedText(buf, t);
    // The spare byte that ends the block must still fit.
    if (buf.size() + 1 > kPackedContactsSize) {
        buf.truncate(start);
        return PackStatus::Overflow;
    }
    return PackStatus::Ok;
}

bool BuildPackedContacts(const ContactTableType& table, bool tick) {
    // Emptied without giving its room back: every save refills it.
    PackedContacts.truncate(0);
    PackedContacts.reserve(kPackedContactsSize);
    for (const ContactInfo& c : table) {
        if (c.Used <= 0) continue;
        if (PackOneContact(PackedContacts, c) != PackStatus::Ok) {
            platform::MsgBox(QStringLiteral("SetContacts_Compression_Error"));
            PackedContactsLen = 0;
            return false;
        }
        if (tick) ProgressTick();
    }
    PackedContacts.append('\0');  // the spare byte
    PackedContactsLen = static_cast<int32_t>(PackedContacts.size());
    return true;
}

namespace {

// Bit k set where p[k] is 0, for the first min(n, 64) bytes from p.
uint64_t ZeroBits(const char* p, int64_t n) {
    uint64_t bits = 0;
#if defined(__SSE2__)
    if (n >= 64) {
        const __m128i zero = _mm_setzero_si128();
        for (int k = 0; k < 4; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            bits |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)))) << (16 * k);
        }
        return bits;
    }
#endif
    for (int64_t k = 0; k < n && k < 64; ++k)
        if (p[k] == 0) bits |= uint64_t(1) << k;
    return bits;
}

// Finds the 0 bytes that end the texts of a block, 64 bytes at a time: a
// contact's six texts mostly lie within one or two such windows.
class TextEnds {
public:
    TextEnds(const char* block, int32_t len) : block_(block), len_(len) {}

    // The first N 0 bytes at or after from, in order, into at; false when
    // the block holds fewer.
    template <size_t N>
    bool Next(int32_t from, int32_t (&at)[N]) {
        if (from < 0 || from > len_) return false;
        if (from < start_ || from >= start_ + 64) Load(from);
        uint64_t bits = bits_ & (~uint64_t(0) << (from - start_));
        for (int32_t& end : at) {
            while (bits == 0) {
                if (start_ + 64 >= len_) return false;
                Load(start_ + 64);
                bits = bits_;
            }
            end = static_cast<int32_t>(start_ + std::countr_zero(bits));
            bits &= bits - 1;
        }
        return true;
    }

private:
    void Load(int64_t from) {
        start_ = from;
        bits_ = ZeroBits(block_ + from, len_ - from);
    }

    const char* block_;
    int32_t len_;
    int64_t start_ = -100;  // no window yet
    uint64_t bits_ = 0;
};

// The record a contact starts from: unused, its texts blank.
const ContactInfo& BlankContact() {
    static const ContactInfo blank;
    return blank;
}

bool ReadContact(const char* block, int32_t len, TextEnds& ends, const platform::CpDecoder& decoder, int32_t& pos,
                 ContactInfo& out) {
    if (pos < 0 || len - pos < 6) return false;
    int32_t at[6];
    if (!ends.Next(pos + 6, at)) return false;
    const int32_t p = at[5] + 1;
    const auto* b = reinterpret_cast<const unsigned char*>(block + pos);
    // Every field is set in place, the texts decoded straight into their
    // fields, so nothing of an older record read over survives.
    const ContactInfo& blank = BlankContact();
    out.Reserved5 = blank.Reserved5;
    out.Reserved7 = blank.Reserved7;
    out.Reserved11 = blank.Reserved11;
    out.Reserved13 = blank.Reserved13;
    out.Reserved15 = blank.Reserved15;
    out.Reserved17 = blank.Reserved17;
    out.Reserved18 = blank.Reserved18;
    out.Number = b[0] + b[1] * 256 + b[2] * 65536;
    out.EntryNo = b[3] + b[4] * 256 + (b[5] & 15) * 65536;
    out.CallType = static_cast<int16_t>((b[5] / 16) & 3);
    out.Ring = static_cast<int16_t>((b[5] / 64) & 3);
    out.Used = 1;
    recordio::DecodeInto(out.Name, block + pos + 6, at[0] - (pos + 6), decoder);
    recordio::DecodeInto(out.City, block + at[0] + 1, at[1] - at[0] - 1, decoder);
    recordio::DecodeInto(out.Callsign, block + at[1] + 1, at[2] - at[1] - 1, decoder);
    recordio::DecodeInto(out.State, block + at[2] + 1, at[3] - at[2] - 1, decoder);
    recordio::DecodeInto(out.Country, block + at[3] + 1, at[4] - at[3] - 1, decoder);
    recordio::DecodeInto(out.Remarks, block + at[4] + 1, at[5] - at[4] - 1, decoder);
    pos = p;
    return true;
}

}  // namespace

bool UnpackContact(const char* block, int32_t len, int32_t& pos, ContactInfo& out) {
    TextEnds ends(block, len);
    return ReadContact(block, len, ends, platform::CpDecoder(kPackedContactsCodePage), pos, out);
}

UnpackResult LoadPackedContacts(const char* block, int32_t len, int32_t count, ContactTableType& table,
                                bool tick) {
    int32_t pos = 0;
    TextEnds ends(block, len);
    const platform::CpDecoder decoder(kPackedContactsCodePage);
    // The table's own records: looked up once, not per contact.
    ContactInfo* const rows = &*table.begin();
    for (int32_t i = 0; i < count; ++i) {
        // Only the spare byte (or nothing) left: the block ended early.
        if (len - pos <= 1) {
            for (int32_t k = i; k < count; ++k) rows[k] = BlankContact();
            return UnpackResult::ShortBlock;
        }
        if (!ReadContact(block, len, ends, decoder, pos, rows[i])) return UnpackResult::Error;
        if (tick) ProgressTick();
    }
    // More than the declared contacts and the spare byte: the count is wrong.
    if (len - pos > 1) return UnpackResult::Error;
    return UnpackResult::Ok;
}
