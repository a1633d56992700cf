// Optional settings with the prompt tones and the PC's clock (0x2500000, 256
// bytes), APRS settings (0x2501000, 96 bytes) and the APRS beacon text
// (0x2501080, 64 bytes).
#include <QDateTime>

#include "common/featureflags.h"
#include "data/codecs.h"
#include "data/dataset.h"
#include "radioimage/blockmap.h"
#include "radioimage/passwordblock.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"

using pack::ImageRecord;

int CheckByPCTime = 0;

namespace {

// Optional-settings area, byte offsets.
namespace opt {
constexpr uint32_t kSize = 256;
constexpr uint32_t kKeyBeep = 0;        // 0-8: key beep .. microphone gain
constexpr uint32_t kKeys = 9;           // 9-17: programmable keys 0-8
constexpr uint32_t kTailMode = 18;      // 18-25: tail elimination .. recording function
constexpr uint32_t kDtmfSendTime = 26;  // the DTMF settings' send time
constexpr uint32_t kManDown = 27;       // 27-36: man-down alarm .. idle-channel tone
constexpr uint32_t kTonePage = 37;      // talk tone delay
constexpr uint32_t kGpsReport = 38;
constexpr uint32_t kGpsPeriod = 39;
constexpr uint32_t kGpsReportId = 40;   // 4, BCD
constexpr uint32_t kGpsReportType = 45;
constexpr uint32_t kYear = 46;          // 2, LE; then month, day, hour, minute, second at 48-52
constexpr uint32_t kCheckByPc = 53;
constexpr uint32_t kRemoteKill = 54;    // 54-58: remote stun/kill .. audio enhance
constexpr uint32_t kMaxVolume = 59;
constexpr uint32_t kEarVolume = 60;     // headset maximum volume
constexpr uint32_t kPromptTones = 62;   // 3 x 20 bytes
constexpr uint32_t kGpsWorkMode = 123;  // 123-126: GPS mode, SMS confirm, record report and its period
constexpr uint32_t kRecReportId = 127;  // 4, BCD
constexpr uint32_t kRecReportType = 131;
constexpr uint32_t kRecReportSel = 132;
constexpr uint32_t kRecChannel = 134;     // channel word
constexpr uint32_t kStatusReport = 136;
constexpr uint32_t kStatusPeriod = 137;
constexpr uint32_t kStatusReportId = 138; // 4, BCD
constexpr uint32_t kStatusType = 142;
constexpr uint32_t kStatusSel = 143;
constexpr uint32_t kStatusChannel = 144;  // channel word
constexpr uint32_t kExtRecorder = 146;
constexpr uint32_t kSmsFormat = 147;
constexpr uint32_t kGpsChannel = 148;     // channel word
constexpr uint32_t kProfile = 150;        // scene mode
constexpr uint32_t kPowerOnAnn = 151;
constexpr uint32_t kChannelAnn = 152;
constexpr uint32_t kOther = 153;          // 153-155: encryption scheme, other switch and choice
constexpr uint32_t kBluetooth = 156;      // 156-158: Bluetooth on, local microphone and speaker
constexpr uint32_t kBtName = 159;         // 6, space-padded
constexpr uint32_t kBtMicGain = 165;      // 165-173: Bluetooth microphone gain .. repeater check
constexpr uint32_t kOutOfRepeater = 174;  // out-of-repeater note
constexpr uint32_t kRepeaterAlert = 175;  // 175-180: repeater out-of-range count .. roam wait time
constexpr uint32_t kFlags = 181;          // three flag bytes: 8, 8 and 7 announcement flags
}  // namespace opt


// APRS area, byte offsets.
namespace aprs {
constexpr uint32_t kSize = 96;
constexpr uint32_t kMode = 0;
constexpr uint32_t kFreq = 1;         // 4, BCD
constexpr uint32_t kSendDelay = 5;    // send delay, tone type, CTCSS at 5-7
constexpr uint32_t kDcs = 8;          // 2, LE: the DCS index
constexpr uint32_t kInterval = 10;    // send interval .. longitude hemisphere at 10-21
constexpr uint32_t kDest = 22;        // 6, space-padded
constexpr uint32_t kDestSsid = 28;
constexpr uint32_t kCallsign = 29;    // 6, zero-padded
constexpr uint32_t kOwnSsid = 35;
constexpr uint32_t kPath = 36;        // 21 (20 characters and a 0)
constexpr uint32_t kSymbolTable = 57;
constexpr uint32_t kSymbol = 58;
constexpr uint32_t kSendPower = 59;
constexpr uint32_t kPreCarrier = 60;
constexpr uint32_t kChannels = 62;    // 8 words
constexpr uint32_t kUploadNo = 78;    // 4, BCD
constexpr uint32_t kCallType = 82;
constexpr uint32_t kSlots = 83;       // 8
constexpr uint32_t kBeaconSize = 64;
constexpr uint32_t kBeaconWidth = 61;
}  // namespace aprs

// The 16-bit fields written one byte each at 0-8, 18-25 and 27-36.
std::array<int16_t*, 9> FirstNine(OptionSet& o) {
    return {&o.KeyBeep,   &o.AutoPowerOff, &o.TotTime,  &o.RadioLanguage, &o.SquelchLevel,
            &o.PowerSave, &o.VoxLevel,     &o.VoxDelay, &o.MicGain};
}
std::array<int16_t*, 8> TailToRecording(OptionSet& o) {
    return {&o.TailEliminationMode, &o.TailEliminationFreq, &o.GroupCallHangTime, &o.PrivateCallHangTime,
            &o.PreCarrierTime,      &o.WakeHeaderTime,      &o.CurrentZone,       &o.RecordFunction};
}
std::array<int16_t*, 10> ManDownToIdle(OptionSet& o) {
    return {&o.ManDownAlarm, &o.MonKeyFunction, &o.GpsEnable, &o.TbstFreq, &o.CallAlertMode,
            &o.TimeZone, &o.TalkToneMode, &o.DigitalResetToneOn, &o.VoxDetect, &o.IdleChannelToneOn};
}
std::array<uint8_t*, 5> RemoteKillToAudio(OptionSet& o) {
    return {&o.RemoteStunKill, &o.RemoteMonitor, &o.GpsPositionFetch, &o.ManDownDelay, &o.AudioEnhance};
}
// The bytes written one each from kBtMicGain and from kRepeaterAlert.
std::array<uint8_t*, 9> BluetoothToRepeaterCheck(OptionSet& o) {
    return {&o.BtMicGain, &o.BtSpeakerGain, &o.BtHoldTime,  &o.BtLinkDelay,  &o.BtPttSleepTime,
            &o.BtPttHold, &o.RoamZone,      &o.RoamTimerOn, &o.RepeaterCheck};
}
std::array<uint8_t*, 6> RepeaterCountToRoamWait(OptionSet& o) {
    return {&o.RepeaterOutRangeCount, &o.RepeaterCheckTime, &o.RepeaterConfirmCount,
            &o.RoamFixedTime,         &o.RoamTimer,         &o.RoamWaitTime};
}
// The 23 announcement flags, one bit each in three bytes (8, 8 and 7 flags).
std::array<uint8_t*, 23> Announcements(OptionSet& o) {
    return {&o.AnnBtPairing,    &o.AnnBtPttPairing,   &o.AnnBtConnect,    &o.AnnBtPttConnect,
            &o.AnnRoamKeyStart, &o.AnnRoamTimerStart, &o.AnnRoamFail,     &o.AnnRoamSuccess,
            &o.AnnBtSwitch,     &o.AnnLoneWorker,     &o.AnnPowerSwitch,  &o.AnnOffNetwork,
            &o.AnnReverse,      &o.AnnVox,            &o.AnnZoneSwitch,   &o.AnnMicSwitch,
            &o.AnnRepeaterCheck, &o.AnnRecordSwitch,  &o.AnnSceneMode,    &o.AnnMicQuality,
            &o.AnnGpsReport,    &o.AnnSmsReport,      &o.AnnRecordReport};
}

// The APRS settings written one byte each from kSendDelay and from kInterval.
std::array<int16_t*, 3> SendDelayToCtcss(APRSSet& a) { return {&a.SendDelay, &a.ToneType, &a.CtcssIndex}; }
std::array<int16_t*, 12> IntervalToLonHemisphere(APRSSet& a) {
    return {&a.SendInterval, &a.TimedSend, &a.BeaconSideTone, &a.FixedBeacon, &a.LatDeg,     &a.LatMin,
            &a.LatMinFrac,   &a.LatHemisphere, &a.LonDeg,     &a.LonMin,      &a.LonMinFrac, &a.LonHemisphere};
}

void PutChannelWord(ImageRecord& r, uint32_t off, long number) { r.Word(off, IndexToWord(number, 0xFFFF)); }
int16_t GetChannelWord(const ImageRecord& r, uint32_t off) {
    return int16_t(GetIndex16(r.At(off), r.At(off + 1), 256));
}

}  // namespace

