// Guard of the stored and transmitted layouts: a fixed data set (the built-in
// defaults, then every list partly filled and every settings field given its
// own value, Chinese names included) is saved as a data file and built into
// the write image of a full write. Both must equal the checked-in references
// under tests/data/golden byte for byte; a change to a record's layout, a
// packer or a default shows here at once, with the first differing offset.
//
// The references change only when a layout is meant to change. To write new
// ones, run this test with TQ58_GOLDEN_UPDATE=1 and review the diff.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cstdlib>
#include <type_traits>

#include "common/featureflags.h"
#include "data/band.h"
#include "data/datafile.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "data/serialize.h"
#include "platform/locale.h"
#include "radioimage/blockmap.h"
#include "radioimage/image.h"
#include "radioimage/imagebuild.h"
#include "radioimage/pack_records.h"
#include "radioimage/passwordblock.h"
#include "imagestate.h"
#include "testenv.h"

#ifndef TQ58_GOLDEN_DIR
#error "TQ58_GOLDEN_DIR must name tests/data/golden"
#endif

namespace {

// Decimal text padded on the left with zeros to the given width, so Num(7, 3) gives "007"; a
// number already wider keeps all its digits, as rightJustified does not truncate unless asked to.
QString Num(int n, int width) { return QString::number(n).rightJustified(width, QLatin1Char('0')); }

// Gives every number of a record its own small value, taken from its byte
// offset in the record's file layout (1..97, in turn), so that two fields
// swapped or shifted show in the bytes while a field renamed, or an array
// named element by element, keeps its value. Texts are set by hand.
class Vary {
public:
    // Each number overload takes the value for the current offset, then moves the offset past the
    // field's width: a uint8_t advances it by 1, an int16_t by 2, an int32_t by 4.
    void operator()(uint8_t& v) { v = uint8_t(Value(1)); }
    void operator()(int16_t& v) { v = int16_t(Value(2)); }
    void operator()(int32_t& v) { v = Value(4); }
    // A double moves the offset by 8 and gets 0.5 added, so every double carries a fractional part
    // as well as its whole part.
    void operator()(double& v) { v = Value(8) + 0.5; }
    template <int N>
    void operator()(FixedText<N>&) {
        // Texts are left as they are; only the offset moves by N, so the numbers after a text get
        // the same values whether or not the text is later set by hand.
        at_ += N;
    }
    template <class T, size_t N>
    void operator()(std::array<T, N>& a) {
        // Elements take consecutive offsets, so an array and the same fields named one by one get
        // identical values.
        for (T& e : a) (*this)(e);
    }
    template <class R>
        requires recordio::HasFields<R, Vary>
    void operator()(R& r) {
        // A nested record, one whose Fields accepts a Vary, is walked in place and continues the
        // same offset count instead of restarting at zero.
        r.Fields(*this);
    }

private:
    // Worked example: at_ 0 gives 1 and a uint8_t moves it to 1; an int16_t then gets 2 and moves
    // it to 3; an int32_t gets 4 and moves it to 7; a double gets 8, stored as 8.5. Offset 97
    // wraps back to 1, so values stay in 1..97 and fit a uint8_t.
    int Value(int width) {
        const int v = int(at_ % 97) + 1;
        at_ += width;
        return v;
    }
    // Running byte offset in the record's file layout; starts at 0 for each Vary object.
    qsizetype at_ = 0;
};

// A fresh Vary per call, so each top-level record starts its values at offset 0, independent of
// the records varied before it.
template <class R>
void VaryAll(R& r) {
    Vary v;
    v(r);
}

// Fills channel 0, every ninth channel after it and the last one; k = i / 9 numbers the filled
// channels (channel 18 has k = 2), and each field cycles through k modulo its own count of
// choices, so different combinations land on different channels.
void FillChannels(DataSet& d) {
    for (int i = 0; i < kChannelCount; ++i) {
        CHInfo& c = d.CHTable[i];
        c.Used = (i % 9 == 0 || i == kChannelCount - 1) ? 1 : 0;
        if (!c.Used) continue;
        const int k = i / 9;
        // Frequencies step by 0.3125 per index: channel 9 gets 400.0125 + 2.8125 = 402.825.
        c.RxFreq = 400.0125 + i * 0.3125;
        c.Offset = (k % 4) * 1.25;
        c.OffsetDir = int16_t(k % 3);
        c.ChType = int16_t(k % 4);
        c.TxPower = int16_t((k + 1) % 4);
        c.Bandwidth = int16_t(k % 2);
        c.Reverse = int16_t((k + 1) % 2);
        c.TxProhibit = int16_t(k % 2);
        c.CallConfirm = int16_t((k / 2) % 2);
        c.Talkaround = int16_t((k / 3) % 2);
        c.RxToneType = int16_t(k % 3);
        c.TxToneType = int16_t((k + 1) % 3);
        c.RxCtcss = int16_t(k % 51);
        c.TxCtcss = int16_t((k * 7) % 51);
        c.RxDcs = int16_t(0x13 + k);
        c.TxDcs = int16_t(0x213 + k);
        c.UserCtcss = int16_t(1000 + k * 37);
        c.Contact = (k * 997) % kContactCount;
        c.RadioId = int16_t(k % 5 * 25);
        c.PttId = int16_t(k % 4);
        c.BusyLock = int16_t(k % 3);
        c.SquelchMode = int16_t(k % 2);
        c.RxGroupList = int16_t(k % 6);
        c.OptSignal = int16_t(k % 4);
        c.TwoToneCode = int16_t(k % 24);
        c.FiveToneCode = int16_t(k % 100);
        c.DtmfCode = int16_t(k % 16);
        c.ColourCode = int16_t(k % 16);
        c.TimeSlot = int16_t(k % 2);
        c.Tdma = int16_t(k % 2);
        c.TdmaAdaptive = int16_t((k + 1) % 2);
        c.Repeater = int16_t(k % 2);
        c.EncryptKey = int16_t(k % 8);
        c.LoneWorker = int16_t(k % 2);
        c.EncryptType = int16_t(k % 2);
        c.Name = QString::fromUtf8("频道") + Num(i + 1, 3);
        c.TwoToneDecodeNo = int16_t(k % 17);
        c.GpsReport = uint8_t(k % 2);
        c.AprsReportMode = uint8_t(k % 3);
        c.AnalogAprsMode = uint8_t(k % 2);
        c.DigitalAprsMode = uint8_t((k + 1) % 2);
        c.AprsReportChannel = uint8_t(k % 8);
        c.Tdma2 = uint8_t(k % 2);
        c.AutoRoamLimit = uint8_t((k + 1) % 2);
        c.DigitalEncrypt = uint8_t(k % 33);
        c.AutoScan = uint8_t(k % 2);
        // Only the first two scan list slots are set; the second is 255 when k % 4 == 3 and 5
        // otherwise, and the remaining six are 255.
        c.ScanLists = {uint8_t(k % 4), uint8_t(k % 4 == 3 ? 255 : 5), 255, 255, 255, 255, 255, 255};
        c.MultiKey = uint8_t(k % 2);
        c.RandomKey = uint8_t((k + 1) % 2);
    }
}

// Fills each list sparsely with its own stride (persons every 25th, zones every 3rd, scan lists
// every 4th, contacts every 997th), so empty slots lie between used ones, and member counts grow
// with the index, so lists of several lengths appear.
void FillLists(DataSet& d) {
    FillChannels(d);
    for (int i = 0; i < kPersonCount; i += 25) {
        PersonInfo& p = d.PersonTable[i];
        p.Used = 1;
        p.RadioId = 1000 + i * 7;
        p.ColourCode = int16_t(i % 16);
        p.Name = QString::fromUtf8("电台") + Num(i + 1, 3);
    }
    for (int z = 0; z < kZoneCount; z += 3) {
        ZoneInfo& zi = d.ZoneTable[z];
        zi.Used = 1;
        zi.Name = QString::fromUtf8("区域") + Num(z + 1, 2);
        zi.Members.Count = int16_t(z % 5 + 1);
        // Members are (z + k) * 9 mod 252, multiples of 9 like the channel indexes FillChannels
        // fills; zone 3, with Count 4, gets 27, 36, 45 and 54.
        for (int k = 0; k < zi.Members.Count; ++k) zi.Members.Members[size_t(k)] = int16_t((z * 9 + k * 9) % 252);
        zi.ChannelA = int16_t(z);
        zi.ChannelB = int16_t(z + 1);
    }
    for (int s = 0; s < kScanCount; s += 4) {
        ScanInfo& si = d.ScanTable[s];
        si.Used = 1;
        si.Name = QString::fromUtf8("扫描") + Num(s + 1, 2);
        si.Options.ScanMode = uint8_t(s % 3);
        si.Options.PriorityMode = uint8_t(s % 2);
        si.Options.Priority1 = int16_t(s + 2);
        si.Options.Priority2 = int16_t(s == 0 ? 0 : 1);
        si.Options.Revert = uint8_t(s % 4);
        si.Options.Timing = {uint8_t(s + 1), uint8_t(s + 2), uint8_t(s + 3), uint8_t(s + 4)};
        // Scan list s gets s / 4 + 2 members, alternating zone 0 and zone 3, with channels 0, 9,
        // 18 and so on.
        si.Members.Count = int16_t(s / 4 + 2);
        for (int j = 0; j < si.Members.Count; ++j) {
            si.Members.Zones[size_t(j)] = int16_t(j % 2 == 0 ? 0 : 3);
            si.Members.Channels[size_t(j)] = int16_t(j * 9);
        }
    }
    for (int b = 0; b < kCBCount; b += 40) {
        CBInfo& c = d.CBTable[b];
        c.Used = 1;
        c.Digits = QStringLiteral("12345") + QString::number(b);
        // DigitCount follows the trimmed stored digits, so entry 40 gets "1234540" and a count of
        // 7.
        c.DigitCount = int16_t(c.Digits.raw().trimmed().size());
        c.Name = QString::fromUtf8("地址") + Num(b, 3);
    }
    for (int n = 0; n < kContactCount; n += 997) {
        ContactInfo& c = d.ContactTable[n];
        c.Used = 1;
        c.CallType = int16_t(n % 3);
        c.Number = 100000 + n;
        c.Ring = int16_t(n % 4);
        c.Name = QString::fromUtf8("联系人") + Num(n + 1, 5);
        c.City = QString::fromUtf8("城市") + Num(n, 3);
        c.Callsign = QStringLiteral("CS") + Num(n, 5);
        c.State = QString::fromUtf8("省") + Num(n, 4);
        c.Country = QStringLiteral("CN");
        c.Remarks = QString::fromUtf8("备注") + Num(n, 5);
    }
    // The same entry 3, with the same call ID, time and duration, is set in each of the three call
    // record tables.
    for (Table<CallRecInfo, kCallRecCount>* t : {&d.CallRecTable6, &d.CallRecTable7, &d.CallRecTable}) {
        CallRecInfo& r = (*t)[3];
        r.Used = 1;
        r.CallId = 4711;
        r.DateTime = {2024, 5, 17, 9, 30, 12};
        r.Duration = 65;
    }
    int sms = 0;
    // Each SMS table gets one message at a different entry (0, 1, 2, 3), with codes and number
    // derived from that entry.
    for (Table<SMSInfo, kSMSCount>* t : {&d.SMSBox1Table, &d.SMSBox2Table, &d.SMSBox3Table, &d.SMSTable}) {
        SMSInfo& m = (*t)[sms];
        m.Used = 1;
        m.Code1 = int16_t(sms + 1);
        m.PresetIndex = int16_t(sms);
        m.Code2 = int16_t(sms + 2);
        m.Number = 2000 + sms;
        m.Text = QString::fromUtf8("短信内容 ") + Num(sms, 2);
        ++sms;
    }
    RecordInfo& rec = d.RecordTable[2];
    rec.Used = 1;
    rec.RecordNo = 3;
    rec.AudioSize = 6;
    rec.Duration = 2;
    rec.DateTime = {2024, 5, 17, 9, 31};
    rec.Direction = 1;
    rec.CallType = 1;
    rec.FirstId = 77;
    rec.CallId = 88;
    // Six audio bytes for record 2, matching its AudioSize of 6; the last three sit at the top of
    // the byte range.
    d.RecordAudioTable[2].Audio = QByteArray("\x01\x02\x03\xFD\xFE\xFF", 6);
    for (int g = 0; g < kGCallCount; g += 50) {
        GCallInfo& gi = d.GCallTable[g];
        gi.Used = 1;
        gi.Name = QString::fromUtf8("接收组") + Num(g + 1, 3) + QStringLiteral(" group");
        // List g gets g / 50 + 1 members; member k is k * 997 mod kContactCount, the same stride
        // at which contacts are filled above.
        gi.Count = int16_t(g / 50 + 1);
        for (int k = 0; k < gi.Count; ++k) gi.Members[size_t(k)] = (k * 997) % kContactCount;
    }
    for (int e = 0; e < kEMGCode1Count; e += 5) d.EMGCode1Table[e] = {0x1000 + e, 0xFF00 + e};
    // Every 60th auto repeater offset is set: 5.0 at multiples of 120 and -7.6 between them, so
    // both signs occur.
    for (int r = 0; r < kAutoRepFreqCount; r += 60) d.AutoRepFreqTable[r] = r % 120 == 0 ? 5.0 : -7.6;
    for (int l = 0; l < kTwoToneDecodeCount; l += 3) {
        TwoToneDecodeInfo& t = d.TwoToneDecode[l];
        t.Used = 1;
        t.ToneA = 800.5 + l;
        t.ToneB = l % 2 ? 0.0 : 950.0;
        t.Response = uint8_t(l % 3);
        t.EntryName = QStringLiteral("Decode ") + Num(l, 2);
    }
    for (int i = 0; i < kEMGCodeCount; i += 50) {
        EMGCodeInfo& k = d.EMGCodeTable[i];
        k.KeyId = uint8_t(i + 1);
        // Key i is the first i % 65 characters of the hex digits repeated to 64, so entry 0 has an
        // empty key, entry 50 a 50-digit key and entry 100 a 35-digit one; KeyLength matches the
        // text.
        const QString key = QString(QStringLiteral("0123456789ABCDEF")).repeated(4).left(i % 65);
        k.Key = key;
        k.KeyLength = uint8_t(key.size());
    }
    for (int w = 0; w < kWanderCHCount; w += 31) {
        WanderCHInfo& c = d.WanderCHTable[w];
        c.Used = 1;
        c.RxFreq = 410.0 + w * 0.0125;
        c.TxFreq = 415.5;
        c.ColourCode = uint8_t(w % 16);
        c.TimeSlot = uint8_t(w % 2);
        c.Name = QString::fromUtf8("漫游") + Num(w, 3);
    }
    for (int r = 0; r < kRomaZoneCount; r += 20) {
        RomaZoneInfo& z = d.RomaZoneTable[r];
        z.Used = 1;
        z.Name = QString::fromUtf8("漫游区") + Num(r, 2);
        z.Members.Count = int16_t(r / 20 + 1);
        // Roaming zone r has r / 20 + 1 members, at 0, 31, 62 and so on.
        for (int k = 0; k < z.Members.Count; ++k) z.Members.Members[size_t(k)] = int16_t(k * 31);
    }
}

// Every settings field its own value, then the fields whose values a packer
// checks (codes, texts, flags, references) set to values it takes.
void FillSettings(DataSet& d) {
    SettingsBlock& s = d.SettingsData;

    FiveToneSet& f = s.FiveToneSet;
    // VaryAll comes first and gives every number of the set a value; the lines after it overwrite
    // the texts and the checked fields, which VaryAll would otherwise replace with offset values.
    VaryAll(f);
    f.OwnId = QStringLiteral("24680");
    for (int i = 0; i < 16; ++i) {
        FiveToneInfoCode& c = f.InfoCodes[size_t(i)];
        c.Function = uint8_t(i % 7);
        c.Response = uint8_t(i % 3);
        c.Code = QStringLiteral("12A") + QString::number(i % 10);
        c.Length = 4;
        c.Name = QStringLiteral("Info") + Num(i, 2);
    }
    for (FiveToneCode* c : {&f.PttIdBegin, &f.PttIdEnd}) {
        // PttIdBegin uses standard 3 and PttIdEnd standard 15; both carry the same seven-digit
        // code.
        c->Standard = uint8_t(c == &f.PttIdBegin ? 3 : 15);
        c->Code = QStringLiteral("E61E1E1");
        c->CodeLength = 7;
        c->ToneTime = 40;
        c->CodeName = QStringLiteral("PTT");
    }
    for (int j = 0; j < 100; ++j) {
        FiveToneCode& c = f.Codes[size_t(j)];
        // Every 7th code (0, 7, 14, ...) is used; tone times run from 30 to 100 as j % 71 covers
        // 0..70 over the 100 codes.
        c.Used = j % 7 == 0 ? 1 : 0;
        c.Standard = uint8_t(j % 16);
        c.Code = QStringLiteral("1E3") + Num(j, 2);
        c.CodeLength = 5;
        c.ToneTime = uint8_t(30 + j % 71);
        c.CodeName = QStringLiteral("T") + Num(j, 3);
    }

    DTMFSet& m = s.DTMFSet;
    VaryAll(m);
    for (int i = 0; i < 16; ++i) {
        // Code i is the hex digit string from position i to its end: "0123456789ABCDEF" for 0 and
        // "F" for 15. Length follows it except at i = 4, 9 and 14, where it is 0.
        m.Codes[size_t(i)].Code = QString(QStringLiteral("0123456789ABCDEF")).mid(i, 16 - i);
        m.Codes[size_t(i)].Length = int16_t(i % 5 == 4 ? 0 : 16 - i);
    }
    int special = 0;
    for (DTMFCode* c : {&m.PttIdBeginCode, &m.PttIdEndCode, &m.RemoteKillCode, &m.RemoteStunCode}) {
        // The four special codes become "9E0" to "9E3", three digits each.
        c->Code = QStringLiteral("9E") + QString::number(special);
        c->Length = 3;
        ++special;
    }
    m.OwnId = "135";

    TwoToneSet& t = s.TwoToneSet;
    VaryAll(t);
    t.DecodeToneA = 321.7;
    t.DecodeToneB = 928.1;
    for (int k = 0; k < 24; ++k) {
        TwoToneCode& c = t.Codes[size_t(k)];
        // Every fifth two-tone code is used; odd codes have no tone B (0.0).
        c.Used = k % 5 == 0 ? 1 : 0;
        c.ToneA = 1000.0 + k * 10.5;
        c.ToneB = k % 2 ? 0.0 : 1500.5;
        c.CodeName = QStringLiteral("2T") + Num(k, 2);
    }

    OptionSet& o = s.OptionSet;
    VaryAll(o);
    o.GpsReportId = 16777215;
    o.RecordReportId = 1234567;
    o.StatusReportId = 7654321;
    o.PowerOnPassword = "1357";
    o.BluetoothName = "BT-58A";
    // the announcement flags are single bits
    o.AnnBtPairing = o.AnnBtConnect = o.AnnRoamKeyStart = o.AnnRoamFail = o.AnnBtSwitch = o.AnnPowerSwitch = 0;
    o.AnnReverse = o.AnnZoneSwitch = o.AnnRepeaterCheck = o.AnnSceneMode = o.AnnGpsReport = o.AnnRecordReport = 0;
    o.AnnBtPttPairing = o.AnnBtPttConnect = o.AnnRoamTimerStart = o.AnnRoamSuccess = o.AnnLoneWorker = 1;
    o.AnnOffNetwork = o.AnnVox = o.AnnMicSwitch = o.AnnRecordSwitch = o.AnnMicQuality = o.AnnSmsReport = 1;

    AlertSet& a = s.AlertSet;
    VaryAll(a);
    a.LoneWorkerResponseTime = 3;
    a.LoneWorkerPreAlarmTime = 4;
    a.LoneWorkerResponse = 1;
    a.ReceiveAlarm = 1;
    a.AlarmContact.Name = QString::fromUtf8("报警联系人");
    a.AlarmContact.City = QString::fromUtf8("深圳");
    a.AlarmContact.Number = 12345678;
    a.AlarmContact.CallType = 1;
    a.AlarmContact.Ring = 2;
    a.AlarmText = QString::fromUtf8("紧急报警");
    a.StunText = QStringLiteral("stun");
    a.KillText = QStringLiteral("kill");
    a.WakeUpText = QStringLiteral("wake up");

    OneKeySet& k = s.OneKeySet;
    VaryAll(k);
    // All 32 status messages get a text; every second one is marked used.
    for (int i = 0; i < 32; ++i) {
        k.StatusMessages[size_t(i)].StatusUsed = int16_t(i % 2);
        k.StatusMessages[size_t(i)].StatusText = QString::fromUtf8("状态") + Num(i, 2);
    }
    for (int i = 0; i < 18; ++i) {
        OneKeyInfo& key = k.OneKeys[size_t(i)];
        key.CallType = int16_t(i % 3);
        // A key of call type 2 takes a target counted from 1, (i * 997) % kContactCount + 1; the
        // other types take i % 5.
        key.CallTarget = key.CallType == 2 ? (i * 997) % kContactCount + 1 : i % 5;
    }

    // The prompt tones keep the values VaryAll gives them.
    VaryAll(d.PromptTones);
    APRSSet& p = d.APRSData;
    VaryAll(p);
    p.BeaconFreq = 144.39;
    p.DestCall = "APZQ10";
    p.OwnCall = "BG7ABC";
    p.DigiPath = "WIDE1-1,WIDE2-1";
    p.SymbolTable = "/";
    p.SymbolCode = "[";
    p.BeaconText = QStringLiteral("TQ-58 beacon");
    p.UploadNumber = 4321;
}

// Bytes of every block a full write sends, in address order: per block its
// address (4 bytes, big-endian) and its 16 bytes.
QByteArray WriteImageBlocks() {
    // Only blocks marked 1 are sent; other mark values, such as the 2 that MarkCommBlocks can
    // write, are skipped. Each entry is 20 bytes: block 0x80000 gives address 0x800000, written 00
    // 80 00 00, followed by the image bytes 0x800000..0x80000F.
    QByteArray out;
    const uint8_t* map = CommBlockMap();
    const uint8_t* img = ImageBuffer();
    for (int32_t b = 0; b < kMapBlocks; ++b) {
        if (map[b] != 1) continue;
        const uint32_t addr = uint32_t(b) * 16u;
        out.append(char(addr >> 24)).append(char(addr >> 16)).append(char(addr >> 8)).append(char(addr));
        out.append(reinterpret_cast<const char*>(img + addr), 16);
    }
    return out;
}

// Space-separated hex of up to n bytes from at; mid shortens the run near the end.
QString Hex(const QByteArray& b, qsizetype at, qsizetype n) {
    return QString::fromLatin1(b.mid(at, n).toHex(' '));
}

// Returns the first index where the bytes differ, -1 when both are equal, or the shorter length
// when one is a prefix of the other: "ab" against "abc" gives 2.
qsizetype FirstDifference(const QByteArray& a, const QByteArray& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i]) return i;
    return a.size() == b.size() ? -1 : n;
}

