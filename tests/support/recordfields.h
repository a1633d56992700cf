/*
 * Gives tests a field-by-field view of the data set's records. A preprocessor loop turns each
 * record type's list of member names into a FieldList specialization that holds the names as one
 * string and returns the members' addresses. LeafWalker recurses through arrays and named records
 * by calling each record's own Fields(v), checks every visited field against the name list by
 * address, and hands each value field on with its path. Flattener turns such a field into a Leaf
 * with its display text. DataSetChanges compares two data sets table by table, flattens only
 * records whose operator== reports a difference, and pairs their leaves by position.
 */
#pragma once
// The fields of every record by name, for tests that tell what changed in a
// data set: Leaves() lists a record's fields as paths ("Codes[3].CodeName")
// with their values, and DataSetChanges() names every field that differs
// between two data sets, with its value before and after.
//
// The names are checked against the records themselves: each name must be a
// member, and walking a record follows its Fields(v) in step with the names
// (a field missing here, or out of order, throws std::logic_error).
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "data/dataset.h"

namespace recordfields {

// ---- Names ------------------------------------------------------------------

template <class R>
struct FieldList;

#define TQ58_RF_PARENS ()
// Nests four levels of four rescans each, so its argument is rescanned on the order of 4^4 times.
// The FOR_EACH loop needs one rescan per element, so this bounds how long a name list can be;
// OptionSet's is the longest here.
#define TQ58_RF_EXPAND(...) TQ58_RF_EXPAND4(TQ58_RF_EXPAND4(TQ58_RF_EXPAND4(TQ58_RF_EXPAND4(__VA_ARGS__))))
#define TQ58_RF_EXPAND4(...) TQ58_RF_EXPAND3(TQ58_RF_EXPAND3(TQ58_RF_EXPAND3(TQ58_RF_EXPAND3(__VA_ARGS__))))
#define TQ58_RF_EXPAND3(...) TQ58_RF_EXPAND2(TQ58_RF_EXPAND2(TQ58_RF_EXPAND2(TQ58_RF_EXPAND2(__VA_ARGS__))))
#define TQ58_RF_EXPAND2(...) TQ58_RF_EXPAND1(TQ58_RF_EXPAND1(TQ58_RF_EXPAND1(TQ58_RF_EXPAND1(__VA_ARGS__))))
#define TQ58_RF_EXPAND1(...) __VA_ARGS__
// __VA_OPT__ makes an empty list expand to nothing; otherwise the first step is wrapped in the
// rescanning EXPAND.
#define TQ58_RF_FOR_EACH(macro, ...) __VA_OPT__(TQ58_RF_EXPAND(TQ58_RF_FOR_EACH_STEP(macro, __VA_ARGS__)))
// Emits macro(a), then leaves TQ58_RF_FOR_EACH_AGAIN separated from its parentheses by
// TQ58_RF_PARENS. That keeps it from expanding in the current pass; the next rescan turns it into
// another STEP for the remaining arguments.
#define TQ58_RF_FOR_EACH_STEP(macro, a, ...) \
    macro(a) __VA_OPT__(TQ58_RF_FOR_EACH_AGAIN TQ58_RF_PARENS(macro, __VA_ARGS__))
#define TQ58_RF_FOR_EACH_AGAIN() TQ58_RF_FOR_EACH_STEP
// Yields the address of member f of a record named r, followed by a comma; the trailing comma
// after the last member is allowed in the braced list it ends up in.
#define TQ58_RF_ADDRESS(f) static_cast<const void*>(&r.f),

// The names of a record's fields in the order of its Fields(v), and where
// each of them lies in a record.
#define TQ58_NAMED_FIELDS(Type, ...)                                 \
    template <>                                                      \
    struct FieldList<Type> {                                         \
        static const char* Names() { return #__VA_ARGS__; }          \
        static std::vector<const void*> Addresses(const Type& r) {   \
            return {TQ58_RF_FOR_EACH(TQ58_RF_ADDRESS, __VA_ARGS__)}; \
        }                                                            \
    };

// Written out by hand because TQ58_NAMED_FIELDS specializes FieldList for one concrete type, while
// MemberList takes a size parameter.
template <int N>
struct FieldList<MemberList<N>> {
    // The order must be the one MemberList's Fields(v) visits: Count first, then Members.
    static const char* Names() { return "Count, Members"; }
    static std::vector<const void*> Addresses(const MemberList<N>& r) { return {&r.Count, &r.Members}; }
};

// Each list must follow the record's Fields(v) order exactly. A name that is not a member fails to
// compile through &r.f, and a missing or misplaced one throws when a record is walked.
TQ58_NAMED_FIELDS(CHInfo, EntryNo, Used, RxFreq, OffsetDir, Offset, ChType, TxPower, Bandwidth, Reverse, TxProhibit,
                  CallConfirm, Talkaround, RxToneType, RxCtcss, RxDcs, TxToneType, TxCtcss, TxDcs, UserCtcss, Contact,
                  RadioId, PttId, BusyLock, SquelchMode, RxGroupList, OptSignal, TwoToneCode, FiveToneCode, DtmfCode,
                  ColourCode, TimeSlot, Tdma, TdmaAdaptive, Repeater, EncryptKey, LoneWorker, Reserved37, EncryptType,
                  Name, RelinkContact, Reserved41, TwoToneDecodeNo, GpsReport, AprsReportMode, AnalogAprsMode,
                  DigitalAprsMode, AprsReportChannel, Tdma2, AutoRoamLimit, DigitalEncrypt, AutoScan, ScanLists,
                  MultiKey, RandomKey, Reserved55)
TQ58_NAMED_FIELDS(PersonInfo, EntryNo, Used, RadioId, ColourCode, Name, Reserved1, Reserved)
TQ58_NAMED_FIELDS(ZoneInfo, EntryNo, Used, Members, ChannelA, ChannelB, Reserved7, Name, Reserved9, Reserved10)
TQ58_NAMED_FIELDS(ScanOptions, ScanMode, PriorityMode, Priority1, Priority2, Revert, Timing)
TQ58_NAMED_FIELDS(ScanMembers, Count, Zones, Channels)
TQ58_NAMED_FIELDS(ScanInfo, EntryNo, Used, Name, Reserved4, Options, Members, Reserved7)
TQ58_NAMED_FIELDS(CBInfo, EntryNo, Used, Digits, DigitCount, Name, Reserved6, Reserved7)
TQ58_NAMED_FIELDS(ContactInfo, EntryNo, Used, CallType, Name, Reserved5, City, Reserved7, Number, Ring, Callsign,
                  Reserved11, State, Reserved13, Country, Reserved15, Remarks, Reserved17, Reserved18)
TQ58_NAMED_FIELDS(CallRecInfo, EntryNo, Used, CallId, Reserved4, DateTime, Duration, Reserved7)
TQ58_NAMED_FIELDS(SMSInfo, EntryNo, Used, Reserved3, Code1, Reserved5, PresetIndex, Reserved7, Code2, Number,
                  Reserved10, Text, Reserved12)
TQ58_NAMED_FIELDS(RecordInfo, EntryNo, Used, RecordNo, AudioSize, Duration, DateTime, Direction, CallType, FirstId,
                  CallId, Reserved)
TQ58_NAMED_FIELDS(GCallInfo, EntryNo, Used, Name, Count, Members)
TQ58_NAMED_FIELDS(EMGCode1Info, Code, Key)
TQ58_NAMED_FIELDS(TwoToneDecodeInfo, EntryNo, Used, ToneA, ToneB, Response, EntryName, Reserved)
TQ58_NAMED_FIELDS(EMGCodeInfo, KeyId, Key, KeyLength, Reserved)
TQ58_NAMED_FIELDS(WanderCHInfo, Used, RxFreq, TxFreq, ColourCode, TimeSlot, Name)
TQ58_NAMED_FIELDS(RomaZoneInfo, EntryNo, Used, Name, Members, Reserved)
TQ58_NAMED_FIELDS(FiveToneInfoCode, Function, Response, Length, Code, Name, Reserved)
TQ58_NAMED_FIELDS(FiveToneCode, Number, Used, Reserved3, Standard, CodeLength, ToneTime, Code, CodeName, Reserved)
TQ58_NAMED_FIELDS(FiveToneSet, Option1, DecodeResponse, EncodeStandard, OwnIdLength, ToneTime, OwnId, PreCarrierTime,
                  PostSendDelay, PttIdPauseTime, AutoResetTime, FirstDigitDelay, SideTone, AniSeparatorDigit,
                  PauseCodeDigit, PauseTime, DecodeTime, FirstCodeDelayAfterPause, Reserved, InfoCodes, PttIdBegin,
                  PttIdEnd, Codes, FiveToneUserStd)
TQ58_NAMED_FIELDS(DTMFCode, Code, Length)
TQ58_NAMED_FIELDS(DTMFSet, Codes, PttIdBeginCode, PttIdEndCode, RemoteKillCode, RemoteStunCode, SeparatorCode,
                  GroupCode, DecodeResponse, PreSendDelay, FirstDigitDelay, AutoResetTime, OwnId, SideTone,
                  PostSendDelay, PauseTime, SendTime, PttId, DCodePause, Reserved)
TQ58_NAMED_FIELDS(TwoToneCode, CodeNo, Used, ToneA, ToneB, CodeName, Reserved)
TQ58_NAMED_FIELDS(TwoToneSet, DecodeToneA, DecodeToneB, DecodeResponse, FirstToneTime, SecondToneTime, LongToneTime,
                  ToneInterval, AutoResetTime, SideTone, SpareByte, SpareBytes, Codes)
TQ58_NAMED_FIELDS(OptionSet, KeyBeep, AutoPowerOff, TotTime, RadioLanguage, SquelchLevel, PowerSave, VoxLevel, VoxDelay,
                  MicGain, PfKeyFunction, TailEliminationMode, TailEliminationFreq, GroupCallHangTime,
                  PrivateCallHangTime, PreCarrierTime, WakeHeaderTime, CurrentZone, RecordFunction, ManDownAlarm,
                  MonKeyFunction, GpsEnable, TbstFreq, CallAlertMode, TimeZone, TalkToneMode, DigitalResetToneOn,
                  VoxDetect, IdleChannelToneOn, MaxVolume, RemoteStunKill, RemoteMonitor, GpsPositionFetch,
                  ManDownDelay, AudioEnhance, HeadsetMaxVolume, TalkToneDelay, GpsReport, GpsReportPeriod, GpsReportId,
                  GpsReportType, GpsMode, SmsConfirm, RecordReport, RecordReportPeriod, RecordReportId,
                  RecordReportType, RecordReportSelect, StatusReport, StatusReportPeriod, StatusReportId,
                  StatusReportType, StatusReportSelect, RecordReportChannel, StatusReportChannel, ExtRecordTone,
                  GpsReportChannel, SceneMode, SmsFormat, PowerOnAnnounce, ChannelAnnounce, PowerOnPassword,
                  EncryptionScheme, OtherSwitch, OtherChoice, BtEnable, BtLocalMic, BtLocalSpeaker, BluetoothName,
                  BtMicGain, BtSpeakerGain, BtHoldTime, BtLinkDelay, BtPttSleepTime, BtPttHold, RoamZone, RoamTimerOn,
                  RepeaterCheck, RepeaterOutRangeCount, RepeaterCheckTime, RepeaterConfirmCount, RoamFixedTime,
                  RoamTimer, RoamWaitTime, OutRepNote, AnnBtPairing, AnnBtPttPairing, AnnBtConnect, AnnBtPttConnect,
                  AnnRoamKeyStart, AnnRoamTimerStart, AnnRoamFail, AnnRoamSuccess, AnnBtSwitch, AnnLoneWorker,
                  AnnPowerSwitch, AnnOffNetwork, AnnReverse, AnnVox, AnnZoneSwitch, AnnMicSwitch, AnnRepeaterCheck,
                  AnnRecordSwitch, AnnSceneMode, AnnMicQuality, AnnGpsReport, AnnSmsReport, AnnRecordReport,
                  OptionReserved)
TQ58_NAMED_FIELDS(AlertToneInfo, Repeat, Interval, Freq, Duration)
TQ58_NAMED_FIELDS(AlertSet, AnalogAlarmType, AnalogIdType, AnalogIdCode, AnalogAlarmTime, AnalogTxTime, AnalogRxTime,
                  AnalogChannel, AnalogChannelSelect, AnalogCycles, DigitalAlarmType, DigitalChannel, DigitalAlarmTime,
                  DigitalTxTime, DigitalRxTime, DigitalChannelSelect, DigitalCycles, LoneWorkerResponseTime,
                  LoneWorkerPreAlarmTime, LoneWorkerResponse, ReceiveAlarm, AlarmContact, AlarmText, StunText, KillText,
                  WakeUpText, AlertTones)
TQ58_NAMED_FIELDS(QuickCallInfo, SignalType, CodeNo)
TQ58_NAMED_FIELDS(StatusInfo, StatusUsed, StatusNo, StatusText)
TQ58_NAMED_FIELDS(OneKeyInfo, KeyMode, KeyFunction, CallType, CallTarget, CallAction, ContentNo, KeySpare1, KeySpare2)
TQ58_NAMED_FIELDS(OneKeySet, QuickCalls, StatusMessages, OneKeys)
TQ58_NAMED_FIELDS(PromptToneStep, Freq, Duration)
TQ58_NAMED_FIELDS(PromptToneInfo, Seq)
TQ58_NAMED_FIELDS(APRSSet, WorkMode, BeaconFreq, SendDelay, ToneType, CtcssIndex, DcsIndex, SendInterval, TimedSend,
                  BeaconSideTone, FixedBeacon, LatDeg, LatMin, LatMinFrac, LatHemisphere, LonDeg, LonMin, LonMinFrac,
                  LonHemisphere, DestCall, DestSSID, OwnCall, OwnSSID, DigiPath, SymbolTable, SymbolCode, BeaconText,
                  TxPower, BeaconPreCarrier, ReportChannels, UploadNumber, DigitalCallType, ReportSlots, Reserved)
TQ58_NAMED_FIELDS(SettingsBlock, ModelId, BandCode, DataVersion, FiveToneSet, DTMFSet, TwoToneSet, OptionSet, AlertSet,
                  OneKeySet)
TQ58_NAMED_FIELDS(RecordAudio, Reserved, Audio)

#undef TQ58_NAMED_FIELDS

// ---- Leaves -----------------------------------------------------------------

// One field that holds a value (no record, no array).
struct Leaf {
    // Dotted and indexed location of the field, such as
    // "SettingsData.FiveToneSet.Codes[3].CodeName".
    std::string path;
    // Changes are detected by comparing this string, so two values that print alike count as equal
    // unless they are texts (see isText).
    std::string shown;  // the value as the messages show it
    // When set, text is also compared, so two texts differing in characters still count as a
    // change.
    bool isText = false;
    QString text;       // a text field's characters, padding included
    // For texts it stays 0; for audio bytes it holds the byte count.
    double number = 0;  // a number field's value
};

// A text as the messages show it: quoted, NUL as \0, other control and
// non-ASCII characters as themselves (Chinese) or \uXXXX (controls).
inline std::string Quoted(const QString& t) {
    QString s = QStringLiteral("\"");
    for (const QChar c : t) {
        // NUL gets its own short escape, so padding in fixed texts stays visible as \0.
        if (c.unicode() == 0)
            s += QStringLiteral("\\0");
        else if (c.unicode() < 32 || (c.unicode() >= 0x7F && c.unicode() < 0xA0) ||
                 (c.unicode() >= 0xF880 && c.unicode() <= 0xF8FF))
            s += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            s += QLatin1Char('\\') + c;
        else
            s += c;
    }
    // toStdString yields UTF-8, so Chinese names come out as their own characters.
    return (s + QLatin1Char('"')).toStdString();
}

// Calls f(path, field) for every field of value that holds a value (a number,
// a text or the audio bytes), with its path: record fields joined by ".",
// array elements as "[i]". The field is passed as a reference of its own type.
template <class F>
class LeafWalker {
public:
    // Holds a reference to the callback; the callback must outlive the walker.
    explicit LeafWalker(F& f) : f_(f) {}

