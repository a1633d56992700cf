#include "data/contactpack.h"

#include <cstring>

#include "data/fileimage.h"
#include "data/progress.h"
#include "platform/codepage.h"
#include "platform/ui.h"

QByteArray PackedContacts;
int32_t PackedContactsLen = 0;

namespace {

bool IsAscii(QStringView s) {
    for (QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}

}  // namespace

void AppendPackedText(QByteArray& buf, const QString& text) {
    const QStringView s = FieldTextView(text);
    if (IsAscii(s)) {
        for (QChar c : s) buf.append(static_cast<char>(c.unicode()));
    } else {
        buf.append(platform::EncodeCp(s.toString(), kPackedContactsCodePage));
    }
    buf.append('\0');
}

PackStatus PackOneContact(QByteArray& buf, const ContactInfo& c) {
    if (c.CallType < 0 || c.CallType > 3 || c.Ring < 0 || c.Ring > 3) return PackStatus::BadFields;
    const qsizetype start = buf.size();
    const uint32_t number = static_cast<uint32_t>(c.Number) & 0xFFFFFFu;
    const uint32_t entry = static_cast<uint32_t>(c.EntryNo) & 0xFFFFFu;
    buf.append(static_cast<char>(number & 0xFF));
    buf.append(static_cast<char>((number >> 8) & 0xFF));
    buf.append(static_cast<char>((number >> 16) & 0xFF));
    buf.append(static_cast<char>(entry & 0xFF));
    buf.append(static_cast<char>((entry >> 8) & 0xFF));
    buf.append(static_cast<char>(c.CallType * 16 + (entry >> 16) + c.Ring * 64));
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
    PackedContacts.clear();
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

bool ReadPackedString(const char* block, int32_t len, int32_t& pos, QString& out) {
    if (pos < 0 || pos >= len) return false;
    const char* start = block + pos;
    const void* nul = std::memchr(start, 0, static_cast<size_t>(len - pos));
    if (!nul) return false;
    const int32_t n = static_cast<int32_t>(static_cast<const char*>(nul) - start);
    bool ascii = true;
    for (int32_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(start[i]) >= 0x80) {
            ascii = false;
            break;
        }
    out = ascii ? QString::fromLatin1(start, n)
                : platform::DecodeCp(QByteArray(start, n), kPackedContactsCodePage);
    pos += n + 1;
    return true;
}

bool UnpackContact(const char* block, int32_t len, int32_t& pos, ContactInfo& out) {
    if (pos < 0 || len - pos < 6) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(block + pos);
    int32_t p = pos + 6;
    std::array<QString, 6> texts;
    for (QString& t : texts)
        if (!ReadPackedString(block, len, p, t)) return false;
    ContactInfo c;
    c.Number = b[0] + b[1] * 256 + b[2] * 65536;
    c.EntryNo = b[3] + b[4] * 256 + (b[5] & 15) * 65536;
    c.CallType = static_cast<int16_t>((b[5] / 16) & 3);
    c.Ring = static_cast<int16_t>((b[5] / 64) & 3);
    c.Used = 1;
    c.Name = texts[0];
    c.City = texts[1];
    c.Callsign = texts[2];
    c.State = texts[3];
    c.Country = texts[4];
    c.Remarks = texts[5];
    out = std::move(c);
    pos = p;
    return true;
}

UnpackResult LoadPackedContacts(const char* block, int32_t len, int32_t count, ContactTableType& table,
                                bool tick) {
    int32_t pos = 0;
    for (int32_t i = 0; i < count; ++i) {
        // Only the spare byte (or nothing) left: the block ended early.
        if (len - pos <= 1) {
            for (int32_t k = i; k < count; ++k) table[k].Used = 0;
            return UnpackResult::ShortBlock;
        }
        if (!UnpackContact(block, len, pos, table[i])) return UnpackResult::Error;
        if (tick) ProgressTick();
    }
    return UnpackResult::Ok;
}