// Where an offset of the data file lies: the file prefix, a record of the
// settings block, the record counts or the tables after them.
QString DataFilePlace(qsizetype off) {
    if (off < kFilePrefixSize) return QStringLiteral("file prefix +%1").arg(off);
    qsizetype at = kFilePrefixSize;
    struct Part {
        const char* name;
        qsizetype size;
    };
    const Part parts[] = {
        {"ModelId", 8},
        {"BandCode", 2},
        {"DataVersion", 4},
        {"FiveToneSet", RecordFileSize<FiveToneSet>()},
        {"DTMFSet", RecordFileSize<DTMFSet>()},
        {"TwoToneSet", RecordFileSize<TwoToneSet>()},
        {"OptionSet", RecordFileSize<OptionSet>()},
        {"AlertSet", RecordFileSize<AlertSet>()},
        {"OneKeySet", RecordFileSize<OneKeySet>()},
        {"record counts", 4 * kRecordSlots},
    };
    // Walks the parts in file order, summing their sizes: offset kFilePrefixSize + 9 passes
    // ModelId (8 bytes) and lands in BandCode at +1.
    for (const Part& p : parts) {
        if (off < at + p.size) return QStringLiteral("%1 +%2").arg(QLatin1String(p.name)).arg(off - at);
        at += p.size;
    }
    // Anything past the record counts is named only by its distance from them.
    return QStringLiteral("tables, %1 bytes after the record counts").arg(off - at);
}

