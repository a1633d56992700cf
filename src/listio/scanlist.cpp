/*
 * Implements the scan-list table's list unit. It exports each list in use as a line of columns,
 * reads lines into a buffer, and repairs the channel references afterwards. Members and the two
 * priority channels travel as ChannelRefs (a name plus RX/TX) kept in links_, filled either from
 * the file or by CopyListToImportBuffer from the current data. Member cells wait in cells_ until
 * RecordStored pairs them for a line. ResolveListLinks then looks each reference up through
 * ApplyIndexes, frees lists left with no members, and calls UpdateScanListRefs so that channels
 * drop slots naming freed lists.
 */
#include "listio/scanlist.h"

#include <algorithm>
#include <array>

#include "common/featureflags.h"
#include "common/formatters.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/lookups.h"
#include "data/refs.h"
#include "listio/csvline.h"
#include "listio/listcolumns.h"
#include "listio/listlinks.h"
#include "listio/nameindex.h"
#include "listio/tablelist.h"

namespace {

// Priority channel names are cut to this length when read.
constexpr int kChannelNameBytes = decltype(CHInfo::Name)::kLength;
constexpr int kTimings = static_cast<int>(std::tuple_size_v<decltype(ScanOptions::Timing)>);
// The timings of a new scan list, tenths of a second.
constexpr std::array<uint8_t, kTimings> kDefaultTimings = {20, 30, 31, 31};

// The timing fields kTiming1..kTiming4 are 8..11 and consecutive, and Cell and SetImportField
// index Timing by field - kTiming1.
enum Field : int16_t {
    kItem = 0, kName = 1, kMembers = 2, kScanMode = 3, kPriorityMode = 4, kPriority1 = 5, kPriority2 = 6,
    kRevert = 7, kTiming1 = 8, kTiming4 = 11, kMembersRx = 12, kMembersTx = 13, kPriority1Rx = 14,
    kPriority1Tx = 15, kPriority2Rx = 16, kPriority2Tx = 17,
};

// The three timing columns between the first and the last are written as kTiming1 + 1 and kTiming1
// + 2.
constexpr ListColumn kColumns[] = {
    {kItem, {TextOf(10300)}},
    {kName, {TextOf(20301)}},
    {kMembers, {TextOf(20303)}},
    {kMembersRx, {TextOf(20303), Literal(" "), TextOf(99014)}, true},
    {kMembersTx, {TextOf(20303), Literal(" "), TextOf(99015)}, true},
    {kScanMode, {TextOf(2402)}},
    {kPriorityMode, {TextOf(2403)}},
    {kPriority1, {TextOf(2404)}},
    {kPriority1Rx, {TextOf(2404), Literal(" "), TextOf(99014)}, true},
    {kPriority1Tx, {TextOf(2404), Literal(" "), TextOf(99015)}, true},
    {kPriority2, {TextOf(2405)}},
    {kPriority2Rx, {TextOf(2405), Literal(" "), TextOf(99014)}, true},
    {kPriority2Tx, {TextOf(2405), Literal(" "), TextOf(99015)}, true},
    {kRevert, {TextOf(2406)}},
    {kTiming1, {TextOf(2407)}},
    {kTiming1 + 1, {TextOf(2408)}},
    {kTiming1 + 2, {TextOf(2409)}},
    {kTiming4, {TextOf(2410)}},
};

// A scan list's references (ScanLink).
struct ScanLink {
    // priority[0] holds Priority1 and priority[1] holds Priority2.
    std::array<ChannelRef, 2> priority;
    std::array<ChannelRef, kScanMemberCount> members;
};

// A scan list's member cells as read, paired into its link once its line is
// stored.
struct ScanCells {
    // The names, RX texts and TX texts of the members, each list split from its own cell.
    QStringList names, rx, tx;
};

// The stored count is clamped to 0..kScanMemberCount before any loop uses it.
int MemberCount(const ScanInfo& s) { return std::clamp<int>(s.Members.Count, 0, kScanMemberCount); }

// The reference of a priority channel code: 0 none and 1 the selected
// channel carry their texts and no frequencies.
ChannelRef PriorityRef(int code) {
    // Codes of 2 and up name channel code - 2. Example: code 7 takes channel 5's frequencies.
    ChannelRef ref{GetScanSlotText(code, QString())};
    if (code >= 2) {
        ref.rx = GetChannelRxFreq(code - 2);
        ref.tx = GetChannelTxFreq(code - 2);
    }
    return ref;
}

QString Cell(const ScanInfo& s, int16_t field, int32_t item) {
    const int count = MemberCount(s);
    // Applies value to each counted member's reference and joins the results with "|".
    auto joined = [&](auto value) {
        QStringList parts;
        for (int k = 0; k < count; ++k) parts << value(ChannelRefOf(s.Members.Channels[k]));
        return parts.join(QLatin1Char('|'));
    };
    switch (field) {
        case kItem: return QString::number(item);
        case kName: return RTrimNul(s.Name.raw());
        case kMembers: return joined([](const ChannelRef& r) { return r.name; });
        case kMembersRx: return joined([](const ChannelRef& r) { return FreqNumberText(r.rx); });
        case kMembersTx: return joined([](const ChannelRef& r) { return FreqNumberText(r.tx); });
        case kScanMode: return GetListFieldText(listtype::ScanLists, 3, s.Options.ScanMode);
        case kPriorityMode: return GetListFieldText(listtype::ScanLists, 4, s.Options.PriorityMode);
        case kPriority1: return PriorityRef(s.Options.Priority1).name;
        case kPriority1Rx: return FreqNumberText(PriorityRef(s.Options.Priority1).rx);
        case kPriority1Tx: return FreqNumberText(PriorityRef(s.Options.Priority1).tx);
        case kPriority2: return PriorityRef(s.Options.Priority2).name;
        case kPriority2Rx: return FreqNumberText(PriorityRef(s.Options.Priority2).rx);
        case kPriority2Tx: return FreqNumberText(PriorityRef(s.Options.Priority2).tx);
        case kRevert: return GetListFieldText(listtype::ScanLists, 7, s.Options.Revert);
        // The timing fields land here: tenths become seconds, so 31 becomes "3.1".
        default: return FormatPattern(s.Options.Timing[field - kTiming1] * 0.1, QStringLiteral("#0.0"));
    }
}

class ScanList final : public TableListUnit<ScanInfo, kScanCount, &DataSet::ScanTable> {
public:
    ScanList() : TableListUnit(kColumns) {}

