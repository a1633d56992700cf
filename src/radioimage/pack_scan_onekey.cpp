// Scan lists and one-touch data (quick calls, status messages, keys).
#include "data/codecs.h"
#include "data/dataset.h"
#include "data/names.h"
#include "radioimage/blockmap.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"

using pack::ImageRecord;

namespace {

// Scan list: 96 bytes at ScanAddr(s) and 32 member-zone bytes at +132.
namespace scan {
constexpr uint32_t kSize = 164;       // up to the end of the member zones
constexpr uint32_t kMode = 0;
constexpr uint32_t kPriorityMode = 1;
constexpr uint32_t kPriority1 = 2;    // word: code - 1, FFFF none
constexpr uint32_t kPriority2 = 4;
constexpr uint32_t kLookBackA = 6;    // Timing[0]
constexpr uint32_t kLookBackB = 8;    // Timing[1]
constexpr uint32_t kRxResume = 10;    // Timing[2]
constexpr uint32_t kTxResume = 12;    // Timing[3]
constexpr uint32_t kRevert = 14;
constexpr uint32_t kName = 15;        // 16, then 0 at 31
constexpr uint32_t kNameWidth = 16;
constexpr uint32_t kChannels = 32;    // 32 words, FFFF beyond the count
constexpr uint32_t kZones = 132;      // 32 bytes, FF beyond the count
constexpr uint16_t kMaxPriorityWord = 256;  // channel 256 (code 257)
}  // namespace scan

// One-touch area at 0x25C0000: quick call q at 2q (type, value - 1), status
// message m at 0x100 + 32m (31 bytes of text and a 0), key k at 0x500 + 48k.
namespace onekey {
constexpr uint32_t kSize = 1568;
constexpr uint32_t kStatus = 0x100;
constexpr uint32_t kStatusSize = 32;
constexpr uint32_t kStatusWidth = 31;
constexpr uint32_t kKeys = 0x500;
constexpr uint32_t kKeySize = 48;
constexpr uint32_t kKeySetting = 1;
constexpr uint32_t kCallType = 2;
constexpr uint32_t kAction = 3;
constexpr uint32_t kContact = 4;      // 4, LE, contact - 1
constexpr uint32_t kMessage = 8;
constexpr int kRadioKeys = 6;
}  // namespace onekey

}  // namespace

void SetCommDataByScan() {
    pack::RunPacker("SetCommDataByScan", [] {
        const bool mark = ShouldMarkArea(EpmAreaFlags[3]);
        for (int i = 0; i < kScanCount; ++i) {
            const ScanInfo& s = Data.ScanTable[i];
            if (s.Used <= 0) continue;
            pack::SetBit(imap::kScanBitmap, i);
            ImageRecord r(imap::ScanAddr(i), scan::kSize);
            const ScanOptions& o = s.Options;
            r.Raw(scan::kMode, o.ScanMode);
            r.Raw(scan::kPriorityMode, o.PriorityMode);
            r.Word(scan::kPriority1, o.Priority1 > 0 ? o.Priority1 - 1 : 0xFFFF);
            r.Word(scan::kPriority2, o.Priority2 > 0 ? o.Priority2 - 1 : 0xFFFF);
            r.Raw(scan::kLookBackA, o.Timing[0]);
            r.Raw(scan::kLookBackB, o.Timing[1]);
            r.Raw(scan::kRxResume, o.Timing[2]);
            r.Raw(scan::kTxResume, o.Timing[3]);
            r.Raw(scan::kRevert, o.Revert);
            r.Text(scan::kName, s.Name, scan::kNameWidth);
            r.Raw(scan::kName + scan::kNameWidth, 0);
            const int count = s.Members.Count;
            if (count < 0 || count > kScanMemberCount) throw pack::PackError("scan member count out of range");
            for (int j = 0; j < kScanMemberCount; ++j) {
                if (j < count) {
                    r.Word(scan::kChannels + 2 * uint32_t(j), s.Members.Channels[size_t(j)]);
                    r.Byte(scan::kZones + uint32_t(j), s.Members.Zones[size_t(j)]);
                } else {
                    r.Fill(scan::kChannels + 2 * uint32_t(j), 2, 0xFF);
                    r.Raw(scan::kZones + uint32_t(j), 0xFF);
                }
            }
            if (mark) {
                MarkTouchedBlocks(r.addr(), 96);
                MarkTouchedBlocks(r.addr() + scan::kZones, 32);
            }
        }
        if (mark) MarkTouchedBlocks(imap::kScanBitmap, 2);
    });
}

void GetScanFromCommData() {
    for (int i = 0; i < kScanCount; ++i) {
        ScanInfo& s = Data.ScanTable[i];
        s.Used = pack::BitOf(imap::kScanBitmap, i) ? 1 : 0;
        if (s.Used == 0) continue;
        const ImageRecord r(imap::ScanAddr(i), scan::kSize);
        ScanOptions& o = s.Options;
        o.ScanMode = r.At(scan::kMode);
        o.PriorityMode = r.At(scan::kPriorityMode);
        auto priority = [&](uint32_t off) {
            const uint16_t w = r.Le16(off);
            return int16_t(w <= scan::kMaxPriorityWord ? w + 1 : 0);
        };
        o.Priority1 = priority(scan::kPriority1);
        o.Priority2 = priority(scan::kPriority2);
        o.Timing[0] = r.At(scan::kLookBackA);
        o.Timing[1] = r.At(scan::kLookBackB);
        o.Timing[2] = r.At(scan::kRxResume);
        o.Timing[3] = r.At(scan::kTxResume);
        o.Revert = r.At(scan::kRevert);
        s.Name = r.ReadText(scan::kName, scan::kNameWidth);
        if (pack::FieldText(s.Name).trimmed().isEmpty()) s.Name = DefaultScanListName(i);
        int16_t count = 0;
        for (int j = 0; j < kScanMemberCount; ++j) {
            const uint16_t w = r.Le16(scan::kChannels + 2 * uint32_t(j));
            if (w > 255) break;
            const uint8_t zone = r.At(scan::kZones + uint32_t(j));
            if (zone >= kZoneCount) continue;  // a member in no zone of the table is left out
            s.Members.Channels[size_t(count)] = int16_t(w);
            s.Members.Zones[size_t(count)] = zone;
            ++count;
        }
        s.Members.Count = count;
        if (count < 1) s.Used = 0;
    }
}