QString ImagePlace(const QByteArray& blocks, qsizetype off) {
    // Rounds down to the start of the 20-byte entry holding off: off 45 gives rec 40, entry 2, and
    // 45 - 40 - 4 = 1 byte into that block's data.
    const qsizetype rec = off / 20 * 20;
    // An entry too short to hold its 4-byte address cannot be named.
    if (rec + 4 > blocks.size()) return QStringLiteral("past the last block");
    const uint32_t addr = uint32_t(uint8_t(blocks[rec])) << 24 | uint32_t(uint8_t(blocks[rec + 1])) << 16 |
                          uint32_t(uint8_t(blocks[rec + 2])) << 8 | uint32_t(uint8_t(blocks[rec + 3]));
    // Offsets 0..3 of an entry belong to its address, so they are reported by entry number and
    // block address.
    if (off - rec < 4) return QStringLiteral("block list, entry %1 (block 0x%2)").arg(rec / 20).arg(addr, 0, 16);
    // Other offsets become the image address: the block address plus the byte within its 16 data
    // bytes, as 7 zero-padded hex digits.
    return QStringLiteral("address 0x%1").arg(addr + uint32_t(off - rec - 4), 7, 16, QLatin1Char('0'));
}

// Reference files live in the directory TQ58_GOLDEN_DIR names at build time.
QString GoldenPath(const char* name) { return QDir(QStringLiteral(TQ58_GOLDEN_DIR)).filePath(QLatin1String(name)); }

