#pragma once
// Record types of every list table and settings record.
//
// Each record lists its fields in declaration order, which is also the order
// in which the data file stores them (no alignment gaps). `Fields(v)` visits
// the fields in that order; the file serialiser, the deserialiser and the size
// counter all walk that one list (see data/serialize.h), so the layout of a
// record is written down exactly once.
//
// Scalar widths: Integer = int16_t, Long = int32_t, Byte = uint8_t,
// Double = double. Fixed-length texts are FixedText<N>.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "common/fixedtext.h"

// Capacities of the tables.
constexpr int kChannelCount = 256;
constexpr int kPersonCount = 250;
constexpr int kZoneCount = 16;
constexpr int kZoneMemberCount = 16;
constexpr int kScanCount = 16;
constexpr int kScanMemberCount = 32;
constexpr int kCBCount = 128;
constexpr int kContactCount = 10000;
constexpr int kCallRecCount = 256;
constexpr int kSMSCount = 100;
constexpr int kRecordCount = 50000;
constexpr int kGCallCount = 250;
constexpr int kGCallMemberCount = 64;
constexpr int kEMGCode1Count = 32;
constexpr int kAutoRepFreqCount = 250;
constexpr int kTwoToneDecodeCount = 16;
constexpr int kEMGCodeCount = 255;
constexpr int kWanderCHCount = 250;
constexpr int kRomaZoneCount = 64;
constexpr int kRomaZoneMemberCount = 64;

// A fixed-capacity table: exactly N records, indexes 0..N-1. The records live
// on the heap so that a data set can be created anywhere. An index outside
// the table throws std::out_of_range.
//
// Copies share their records until one of them is changed: copying a table
// (and so a data set: the file image from the working data, and back) costs
// no more than a pointer, and two tables that share their records are equal
// without a look at them. Every non-const access (operator[], begin, end)
// first gives the table records of its own, so a reference or iterator got
// through it belongs to this table alone until the table is next copied; do
// not keep one across a copy of the table.
template <class T, int N>
class Table {
public:
    static constexpr int kCapacity = N;
    using value_type = T;

    // Copies of one default record share their texts' storage, so that a
    // large table is cheap to create.
    Table() : rows_(std::make_shared<std::vector<T>>(N, T())) {}
    // Declared so that there is no move: a moved-from table keeps its records.
    Table(const Table&) = default;
    Table& operator=(const Table&) = default;

    T& operator[](int i) {
        const size_t at = Check(i);
        return Own()[at];
    }
    const T& operator[](int i) const { return (*rows_)[Check(i)]; }
    static constexpr int size() { return N; }

    auto begin() { return Own().begin(); }
    auto end() { return Own().end(); }
    auto begin() const { return rows_->cbegin(); }
    auto end() const { return rows_->cend(); }

    bool operator==(const Table& o) const { return rows_ == o.rows_ || *rows_ == *o.rows_; }
    // True while the two tables share their records (and so are equal).
    bool SharesRecords(const Table& o) const { return rows_ == o.rows_; }

private:
    static size_t Check(int i) {
        if (i < 0 || i >= N) throw std::out_of_range("table index out of range");
        return static_cast<size_t>(i);
    }
    std::vector<T>& Own() {
        if (rows_.use_count() > 1) rows_ = std::make_shared<std::vector<T>>(*rows_);
        return *rows_;
    }
    // Never null.
    std::shared_ptr<std::vector<T>> rows_;
};

// ---------------------------------------------------------------------------
// List records
// ---------------------------------------------------------------------------