    int16_t Type() const override { return listtype::ScanLists; }

    QString ItemLine(const DataSet& d, int32_t item) const override {
        const ScanInfo* s = UsedRecord(d, item);
        return s ? ColumnLine([&](int16_t field) { return Cell(*s, field, item); }) : QString();
    }

    // Options the file may lack start as those of a new scan list, not as
    // an earlier import left them.
    void ClearImportBuffer() override {
        // Each list starts with no name, empty member and zone slots (-1), and the default
        // timings. Its link and cells are cleared too, so nothing from an earlier import survives.
        for (int i = 0; i < kScanCount; ++i) {
            ScanInfo& s = Buffer()[i];
            s = ScanInfo();
            s.EntryNo = static_cast<int16_t>(i + 1);
            s.Name = QString();
            s.Members.Channels.fill(-1);
            s.Members.Zones.fill(-1);
            std::copy(kDefaultTimings.begin(), kDefaultTimings.end(), s.Options.Timing.begin());
            links_[i] = ScanLink();
            cells_[i] = ScanCells();
        }
    }

    // Returns false only when a timing overflows or KeepCell rejects a member cell. Fields not
    // listed are ignored.
    bool SetImportField(int32_t item, int16_t field, const QString& text) override {
        ScanInfo* entry = Entry(item);
        if (!entry) return true;
        ScanInfo& s = *entry;
        ScanLink& link = links_[item - 1];
        ScanCells& cells = cells_[item - 1];
        switch (field) {
            case kName: StoreName(s, text); return true;
            case kMembers: return KeepCell(cells.names, MemberNamePieces(text, kScanMemberCount));
            case kMembersRx: return KeepCell(cells.rx, MemberFreqPieces(text, kScanMemberCount));
            case kMembersTx: return KeepCell(cells.tx, MemberFreqPieces(text, kScanMemberCount));
            case kScanMode:
                s.Options.ScanMode = static_cast<uint8_t>(GetListFieldValue(listtype::ScanLists, 3, text));
                return true;
            case kPriorityMode:
                s.Options.PriorityMode = static_cast<uint8_t>(GetListFieldValue(listtype::ScanLists, 4, text));
                return true;
            case kRevert:
                s.Options.Revert = static_cast<uint8_t>(GetListFieldValue(listtype::ScanLists, 7, text));
                return true;
            case kPriority1:
            case kPriority2:
                // field - kPriority1 is 0 for Priority1 and 1 for Priority2, which relies on
                // kPriority2 directly following kPriority1.
                link.priority[field - kPriority1].name = CutToAnsiBytes(text, kChannelNameBytes);
                return true;
            case kPriority1Rx: ReadFreqCell(link.priority[0].rx, text); return true;
            case kPriority1Tx: ReadFreqCell(link.priority[0].tx, text); return true;
            case kPriority2Rx: ReadFreqCell(link.priority[1].rx, text); return true;
            case kPriority2Tx: ReadFreqCell(link.priority[1].tx, text); return true;
            default:
                if (field >= kTiming1 && field <= kTiming4) {
                    // Seconds to tenths, 0..255; not a number keeps the value.
                    bool over = false;
                    if (const auto v = ReadScaledIntField(text, 10, 0, 255, &over))
                        s.Options.Timing[field - kTiming1] = static_cast<uint8_t>(*v);
                    return !over;
                }
                return true;
        }
    }

