// Encryption codes, encryption keys, roaming channels and roaming zones.
#include "data/dataset.h"
#include "platform/ui.h"
#include "radioimage/blockmap.h"
#include "radioimage/image.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"

using pack::ImageRecord;

namespace {

// Encryption code e: its code as a big-endian word at 0x24C1700 + 2e, its key
// as a big-endian word at bytes 16-17 of the 40-byte entry at 0x24C1800 + 40e.
namespace emgcode {
constexpr uint32_t kCodesSize = 64;
constexpr uint32_t kKeyEntrySize = 40;
constexpr uint32_t kKeyOff = 16;
}  // namespace emgcode

// Encryption key i, 64 bytes at 0x24C4000 + 64i: identifier byte at 0, the
// hexadecimal digits two per byte from 1 (32 bytes), digit count at 34.
namespace emgkey {
constexpr uint32_t kSize = 64;
constexpr uint32_t kId = 0;
constexpr uint32_t kDigits = 1;
constexpr uint32_t kLength = 34;
constexpr int kMaxDigits = 64;
}  // namespace emgkey

// Roaming channel, 32 bytes at 0x1040000 + 32w: rx and tx frequency (BCD),
// colour code at 8, time slot at 9, name 16 bytes at 10, 0 at 26.
namespace roamch {
constexpr uint32_t kSize = 32;
constexpr uint32_t kRx = 0;
constexpr uint32_t kTx = 4;
constexpr uint32_t kColour = 8;
constexpr uint32_t kSlot = 9;
constexpr uint32_t kName = 10;
constexpr uint32_t kNameWidth = 16;
}  // namespace roamch

// Roaming zone, 128 bytes at 0x1043000 + 128r: 64 member bytes (0-based
// roaming channels, FF empty), name 16 bytes at 64, 0 at 80.
namespace roamzone {
constexpr uint32_t kSize = 128;
constexpr uint32_t kName = 64;
constexpr uint32_t kNameWidth = 16;
}  // namespace roamzone

int HexValue(QChar c) {
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}

// A pair read as far as its characters are hexadecimal digits ("1Z" is 1).
int PairValue(QChar a, QChar b) {
    const int hi = HexValue(a);
    if (hi < 0) return 0;
    const int lo = HexValue(b);
    return lo < 0 ? hi : hi * 16 + lo;
}

}  // namespace

void PutHexString(uint32_t addr, const QString& text) {
    ImageRecord r(addr, 33);
    const int pairs = std::min<int>(int(text.size()) / 2, 32);
    for (int i = 0; i < pairs; ++i) r.Raw(uint32_t(i), uint8_t(PairValue(text.at(2 * i), text.at(2 * i + 1))));
    if (text.size() % 2 == 1 && text.size() < 2 * 32) {
        const int v = HexValue(text.back());
        r.Raw(uint32_t(pairs), uint8_t(v < 0 ? 0 : v));
    }
}

QString GetHexString(uint32_t addr, int digits) {
    digits = std::clamp(digits, 0, emgkey::kMaxDigits);
    const ImageRecord r(addr, 33);
    QString s;
    for (int k = 0; k < digits / 2; ++k) s += QStringLiteral("%1").arg(r.At(uint32_t(k)), 2, 16, QLatin1Char('0')).toUpper();
    if (digits % 2 == 1) s += QString::number(r.At(uint32_t(digits / 2)), 16).toUpper();
    return s;
}

void SetCommDataByEMG_Code1() {
    pack::RunPacker("SetCommDataByEMG_Code", [] {
        ImageRecord codes(imap::kEmgCodes, emgcode::kCodesSize);
        for (int e = 0; e < kEMGCode1Count; ++e) {
            const EMGCode1Info& x = Data.EMGCode1Table[e];
            codes.WordBE(2u * uint32_t(e), x.Code);
            ImageRecord key(imap::kEmgCodeKeys + emgcode::kKeyEntrySize * uint32_t(e), emgcode::kKeyEntrySize);
            key.WordBE(emgcode::kKeyOff, x.Key);
        }
        if (ShouldMarkArea(EpmAreaFlags[17])) {
            codes.Mark();
            MarkTouchedBlocks(imap::kEmgCodeKeys, emgcode::kKeyEntrySize * kEMGCode1Count);
        }
    });
}

void GetEMG_Code1FromCommData() {
    const ImageRecord codes(imap::kEmgCodes, emgcode::kCodesSize);
    for (int e = 0; e < kEMGCode1Count; ++e) {
        EMGCode1Info& x = Data.EMGCode1Table[e];
        x.Code = codes.Be16(2u * uint32_t(e));
        x.Key = ImageRecord(imap::kEmgCodeKeys + emgcode::kKeyEntrySize * uint32_t(e), emgcode::kKeyEntrySize)
                    .Be16(emgcode::kKeyOff);
    }
}

