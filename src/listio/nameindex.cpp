/*
 * Builds name-to-index maps over the channel, radio-ID, zone, scan-list, contact and group-list
 * tables of one data set, and answers name lookups through them. It also builds a channel-to-zone
 * map and the first channel of each type. Each accessor builds its index the first time it is
 * asked and returns the cached one after that. Reset drops every cached index, and ZonesResolved
 * drops only the two that depend on zones. The Indexed* functions reduce a span of hits to one
 * index: the lowest hit, or a fallback when there is none.
 */
#include "listio/nameindex.h"

#include <algorithm>

#include "common/textnum.h"
#include "common/formatters.h"

// Until Build has set a trim function, every lookup misses. The asked name goes through the same
// trim as the table names did, so only trimmed forms are compared.
std::span<const int> NameIndex::Find(const QString& name) const {
    if (!trim_) return {};
    const auto it = byName_.constFind(trim_(name));
    if (it == byName_.constEnd()) return {};
    return *it;
}

namespace {

// Each value is the position of one index's built flag in built_, so the seven names must stay in
// step with built_[7].
enum Slot { kChannels, kChannelsTrim, kRadioIds, kZones, kScanLists, kContacts, kGroupLists };

template <class TableT>
const NameIndex& BuiltIndex(NameIndex& index, bool& built, const TableT& table, NameIndex::Trim trim) {
    if (!built) {
        index.Build(table, trim);
        built = true;
    }
    return index;
}

}  // namespace

// Channels and ChannelsTrim both index CHTable but trim names differently (RTrimNul against
// TrimNul), so they are kept as two indexes with two flags.
const NameIndex& ApplyIndexes::Channels() { return BuiltIndex(channels_, built_[kChannels], d_.CHTable, RTrimNul); }
const NameIndex& ApplyIndexes::ChannelsTrim() {
    return BuiltIndex(channelsTrim_, built_[kChannelsTrim], d_.CHTable, TrimNul);
}
const NameIndex& ApplyIndexes::RadioIds() {
    return BuiltIndex(radioIds_, built_[kRadioIds], d_.PersonTable, RTrimNul);
}
const NameIndex& ApplyIndexes::Zones() { return BuiltIndex(zones_, built_[kZones], d_.ZoneTable, RTrimNul); }
const NameIndex& ApplyIndexes::ScanLists() {
    return BuiltIndex(scanLists_, built_[kScanLists], d_.ScanTable, RTrimNul);
}
const NameIndex& ApplyIndexes::Contacts() {
    return BuiltIndex(contacts_, built_[kContacts], d_.ContactTable, RTrimNul);
}
const NameIndex& ApplyIndexes::GroupLists() {
    return BuiltIndex(groupLists_, built_[kGroupLists], d_.GCallTable, RTrimNul);
}

// Zones are walked from the highest down, so a lower zone overwrites a higher one and each channel
// ends with the lowest zone in use that lists it. Example: channel 5 listed in zones 7 and 2 is
// first set to 7, then to 2.
const std::vector<int>& ApplyIndexes::ChannelFirstZone() {
    if (zoneOfChannelBuilt_) return zoneOfChannel_;
    zoneOfChannel_.assign(kChannelCount, -1);
    for (int z = kZoneCount - 1; z >= 0; --z) {
        const ZoneInfo& zone = d_.ZoneTable[z];
        if (zone.Used <= 0) continue;
        // The count is clamped, and each member is range-checked below, so a bad stored count or
        // channel number never reads or writes outside the arrays.
        const int count = std::clamp<int>(zone.Members.Count, 0, kZoneMemberCount);
        for (int p = 0; p < count; ++p) {
            const int ch = zone.Members.Members[p];
            if (ch >= 0 && ch < kChannelCount) zoneOfChannel_[ch] = z;
        }
    }
    // A channel not in use gets -1 even when a zone still lists it.
    for (int ch = 0; ch < kChannelCount; ++ch)
        if (d_.CHTable[ch].Used <= 0) zoneOfChannel_[ch] = -1;
    zoneOfChannelBuilt_ = true;
    return zoneOfChannel_;
}