void SetCommDataByOption() {
    pack::RunPacker("SetCommDataByOption", [] {
        OptionSet o = Data.SettingsData.OptionSet;
        const PromptToneInfo& tones = Data.PromptTones;
        ImageRecord r(imap::kOptions, opt::kSize);
        uint32_t off = opt::kKeyBeep;
        for (int16_t* f : FirstNine(o)) r.Byte(off++, *f);
        for (uint32_t k = 0; k < 9; ++k) r.Byte(opt::kKeys + k, o.PfKeyFunction[k]);
        off = opt::kTailMode;
        for (int16_t* f : TailToRecording(o)) r.Byte(off++, *f);
        r.Byte(opt::kDtmfSendTime, Data.SettingsData.DTMFSet.SendTime);
        off = opt::kManDown;
        for (int16_t* f : ManDownToIdle(o)) r.Byte(off++, *f);
        r.Raw(opt::kTonePage, o.TalkToneDelay);
        r.Raw(opt::kGpsReport, o.GpsReport);
        r.Raw(opt::kGpsPeriod, o.GpsReportPeriod);
        r.Bcd8(opt::kGpsReportId, o.GpsReportId);
        r.Raw(44, 0);
        r.Raw(opt::kGpsReportType, o.GpsReportType);
        const QDateTime now = QDateTime::currentDateTime();
        r.Word(opt::kYear, now.date().year());
        r.Raw(opt::kYear + 2, uint8_t(now.date().month()));
        r.Raw(opt::kYear + 3, uint8_t(now.date().day()));
        r.Raw(opt::kYear + 4, uint8_t(now.time().hour()));
        r.Raw(opt::kYear + 5, uint8_t(now.time().minute()));
        r.Raw(opt::kYear + 6, uint8_t(now.time().second()));
        r.Raw(opt::kCheckByPc, CheckByPCTime > 0 ? 1 : 0);
        off = opt::kRemoteKill;
        for (uint8_t* f : RemoteKillToAudio(o)) r.Raw(off++, *f);
        r.Byte(opt::kMaxVolume, o.MaxVolume);
        r.Raw(opt::kEarVolume, o.HeadsetMaxVolume);
        r.Raw(61, 0);
        for (uint32_t s = 0; s < 3; ++s)
            for (uint32_t k = 0; k < 5; ++k) {
                const PromptToneStep& step = tones.Seq[s][k];
                const uint32_t base = opt::kPromptTones + 20 * s;
                r.Word(base + 2 * k, step.Freq);
                if (step.Duration < 0) throw pack::PackError("negative prompt-tone duration");
                r.Word(base + 10 + 2 * k, step.Duration / 10);
            }
        r.Raw(122, 0);
        r.Raw(opt::kGpsWorkMode, o.GpsMode);
        r.Raw(opt::kGpsWorkMode + 1, o.SmsConfirm);
        r.Raw(opt::kGpsWorkMode + 2, o.RecordReport);
        r.Raw(opt::kGpsWorkMode + 3, o.RecordReportPeriod);
        r.Bcd8(opt::kRecReportId, o.RecordReportId);
        r.Raw(opt::kRecReportType, o.RecordReportType);
        r.Raw(opt::kRecReportSel, o.RecordReportSelect);
        PutChannelWord(r, opt::kRecChannel, o.RecordReportChannel);
        r.Raw(opt::kStatusReport, o.StatusReport);
        r.Raw(opt::kStatusPeriod, o.StatusReportPeriod);
        r.Bcd8(opt::kStatusReportId, o.StatusReportId);
        r.Raw(opt::kStatusType, o.StatusReportType);
        r.Raw(opt::kStatusSel, o.StatusReportSelect);
        PutChannelWord(r, opt::kStatusChannel, o.StatusReportChannel);
        r.Raw(opt::kExtRecorder, o.ExtRecordTone);
        r.Raw(opt::kSmsFormat, o.SmsFormat);
        PutChannelWord(r, opt::kGpsChannel, o.GpsReportChannel);
        r.Raw(opt::kProfile, o.SceneMode);
        r.Raw(opt::kPowerOnAnn, o.PowerOnAnnounce);
        r.Raw(opt::kChannelAnn, o.ChannelAnnounce);
        r.Raw(opt::kOther, o.EncryptionScheme);
        r.Raw(opt::kOther + 1, o.OtherSwitch);
        r.Raw(opt::kOther + 2, o.OtherChoice);
        r.Raw(opt::kBluetooth, o.BtEnable);
        r.Raw(opt::kBluetooth + 1, o.BtLocalMic);
        r.Raw(opt::kBluetooth + 2, o.BtLocalSpeaker);
        r.Chars(opt::kBtName, o.BluetoothName, 6, 0x20);
        off = opt::kBtMicGain;
        for (uint8_t* f : BluetoothToRepeaterCheck(o)) r.Raw(off++, *f);
        r.Raw(opt::kOutOfRepeater, o.OutRepNote);
        off = opt::kRepeaterAlert;
        for (uint8_t* f : RepeaterCountToRoamWait(o)) r.Raw(off++, *f);
        const auto flagsOf = Announcements(o);
        for (uint32_t b = 0; b < 3; ++b) {
            const int flags = b < 2 ? 8 : 7;
            uint8_t v = 0;
            for (int n = 0; n < flags; ++n) {
                const uint8_t f = *flagsOf[8 * b + size_t(n)];
                if (f > 1) throw pack::PackError("announcement flag is not 0 or 1");
                v |= uint8_t(f << n);
            }
            r.Raw(opt::kFlags + b, v);
        }
        if (ShouldMarkArea(EpmAreaFlags[4])) r.Mark();

        PutPasswordBlock(DataPassword());

        APRSSet a = Data.APRSData;
        ImageRecord p(imap::kAprs, aprs::kSize);
        p.Raw(aprs::kMode, 0);
        p.BcdFreq(aprs::kFreq, a.BeaconFreq);
        off = aprs::kSendDelay;
        for (int16_t* f : SendDelayToCtcss(a)) p.Byte(off++, *f);
        p.Word(aprs::kDcs, a.DcsIndex);
        if (InitExtFlags[5] == 0) a.FixedBeacon = 1;  // fixed beacon without the GPS accessory
        off = aprs::kInterval;
        for (int16_t* f : IntervalToLonHemisphere(a)) p.Byte(off++, *f);
        p.Chars(aprs::kDest, a.DestCall, 6, 0x20);
        p.Byte(aprs::kDestSsid, a.DestSSID);
        p.Chars(aprs::kCallsign, a.OwnCall, 6, 0);
        p.Byte(aprs::kOwnSsid, a.OwnSSID);
        p.Chars(aprs::kPath, a.DigiPath, 21, 0);
        p.Chars(aprs::kSymbolTable, a.SymbolTable.raw().left(1), 1, 0x20);
        p.Chars(aprs::kSymbol, a.SymbolCode.raw().left(1), 1, 0x20);
        p.Raw(aprs::kSendPower, a.TxPower);
        p.Raw(aprs::kPreCarrier, a.BeaconPreCarrier);
        for (uint32_t i = 0; i < 8; ++i) p.Word(aprs::kChannels + 2 * i, IndexToWord(a.ReportChannels[i], 256));
        p.Bcd8(aprs::kUploadNo, a.UploadNumber);
        p.Raw(aprs::kCallType, a.DigitalCallType);
        for (uint32_t i = 0; i < 8; ++i) p.Raw(aprs::kSlots + i, a.ReportSlots[i]);
        ImageRecord beacon(imap::kAprsBeacon, aprs::kBeaconSize);
        beacon.Chars(0, a.BeaconText, aprs::kBeaconWidth, 0);
        if (ShouldMarkArea(EpmAreaFlags[4])) {
            p.Mark();
            beacon.Mark();
        }
    });
}

