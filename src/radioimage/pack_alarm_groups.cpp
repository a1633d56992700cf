// Alarm settings (three fixed areas) and receive group-call lists.
#include "data/dataset.h"
#include "radioimage/blockmap.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"

using pack::ImageRecord;

namespace {

// Alarm settings, 32 bytes at 0x24C1400: one byte per field, but the two
// alarm channels are words.
namespace alarm {
constexpr uint32_t kSize = 32;
struct Slot {
    int16_t AlertSet::*field;
    uint32_t off;
    bool word;
};
constexpr Slot kSlots[] = {
    {&AlertSet::AnalogAlarmType, 0, false},
    {&AlertSet::AnalogIdType, 1, false},
    {&AlertSet::AnalogIdCode, 2, false},
    {&AlertSet::AnalogAlarmTime, 3, false},
    {&AlertSet::AnalogTxTime, 4, false},
    {&AlertSet::AnalogRxTime, 5, false},
    {&AlertSet::AnalogChannel, 6, true},
    {&AlertSet::AnalogChannelSelect, 8, false},
    {&AlertSet::AnalogCycles, 9, false},
    {&AlertSet::DigitalAlarmType, 10, false},
    {&AlertSet::DigitalAlarmTime, 11, false},
    {&AlertSet::DigitalTxTime, 12, false},
    {&AlertSet::DigitalRxTime, 13, false},
    {&AlertSet::DigitalChannel, 14, true},
    {&AlertSet::DigitalChannelSelect, 16, false},
    {&AlertSet::DigitalCycles, 17, false},
    {&AlertSet::LoneWorkerResponseTime, 18, false},
    {&AlertSet::LoneWorkerPreAlarmTime, 19, false},
    {&AlertSet::LoneWorkerResponse, 20, false},
    {&AlertSet::ReceiveAlarm, 21, false},
};
// Alarm contact, 48 bytes at 0x24C1440.
constexpr uint32_t kContactSize = 48;
constexpr uint32_t kCallType = 0;
constexpr uint32_t kName = 1;       // 18
constexpr uint32_t kNameWidth = 18;
constexpr uint32_t kCity = 19;      // 16
constexpr uint32_t kCityWidth = 16;
constexpr uint32_t kNumber = 35;    // 4, BCD
constexpr uint32_t kRing = 39;
// Alarm tone t, 32 bytes at 0x24C1D00 + 32t: repeat, interval, 14 step
// frequencies (10 Hz), 14 step durations (10 ms).
constexpr uint32_t kToneSize = 32;
constexpr uint32_t kToneRepeat = 0;
constexpr uint32_t kToneInterval = 1;
constexpr uint32_t kToneFreqs = 2;
constexpr uint32_t kToneDurations = 16;
}  // namespace alarm

// Group list, 292 bytes at 0x2980000 + 512g: 64 member words of 32 bits
// (0-based contact positions, FF FF FF FF empty), name 35 bytes at 256, 0 at
// 291. Bitmap 0x25C0B10.
namespace gcall {
constexpr uint32_t kSize = 292;
constexpr uint32_t kName = 256;
constexpr uint32_t kNameWidth = 35;
}  // namespace gcall

}  // namespace

void SetCommDataByAlarm() {
    pack::RunPacker("SetCommDataByAlarm", [] {
        const AlertSet a = Data.SettingsData.AlertSet;
        ImageRecord s(imap::kAlarmSettings, alarm::kSize);
        for (const alarm::Slot& slot : alarm::kSlots) {
            if (slot.word)  // the 16 bits the field was read as, sign or not
                s.Word(slot.off, uint16_t(a.*slot.field));
            else
                s.Byte(slot.off, a.*slot.field);
        }
        ImageRecord c(imap::kAlarmContact, alarm::kContactSize);
        c.Byte(alarm::kCallType, a.AlarmContact.CallType);
        c.Text(alarm::kName, a.AlarmContact.Name, alarm::kNameWidth);
        c.Text(alarm::kCity, a.AlarmContact.City, alarm::kCityWidth);
        c.Bcd8(alarm::kNumber, a.AlarmContact.Number);
        c.Byte(alarm::kRing, a.AlarmContact.Ring);
        for (int t = 0; t < 5; ++t) {
            const AlertToneInfo& tone = a.AlertTones[size_t(t)];
            ImageRecord r(imap::kAlarmTones + alarm::kToneSize * uint32_t(t), alarm::kToneSize);
            r.Byte(alarm::kToneRepeat, tone.Repeat);
            r.Byte(alarm::kToneInterval, tone.Interval);
            for (uint32_t i = 0; i < 14; ++i) {
                r.Byte(alarm::kToneFreqs + i, tone.Freq[i]);
                r.Byte(alarm::kToneDurations + i, tone.Duration[i]);
            }
        }
        if (ShouldMarkArea(EpmAreaFlags[9])) {
            MarkTouchedBlocks(imap::kAlarmSettings, alarm::kSize);
            MarkTouchedBlocks(imap::kAlarmContact, alarm::kContactSize);
            MarkTouchedBlocks(imap::kAlarmTones, 5 * alarm::kToneSize);
        }
    });
}

