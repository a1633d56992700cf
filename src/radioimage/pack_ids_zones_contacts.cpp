// Radio IDs, zones and digital contacts.
#include <vector>

#include "common/featureflags.h"
#include "data/dataset.h"
#include "data/names.h"
#include "platform/codepage.h"
#include "radioimage/blockmap.h"
#include "data/refs.h"
#include "radioimage/image.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"

using pack::ImageRecord;

namespace {

// Radio-ID record, 32 bytes at 0x2580000 + 32i; bitmap 0x24C1320 (set = used).
namespace person {
constexpr uint32_t kSize = 32;
constexpr uint32_t kNumber = 0;   // 4, BCD
constexpr uint32_t kColour = 4;
constexpr uint32_t kName = 5;     // 16, then a 0 at 21
constexpr uint32_t kNameWidth = 16;
}  // namespace person

// Zone: name record of 32 bytes at 0x2540000 + 32z (name 16 bytes, a 0 at
// 16) and a member list of 16 little-endian words at 0x1000000 + 512z (0-based
// channel positions, FFFF empty); bitmap 0x24C1300.
namespace zone {
constexpr uint32_t kNameSize = 32;
constexpr uint32_t kNameWidth = 16;
constexpr uint32_t kMembersSize = 32;
}  // namespace zone

// Contact record, 100 bytes at GetContactAddr(r); slot n (4 bytes LE at
// 0x2600000 + 4n) names the record of contact n, FF FF FF FF when unused;
// bitmap of 10000 bits at 0x2640000 with a clear bit for a used contact.
namespace contact {
constexpr uint32_t kSize = 100;
constexpr uint32_t kCallType = 0;
constexpr uint32_t kName = 1;       // 16, then 0 0 at 17
constexpr uint32_t kCity = 19;      // 15, then 0 at 34
constexpr uint32_t kNumber = 35;    // 4, BCD
constexpr uint32_t kRing = 39;
constexpr uint32_t kCallsign = 40;  // 8, then 0 at 48
constexpr uint32_t kState = 49;     // 16, then 0 at 65
constexpr uint32_t kCountry = 66;   // 16, then 0 at 82
constexpr uint32_t kRemarks = 83;   // 16, then 0 at 99
}  // namespace contact

// Ring settings 2 and 3 (vibration) reach the radio only with the feature on.
bool ContactVibrationFlag() { return InitExtFlags[8] != 0; }

}  // namespace

// --- radio IDs ---

void SetCommDataByPerson() {
    pack::RunPacker("SetCommDataByPerson", [] {
        for (int i = 0; i < kPersonCount; ++i) {
            const PersonInfo& p = Data.PersonTable[i];
            if (p.Used <= 0) continue;
            pack::SetBit(imap::kPersonBitmap, i);
            ImageRecord r(imap::PersonAddr(i), person::kSize);
            r.Bcd8(person::kNumber, p.RadioId);
            r.Byte(person::kColour, p.ColourCode);
            r.Text(person::kName, p.Name, person::kNameWidth);
            r.Raw(person::kName + person::kNameWidth, 0);
            if (ShouldMarkArea(EpmAreaFlags[1])) r.Mark();
        }
        if (ShouldMarkArea(EpmAreaFlags[1])) MarkTouchedBlocks(imap::kPersonBitmap, 32);
    });
}

void GetPersonFromCommData() {
    for (int i = 0; i < kPersonCount; ++i) {
        PersonInfo& p = Data.PersonTable[i];
        p.Used = pack::BitOf(imap::kPersonBitmap, i) ? 1 : 0;
        if (p.Used == 0) continue;
        const ImageRecord r(imap::PersonAddr(i), person::kSize);
        const auto number = r.ReadBcd8(person::kNumber);
        if (!number) {  // not decimal: no usable radio ID
            p.Used = 0;
            continue;
        }
        p.RadioId = int32_t(*number);
        p.ColourCode = r.At(person::kColour) <= 15 ? r.At(person::kColour) : 0;
        p.Name = r.ReadText(person::kName, person::kNameWidth);
    }
}

// --- zones ---

