/*
 * Turns the channel table into list lines and reads such lines back. ItemLine writes one cell per
 * column through Cell. An import runs ClearImportBuffer to reset the buffer to template channels,
 * SetImportField for each cell and RecordStored after each line, which derives the TX offset from
 * the line's final RX. Contacts, radio IDs, scan lists and group lists travel by name in links_
 * and ResolveListLinks turns them into indexes; alarm channels are captured in
 * CopyImportBufferToList and found again afterwards.
 */
#include "listio/channellist.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/featureflags.h"
#include "common/formatters.h"
#include "common/textnum.h"
#include "data/chtemplate.h"
#include "data/codecs.h"
#include "data/dataset.h"
#include "data/lookups.h"
#include "data/refs.h"
#include "listio/contactlist.h"
#include "listio/csvline.h"
#include "listio/listcolumns.h"
#include "listio/listlinks.h"
#include "listio/nameindex.h"
#include "listio/tablelist.h"

namespace {

// The user tone's range in the channel editor, in tenths of a hertz: a typed
// tone below or above it is held to its ends.
constexpr int16_t kMinUserTone = 500;
constexpr int16_t kMaxUserTone = 2600;

// A tone in hertz as tenths of a hertz, held to the user tone's range; 0 with
// *over set when the tenths do not fit 16 bits.
int16_t UserToneOf(const QString& text, bool* over) {
    // The text is read in tenths, so "88.5" gives 885, kept as is, and "300" gives 3000, held to
    // 2600; when no value is read the result is 0.
    const auto tenths = ReadScaledIntField(text, 10, INT16_MIN, INT16_MAX, over);
    return tenths ? static_cast<int16_t>(std::clamp<int64_t>(*tenths, kMinUserTone, kMaxUserTone)) : 0;
}

}  // namespace

// Numeric text is a CTCSS tone, formatted to one decimal and looked up in the tone list without
// its last entry. A match gives that index; no match gives the last index and keeps the tone as a
// user tone, so an unlisted "99.9" gives userTone 999. An overflowing tone fails the whole cell.
std::optional<ToneCell> ReadToneText(const QString& text) {
    ToneCell cell;
    if (IsNumeric(text)) {
        const double v = ToDouble(text);
        const QStringList& tones = CtcssToneList();
        const int last = static_cast<int>(tones.size()) - 1;
        cell.type = 1;
        cell.ctcss = static_cast<int16_t>(last);
        const QString t = FormatPattern(v, QStringLiteral("#0.0"));
        for (int e = 0; e < last; ++e)
            if (tones[e] == t) {
                cell.ctcss = static_cast<int16_t>(e);
                break;
            }
        if (cell.ctcss == last) {
            bool over = false;
            cell.userTone = UserToneOf(text, &over);
            if (over) return std::nullopt;
        }
        return cell;
    }
    if (text.startsWith(QLatin1Char('D'))) {
        cell.type = 2;
        const QString digits = text.mid(1, 3);
        bool octal = !digits.isEmpty();
        for (const QChar c : digits) octal = octal && c >= QLatin1Char('0') && c <= QLatin1Char('7');
        if (octal) cell.dcs = static_cast<int16_t>(digits.toInt(nullptr, 8) + (text.endsWith(QLatin1Char('I')) ? 512 : 0));
    }
    return cell;
}