void GetAlarmFromCommData() {
    // A fresh record: whatever the radio does not carry (the messages, the
    // contact's other fields) is empty or 0 after a read.
    AlertSet a;
    const ImageRecord s(imap::kAlarmSettings, alarm::kSize);
    for (const alarm::Slot& slot : alarm::kSlots)
        a.*slot.field = int16_t(slot.word ? s.Le16(slot.off) : s.At(slot.off));
    const ImageRecord c(imap::kAlarmContact, alarm::kContactSize);
    a.AlarmContact.CallType = c.At(alarm::kCallType);
    a.AlarmContact.Name = c.ReadText(alarm::kName, alarm::kNameWidth);
    a.AlarmContact.City = c.ReadText(alarm::kCity, alarm::kCityWidth);
    a.AlarmContact.Number = int32_t(c.ReadBcd8(alarm::kNumber).value_or(0));
    a.AlarmContact.Ring = c.At(alarm::kRing);
    for (int t = 0; t < 5; ++t) {
        AlertToneInfo& tone = a.AlertTones[size_t(t)];
        const ImageRecord r(imap::kAlarmTones + alarm::kToneSize * uint32_t(t), alarm::kToneSize);
        tone.Repeat = r.At(alarm::kToneRepeat);
        tone.Interval = r.At(alarm::kToneInterval);
        for (uint32_t i = 0; i < 14; ++i) {
            tone.Freq[i] = r.At(alarm::kToneFreqs + i);
            tone.Duration[i] = r.At(alarm::kToneDurations + i);
        }
    }
    Data.SettingsData.AlertSet = a;
}

void SetCommDataByGCall() {
    pack::RunPacker("SetCommDataByGCall", [] {
        for (int g = 0; g < kGCallCount; ++g) {
            const GCallInfo& gi = Data.GCallTable[g];
            if (gi.Used <= 0) continue;
            pack::SetBit(imap::kGCallBitmap, g);
            ImageRecord r(imap::GCallAddr(g), gcall::kSize);
            if (gi.Count < 0 || gi.Count > kGCallMemberCount) throw pack::PackError("group member count out of range");
            for (int k = 0; k < kGCallMemberCount; ++k) {
                const uint32_t off = 4u * uint32_t(k);
                if (k < gi.Count) {
                    if (gi.Members[size_t(k)] < 0) throw pack::PackError("group member is negative");
                    r.Long(off, uint32_t(gi.Members[size_t(k)]));
                } else {
                    r.Fill(off, 4, 0xFF);
                }
            }
            r.Text(gcall::kName, gi.Name, gcall::kNameWidth);
            r.Raw(gcall::kName + gcall::kNameWidth, 0);
            if (ShouldMarkArea(EpmAreaFlags[16])) r.Mark();
        }
        if (ShouldMarkArea(EpmAreaFlags[16])) MarkTouchedBlocks(imap::kGCallBitmap, 32);
    });
}

void GetGCallFromCommData() {
    for (int g = 0; g < kGCallCount; ++g) {
        GCallInfo& gi = Data.GCallTable[g];
        gi.Used = pack::BitOf(imap::kGCallBitmap, g) ? 1 : 0;
        if (gi.Used == 0) continue;
        const ImageRecord r(imap::GCallAddr(g), gcall::kSize);
        int16_t count = 0;
        for (int k = 0; k < kGCallMemberCount; ++k) {
            const uint32_t off = 4u * uint32_t(k);
            if (r.At(off + 3) > 0x7F) break;
            const uint32_t v = r.Le32(off);
            if (v >= uint32_t(kContactCount)) break;
            gi.Members[size_t(count++)] = int32_t(v);
        }
        gi.Count = count;
        gi.Name = r.ReadText(gcall::kName, gcall::kNameWidth);
    }
}