void SetCommDataByEMG_Code() {
    pack::RunPacker("SetCommDataByEMG_Code", [] {
        for (int i = 0; i < kEMGCodeCount; ++i) {
            const EMGCodeInfo& k = Data.EMGCodeTable[i];
            ImageRecord r(imap::kEmgKeys + emgkey::kSize * uint32_t(i), emgkey::kSize);
            r.Raw(emgkey::kId, k.KeyId);
            PutHexString(r.addr() + emgkey::kDigits, k.Key.raw().trimmed());
            r.Raw(emgkey::kLength, k.KeyLength);
        }
        // The whole key area is written, whatever the area selection.
        MarkTouchedBlocks(imap::kEmgKeys, imap::kEmgKeysLen);
    });
}

void GetEMG_CodeFromCommData() {
    for (int i = 0; i < kEMGCodeCount; ++i) {
        EMGCodeInfo& k = Data.EMGCodeTable[i];
        const ImageRecord r(imap::kEmgKeys + emgkey::kSize * uint32_t(i), emgkey::kSize);
        k.KeyId = r.At(emgkey::kId);
        const uint8_t len = r.At(emgkey::kLength);
        k.KeyLength = len <= emgkey::kMaxDigits ? len : 0;
        k.Key = k.KeyLength > 0 ? GetHexString(r.addr() + emgkey::kDigits, k.KeyLength) : QString();
    }
}

void SetCommDataByRoam() {
    pack::RunPacker("SetCommDataByRoam", [] {
        const bool mark = ShouldMarkArea(EpmAreaFlags[4]);
        for (int w = 0; w < kWanderCHCount; ++w) {
            const WanderCHInfo& c = Data.WanderCHTable[w];
            if (c.Used <= 0) continue;
            pack::SetBit(imap::kRoamChannelBitmap, w);
            ImageRecord r(imap::RoamChannelAddr(w), roamch::kSize);
            r.BcdFreq(roamch::kRx, c.RxFreq);
            r.BcdFreq(roamch::kTx, c.TxFreq);
            r.Raw(roamch::kColour, c.ColourCode);
            r.Raw(roamch::kSlot, c.TimeSlot);
            r.Text(roamch::kName, c.Name, roamch::kNameWidth);
            r.Raw(roamch::kName + roamch::kNameWidth, 0);
            if (mark) r.Mark();
        }
        ImageRecord(imap::kRoamZoneBitmap, 8).Fill(0, 8, 0);
        for (int z = 0; z < kRomaZoneCount; ++z) {
            const RomaZoneInfo& rz = Data.RomaZoneTable[z];
            if (rz.Used <= 0) continue;
            pack::SetBit(imap::kRoamZoneBitmap, z);
            ImageRecord r(imap::RoamZoneAddr(z), roamzone::kSize);
            const int count = rz.Members.Count;
            if (count < 0 || count > kRomaZoneMemberCount) throw pack::PackError("roaming zone count out of range");
            for (int k = 0; k < kRomaZoneMemberCount; ++k) {
                if (k < count)
                    r.Byte(uint32_t(k), rz.Members.Members[size_t(k)]);
                else
                    r.Raw(uint32_t(k), 0xFF);
            }
            r.Text(roamzone::kName, rz.Name, roamzone::kNameWidth);
            r.Raw(roamzone::kName + roamzone::kNameWidth, 0);
            if (mark) r.Mark();
        }
        if (mark) {
            MarkTouchedBlocks(imap::kRoamChannelBitmap, 32);
            MarkTouchedBlocks(imap::kRoamZoneBitmap, 8);
        }
    });
}

void GetRoamFromCommData() {
    for (int w = 0; w < kWanderCHCount; ++w) {
        WanderCHInfo& c = Data.WanderCHTable[w];
        c.Used = pack::BitOf(imap::kRoamChannelBitmap, w) ? 1 : 0;
        if (c.Used == 0) continue;
        const ImageRecord r(imap::RoamChannelAddr(w), roamch::kSize);
        if (const auto f = r.ReadFreq(roamch::kRx)) c.RxFreq = *f;
        if (const auto f = r.ReadFreq(roamch::kTx)) c.TxFreq = *f;
        c.ColourCode = r.At(roamch::kColour) <= 15 ? r.At(roamch::kColour) : 0;
        c.TimeSlot = r.At(roamch::kSlot);
        c.Name = r.ReadText(roamch::kName, roamch::kNameWidth);
    }
    for (int z = 0; z < kRomaZoneCount; ++z) {
        RomaZoneInfo& rz = Data.RomaZoneTable[z];
        rz.EntryNo = int16_t(z + 1);
        rz.Used = pack::BitOf(imap::kRoamZoneBitmap, z) ? 1 : 0;
        if (rz.Used == 0) continue;
        const ImageRecord r(imap::RoamZoneAddr(z), roamzone::kSize);
        int16_t count = 0;
        for (int k = 0; k < kRomaZoneMemberCount; ++k) {
            const uint8_t b = r.At(uint32_t(k));
            if (b >= kWanderCHCount) break;
            rz.Members.Members[size_t(count++)] = b;
        }
        rz.Members.Count = count;
        rz.Name = r.ReadText(roamzone::kName, roamzone::kNameWidth);
    }
}
