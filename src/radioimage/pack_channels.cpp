// Channel records: 256 records of 64 bytes in two banks of 128, with a
// 256-bit bitmap (set = used) at 0x24C1500.
#include <cmath>

#include "data/codecs.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "data/names.h"
#include "radioimage/blockmap.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"

using pack::ImageRecord;

namespace {

// Channel record, 64 bytes.
namespace ch {
constexpr uint32_t kSize = 64;
constexpr uint32_t kRxFreq = 0;        // 4, BCD, 10 Hz units
constexpr uint32_t kOffset = 4;        // 4, BCD, 10 Hz units
constexpr uint32_t kModes = 8;         // b0-1 type, b2-3 power, b4-5 bandwidth, b6-7 offset direction
constexpr uint32_t kFlags = 9;         // b0-1 rx tone, b2-3 tx tone, b4 reverse, b5 tx inhibit, b6 confirm, b7 talkaround
constexpr uint32_t kTxCtcss = 10;
constexpr uint32_t kRxCtcss = 11;
constexpr uint32_t kTxDcs = 12;        // 2, LE
constexpr uint32_t kRxDcs = 14;        // 2, LE
constexpr uint32_t kUserCtcss = 16;    // 2, LE, 0.1 Hz
constexpr uint32_t kTwoToneDecode = 18;  // 0-based, FF none
constexpr uint32_t kContact = 20;      // 4, LE, 0-based contact
constexpr uint32_t kRadioId = 24;
constexpr uint32_t kPttSquelch = 25;   // low nibble PTT ID, high nibble squelch mode
constexpr uint32_t kBusySignal = 26;   // low nibble busy lock, high nibble signalling type
constexpr uint32_t kGroupList = 28;    // 0-based, FF none
constexpr uint32_t kTwoToneId = 29;
constexpr uint32_t kFiveToneId = 30;
constexpr uint32_t kDtmfId = 31;
constexpr uint32_t kColourCode = 32;
constexpr uint32_t kDigital = 33;      // b0-1 slot, b2-3 TDMA, b4 adaptive, b5 GPS, b6 encryption type, b7 lone worker
constexpr uint32_t kDigitalEncrypt = 34;
constexpr uint32_t kScanLists = 35;    // 8
constexpr uint32_t kName = 43;         // 8 bytes, then a 0 at 51
constexpr uint32_t kNameWidth = 8;
constexpr uint32_t kAprsMode = 52;
constexpr uint32_t kAnalogAprs = 53;
constexpr uint32_t kDigitalAprs = 54;
constexpr uint32_t kAprsChannel = 55;
constexpr uint32_t kMore = 56;         // b0 TDMA 2, b1 auto-roam limit, b2 auto scan, b3 multiple key, b4 random key
constexpr uint32_t kKeyNo = 57;
}  // namespace ch

long Bits(long v, long max, int shift) {
    if (v < 0 || v > max) throw pack::PackError("field does not fit its bits");
    return v << shift;
}

}  // namespace