// Channel.
struct CHInfo {
    int16_t EntryNo = 0;          // 1..256
    int16_t Used = 0;
    double RxFreq = 0;            // MHz
    int16_t OffsetDir = 0;        // 0 tx = rx, 1 tx = rx + offset, 2 tx = rx - offset
    double Offset = 0;            // MHz, not negative
    int16_t ChType = 0;
    int16_t TxPower = 0;
    int16_t Bandwidth = 0;
    int16_t Reverse = 0;
    int16_t TxProhibit = 0;
    int16_t CallConfirm = 0;
    int16_t Talkaround = 0;
    int16_t RxToneType = 0;       // 0 off, 1 CTCSS, 2 DCS
    int16_t RxCtcss = 0;          // index into the CTCSS list
    int16_t RxDcs = 0;            // octal digits as binary, +512 inverted
    int16_t TxToneType = 0;
    int16_t TxCtcss = 0;
    int16_t TxDcs = 0;
    int16_t UserCtcss = 0;        // tenths of a hertz
    int32_t Contact = 0;          // index into ContactTable
    int16_t RadioId = 0;          // index into PersonTable
    int16_t PttId = 0;
    int16_t BusyLock = 0;
    int16_t SquelchMode = 0;
    int16_t RxGroupList = 0;      // 1-based into GCallTable, 0 none
    int16_t OptSignal = 0;        // 0 none, 1 DTMF, 2 2-tone, 3 5-tone
    int16_t TwoToneCode = 0;
    int16_t FiveToneCode = 0;
    int16_t DtmfCode = 0;
    int16_t ColourCode = 0;
    int16_t TimeSlot = 0;
    int16_t Tdma = 0;
    int16_t TdmaAdaptive = 0;
    int16_t Repeater = 0;
    int16_t EncryptKey = 0;
    int16_t LoneWorker = 0;
    int16_t Reserved37 = 0;
    int16_t EncryptType = 0;
    FixedText<16> Name;
    int32_t RelinkContact = 0;    // radio contact slot still to map, -1 none
    int16_t Reserved41 = 0;       // -1 in new data
    int16_t TwoToneDecodeNo = 0;  // 1-based into TwoToneDecode, 0 none
    uint8_t GpsReport = 0;
    uint8_t AprsReportMode = 0;
    uint8_t AnalogAprsMode = 0;
    uint8_t DigitalAprsMode = 0;
    uint8_t AprsReportChannel = 0;
    uint8_t Tdma2 = 0;
    uint8_t AutoRoamLimit = 0;
    uint8_t DigitalEncrypt = 0;
    uint8_t AutoScan = 0;
    std::array<uint8_t, 8> ScanLists{};  // scan-list indexes, 255 empty
    uint8_t MultiKey = 0;
    uint8_t RandomKey = 0;
    std::array<uint8_t, 90> Reserved55{};

    template <class V>
    void Fields(V& v) {
        v(EntryNo); v(Used); v(RxFreq); v(OffsetDir); v(Offset); v(ChType); v(TxPower);
        v(Bandwidth); v(Reverse); v(TxProhibit); v(CallConfirm); v(Talkaround); v(RxToneType);
        v(RxCtcss); v(RxDcs); v(TxToneType); v(TxCtcss); v(TxDcs); v(UserCtcss); v(Contact);
        v(RadioId); v(PttId); v(BusyLock); v(SquelchMode); v(RxGroupList); v(OptSignal);
        v(TwoToneCode); v(FiveToneCode); v(DtmfCode); v(ColourCode); v(TimeSlot); v(Tdma);
        v(TdmaAdaptive); v(Repeater); v(EncryptKey); v(LoneWorker); v(Reserved37); v(EncryptType);
        v(Name); v(RelinkContact); v(Reserved41); v(TwoToneDecodeNo); v(GpsReport);
        v(AprsReportMode); v(AnalogAprsMode); v(DigitalAprsMode); v(AprsReportChannel); v(Tdma2);
        v(AutoRoamLimit); v(DigitalEncrypt); v(AutoScan); v(ScanLists); v(MultiKey); v(RandomKey);
        v(Reserved55);
    }
    bool operator==(const CHInfo&) const = default;
};

// Channel of old-format ("V100") data files: one Integer scan list after the
// radio's option fields, no fields after the APRS ones.
struct CHInfoV100 {
    int16_t EntryNo = 0;
    int16_t Used = 0;
    double RxFreq = 0;
    int16_t OffsetDir = 0;
    double Offset = 0;
    int16_t ChType = 0;
    int16_t TxPower = 0;
    int16_t Bandwidth = 0;
    int16_t Reverse = 0;
    int16_t TxProhibit = 0;
    int16_t CallConfirm = 0;
    int16_t Talkaround = 0;
    int16_t RxToneType = 0;
    int16_t RxCtcss = 0;
    int16_t RxDcs = 0;
    int16_t TxToneType = 0;
    int16_t TxCtcss = 0;
    int16_t TxDcs = 0;
    int16_t UserCtcss = 0;
    int32_t Contact = 0;
    int16_t RadioId = 0;
    int16_t PttId = 0;
    int16_t BusyLock = 0;
    int16_t SquelchMode = 0;
    int16_t ScanList = 0;         // the one scan list of the old format
    int16_t RxGroupList = 0;
    int16_t OptSignal = 0;
    int16_t TwoToneCode = 0;
    int16_t FiveToneCode = 0;
    int16_t DtmfCode = 0;
    int16_t ColourCode = 0;
    int16_t TimeSlot = 0;
    int16_t Tdma = 0;
    int16_t TdmaAdaptive = 0;
    int16_t Repeater = 0;
    int16_t EncryptKey = 0;
    int16_t LoneWorker = 0;
    int16_t Reserved37 = 0;
    int16_t EncryptType = 0;
    FixedText<16> Name;
    int32_t RelinkContact = 0;
    int16_t Reserved41 = 0;
    int16_t TwoToneDecodeNo = 0;
    uint8_t GpsReport = 0;
    uint8_t AprsReportMode = 0;
    uint8_t AnalogAprsMode = 0;
    uint8_t DigitalAprsMode = 0;
    uint8_t AprsReportChannel = 0;
    std::array<uint8_t, 93> Reserved{};