    // Picks one of three cases at compile time: std::array recurses into each element, a type with
    // a FieldList specialization is walked as a record, and anything else is a leaf passed to the
    // callback.
    template <class T>
    void Any(const std::string& path, T& v) {
        if constexpr (IsArray<std::remove_const_t<T>>::value) {
            // Element paths append "[i]" with no dot, e.g. "ScanLists[0]".
            for (size_t i = 0; i < v.size(); ++i) Any(path + "[" + std::to_string(i) + "]", v[i]);
        } else if constexpr (requires { FieldList<std::remove_const_t<T>>::Names(); }) {
            Record(path, v);
        } else {
            f_(path, v);
        }
    }

private:
    // Matches only std::array; other containers such as QByteArray fall through to the leaf case.
    template <class T>
    struct IsArray : std::false_type {};
    template <class T, size_t N>
    struct IsArray<std::array<T, N>> : std::true_type {};

    template <class R>
    void Record(const std::string& path, R& r) {
        using Plain = std::remove_const_t<R>;
        // The names are split once per record type and kept; the addresses must be fetched per
        // record, because they depend on r.
        static const std::vector<std::string> names = Split(FieldList<Plain>::Names());
        const std::vector<const void*> at = FieldList<Plain>::Addresses(r);
        Visitor v{this, path, names, at};
        // Fields(v) is called on a non-const reference so const records can be walked too.
        // Flattener only reads the fields it is given.
        const_cast<Plain&>(r).Fields(v);
        // After the walk every name must have been used; a name left over means the list names
        // more members than Fields(v) visits.
        if (v.i != names.size()) throw std::logic_error("field names of " + path + " do not match its fields");
    }

