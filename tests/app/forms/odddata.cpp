#include "odddata.h"

#include <QString>
#include <QStringList>
#include <string>

#include "data/dataset.h"
#include "platform/codepage.h"
#include "platform/locale.h"
#include "recordbuilders.h"
#include "recordfields.h"

namespace odddata {
namespace {

int Cp() { return platform::SystemAnsiCodePage(); }

// Chinese goes only where the active code page stores it as itself.
bool ChineseFits() { return platform::CanEncodeCp(QString::fromUtf8("中文台区号"), Cp()); }

int Bytes(const QString& s) { return platform::CpByteLength(s, Cp()); }

// A free text of exactly `bytes` bytes (Full) or a short one padded as
// stored texts may be (Short), made unique by serial. It holds characters
// that name boxes refuse ("~", "\") and, where the code page holds them and
// the serial is odd, Chinese characters; a Full text ends in a letter, which
// a full box can take typed over itself.
QString OddText(int width, int serial, TextStyle style) {
    const bool chinese = ChineseFits();
    if (style == TextStyle::Short) {
        if (width < 6) return QString(width, QChar(0));
        QString s = QStringLiteral(" ") + (chinese ? QString::fromUtf8("中") : QStringLiteral("~")) +
                    QString::number(serial) + QStringLiteral("b  ");
        while (Bytes(s) > width - 1) s.remove(2, 1);
        while (s.size() < width) s += QChar(0);
        return s;
    }
    if (width == 1) return QStringLiteral("z");
    // Every other text is plain ASCII, so that a field holds as many
    // characters as it has bytes.
    const QStringList pieces = chinese && serial % 2 == 1
                                   ? QStringList{QString::fromUtf8("中"),
                                                 "a",
                                                 "~",
                                                 "-",
                                                 QString::fromUtf8("文"),
                                                 " ",
                                                 "Z",
                                                 "\\",
                                                 QString::fromUtf8("台"),
                                                 ".",
                                                 "x",
                                                 QString::fromUtf8("区"),
                                                 "#",
                                                 "9",
                                                 "(",
                                                 QString::fromUtf8("号")}
                                   : QStringList{"a", "~", "-", "Q", " ", "Z", "\\", ".", "x", "#", "9", "("};
    QString s = pieces[0] + QString::number(serial);
    for (int i = 1; Bytes(s) < width - 1; ++i) {
        const QString& p = pieces[i % pieces.size()];
        if (Bytes(s) + Bytes(p) <= width - 1)
            s += p;
        else
            s += QStringLiteral("7");
    }
    while (Bytes(s) > width - 1) s.chop(1);
    return s + QStringLiteral("y");
}

// A code of tone digits with no two equal neighbours (which the 5-tone rules
// would mark as repeats), cut to n characters.
QString ToneDigits(int n) { return QStringLiteral("0123456789ABCDF").repeated(3).left(n); }
QString HexDigits(int n) { return QStringLiteral("0123456789ABCDEF").repeated(4).left(n); }
QString DtmfDigits(int n) { return QStringLiteral("0123456789ABCDEF").left(n); }

template <int N>
void Pad(FixedText<N>& field, const QString& text) {
    field = text + QString(N - std::min<int>(N, text.size()), QChar(0));
}

// Texts of every field in use, by the field's name.
class TextFiller {
public:
    explicit TextFiller(TextStyle style) : style_(style) {}

