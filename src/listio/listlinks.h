#pragma once
// References between lists travel through an import as names (and, where
// equal names must be told apart, frequencies or numbers): the link records
// of the import, the member cells that carry them, and the look-ups that turn
// them back into indexes over the apply's name indexes. Each look-up walks
// the ascending indexes of its name, trimmed as it trims, with its own tests
// and fallback, so its answer is the first match in table order.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class ApplyIndexes;

// A channel named by a link: its name, receive and transmit frequency (MHz;
// -1 when missing).
struct ChannelRef {
    QString name;
    double rx = -1;
    double tx = -1;
    // Both frequencies known (above 0): equal names can be told apart.
    bool HasFreq() const { return rx > 0 && tx > 0; }
};
// The reference of channel `index` of the working data: its name and
// frequencies, or "" and -1 for a channel not in use.
ChannelRef ChannelRefOf(int index);

// ---- Member cells ----------------------------------------------------------------
// A list entry's members travel in cells joined by "|": one cell of names and,
// where equal names must be told apart, cells of frequencies or numbers. Piece
// k of every cell belongs to member slot k: a slot whose channel or contact
// is not in use is written as an empty name with -1, so slots stay paired by
// position, and a slot with an empty name is skipped whole.

// The first name of members[0..count) (each name as nameOf gives it) that
// holds "|": a name a member cell cannot carry.
template <class Members, class NameOf>
std::optional<QString> NameHoldingMemberBar(const Members& members, int count, NameOf nameOf) {
    for (int k = 0; k < count; ++k)
        if (QString name = nameOf(members[k]); name.contains(QLatin1Char('|'))) return name;
    return std::nullopt;
}

// The pieces of a member cell: cut at every "|", each piece through TrimNul.
QStringList MemberPieces(const QString& cell);
// The pieces of a name cell; nullopt when more than `max` are not empty.
std::optional<QStringList> MemberNamePieces(const QString& cell, int max);
// The pieces of a frequency cell; nullopt when more than `max` are numbers.
std::optional<QStringList> MemberFreqPieces(const QString& cell, int max);
// Keeps the pieces of a cell; false (a read error) when the cell was refused.
inline bool KeepCell(QStringList& cell, std::optional<QStringList> pieces) {
    if (!pieces) return false;
    cell = std::move(*pieces);
    return true;
}
// The members of paired cells into refs 0, 1 ...: each slot with a name (cut
// to the width of a channel name) and the frequencies of its own slot, -1
// where that piece is missing or no number; every ref after them is cleared.
// The number of members.
int PairChannelMembers(std::span<ChannelRef> refs, const QStringList& names, const QStringList& rx,
                       const QStringList& tx);
// A frequency cell: a numeric text sets f, any other text keeps it.
void ReadFreqCell(double& f, const QString& text);
// A frequency as a number text: the MHz value with as many decimals as it
// needs and "." (438.5, 439, -1).
QString FreqNumberText(double mhz);

// ---- Channel look-ups ------------------------------------------------------------------
// The first channel in use (of channel type bit 0 equal to type when type is
// above 0) whose name (RTrimNul) equals the name; else the first such
// channel; else defaultIndex.
int FindLinkChannelByName(ApplyIndexes& ix, const QString& name, int defaultIndex, int type);
// The same, a channel matching only with the RX and TX texts ("#0.00000") of
// the reference.
int FindLinkChannelByNameFreq(ApplyIndexes& ix, const ChannelRef& ref, int defaultIndex, int type);
// A scan list's priority channel: the first channel in use with that name and
// the RX and TX texts, as its code (position + 2); 0 (none) when there is none.
int FindPriorityChannelByNameFreq(ApplyIndexes& ix, const ChannelRef& ref);
// A scan-list member: the first channel in use with the name (channel names
// through TrimNul), then the first zone in use that lists it (*zone); -1 (and
// *zone -1) when there is no such channel or it lies in no zone.
int FindScanMemberByName(ApplyIndexes& ix, int* zone, const QString& name);
int FindScanMemberByNameFreq(ApplyIndexes& ix, int* zone, const ChannelRef& ref);
// A zone member: the first member (slot order) of zone `zone` in the working
// data whose channel is in use and has the name (RTrimNul); defaultIndex.
int FindZoneMemberByName(ApplyIndexes& ix, int zone, const QString& name, int defaultIndex);
int FindZoneMemberByNameFreq(ApplyIndexes& ix, int zone, const ChannelRef& ref, int defaultIndex);
// A receive group list's member: the lowest contact in use of call type 1
// (group call) with the name (RTrimNul) and, for the second, that number; -1.
long FindGroupContactByName(ApplyIndexes& ix, const QString& name);
long FindGroupContactByNameNumber(ApplyIndexes& ix, const QString& name, long number);