    // Each call from Fields(v) must hit the member at the same position in the name list.
    // Comparing addresses catches a field that is missing from the list or out of order, not just
    // a wrong count.
    struct Visitor {
        LeafWalker* self;
        const std::string& path;
        const std::vector<std::string>& names;
        const std::vector<const void*>& at;
        size_t i = 0;
        template <class T>
        void operator()(T& field) {
            // i >= names.size() catches Fields(v) visiting more members than the list names.
            if (i >= names.size() || at[i] != static_cast<const void*>(&field))
                throw std::logic_error("field names of " + path + " do not match its fields");
            // At the top level the path is empty, so the first name stands alone, e.g. "Codes"
            // rather than ".Codes".
            self->Any(path.empty() ? names[i] : path + "." + names[i], field);
            ++i;
        }
    };

    // Splits the stringized macro arguments at commas and drops spaces, tabs and newlines, so
    // "EntryNo, Used" gives {"EntryNo", "Used"}.
    static std::vector<std::string> Split(const char* list) {
        std::vector<std::string> out;
        std::string cur;
        for (const char* p = list;; ++p) {
            // The terminating NUL also ends the last name, so a list of n names yields n entries.
            if (*p == ',' || *p == 0) {
                out.push_back(cur);
                cur.clear();
                if (*p == 0) break;
            } else if (*p != ' ' && *p != '\n' && *p != '\t') {
                cur += *p;
            }
        }
        return out;
    }

