#include "listio/grouplist.h"

#include <algorithm>
#include <array>

#include "common/featureflags.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/lookups.h"
#include "listio/contactlist.h"
#include "listio/csvline.h"
#include "listio/listcolumns.h"
#include "listio/listlinks.h"
#include "listio/nameindex.h"
#include "listio/tablelist.h"

namespace {

constexpr int kContactNameBytes = decltype(ContactInfo::Name)::kLength;
// Member columns of the numbered layout, and the entries of its column map
// (the larger of its two sizes: 16, or 30 with the member-number columns).
constexpr int kNumberedMembers = 14;
constexpr int kNumberedMapEntries = 2 + 2 * kNumberedMembers;

enum Field : int16_t { kItem = 0, kName = 1, kMembers = 2, kMemberNumbers = 3 };
// Numbered layout: member i (1..14) has field i + 1, its number i + 15.
constexpr int16_t kFirstMemberName = 2;
constexpr int16_t kFirstMemberNumber = kFirstMemberName + kNumberedMembers;

constexpr ListColumn kColumns[] = {
    {kItem, {TextOf(11500)}},
    {kName, {TextOf(11501)}},
    {kMembers, {TextOf(11503)}},
    {kMemberNumbers, {TextOf(11503), Literal(" "), TextOf(20510)}, true},
};

// A group list's members as names and numbers (GroupListLink); -1 = no number.
struct GroupListLink {
    std::array<QString, kGCallMemberCount> names;
    std::array<int32_t, kGCallMemberCount> numbers;
    GroupListLink() { numbers.fill(-1); }
};

// A list's member cells of the unnumbered layout as read, paired into its
// link once its line is stored.
struct GroupListCells {
    QStringList names, numbers;
};

int MemberCount(const GCallInfo& g) { return std::clamp<int>(g.Count, 0, kGCallMemberCount); }

// The numbered layout's field of a header text; -1.
int16_t NumberedColumn(const QString& text) {
    const QString t = TrimNul(text);
    if (t == ListText(11500)) return kItem;
    if (t == ListText(11501)) return kName;
    const QString member = ListText(11516);
    const QString number = QLatin1Char(' ') + ListText(20510);
    for (int i = 1; i <= kNumberedMembers; ++i) {
        const QString n = QString::number(i);
        if (t == member + QLatin1Char(' ') + n || t == member + n) return static_cast<int16_t>(kFirstMemberName + i - 1);
        if (t == member + QLatin1Char(' ') + n + number || t == member + n + number)
            return static_cast<int16_t>(kFirstMemberNumber + i - 1);
    }
    return -1;
}

class GroupList final : public TableListUnit<GCallInfo, kGCallCount, &DataSet::GCallTable> {
public:
    GroupList() : TableListUnit(kColumns) {}

    int16_t Type() const override { return listtype::GroupLists; }

    // The line ends with a comma unless the member-number column ends it.
    QString HeaderLine() const override { return ColumnHeaderLine(kColumns, SameName <= 0); }

    QString ItemLine(const DataSet& d, int32_t item) const override {
        const GCallInfo* list = UsedRecord(d, item);
        if (!list) return {};
        const GCallInfo& g = *list;
        QStringList names, numbers;
        for (int k = 0; k < MemberCount(g); ++k) {
            names << GetContactName(g.Members[k]);
            numbers << QString::number(GetContactNumber(g.Members[k]));
        }
        ListLineBuilder line;
        line.Add(item).Add(RTrimNul(g.Name.raw())).Add(names.join(QLatin1Char('|')));
        if (SameName > 0) line.Add(numbers.join(QLatin1Char('|')));
        return line.Line();
    }

    // The numbered layout is chosen by a non-empty text 11515 in the header
    // line (CallListNewLayout).
    std::optional<MapLayout> HeaderLayout(const QString& headerLine) const override {
        const QString marker = ListText(11515);
        numbered_ = !marker.isEmpty() && headerLine.contains(marker);
        if (!numbered_) return std::nullopt;
        return MapLayout{kNumberedMapEntries, kItem};
    }

    int16_t ColumnIndex(const QString& headerText) const override {
        return numbered_ ? NumberedColumn(headerText) : TableListUnit::ColumnIndex(headerText);
    }

    void ClearImportBuffer() override {
        for (int i = 0; i < kGCallCount; ++i) {
            GCallInfo& g = Buffer()[i];
            g = GCallInfo();
            g.EntryNo = static_cast<int16_t>(i + 1);
            g.Name = QString();
            g.Members.fill(-1);
            links_[i] = GroupListLink();
            cells_[i] = GroupListCells();
        }
    }