    template <int N>
    void operator()(const std::string& path, FixedText<N>& t) {
        const std::string name = recordfields::FieldName(path);
        if (name == "ModelId" || name == "DataVersion") return;
        if (name.rfind("Reserved", 0) == 0) {
            t = style_ == TextStyle::Full ? QStringLiteral("z") : QString(N, QChar(0));
            return;
        }
        // Codes keep the characters their records are made of; the names and
        // free texts get the odd ones.
        if (name == "Code" || name == "Digits" || name == "Key" || name == "OwnId" || name == "PowerOnPassword" ||
            name == "SymbolTable" || name == "SymbolCode")
            return;
        t = OddText(N, ++serial_, style_);
    }
    template <class T>
    void operator()(const std::string&, T&) {}

private:
    TextStyle style_;
    int serial_ = 0;
};

// Odd bytes in the fields nothing edits.
class ReservedFiller {
public:
    void operator()(const std::string& path, uint8_t& v) {
        if (IsReserved(path)) v = uint8_t(0xA5 ^ ++n_);
    }
    void operator()(const std::string& path, int16_t& v) {
        if (IsReserved(path)) v = int16_t(-1000 - ++n_);
    }
    void operator()(const std::string& path, int32_t& v) {
        if (IsReserved(path)) v = -100000 - ++n_;
    }
    template <class T>
    void operator()(const std::string&, T&) {}

private:
    static bool IsReserved(const std::string& path) {
        const std::string name = recordfields::FieldName(path);
        for (const char* p : {"Reserved", "Spare", "OptionReserved", "KeySpare", "Option1"})
            if (name.rfind(p, 0) == 0) return true;
        return false;
    }
    int n_ = 0;
};

template <class T, int N, class F>
void InUsed(Table<T, N>& table, int count, F& f, const char* name) {
    for (int i = 0; i < count; ++i)
        recordfields::ForEachLeaf(table[i], std::string(name) + "[" + std::to_string(i) + "]", f);
}

template <class F>
void EveryRecordInUse(F& f) {
    DataSet& d = Data;
    InUsed(d.CHTable, 3, f, "CHTable");
    InUsed(d.PersonTable, 3, f, "PersonTable");
    InUsed(d.ZoneTable, 3, f, "ZoneTable");
    InUsed(d.ScanTable, 3, f, "ScanTable");
    InUsed(d.CBTable, 3, f, "CBTable");
    InUsed(d.ContactTable, 3, f, "ContactTable");
    InUsed(d.SMSTable, 3, f, "SMSTable");
    InUsed(d.SMSBox1Table, 1, f, "SMSBox1Table");
    InUsed(d.GCallTable, 3, f, "GCallTable");
    InUsed(d.TwoToneDecode, 3, f, "TwoToneDecode");
    InUsed(d.EMGCodeTable, 3, f, "EMGCodeTable");
    InUsed(d.WanderCHTable, 3, f, "WanderCHTable");
    InUsed(d.RomaZoneTable, 3, f, "RomaZoneTable");
    recordfields::ForEachLeaf(d.APRSData, "APRSData", f);
    recordfields::ForEachLeaf(d.SettingsData, "SettingsData", f);
}

void UseLists() {
    using namespace testdata;
    DataSet& d = Data;
    // Channels 1 to 3 from the template, channel 4 unused; channel 1 points
    // at the unused contact, radio ID, group list, scan list and decode entry.
    for (int i = 0; i < 3; ++i) {
        CHInfo& c = d.CHTable[i];
        if (c.Used < 1) c = d.CHTable[0];
        c.EntryNo = int16_t(i + 1);
        c.Used = 1;
        c.RxFreq = 400.0125 + i;
        c.ScanLists.fill(255);
    }
    CHInfo& ch = d.CHTable[0];
    ch.Contact = 3;
    ch.RadioId = 3;
    ch.RxGroupList = 4;
    ch.ScanLists = {0, 3, 255, 255, 255, 255, 255, 255};
    ch.TwoToneDecodeNo = 4;
    ch.RelinkContact = 7;
    d.CHTable[3].Used = 0;

    Radio(0, "", 16776415).ColourCode = 15;
    Radio(1, "", 1);
    Radio(2, "", 2);
    // Zone 1 lists the unused channel 4 among channels 2, 1 and 3; channel A
    // points at it.
    Zone(0, "", {1, 3, 0, 2}).ChannelA = 3;
    Zone(1, "", {0});
    Zone(2, "", {2, 1});
    // Scan list 1: channel 2, the unused channel 4 (in no zone), channel 1,
    // each with the first zone that lists it; its priority channel is the
    // unused channel 4.
    Scan(0, "", {{1, 0}, {3, -1}, {0, 0}});
    Scan(1, "", {{0, 0}});
    Scan(2, "", {{2, 0}});
    d.ScanTable[0].Options.PriorityMode = 1;
    d.ScanTable[0].Options.Priority1 = 5;
    for (int i = 0; i < 3; ++i) {
        CBInfo& cb = d.CBTable[i];
        cb.EntryNo = int16_t(i + 1);
        cb.Used = 1;
        cb.Digits = DtmfDigits(14 - i);  // letters no key types; each entry's own number
        cb.DigitCount = int16_t(14 - i);
    }
    // A private contact with the highest number and the vibrating ring, a
    // group contact and an all-call contact; contact 4 unused.
    Contact(0, "", 16776415, 0).Ring = 3;
    Contact(1, "", 2, 1);
    Contact(2, "", 16777215, 2);
    d.ContactTable[3].Used = 0;
    for (int i = 0; i < 3; ++i) {
        SMSInfo& m = d.SMSTable[i];
        m.Used = 1;
        m.PresetIndex = int16_t(i);
    }
    d.SMSBox1Table[0].Used = 1;
    d.SMSBox1Table[0].Number = 16776415;
    // Group list 1 holds the group contact and the unused contact 4.
    GroupList(0, "", {1, 3});
    GroupList(1, "", {1});
    GroupList(2, "", {1});
    d.EMGCode1Table[0] = {0x7FFF, 0x1234};
    d.EMGCode1Table[1] = {1, 0};
    d.AutoRepFreqTable[0] = -12.5;
    d.AutoRepFreqTable[1] = 99.99999;
    d.AutoRepFreqTable[2] = 0.00125;
    for (int i = 0; i < 3; ++i) {
        TwoToneDecodeInfo& t = d.TwoToneDecode[i];
        t.Used = 1;
        t.ToneA = 1234.5 + i;
        t.ToneB = i == 0 ? 0 : 2345.6;
        t.Response = uint8_t(i);
    }
    for (int i = 0; i < 3; ++i) {
        EMGCodeInfo& k = d.EMGCodeTable[i];
        k.KeyId = uint8_t(255 - i);
        k.Key = HexDigits(64 - 2 * i);
        k.KeyLength = uint8_t(64 - 2 * i);
    }
    for (int i = 0; i < 3; ++i) RoamChannel(i, "", 400.00625 + i, 479.99375 - i).ColourCode = uint8_t(15 - i);
    RoamZone(0, "", {1, 3, 0});
    RoamZone(1, "", {0});
    RoamZone(2, "", {2});
}

void OddSettings(TextStyle style) {
    SettingsBlock& s = Data.SettingsData;
    FiveToneSet& f = s.FiveToneSet;
    f.OwnId = QStringLiteral("12345") + QChar(0);
    f.OwnIdLength = 5;
    const int codeLength = style == TextStyle::Full ? 40 : 34;
    for (FiveToneCode* c : {&f.PttIdBegin, &f.PttIdEnd, &f.Codes[0], &f.Codes[1], &f.Codes[2]}) {
        c->Used = 1;
        c->Code = ToneDigits(codeLength);
        c->CodeLength = uint8_t(codeLength);
        c->ToneTime = 100;
        c->Standard = 3;
    }
    f.Codes[1].Code = ToneDigits(12);  // shown padded to its length with repeat digits
    for (int i = 0; i < 2; ++i) {
        FiveToneInfoCode& c = f.InfoCodes[size_t(i)];
        Pad(c.Code, ToneDigits(12));
        c.Length = 12;
        c.Function = uint8_t(i == 0 ? 1 : 6);  // the first shows its name
    }
    DTMFSet& t = s.DTMFSet;
    for (DTMFCode* c :
         {&t.Codes[0], &t.Codes[1], &t.PttIdBeginCode, &t.PttIdEndCode, &t.RemoteKillCode, &t.RemoteStunCode}) {
        c->Code = DtmfDigits(16);
        c->Length = 16;
    }
    t.OwnId = "987";
    TwoToneSet& two = s.TwoToneSet;
    for (int i = 0; i < 3; ++i) {
        TwoToneCode& c = two.Codes[size_t(i)];
        c.Used = 1;
        c.ToneA = 300.5 + i;
        c.ToneB = i == 1 ? 0 : 3000.9;
    }
    OptionSet& o = s.OptionSet;
    Pad(o.PowerOnPassword, style == TextStyle::Full ? QStringLiteral("9876") : QStringLiteral("12"));
    o.GpsReportId = 16776415;
    o.CurrentZone = 2;
    OneKeySet& k = s.OneKeySet;
    for (int i = 0; i < 3; ++i) k.StatusMessages[size_t(i)].StatusUsed = 1;
    k.OneKeys[0].CallType = 2;
    k.OneKeys[0].CallTarget = 4;  // contact 4, unused
    k.OneKeys[0].CallAction = 1;
    k.QuickCalls[0] = {1, 16};
    AlertSet& a = s.AlertSet;
    a.AlarmContact.Number = 16776415;
    APRSSet& aprs = Data.APRSData;
    aprs.BeaconFreq = 400.00005;
    aprs.LatMin = 59;
    aprs.LatMinFrac = 99;
    aprs.UploadNumber = 16776415;
    aprs.ReportChannels = {1, 4, 0, 0, 0, 0, 0, 0};  // channel 4 unused
    aprs.SymbolTable = "\\";
    aprs.SymbolCode = "~";
}

}  // namespace

void FillOddRecordings() {
    RecordInfo& r = RecordInfoTable[0];
    r.Used = 1;
    r.RecordNo = 2147483647;
    r.AudioSize = 5;
    r.Duration = -1;
    r.DateTime = {2099, 12, 31, 23, 59};
    r.Direction = 1;
    r.CallType = 2;
    r.FirstId = 16776415;
    r.CallId = 16777215;
    r.Reserved = {0xA5, 0, 0xFF, 1, 2, 3};
    RecordAudioList[0].Audio = QByteArray("\x00\x01\xFE\xFF\x80", 5);
}

void FillOddData(TextStyle style) {
    UseLists();
    OddSettings(style);
    TextFiller texts(style);
    EveryRecordInUse(texts);
    ReservedFiller reserved;
    EveryRecordInUse(reserved);
}

}  // namespace odddata