    template <class V>
    void Fields(V& v) {
        v(EntryNo); v(Used); v(RxFreq); v(OffsetDir); v(Offset); v(ChType); v(TxPower);
        v(Bandwidth); v(Reverse); v(TxProhibit); v(CallConfirm); v(Talkaround); v(RxToneType);
        v(RxCtcss); v(RxDcs); v(TxToneType); v(TxCtcss); v(TxDcs); v(UserCtcss); v(Contact);
        v(RadioId); v(PttId); v(BusyLock); v(SquelchMode); v(ScanList); v(RxGroupList);
        v(OptSignal); v(TwoToneCode); v(FiveToneCode); v(DtmfCode); v(ColourCode); v(TimeSlot);
        v(Tdma); v(TdmaAdaptive); v(Repeater); v(EncryptKey); v(LoneWorker); v(Reserved37);
        v(EncryptType); v(Name); v(RelinkContact); v(Reserved41); v(TwoToneDecodeNo);
        v(GpsReport); v(AprsReportMode); v(AnalogAprsMode); v(DigitalAprsMode);
        v(AprsReportChannel); v(Reserved);
    }
    bool operator==(const CHInfoV100&) const = default;
};

// Radio ID.
struct PersonInfo {
    int16_t EntryNo = 0;
    int16_t Used = 0;
    int32_t RadioId = 0;          // 1..16776415
    int16_t ColourCode = 0;       // 0..15
    FixedText<16> Name;
    FixedText<1> Reserved1;
    std::array<uint8_t, 10> Reserved{};

    template <class V>
    void Fields(V& v) {
        v(EntryNo); v(Used); v(RadioId); v(ColourCode); v(Name); v(Reserved1); v(Reserved);
    }
    bool operator==(const PersonInfo&) const = default;
};

// A member count followed by its member slots (-1 empty).
template <int N>
struct MemberList {
    int16_t Count = 0;
    std::array<int16_t, N> Members{};

    template <class V>
    void Fields(V& v) {
        v(Count); v(Members);
    }
    bool operator==(const MemberList&) const = default;
};

// Zone.
struct ZoneInfo {
    int16_t EntryNo = 0;
    int16_t Used = 0;
    MemberList<kZoneMemberCount> Members;  // channel indexes
    int16_t ChannelA = 0;
    int16_t ChannelB = 0;
    std::array<uint8_t, 10> Reserved7{};
    FixedText<16> Name;
    std::array<uint8_t, 11> Reserved9{};
    std::array<uint8_t, 64> Reserved10{};

    template <class V>
    void Fields(V& v) {
        v(EntryNo); v(Used); v(Members); v(ChannelA); v(ChannelB); v(Reserved7); v(Name);
        v(Reserved9); v(Reserved10);
    }
    bool operator==(const ZoneInfo&) const = default;
};

// Scan options of a scan list. Priority channels: 0 none, 1 the selected
// channel, n >= 2 channel index n - 2. Timings in tenths of a second.
struct ScanOptions {
    uint8_t ScanMode = 0;
    uint8_t PriorityMode = 0;
    int16_t Priority1 = 0;
    int16_t Priority2 = 0;
    uint8_t Revert = 0;
    std::array<uint8_t, 4> Timing{};

    template <class V>
    void Fields(V& v) {
        v(ScanMode); v(PriorityMode); v(Priority1); v(Priority2); v(Revert); v(Timing);
    }
    bool operator==(const ScanOptions&) const = default;
};

// Members of a scan list: slot k of both arrays describes member k.
struct ScanMembers {
    int16_t Count = 0;
    std::array<int16_t, kScanMemberCount> Zones{};
    std::array<int16_t, kScanMemberCount> Channels{};

    template <class V>
    void Fields(V& v) {
        v(Count); v(Zones); v(Channels);
    }
    bool operator==(const ScanMembers&) const = default;
};

// Scan list.
struct ScanInfo {
    int16_t EntryNo = 0;
    int16_t Used = 0;
    FixedText<16> Name;
    FixedText<1> Reserved4;
    ScanOptions Options;
    ScanMembers Members;
    std::array<uint8_t, 64> Reserved7{};

    template <class V>
    void Fields(V& v) {
        v(EntryNo); v(Used); v(Name); v(Reserved4); v(Options); v(Members); v(Reserved7);
    }
    bool operator==(const ScanInfo&) const = default;
};

// Analog address-book entry.
struct CBInfo {
    int16_t EntryNo = 0;
    int16_t Used = 0;
    FixedText<14> Digits;
    int16_t DigitCount = 0;
    FixedText<15> Name;
    FixedText<1> Reserved6;
    std::array<uint8_t, 16> Reserved7{};