// Compares bytes with a reference file (stored zlib-compressed), or writes the
// reference when TQ58_GOLDEN_UPDATE is set.
void ExpectSameAsReference(const char* name, const QByteArray& actual, QString (*place)(const QByteArray&, qsizetype)) {
    const QString path = GoldenPath(name);
    // Update mode writes the compressed bytes and returns without comparing, so the test passes
    // while it writes.
    if (std::getenv("TQ58_GOLDEN_UPDATE")) {
        QDir().mkpath(QStringLiteral(TQ58_GOLDEN_DIR));
        // QSaveFile writes to a temporary file and replaces the reference only on commit, so a
        // failed write leaves the old reference in place.
        QSaveFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(qCompress(actual, 9));
        ASSERT_TRUE(f.commit());
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString() << " is missing";
    // qUncompress yields an empty array for data it cannot decompress, which the next check
    // reports as damaged.
    const QByteArray expected = qUncompress(f.readAll());
    ASSERT_FALSE(expected.isEmpty()) << path.toStdString() << " is damaged";
    const qsizetype at = FirstDifference(expected, actual);
    if (at < 0) return;
    // Shows 24 bytes of each side, starting up to 8 bytes before the first difference and clamped
    // at 0, with the place of the difference named by place.
    const qsizetype from = std::max<qsizetype>(0, at - 8);
    ADD_FAILURE() << name << ": first difference at byte " << at << " (" << place(actual, at).toStdString()
                  << "); sizes " << expected.size() << " expected, " << actual.size() << " now\n"
                  << "  expected from byte " << from << ": " << Hex(expected, from, 24).toStdString() << "\n"
                  << "  now      from byte " << from << ": " << Hex(actual, from, 24).toStdString() << "\n"
                  << "  SHA-256 expected " << QCryptographicHash::hash(expected, QCryptographicHash::Sha256).toHex().toStdString()
                  << "\n  SHA-256 now      " << QCryptographicHash::hash(actual, QCryptographicHash::Sha256).toHex().toStdString();
}

class GoldenImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The locale is set first, before any name is encoded.
        platform::SetLocaleOverride(0x804);  // code page 936: the Chinese names are stored as such
        DataFileEnv = DataFileEnvironment{QStringLiteral("804"), 10, QString()};
        // Data is rebuilt in order: model and band, an empty data set, the built-in defaults, then
        // the fixed lists and settings on top.
        InitModelAndBand();
        Data = DataSet();
        InitAllData();
        FillLists(Data);
        FillSettings(Data);
        // State the build reads besides Data is set to fixed values, so the bytes do not depend on
        // tests run earlier.
        InitExtFlags.fill(0);
        InitExtFlags[5] = 1;  // the fixed beacon travels as set
        testenv::ResetImageState();
        CheckByPCTime = 0;
        PasswordBlockBytes.fill(0);
    }
    void TearDown() override {
        // Restores the environment, locale, flags and default data, so later tests start from
        // defaults rather than from this data set.
        DataFileEnv = DataFileEnvironment{};
        platform::SetLocaleOverride(std::nullopt);
        InitExtFlags.fill(0);
        InitModelAndBand();
        Data = DataSet();
        InitAllData();
    }

    // home gives a temporary directory for the data file; ui collects the texts shown, which the
    // test prints on failure.
    testenv::TempHome home;
    testenv::ScriptedUi ui;
    testenv::RecordingViews views;
};

