/*
 * Reads and writes the zones' list file and turns the zone members named in it back into channel
 * indexes. On export, each used zone gives a line with its item number, its name and its member
 * names joined by '|', plus the members' RX and TX frequencies in the duplicate-name mode. On
 * import, fields go into a working table and per-zone cells; RecordStored pairs each line's cells
 * into channel references. CopyImportBufferToList replaces the table and remembers the current
 * zone's name, and ResolveListLinks must run after it. That call finds each reference in the final
 * channel table, picks channels A and B and points the current-zone setting at its zone again.
 */
#include "listio/zonelist.h"

#include <algorithm>
#include <array>

#include "common/featureflags.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/lookups.h"
#include "listio/csvline.h"
#include "listio/listcolumns.h"
#include "listio/listlinks.h"
#include "listio/nameindex.h"
#include "listio/tablelist.h"

namespace {

// Byte width of a channel name; the channel A and B cells are cut to it, as channel names are.
constexpr int kChannelNameBytes = decltype(CHInfo::Name)::kLength;

enum Field : int16_t {
    kItem = 0, kName = 1, kMembers = 2, kChannelA = 3, kChannelB = 4, kMembersRx = 5, kMembersTx = 6,
    kChannelARx = 7, kChannelATx = 8, kChannelBRx = 9, kChannelBTx = 10,
};

// Header recognition compares in this order; fields 3, 4 and 7 to 10 are
// read when a file carries them but never written.
constexpr ListColumn kColumns[] = {
    {kItem, {TextOf(10200)}},
    {kName, {TextOf(20211)}},
    {kMembers, {TextOf(20202)}},
    {kChannelA, {TextOf(20221)}},
    {kChannelB, {TextOf(20222)}},
    {kMembersRx, {TextOf(20202), Literal(" "), TextOf(99014)}, true},
    {kMembersTx, {TextOf(20202), Literal(" "), TextOf(99015)}, true},
    {kChannelARx, {TextOf(20221), Literal(" "), TextOf(99014)}},
    {kChannelATx, {TextOf(20221), Literal(" "), TextOf(99015)}},
    {kChannelBRx, {TextOf(20222), Literal(" "), TextOf(99014)}},
    {kChannelBTx, {TextOf(20222), Literal(" "), TextOf(99015)}},
};
// The columns an export writes: item, name and members, then the member RX and TX columns, which
// ItemLine fills only while SameName is above 0.
constexpr ListColumn kWritten[] = {kColumns[0], kColumns[1], kColumns[2], kColumns[5], kColumns[6]};

// A zone's references (ZoneLink).
struct ZoneLink {
    // References by channel name and frequencies rather than by index, so they still find their
    // channels after the channel table has changed.
    ChannelRef a, b;
    std::array<ChannelRef, kZoneMemberCount> members;
};

// A zone's member cells as read, paired into its link once its line is
// stored (the cells may come in any column order).
struct ZoneCells {
    // Pieces of the member name, RX and TX cells, split but not yet paired.
    QStringList names, rx, tx;
};

// A stored count outside 0..kZoneMemberCount is clamped, so a count of -3 walks no members and
// never reads past the member array.
int MemberCount(const ZoneInfo& z) { return std::clamp<int>(z.Members.Count, 0, kZoneMemberCount); }

class ZoneList final : public TableListUnit<ZoneInfo, kZoneCount, &DataSet::ZoneTable> {
public:
    ZoneList() : TableListUnit(kColumns) {}

    int16_t Type() const override { return listtype::Zones; }

    QString HeaderLine() const override { return ColumnHeaderLine(kWritten, true); }