    bool SetImportField(int32_t item, int16_t field, const QString& text) override {
        GCallInfo* g = Entry(item);
        if (!g) return true;
        GroupListLink& link = links_[item - 1];
        if (field == kName) {
            g->Name = ImportedText(text, kNameBytes);
            return true;
        }
        if (numbered_) {
            if (field >= kFirstMemberName && field < kFirstMemberNumber) {
                if (!text.isEmpty()) link.names[field - kFirstMemberName] = CutToAnsiBytes(text, kContactNameBytes);
                return true;
            }
            if (field >= kFirstMemberNumber && field < kFirstMemberNumber + kNumberedMembers && SameName > 0) {
                bool over = false;
                if (const auto v = ReadContactNumber(text, &over)) link.numbers[field - kFirstMemberNumber] = *v;
                return !over;
            }
            return true;
        }
        GroupListCells& cells = cells_[item - 1];
        if (field == kMembers) return KeepCell(cells.names, MemberNamePieces(text, kGCallMemberCount));
        if (field == kMemberNumbers && SameName > 0) {
            QStringList pieces = MemberPieces(text);
            int filled = 0;
            for (const QString& p : pieces) {
                if (p.isEmpty()) continue;
                if (++filled > kGCallMemberCount) return false;
                bool over = false;
                ReadContactNumber(p, &over);
                if (over) return false;
            }
            cells.numbers = std::move(pieces);
        }
        return true;
    }

    // Names and numbers pair by position; a slot without a name is skipped
    // with its number, and a number piece that is no number leaves its
    // member without one.
    void RecordStored(int32_t item) override {
        if (numbered_ || item < 1 || item > kGCallCount) return;
        const GroupListCells& cells = cells_[item - 1];
        GroupListLink& link = links_[item - 1];
        link = GroupListLink();
        int n = 0;
        for (qsizetype k = 0; k < cells.names.size() && n < kGCallMemberCount; ++k) {
            if (cells.names[k].isEmpty()) continue;
            link.names[n] = CutToAnsiBytes(cells.names[k], kContactNameBytes);
            if (k < cells.numbers.size()) link.numbers[n] = ReadContactNumber(cells.numbers[k], nullptr).value_or(-1);
            ++n;
        }
    }

    std::optional<QString> SplitMemberName(const DataSet& d, int32_t item) const override {
        const GCallInfo* g = UsedRecord(d, item);
        if (!g) return std::nullopt;
        return NameHoldingMemberBar(g->Members, MemberCount(*g), [](auto c) { return GetContactName(c); });
    }

    void CopyListToImportBuffer(const DataSet& d) override {
        for (int i = 0; i < kGCallCount; ++i) {
            const GCallInfo& g = d.GCallTable[i];
            GroupListLink& link = links_[i];
            link = GroupListLink();
            if (g.Used <= 0) continue;
            for (int k = 0; k < MemberCount(g); ++k) {
                link.names[k] = GetContactName(g.Members[k]);
                link.numbers[k] = static_cast<int32_t>(GetContactNumber(g.Members[k]));
            }
        }
    }

    // An imported list is in use when it has a member.
    void FixCallListLinks(DataSet& d, ApplyIndexes& ix) override {
        for (int i = 0; i < kGCallCount; ++i) {
            GCallInfo& g = d.GCallTable[i];
            FindMembers(ix, g, links_[i]);
            g.Used = static_cast<int16_t>(g.Count > 0 ? 1 : 0);
        }
    }

    void ResolveListLinks(DataSet& d, ApplyIndexes& ix) override {
        for (int i = 0; i < kGCallCount; ++i) {
            GCallInfo& g = d.GCallTable[i];
            if (g.Used > 0) FindMembers(ix, g, links_[i]);
        }
    }

private:
    // The members found among the group-call contacts, each once, in link
    // order; a member without a number (the file lacks it) by name alone.
    static void FindMembers(ApplyIndexes& ix, GCallInfo& g, const GroupListLink& link) {
        const bool byNumber = SameName > 0;
        int n = 0;
        for (int k = 0; k < kGCallMemberCount; ++k) {
            const QString name = RTrimNul(link.names[k]);
            if (name.isEmpty()) continue;
            const long c = byNumber && link.numbers[k] != -1 ? FindGroupContactByNameNumber(ix, name, link.numbers[k])
                                                             : FindGroupContactByName(ix, name);
            if (c < 0 || std::find(g.Members.begin(), g.Members.begin() + n, c) != g.Members.begin() + n) continue;
            g.Members[n++] = static_cast<int32_t>(c);
        }
        g.Count = static_cast<int16_t>(n);
    }

    std::array<GroupListLink, kGCallCount> links_;
    std::array<GroupListCells, kGCallCount> cells_;
    // The current file uses the numbered layout (CallListNewLayout); set
    // while its header line is read.
    mutable bool numbered_ = false;
};

}  // namespace

ListUnit& GroupListUnit() {
    static GroupList unit;
    return unit;
}
