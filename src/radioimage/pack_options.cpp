// Optional settings with the prompt tones and the PC's clock (0x2500000, 256
// bytes), APRS settings (0x2501000, 96 bytes) and the APRS beacon text
// (0x2501080, 64 bytes).
#include <QDateTime>

#include "common/featureflags.h"
#include "data/codecs.h"
#include "data/dataset.h"
#include "radioimage/blockmap.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"
#include "radioimage/passwordblock.h"
#include "radioimage/recordlayout.h"

using pack::Bad;
using pack::Bits;
using pack::ImageRecord;
using pack::LowBits;
using pack::Pad;

// Read only while packing: any value above 0 writes 1 into byte 53 of the options area and
// anything else writes 0. Unpacking never sets it.
int CheckByPCTime = 0;

namespace {

// A channel reference of the options: 1-based, FFFF for none; a word from
// 256 up reads as none.
constexpr long kNoChannelWord = 0xFFFF;
// This is the highest word still read back as a channel. The APRS report channels use it too, but
// they pass 256 rather than FFFF as their none word.
constexpr long kLastChannelWord = 255;

// A prompt-tone step's duration: ms in the table, 10 ms units in the image; a
// negative one fails the packer.
struct TenMs {
    // Integer division truncates, so 125 ms packs as 12 and reads back as 120 ms. A duration that
    // is not a multiple of 10 loses its remainder on a round trip.
    long write(long v) const {
        if (v < 0) throw pack::PackError("negative prompt-tone duration");
        return v / 10;
    }
    long read(long v) const { return v * 10; }
};

// Optional-settings area with the prompt tones and the PC's clock, 256 bytes.
struct OptionsRecord {
    // Also the length handed to MarkTouchedBlocks, so the whole 256-byte area is marked, spare
    // bytes included.
    static constexpr uint32_t kSize = 256;
    template <class W, class O, class P, class S>
    static void Fields(W& w, O& o, P& tones, S& dtmfSendTime) {
        w.Byte(0, o.KeyBeep);
        w.Byte(1, o.AutoPowerOff);
        w.Byte(2, o.TotTime);
        w.Byte(3, o.RadioLanguage);
        w.Byte(4, o.SquelchLevel);
        w.Byte(5, o.PowerSave);
        w.Byte(6, o.VoxLevel);
        w.Byte(7, o.VoxDelay);
        w.Byte(8, o.MicGain);
        for (uint32_t k = 0; k < 9; ++k) w.Byte(9 + k, o.PfKeyFunction[k]);  // programmable keys 0-8
        w.Byte(18, o.TailEliminationMode);
        w.Byte(19, o.TailEliminationFreq);
        w.Byte(20, o.GroupCallHangTime);
        w.Byte(21, o.PrivateCallHangTime);
        w.Byte(22, o.PreCarrierTime);
        w.Byte(23, o.WakeHeaderTime);
        w.Byte(24, o.CurrentZone);
        w.Byte(25, o.RecordFunction);
        w.Byte(26, dtmfSendTime);  // the DTMF settings' send time
        w.Byte(27, o.ManDownAlarm);
        w.Byte(28, o.MonKeyFunction);
        w.Byte(29, o.GpsEnable);
        w.Byte(30, o.TbstFreq);
        w.Byte(31, o.CallAlertMode);
        w.Byte(32, o.TimeZone);
        w.Byte(33, o.TalkToneMode);
        w.Byte(34, o.DigitalResetToneOn);
        w.Byte(35, o.VoxDetect);
        w.Byte(36, o.IdleChannelToneOn);
        w.Byte(37, o.TalkToneDelay);
        w.Byte(38, o.GpsReport);
        w.Byte(39, o.GpsReportPeriod);
        w.Bcd8(40, o.GpsReportId, Bad::Zero);
        // Byte 44 follows the four BCD bytes at 40..43. Like bytes 61 and 122, it is a gap between
        // fields and is filled with 0.
        w.Fill(44, 1, 0);
        w.Byte(45, o.GpsReportType);
        // Checked at compile time: unpacking skips bytes 46..53, so nothing in the tables is taken
        // from them.
        if constexpr (W::kPacking) {
            // The PC's clock (year as a word, then month .. second) and the
            // choice to set the radio's by it travel to the radio only.
            ImageRecord& r = w.rec();
            const QDateTime now = QDateTime::currentDateTime();
            // The year fills bytes 46 and 47, which is why the month starts at 48.
            r.Word(46, now.date().year());
            r.Raw(48, uint8_t(now.date().month()));
            r.Raw(49, uint8_t(now.date().day()));
            r.Raw(50, uint8_t(now.time().hour()));
            r.Raw(51, uint8_t(now.time().minute()));
            r.Raw(52, uint8_t(now.time().second()));
            r.Raw(53, CheckByPCTime > 0 ? 1 : 0);
        }
        w.Byte(54, o.RemoteStunKill);
        w.Byte(55, o.RemoteMonitor);
        w.Byte(56, o.GpsPositionFetch);
        w.Byte(57, o.ManDownDelay);
        w.Byte(58, o.AudioEnhance);
        w.Byte(59, o.MaxVolume);
        w.Byte(60, o.HeadsetMaxVolume);
        w.Fill(61, 1, 0);
        // Three prompt tones of 20 bytes: five step frequencies (Hz), then
        // five step durations.
        for (uint32_t t = 0; t < 3; ++t)
            for (uint32_t k = 0; k < 5; ++k) {
                // Each tone's steps lie at a fixed offset. For example, tone 1, step 2 puts its
                // frequency at 62+20+4 = 86 and its duration at 62+20+10+4 = 96. Tone 2 ends at
                // byte 121, just before the filler at 122.
                auto& step = tones.Seq[t][k];
                w.Word(62 + 20 * t + 2 * k, step.Freq);
                w.Word(62 + 20 * t + 10 + 2 * k, step.Duration, TenMs{});
            }
        w.Fill(122, 1, 0);
        w.Byte(123, o.GpsMode);
        w.Byte(124, o.SmsConfirm);
        w.Byte(125, o.RecordReport);
        w.Byte(126, o.RecordReportPeriod);
        w.Bcd8(127, o.RecordReportId, Bad::Zero);
        w.Byte(131, o.RecordReportType);
        w.Byte(132, o.RecordReportSelect);
        w.IndexWord(134, o.RecordReportChannel, kNoChannelWord, kLastChannelWord);
        w.Byte(136, o.StatusReport);
        w.Byte(137, o.StatusReportPeriod);
        w.Bcd8(138, o.StatusReportId, Bad::Zero);
        w.Byte(142, o.StatusReportType);
        w.Byte(143, o.StatusReportSelect);
        w.IndexWord(144, o.StatusReportChannel, kNoChannelWord, kLastChannelWord);
        w.Byte(146, o.ExtRecordTone);
        w.Byte(147, o.SmsFormat);
        w.IndexWord(148, o.GpsReportChannel, kNoChannelWord, kLastChannelWord);
        w.Byte(150, o.SceneMode);
        w.Byte(151, o.PowerOnAnnounce);
        w.Byte(152, o.ChannelAnnounce);
        w.Byte(153, o.EncryptionScheme);
        w.Byte(154, o.OtherSwitch);
        w.Byte(155, o.OtherChoice);
        w.Byte(156, o.BtEnable);
        w.Byte(157, o.BtLocalMic);
        w.Byte(158, o.BtLocalSpeaker);
        // Six characters at 159..164, padded with spaces, so the Bluetooth mic gain follows at
        // 165.
        w.Chars(159, o.BluetoothName, 6, Pad::Space);
        w.Byte(165, o.BtMicGain);
        w.Byte(166, o.BtSpeakerGain);
        w.Byte(167, o.BtHoldTime);
        w.Byte(168, o.BtLinkDelay);
        w.Byte(169, o.BtPttSleepTime);
        w.Byte(170, o.BtPttHold);
        w.Byte(171, o.RoamZone);
        w.Byte(172, o.RoamTimerOn);
        w.Byte(173, o.RepeaterCheck);
        w.Byte(174, o.OutRepNote);
        w.Byte(175, o.RepeaterOutRangeCount);
        w.Byte(176, o.RepeaterCheckTime);
        w.Byte(177, o.RepeaterConfirmCount);
        w.Byte(178, o.RoamFixedTime);
        w.Byte(179, o.RoamTimer);
        w.Byte(180, o.RoamWaitTime);
        // The announcement flags, one bit each (0 or 1).
        w.BitByte(181, Bits(o.AnnBtPairing, 0, 1), Bits(o.AnnBtPttPairing, 1, 1), Bits(o.AnnBtConnect, 2, 1),
                  Bits(o.AnnBtPttConnect, 3, 1), Bits(o.AnnRoamKeyStart, 4, 1), Bits(o.AnnRoamTimerStart, 5, 1),
                  Bits(o.AnnRoamFail, 6, 1), Bits(o.AnnRoamSuccess, 7, 1));
        w.BitByte(182, Bits(o.AnnBtSwitch, 0, 1), Bits(o.AnnLoneWorker, 1, 1), Bits(o.AnnPowerSwitch, 2, 1),
                  Bits(o.AnnOffNetwork, 3, 1), Bits(o.AnnReverse, 4, 1), Bits(o.AnnVox, 5, 1),
                  Bits(o.AnnZoneSwitch, 6, 1), Bits(o.AnnMicSwitch, 7, 1));
        // This last flag byte carries seven flags, in bits 0 to 6.
        w.BitByte(183, Bits(o.AnnRepeaterCheck, 0, 1), Bits(o.AnnRecordSwitch, 1, 1), Bits(o.AnnSceneMode, 2, 1),
                  Bits(o.AnnMicQuality, 3, 1), Bits(o.AnnGpsReport, 4, 1), Bits(o.AnnSmsReport, 5, 1),
                  Bits(o.AnnRecordReport, 6, 1));
    }
};

// Without the GPS accessory the fixed beacon is always on, both ways.
struct FixedBeaconRule {
    // Taken from HasGps() by both the packer and the unpacker.
    bool gps;
    // With gps false, any stored value reads as 1; with gps true, it passes through unchanged.
    long read(long v) const { return gps ? v : 1; }
    // Writing applies the same rule, so the table and the image agree after either direction.
    long write(long v) const { return read(v); }
};

// The upload number: eight BCD digits; one whose first pair is 0x50 or more
// reads as 1.
struct UploadNumber {
    static void Put(ImageRecord& r, uint32_t off, int32_t v) { r.Bcd8(off, v); }
    // A first byte of 0x50 or more gives 1. Otherwise the BCD digits are decoded, and a number
    // that does not decode as decimal gives 0. For example, bytes 12 34 56 78 read as 12345678.
    static void Get(const ImageRecord& r, uint32_t off, int32_t& v) {
        v = r.At(off) >= 0x50 ? 1 : int32_t(r.ReadBcd8(off).value_or(0));
    }
};

// APRS area, 96 bytes.
struct AprsRecord {
    // Also the length marked after packing.
    static constexpr uint32_t kSize = 96;
    template <class W, class A>
    static void Fields(W& w, A& a, bool gps) {
        // Whatever the table holds is packed as 0, while unpacking keeps the byte the radio holds.
        w.Byte(0, a.WorkMode, pack::OnWrite{[](long) { return 0L; }});  // written as 0, the radio's read back
        w.Freq(1, a.BeaconFreq, Bad::Zero);
        w.Byte(5, a.SendDelay);
        w.Byte(6, a.ToneType);
        w.Byte(7, a.CtcssIndex);
        // The word spans bytes 8 and 9, and any value from 0x8000 up, such as an erased FFFF,
        // reads as 0.
        w.Word(8, a.DcsIndex, pack::OnRead{[](long v) { return v >= 0x8000 ? 0L : v; }});  // erased: 0
        w.Byte(10, a.SendInterval);
        w.Byte(11, a.TimedSend);
        w.Byte(12, a.BeaconSideTone);
        w.Byte(13, a.FixedBeacon, FixedBeaconRule{gps});
        w.Byte(14, a.LatDeg);
        w.Byte(15, a.LatMin);
        w.Byte(16, a.LatMinFrac);
        w.Byte(17, a.LatHemisphere);
        w.Byte(18, a.LonDeg);
        w.Byte(19, a.LonMin);
        w.Byte(20, a.LonMinFrac);
        w.Byte(21, a.LonHemisphere);
        w.Chars(22, a.DestCall, 6, Pad::Space);
        w.Byte(28, a.DestSSID);
        w.Chars(29, a.OwnCall, 6, Pad::Zero);
        w.Byte(35, a.OwnSSID);
        // This field spans 21 bytes (36..56), so the symbol table starts at 57.
        w.Chars(36, a.DigiPath, 21, Pad::Zero);  // 20 characters and a 0
        w.Chars(57, a.SymbolTable, 1, Pad::Space);
        w.Chars(58, a.SymbolCode, 1, Pad::Space);
        w.Byte(59, a.TxPower, LowBits{2});
        w.Byte(60, a.BeaconPreCarrier);
        // Eight words at 62..77. Here a none channel is the word 256, not FFFF.
        for (uint32_t i = 0; i < 8; ++i) w.IndexWord(62 + 2 * i, a.ReportChannels[i], 256, kLastChannelWord);
        // The upload number takes bytes 78..81, so the digital call type sits at 82.
        w.Custom(78, a.UploadNumber, UploadNumber{});
        w.Byte(82, a.DigitalCallType, LowBits{2});
        // Eight slot bytes at 83..90, each going through LowBits{2}.
        for (uint32_t i = 0; i < 8; ++i) w.Byte(83 + i, a.ReportSlots[i], LowBits{2});
    }
};

// The APRS beacon text, 64 bytes: 60 characters, zero-padded.
struct AprsBeaconRecord {
    static constexpr uint32_t kSize = 64;
    template <class W, class A>
    static void Fields(W& w, A& a) {
        // Only the first 61 of the area's 64 bytes are written or read.
        w.Chars(0, a.BeaconText, 61, Pad::Zero);
    }
};

// The GPS accessory flag; it feeds FixedBeaconRule in both directions.
bool HasGps() { return InitExtFlags[5] != 0; }

}  // namespace