    // Gives an empty line for an item outside the table or an unused zone; each counted member
    // adds its name and frequency texts at the same position.
    QString ItemLine(const DataSet& d, int32_t item) const override {
        const ZoneInfo* zone = UsedRecord(d, item);
        if (!zone) return {};
        const ZoneInfo& z = *zone;
        QStringList names, rx, tx;
        for (int k = 0; k < MemberCount(z); ++k) {
            const ChannelRef ref = ChannelRefOf(z.Members.Members[k]);
            names << ref.name;
            rx << FreqNumberText(ref.rx);
            tx << FreqNumberText(ref.tx);
        }
        ListLineBuilder line;
        line.Add(item).Add(RTrimNul(z.Name.raw())).Add(names.join(QLatin1Char('|')));
        if (SameName > 0) line.Add(rx.join(QLatin1Char('|'))).Add(tx.join(QLatin1Char('|')));
        return line.AddTrailingComma().Line();
    }

    // Every slot is reset, not only the slots the file names, so a zone missing from the file ends
    // up unused and keeps no links. Members of -1 mark empty slots; A and B start at 0 and 1.
    void ClearImportBuffer() override {
        for (int i = 0; i < kZoneCount; ++i) {
            ZoneInfo& z = Buffer()[i];
            z = ZoneInfo();
            z.EntryNo = static_cast<int16_t>(i + 1);
            z.Members.Members.fill(-1);
            z.ChannelA = 0;
            z.ChannelB = 1;
            z.Name = QString();
            links_[i] = ZoneLink();
            cells_[i] = ZoneCells();
        }
    }

    // An item outside 1..kZoneCount is ignored but still returns true. Member cells are only kept
    // here, because a line's name, RX and TX cells may arrive in any order.
    bool SetImportField(int32_t item, int16_t field, const QString& text) override {
        ZoneInfo* zone = Entry(item);
        if (!zone) return true;
        ZoneInfo& z = *zone;
        ZoneLink& link = links_[item - 1];
        ZoneCells& cells = cells_[item - 1];
        switch (field) {
            case kName: StoreName(z, text); return true;
            case kMembers: return KeepCell(cells.names, MemberNamePieces(text, kZoneMemberCount));
            case kMembersRx: return KeepCell(cells.rx, MemberFreqPieces(text, kZoneMemberCount));
            case kMembersTx: return KeepCell(cells.tx, MemberFreqPieces(text, kZoneMemberCount));
            case kChannelA: link.a.name = CutToAnsiBytes(text, kChannelNameBytes); return true;
            case kChannelB: link.b.name = CutToAnsiBytes(text, kChannelNameBytes); return true;
            case kChannelARx: ReadFreqCell(link.a.rx, text); return true;
            case kChannelATx: ReadFreqCell(link.a.tx, text); return true;
            case kChannelBRx: ReadFreqCell(link.b.rx, text); return true;
            case kChannelBTx: ReadFreqCell(link.b.tx, text); return true;
            default: return true;
        }
    }

    // Runs once the whole line is stored, so the names and frequencies are paired by position even
    // when the frequency columns came first.
    void RecordStored(int32_t item) override {
        if (item < 1 || item > kZoneCount) return;
        const ZoneCells& cells = cells_[item - 1];
        PairChannelMembers(links_[item - 1].members, cells.names, cells.rx, cells.tx);
    }

    // Member names are joined with '|' on export, so each counted member's channel name is handed
    // to NameHoldingMemberBar. An unused zone gives nullopt.
    std::optional<QString> SplitMemberName(const DataSet& d, int32_t item) const override {
        const ZoneInfo* zone = UsedRecord(d, item);
        if (!zone) return std::nullopt;
        return NameHoldingMemberBar(zone->Members.Members, MemberCount(*zone),
                                    [](int c) { return ChannelRefOf(c).name; });
    }

    // Only the zone name takes part in the duplicate checks.
    std::span<const ConflictField> ConflictFields() const override {
        static constexpr ConflictField kFields[] = {{kName, ConflictKind::Name, false}};
        return kFields;
    }

    // Only the counted members are carried: a slot beyond the count may
    // still hold a member that was removed.
    void CopyListToImportBuffer(const DataSet& d) override {
        // With imported_ false, the resolve that follows leaves the current-zone setting alone.
        imported_ = false;
        for (int i = 0; i < kZoneCount; ++i) {
            const ZoneInfo& z = d.ZoneTable[i];
            ZoneLink& link = links_[i];
            link = ZoneLink();
            if (z.Used <= 0) continue;
            for (int k = 0; k < MemberCount(z); ++k) link.members[k] = ChannelRefOf(z.Members.Members[k]);
            link.a = ChannelRefOf(z.ChannelA);
            link.b = ChannelRefOf(z.ChannelB);
        }
    }