void PutChannelRecord(const CHInfo& c, uint32_t addr) {
    ImageRecord r(addr, ch::kSize);
    r.BcdFreq(ch::kRxFreq, c.RxFreq);
    r.BcdFreq(ch::kOffset, c.Offset);
    r.Byte(ch::kModes, Bits(c.ChType, 3, 0) | Bits(c.TxPower, 3, 2) | Bits(c.Bandwidth, 3, 4) | Bits(c.OffsetDir, 3, 6));
    r.Byte(ch::kFlags, Bits(c.RxToneType, 3, 0) | Bits(c.TxToneType, 3, 2) | Bits(c.Reverse, 1, 4) |
                           Bits(c.TxProhibit, 1, 5) | Bits(c.CallConfirm, 1, 6) | Bits(c.Talkaround, 1, 7));
    r.Byte(ch::kTxCtcss, c.TxCtcss);
    r.Byte(ch::kRxCtcss, c.RxCtcss);
    // These signed fields hold the record's 16-bit words as read, so each is
    // written back as its 16 bits: a channel read from the radio always packs.
    r.Word(ch::kTxDcs, uint16_t(c.TxDcs));
    r.Word(ch::kRxDcs, uint16_t(c.RxDcs));
    r.Word(ch::kUserCtcss, uint16_t(c.UserCtcss));
    r.Raw(ch::kTwoToneDecode, IndexToByte(c.TwoToneDecodeNo, 255));
    if (c.Contact < 0) throw pack::PackError("channel contact is negative");
    r.Long(ch::kContact, uint32_t(c.Contact));
    r.Byte(ch::kRadioId, c.RadioId);
    r.Byte(ch::kPttSquelch, Bits(c.PttId, 15, 0) | Bits(c.SquelchMode, 15, 4));
    r.Byte(ch::kBusySignal, Bits(c.BusyLock, 15, 0) | Bits(c.OptSignal, 15, 4));
    r.Raw(ch::kGroupList, IndexToByte(c.RxGroupList, 255));
    r.Byte(ch::kTwoToneId, c.TwoToneCode);
    r.Byte(ch::kFiveToneId, c.FiveToneCode);
    r.Byte(ch::kDtmfId, c.DtmfCode);
    r.Byte(ch::kColourCode, c.ColourCode);
    r.Byte(ch::kDigital, Bits(c.TimeSlot, 3, 0) | Bits(c.Tdma, 3, 2) | Bits(c.TdmaAdaptive, 1, 4) |
                             Bits(c.GpsReport, 1, 5) | Bits(c.EncryptType, 1, 6) | Bits(c.LoneWorker, 1, 7));
    r.Byte(ch::kDigitalEncrypt, c.DigitalEncrypt);
    for (uint32_t i = 0; i < 8; ++i) r.Raw(ch::kScanLists + i, c.ScanLists[i]);
    r.Text(ch::kName, c.Name, ch::kNameWidth);
    r.Raw(ch::kName + ch::kNameWidth, 0);
    r.Byte(ch::kAprsMode, c.AprsReportMode);
    r.Byte(ch::kAnalogAprs, c.AnalogAprsMode);
    r.Byte(ch::kDigitalAprs, c.DigitalAprsMode);
    r.Byte(ch::kAprsChannel, c.AprsReportChannel);
    r.Byte(ch::kMore, Bits(c.Tdma2, 1, 0) | Bits(c.AutoRoamLimit, 1, 1) | Bits(c.AutoScan, 1, 2) |
                          Bits(c.MultiKey, 1, 3) | Bits(c.RandomKey, 1, 4));
    r.Byte(ch::kKeyNo, c.EncryptKey);
}

void SetCommDataByChannel() {
    pack::RunPacker("SetCommDataByChannel", [] {
        if (ShouldMarkArea(EpmAreaFlags[0])) MarkTouchedBlocks(imap::kChannelBitmap, 32);
        for (int i = 0; i < kChannelCount; ++i) {
            const CHInfo& c = Data.CHTable[i];
            if (c.Used <= 0) continue;
            const int n = c.EntryNo - 1;
            if (n < 0 || n >= kChannelCount) throw pack::PackError("channel entry number out of range");
            pack::SetBit(imap::kChannelBitmap, n);
            PutChannelRecord(c, imap::ChannelAddr(n));
            if (ShouldMarkArea(EpmAreaFlags[0])) MarkTouchedBlocks(imap::ChannelAddr(n), ch::kSize);
        }
    });
}

