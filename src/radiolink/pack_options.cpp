// Optional settings with the prompt tones and the PC's clock (0x2500000, 256
// bytes), APRS settings (0x2501000, 96 bytes) and the APRS beacon text
// (0x2501080, 64 bytes).
#include <QDateTime>

#include "common/featureflags.h"
#include "data/codecs.h"
#include "data/dataset.h"
#include "radiolink/blockmap.h"
#include "radiolink/commstate.h"
#include "radiolink/password.h"
#include "radiolink/pack_common.h"
#include "radiolink/pack_records.h"

using pack::ImageRecord;

namespace {

// Optional-settings area, byte offsets.
namespace opt {
// The last byte the packer writes in this area is the third flag byte, at 183.
constexpr uint32_t kSize = 256;
constexpr uint32_t kKeyBeep = 0;        // 0-8: key beep .. microphone gain (Option1-9)
constexpr uint32_t kKeys = 9;           // 9-17: programmable keys 0-8
constexpr uint32_t kTailMode = 18;      // 18-25: Option10-17 (tail elimination .. recording function)
constexpr uint32_t kDtmfSendTime = 26;  // the DTMF settings' send time
constexpr uint32_t kManDown = 27;       // 27-36: Option18-27 (man-down alarm .. idle-channel tone)
constexpr uint32_t kTonePage = 37;      // Option35
constexpr uint32_t kGpsReport = 38;     // Option36
constexpr uint32_t kGpsPeriod = 39;     // Option37
// Four BCD bytes at 40-43; byte 44 after them is written as 0.
constexpr uint32_t kGpsReportId = 40;   // 4, BCD
constexpr uint32_t kGpsReportType = 45; // Option38
constexpr uint32_t kYear = 46;          // 2, LE; then month, day, hour, minute, second at 48-52
constexpr uint32_t kCheckByPc = 53;
constexpr uint32_t kRemoteKill = 54;    // 54-58: Option29-33
constexpr uint32_t kMaxVolume = 59;     // Option28
constexpr uint32_t kEarVolume = 60;     // Option34
// Three sequences of 20 bytes each: five 16-bit frequencies, then five 16-bit durations. Sequence
// 1, step 2 has its frequency at 62 + 20 + 4 = 86 and its duration at 62 + 20 + 10 + 4 = 96. The
// last sequence ends at byte 121.
constexpr uint32_t kPromptTones = 62;   // 3 x 20 bytes
constexpr uint32_t kGpsWorkMode = 123;  // 123-126: Option39-42
constexpr uint32_t kRecReportId = 127;  // 4, BCD
constexpr uint32_t kRecReportType = 131;  // Option43
constexpr uint32_t kRecReportSel = 132;   // Option44
constexpr uint32_t kRecChannel = 134;     // channel word, Option49
constexpr uint32_t kStatusReport = 136;   // Option45
constexpr uint32_t kStatusPeriod = 137;   // Option46
constexpr uint32_t kStatusReportId = 138; // 4, BCD
constexpr uint32_t kStatusType = 142;     // Option47
constexpr uint32_t kStatusSel = 143;      // Option48
constexpr uint32_t kStatusChannel = 144;  // channel word, Option50
constexpr uint32_t kExtRecorder = 146;    // Option51
constexpr uint32_t kSmsFormat = 147;      // Option54
constexpr uint32_t kGpsChannel = 148;     // channel word, Option52
constexpr uint32_t kProfile = 150;        // Option53
constexpr uint32_t kPowerOnAnn = 151;     // Option55
constexpr uint32_t kChannelAnn = 152;     // Option56
constexpr uint32_t kOther = 153;          // 153-155: Option57-59
constexpr uint32_t kBluetooth = 156;      // 156-158: Option60-62
constexpr uint32_t kBtName = 159;         // 6, space-padded
constexpr uint32_t kBtMicGain = 165;      // 165-173: options 63-71
constexpr uint32_t kOutOfRepeater = 174;  // option 78
constexpr uint32_t kRepeaterAlert = 175;  // 175-180: options 72-77
// Bytes 181-183, where bit n of byte b holds option 79 + 8b + n.
constexpr uint32_t kFlags = 181;          // three flag bytes: 8, 8 and 7 announcement flags
}  // namespace opt

// Index into OptionSet::Options63to101 of option n.
constexpr size_t O(int n) { return size_t(n - 63); }
// Index 16 is O(79), so bit n of flag byte b maps to index 16 + 8b + n, and the last flag, option
// 101, is index 38.
constexpr size_t kFirstFlag = 16;  // options 79-101: the 23 announcement flags

// APRS area, byte offsets.
namespace aprs {
constexpr uint32_t kSize = 96;
constexpr uint32_t kMode = 0;
constexpr uint32_t kFreq = 1;         // 4, BCD
constexpr uint32_t kSendDelay = 5;    // settings 1-3 at 5-7
constexpr uint32_t kDcs = 8;          // 2, LE (setting 4)
constexpr uint32_t kInterval = 10;    // settings 5-16 at 10-21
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
// The beacon area is 64 bytes, of which 61 characters are written; the read keeps only the first
// 60.
constexpr uint32_t kBeaconSize = 64;
constexpr uint32_t kBeaconWidth = 61;
}  // namespace aprs

// The 16-bit fields written one byte each at 0-8, 18-25 and 27-36.
std::array<int16_t*, 9> FirstNine(OptionSet& o) {
    // The pointers go into the OptionSet given, and the array order is the byte order in the
    // image. Packing and unpacking share these lists, so both sides keep the same order.
    return {&o.Option1, &o.Option2, &o.Option3, &o.Option4, &o.Option5, &o.Option6, &o.Option7, &o.Option8, &o.Option9};
}
std::array<int16_t*, 8> TailToRecording(OptionSet& o) {
    return {&o.Option10, &o.Option11, &o.Option12, &o.Option13, &o.Option14, &o.Option15, &o.Option16, &o.Option17};
}
std::array<int16_t*, 10> ManDownToIdle(OptionSet& o) {
    return {&o.Option18, &o.Option19, &o.Option20, &o.Option21, &o.Option22,
            &o.Option23, &o.Option24, &o.Option25, &o.Option26, &o.Option27};
}
std::array<uint8_t*, 5> RemoteKillToAudio(OptionSet& o) {
    return {&o.Option29, &o.Option30, &o.Option31, &o.Option32, &o.Option33};
}

// The write goes through IndexToWord with 0xFFFF and the read through GetIndex16 with 256; a
// change to one side of the channel word must be matched on the other.
void PutChannelWord(ImageRecord& r, uint32_t off, long number) { r.Word(off, IndexToWord(number, 0xFFFF)); }
int16_t GetChannelWord(const ImageRecord& r, uint32_t off) {
    return int16_t(GetIndex16(r.At(off), r.At(off + 1), 256));
}

}  // namespace

