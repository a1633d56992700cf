// Radio IDs, zones and digital contacts.
#include <vector>

#include "common/featureflags.h"
#include "data/dataset.h"
#include "data/names.h"
#include "data/refs.h"
#include "radioimage/blockmap.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"
#include "radioimage/recordlayout.h"

using pack::Bad;
using pack::Below;
using pack::ImageRecord;

namespace {

// Radio-ID record, 32 bytes at 0x2580000 + 32i; bitmap 0x24C1320 (set = used).
struct PersonRecord {
    static constexpr uint32_t kSize = 32;
    template <class W, class P>
    static void Fields(W& w, P& p) {
        w.Bcd8(0, p.RadioId, Bad::Refuse);  // not decimal: no usable radio ID
        w.Byte(4, p.ColourCode, Below{16});
        w.Text(5, p.Name, 16, 1);
    }
};

// Zone: a name record of 32 bytes at 0x2540000 + 32z and a member list of 16
// little-endian words at 0x1000000 + 512z (0-based channel positions, FFFF
// empty); bitmap 0x24C1300.
struct ZoneNameRecord {
    static constexpr uint32_t kSize = 32;
    template <class W, class Z>
    static void Fields(W& w, Z& z) {
        w.Text(0, z.Name, 16, 1);
    }
};
struct ZoneMembersRecord {
    static constexpr uint32_t kSize = 32;
    template <class W, class Z>
    static void Fields(W& w, Z& z) {
        // a member naming no channel is left out: the gaps close up
        w.Members(0, z.Members.Count, z.Members.Members, kZoneMemberCount, 2, kChannelCount, pack::Gaps::Skip);
    }
};

// Ring settings 2 and 3 (vibration) reach the radio only with the feature on;
// without it they are 0, both ways.
struct RingRule {
    bool vibration;
    long read(long v) const { return !vibration && v > 1 ? 0 : v; }
    long write(long v) const { return read(v); }
};

// Contact record, 100 bytes at imap::ContactAddr(r); slot n (4 bytes LE at
// 0x2600000 + 4n) names the record of contact n, FF FF FF FF when unused;
// bitmap of 10000 bits at 0x2640000 with a clear bit for a used contact.
struct ContactRecord {
    static constexpr uint32_t kSize = 100;
    template <class W, class C>
    static void Fields(W& w, C& c, bool vibration) {
        w.Byte(0, c.CallType);
        w.Text(1, c.Name, 16, 2);
        w.Text(19, c.City, 15, 1);
        w.Bcd8(35, c.Number, Bad::Refuse);  // not decimal: no contact
        w.Byte(39, c.Ring, RingRule{vibration});
        w.Text(40, c.Callsign, 8, 1);
        w.Text(49, c.State, 16, 1);
        w.Text(66, c.Country, 16, 1);
        w.Text(83, c.Remarks, 16, 1);
    }
};

bool ContactVibrationFlag() { return InitExtFlags[8] != 0; }

}  // namespace

// --- radio IDs ---

void SetCommDataByPerson() {
    pack::PackUsedList<PersonRecord>("SetCommDataByPerson", Data.PersonTable, imap::kPersonBitmap, 32, imap::PersonAddr,
                                     1);
}

void GetPersonFromCommData() {
    pack::UnpackUsedRecords<PersonRecord>(Data.PersonTable, imap::kPersonBitmap, imap::PersonAddr);
}

// --- zones ---

void SetCommDataByZone() {
    pack::RunPacker("SetCommDataByZone", [] {
        const bool mark = ShouldMarkArea(EpmAreaFlags[2]);
        for (int z = 0; z < kZoneCount; ++z) {
            const ZoneInfo& zi = Data.ZoneTable[z];
            if (zi.Used <= 0) continue;
            pack::SetBit(imap::kZoneBitmap, z);
            pack::PackRecord<ZoneNameRecord>(imap::ZoneNameAddr(z), zi);
            pack::PackRecord<ZoneMembersRecord>(imap::ZoneMembersAddr(z), zi);
            if (mark) {
                MarkTouchedBlocks(imap::ZoneNameAddr(z), ZoneNameRecord::kSize);
                MarkTouchedBlocks(imap::ZoneMembersAddr(z), ZoneMembersRecord::kSize);
            }
        }
        if (mark) MarkTouchedBlocks(imap::kZoneBitmap, 2);
    });
}

void GetZoneFromCommData() {
    for (int z = 0; z < kZoneCount; ++z) {
        ZoneInfo& zi = Data.ZoneTable[z];
        zi.Used = pack::BitOf(imap::kZoneBitmap, z) ? 1 : 0;
        if (zi.Used == 0) continue;
        pack::UnpackRecord<ZoneNameRecord>(imap::ZoneNameAddr(z), zi);
        pack::UnpackRecord<ZoneMembersRecord>(imap::ZoneMembersAddr(z), zi);
        if (zi.Members.Count == 0)
            zi.Used = 0;
        else if (pack::FieldText(zi.Name).trimmed().isEmpty())
            zi.Name = DefaultZoneName(z);
    }
}

// --- contacts ---

void SetCommDataByContact() {
    if (!pack::ConfigInScope()) return;
    pack::RunPacker("SetCommDataByContact", [] {
        const bool vibration = ContactVibrationFlag();
        ImageRecord bitmap(imap::kContactBitmap, imap::kContactBitmapBytes);
        bitmap.Fill(0, imap::kContactBitmapBytes, 0xFF);
        for (int n = 0; n < kContactCount; ++n) {
            const ContactInfo& c = Data.ContactTable[n];
            ImageRecord slot(imap::kContactSlots + 4u * uint32_t(n), 4);
            const uint32_t bitmapByte = imap::kContactBitmap + uint32_t(n / 8);
            if (c.Used < 1) {
                slot.Fill(0, 4, 0xFF);
                slot.Mark();
                MarkTouchedBlocks(bitmapByte, 1);
                continue;
            }
            if (ShouldMarkArea(EpmAreaFlags[5])) {
                slot.Mark();
                MarkTouchedBlocks(bitmapByte, 1);
            }
            slot.Long(0, uint32_t(n));  // contact n always lives in record n
            pack::ClearBit(imap::kContactBitmap, n);
            const uint32_t record = imap::ContactAddr(uint32_t(n));
            pack::PackRecord<ContactRecord>(record, c, vibration);
            if (ShouldMarkArea(EpmAreaFlags[5])) MarkTouchedBlocks(record, ContactRecord::kSize);
        }
    });
}

void GetContactFromCommData() {
    if (!pack::ConfigInScope()) return;
    const bool vibration = ContactVibrationFlag();
    std::vector<int32_t> map(kContactCount, -1);
    for (int n = 0; n < kContactCount; ++n) {
        ContactInfo& c = Data.ContactTable[n];
        const ImageRecord slot(imap::kContactSlots + 4u * uint32_t(n), 4);
        const uint32_t v = slot.Le32(0);
        if (slot.At(3) > 0x7F || v >= uint32_t(kContactCount)) {
            c.Used = 0;
            continue;
        }
        c.Used = pack::BitOf(imap::kContactBitmap, n) ? 0 : 1;
        if (c.Used == 0) continue;
        // The slot names the record that the read fetched.
        if (!pack::UnpackRecord<ContactRecord>(imap::ContactAddr(v), c, vibration)) {
            c.Used = 0;
            continue;
        }
        map[size_t(n)] = n;
    }
    MapAllRadioContactRefs(map);
}
