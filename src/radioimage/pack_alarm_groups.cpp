// Alarm settings (three fixed areas) and receive group-call lists.
#include "data/dataset.h"
#include "radioimage/blockmap.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"
#include "radioimage/recordlayout.h"

using pack::Bad;

namespace {

// Alarm settings, 32 bytes at 0x24C1400: one byte per field, but the two
// alarm channels are words.
struct AlarmSettingsRecord {
    static constexpr uint32_t kSize = 32;
    template <class W, class A>
    static void Fields(W& w, A& a) {
        w.Byte(0, a.AnalogAlarmType);
        w.Byte(1, a.AnalogIdType);
        w.Byte(2, a.AnalogIdCode);
        w.Byte(3, a.AnalogAlarmTime);
        w.Byte(4, a.AnalogTxTime);
        w.Byte(5, a.AnalogRxTime);
        w.Word16(6, a.AnalogChannel);
        w.Byte(8, a.AnalogChannelSelect);
        w.Byte(9, a.AnalogCycles);
        w.Byte(10, a.DigitalAlarmType);
        w.Byte(11, a.DigitalAlarmTime);
        w.Byte(12, a.DigitalTxTime);
        w.Byte(13, a.DigitalRxTime);
        w.Word16(14, a.DigitalChannel);
        w.Byte(16, a.DigitalChannelSelect);
        w.Byte(17, a.DigitalCycles);
        w.Byte(18, a.LoneWorkerResponseTime);
        w.Byte(19, a.LoneWorkerPreAlarmTime);
        w.Byte(20, a.LoneWorkerResponse);
        w.Byte(21, a.ReceiveAlarm);
    }
};

// Alarm contact, 48 bytes at 0x24C1440.
struct AlarmContactRecord {
    static constexpr uint32_t kSize = 48;
    template <class W, class C>
    static void Fields(W& w, C& c) {
        w.Byte(0, c.CallType);
        w.Text(1, c.Name, 18, 0);
        w.Text(19, c.City, 16, 0);
        w.Bcd8(35, c.Number, Bad::Zero);
        w.Byte(39, c.Ring);
    }
};

// Alarm tone t, 32 bytes at 0x24C1D00 + 32t: repeat, interval, 14 step
// frequencies (10 Hz), 14 step durations (10 ms).
struct AlarmToneRecord {
    static constexpr uint32_t kSize = 32;
    template <class W, class T>
    static void Fields(W& w, T& tone) {
        w.Byte(0, tone.Repeat);
        w.Byte(1, tone.Interval);
        for (uint32_t i = 0; i < 14; ++i) {
            w.Byte(2 + i, tone.Freq[i]);
            w.Byte(16 + i, tone.Duration[i]);
        }
    }
};
constexpr int kAlarmTones = 5;

// Group list, 292 bytes at 0x2980000 + 512g: 64 member words of 32 bits
// (0-based contact positions, FF FF FF FF empty), name 35 bytes at 256, 0 at
// 291. Bitmap 0x25C0B10.
struct GCallRecord {
    static constexpr uint32_t kSize = 292;
    template <class W, class G>
    static void Fields(W& w, G& g) {
        // reading stops at the first member that names no contact
        w.Members(0, g.Count, g.Members, kGCallMemberCount, 4, kContactCount, pack::Gaps::Stop);
        w.Text(256, g.Name, 35, 1);
    }
};

}  // namespace

void SetCommDataByAlarm() {
    pack::RunPacker("SetCommDataByAlarm", [] {
        const AlertSet& a = Data.SettingsData.AlertSet;
        pack::PackRecord<AlarmSettingsRecord>(imap::kAlarmSettings, a);
        pack::PackRecord<AlarmContactRecord>(imap::kAlarmContact, a.AlarmContact);
        for (int t = 0; t < kAlarmTones; ++t)
            pack::PackRecord<AlarmToneRecord>(imap::kAlarmTones + AlarmToneRecord::kSize * uint32_t(t),
                                              a.AlertTones[size_t(t)]);
        if (ShouldMarkArea(EpmAreaFlags[9])) {
            MarkTouchedBlocks(imap::kAlarmSettings, AlarmSettingsRecord::kSize);
            MarkTouchedBlocks(imap::kAlarmContact, AlarmContactRecord::kSize);
            MarkTouchedBlocks(imap::kAlarmTones, kAlarmTones * AlarmToneRecord::kSize);
        }
    });
}

void GetAlarmFromCommData() {
    // A fresh record: whatever the radio does not carry (the messages, the
    // contact's other fields) is empty or 0 after a read.
    AlertSet a;
    pack::UnpackRecord<AlarmSettingsRecord>(imap::kAlarmSettings, a);
    pack::UnpackRecord<AlarmContactRecord>(imap::kAlarmContact, a.AlarmContact);
    for (int t = 0; t < kAlarmTones; ++t)
        pack::UnpackRecord<AlarmToneRecord>(imap::kAlarmTones + AlarmToneRecord::kSize * uint32_t(t),
                                            a.AlertTones[size_t(t)]);
    Data.SettingsData.AlertSet = a;
}

void SetCommDataByGCall() {
    pack::PackUsedList<GCallRecord>("SetCommDataByGCall", Data.GCallTable, imap::kGCallBitmap, 32, imap::GCallAddr, 16);
}

void GetGCallFromCommData() {
    pack::UnpackUsedRecords<GCallRecord>(Data.GCallTable, imap::kGCallBitmap, imap::GCallAddr);
}