// A type above 1 gives -1, and any type of 1 or below other than 1 reads slot 0. The descending
// walk leaves the lowest qualifying channel in each slot.
int ApplyIndexes::FirstChannelOfType(int type) {
    if (type > 1) return -1;
    if (!firstOfTypeBuilt_) {
        firstOfType_[0] = firstOfType_[1] = -1;
        for (int ch = kChannelCount - 1; ch >= 0; --ch) {
            const CHInfo& c = d_.CHTable[ch];
            if (c.Used <= 0) continue;
            firstOfType_[0] = ch;
            // Example: channel 3 with ChType 0 and channel 8 with ChType 1 in use: slot 0 ends as
            // 3 and slot 1 as 8.
            if ((c.ChType & 1) == 1) firstOfType_[1] = ch;
        }
        firstOfTypeBuilt_ = true;
    }
    return firstOfType_[type == 1 ? 1 : 0];
}

void ApplyIndexes::Reset() {
    std::fill(std::begin(built_), std::end(built_), false);
    zoneOfChannelBuilt_ = false;
    firstOfTypeBuilt_ = false;
}

// Only the zone-dependent caches are dropped, and the other tables' indexes stay built.
void ApplyIndexes::ZonesResolved() {
    zoneOfChannelBuilt_ = false;
    built_[kZones] = false;
}

int IndexedFindChannelByName(ApplyIndexes& ix, const QString& name) {
    const auto hits = ix.Channels().Find(name);
    return hits.empty() ? -1 : hits.front();
}

bool ChannelHasFreqTexts(const CHInfo& c, const QString& rx, const QString& tx) {
    return FormatFreq(c.RxFreq) == rx && GetTxFreqStr(c.RxFreq, c.OffsetDir, c.Offset) == tx;
}

// Frequencies are compared as formatted text, so values that format alike match. Of the same-name
// channels in ascending order, the first whose RX and TX texts both match wins.
int IndexedFindChannelByNameFreq(ApplyIndexes& ix, const QString& name, double rxMHz, double txMHz) {
    const QString rx = FormatFreq(rxMHz);
    const QString tx = FormatFreq(txMHz);
    for (const int i : ix.Channels().Find(name))
        if (ChannelHasFreqTexts(ix.data().CHTable[i], rx, tx)) return i;
    return -1;
}

int IndexedFindZoneByName(ApplyIndexes& ix, const QString& name, int defaultIndex) {
    const auto hits = ix.Zones().Find(name);
    return hits.empty() ? defaultIndex : hits.front();
}

int IndexedFindScanListByName(ApplyIndexes& ix, const QString& name, int defaultIndex) {
    const auto hits = ix.ScanLists().Find(name);
    return hits.empty() ? defaultIndex : hits.front();
}

int IndexedFindGroupListByName(ApplyIndexes& ix, const QString& name, int defaultNo) {
    const auto hits = ix.GroupLists().Find(name);
    // A hit gives a 1-based number (the index plus 1), while defaultNo is returned as it is.
    return hits.empty() ? defaultNo : hits.front() + 1;
}

int IndexedFindRadioIdByName(ApplyIndexes& ix, const QString& name, int defaultIndex) {
    const NameIndex& index = ix.RadioIds();
    const auto hits = index.Find(name);
    if (!hits.empty()) return hits.front();
    // On a miss this falls back to the lowest radio ID in use, and to defaultIndex only when no
    // entry is in use.
    return index.FirstUsed() >= 0 ? index.FirstUsed() : defaultIndex;
}

// A number of 0 or below accepts the first name hit, and otherwise the contact's Number must also
// match. With no match, a nonzero useFirst gives the lowest contact in use, if there is one.
long IndexedFindContact(ApplyIndexes& ix, const QString& name, long defaultIndex, int useFirst, long number) {
    const NameIndex& index = ix.Contacts();
    for (const int i : index.Find(name))
        if (number <= 0 || ix.data().ContactTable[i].Number == number) return i;
    return useFirst != 0 && index.FirstUsed() >= 0 ? index.FirstUsed() : defaultIndex;
}

// The range check comes before the vector is indexed, so an out-of-range channel gives -1.
int IndexedFindZoneOfChannel(ApplyIndexes& ix, int channelIndex) {
    if (channelIndex < 0 || channelIndex >= kChannelCount) return -1;
    return ix.ChannelFirstZone()[channelIndex];
}
