/*
 * Turns member cells into ChannelRefs and names back into table indexes. On the reading side, the
 * piece functions cut cells at "|" and refuse overfull ones, and PairChannelMembers joins name, RX
 * and TX pieces by slot position. On the look-up side, each Find function walks the hits an
 * ApplyIndexes name index returns (Channels, ChannelsTrim or Contacts) and applies its own test:
 * channel type, frequency texts, zone membership or call type. Channel look-ups fall back to the
 * first channel of the type, then to defaultIndex; the others give -1 or defaultIndex.
 */
#include "listio/listlinks.h"

#include <algorithm>

#include "common/formatters.h"
#include "common/textnum.h"
#include "data/lookups.h"
#include "listio/csvline.h"
#include "listio/nameindex.h"

ChannelRef ChannelRefOf(int index) {
    return {GetChannelName(index, QString()), GetChannelRxFreq(index), GetChannelTxFreq(index)};
}

QStringList MemberPieces(const QString& cell) {
    QStringList pieces = cell.split(QLatin1Char('|'));
    for (QString& p : pieces) p = TrimNul(p);
    return pieces;
}

std::optional<QStringList> MemberNamePieces(const QString& cell, int max) {
    QStringList pieces = MemberPieces(cell);
    // Empty pieces are slots left empty and do not count: "A||B" holds two names, so a max of 1
    // refuses it.
    if (std::count_if(pieces.cbegin(), pieces.cend(), [](const QString& p) { return !p.isEmpty(); }) > max)
        return std::nullopt;
    return pieces;
}

std::optional<QStringList> MemberFreqPieces(const QString& cell, int max) {
    QStringList pieces = MemberPieces(cell);
    if (std::count_if(pieces.cbegin(), pieces.cend(), [](const QString& p) { return IsNumeric(p); }) > max)
        return std::nullopt;
    return pieces;
}

int PairChannelMembers(std::span<ChannelRef> refs, const QStringList& names, const QStringList& rx,
                       const QStringList& tx) {
    // Piece k of a frequency cell, or -1 when that cell is shorter or the piece is no number.
    auto freq = [](const QStringList& pieces, qsizetype k) {
        return k < pieces.size() && IsNumeric(pieces[k]) ? ToDouble(pieces[k]) : -1.0;
    };
    size_t n = 0;
    // k walks every slot and n only the filled refs, so frequencies stay paired with their own
    // slot: names A,"",B with rx 1,-1,3 give refs {A,1} and {B,3}.
    for (qsizetype k = 0; k < names.size() && n < refs.size(); ++k) {
        if (names[k].isEmpty()) continue;
        refs[n++] = {CutToAnsiBytes(names[k], decltype(CHInfo::Name)::kLength), freq(rx, k), freq(tx, k)};
    }
    // Clears the remaining refs so none keeps a member of an earlier entry.
    for (size_t k = n; k < refs.size(); ++k) refs[k] = ChannelRef();
    return static_cast<int>(n);
}

void ReadFreqCell(double& f, const QString& text) {
    // A non-numeric text leaves f at whatever default the caller set.
    if (IsNumeric(text)) f = ToDouble(text);
}