    // The pairing runs after the whole line is stored, so member names and frequencies are
    // combined whatever order their columns came in. The count becomes the number of pairs
    // returned.
    void RecordStored(int32_t item) override {
        ScanInfo* s = Entry(item);
        if (!s) return;
        const ScanCells& cells = cells_[item - 1];
        s->Members.Count =
            static_cast<int16_t>(PairChannelMembers(links_[item - 1].members, cells.names, cells.rx, cells.tx));
    }

    // A list not in use gives nullopt.
    std::optional<QString> SplitMemberName(const DataSet& d, int32_t item) const override {
        const ScanInfo* s = UsedRecord(d, item);
        if (!s) return std::nullopt;
        return NameHoldingMemberBar(s->Members.Channels, MemberCount(*s), [](int c) { return ChannelRefOf(c).name; });
    }

    std::span<const ConflictField> ConflictFields() const override {
        static constexpr ConflictField kFields[] = {{kName, ConflictKind::Name, false}};
        return kFields;
    }

    // Only the counted members are carried: a slot beyond the count may
    // still hold a member that was removed.
    void CopyListToImportBuffer(const DataSet& d) override {
        // Every link is reset first, so a list not in use carries no references.
        for (int i = 0; i < kScanCount; ++i) {
            const ScanInfo& s = d.ScanTable[i];
            ScanLink& link = links_[i];
            link = ScanLink();
            if (s.Used <= 0) continue;
            for (int k = 0; k < MemberCount(s); ++k) link.members[k] = ChannelRefOf(s.Members.Channels[k]);
            link.priority[0] = PriorityRef(s.Options.Priority1);
            link.priority[1] = PriorityRef(s.Options.Priority2);
        }
    }

    // Only lists in use are resolved.
    void ResolveListLinks(DataSet& d, ApplyIndexes& ix) override {
        const bool byFreq = SameName > 0;
        for (int i = 0; i < kScanCount; ++i) {
            ScanInfo& s = d.ScanTable[i];
            if (s.Used <= 0) continue;
            const ScanLink& link = links_[i];
            int k = 0;
            // Found members are packed to the front. Example: of three names, if the second is not
            // found, Channels[0] and [1] hold the first and third and the count becomes 2. Empty
            // names and misses are skipped.
            for (const ChannelRef& m : link.members) {
                const QString name = RTrimNul(m.name);
                if (name.isEmpty()) continue;
                // A member whose frequencies the file lacks is found by name.
                int zone = -1;
                // The frequency lookup is used only when SameName is on and the reference carries
                // frequencies.
                const int ch = byFreq && m.HasFreq() ? FindScanMemberByNameFreq(ix, &zone, {name, m.rx, m.tx})
                                                     : FindScanMemberByName(ix, &zone, name);
                if (ch < 0) continue;
                s.Members.Channels[k] = static_cast<int16_t>(ch);
                s.Members.Zones[k] = static_cast<int16_t>(zone);
                ++k;
            }
            // A list with no member found is freed, and its priorities are left as they were.
            if (k == 0) {
                s.Used = 0;
                continue;
            }
            s.Members.Count = static_cast<int16_t>(k);
            s.Options.Priority1 = static_cast<int16_t>(PriorityCode(ix, link.priority[0]));
            s.Options.Priority2 = static_cast<int16_t>(PriorityCode(ix, link.priority[1]));
        }
        // The channels' scan-list slots were resolved before the scan lists:
        // a slot naming a list freed here is dropped, the others close up.
        UpdateScanListRefs();
    }

private:
    // The texts of codes 0 and 1 map back to those codes. With SameName on,
    // FindPriorityChannelByNameFreq supplies the whole code. Otherwise the found channel index
    // plus 2 is used, which is the reverse of PriorityRef.
    static int PriorityCode(ApplyIndexes& ix, const ChannelRef& ref) {
        const QString name = RTrimNul(ref.name);
        if (name == GetScanSlotText(0, QString())) return 0;
        if (name == GetScanSlotText(1, QString())) return 1;
        if (SameName > 0) return FindPriorityChannelByNameFreq(ix, {name, ref.rx, ref.tx});
        return FindLinkChannelByName(ix, name, 0, -1) + 2;
    }

    // Per-list references and member cells, each at item - 1.
    std::array<ScanLink, kScanCount> links_;
    std::array<ScanCells, kScanCount> cells_;
};

}  // namespace

// The unit is a function-static instance, created on the first call.
ListUnit& ScanListUnit() {
    static ScanList unit;
    return unit;
}