namespace {

// Contact and radio-ID names read from a file are cut to this many bytes.
constexpr int kChannelNameBytes = decltype(CHInfo::Name)::kLength;
constexpr int kScanSlots = static_cast<int>(std::tuple_size_v<decltype(CHInfo::ScanLists)>);
constexpr uint8_t kNoScanList = 255;
constexpr int16_t kMaxColourCode = 15;

// Field numbers of the columns.
enum Field : int16_t {
    kItem = 0, kName = 1, kRx = 2, kTx = 3, kType = 4, kPower = 5, kBandwidth = 6, kRxTone = 7, kTxTone = 8,
    kContact = 9, kRadioId = 10, kBusyLock = 11, kSquelch = 12, kSignalling = 13, kDtmfId = 14, kTwoToneId = 15,
    kFiveToneId = 16, kPttId = 17, kColourCode = 18, kTimeSlot = 19, kSpare = 20, kGroupList = 21,
    kTxProhibit = 22, kReverse = 23, kTdma = 24, kTdmaAdaptive = 25, kEncryptType = 26, kKeyIndex = 27,
    kCallConfirm = 28, kTalkaround = 29, kLoneWorker = 30, kUserTone = 31, kContactNumber = 32, kGps = 33,
};

// The contact number column is listed right after the contact column although its field number is
// 32.
constexpr ListColumn kColumns[] = {
    {kItem, {TextOf(10000)}},
    {kName, {TextOf(20001)}},
    {kRx, {TextOf(20010)}},
    {kTx, {TextOf(10002)}},
    {kType, {TextOf(20020)}},
    {kPower, {TextOf(20021)}},
    {kBandwidth, {TextOf(20022)}},
    {kRxTone, {TextOf(20023)}},
    {kTxTone, {TextOf(20024)}},
    {kContact, {TextOf(20025)}},
    {kContactNumber, {TextOf(20025), Literal(" "), TextOf(20510)}, true},
    {kRadioId, {TextOf(20026)}},
    {kBusyLock, {TextOf(20027), Literal("/"), TextOf(20081)}},
    {kSquelch, {TextOf(20028)}},
    {kSignalling, {TextOf(20029)}},
    {kDtmfId, {TextOf(20030)}},
    {kTwoToneId, {TextOf(20031)}},
    {kFiveToneId, {TextOf(20032)}},
    {kPttId, {TextOf(20033)}},
    {kColourCode, {TextOf(20034)}},
    {kTimeSlot, {TextOf(20035)}},
    {kSpare, {TextOf(20036)}},
    {kGroupList, {TextOf(20037)}},
    {kTxProhibit, {TextOf(20040)}},
    {kReverse, {TextOf(20041)}},
    {kTdma, {TextOf(20042)}},
    {kTdmaAdaptive, {TextOf(20043)}},
    {kEncryptType, {TextOf(20039)}},
    {kKeyIndex, {TextOf(20045)}},
    {kCallConfirm, {TextOf(20046)}},
    {kTalkaround, {TextOf(20047)}},
    {kLoneWorker, {TextOf(20048)}},
    {kUserTone, {TextOf(20002)}},
    {kGps, {TextOf(20049)}},
};

// The coded columns: the field, its value kind and the channel field.
struct CodedColumn {
    int16_t field;
    int16_t kind;
    int16_t CHInfo::*member;
};
// In every entry the kind equals the field number; it is passed to GetListFieldText and
// GetListFieldValue along with the member's value.
constexpr CodedColumn kCoded[] = {
    {kType, 4, &CHInfo::ChType},           {kPower, 5, &CHInfo::TxPower},
    {kBandwidth, 6, &CHInfo::Bandwidth},   {kBusyLock, 11, &CHInfo::BusyLock},
    {kSquelch, 12, &CHInfo::SquelchMode},  {kSignalling, 13, &CHInfo::OptSignal},
    {kPttId, 17, &CHInfo::PttId},          {kTimeSlot, 19, &CHInfo::TimeSlot},
    {kTxProhibit, 22, &CHInfo::TxProhibit}, {kReverse, 23, &CHInfo::Reverse},
    {kTdma, 24, &CHInfo::Tdma},            {kTdmaAdaptive, 25, &CHInfo::TdmaAdaptive},
    {kEncryptType, 26, &CHInfo::EncryptType}, {kKeyIndex, 27, &CHInfo::EncryptKey},
    {kCallConfirm, 28, &CHInfo::CallConfirm}, {kTalkaround, 29, &CHInfo::Talkaround},
    {kLoneWorker, 30, &CHInfo::LoneWorker},
};
// The GPS-report column: kind 0/32 into an 8-bit field.
constexpr int16_t kGpsKind = 32;

// A null result makes Cell and SetImportField try the code-ID columns and then the plain ones.
const CodedColumn* FindCoded(int16_t field) {
    for (const CodedColumn& c : kCoded)
        if (c.field == field) return &c;
    return nullptr;
}

// The code-ID columns: the ID is written as its number + 1.
int16_t CHInfo::*CodeIdMember(int16_t field) {
    // Example: a stored DtmfCode of 0 is written as "1", and reading "1" stores 0.
    switch (field) {
        case kDtmfId: return &CHInfo::DtmfCode;
        case kTwoToneId: return &CHInfo::TwoToneCode;
        case kFiveToneId: return &CHInfo::FiveToneCode;
        default: return nullptr;
    }
}

// A channel's references as names (ChannelLink).
struct ChannelLink {
    QString contactName;
    int32_t contactNumber = -1;
    QString radioIdName;
    QString groupListName;
    std::array<QString, kScanSlots> scanListNames;
};

// Only the busy-lock column also passes the channel type to GetListFieldText. The TX cell is built
// from RX, offset direction and offset, and a user tone of 885 is written as "88.5".
QString Cell(const CHInfo& c, int16_t field, int32_t item) {
    if (const CodedColumn* coded = FindCoded(field))
        return GetListFieldText(listtype::Channels, coded->kind, c.*(coded->member), field == kBusyLock ? c.ChType : 0);
    if (int16_t CHInfo::*id = CodeIdMember(field)) return QString::number(c.*id + 1);
    switch (field) {
        case kItem: return QString::number(item);
        case kName: return RTrimNul(c.Name.raw());
        case kRx: return FormatFreq(c.RxFreq);
        case kTx: return GetTxFreqStr(c.RxFreq, c.OffsetDir, c.Offset);
        case kRxTone: return GetToneText(c.RxToneType, c.RxCtcss, c.RxDcs, c.UserCtcss);
        case kTxTone: return GetToneText(c.TxToneType, c.TxCtcss, c.TxDcs, c.UserCtcss);
        case kContact: return GetContactName(c.Contact);
        case kContactNumber: return QString::number(GetContactNumber(c.Contact));
        case kRadioId: return GetRadioIdName(c.RadioId);
        case kColourCode: return QString::number(c.ColourCode);
        case kGroupList: return GetGroupListName(c.RxGroupList);
        case kUserTone: return FormatPattern(c.UserCtcss / 10.0, QStringLiteral("#0.0"));
        case kGps: return GetListFieldText(listtype::Channels, kGpsKind, c.GpsReport);
        default: return {};  // the spare column is written empty
    }
}

// Stores a tone cell into a channel's tone fields. False when the cell does
// not convert.
bool StoreTone(CHInfo& c, bool rx, const QString& text) {
    // RX and TX tones share the one UserCtcss field with the user-tone column, so the last cell on
    // a line that sets it decides it; a tone found in the list leaves it alone.
    const std::optional<ToneCell> t = ReadToneText(text);
    if (!t) return false;
    (rx ? c.RxToneType : c.TxToneType) = t->type;
    (rx ? c.RxCtcss : c.TxCtcss) = t->ctcss;
    (rx ? c.RxDcs : c.TxDcs) = t->dcs;
    if (t->userTone) c.UserCtcss = *t->userTone;
    return true;
}

// A frequency cell: nullopt when the text is not numeric; *bad when it is
// but overflows a double or lies outside what the radio's eight-digit
// frequency fields hold (below 0 or from 1000 MHz on): such a channel could
// never be written, so its file is refused. A frequency outside the band is
// kept, as a file for another band may hold it.
std::optional<double> FreqCell(const QString& text, bool* bad) {
    *bad = false;
    // Non-numeric text returns nullopt without *bad, so the caller keeps the current frequency and
    // accepts the cell.
    if (!IsNumeric(text)) return std::nullopt;
    bool ok = false;
    const double v = ToDouble(text, &ok);
    if (!ok || !FreqFitsEightDigits(v)) {
        *bad = true;
        return std::nullopt;
    }
    return v;
}

// The key index goes into one byte of the radio's channel record.
constexpr int16_t kMaxKeyIndex = 255;

class ChannelList final : public TableListUnit<CHInfo, kChannelCount, &DataSet::CHTable> {
public:
    ChannelList() : TableListUnit(kColumns) {}