QString FreqNumberText(double mhz) {
    // Ten decimals give back the stored value's decimals without the noise
    // of its binary form; the zeros after them are dropped.
    QString s = QString::number(mhz, 'f', 10);
    // Only a text with a point loses trailing zeros: 438.5 gives "438.5000000000" and then
    // "438.5", and 439 gives "439." and then "439".
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    // A tiny negative value prints as "-0.0000000000", which trims to "-0"; it is written as "0".
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

namespace {

// A type of 0 or less takes every channel; otherwise bit 0 of ChType must equal type.
bool OfType(const CHInfo& c, int type) { return type <= 0 || (c.ChType & 1) == type; }

}  // namespace

int FindLinkChannelByName(ApplyIndexes& ix, const QString& name, int defaultIndex, int type) {
    for (const int i : ix.Channels().Find(name))
        if (OfType(ix.data().CHTable[i], type)) return i;
    const int first = ix.FirstChannelOfType(type);
    return first >= 0 ? first : defaultIndex;
}

int FindLinkChannelByNameFreq(ApplyIndexes& ix, const ChannelRef& ref, int defaultIndex, int type) {
    // Frequencies are compared as the texts FormatFreq gives, so values that format alike match.
    const QString rx = FormatFreq(ref.rx);
    const QString tx = FormatFreq(ref.tx);
    for (const int i : ix.Channels().Find(ref.name)) {
        const CHInfo& c = ix.data().CHTable[i];
        if (OfType(c, type) && ChannelHasFreqTexts(c, rx, tx)) return i;
    }
    const int first = ix.FirstChannelOfType(type);
    return first >= 0 ? first : defaultIndex;
}

int FindPriorityChannelByNameFreq(ApplyIndexes& ix, const ChannelRef& ref) {
    const int i = IndexedFindChannelByNameFreq(ix, ref.name, ref.rx, ref.tx);
    // Table position 0 gives code 2; codes 0 and 1 are left free, and 0 means none.
    return i >= 0 ? i + 2 : 0;
}

namespace {

int InFirstZone(ApplyIndexes& ix, int* zone, int channel) {
    *zone = IndexedFindZoneOfChannel(ix, channel);
    // A channel that lies in no zone gives -1 even though it exists.
    return *zone >= 0 ? channel : -1;
}

}  // namespace

int FindScanMemberByName(ApplyIndexes& ix, int* zone, const QString& name) {
    *zone = -1;
    // Takes the first hit only; its zone is not weighed against other channels of the same name.
    const auto hits = ix.ChannelsTrim().Find(name);
    return hits.empty() ? -1 : InFirstZone(ix, zone, hits.front());
}

int FindScanMemberByNameFreq(ApplyIndexes& ix, int* zone, const ChannelRef& ref) {
    *zone = -1;
    const int channel = IndexedFindChannelByNameFreq(ix, ref.name, ref.rx, ref.tx);
    return channel < 0 ? -1 : InFirstZone(ix, zone, channel);
}

namespace {

// The first member of the zone among the channels `accept` takes.
template <class Accept>
int FirstZoneMember(ApplyIndexes& ix, int zone, const QString& name, int defaultIndex, Accept accept) {
    if (zone < 0 || zone >= kZoneCount) return defaultIndex;
    const auto hits = ix.Channels().Find(name);
    if (hits.empty()) return defaultIndex;
    const ZoneInfo& z = ix.data().ZoneTable[zone];
    // Clamps the count held in the data so that a damaged count cannot read past the member array.
    const int count = std::clamp<int>(z.Members.Count, 0, kZoneMemberCount);
    for (int k = 0; k < count; ++k) {
        const int ch = z.Members.Members[k];
        // binary_search needs the hits in ascending order, and the index gives them so. The walk
        // follows zone slot order, not table order.
        if (std::binary_search(hits.begin(), hits.end(), ch) && accept(ix.data().CHTable[ch])) return ch;
    }
    return defaultIndex;
}

}  // namespace

int FindZoneMemberByName(ApplyIndexes& ix, int zone, const QString& name, int defaultIndex) {
    return FirstZoneMember(ix, zone, name, defaultIndex, [](const CHInfo&) { return true; });
}

int FindZoneMemberByNameFreq(ApplyIndexes& ix, int zone, const ChannelRef& ref, int defaultIndex) {
    const QString rx = FormatFreq(ref.rx);
    const QString tx = FormatFreq(ref.tx);
    return FirstZoneMember(ix, zone, ref.name, defaultIndex,
                           [&](const CHInfo& c) { return ChannelHasFreqTexts(c, rx, tx); });
}

long FindGroupContactByName(ApplyIndexes& ix, const QString& name) {
    for (const int i : ix.Contacts().Find(name))
        if (ix.data().ContactTable[i].CallType == 1) return i;
    return -1;
}

long FindGroupContactByNameNumber(ApplyIndexes& ix, const QString& name, long number) {
    for (const int i : ix.Contacts().Find(name)) {
        const ContactInfo& c = ix.data().ContactTable[i];
        if (c.CallType == 1 && c.Number == number) return i;
    }
    return -1;
}
