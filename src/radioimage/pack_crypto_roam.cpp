// Encryption codes, encryption keys, roaming channels and roaming zones.
#include <algorithm>

#include "data/codecs.h"
#include "data/dataset.h"
#include "radioimage/blockmap.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"
#include "radioimage/recordlayout.h"

using pack::ImageRecord;

namespace {

// Encryption code e: its code as a big-endian word at 0x24C1700 + 2e, its key
// as a big-endian word at bytes 16-17 of the 40-byte entry at 0x24C1800 + 40e.
struct EmgCodesRecord {
    static constexpr uint32_t kSize = 2 * kEMGCode1Count;
    template <class W, class T>
    static void Fields(W& w, T& table) {
        for (int e = 0; e < kEMGCode1Count; ++e) w.WordBE(2u * uint32_t(e), table[e].Code);
    }
};
struct EmgCodeKeyRecord {
    static constexpr uint32_t kSize = 40;
    template <class W, class X>
    static void Fields(W& w, X& x) {
        w.WordBE(16, x.Key);
    }
};

// Encryption key i, 64 bytes at 0x24C4000 + 64i: identifier byte at 0, the
// hexadecimal digits two per byte from 1 (32 bytes), digit count at 34.
constexpr int kMaxKeyDigits = 64;
struct HexDigits {
    static void Put(ImageRecord& r, uint32_t off, const EMGCodeInfo& k) {
        PutHexString(r.addr() + off, k.Key.raw().trimmed());
    }
    static void Get(const ImageRecord& r, uint32_t off, EMGCodeInfo& k) {
        k.Key = k.KeyLength > 0 ? GetHexString(r.addr() + off, k.KeyLength) : QString();
    }
};
struct EmgKeyRecord {
    static constexpr uint32_t kSize = 64;
    template <class W, class K>
    static void Fields(W& w, K& k) {
        w.Byte(0, k.KeyId);
        w.Byte(34, k.KeyLength, pack::Below{kMaxKeyDigits + 1});  // before the digits it counts
        w.Custom(1, k, HexDigits{});
    }
};

// Roaming channel, 32 bytes at 0x1040000 + 32w: rx and tx frequency (BCD),
// colour code at 8, time slot at 9, name 16 bytes at 10, 0 at 26.
struct RoamChannelRecord {
    static constexpr uint32_t kSize = 32;
    template <class W, class C>
    static void Fields(W& w, C& c) {
        // digits that are not decimal leave the frequency as it was
        w.Freq(0, c.RxFreq, pack::Bad::Keep);
        w.Freq(4, c.TxFreq, pack::Bad::Keep);
        w.Byte(8, c.ColourCode, pack::Below{16});
        w.Byte(9, c.TimeSlot);
        w.Text(10, c.Name, 16, 1);
    }
};

// Roaming zone, 128 bytes at 0x1043000 + 128r: 64 member bytes (0-based
// roaming channels, FF empty), name 16 bytes at 64, 0 at 80.
struct RoamZoneRecord {
    static constexpr uint32_t kSize = 128;
    template <class W, class Z>
    static void Fields(W& w, Z& z) {
        // reading stops at the first member that names no roaming channel
        w.Members(0, z.Members.Count, z.Members.Members, kRomaZoneMemberCount, 1, kWanderCHCount, pack::Gaps::Stop);
        w.Text(64, z.Name, 16, 1);
    }
};

// A pair read as far as its characters are hexadecimal digits ("1Z" is 1).
int PairValue(QChar a, QChar b) {
    const int hi = pack::HexDigitValue(a);
    if (hi < 0) return 0;
    const int lo = pack::HexDigitValue(b);
    return lo < 0 ? hi : hi * 16 + lo;
}

}  // namespace

void PutHexString(uint32_t addr, const QString& text) {
    ImageRecord r(addr, 33);
    const int pairs = std::min<int>(int(text.size()) / 2, 32);
    for (int i = 0; i < pairs; ++i) r.Raw(uint32_t(i), uint8_t(PairValue(text.at(2 * i), text.at(2 * i + 1))));
    if (text.size() % 2 == 1 && text.size() < 2 * 32) {
        const int v = pack::HexDigitValue(text.back());
        r.Raw(uint32_t(pairs), uint8_t(v < 0 ? 0 : v));
    }
}