bool GetChannelRecord(CHInfo& c, uint32_t addr) {
    const ImageRecord r(addr, ch::kSize);
    const auto rx = r.ReadFreq(ch::kRxFreq);
    const auto offset = r.ReadFreq(ch::kOffset);
    if (!rx || !offset) return false;
    c.RxFreq = *rx;
    c.Offset = *offset;
    const uint8_t modes = r.At(ch::kModes);
    c.ChType = modes & 3;
    c.TxPower = (modes >> 2) & 3;
    c.Bandwidth = (modes >> 4) & 3;
    c.OffsetDir = (modes >> 6) & 3;
    const uint8_t flags = r.At(ch::kFlags);
    c.RxToneType = flags & 3;
    c.TxToneType = (flags >> 2) & 3;
    c.Reverse = (flags >> 4) & 1;
    c.TxProhibit = (flags >> 5) & 1;
    c.CallConfirm = (flags >> 6) & 1;
    c.Talkaround = (flags >> 7) & 1;
    c.TxCtcss = r.At(ch::kTxCtcss);
    c.RxCtcss = r.At(ch::kRxCtcss);
    c.TxDcs = int16_t(r.Le16(ch::kTxDcs));
    c.RxDcs = int16_t(r.Le16(ch::kRxDcs));
    c.UserCtcss = int16_t(r.Le16(ch::kUserCtcss));
    c.TwoToneDecodeNo = int16_t(ByteToIndex(r.At(ch::kTwoToneDecode), kTwoToneDecodeCount - 1));
    const uint32_t contact = r.Le32(ch::kContact);
    if (r.At(ch::kContact + 3) >= 0x7F || contact >= uint32_t(kContactCount)) {
        // none, or a contact beyond the table: contact 0 with nothing to re-link
        c.Contact = 0;
        c.RelinkContact = -1;
    } else {
        c.Contact = int32_t(contact);
        c.RelinkContact = int32_t(contact);
    }
    c.RadioId = r.At(ch::kRadioId);  // checked against the radio IDs once they are read
    const uint8_t ptt = r.At(ch::kPttSquelch);
    c.PttId = ptt & 0x0F;
    c.SquelchMode = ptt >> 4;
    const uint8_t busy = r.At(ch::kBusySignal);
    c.BusyLock = busy & 0x0F;
    c.OptSignal = busy >> 4;
    c.RxGroupList = int16_t(ByteToIndex(r.At(ch::kGroupList), kGCallCount - 1));
    auto id = [&](uint32_t off, int count) { return int16_t(r.At(off) < count ? r.At(off) : 0); };
    c.TwoToneCode = id(ch::kTwoToneId, 24);
    c.FiveToneCode = id(ch::kFiveToneId, 100);
    c.DtmfCode = id(ch::kDtmfId, 16);
    c.ColourCode = id(ch::kColourCode, 16);
    const uint8_t digital = r.At(ch::kDigital);
    c.TimeSlot = digital & 1;
    c.Tdma = (digital >> 2) & 3;
    c.TdmaAdaptive = (digital >> 4) & 1;
    c.GpsReport = (digital >> 5) & 1;
    c.EncryptType = (digital >> 6) & 1;
    c.LoneWorker = (digital >> 7) & 1;
    c.DigitalEncrypt = r.At(ch::kDigitalEncrypt) <= 32 ? r.At(ch::kDigitalEncrypt) : 0;
    for (uint32_t i = 0; i < 8; ++i) c.ScanLists[i] = r.At(ch::kScanLists + i);
    c.Name = r.ReadText(ch::kName, ch::kNameWidth);
    c.AprsReportMode = r.At(ch::kAprsMode);
    c.AnalogAprsMode = r.At(ch::kAnalogAprs);
    c.DigitalAprsMode = r.At(ch::kDigitalAprs);
    c.AprsReportChannel = r.At(ch::kAprsChannel);
    const uint8_t more = r.At(ch::kMore);
    c.Tdma2 = more & 1;
    c.AutoRoamLimit = (more >> 1) & 1;
    c.AutoScan = (more >> 2) & 1;
    c.MultiKey = (more >> 3) & 1;
    c.RandomKey = (more >> 4) & 1;
    c.EncryptKey = r.At(ch::kKeyNo);
    return true;
}

void GetChannelFromCommData() {
    InitChannels();
    for (int n = 0; n < kChannelCount; ++n) {
        CHInfo c = Data.CHTable[n];
        c.EntryNo = int16_t(n + 1);
        c.Used = pack::BitOf(imap::kChannelBitmap, n) ? 1 : 0;
        if (c.Used == 0 || !GetChannelRecord(c, imap::ChannelAddr(n))) continue;
        if (pack::FieldText(c.Name).trimmed().isEmpty()) c.Name = DefaultChannelName(n);
        Data.CHTable[n] = c;
    }
}

void FixChannelRadioIds() {
    int first = 0;
    for (int i = 0; i < kPersonCount; ++i)
        if (Data.PersonTable[i].Used > 0) {
            first = i;
            break;
        }
    for (CHInfo& c : Data.CHTable)
        if (c.Used > 0 && (c.RadioId < 0 || c.RadioId >= kPersonCount)) c.RadioId = int16_t(first);
}
