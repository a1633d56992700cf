/*
 * Builds the entries of pick lists and combo boxes (text plus a data value) and the row sets of
 * member editors, all from records of Data whose used flag is above 0. Items follow table order,
 * except in ChannelComboItems, which sorts by entry number. Member editors split records into
 * members, in member order and each once, and available rows. Scan-list editors take their
 * channels from zone membership and tag each row with a zone index through MakeListRow's group
 * field. NotInRows keeps those rows free of duplicates.
 */
#include "data/picklists.h"

#include <algorithm>

#include "common/langtext.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/lookups.h"

namespace {

// Language-text number of the "none" item that leads the group-list and scan-list pick lists.
constexpr long kTextNone = 20089;

QString NameOf(const auto& record) { return RTrimNul(record.Name.raw()); }

void AddFirst(PickItems& items, const QString& firstText) {
    // An empty firstText adds no leading item, so the first channel then sits at position 0.
    if (!firstText.isEmpty()) items.push_back({firstText, 0});
}

template <class T, int N>
PickItems Names(const Table<T, N>& table, PickItems items = {}) {
    // Items passed in stay ahead of the names.
    for (const T& r : table)
        if (r.Used > 0) items.push_back({NameOf(r), 0});
    return items;
}

template <class Used>
PickItems Numbers(int count, Used used) {
    PickItems items;
    for (int k = 1; k <= count; ++k)
        if (used(k)) items.push_back({QString::number(k), 0});
    return items;
}

// Bounds are checked first, because member arrays may hold indexes outside the channel table.
bool ChannelUsed(int index) { return index >= 0 && index < kChannelCount && Data.CHTable[index].Used > 0; }

// Member rows of a member list over a table of named records: members in use
// in member order, each once, then every other record in use.
template <class T, int N>
MemberRows Members(const Table<T, N>& table, int count, std::span<const int16_t> members) {
    MemberRows out;
    std::vector<bool> isMember(N, false);
    // The count is clamped to the span size so a bad count cannot read past the members.
    count = std::clamp(count, 0, static_cast<int>(members.size()));
    for (int p = 0; p < count; ++p) {
        const int i = members[p];
        // Out-of-range, unused and repeated members are skipped. isMember also keeps a member out
        // of the available rows.
        if (i < 0 || i >= N || table[i].Used <= 0 || isMember[i]) continue;
        isMember[i] = true;
        out.Members.push_back(MakeListRow(i + 1, NameOf(table[i]), i + 1));
    }
    for (int i = 0; i < N; ++i)
        if (table[i].Used > 0 && !isMember[i]) out.Avail.push_back(MakeListRow(i + 1, NameOf(table[i]), i + 1));
    return out;
}

template <class T, int N>
ListRows AllRows(const Table<T, N>& table) {
    ListRows rows;
    for (int i = 0; i < N; ++i)
        if (table[i].Used > 0) rows.push_back(MakeListRow(i + 1, NameOf(table[i]), i + 1));
    return rows;
}

}  // namespace

PickItems ChannelPickItems(int type, const QString& firstText) {
    PickItems items;
    AddFirst(items, firstText);
    for (int i = 0; i < kChannelCount; ++i) {
        const CHInfo& c = Data.CHTable[i];
        // Data is the 1-based channel index. ChType % 2 selects the channel type.
        if (c.Used > 0 && c.ChType % 2 == type) items.push_back({NameOf(c), i + 1});
    }
    return items;
}

PickItems ChannelComboItems(int type, const QString& firstText) {
    PickItems items;
    AddFirst(items, firstText);
    const size_t firstChannel = items.size();
    for (const CHInfo& c : Data.CHTable)
        if (c.Used > 0 && (type < 0 || c.ChType % 2 == type)) items.push_back({NameOf(c), c.EntryNo});
    // Exchange sort by entry number; the first item never moves.
    for (size_t j = firstChannel; j + 1 < items.size(); ++j)
        for (size_t k = j + 1; k < items.size(); ++k)
            if (items[k].Data < items[j].Data) std::swap(items[j], items[k]);
    return items;
}

PickItems ZonePickItems() {
    PickItems items;
    for (int i = 0; i < kZoneCount; ++i)
        if (Data.ZoneTable[i].Used > 0) items.push_back({NameOf(Data.ZoneTable[i]), i});
    return items;
}