    template <class V>
    void Fields(V& v) {
        v(EntryNo); v(Used); v(Digits); v(DigitCount); v(Name); v(Reserved6); v(Reserved7);
    }
    bool operator==(const CBInfo&) const = default;
};

// Digital contact (also the alarm contact of AlertSet).
struct ContactInfo {
    int32_t EntryNo = 0;          // a Long, unlike most records
    int16_t Used = 0;
    int16_t CallType = 0;         // 0 private, 1 group, 2 all call
    FixedText<16> Name;
    FixedText<2> Reserved5;
    FixedText<15> City;
    FixedText<1> Reserved7;
    int32_t Number = 0;           // the call ID
    int16_t Ring = 0;             // 0..3
    FixedText<8> Callsign;
    FixedText<1> Reserved11;
    FixedText<16> State;
    FixedText<1> Reserved13;
    FixedText<16> Country;
    FixedText<1> Reserved15;
    FixedText<16> Remarks;
    FixedText<1> Reserved17;
    std::array<uint8_t, 64> Reserved18{};

    template <class V>
    void Fields(V& v) {
        v(EntryNo); v(Used); v(CallType); v(Name); v(Reserved5); v(City); v(Reserved7); v(Number);
        v(Ring); v(Callsign); v(Reserved11); v(State); v(Reserved13); v(Country); v(Reserved15);
        v(Remarks); v(Reserved17); v(Reserved18);
    }
    bool operator==(const ContactInfo&) const = default;
};

// Call record.
struct CallRecInfo {
    int16_t EntryNo = 0;
    int16_t Used = 0;
    int32_t CallId = 0;
    std::array<uint8_t, 4> Reserved4{};
    std::array<int16_t, 6> DateTime{};  // year, month, day, hour, minute, second
    int32_t Duration = 0;               // seconds
    std::array<uint8_t, 16> Reserved7{};

    template <class V>
    void Fields(V& v) {
        v(EntryNo); v(Used); v(CallId); v(Reserved4); v(DateTime); v(Duration); v(Reserved7);
    }
    bool operator==(const CallRecInfo&) const = default;
};

// Message.
struct SMSInfo {
    int16_t EntryNo = 0;
    int16_t Used = 0;
    int16_t Reserved3 = 0;
    int16_t Code1 = 0;
    int16_t Reserved5 = 0;
    int16_t PresetIndex = 0;      // 0-based slot index, SMSTable only
    std::array<uint8_t, 16> Reserved7{};
    int16_t Code2 = 0;
    int32_t Number = 0;
    std::array<uint8_t, 16> Reserved10{};
    FixedText<200> Text;
    std::array<uint8_t, 56> Reserved12{};

    template <class V>
    void Fields(V& v) {
        v(EntryNo); v(Used); v(Reserved3); v(Code1); v(Reserved5); v(PresetIndex); v(Reserved7);
        v(Code2); v(Number); v(Reserved10); v(Text); v(Reserved12);
    }
    bool operator==(const SMSInfo&) const = default;
};

// Voice recording entry.
struct RecordInfo {
    int32_t EntryNo = 0;          // a Long
    int16_t Used = 0;
    int32_t RecordNo = 0;
    int32_t AudioSize = 0;
    int32_t Duration = 0;
    std::array<int16_t, 5> DateTime{};
    int16_t Direction = 0;
    int16_t CallType = 0;
    int32_t FirstId = 0;
    int32_t CallId = 0;
    std::array<uint8_t, 6> Reserved{};

    template <class V>
    void Fields(V& v) {
        v(EntryNo); v(Used); v(RecordNo); v(AudioSize); v(Duration); v(DateTime); v(Direction);
        v(CallType); v(FirstId); v(CallId); v(Reserved);
    }
    bool operator==(const RecordInfo&) const = default;
};

// The audio of one recording. The byte array is the one dynamic field of all
// records; QByteArray gives it value semantics with cheap copies.
struct RecordAudio {
    int16_t Reserved = 0;
    QByteArray Audio;

    template <class V>
    void Fields(V& v) {
        v(Reserved); v(Audio);
    }
    bool operator==(const RecordAudio&) const = default;
};

// Receive group-call list.
struct GCallInfo {
    int16_t EntryNo = 0;
    int16_t Used = 0;
    FixedText<35> Name;
    int16_t Count = 0;
    std::array<int32_t, kGCallMemberCount> Members{};  // contact indexes, -1 empty

    template <class V>
    void Fields(V& v) {
        v(EntryNo); v(Used); v(Name); v(Count); v(Members);
    }
    bool operator==(const GCallInfo&) const = default;
};