void GetOptionFromCommData() {
    OptionSet& o = Data.SettingsData.OptionSet;
    const ImageRecord r(imap::kOptions, opt::kSize);
    uint32_t off = opt::kKeyBeep;
    for (int16_t* f : FirstNine(o)) *f = r.At(off++);
    for (uint32_t k = 0; k < 9; ++k) o.PfKeyFunction[k] = r.At(opt::kKeys + k);
    off = opt::kTailMode;
    for (int16_t* f : TailToRecording(o)) *f = r.At(off++);
    Data.SettingsData.DTMFSet.SendTime = r.At(opt::kDtmfSendTime);
    off = opt::kManDown;
    for (int16_t* f : ManDownToIdle(o)) *f = r.At(off++);
    o.TalkToneDelay = r.At(opt::kTonePage);
    o.GpsReport = r.At(opt::kGpsReport);
    o.GpsReportPeriod = r.At(opt::kGpsPeriod);
    o.GpsReportId = int32_t(r.ReadBcd8(opt::kGpsReportId).value_or(0));
    o.GpsReportType = r.At(opt::kGpsReportType);
    off = opt::kRemoteKill;
    for (uint8_t* f : RemoteKillToAudio(o)) *f = r.At(off++);
    o.MaxVolume = r.At(opt::kMaxVolume);
    o.HeadsetMaxVolume = r.At(opt::kEarVolume);
    for (uint32_t s = 0; s < 3; ++s)
        for (uint32_t k = 0; k < 5; ++k) {
            PromptToneStep& step = Data.PromptTones.Seq[s][k];
            const uint32_t base = opt::kPromptTones + 20 * s;
            step.Freq = r.Le16(base + 2 * k);
            step.Duration = int32_t(r.Le16(base + 10 + 2 * k)) * 10;
        }
    o.GpsMode = r.At(opt::kGpsWorkMode);
    o.SmsConfirm = r.At(opt::kGpsWorkMode + 1);
    o.RecordReport = r.At(opt::kGpsWorkMode + 2);
    o.RecordReportPeriod = r.At(opt::kGpsWorkMode + 3);
    o.RecordReportId = int32_t(r.ReadBcd8(opt::kRecReportId).value_or(0));
    o.RecordReportType = r.At(opt::kRecReportType);
    o.RecordReportSelect = r.At(opt::kRecReportSel);
    o.RecordReportChannel = GetChannelWord(r, opt::kRecChannel);
    o.StatusReport = r.At(opt::kStatusReport);
    o.StatusReportPeriod = r.At(opt::kStatusPeriod);
    o.StatusReportId = int32_t(r.ReadBcd8(opt::kStatusReportId).value_or(0));
    o.StatusReportType = r.At(opt::kStatusType);
    o.StatusReportSelect = r.At(opt::kStatusSel);
    o.StatusReportChannel = GetChannelWord(r, opt::kStatusChannel);
    o.ExtRecordTone = r.At(opt::kExtRecorder);
    o.SmsFormat = r.At(opt::kSmsFormat);
    o.GpsReportChannel = GetChannelWord(r, opt::kGpsChannel);
    o.SceneMode = r.At(opt::kProfile);
    o.PowerOnAnnounce = r.At(opt::kPowerOnAnn);
    o.ChannelAnnounce = r.At(opt::kChannelAnn);
    o.EncryptionScheme = r.At(opt::kOther);
    o.OtherSwitch = r.At(opt::kOther + 1);
    o.OtherChoice = r.At(opt::kOther + 2);
    o.BtEnable = r.At(opt::kBluetooth);
    o.BtLocalMic = r.At(opt::kBluetooth + 1);
    o.BtLocalSpeaker = r.At(opt::kBluetooth + 2);
    o.BluetoothName = r.ReadChars(opt::kBtName, 6);
    off = opt::kBtMicGain;
    for (uint8_t* f : BluetoothToRepeaterCheck(o)) *f = r.At(off++);
    o.OutRepNote = r.At(opt::kOutOfRepeater);
    off = opt::kRepeaterAlert;
    for (uint8_t* f : RepeaterCountToRoamWait(o)) *f = r.At(off++);
    const auto flagsOf = Announcements(o);
    for (uint32_t b = 0; b < 3; ++b) {
        const int flags = b < 2 ? 8 : 7;
        for (int n = 0; n < flags; ++n)
            *flagsOf[8 * b + size_t(n)] = (r.At(opt::kFlags + b) >> n) & 1;
    }
    o.PowerOnPassword = RadioPassword;

    APRSSet& a = Data.APRSData;
    const ImageRecord p(imap::kAprs, aprs::kSize);
    a.WorkMode = p.At(aprs::kMode);
    a.BeaconFreq = p.ReadFreq(aprs::kFreq).value_or(0.0);
    off = aprs::kSendDelay;
    for (int16_t* f : SendDelayToCtcss(a)) *f = p.At(off++);
    a.DcsIndex = int16_t(MakeWordOr(p.At(aprs::kDcs), p.At(aprs::kDcs + 1), 0));
    off = aprs::kInterval;
    for (int16_t* f : IntervalToLonHemisphere(a)) *f = p.At(off++);
    if (InitExtFlags[5] == 0) a.FixedBeacon = 1;  // fixed beacon without the GPS accessory
    a.DestCall = p.ReadChars(aprs::kDest, 6);
    a.DestSSID = p.At(aprs::kDestSsid);
    a.OwnCall = p.ReadChars(aprs::kCallsign, 6);
    a.OwnSSID = p.At(aprs::kOwnSsid);
    a.DigiPath = p.ReadChars(aprs::kPath, 21).left(20);
    a.SymbolTable = p.ReadChars(aprs::kSymbolTable, 1);
    a.SymbolCode = p.ReadChars(aprs::kSymbol, 1);
    a.TxPower = p.At(aprs::kSendPower) & 3;
    a.BeaconPreCarrier = p.At(aprs::kPreCarrier);
    for (uint32_t i = 0; i < 8; ++i)
        a.ReportChannels[i] = int16_t(IndexFromValue(p.Le16(aprs::kChannels + 2 * i), 255));
    // An upload number whose first pair is 0x50 or more reads as 1.
    if (p.At(aprs::kUploadNo) >= 0x50)
        a.UploadNumber = 1;
    else
        a.UploadNumber = int32_t(p.ReadBcd8(aprs::kUploadNo).value_or(0));
    a.DigitalCallType = p.At(aprs::kCallType) & 3;
    for (uint32_t i = 0; i < 8; ++i) a.ReportSlots[i] = p.At(aprs::kSlots + i) & 3;
    a.BeaconText = ImageRecord(imap::kAprsBeacon, aprs::kBeaconSize).ReadChars(0, aprs::kBeaconWidth).left(60);
}