void SetCommDataByOneKey() {
    pack::RunPacker("SetCommDataByOneKey", [] {
        OneKeySet k = Data.SettingsData.OneKeySet;
        ImageRecord r(imap::kOneKey, onekey::kSize);
        for (uint32_t q = 0; q < 4; ++q) {
            r.Byte(2 * q, k.QuickCalls[q].SignalType);
            r.Raw(2 * q + 1, IndexToByte(k.QuickCalls[q].CodeNo, 255));
        }
        ImageRecord bitmap(imap::kStatusBitmap, 4);
        for (int m = 0; m < 32; ++m) {
            const StatusInfo& st = k.StatusMessages[size_t(m)];
            if (st.StatusUsed < 0 || st.StatusUsed > 1) throw pack::PackError("status flag is not 0 or 1");
            if (st.StatusUsed == 1) pack::SetBit(imap::kStatusBitmap, m);
            const uint32_t off = onekey::kStatus + onekey::kStatusSize * uint32_t(m);
            r.Text(off, st.StatusUsed > 0 ? st.StatusText.raw() : QString(), onekey::kStatusWidth);
            r.Raw(off + onekey::kStatusWidth, 0);
        }
        for (int i = 0; i < onekey::kRadioKeys; ++i) {
            OneKeyInfo& key = k.OneKeys[size_t(i)];
            const int n = key.ContentNo;
            bool exists = true;
            if (key.CallAction == 4)
                exists = n >= 1 && n <= kSMSCount && Data.SMSTable[n - 1].Used > 0;
            else if (key.CallAction == 6)
                exists = n >= 1 && n <= 32 && k.StatusMessages[size_t(n - 1)].StatusUsed > 0;
            if (!exists) key.ContentNo = 0;
            const uint32_t off = onekey::kKeys + onekey::kKeySize * uint32_t(i);
            r.Raw(off, 0);
            r.Byte(off + onekey::kKeySetting, key.KeyFunction);
            r.Raw(off + onekey::kCallType, IndexToByte(key.CallType, 255));
            r.Raw(off + onekey::kAction, IndexToByte(key.CallAction, 255));
            if (key.CallTarget >= 1 && key.CallTarget <= kContactCount)
                r.Long(off + onekey::kContact, uint32_t(key.CallTarget - 1));
            else
                r.Fill(off + onekey::kContact, 4, 0xFF);
            r.Raw(off + onekey::kMessage, IndexToByte(key.ContentNo, 255));
        }
        if (ShouldMarkArea(EpmAreaFlags[15])) {
            r.Mark();
            bitmap.Mark();
        }
    });
}

void GetOneKeyFromCommData() {
    OneKeySet k = Data.SettingsData.OneKeySet;
    const ImageRecord r(imap::kOneKey, onekey::kSize);
    for (uint32_t q = 0; q < 4; ++q) {
        QuickCallInfo& c = k.QuickCalls[q];
        c.SignalType = r.At(2 * q);
        const int limit = c.SignalType == 1 ? 15 : c.SignalType == 2 ? 23 : c.SignalType == 3 ? 99 : -1;
        c.CodeNo = int16_t(limit < 0 ? 0 : ByteToIndex(r.At(2 * q + 1), limit));
    }
    for (int m = 0; m < 32; ++m) {
        StatusInfo& st = k.StatusMessages[size_t(m)];
        st.StatusUsed = pack::BitOf(imap::kStatusBitmap, m) ? 1 : 0;
        if (st.StatusUsed == 0) {
            st.StatusText = QString();
            continue;
        }
        const QString text = r.ReadText(onekey::kStatus + onekey::kStatusSize * uint32_t(m), onekey::kStatusWidth);
        if (text.trimmed().isEmpty())
            st.StatusUsed = 0;
        else
            st.StatusText = text;
    }
    for (int i = 0; i < onekey::kRadioKeys; ++i) {
        OneKeyInfo& key = k.OneKeys[size_t(i)];
        const uint32_t off = onekey::kKeys + onekey::kKeySize * uint32_t(i);
        key.KeyMode = 0;
        key.KeyFunction = r.At(off + onekey::kKeySetting);
        key.CallType = int16_t(ByteToIndex(r.At(off + onekey::kCallType), 1));
        key.CallAction = int16_t(ByteToIndex(r.At(off + onekey::kAction), 8));
        const long v = r.At(off + onekey::kContact + 3) >= 0x80 ? -1 : long(r.Le32(off + onekey::kContact));
        key.CallTarget = IndexFromLong(v, kContactCount - 1);
        if (key.CallAction == 4)
            key.ContentNo = int16_t(ByteToIndex(r.At(off + onekey::kMessage), 99));
        else if (key.CallAction == 6)
            key.ContentNo = int16_t(ByteToIndex(r.At(off + onekey::kMessage), 31));
    }
    Data.SettingsData.OneKeySet = k;
}