// Basic encryption code; no entry number, no used flag.
struct EMGCode1Info {
    int32_t Code = 0;
    int32_t Key = 0;

    template <class V>
    void Fields(V& v) {
        v(Code); v(Key);
    }
    bool operator==(const EMGCode1Info&) const = default;
};

// 2-tone decode entry; the first field is the 0-based index.
struct TwoToneDecodeInfo {
    int16_t EntryIndex = 0;
    int16_t Used = 0;
    double ToneA = 0;
    double ToneB = 0;
    uint8_t Option = 0;
    FixedText<16> Name;
    std::array<uint8_t, 16> Reserved{};

    template <class V>
    void Fields(V& v) {
        v(EntryIndex); v(Used); v(ToneA); v(ToneB); v(Option); v(Name); v(Reserved);
    }
    bool operator==(const TwoToneDecodeInfo&) const = default;
};

// Encryption key; no entry number, no used flag.
struct EMGCodeInfo {
    uint8_t KeyId = 0;            // 0 no key ID
    FixedText<64> Key;            // hexadecimal digits
    uint8_t KeyLength = 0;
    std::array<uint8_t, 30> Reserved{};

    template <class V>
    void Fields(V& v) {
        v(KeyId); v(Key); v(KeyLength); v(Reserved);
    }
    bool operator==(const EMGCodeInfo&) const = default;
};

// Roaming channel; begins with its used flag (no entry number).
struct WanderCHInfo {
    int16_t Used = 0;
    double RxFreq = 0;
    double TxFreq = 0;
    uint8_t ColourCode = 0;
    uint8_t TimeSlot = 0;
    FixedText<16> Name;

    template <class V>
    void Fields(V& v) {
        v(Used); v(RxFreq); v(TxFreq); v(ColourCode); v(TimeSlot); v(Name);
    }
    bool operator==(const WanderCHInfo&) const = default;
};

// Roaming zone.
struct RomaZoneInfo {
    int16_t EntryNo = 0;
    int16_t Used = 0;
    FixedText<16> Name;
    MemberList<kRomaZoneMemberCount> Members;  // roaming channel indexes
    std::array<uint8_t, 100> Reserved{};

    template <class V>
    void Fields(V& v) {
        v(EntryNo); v(Used); v(Name); v(Members); v(Reserved);
    }
    bool operator==(const RomaZoneInfo&) const = default;
};

// ---------------------------------------------------------------------------
// Settings records
// ---------------------------------------------------------------------------

struct FiveToneInfoCode {
    uint8_t Function = 0;         // 0..6
    uint8_t Response = 0;
    uint8_t Length = 0;
    FixedText<13> Code;
    FixedText<16> Name;
    std::array<uint8_t, 16> Reserved{};

    template <class V>
    void Fields(V& v) {
        v(Function); v(Response); v(Length); v(Code); v(Name); v(Reserved);
    }
    bool operator==(const FiveToneInfoCode&) const = default;
};

struct FiveToneCode {
    int16_t CodeNo = 0;
    int16_t Used = 0;
    uint8_t Reserved3 = 0;
    uint8_t Standard = 0;         // 0..14 built-in, 15 user-defined
    uint8_t Length = 0;           // 0..40
    uint8_t ToneTime = 0;         // ms, 30..100
    FixedText<40> Code;
    FixedText<8> Name;
    std::array<uint8_t, 16> Reserved{};

    template <class V>
    void Fields(V& v) {
        v(CodeNo); v(Used); v(Reserved3); v(Standard); v(Length); v(ToneTime); v(Code); v(Name);
        v(Reserved);
    }
    bool operator==(const FiveToneCode&) const = default;
};

struct FiveToneSet {
    uint8_t Option1 = 0;
    uint8_t Option2 = 0;
    uint8_t Option3 = 0;
    uint8_t Option4 = 0;
    uint8_t Option5 = 0;
    FixedText<6> OwnId;
    uint8_t Option6 = 0;
    uint8_t Option7 = 0;
    uint8_t Option8 = 0;
    uint8_t Option9 = 0;
    int16_t Option10 = 0;
    int16_t Option11 = 0;
    int16_t Option12 = 0;
    int16_t Option13 = 0;
    int16_t Option14 = 0;
    int16_t Option15 = 0;
    int16_t Option16 = 0;
    std::array<uint8_t, 16> Reserved{};
    std::array<FiveToneInfoCode, 16> InfoCodes;  // numbered 1..16
    FiveToneCode PttIdBegin;
    FiveToneCode PttIdEnd;
    std::array<FiveToneCode, 100> Codes;         // numbered 1..100
    std::array<int16_t, 16> FiveToneUserStd{};   // tenths of a hertz, digits 0..F