    int16_t Type() const override { return listtype::Channels; }

    QString ItemLine(const DataSet& d, int32_t item) const override {
        // An unused record, for which UsedRecord gives null, yields an empty line.
        const CHInfo* c = UsedRecord(d, item);
        return c ? ColumnLine([&](int16_t field) { return Cell(*c, field, item); }) : QString();
    }

    void ClearImportBuffer() override {
        // Each entry starts as the template channel for its 1-based number with no linked names
        // and no pending TX, so a column a line omits keeps the template value.
        for (int i = 0; i < kChannelCount; ++i) {
            CHInfo& c = Buffer()[i];
            c = NewChannelFromTemplate(i + 1);
            c.RelinkContact = -1;
            c.Reserved41 = -1;
            links_[i] = ChannelLink();
            pendingTx_[i].reset();
        }
    }

    bool SetImportField(int32_t item, int16_t field, const QString& text) override {
        CHInfo* entry = Entry(item);
        // Items are 1-based; one with no buffer entry is accepted and ignored.
        if (!entry) return true;
        CHInfo& c = *entry;
        ChannelLink& link = links_[item - 1];
        if (const CodedColumn* coded = FindCoded(field)) {
            bool over = false;
            const int16_t v = GetListFieldValue(listtype::Channels, coded->kind, text, &over);
            // The value is stored even when it overflowed or the key index is out of range; only
            // the false return reports the cell.
            c.*(coded->member) = v;
            if (field == kKeyIndex && (v < 0 || v > kMaxKeyIndex)) return false;
            return !over;
        }
        if (int16_t CHInfo::*id = CodeIdMember(field)) {
            // The number less one must fit the 16-bit ID.
            bool over = false;
            // The range stops at -32767 so the number less one still fits; "5" stores 4, and text
            // with no number stores 0.
            const auto v = ReadIntField(text, -32767, 32767, &over);
            c.*id = static_cast<int16_t>(v ? *v - 1 : 0);
            return !over;
        }
        bool bad = false;
        switch (field) {
            case kName: StoreName(c, text); return true;
            case kRx:
                if (const auto v = FreqCell(text, &bad)) c.RxFreq = *v;
                return !bad;
            case kTx:
                // Direction and offset follow once the whole line is stored,
                // against the channel's final RX.
                if (const auto v = FreqCell(text, &bad)) pendingTx_[item - 1] = *v;
                return !bad;
            case kRxTone: return StoreTone(c, true, text);
            case kTxTone: return StoreTone(c, false, text);
            // Names are resolved to indexes later by ResolveListLinks.
            case kContact: link.contactName = CutToAnsiBytes(text, kChannelNameBytes); return true;
            case kContactNumber: {
                bool over = false;
                if (const auto v = ReadContactNumber(text, &over)) link.contactNumber = *v;
                return !over;
            }
            case kRadioId: link.radioIdName = CutToAnsiBytes(text, kChannelNameBytes); return true;
            case kColourCode: {
                // The editor offers 0..15; the radio reads any other code as 0.
                bool over = false;
                const int16_t code = ReadInt<int16_t>(text, &over).value_or(0);
                // Example: "7" stores 7, while "20" or "-1" stores 0; only an overflowing number
                // fails the cell.
                c.ColourCode = code >= 0 && code <= kMaxColourCode ? code : 0;
                return !over;
            }
            case kGroupList: link.groupListName = CutToAnsiBytes(text, decltype(GCallInfo::Name)::kLength); return true;
            case kUserTone: {
                // 251.1 Hz when the cell holds no number.
                bool over = false;
                c.UserCtcss = IsNumeric(text) ? UserToneOf(text, &over) : int16_t(2511);
                return !over;
            }
            case kGps:
                // The value is cast to 8 bits without an overflow check, and the cell always
                // succeeds.
                c.GpsReport = static_cast<uint8_t>(GetListFieldValue(listtype::Channels, kGpsKind, text));
                return true;
            default: return true;  // the spare column is read and dropped
        }
    }