QString GetHexString(uint32_t addr, int digits) {
    digits = std::clamp(digits, 0, kMaxKeyDigits);
    const ImageRecord r(addr, 33);
    QString s;
    for (int k = 0; k < digits / 2; ++k) s += ByteToHex2(r.At(uint32_t(k)));
    if (digits % 2 == 1) s += QString::number(r.At(uint32_t(digits / 2)), 16).toUpper();
    return s;
}

void SetCommDataByEMG_Code1() {
    pack::RunPacker("SetCommDataByEMG_Code", [] {
        pack::PackRecord<EmgCodesRecord>(imap::kEmgCodes, Data.EMGCode1Table);
        for (int e = 0; e < kEMGCode1Count; ++e)
            pack::PackRecord<EmgCodeKeyRecord>(imap::kEmgCodeKeys + EmgCodeKeyRecord::kSize * uint32_t(e),
                                               Data.EMGCode1Table[e]);
        if (ShouldMarkArea(EpmAreaFlags[17])) {
            MarkTouchedBlocks(imap::kEmgCodes, EmgCodesRecord::kSize);
            MarkTouchedBlocks(imap::kEmgCodeKeys, EmgCodeKeyRecord::kSize * kEMGCode1Count);
        }
    });
}

void GetEMG_Code1FromCommData() {
    pack::UnpackRecord<EmgCodesRecord>(imap::kEmgCodes, Data.EMGCode1Table);
    for (int e = 0; e < kEMGCode1Count; ++e)
        pack::UnpackRecord<EmgCodeKeyRecord>(imap::kEmgCodeKeys + EmgCodeKeyRecord::kSize * uint32_t(e),
                                             Data.EMGCode1Table[e]);
}

void SetCommDataByEMG_Code() {
    pack::RunPacker("SetCommDataByEMG_Code", [] {
        for (int i = 0; i < kEMGCodeCount; ++i)
            pack::PackRecord<EmgKeyRecord>(imap::kEmgKeys + EmgKeyRecord::kSize * uint32_t(i), Data.EMGCodeTable[i]);
        // The whole key area is written, whatever the area selection.
        MarkTouchedBlocks(imap::kEmgKeys, imap::kEmgKeysLen);
    });
}

void GetEMG_CodeFromCommData() {
    for (int i = 0; i < kEMGCodeCount; ++i)
        pack::UnpackRecord<EmgKeyRecord>(imap::kEmgKeys + EmgKeyRecord::kSize * uint32_t(i), Data.EMGCodeTable[i]);
}

void SetCommDataByRoam() {
    pack::RunPacker("SetCommDataByRoam", [] {
        const bool mark = ShouldMarkArea(EpmAreaFlags[4]);
        pack::PackUsedRecords<RoamChannelRecord>(Data.WanderCHTable, imap::kRoamChannelBitmap, imap::RoamChannelAddr,
                                                 mark);
        ImageRecord(imap::kRoamZoneBitmap, 8).Fill(0, 8, 0);
        pack::PackUsedRecords<RoamZoneRecord>(Data.RomaZoneTable, imap::kRoamZoneBitmap, imap::RoamZoneAddr, mark);
        if (mark) {
            MarkTouchedBlocks(imap::kRoamChannelBitmap, 32);
            MarkTouchedBlocks(imap::kRoamZoneBitmap, 8);
        }
    });
}

void GetRoamFromCommData() {
    pack::UnpackUsedRecords<RoamChannelRecord>(Data.WanderCHTable, imap::kRoamChannelBitmap, imap::RoamChannelAddr);
    for (int z = 0; z < kRomaZoneCount; ++z) Data.RomaZoneTable[z].EntryNo = int16_t(z + 1);
    pack::UnpackUsedRecords<RoamZoneRecord>(Data.RomaZoneTable, imap::kRoamZoneBitmap, imap::RoamZoneAddr);
}