    F& f_;
};

// Accepts the callback by forwarding reference but holds it by reference inside the walker, so no
// copy is made.
template <class T, class F>
void ForEachLeaf(T& value, const std::string& path, F&& f) {
    LeafWalker<std::remove_reference_t<F>> w(f);
    w.Any(path, value);
}

// The last name of a path ("Codes[3].CodeName" gives "CodeName", "Key[2]"
// gives "Key").
inline std::string FieldName(const std::string& path) {
    // Steps back over trailing index brackets first: "A[1][2]" takes two rounds and leaves end at
    // the first '['.
    size_t end = path.size();
    while (end > 0 && path[end - 1] == ']') end = path.rfind('[', end - 1);
    // Searches for the dot before the name's end. "Codes[3].CodeName" finds the dot at 8 and
    // yields "CodeName"; "Key[2]" finds no dot and yields "Key".
    const size_t dot = path.rfind('.', end == 0 ? 0 : end - 1);
    const size_t start = dot == std::string::npos ? 0 : dot + 1;
    return path.substr(start, end - start);
}

// Receives each leaf from LeafWalker by exact field type and appends one Leaf to the output
// vector, in walk order.
class Flattener {
public:
    explicit Flattener(std::vector<Leaf>& out) : out_(out) {}

    // The 8-bit value goes through Number, so to_string prints it as a number, "255", rather than
    // as a character.
    void operator()(const std::string& path, const uint8_t& v) { Number(path, v); }
    void operator()(const std::string& path, const int16_t& v) { Number(path, v); }
    void operator()(const std::string& path, const int32_t& v) { Number(path, v); }
    void operator()(const std::string& path, const double& v) {
        char buf[40];
        // %.10g prints up to ten significant digits without trailing zeros: 430.125 shows as
        // "430.125" and 1.0/3 as "0.3333333333".
        std::snprintf(buf, sizeof buf, "%.10g", v);
        out_.push_back({path, buf, false, {}, v});
    }
    template <int N>
    void operator()(const std::string& path, const FixedText<N>& t) {
        // Texts keep their padding in both the quoted form and the raw characters, so a change in
        // padding alone is reported.
        out_.push_back({path, Quoted(t.raw()), true, t.raw(), 0});
    }
    void operator()(const std::string& path, const QByteArray& a) {
        // A null array shows as "(none)"; otherwise its size and the hex of at most its first 16
        // bytes, e.g. "3 bytes 0a0b0c".
        out_.push_back({path,
                        a.isNull() ? std::string("(none)")
                                   : std::to_string(a.size()) + " bytes " + a.left(16).toHex().toStdString(),
                        false,
                        {},
                        double(a.size())});
    }

private:
    template <class T>
    void Number(const std::string& path, T v) {
        // Stores both the decimal text and the numeric value, which tests can read without parsing
        // the text.
        out_.push_back({path, std::to_string(v), false, {}, double(v)});
    }

