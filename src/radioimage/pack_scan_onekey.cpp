// Scan lists and one-touch data (quick calls, status messages, keys).
#include "data/codecs.h"
#include "data/dataset.h"
#include "data/names.h"
#include "radioimage/blockmap.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"
#include "radioimage/recordlayout.h"

using pack::ImageRecord;

namespace {

// A scan list's members: 32 channel words from 32 (0-based, FFFF beyond the
// count) and their 32 zone bytes from 132 (FF beyond). Packing refuses a
// count outside 0..32 and a member that does not fit; reading stops at the
// first word above 255 and leaves out a member in no zone of the table.
struct ScanMemberList {
    static void Put(ImageRecord& r, uint32_t, const ScanMembers& m) {
        if (m.Count < 0 || m.Count > kScanMemberCount) throw pack::PackError("scan member count out of range");
        for (int j = 0; j < kScanMemberCount; ++j) {
            if (j < m.Count) {
                r.Word(32 + 2 * uint32_t(j), m.Channels[size_t(j)]);
                r.Byte(132 + uint32_t(j), m.Zones[size_t(j)]);
            } else {
                r.Fill(32 + 2 * uint32_t(j), 2, 0xFF);
                r.Raw(132 + uint32_t(j), 0xFF);
            }
        }
    }
    static void Get(const ImageRecord& r, uint32_t, ScanMembers& m) {
        int16_t count = 0;
        for (int j = 0; j < kScanMemberCount; ++j) {
            const uint16_t w = r.Le16(32 + 2 * uint32_t(j));
            if (w > 255) break;
            const uint8_t zone = r.At(132 + uint32_t(j));
            if (zone >= kZoneCount) continue;
            m.Channels[size_t(count)] = int16_t(w);
            m.Zones[size_t(count)] = zone;
            ++count;
        }
        m.Count = count;
    }
};

// Scan list: 96 bytes at ScanAddr(s) and 32 member-zone bytes at +132.
struct ScanRecord {
    static constexpr uint32_t kSize = 164;  // up to the end of the member zones
    template <class W, class S>
    static void Fields(W& w, S& s) {
        auto& o = s.Options;
        w.Byte(0, o.ScanMode);
        w.Byte(1, o.PriorityMode);
        // priority channels: code - 1, FFFF none; a word up to 256 (code 257)
        // reads back
        w.IndexWord(2, o.Priority1, 0xFFFF, 256);
        w.IndexWord(4, o.Priority2, 0xFFFF, 256);
        w.Byte(6, o.Timing[0]);   // look back A
        w.Byte(8, o.Timing[1]);   // look back B
        w.Byte(10, o.Timing[2]);  // receive resume
        w.Byte(12, o.Timing[3]);  // transmit resume
        w.Byte(14, o.Revert);
        w.Text(15, s.Name, 16, 1);
        w.Custom(32, s.Members, ScanMemberList{});
    }
    // A write sends the first 96 bytes and the member zones.
    static void Mark(uint32_t addr) {
        MarkTouchedBlocks(addr, 96);
        MarkTouchedBlocks(addr + 132, kScanMemberCount);
    }
};

// One-touch area at 0x25C0000, 1568 bytes: quick call q at 2q, status message
// m at 0x100 + 32m, key k at 0x500 + 48k.
constexpr int kRadioKeys = 6;
constexpr int kStatusMessages = 32;

// The number of the code a quick call names: DTMF 1..16, 2-tone 1..24,
// 5-tone 1..100; with no signalling type it is none.
long QuickCallCodeLimit(int signalType) {
    return signalType == 1 ? 15 : signalType == 2 ? 23 : signalType == 3 ? 99 : -1;
}

// The contact a key calls: contact - 1 as a little-endian long, FF FF FF FF
// when it names none of the table; a value with the top bit set reads as
// none.
struct KeyContact {
    static void Put(ImageRecord& r, uint32_t off, const OneKeyInfo& key) {
        if (key.CallTarget >= 1 && key.CallTarget <= kContactCount)
            r.Long(off, uint32_t(key.CallTarget - 1));
        else
            r.Fill(off, 4, 0xFF);
    }
    static void Get(const ImageRecord& r, uint32_t off, OneKeyInfo& key) {
        const long v = r.At(off + 3) >= 0x80 ? -1 : long(r.Le32(off));
        key.CallTarget = IndexFromLong(v, kContactCount - 1);
    }
};

// Whether the message (action 4) or status (action 6) a key sends exists;
// a key naming none sends none.
bool KeyContentExists(const OneKeyInfo& key, const OneKeySet& k) {
    const int n = key.ContentNo;
    if (key.CallAction == 4) return n >= 1 && n <= kSMSCount && Data.SMSTable[n - 1].Used > 0;
    if (key.CallAction == 6) return n >= 1 && n <= kStatusMessages && k.StatusMessages[size_t(n - 1)].StatusUsed > 0;
    return true;
}

struct OneKeyRecord {
    static constexpr uint32_t kSize = 1568;
    template <class W, class K>
    static void Fields(W& w, K& k) {
        for (uint32_t q = 0; q < 4; ++q) {
            auto& c = k.QuickCalls[q];
            w.Byte(2 * q, c.SignalType);
            const long limit = QuickCallCodeLimit(c.SignalType);
            w.IndexByte(2 * q + 1, c.CodeNo, limit < 0 ? 0 : limit,
                        pack::OnRead{[limit](long v) { return limit < 0 ? 0L : v; }});
        }
        // Status messages: 31 bytes of text and a 0; the text of an unused one
        // is written empty. The bitmap (StatusBitmapRecord) tells which exist.
        for (int m = 0; m < kStatusMessages; ++m) {
            auto& st = k.StatusMessages[size_t(m)];
            const uint32_t off = 0x100 + 32 * uint32_t(m);
            if constexpr (W::kPacking) {
                if (st.StatusUsed < 0 || st.StatusUsed > 1) throw pack::PackError("status flag is not 0 or 1");
                const QString text = st.StatusUsed > 0 ? st.StatusText.raw() : QString();
                w.Text(off, text, 31, 1);
            } else if (st.StatusUsed == 0) {
                st.StatusText = QString();
            } else {
                // a used message whose text is blank is none
                const QString text = w.rec().ReadText(off, 31);
                if (text.trimmed().isEmpty())
                    st.StatusUsed = 0;
                else
                    st.StatusText = text;
            }
        }
        for (int i = 0; i < kRadioKeys; ++i) {
            auto& key = k.OneKeys[size_t(i)];
            const uint32_t off = 0x500 + 48 * uint32_t(i);
            if constexpr (!W::kPacking) key.KeyMode = 0;
            w.Fill(off, 1, 0);
            w.Byte(off + 1, key.KeyFunction);
            w.IndexByte(off + 2, key.CallType, 1);
            w.IndexByte(off + 3, key.CallAction, 8);
            w.Custom(off + 4, key, KeyContact{});
            // the message of action 4 (1..100) or the status of action 6
            // (1..32); one that does not exist goes as none
            if constexpr (W::kPacking) {
                const bool exists = KeyContentExists(key, k);
                w.IndexByte(off + 8, key.ContentNo, 0, pack::OnWrite{[exists](long n) { return exists ? n : 0L; }});
            } else if (key.CallAction == 4 || key.CallAction == 6) {
                w.IndexByte(off + 8, key.ContentNo, key.CallAction == 4 ? 99 : kStatusMessages - 1);
            }
        }
    }
};

// The bitmap of the status messages that exist, 4 bytes at 0x25C0B00: bit
// (m mod 8) of byte (m div 8) for message m.
struct StatusBitmapRecord {
    static constexpr uint32_t kSize = 4;
    template <class W, class K>
    static void Fields(W& w, K& k) {
        for (int m = 0; m < kStatusMessages; ++m) {
            auto& st = k.StatusMessages[size_t(m)];
            const uint32_t byte = uint32_t(m / 8);
            const uint8_t bit = uint8_t(1u << (m % 8));
            if constexpr (W::kPacking) {
                if (st.StatusUsed == 1) w.rec().Raw(byte, w.rec().At(byte) | bit);
            } else {
                st.StatusUsed = (w.rec().At(byte) & bit) ? 1 : 0;
            }
        }
    }
};

}  // namespace