    template <class V>
    void Fields(V& v) {
        v(Option1); v(Option2); v(Option3); v(Option4); v(Option5); v(OwnId); v(Option6);
        v(Option7); v(Option8); v(Option9); v(Option10); v(Option11); v(Option12); v(Option13);
        v(Option14); v(Option15); v(Option16); v(Reserved); v(InfoCodes); v(PttIdBegin);
        v(PttIdEnd); v(Codes); v(FiveToneUserStd);
    }
    bool operator==(const FiveToneSet&) const = default;
};

// Digits 0-9, A-D, E for "*" and F for "#".
struct DTMFCode {
    FixedText<16> Code;
    int16_t Length = 0;

    template <class V>
    void Fields(V& v) {
        v(Code); v(Length);
    }
    bool operator==(const DTMFCode&) const = default;
};

struct DTMFSet {
    std::array<DTMFCode, 16> Codes;  // numbered 0..15
    DTMFCode Special1;
    DTMFCode Special2;
    DTMFCode Special3;
    DTMFCode Special4;
    int16_t Option1 = 0;
    int16_t Option2 = 0;
    int16_t Option3 = 0;
    int16_t Option4 = 0;
    int16_t Option5 = 0;
    int16_t Option6 = 0;
    FixedText<3> OwnNumber;
    int16_t Option7 = 0;
    int16_t Option8 = 0;
    int16_t Option9 = 0;
    int16_t Option10 = 0;
    int16_t Option11 = 0;
    int16_t Option12 = 0;
    std::array<uint8_t, 12> Reserved{};

    template <class V>
    void Fields(V& v) {
        v(Codes); v(Special1); v(Special2); v(Special3); v(Special4); v(Option1); v(Option2);
        v(Option3); v(Option4); v(Option5); v(Option6); v(OwnNumber); v(Option7); v(Option8);
        v(Option9); v(Option10); v(Option11); v(Option12); v(Reserved);
    }
    bool operator==(const DTMFSet&) const = default;
};

struct TwoToneCode {
    int16_t CodeNo = 0;
    int16_t Used = 0;
    double ToneA = 0;
    double ToneB = 0;
    FixedText<8> Name;
    std::array<uint8_t, 16> Reserved{};

    template <class V>
    void Fields(V& v) {
        v(CodeNo); v(Used); v(ToneA); v(ToneB); v(Name); v(Reserved);
    }
    bool operator==(const TwoToneCode&) const = default;
};

struct TwoToneSet {
    double Tone1 = 0;             // hertz
    double Tone2 = 0;
    uint8_t Option1 = 0;
    uint8_t Option2 = 0;
    uint8_t Option3 = 0;
    uint8_t Option4 = 0;
    uint8_t Option5 = 0;
    uint8_t Option6 = 0;
    uint8_t Option7 = 0;
    uint8_t Option8 = 0;
    std::array<uint8_t, 16> Reserved{};
    std::array<TwoToneCode, 24> Codes;  // numbered 1..24

    template <class V>
    void Fields(V& v) {
        v(Tone1); v(Tone2); v(Option1); v(Option2); v(Option3); v(Option4); v(Option5); v(Option6);
        v(Option7); v(Option8); v(Reserved); v(Codes);
    }
    bool operator==(const TwoToneSet&) const = default;
};

// The general options: fields 1 to 15 are shared with the old layout.
#define TQ58_OPTIONSET_COMMON_FIELDS                                                              \
    int16_t Option1 = 0, Option2 = 0, Option3 = 0, Option4 = 0, Option5 = 0, Option6 = 0,       \
            Option7 = 0, Option8 = 0, Option9 = 0;                                               \
    std::array<int16_t, 10> KeyAssign{};                                                          \
    int16_t Option10 = 0, Option11 = 0, Option12 = 0, Option13 = 0, Option14 = 0, Option15 = 0,  \
            Option16 = 0, Option17 = 0, Option18 = 0, Option19 = 0, Option20 = 0, Option21 = 0,  \
            Option22 = 0, Option23 = 0, Option24 = 0, Option25 = 0, Option26 = 0, Option27 = 0,  \
            Option28 = 0;                                                                         \
    uint8_t Option29 = 0, Option30 = 0, Option31 = 0, Option32 = 0, Option33 = 0, Option34 = 0,  \
            Option35 = 0, Option36 = 0, Option37 = 0;                                            \
    int32_t ReportId1 = 0;                                                                        \
    uint8_t Option38 = 0, Option39 = 0, Option40 = 0, Option41 = 0, Option42 = 0;                \
    int32_t ReportId2 = 0;                                                                        \
    uint8_t Option43 = 0, Option44 = 0, Option45 = 0, Option46 = 0;                              \
    int32_t ReportId3 = 0;                                                                        \
    uint8_t Option47 = 0, Option48 = 0;                                                           \
    int16_t Option49 = 0, Option50 = 0;                                                           \
    uint8_t Option51 = 0;                                                                         \
    int16_t Option52 = 0;                                                                         \
    uint8_t Option53 = 0, Option54 = 0, Option55 = 0, Option56 = 0;                              \
    FixedText<4> PowerOnPassword;