// Packs the options, the password block and both APRS areas in one RunPacker call. A PackError
// thrown inside leaves the lambda at once, so the areas after the failing step are not packed.
void SetCommDataByOption() {
    pack::RunPacker("SetCommDataByOption", [] {
        // A copy, so FirstNine and the other lists point into it and packing never changes the
        // table itself.
        OptionSet o = Data.SettingsData.OptionSet;
        const PromptToneInfo& tones = Data.PromptTones;
        ImageRecord r(imap::kOptions, opt::kSize);
        uint32_t off = opt::kKeyBeep;
        for (int16_t* f : FirstNine(o)) r.Byte(off++, *f);
        for (uint32_t k = 0; k < 9; ++k) r.Byte(opt::kKeys + k, o.KeyAssign[k]);
        off = opt::kTailMode;
        for (int16_t* f : TailToRecording(o)) r.Byte(off++, *f);
        r.Byte(opt::kDtmfSendTime, Data.SettingsData.DTMFSet.Option10);
        off = opt::kManDown;
        for (int16_t* f : ManDownToIdle(o)) r.Byte(off++, *f);
        r.Raw(opt::kTonePage, o.Option35);
        r.Raw(opt::kGpsReport, o.Option36);
        r.Raw(opt::kGpsPeriod, o.Option37);
        r.Bcd8(opt::kGpsReportId, o.ReportId1);
        // Byte 44 follows the four BCD bytes of the GPS report id and is always 0.
        r.Raw(44, 0);
        r.Raw(opt::kGpsReportType, o.Option38);
        // The PC's local clock at packing time: the year as a 16-bit word at 46-47, then month,
        // day, hour, minute and second, one byte each, at 48-52. The unpacker does not read these
        // bytes back.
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
        r.Byte(opt::kMaxVolume, o.Option28);
        r.Raw(opt::kEarVolume, o.Option34);
        // Byte 61, between the earpiece volume and the prompt tones, is always 0.
        r.Raw(61, 0);
        for (uint32_t s = 0; s < 3; ++s)
            for (uint32_t k = 0; k < 5; ++k) {
                const PromptToneStep& step = tones.Seq[s][k];
                const uint32_t base = opt::kPromptTones + 20 * s;
                r.Word(base + 2 * k, step.Freq);
                // A negative duration stops the packer. Durations are stored in tens: 250 is
                // stored as 25 and reads back as 250, and 255 is also stored as 25 and reads back
                // as 250.
                if (step.Duration < 0) throw pack::PackError("negative prompt-tone duration");
                r.Word(base + 10 + 2 * k, step.Duration / 10);
            }
        // Byte 122 follows the last tone sequence (62 + 3 × 20) and is always 0.
        r.Raw(122, 0);
        r.Raw(opt::kGpsWorkMode, o.Option39);
        r.Raw(opt::kGpsWorkMode + 1, o.Option40);
        r.Raw(opt::kGpsWorkMode + 2, o.Option41);
        r.Raw(opt::kGpsWorkMode + 3, o.Option42);
        r.Bcd8(opt::kRecReportId, o.ReportId2);
        r.Raw(opt::kRecReportType, o.Option43);
        r.Raw(opt::kRecReportSel, o.Option44);
        PutChannelWord(r, opt::kRecChannel, o.Option49);
        r.Raw(opt::kStatusReport, o.Option45);
        r.Raw(opt::kStatusPeriod, o.Option46);
        r.Bcd8(opt::kStatusReportId, o.ReportId3);
        r.Raw(opt::kStatusType, o.Option47);
        r.Raw(opt::kStatusSel, o.Option48);
        PutChannelWord(r, opt::kStatusChannel, o.Option50);
        r.Raw(opt::kExtRecorder, o.Option51);
        r.Raw(opt::kSmsFormat, o.Option54);
        PutChannelWord(r, opt::kGpsChannel, o.Option52);
        r.Raw(opt::kProfile, o.Option53);
        r.Raw(opt::kPowerOnAnn, o.Option55);
        r.Raw(opt::kChannelAnn, o.Option56);
        r.Raw(opt::kOther, o.Option57);
        r.Raw(opt::kOther + 1, o.Option58);
        r.Raw(opt::kOther + 2, o.Option59);
        r.Raw(opt::kBluetooth, o.Option60);
        r.Raw(opt::kBluetooth + 1, o.Option61);
        r.Raw(opt::kBluetooth + 2, o.Option62);
        r.Chars(opt::kBtName, o.BluetoothName, 6, 0x20);
        // Options 63-71 are indices 0-8 and go to bytes 165-173.
        for (uint32_t i = 0; i < 9; ++i) r.Raw(opt::kBtMicGain + i, o.Options63to101[O(63) + i]);
        // Option 78 (index 15) comes before options 72-77 in the image, at byte 174; the unpacker
        // reads these bytes in the same order.
        r.Raw(opt::kOutOfRepeater, o.Options63to101[O(78)]);
        for (uint32_t i = 0; i < 6; ++i) r.Raw(opt::kRepeaterAlert + i, o.Options63to101[O(72) + i]);
        // The 23 announcement flags fill bytes 181, 182 and 183 with 8, 8 and 7 bits, lowest bit
        // first. With options 79 and 81 set and the rest clear, byte 181 is 0b101 = 5, and bit 7
        // of byte 183 is always 0.
        for (uint32_t b = 0; b < 3; ++b) {
            const int flags = b < 2 ? 8 : 7;
            uint8_t v = 0;
            for (int n = 0; n < flags; ++n) {
                const uint8_t f = o.Options63to101[kFirstFlag + 8 * b + size_t(n)];
                // A flag above 1 would reach into the next bit, so it stops the packer instead.
                if (f > 1) throw pack::PackError("announcement flag is not 0 or 1");
                v |= uint8_t(f << n);
            }
            r.Raw(opt::kFlags + b, v);
        }
        // The options area is marked only while ShouldMarkArea accepts EpmAreaFlags[4]; the APRS
        // areas below follow the same flag.
        if (ShouldMarkArea(EpmAreaFlags[4])) r.Mark();

        // The password block is packed inside the same RunPacker call, so an earlier PackError
        // also leaves it unpacked.
        PutPasswordBlock();

        const APRSSet& a = Data.APRSData;
        ImageRecord p(imap::kAprs, aprs::kSize);
        // The mode byte is always written as 0; the unpacker still reads it into a.Mode.
        p.Raw(aprs::kMode, 0);
        p.BcdFreq(aprs::kFreq, a.Freq);
        for (uint32_t i = 0; i < 3; ++i) p.Byte(aprs::kSendDelay + i, a.Beacon[i]);
        p.Word(aprs::kDcs, a.Beacon[3]);
        for (uint32_t i = 0; i < 12; ++i) {
            const size_t k = 4 + i;  // settings 5..16
            long v = a.Beacon[k];
            // Setting 8 sits at byte 13 (10 + 3). The unpacker forces the same value, so both
            // sides agree when the accessory is absent.
            if (k == 7 && InitExtFlags[5] == 0) v = 1;  // fixed beacon without the GPS accessory
            p.Byte(aprs::kInterval + i, v);
        }
        p.Chars(aprs::kDest, a.Destination, 6, 0x20);
        p.Byte(aprs::kDestSsid, a.Option5);
        // Unlike the destination, the callsign is padded with 0 bytes.
        p.Chars(aprs::kCallsign, a.Callsign, 6, 0);
        p.Byte(aprs::kOwnSsid, a.Option7);
        // The path is written 21 wide with 0 padding; the unpacker keeps only its first 20
        // characters.
        p.Chars(aprs::kPath, a.Path, 21, 0);
        // Only the first character of the symbol table and of the symbol is written; an empty one
        // is padded with a space.
        p.Chars(aprs::kSymbolTable, a.SymbolTable.raw().left(1), 1, 0x20);
        p.Chars(aprs::kSymbol, a.Symbol.raw().left(1), 1, 0x20);
        p.Raw(aprs::kSendPower, a.Options12[0]);
        p.Raw(aprs::kPreCarrier, a.Options12[1]);
        // The channel words use IndexToWord with 256 here, and IndexFromValue with 255 on the read
        // side.
        for (uint32_t i = 0; i < 8; ++i) p.Word(aprs::kChannels + 2 * i, IndexToWord(a.ReportChoice1[i], 256));
        p.Bcd8(aprs::kUploadNo, a.ReportNo);
        p.Raw(aprs::kCallType, a.Option15);
        // Slot bytes are written as they stand; the read keeps only their low two bits.
        for (uint32_t i = 0; i < 8; ++i) p.Raw(aprs::kSlots + i, a.ReportChoice2[i]);
        ImageRecord beacon(imap::kAprsBeacon, aprs::kBeaconSize);
        beacon.Chars(0, a.Comment, aprs::kBeaconWidth, 0);
        // Both APRS records are marked together, under the same flag as the options area.
        if (ShouldMarkArea(EpmAreaFlags[4])) {
            p.Mark();
            beacon.Mark();
        }
    });
}