    std::vector<Leaf>& out_;
};

// The leaves of a value (a record, an array or a single field), their paths
// starting with path.
template <class T>
std::vector<Leaf> Leaves(const T& value, const std::string& path = {}) {
    std::vector<Leaf> out;
    Flattener flatten(out);
    // The vector is filled in the order the records' Fields(v) visit their members, so two values
    // of one type give leaves in the same order.
    ForEachLeaf(value, path, flatten);
    return out;
}

// ---- Changes ----------------------------------------------------------------

// One field that differs between two data sets.
struct Change {
    Leaf before;
    Leaf after;
    // Yields e.g. CHTable[0].Name: "A" -> "B", the before path serving for both, since pairs are
    // matched by position.
    std::string Describe() const { return before.path + ": " + before.shown + " -> " + after.shown; }
};

template <class T>
void AddChanges(const T& a, const T& b, const std::string& path, std::vector<Change>& out) {
    // Records that operator== finds equal are skipped without flattening, which keeps a scan over
    // full tables cheap.
    if (a == b) return;
    const std::vector<Leaf> la = Leaves(a, path);
    const std::vector<Leaf> lb = Leaves(b, path);
    // Both sides have the same type, so their leaves line up one to one by position.
    for (size_t i = 0; i < la.size() && i < lb.size(); ++i)
        if (la[i].shown != lb[i].shown || (la[i].isText && la[i].text != lb[i].text)) out.push_back({la[i], lb[i]});
}

template <class T, int N>
void AddTableChanges(const Table<T, N>& a, const Table<T, N>& b, const std::string& name, std::vector<Change>& out) {
    // When SharesRecords reports true for the two tables, the whole table is skipped without
    // comparing any record.
    if (a.SharesRecords(b)) return;
    // Each record's paths start with the table name and index, e.g. "CHTable[5]".
    for (int i = 0; i < N; ++i) AddChanges(a[i], b[i], name + "[" + std::to_string(i) + "]", out);
}

// Every field of every table and settings record that differs from before to
// after, in the order of the data set.
inline std::vector<Change> DataSetChanges(const DataSet& before, const DataSet& after) {
    std::vector<Change> out;
// Each listed table adds its changes under its own name; the output keeps the order of this list.
#define TQ58_RF_TABLE(t) AddTableChanges(before.t, after.t, #t, out);
    TQ58_RF_FOR_EACH(TQ58_RF_TABLE, CHTable, PersonTable, ZoneTable, ScanTable, CBTable, ContactTable, CallRecTable6,
                     CallRecTable7, CallRecTable, SMSBox1Table, SMSBox2Table, SMSBox3Table, SMSTable, RecordTable,
                     RecordAudioTable, GCallTable, EMGCode1Table, AutoRepFreqTable, TwoToneDecode, EMGCodeTable,
                     WanderCHTable, RomaZoneTable)
#undef TQ58_RF_TABLE
    AddChanges(before.PromptTones, after.PromptTones, "PromptTones", out);
    // The single records follow the tables, each under its data-set member name as the path's
    // first part.
    AddChanges(before.APRSData, after.APRSData, "APRSData", out);
    AddChanges(before.SettingsData, after.SettingsData, "SettingsData", out);
    return out;
}

}  // namespace recordfields