TEST_F(GoldenImageTest, SavedDataFileAndFullWriteImageMatchTheReferences) {
    DataFilePath = home.file(QStringLiteral("golden.rdt"));
    ASSERT_TRUE(SaveDataFile()) << ui.texts().join(QLatin1Char(',')).toStdString();
    const QByteArray file = home.read(QStringLiteral("golden.rdt"));
    ASSERT_FALSE(file.isEmpty());
    // A captureless lambda adapts DataFilePlace to the place signature, which also passes the
    // bytes.
    ExpectSameAsReference("dataset.rdt.z", file, [](const QByteArray&, qsizetype off) { return DataFilePlace(off); });

    // Clears the texts of the save, so a failing build reports only its own.
    ui.shown.clear();
    BuildWriteImage();
    // -1 is success; the pack tests expect 0 after a packer fails.
    ASSERT_EQ(ImageBuilt, -1) << ui.texts().join(QLatin1Char(',')).toStdString();
    // the PC's clock travels in the optional settings (year .. second)
    for (uint32_t a = 0x250002E; a <= 0x2500034; ++a) ImageBuffer()[a] = 0;
    // The write image is compared as the block list a full write sends, so both the marks and the
    // bytes count.
    ExpectSameAsReference("writeimage.bin.z", WriteImageBlocks(), ImagePlace);
}

}  // namespace