// Reads the same areas straight into Data, not into a copy, overwriting the tables. The clock
// bytes, the check-by-PC byte and the zero bytes 44, 61 and 122 are not read. The power-on
// password comes from RadioPassword rather than from the image.
void GetOptionFromCommData() {
    OptionSet& o = Data.SettingsData.OptionSet;
    const ImageRecord r(imap::kOptions, opt::kSize);
    uint32_t off = opt::kKeyBeep;
    for (int16_t* f : FirstNine(o)) *f = r.At(off++);
    for (uint32_t k = 0; k < 9; ++k) o.KeyAssign[k] = r.At(opt::kKeys + k);
    off = opt::kTailMode;
    for (int16_t* f : TailToRecording(o)) *f = r.At(off++);
    Data.SettingsData.DTMFSet.Option10 = r.At(opt::kDtmfSendTime);
    off = opt::kManDown;
    for (int16_t* f : ManDownToIdle(o)) *f = r.At(off++);
    o.Option35 = r.At(opt::kTonePage);
    o.Option36 = r.At(opt::kGpsReport);
    o.Option37 = r.At(opt::kGpsPeriod);
    // A BCD field that does not decode reads as 0.
    o.ReportId1 = int32_t(r.ReadBcd8(opt::kGpsReportId).value_or(0));
    o.Option38 = r.At(opt::kGpsReportType);
    off = opt::kRemoteKill;
    for (uint8_t* f : RemoteKillToAudio(o)) *f = r.At(off++);
    o.Option28 = r.At(opt::kMaxVolume);
    o.Option34 = r.At(opt::kEarVolume);
    for (uint32_t s = 0; s < 3; ++s)
        for (uint32_t k = 0; k < 5; ++k) {
            PromptToneStep& step = Data.PromptTones.Seq[s][k];
            const uint32_t base = opt::kPromptTones + 20 * s;
            step.Freq = r.Le16(base + 2 * k);
            // The stored tens are multiplied back by 10, so a stored 25 gives 250.
            step.Duration = int32_t(r.Le16(base + 10 + 2 * k)) * 10;
        }
    o.Option39 = r.At(opt::kGpsWorkMode);
    o.Option40 = r.At(opt::kGpsWorkMode + 1);
    o.Option41 = r.At(opt::kGpsWorkMode + 2);
    o.Option42 = r.At(opt::kGpsWorkMode + 3);
    o.ReportId2 = int32_t(r.ReadBcd8(opt::kRecReportId).value_or(0));
    o.Option43 = r.At(opt::kRecReportType);
    o.Option44 = r.At(opt::kRecReportSel);
    o.Option49 = GetChannelWord(r, opt::kRecChannel);
    o.Option45 = r.At(opt::kStatusReport);
    o.Option46 = r.At(opt::kStatusPeriod);
    o.ReportId3 = int32_t(r.ReadBcd8(opt::kStatusReportId).value_or(0));
    o.Option47 = r.At(opt::kStatusType);
    o.Option48 = r.At(opt::kStatusSel);
    o.Option50 = GetChannelWord(r, opt::kStatusChannel);
    o.Option51 = r.At(opt::kExtRecorder);
    o.Option54 = r.At(opt::kSmsFormat);
    o.Option52 = GetChannelWord(r, opt::kGpsChannel);
    o.Option53 = r.At(opt::kProfile);
    o.Option55 = r.At(opt::kPowerOnAnn);
    o.Option56 = r.At(opt::kChannelAnn);
    o.Option57 = r.At(opt::kOther);
    o.Option58 = r.At(opt::kOther + 1);
    o.Option59 = r.At(opt::kOther + 2);
    o.Option60 = r.At(opt::kBluetooth);
    o.Option61 = r.At(opt::kBluetooth + 1);
    o.Option62 = r.At(opt::kBluetooth + 2);
    o.BluetoothName = r.ReadChars(opt::kBtName, 6);
    for (uint32_t i = 0; i < 9; ++i) o.Options63to101[O(63) + i] = r.At(opt::kBtMicGain + i);
    o.Options63to101[O(78)] = r.At(opt::kOutOfRepeater);
    for (uint32_t i = 0; i < 6; ++i) o.Options63to101[O(72) + i] = r.At(opt::kRepeaterAlert + i);
    // Bit n of byte b goes back to flag index 16 + 8b + n, so a byte 181 of 5 sets options 79 and
    // 81.
    for (uint32_t b = 0; b < 3; ++b) {
        const int flags = b < 2 ? 8 : 7;
        for (int n = 0; n < flags; ++n)
            o.Options63to101[kFirstFlag + 8 * b + size_t(n)] = (r.At(opt::kFlags + b) >> n) & 1;
    }
    o.PowerOnPassword = RadioPassword;

    APRSSet& a = Data.APRSData;
    const ImageRecord p(imap::kAprs, aprs::kSize);
    a.Mode = p.At(aprs::kMode);
    // A frequency that does not decode reads as 0.0.
    a.Freq = p.ReadFreq(aprs::kFreq).value_or(0.0);
    for (uint32_t i = 0; i < 3; ++i) a.Beacon[i] = p.At(aprs::kSendDelay + i);
    a.Beacon[3] = int16_t(MakeWordOr(p.At(aprs::kDcs), p.At(aprs::kDcs + 1), 0));
    for (uint32_t i = 0; i < 12; ++i) a.Beacon[4 + i] = p.At(aprs::kInterval + i);
    if (InitExtFlags[5] == 0) a.Beacon[7] = 1;  // fixed beacon without the GPS accessory
    a.Destination = p.ReadChars(aprs::kDest, 6);
    a.Option5 = p.At(aprs::kDestSsid);
    a.Callsign = p.ReadChars(aprs::kCallsign, 6);
    a.Option7 = p.At(aprs::kOwnSsid);
    a.Path = p.ReadChars(aprs::kPath, 21).left(20);
    a.SymbolTable = p.ReadChars(aprs::kSymbolTable, 1);
    a.Symbol = p.ReadChars(aprs::kSymbol, 1);
    // Send power, call type and slots keep only their low two bits, so a stored 7 reads as 3.
    a.Options12[0] = p.At(aprs::kSendPower) & 3;
    a.Options12[1] = p.At(aprs::kPreCarrier);
    for (uint32_t i = 0; i < 8; ++i)
        a.ReportChoice1[i] = int16_t(IndexFromValue(p.Le16(aprs::kChannels + 2 * i), 255));
    // An upload number whose first pair is 0x50 or more reads as 1.
    if (p.At(aprs::kUploadNo) >= 0x50)
        a.ReportNo = 1;
    else
        a.ReportNo = int32_t(p.ReadBcd8(aprs::kUploadNo).value_or(0));
    a.Option15 = p.At(aprs::kCallType) & 3;
    for (uint32_t i = 0; i < 8; ++i) a.ReportChoice2[i] = p.At(aprs::kSlots + i) & 3;
    // Only 60 of the 61 written characters are kept.
    a.Comment = ImageRecord(imap::kAprsBeacon, aprs::kBeaconSize).ReadChars(0, aprs::kBeaconWidth).left(60);
}