    void RecordStored(int32_t item) override {
        CHInfo* entry = Entry(item);
        // Nothing happens unless the line had a TX cell; the RX used is this line's, or the
        // template's when the line had none.
        if (!entry || !pendingTx_[item - 1]) return;
        std::optional<double>& tx = pendingTx_[item - 1];
        CHInfo& c = *entry;
        const double t = *tx;
        const double r = c.RxFreq;
        // Example: RX 145.000 with TX 145.600 gives direction 1 and offset 0.600, TX 144.400 gives
        // direction 2 and offset 0.600, and equal values give 0 and 0. The reset keeps a second
        // call from applying it again.
        c.OffsetDir = static_cast<int16_t>(t > r ? 1 : t < r ? 2 : 0);
        c.Offset = t > r ? t - r : r - t;
        tx.reset();
    }

    std::span<const ConflictField> ConflictFields() const override {
        static constexpr ConflictField kFields[] = {{kName, ConflictKind::Name, true}};
        return kFields;
    }

    void CopyListToImportBuffer(const DataSet& d) override {
        imported_ = false;
        // Unused channels get empty links and used ones their references as names, so links_
        // describes the current table; imported_ false keeps ResolveListLinks from touching the
        // alarm channels.
        for (int i = 0; i < kChannelCount; ++i) {
            const CHInfo& c = d.CHTable[i];
            ChannelLink& link = links_[i];
            link = ChannelLink();
            if (c.Used <= 0) continue;
            link.contactName = GetContactName(c.Contact);
            link.contactNumber = static_cast<int32_t>(GetContactNumber(c.Contact));
            link.radioIdName = GetRadioIdName(c.RadioId);
            for (int j = 0; j < kScanSlots; ++j) link.scanListNames[j] = GetScanListName(c.ScanLists[j]);
            link.groupListName = GetGroupListName(c.RxGroupList);
        }
    }