PickItems GroupListPickItems() {
    PickItems items{{GetLangText(kTextNone), 0}};
    for (const GCallInfo& g : Data.GCallTable)
        if (g.Used > 0 && g.Count > 0) items.push_back({NameOf(g), 0});
    return items;
}

PickItems ScanListPickItems() { return Names(Data.ScanTable, {{GetLangText(kTextNone), 0}}); }

PickItems RadioIdPickItems() { return Names(Data.PersonTable); }

PickItems DtmfIdItems() {
    const auto& codes = Data.SettingsData.DTMFSet.Codes;
    // A DTMF code counts when its Length is above 0; two-tone and five-tone codes use their Used
    // flag.
    return Numbers(static_cast<int>(codes.size()), [&](int k) { return codes[k - 1].Length > 0; });
}

PickItems TwoToneIdItems() {
    const auto& codes = Data.SettingsData.TwoToneSet.Codes;
    return Numbers(static_cast<int>(codes.size()), [&](int k) { return codes[k - 1].Used > 0; });
}

PickItems FiveToneIdItems() {
    const auto& codes = Data.SettingsData.FiveToneSet.Codes;
    return Numbers(static_cast<int>(codes.size()), [&](int k) { return codes[k - 1].Used > 0; });
}

PickItems RoamZonePickItems(const QString& firstText) {
    PickItems items;
    AddFirst(items, firstText);
    return Names(Data.RomaZoneTable, std::move(items));
}

ListRow MakeListRow(int number, const QString& name, int group) {
    const QString n = QString::number(number);
    const QString k = QString::number(group);
    // For example, number 7 in group 2 gives "N7", "7", "C2", name, "S2", "0007". rightJustified
    // does not cut numbers above 9999.
    return {QLatin1Char('N') + n, n, QLatin1Char('C') + k, name, QLatin1Char('S') + k,
            n.rightJustified(4, QLatin1Char('0'))};
}

bool NotInRows(const ListRows& rows, const QString& name, const QString& text) {
    // A row matches only when both its Text and its Name are equal.
    return std::none_of(rows.begin(), rows.end(),
                        [&](const ListRow& r) { return r.Text == text && r.Name == name; });
}

ListRows ZoneAvailRows() { return AllRows(Data.CHTable); }

MemberRows ZoneMemberRows(const MemberList<kZoneMemberCount>& members) {
    return Members(Data.CHTable, members.Count, members.Members);
}

// Zones are walked in order and their channels in member order. A channel appears once, tagged
// with the 0-based index of the first zone listing it, and is left out when memberRows already
// holds it. For example, channel index 4 in zones 0 and 2 gives one row numbered 5 in group 0.
ListRows ScanAvailRows(const ListRows& memberRows) {
    ListRows avail;
    for (int z = 0; z < kZoneCount; ++z) {
        const ZoneInfo& zone = Data.ZoneTable[z];
        if (zone.Used <= 0) continue;
        const int count = std::clamp<int>(zone.Members.Count, 0, kZoneMemberCount);
        for (int p = 0; p < count; ++p) {
            const int ch = zone.Members.Members[p];
            if (!ChannelUsed(ch)) continue;
            const QString name = NameOf(Data.CHTable[ch]);
            const QString n = QString::number(ch + 1);
            if (NotInRows(avail, name, n) && NotInRows(memberRows, name, n))
                avail.push_back(MakeListRow(ch + 1, name, z));
        }
    }
    return avail;
}

ListRows ScanMemberRows(const ScanMembers& members) {
    ListRows rows;
    const int count = std::clamp<int>(members.Count, 0, kScanMemberCount);
    for (int p = 0; p < count; ++p) {
        const int ch = members.Channels[p];
        if (!ChannelUsed(ch)) continue;
        // A scan member that no zone in use lists is dropped from the rows. Each kept row is
        // tagged with the lowest zone holding it.
        const int z = FindZoneOfChannel(ch);
        const QString name = NameOf(Data.CHTable[ch]);
        if (z != -1 && NotInRows(rows, name, QString::number(ch + 1))) rows.push_back(MakeListRow(ch + 1, name, z));
    }
    return rows;
}

ListRows RoamAvailRows() { return AllRows(Data.WanderCHTable); }

MemberRows RoamMemberRows(int count, std::span<const int16_t> members) {
    return Members(Data.WanderCHTable, count, members);
}
