// Channel records: 256 records of 64 bytes in two banks of 128, with a
// 256-bit bitmap (set = used) at 0x24C1500.
#include "data/codecs.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "data/names.h"
#include "radioimage/blockmap.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"
#include "radioimage/recordlayout.h"

using pack::Bad;
using pack::Below;
using pack::Bits;
using pack::ImageRecord;

namespace {

// The channel's contact: 0-based, a little-endian long; a negative one is
// none, FF FF FF FF. None in the radio (top byte 7F or more) or a contact
// beyond the table reads as contact 0 with nothing to re-link.
struct ChannelContact {
    static void Put(ImageRecord& r, uint32_t off, const CHInfo& c) { r.Index32(off, c.Contact); }
    static void Get(const ImageRecord& r, uint32_t off, CHInfo& c) {
        const uint32_t contact = r.Le32(off);
        const bool none = r.At(off + 3) >= 0x7F || contact >= uint32_t(kContactCount);
        c.Contact = none ? 0 : int32_t(contact);
        c.RelinkContact = none ? -1 : int32_t(contact);
    }
};

// Channel record, 64 bytes.
struct ChannelRecord {
    static constexpr uint32_t kSize = 64;
    template <class W, class C>
    static void Fields(W& w, C& c) {
        // Frequencies in 10 Hz units; digits that are not decimal refuse the
        // channel.
        w.Freq(0, c.RxFreq, Bad::Refuse);
        w.Freq(4, c.Offset, Bad::Refuse);
        w.BitByte(8, Bits(c.ChType, 0, 2), Bits(c.TxPower, 2, 2), Bits(c.Bandwidth, 4, 2), Bits(c.OffsetDir, 6, 2));
        w.BitByte(9, Bits(c.RxToneType, 0, 2), Bits(c.TxToneType, 2, 2), Bits(c.Reverse, 4, 1),
                  Bits(c.TxProhibit, 5, 1), Bits(c.CallConfirm, 6, 1), Bits(c.Talkaround, 7, 1));
        w.Byte(10, c.TxCtcss);
        w.Byte(11, c.RxCtcss);
        w.Word16(12, c.TxDcs);
        w.Word16(14, c.RxDcs);
        w.Word16(16, c.UserCtcss);  // 0.1 Hz
        w.IndexByte(18, c.TwoToneDecodeNo, kTwoToneDecodeCount - 1);
        w.Custom(20, c, ChannelContact{});
        w.Byte(24, c.RadioId);  // checked against the radio IDs once they are read
        w.BitByte(25, Bits(c.PttId, 0, 4), Bits(c.SquelchMode, 4, 4));
        w.BitByte(26, Bits(c.BusyLock, 0, 4), Bits(c.OptSignal, 4, 4));
        w.IndexByte(28, c.RxGroupList, kGCallCount - 1);
        // Signalling IDs and the colour code beyond their lists read as 0.
        w.Byte(29, c.TwoToneCode, Below{24});
        w.Byte(30, c.FiveToneCode, Below{100});
        w.Byte(31, c.DtmfCode, Below{16});
        w.Byte(32, c.ColourCode, Below{16});
        // The time slot is checked as two bits, the radio reads one.
        w.BitByte(33, pack::BitsReadAs(c.TimeSlot, 0, 2, 1), Bits(c.Tdma, 2, 2), Bits(c.TdmaAdaptive, 4, 1),
                  Bits(c.GpsReport, 5, 1), Bits(c.EncryptType, 6, 1), Bits(c.LoneWorker, 7, 1));
        w.Byte(34, c.DigitalEncrypt, Below{33});
        for (uint32_t i = 0; i < 8; ++i) w.Byte(35 + i, c.ScanLists[i]);
        w.Text(43, c.Name, 8, 1);
        w.Byte(52, c.AprsReportMode);
        w.Byte(53, c.AnalogAprsMode);
        w.Byte(54, c.DigitalAprsMode);
        w.Byte(55, c.AprsReportChannel);
        w.BitByte(56, Bits(c.Tdma2, 0, 1), Bits(c.AutoRoamLimit, 1, 1), Bits(c.AutoScan, 2, 1), Bits(c.MultiKey, 3, 1),
                  Bits(c.RandomKey, 4, 1));
        w.Byte(57, c.EncryptKey);
    }
};

}  // namespace

void PutChannelRecord(const CHInfo& c, uint32_t addr) { pack::PackRecord<ChannelRecord>(addr, c); }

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
            if (ShouldMarkArea(EpmAreaFlags[0])) MarkTouchedBlocks(imap::ChannelAddr(n), ChannelRecord::kSize);
        }
    });
}

bool GetChannelRecord(CHInfo& c, uint32_t addr) { return pack::UnpackRecord<ChannelRecord>(addr, c); }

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