#define TQ58_OPTIONSET_COMMON_VISIT                                                               \
    v(Option1); v(Option2); v(Option3); v(Option4); v(Option5); v(Option6); v(Option7);          \
    v(Option8); v(Option9); v(KeyAssign); v(Option10); v(Option11); v(Option12); v(Option13);    \
    v(Option14); v(Option15); v(Option16); v(Option17); v(Option18); v(Option19); v(Option20);   \
    v(Option21); v(Option22); v(Option23); v(Option24); v(Option25); v(Option26); v(Option27);   \
    v(Option28); v(Option29); v(Option30); v(Option31); v(Option32); v(Option33); v(Option34);   \
    v(Option35); v(Option36); v(Option37); v(ReportId1); v(Option38); v(Option39); v(Option40);  \
    v(Option41); v(Option42); v(ReportId2); v(Option43); v(Option44); v(Option45); v(Option46);  \
    v(ReportId3); v(Option47); v(Option48); v(Option49); v(Option50); v(Option51); v(Option52);  \
    v(Option53); v(Option54); v(Option55); v(Option56); v(PowerOnPassword);

struct OptionSet {
    TQ58_OPTIONSET_COMMON_FIELDS
    uint8_t Option57 = 0, Option58 = 0, Option59 = 0, Option60 = 0, Option61 = 0, Option62 = 0;
    FixedText<6> BluetoothName;
    std::array<uint8_t, 39> Options63to101{};  // options 63..101, element 0 is option 63
    std::array<uint8_t, 138> Reserved{};

    template <class V>
    void Fields(V& v) {
        TQ58_OPTIONSET_COMMON_VISIT
        v(Option57); v(Option58); v(Option59); v(Option60); v(Option61); v(Option62);
        v(BluetoothName); v(Options63to101); v(Reserved);
    }
    bool operator==(const OptionSet&) const = default;
};

// General options of old-format files.
struct OptionSetV100 {
    TQ58_OPTIONSET_COMMON_FIELDS
    std::array<uint8_t, 185> Reserved{};

    template <class V>
    void Fields(V& v) {
        TQ58_OPTIONSET_COMMON_VISIT
        v(Reserved);
    }
    bool operator==(const OptionSetV100&) const = default;
};

#undef TQ58_OPTIONSET_COMMON_FIELDS
#undef TQ58_OPTIONSET_COMMON_VISIT

// One alarm tone: repeat count, interval index, 14 frequencies (tens of
// hertz, 0 silent) and 14 durations (tens of milliseconds).
struct AlertToneInfo {
    int16_t Repeat = 0;
    int16_t Interval = 0;
    std::array<int16_t, 14> Freq{};
    std::array<int16_t, 14> Duration{};

    template <class V>
    void Fields(V& v) {
        v(Repeat); v(Interval); v(Freq); v(Duration);
    }
    bool operator==(const AlertToneInfo&) const = default;
};

struct AlertSet {
    // Setting k is Setting[k - 1]: 2 the ID type, 3 the alarm code index,
    // 7 and 11 the alarm channels of channel types 0 and 1.
    std::array<int16_t, 16> Setting{};
    std::array<uint8_t, 8> Reserved{};
    ContactInfo AlarmContact;
    FixedText<250> AlarmMessage;
    FixedText<250> StunMessage;
    FixedText<250> KillMessage;
    FixedText<250> WakeUpMessage;
    std::array<AlertToneInfo, 5> AlertTones;

    template <class V>
    void Fields(V& v) {
        v(Setting); v(Reserved); v(AlarmContact); v(AlarmMessage); v(StunMessage); v(KillMessage);
        v(WakeUpMessage); v(AlertTones);
    }
    bool operator==(const AlertSet&) const = default;
};

struct QuickCallInfo {
    int16_t Type = 0;             // 0 none, 1 DTMF, 2 2-tone, 3 5-tone
    int16_t Code = 0;             // 1-based code number, 0 none

    template <class V>
    void Fields(V& v) {
        v(Type); v(Code);
    }
    bool operator==(const QuickCallInfo&) const = default;
};

struct StatusInfo {
    int16_t Flag = 0;
    int16_t StatusNo = 0;
    FixedText<32> Text;

    template <class V>
    void Fields(V& v) {
        v(Flag); v(StatusNo); v(Text);
    }
    bool operator==(const StatusInfo&) const = default;
};

