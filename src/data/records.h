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

// While one of these lives, assigning a table shares the other table's
// records instead of assigning them in place (see Table). For data sets that
// nobody holds references into, such as the file image.
class TableSharing {
public:
    TableSharing() { ++depth_; }
    ~TableSharing() { --depth_; }
    TableSharing(const TableSharing&) = delete;
    TableSharing& operator=(const TableSharing&) = delete;
    static bool active() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};

// A fixed-capacity table: exactly N records, indexes 0..N-1. The records live
// on the heap so that a data set can be created anywhere. An index outside
// the table throws std::out_of_range.
//
// Copies share their records until one of them is changed, so copying a
// table costs no more than a pointer, and two tables that share their
// records are equal without a look at them. A reference into a table stays
// good as it would in a vector:
// - a non-const access (operator[], begin, end) to shared records keeps this
//   table's records where they are and gives the others a copy;
// - assigning to a table whose records are its own assigns them in place;
//   a table that shares its records takes the other's records instead (as
//   does every assignment while a TableSharing lives).
// So a reference is lost only when the table is assigned to while it shares
// its records with a copy made after the reference was taken.
template <class T, int N>
class Table {
public:
    static constexpr int kCapacity = N;
    using value_type = T;

    Table() : rows_(std::make_shared<std::vector<T>>(N, T())) {}
    // Declared, so that there is no move: a moved-from table keeps its records.
    Table(const Table&) = default;
    Table& operator=(const Table& o) {
        if (rows_ == o.rows_) return *this;
        if (rows_.use_count() == 1 && !TableSharing::active())
            *rows_ = *o.rows_;  // in place: same size, so no record moves
        else
            rows_ = o.rows_;
        return *this;
    }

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
    // The records, this table's alone. When they are shared, the others get
    // a copy and this table keeps the records themselves (the vectors swap
    // their storage), so references into them stay good.
    std::vector<T>& Own() {
        if (rows_.use_count() > 1) {
            auto own = std::make_shared<std::vector<T>>(*rows_);
            own->swap(*rows_);
            rows_ = std::move(own);
        }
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

// 2-tone decode entry, shown as number EntryNo + 1.
struct TwoToneDecodeInfo {
    int16_t EntryNo = 0;          // the entry's own index 0..15
    int16_t Used = 0;             // 1 defined, below 1 empty
    double ToneA = 0;             // hertz
    double ToneB = 0;             // hertz, below 1 none
    uint8_t Response = 0;         // 0..2
    FixedText<16> EntryName;
    std::array<uint8_t, 16> Reserved{};

    template <class V>
    void Fields(V& v) {
        v(EntryNo); v(Used); v(ToneA); v(ToneB); v(Response); v(EntryName); v(Reserved);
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

// One 5-tone information code.
struct FiveToneInfoCode {
    uint8_t Function = 0;         // 0..6; 3 kill, 4 stun, 5 wake-up
    uint8_t Response = 0;         // 0..2
    uint8_t Length = 0;           // code characters, 0..12
    FixedText<13> Code;           // a plain tone string
    FixedText<16> Name;
    std::array<uint8_t, 16> Reserved{};

    template <class V>
    void Fields(V& v) {
        v(Function); v(Response); v(Length); v(Code); v(Name); v(Reserved);
    }
    bool operator==(const FiveToneInfoCode&) const = default;
};

// One 5-tone code (the code list and the two PTT-ID codes).
struct FiveToneCode {
    int16_t Number = 0;           // code-list position 1..100; not set for the PTT-ID codes
    int16_t Used = 0;             // above 0: the entry holds a code
    uint8_t Reserved3 = 0;        // read by nothing; 0 in new data
    uint8_t Standard = 0;         // 0..14 built-in, 15 user-defined
    uint8_t CodeLength = 0;       // characters of the code, 0..40
    uint8_t ToneTime = 0;         // ms, 30..100
    FixedText<40> Code;
    FixedText<8> CodeName;
    std::array<uint8_t, 16> Reserved{};

    template <class V>
    void Fields(V& v) {
        v(Number); v(Used); v(Reserved3); v(Standard); v(CodeLength); v(ToneTime); v(Code);
        v(CodeName); v(Reserved);
    }
    bool operator==(const FiveToneCode&) const = default;
};

// The 5-tone settings.
struct FiveToneSet {
    uint8_t Option1 = 0;          // the first option byte: edited by nothing, 0 in new data
    uint8_t DecodeResponse = 0;   // 0..2
    uint8_t EncodeStandard = 0;   // 0..14 built-in, 15 user-defined
    uint8_t OwnIdLength = 0;      // characters of the own ID
    uint8_t ToneTime = 0;         // ms, 30..100
    FixedText<6> OwnId;           // five digits and a pad character
    uint8_t PreCarrierTime = 0;   // 10 ms units, 1..255
    uint8_t PostSendDelay = 0;    // delay after sending, 10 ms units, 1..255
    uint8_t PttIdPauseTime = 0;   // seconds, 0 none or 5..75
    uint8_t AutoResetTime = 0;    // 0.1 s units, 0..250
    int16_t FirstDigitDelay = 0;  // 10 ms units, 1..255
    int16_t SideTone = 0;         // 0 off, 1 on
    int16_t AniSeparatorDigit = 0;        // 0 none, 10..15 the digits A..F
    int16_t PauseCodeDigit = 0;           // 0 none, or 11, 12, 13, 15
    int16_t PauseTime = 0;                // 10 ms units, 0..255
    int16_t DecodeTime = 0;               // position in the decode-time list
    int16_t FirstCodeDelayAfterPause = 0; // position in its list
    std::array<uint8_t, 16> Reserved{};
    std::array<FiveToneInfoCode, 16> InfoCodes;  // numbered 1..16
    FiveToneCode PttIdBegin;
    FiveToneCode PttIdEnd;
    std::array<FiveToneCode, 100> Codes;         // numbered 1..100
    std::array<int16_t, 16> FiveToneUserStd{};   // tenths of a hertz, digits 0..F

    template <class V>
    void Fields(V& v) {
        v(Option1); v(DecodeResponse); v(EncodeStandard); v(OwnIdLength); v(ToneTime); v(OwnId);
        v(PreCarrierTime); v(PostSendDelay); v(PttIdPauseTime); v(AutoResetTime);
        v(FirstDigitDelay); v(SideTone); v(AniSeparatorDigit); v(PauseCodeDigit); v(PauseTime);
        v(DecodeTime); v(FirstCodeDelayAfterPause); v(Reserved); v(InfoCodes); v(PttIdBegin);
        v(PttIdEnd); v(Codes); v(FiveToneUserStd);
    }
    bool operator==(const FiveToneSet&) const = default;
};

// Digits 0-9, A-D, E for "*" and F for "#".
struct DTMFCode {
    FixedText<16> Code;
    int16_t Length = 0;           // characters in use, 0 no code

    template <class V>
    void Fields(V& v) {
        v(Code); v(Length);
    }
    bool operator==(const DTMFCode&) const = default;
};

// The DTMF settings. Delays in 10 ms units.
struct DTMFSet {
    std::array<DTMFCode, 16> Codes;  // numbered 0..15, shown as M1..M16
    DTMFCode PttIdBeginCode;
    DTMFCode PttIdEndCode;
    DTMFCode RemoteKillCode;
    DTMFCode RemoteStunCode;
    int16_t SeparatorCode = 0;    // 10..15 the digits A, B, C, D, *, #
    int16_t GroupCode = 0;        // 10..15 as above, 255 off
    int16_t DecodeResponse = 0;   // 0..2
    int16_t PreSendDelay = 0;     // 1..250
    int16_t FirstDigitDelay = 0;  // 0..250
    int16_t AutoResetTime = 0;    // 0.1 s units, 0..250
    FixedText<3> OwnId;           // three decimal digits
    int16_t SideTone = 0;         // 0 off, 1 on
    int16_t PostSendDelay = 0;    // 1..250
    int16_t PauseTime = 0;        // seconds, 0 off, else 5..75
    int16_t SendTime = 0;         // index 0..4: 50, 100, 200, 300, 500 ms
    int16_t PttId = 0;            // 1 on; 0 or any other value off
    int16_t DCodePause = 0;       // index 0..16, 0 off
    std::array<uint8_t, 12> Reserved{};

    template <class V>
    void Fields(V& v) {
        v(Codes); v(PttIdBeginCode); v(PttIdEndCode); v(RemoteKillCode); v(RemoteStunCode);
        v(SeparatorCode); v(GroupCode); v(DecodeResponse); v(PreSendDelay); v(FirstDigitDelay);
        v(AutoResetTime); v(OwnId); v(SideTone); v(PostSendDelay); v(PauseTime); v(SendTime);
        v(PttId); v(DCodePause); v(Reserved);
    }
    bool operator==(const DTMFSet&) const = default;
};

struct TwoToneCode {
    int16_t CodeNo = 0;           // the entry's own number 1..24
    int16_t Used = 0;             // 1 defined, below 1 empty
    double ToneA = 0;             // hertz
    double ToneB = 0;             // hertz, below 1 no second tone
    FixedText<8> CodeName;
    std::array<uint8_t, 16> Reserved{};

    template <class V>
    void Fields(V& v) {
        v(CodeNo); v(Used); v(ToneA); v(ToneB); v(CodeName); v(Reserved);
    }
    bool operator==(const TwoToneCode&) const = default;
};

// The 2-tone settings. Tone times in 0.1 s units.
struct TwoToneSet {
    double DecodeToneA = 0;       // hertz
    double DecodeToneB = 0;
    uint8_t DecodeResponse = 0;   // 0..2
    uint8_t FirstToneTime = 0;    // 5..100
    uint8_t SecondToneTime = 0;   // 5..100
    uint8_t LongToneTime = 0;     // 5..100
    uint8_t ToneInterval = 0;     // 100 ms steps, 0..20
    uint8_t AutoResetTime = 0;    // 0..250
    uint8_t SideTone = 0;         // 0 off, 1 on
    uint8_t SpareByte = 0;
    std::array<uint8_t, 16> SpareBytes{};
    std::array<TwoToneCode, 24> Codes;  // numbered 1..24

    template <class V>
    void Fields(V& v) {
        v(DecodeToneA); v(DecodeToneB); v(DecodeResponse); v(FirstToneTime); v(SecondToneTime);
        v(LongToneTime); v(ToneInterval); v(AutoResetTime); v(SideTone); v(SpareByte);
        v(SpareBytes); v(Codes);
    }
    bool operator==(const TwoToneSet&) const = default;
};

// The general options: the fields up to the power-on password are shared with
// the old layout. Ranges and meanings: the optional-settings dialog.
#define TQ58_OPTIONSET_COMMON_FIELDS                                                              \
    int16_t KeyBeep = 0, AutoPowerOff = 0, TotTime = 0, RadioLanguage = 0, SquelchLevel = 0,      \
            PowerSave = 0, VoxLevel = 0, VoxDelay = 0, MicGain = 0;                               \
    std::array<int16_t, 10> PfKeyFunction{};                                                      \
    int16_t TailEliminationMode = 0, TailEliminationFreq = 0, GroupCallHangTime = 0,              \
            PrivateCallHangTime = 0, PreCarrierTime = 0, WakeHeaderTime = 0,                      \
            CurrentZone = 0, /* 0-based ZoneTable index */                                        \
            RecordFunction = 0, ManDownAlarm = 0, MonKeyFunction = 0, GpsEnable = 0, TbstFreq = 0, \
            CallAlertMode = 0, TimeZone = 0, TalkToneMode = 0, DigitalResetToneOn = 0,            \
            VoxDetect = 0, IdleChannelToneOn = 0, MaxVolume = 0;                                  \
    uint8_t RemoteStunKill = 0, RemoteMonitor = 0, GpsPositionFetch = 0, ManDownDelay = 0,        \
            AudioEnhance = 0, HeadsetMaxVolume = 0, TalkToneDelay = 0, GpsReport = 0,             \
            GpsReportPeriod = 0;                                                                  \
    int32_t GpsReportId = 0;                                                                      \
    uint8_t GpsReportType = 0, GpsMode = 0, SmsConfirm = 0, RecordReport = 0,                     \
            RecordReportPeriod = 0;                                                               \
    int32_t RecordReportId = 0;                                                                   \
    uint8_t RecordReportType = 0, RecordReportSelect = 0, StatusReport = 0, StatusReportPeriod = 0; \
    int32_t StatusReportId = 0;                                                                   \
    uint8_t StatusReportType = 0, StatusReportSelect = 0;                                         \
    int16_t RecordReportChannel = 0, StatusReportChannel = 0; /* 1-based channels, 0 none */      \
    uint8_t ExtRecordTone = 0;                                                                    \
    int16_t GpsReportChannel = 0;                                                                 \
    uint8_t SceneMode = 0, SmsFormat = 0, PowerOnAnnounce = 0, ChannelAnnounce = 0;               \
    FixedText<4> PowerOnPassword;

#define TQ58_OPTIONSET_COMMON_VISIT                                                               \
    v(KeyBeep); v(AutoPowerOff); v(TotTime); v(RadioLanguage); v(SquelchLevel); v(PowerSave);     \
    v(VoxLevel); v(VoxDelay); v(MicGain); v(PfKeyFunction); v(TailEliminationMode);               \
    v(TailEliminationFreq); v(GroupCallHangTime); v(PrivateCallHangTime); v(PreCarrierTime);      \
    v(WakeHeaderTime); v(CurrentZone); v(RecordFunction); v(ManDownAlarm); v(MonKeyFunction);     \
    v(GpsEnable); v(TbstFreq); v(CallAlertMode); v(TimeZone); v(TalkToneMode);                    \
    v(DigitalResetToneOn); v(VoxDetect); v(IdleChannelToneOn); v(MaxVolume); v(RemoteStunKill);   \
    v(RemoteMonitor); v(GpsPositionFetch); v(ManDownDelay); v(AudioEnhance); v(HeadsetMaxVolume); \
    v(TalkToneDelay); v(GpsReport); v(GpsReportPeriod); v(GpsReportId); v(GpsReportType);         \
    v(GpsMode); v(SmsConfirm); v(RecordReport); v(RecordReportPeriod); v(RecordReportId);         \
    v(RecordReportType); v(RecordReportSelect); v(StatusReport); v(StatusReportPeriod);           \
    v(StatusReportId); v(StatusReportType); v(StatusReportSelect); v(RecordReportChannel);        \
    v(StatusReportChannel); v(ExtRecordTone); v(GpsReportChannel); v(SceneMode); v(SmsFormat);    \
    v(PowerOnAnnounce); v(ChannelAnnounce); v(PowerOnPassword);

struct OptionSet {
    TQ58_OPTIONSET_COMMON_FIELDS
    uint8_t EncryptionScheme = 0;  // 0 digital encryption and type, else key, multiple and random key
    uint8_t OtherSwitch = 0, OtherChoice = 0, BtEnable = 0, BtLocalMic = 0, BtLocalSpeaker = 0;
    FixedText<6> BluetoothName;
    uint8_t BtMicGain = 0, BtSpeakerGain = 0, BtHoldTime = 0, BtLinkDelay = 0, BtPttSleepTime = 0,
            BtPttHold = 0;
    uint8_t RoamZone = 0, RoamTimerOn = 0, RepeaterCheck = 0, RepeaterOutRangeCount = 0,
            RepeaterCheckTime = 0, RepeaterConfirmCount = 0, RoamFixedTime = 0, RoamTimer = 0,
            RoamWaitTime = 0, OutRepNote = 0;
    // Voice announcements, 0 off, 1 on.
    uint8_t AnnBtPairing = 0, AnnBtPttPairing = 0, AnnBtConnect = 0, AnnBtPttConnect = 0,
            AnnRoamKeyStart = 0, AnnRoamTimerStart = 0, AnnRoamFail = 0, AnnRoamSuccess = 0,
            AnnBtSwitch = 0, AnnLoneWorker = 0, AnnPowerSwitch = 0, AnnOffNetwork = 0, AnnReverse = 0,
            AnnVox = 0, AnnZoneSwitch = 0, AnnMicSwitch = 0, AnnRepeaterCheck = 0, AnnRecordSwitch = 0,
            AnnSceneMode = 0, AnnMicQuality = 0, AnnGpsReport = 0, AnnSmsReport = 0,
            AnnRecordReport = 0;
    std::array<uint8_t, 138> OptionReserved{};  // edited by nothing, kept as it is

    template <class V>
    void Fields(V& v) {
        TQ58_OPTIONSET_COMMON_VISIT
        v(EncryptionScheme); v(OtherSwitch); v(OtherChoice); v(BtEnable); v(BtLocalMic);
        v(BtLocalSpeaker); v(BluetoothName); v(BtMicGain); v(BtSpeakerGain); v(BtHoldTime);
        v(BtLinkDelay); v(BtPttSleepTime); v(BtPttHold); v(RoamZone); v(RoamTimerOn);
        v(RepeaterCheck); v(RepeaterOutRangeCount); v(RepeaterCheckTime); v(RepeaterConfirmCount);
        v(RoamFixedTime); v(RoamTimer); v(RoamWaitTime); v(OutRepNote); v(AnnBtPairing);
        v(AnnBtPttPairing); v(AnnBtConnect); v(AnnBtPttConnect); v(AnnRoamKeyStart);
        v(AnnRoamTimerStart); v(AnnRoamFail); v(AnnRoamSuccess); v(AnnBtSwitch); v(AnnLoneWorker);
        v(AnnPowerSwitch); v(AnnOffNetwork); v(AnnReverse); v(AnnVox); v(AnnZoneSwitch);
        v(AnnMicSwitch); v(AnnRepeaterCheck); v(AnnRecordSwitch); v(AnnSceneMode);
        v(AnnMicQuality); v(AnnGpsReport); v(AnnSmsReport); v(AnnRecordReport); v(OptionReserved);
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

// One alarm tone: repeat count, pause after each repetition (10 ms units),
// 14 frequencies (tens of hertz, 0 silent) and 14 durations (tens of
// milliseconds).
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

// The emergency alarm settings. Times in seconds 1..255.
struct AlertSet {
    int16_t AnalogAlarmType = 0;       // 0..3
    int16_t AnalogIdType = 0;          // 0 none, 1 DTMF, 2 5-tone
    int16_t AnalogIdCode = 0;          // code number - 1
    int16_t AnalogAlarmTime = 0;
    int16_t AnalogTxTime = 0;
    int16_t AnalogRxTime = 0;
    int16_t AnalogChannel = 0;         // 0-based channel index
    int16_t AnalogChannelSelect = 0;   // 0 or 1
    int16_t AnalogCycles = 0;          // 0..255
    int16_t DigitalAlarmType = 0;      // 0..3
    int16_t DigitalChannel = 0;        // 0-based channel index
    int16_t DigitalAlarmTime = 0;
    int16_t DigitalTxTime = 0;
    int16_t DigitalRxTime = 0;
    int16_t DigitalChannelSelect = 0;  // 0 or 1
    int16_t DigitalCycles = 0;         // 0..255
    int16_t LoneWorkerResponseTime = 0;  // list index 0..255 for 1..256 units
    int16_t LoneWorkerPreAlarmTime = 0;  // likewise
    int16_t LoneWorkerResponse = 0;      // 0 or 1
    int16_t ReceiveAlarm = 0;            // 0 or 1
    ContactInfo AlarmContact;
    FixedText<250> AlarmText;
    FixedText<250> StunText;
    FixedText<250> KillText;
    FixedText<250> WakeUpText;
    std::array<AlertToneInfo, 5> AlertTones;

    template <class V>
    void Fields(V& v) {
        v(AnalogAlarmType); v(AnalogIdType); v(AnalogIdCode); v(AnalogAlarmTime); v(AnalogTxTime);
        v(AnalogRxTime); v(AnalogChannel); v(AnalogChannelSelect); v(AnalogCycles);
        v(DigitalAlarmType); v(DigitalChannel); v(DigitalAlarmTime); v(DigitalTxTime);
        v(DigitalRxTime); v(DigitalChannelSelect); v(DigitalCycles); v(LoneWorkerResponseTime);
        v(LoneWorkerPreAlarmTime); v(LoneWorkerResponse); v(ReceiveAlarm); v(AlarmContact);
        v(AlarmText); v(StunText); v(KillText); v(WakeUpText); v(AlertTones);
    }
    bool operator==(const AlertSet&) const = default;
};

struct QuickCallInfo {
    int16_t SignalType = 0;       // 0 none, 1 DTMF, 2 2-tone, 3 5-tone
    int16_t CodeNo = 0;           // 1-based code number, 0 none

    template <class V>
    void Fields(V& v) {
        v(SignalType); v(CodeNo);
    }
    bool operator==(const QuickCallInfo&) const = default;
};

struct StatusInfo {
    int16_t StatusUsed = 0;       // above 0: the message exists
    int16_t StatusNo = 0;
    FixedText<32> StatusText;

    template <class V>
    void Fields(V& v) {
        v(StatusUsed); v(StatusNo); v(StatusText);
    }
    bool operator==(const StatusInfo&) const = default;
};

struct OneKeyInfo {
    int16_t KeyMode = 0;          // 0 call, 1 key function
    int16_t KeyFunction = 0;      // 0 none, 1..13
    int16_t CallType = 0;         // 0 none, 1 quick call, 2 contact
    int32_t CallTarget = 0;       // quick call 1..4 or contact index + 1, 0 none
    int16_t CallAction = 0;       // 0..9
    int16_t ContentNo = 0;        // message number of action 4, status number of action 6
    int16_t KeySpare1 = 0;
    int16_t KeySpare2 = 0;

    template <class V>
    void Fields(V& v) {
        v(KeyMode); v(KeyFunction); v(CallType); v(CallTarget); v(CallAction); v(ContentNo);
        v(KeySpare1); v(KeySpare2);
    }
    bool operator==(const OneKeyInfo&) const = default;
};

// The one-touch data.
struct OneKeySet {
    std::array<QuickCallInfo, 4> QuickCalls;
    std::array<StatusInfo, 32> StatusMessages;
    std::array<OneKeyInfo, 18> OneKeys;

    template <class V>
    void Fields(V& v) {
        v(QuickCalls); v(StatusMessages); v(OneKeys);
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

// The APRS settings.
struct APRSSet {
    int16_t WorkMode = 0;
    double BeaconFreq = 0;        // MHz
    int16_t SendDelay = 0;
    int16_t ToneType = 0;
    int16_t CtcssIndex = 0;
    int16_t DcsIndex = 0;
    int16_t SendInterval = 0;
    int16_t TimedSend = 0;
    int16_t BeaconSideTone = 0;
    int16_t FixedBeacon = 0;
    int16_t LatDeg = 0;
    int16_t LatMin = 0;
    int16_t LatMinFrac = 0;
    int16_t LatHemisphere = 0;
    int16_t LonDeg = 0;
    int16_t LonMin = 0;
    int16_t LonMinFrac = 0;
    int16_t LonHemisphere = 0;
    FixedText<6> DestCall;
    int16_t DestSSID = 0;
    FixedText<6> OwnCall;
    int16_t OwnSSID = 0;
    FixedText<20> DigiPath;
    FixedText<1> SymbolTable;
    FixedText<1> SymbolCode;
    FixedText<60> BeaconText;
    uint8_t TxPower = 0;
    uint8_t BeaconPreCarrier = 0;
    std::array<int16_t, 8> ReportChannels{};  // 1-based channel numbers, 0 none
    int32_t UploadNumber = 0;
    uint8_t DigitalCallType = 0;
    std::array<uint8_t, 8> ReportSlots{};
    std::array<uint8_t, 69> Reserved{};       // used by nothing, kept as it is

    template <class V>
    void Fields(V& v) {
        v(WorkMode); v(BeaconFreq); v(SendDelay); v(ToneType); v(CtcssIndex); v(DcsIndex);
        v(SendInterval); v(TimedSend); v(BeaconSideTone); v(FixedBeacon); v(LatDeg); v(LatMin);
        v(LatMinFrac); v(LatHemisphere); v(LonDeg); v(LonMin); v(LonMinFrac); v(LonHemisphere);
        v(DestCall); v(DestSSID); v(OwnCall); v(OwnSSID); v(DigiPath); v(SymbolTable);
        v(SymbolCode); v(BeaconText); v(TxPower); v(BeaconPreCarrier); v(ReportChannels);
        v(UploadNumber); v(DigitalCallType); v(ReportSlots); v(Reserved);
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