    void CopyImportBufferToList(DataSet& d) override {
        imported_ = true;
        const AlertSet& alarm = d.SettingsData.AlertSet;
        // Taken before the base copy replaces d's channel table, so these describe the alarm
        // channels as they were before the import.
        alarm_[0] = ChannelRefOf(alarm.AnalogChannel);
        alarm_[1] = ChannelRefOf(alarm.DigitalChannel);
        TableListUnit::CopyImportBufferToList(d);
    }

    void ResolveListLinks(DataSet& d, ApplyIndexes& ix) override {
        // With SameName above 0 the contact number is passed along with the name (otherwise -1),
        // and alarm channels are matched by name and frequency instead of name alone.
        const bool byFreq = SameName > 0;
        for (int i = 0; i < kChannelCount; ++i) {
            CHInfo& c = d.CHTable[i];
            if (c.Used <= 0) continue;
            const ChannelLink& link = links_[i];
            c.Contact = static_cast<int32_t>(
                IndexedFindContact(ix, link.contactName, 0, 1, byFreq ? link.contactNumber : -1));
            c.RadioId = static_cast<int16_t>(IndexedFindRadioIdByName(ix, link.radioIdName, 0));
            CheckChannelCodes(c);
            // The scan lists found close up; the slots after them are empty.
            int k = 0;
            for (const QString& name : link.scanListNames) {
                if (name.isEmpty()) continue;
                // Example: names "A", empty, "B" with B not found give A's index in slot 0 and 255
                // in the seven slots after it.
                const int s = IndexedFindScanListByName(ix, name, kNoScanList);
                if (s != kNoScanList) c.ScanLists[k++] = static_cast<uint8_t>(s);
            }
            for (; k < kScanSlots; ++k) c.ScanLists[k] = kNoScanList;
            c.RxGroupList = static_cast<int16_t>(IndexedFindGroupListByName(ix, link.groupListName, 0));
        }
        // Set only by CopyImportBufferToList, so alarm channels are re-found only after an import.
        if (!imported_) return;
        // Alarm channel 2 lands on a channel whose type has bit 0 set.
        AlertSet& alarm = d.SettingsData.AlertSet;
        int16_t* channels[2] = {&alarm.AnalogChannel, &alarm.DigitalChannel};
        for (int k = 0; k < 2; ++k) {
            const int found = byFreq ? FindLinkChannelByNameFreq(ix, alarm_[k], 0, k)
                                     : FindLinkChannelByName(ix, alarm_[k].name, 0, k);
            *channels[k] = static_cast<int16_t>(found);
        }
    }

private:
    // Indexed by item - 1, like the import buffer; filled by CopyListToImportBuffer or by import
    // cells.
    std::array<ChannelLink, kChannelCount> links_;
    std::array<std::optional<double>, kChannelCount> pendingTx_;
    std::array<ChannelRef, 2> alarm_;  // AlarmChannelLink 1 and 2
    bool imported_ = false;
};

}  // namespace

ListUnit& ChannelListUnit() {
    // One function-local instance, built on the first call and shared by every caller.
    static ChannelList unit;
    return unit;
}