struct OneKeyInfo {
    int16_t Reserved1 = 0;
    int16_t KeyPos = 0;
    int16_t Kind = 0;             // 1 quick call, 2 contact
    int32_t Target = 0;           // 1-based quick call or contact, 0 none
    int16_t CallMode = 0;
    int16_t Extra1 = 0;
    int16_t Extra2 = 0;
    int16_t Extra3 = 0;

    template <class V>
    void Fields(V& v) {
        v(Reserved1); v(KeyPos); v(Kind); v(Target); v(CallMode); v(Extra1); v(Extra2); v(Extra3);
    }
    bool operator==(const OneKeyInfo&) const = default;
};

struct OneKeySet {
    std::array<QuickCallInfo, 4> QuickCalls;
    std::array<StatusInfo, 32> Status;
    std::array<OneKeyInfo, 18> Keys;

    template <class V>
    void Fields(V& v) {
        v(QuickCalls); v(Status); v(Keys);
    }
    bool operator==(const OneKeySet&) const = default;
};

struct PromptToneStep {
    int32_t Freq = 0;             // hertz, 0 pause
    int32_t Duration = 0;         // ms

    template <class V>
    void Fields(V& v) {
        v(Freq); v(Duration);
    }
    bool operator==(const PromptToneStep&) const = default;
};

// Three sequences of five steps: talk permit, idle channel, call reset.
struct PromptToneInfo {
    std::array<std::array<PromptToneStep, 5>, 3> Seq;

    template <class V>
    void Fields(V& v) {
        v(Seq);
    }
    bool operator==(const PromptToneInfo&) const = default;
};

struct APRSSet {
    int16_t Mode = 0;
    double Freq = 0;              // MHz
    // Setting k is Beacon[k - 1]: 9 the latitude, 13 the longitude in degrees.
    std::array<int16_t, 16> Beacon{};
    FixedText<6> Destination;
    int16_t Option5 = 0;
    FixedText<6> Callsign;
    int16_t Option7 = 0;
    FixedText<20> Path;
    FixedText<1> SymbolTable;
    FixedText<1> Symbol;
    FixedText<60> Comment;
    std::array<uint8_t, 2> Options12{};
    std::array<int16_t, 8> ReportChoice1{};
    int32_t ReportNo = 0;
    uint8_t Option15 = 0;
    std::array<uint8_t, 8> ReportChoice2{};
    std::array<uint8_t, 69> Reserved{};

    template <class V>
    void Fields(V& v) {
        v(Mode); v(Freq); v(Beacon); v(Destination); v(Option5); v(Callsign); v(Option7); v(Path);
        v(SymbolTable); v(Symbol); v(Comment); v(Options12); v(ReportChoice1); v(ReportNo);
        v(Option15); v(ReportChoice2); v(Reserved);
    }
    bool operator==(const APRSSet&) const = default;
};

// The settings block of a data file.
struct SettingsBlock {
    FixedText<8> ModelId;         // "R204KV"
    int16_t BandCode = 0;
    FixedText<4> DataVersion;     // "V110"; "V100" marks the old format
    ::FiveToneSet FiveToneSet;
    ::DTMFSet DTMFSet;
    ::TwoToneSet TwoToneSet;
    ::OptionSet OptionSet;
    ::AlertSet AlertSet;
    ::OneKeySet OneKeySet;

    template <class V>
    void Fields(V& v) {
        v(ModelId); v(BandCode); v(DataVersion); v(FiveToneSet); v(DTMFSet); v(TwoToneSet);
        v(OptionSet); v(AlertSet); v(OneKeySet);
    }
    bool operator==(const SettingsBlock&) const = default;
};

// The settings block of old-format files (shorter general options).
struct SettingsBlockV100 {
    FixedText<8> ModelId;
    int16_t BandCode = 0;
    FixedText<4> DataVersion;
    ::FiveToneSet FiveToneSet;
    ::DTMFSet DTMFSet;
    ::TwoToneSet TwoToneSet;
    OptionSetV100 OptionSet;
    ::AlertSet AlertSet;
    ::OneKeySet OneKeySet;

    template <class V>
    void Fields(V& v) {
        v(ModelId); v(BandCode); v(DataVersion); v(FiveToneSet); v(DTMFSet); v(TwoToneSet);
        v(OptionSet); v(AlertSet); v(OneKeySet);
    }
    bool operator==(const SettingsBlockV100&) const = default;
};

// The radio's information block; never written to a data file.
struct RadioInfo {
    int16_t BandCode = 0;
    FixedText<16> SerialNo;
    FixedText<16> RepairDate;
    FixedText<16> FactoryDate;
    FixedText<80> RepairReason;
    QString Model;
    QString SalesArea;
    FixedText<8> BatchNo;
    int32_t Number = 0;
    FixedText<16> DealerCode;
    FixedText<16> StockInDate;
    FixedText<16> SaleDate;
    FixedText<16> Handler;

    bool operator==(const RadioInfo&) const = default;
};