void SetCommDataByZone() {
    pack::RunPacker("SetCommDataByZone", [] {
        for (int z = 0; z < kZoneCount; ++z) {
            const ZoneInfo& zi = Data.ZoneTable[z];
            if (zi.Used <= 0) continue;
            pack::SetBit(imap::kZoneBitmap, z);
            ImageRecord name(imap::ZoneNameAddr(z), zone::kNameSize);
            name.Text(0, zi.Name, zone::kNameWidth);
            name.Raw(zone::kNameWidth, 0);
            ImageRecord members(imap::ZoneMembersAddr(z), zone::kMembersSize);
            const int count = zi.Members.Count;
            if (count < 0 || count > kZoneMemberCount) throw pack::PackError("zone member count out of range");
            for (int k = 0; k < kZoneMemberCount; ++k) {
                if (k < count)
                    members.Word(2 * uint32_t(k), zi.Members.Members[k]);
                else
                    members.Fill(2 * uint32_t(k), 2, 0xFF);
            }
            if (ShouldMarkArea(EpmAreaFlags[2])) {
                name.Mark();
                members.Mark();
            }
        }
        if (ShouldMarkArea(EpmAreaFlags[2])) MarkTouchedBlocks(imap::kZoneBitmap, 2);
    });
}

void GetZoneFromCommData() {
    for (int z = 0; z < kZoneCount; ++z) {
        ZoneInfo& zi = Data.ZoneTable[z];
        zi.Used = pack::BitOf(imap::kZoneBitmap, z) ? 1 : 0;
        if (zi.Used == 0) continue;
        zi.Name = ImageRecord(imap::ZoneNameAddr(z), zone::kNameSize).ReadText(0, zone::kNameWidth);
        const ImageRecord members(imap::ZoneMembersAddr(z), zone::kMembersSize);
        int16_t count = 0;
        for (int k = 0; k < kZoneMemberCount; ++k) {
            const uint16_t w = members.Le16(2 * uint32_t(k));
            if (w < kChannelCount) zi.Members.Members[count++] = int16_t(w);  // gaps close up
        }
        zi.Members.Count = count;
        if (count == 0)
            zi.Used = 0;
        else if (pack::FieldText(zi.Name).trimmed().isEmpty())
            zi.Name = DefaultZoneName(z);
    }
}

// --- contacts ---

uint32_t GetContactAddr(uint32_t r) { return imap::ContactAddr(r); }

namespace {

void PutContact(const ContactInfo& c, uint32_t addr, bool vibration) {
    ImageRecord r(addr, contact::kSize);
    r.Byte(contact::kCallType, c.CallType);
    r.Text(contact::kName, c.Name, 16);
    r.Raw(17, 0);
    r.Raw(18, 0);
    r.Text(contact::kCity, c.City, 15);
    r.Raw(34, 0);
    r.Bcd8(contact::kNumber, c.Number);
    r.Byte(contact::kRing, (!vibration && c.Ring > 1) ? 0 : c.Ring);
    r.Text(contact::kCallsign, c.Callsign, 8);
    r.Raw(48, 0);
    r.Text(contact::kState, c.State, 16);
    r.Raw(65, 0);
    r.Text(contact::kCountry, c.Country, 16);
    r.Raw(82, 0);
    r.Text(contact::kRemarks, c.Remarks, 16);
    r.Raw(99, 0);
}

// Reads contact fields from a record; false when its number is not decimal.
bool GetContact(ContactInfo& c, uint32_t addr, bool vibration) {
    const ImageRecord r(addr, contact::kSize);
    const auto number = r.ReadBcd8(contact::kNumber);
    if (!number) return false;
    c.CallType = r.At(contact::kCallType);
    c.Name = r.ReadText(contact::kName, 16);
    c.City = r.ReadText(contact::kCity, 15);
    c.Number = int32_t(*number);
    const uint8_t ring = r.At(contact::kRing);
    c.Ring = (!vibration && ring > 1) ? 0 : ring;
    c.Callsign = r.ReadText(contact::kCallsign, 8);
    c.State = r.ReadText(contact::kState, 16);
    c.Country = r.ReadText(contact::kCountry, 16);
    c.Remarks = r.ReadText(contact::kRemarks, 16);
    return true;
}

}  // namespace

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
            PutContact(c, GetContactAddr(uint32_t(n)), vibration);
            if (ShouldMarkArea(EpmAreaFlags[5])) MarkTouchedBlocks(GetContactAddr(uint32_t(n)), contact::kSize);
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
        if (!GetContact(c, GetContactAddr(v), vibration)) {
            c.Used = 0;
            continue;
        }
        map[size_t(n)] = n;
    }
    MapAllRadioContactRefs(map);
}
