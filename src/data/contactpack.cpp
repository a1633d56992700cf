#include "data/contactpack.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "data/fileimage.h"
#include "data/progress.h"
#include "data/serialize.h"
#include "platform/codepage.h"
#include "platform/ui.h"

QByteArray PackedContacts;
int32_t PackedContactsLen = 0;

void AppendPackedText(QByteArray& buf, const QString& text) {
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
    for (const QString* t : {&c.Name.raw(), &c.City.raw(), &c.Callsign.raw(), &c.State.raw(), &c.Country.raw(),
                             &c.Remarks.raw()})
        AppendPackedText(buf, *t);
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

// The bytes from pos up to the next 0 byte inside the block; false when no 0
// byte follows. pos moves past the 0 byte.
bool NextPackedBytes(const char* block, int32_t len, int32_t& pos, const char*& start, int32_t& n) {
    if (pos < 0 || pos >= len) return false;
    start = block + pos;
    const char* const end = block + len;
    const char* p = start;
    // The texts are a few bytes long: looking at eight bytes at a time, with
    // no call, finds their ends faster than memchr does.
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t kOnes = 0x0101010101010101ull;
        constexpr uint64_t kHighs = 0x8080808080808080ull;
        for (; end - p >= 8; p += 8) {
            uint64_t v;
            std::memcpy(&v, p, 8);
            // The lowest marked byte is the first 0 byte.
            const uint64_t zeros = (v - kOnes) & ~v & kHighs;
            if (zeros != 0) {
                p += std::countr_zero(zeros) / 8;
                n = static_cast<int32_t>(p - start);
                pos += n + 1;
                return true;
            }
        }
    }
    const void* nul = std::memchr(p, 0, static_cast<size_t>(end - p));
    if (!nul) return false;
    n = static_cast<int32_t>(static_cast<const char*>(nul) - start);
    pos += n + 1;
    return true;
}

QString DecodePacked(const char* start, int32_t n) {
    return platform::DecodeCp(start, n, kPackedContactsCodePage);
}

// The record a contact starts from: unused, its texts blank. Its copies
// share their padding texts, so assigning it allocates nothing.
const ContactInfo& BlankContact() {
    static const ContactInfo blank;
    return blank;
}

// Decodes packed bytes straight into a fixed-length field.
template <int N>
void SetPackedField(FixedText<N>& field, const char* start, int32_t n) {
    recordio::DecodeInto(field, start, n, kPackedContactsCodePage);
}

}  // namespace

bool ReadPackedString(const char* block, int32_t len, int32_t& pos, QString& out) {
    const char* start = nullptr;
    int32_t n = 0;
    if (!NextPackedBytes(block, len, pos, start, n)) return false;
    out = DecodePacked(start, n);
    return true;
}

bool UnpackContact(const char* block, int32_t len, int32_t& pos, ContactInfo& out) {
    if (pos < 0 || len - pos < 6) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(block + pos);
    int32_t p = pos + 6;
    std::array<const char*, 6> starts{};
    std::array<int32_t, 6> lens{};
    for (int k = 0; k < 6; ++k)
        if (!NextPackedBytes(block, len, p, starts[k], lens[k])) return false;
    // Every field is set, the texts straight into the record's own storage:
    // a table read over an old one neither frees nor allocates them.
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
    SetPackedField(out.Name, starts[0], lens[0]);
    SetPackedField(out.City, starts[1], lens[1]);
    SetPackedField(out.Callsign, starts[2], lens[2]);
    SetPackedField(out.State, starts[3], lens[3]);
    SetPackedField(out.Country, starts[4], lens[4]);
    SetPackedField(out.Remarks, starts[5], lens[5]);
    pos = p;
    return true;
}

UnpackResult LoadPackedContacts(const char* block, int32_t len, int32_t count, ContactTableType& table,
                                bool tick) {
    int32_t pos = 0;
    for (int32_t i = 0; i < count; ++i) {
        // Only the spare byte (or nothing) left: the block ended early.
        if (len - pos <= 1) {
            for (int32_t k = i; k < count; ++k) table[k] = BlankContact();
            return UnpackResult::ShortBlock;
        }
        if (!UnpackContact(block, len, pos, table[i])) return UnpackResult::Error;
        if (tick) ProgressTick();
    }
    // More than the declared contacts and the spare byte: the count is wrong.
    if (len - pos > 1) return UnpackResult::Error;
    return UnpackResult::Ok;
}