void SetCommDataByOption() {
    pack::RunPacker("SetCommDataByOption", [] {
        // Read once for area flag 4. It decides marking for the options area and both APRS
        // records.
        const bool mark = ShouldMarkArea(EpmAreaFlags[4]);
        // The prompt tones and the DTMF send time travel in this record alongside the option set.
        pack::PackRecord<OptionsRecord>(imap::kOptions, Data.SettingsData.OptionSet, Data.PromptTones,
                                        Data.SettingsData.DTMFSet.SendTime);
        if (mark) MarkTouchedBlocks(imap::kOptions, OptionsRecord::kSize);

        // The password is not a field of OptionsRecord. It is packed as its own block between the
        // options and the APRS records.
        PutPasswordBlock(DataPassword());

        pack::PackRecord<AprsRecord>(imap::kAprs, Data.APRSData, HasGps());
        pack::PackRecord<AprsBeaconRecord>(imap::kAprsBeacon, Data.APRSData);
        if (mark) {
            MarkTouchedBlocks(imap::kAprs, AprsRecord::kSize);
            MarkTouchedBlocks(imap::kAprsBeacon, AprsBeaconRecord::kSize);
        }
    });
}

// There is no RunPacker wrapper and no block marking here; the records are read straight into the
// tables.
void GetOptionFromCommData() {
    OptionSet& o = Data.SettingsData.OptionSet;
    // The send time at byte 26 lands in the DTMF settings, not in the option set.
    pack::UnpackRecord<OptionsRecord>(imap::kOptions, o, Data.PromptTones, Data.SettingsData.DTMFSet.SendTime);
    // The options record holds no password, so the power-on password is copied from RadioPassword
    // instead.
    o.PowerOnPassword = RadioPassword;
    // The same HasGps() result as in packing decides how the fixed-beacon byte is read.
    pack::UnpackRecord<AprsRecord>(imap::kAprs, Data.APRSData, HasGps());
    pack::UnpackRecord<AprsBeaconRecord>(imap::kAprsBeacon, Data.APRSData);
}