    // The current zone's name is taken before the table is replaced, because its index may then
    // point at a different zone.
    void CopyImportBufferToList(DataSet& d) override {
        imported_ = true;
        // A zone setting outside the table names no zone.
        const int current = d.SettingsData.OptionSet.CurrentZone;
        optionZoneLinkName_ = current >= 0 && current < kZoneCount ? GetZoneName(current) : QString();
        TableListUnit::CopyImportBufferToList(d);
    }

    void ResolveListLinks(DataSet& d, ApplyIndexes& ix) override {
        const bool byFreq = SameName > 0;
        for (int i = 0; i < kZoneCount; ++i) {
            ZoneInfo& z = d.ZoneTable[i];
            if (z.Used <= 0) continue;
            const ZoneLink& link = links_[i];
            int n = 0;
            // Members are packed to the front: an empty name or a channel that is not found is
            // skipped, so refs "X", "", "Y" with Y missing give Members[0] = X and a count of 1.
            for (const ChannelRef& m : link.members) {
                const QString name = RTrimNul(m.name);
                if (name.isEmpty()) continue;
                // A member whose frequencies the file lacks is found by name.
                const int ch = byFreq && m.HasFreq() ? IndexedFindChannelByNameFreq(ix, name, m.rx, m.tx)
                                                     : IndexedFindChannelByName(ix, name);
                if (ch >= 0) z.Members.Members[n++] = static_cast<int16_t>(ch);
            }
            // A zone none of whose members could be found becomes unused.
            if (n == 0) {
                z.Used = 0;
                continue;
            }
            z.Members.Count = static_cast<int16_t>(n);
            // Channel A and B are members: a name that matches none gives the
            // first member for A and the first other member for B.
            const int a = FindMember(ix, i, link.a, -1);
            z.ChannelA = static_cast<int16_t>(a >= 0 ? a : z.Members.Members[0]);
            // B falls back to the first member that differs from A. With members 5, 5 and 7 and A
            // at 5, B becomes 7; if every member equals A, B is A.
            int b = FindMember(ix, i, link.b, -1);
            if (b < 0) {
                b = z.ChannelA;
                for (int k = 0; k < n; ++k)
                    if (z.Members.Members[k] != z.ChannelA) {
                        b = z.Members.Members[k];
                        break;
                    }
            }
            z.ChannelB = static_cast<int16_t>(b);
        }
        // Called once every zone is final, before the lookup by zone name below.
        ix.ZonesResolved();
        // The remembered zone name is looked up in the new table; a name that matches no zone
        // gives the default 0.
        if (imported_)
            d.SettingsData.OptionSet.CurrentZone = static_cast<int16_t>(IndexedFindZoneByName(ix, optionZoneLinkName_, 0));
    }

private:
    // Finds the reference among zone `zone`'s members, by name and frequencies in the
    // duplicate-name mode when the reference carries frequencies, else by name alone; defaultIndex
    // when not found.
    static int FindMember(ApplyIndexes& ix, int zone, const ChannelRef& ref, int defaultIndex) {
        const QString name = RTrimNul(ref.name);
        return SameName > 0 && ref.HasFreq() ? FindZoneMemberByNameFreq(ix, zone, {name, ref.rx, ref.tx}, defaultIndex)
                                             : FindZoneMemberByName(ix, zone, name, defaultIndex);
    }

    std::array<ZoneLink, kZoneCount> links_;
    std::array<ZoneCells, kZoneCount> cells_;
    // Name of the current zone, taken just before the import replaced the table.
    QString optionZoneLinkName_;  // OptionZoneLinkName
    bool imported_ = false;
};

}  // namespace

// One static unit, built on first call and returned by every call.
ListUnit& ZoneListUnit() {
    static ZoneList unit;
    return unit;
}