void SetCommDataByScan() {
    pack::PackUsedList<ScanRecord>("SetCommDataByScan", Data.ScanTable, imap::kScanBitmap, 2, imap::ScanAddr, 3);
}

void GetScanFromCommData() {
    pack::UnpackUsedRecords<ScanRecord>(Data.ScanTable, imap::kScanBitmap, imap::ScanAddr);
    for (int i = 0; i < kScanCount; ++i) {
        ScanInfo& s = Data.ScanTable[i];
        if (s.Used == 0) continue;
        if (pack::FieldText(s.Name).trimmed().isEmpty()) s.Name = DefaultScanListName(i);
        if (s.Members.Count < 1) s.Used = 0;
    }
}

void SetCommDataByOneKey() {
    pack::RunPacker("SetCommDataByOneKey", [] {
        const OneKeySet& k = Data.SettingsData.OneKeySet;
        pack::PackRecord<OneKeyRecord>(imap::kOneKey, k);
        pack::PackRecord<StatusBitmapRecord>(imap::kStatusBitmap, k);
        if (ShouldMarkArea(EpmAreaFlags[15])) {
            MarkTouchedBlocks(imap::kOneKey, OneKeyRecord::kSize);
            MarkTouchedBlocks(imap::kStatusBitmap, StatusBitmapRecord::kSize);
        }
    });
}

void GetOneKeyFromCommData() {
    OneKeySet k = Data.SettingsData.OneKeySet;
    pack::UnpackRecord<StatusBitmapRecord>(imap::kStatusBitmap, k);
    pack::UnpackRecord<OneKeyRecord>(imap::kOneKey, k);
    Data.SettingsData.OneKeySet = k;
}
