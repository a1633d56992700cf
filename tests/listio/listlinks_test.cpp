// The look-ups of the list files over the apply's name indexes give the
// answers of a walk over the tables: the first match in table order, with
// each look-up's own tests, trimming and fallback.
#include <random>

#include "common/formatters.h"
#include "data/lookups.h"
#include "listio/listlinks.h"
#include "listio/nameindex.h"
#include "listio_fixture.h"

namespace {

using listfix::ListTest;
using ListLinks = ListTest;

QString Pick(std::mt19937& rng) {
    static const char* pool[] = {"A", "A ", " A", "B", "", "CH 1", "CH 1  "};
    return QLatin1String(pool[rng() % std::size(pool)]);
}

// Frequencies match when their formatted texts match: the receive value through FormatFreq, and
// the transmit value worked out from receive frequency, offset direction and offset through
// GetTxFreqStr, so doubles that format alike count as equal.
bool SameFreq(const CHInfo& c, double rx, double tx) {
    return FormatFreq(c.RxFreq) == FormatFreq(rx) && GetTxFreqStr(c.RxFreq, c.OffsetDir, c.Offset) == FormatFreq(tx);
}

// The walks, written from the look-ups' definitions.
int WalkLinkChannel(const QString& name, const std::optional<ChannelRef>& freq, int def, int type) {
    // Remembers the first used channel that passes the type filter and returns it when no channel
    // matches name and frequency, or def if none passes. A type above zero keeps only channels
    // whose low ChType bit equals it: with type 1, ChType 2 (2 & 1 = 0) is skipped and ChType 3
    // kept; type 0 or -1 keeps all.
    int first = -1;
    for (int i = 0; i < kChannelCount; ++i) {
        const CHInfo& c = Data.CHTable[i];
        if (c.Used <= 0 || (type > 0 && (c.ChType & 1) != type)) continue;
        if (first < 0) first = i;
        if (RTrimNul(c.Name.raw()) == RTrimNul(name) && (!freq || SameFreq(c, freq->rx, freq->tx))) return i;
    }
    return first >= 0 ? first : def;
}

// Only the first channel whose name matches counts. With a frequency its name is trimmed at the
// end only, without one it goes through TrimNul. If that channel lies in no zone the answer is -1
// and the search does not go on.
int WalkScanMember(int* zone, const QString& name, const std::optional<ChannelRef>& freq) {
    *zone = -1;
    int ch = -1;
    for (int i = 0; i < kChannelCount && ch < 0; ++i) {
        const CHInfo& c = Data.CHTable[i];
        const QString n = freq ? RTrimNul(c.Name.raw()) : TrimNul(c.Name.raw());
        if (c.Used > 0 && n == RTrimNul(name) && (!freq || SameFreq(c, freq->rx, freq->tx)))
            ch = i;
    }
    if (ch < 0) return -1;
    *zone = FindZoneOfChannel(ch);
    return *zone >= 0 ? ch : -1;
}

// Only the first Count slots are read, and slots outside the channel table are skipped, so the
// random members in the test, which run from -20 upward, need this guard.
int WalkZoneMember(int zone, const QString& name, const std::optional<ChannelRef>& freq, int def) {
    const ZoneInfo& z = Data.ZoneTable[zone];
    for (int k = 0; k < z.Members.Count; ++k) {
        const int ch = z.Members.Members[k];
        if (ch < 0 || ch >= kChannelCount) continue;
        const CHInfo& c = Data.CHTable[ch];
        if (c.Used > 0 && RTrimNul(c.Name.raw()) == RTrimNul(name) && (!freq || SameFreq(c, freq->rx, freq->tx)))
            return ch;
    }
    return def;
}

// Only contacts with CallType 1 are matched, and the number is compared only when one is given.
long WalkGroupContact(const QString& name, std::optional<long> number) {
    for (int i = 0; i < kContactCount; ++i) {
        const ContactInfo& c = Data.ContactTable[i];
        if (c.Used > 0 && c.CallType == 1 && RTrimNul(c.Name.raw()) == RTrimNul(name) && (!number || c.Number == *number))
            return i;
    }
    return -1;
}

TEST_F(ListLinks, LookUpsGiveTheAnswersOfTheTableWalks) {
    // A fixed seed keeps the six rounds the same on every run.
    std::mt19937 rng(24);
    for (int round = 0; round < 6; ++round) {
        Data = DataSet();
        for (int i = 0; i < kChannelCount; ++i) {
            CHInfo& c = Data.CHTable[i];
            c.Used = static_cast<int16_t>(rng() % 4 == 0 ? 0 : 1);
            // A quarter of the names get a NUL and "x" after them, so the look-ups and the walks
            // both meet text behind a NUL.
            c.Name = Pick(rng) + (rng() % 4 == 0 ? QString(QChar(0)) + "x" : QString());
            c.ChType = static_cast<int16_t>(rng() % 4);
            // Two receive frequencies 12.5 kHz apart, offsets of 0 or 5 and three offset
            // directions give frequency matches and misses alike.
            c.RxFreq = 400 + (rng() % 2) * 0.0125;
            c.OffsetDir = static_cast<int16_t>(rng() % 3);
            c.Offset = (rng() % 2) * 5.0;
        }
        for (int z = 0; z < kZoneCount; ++z) {
            ZoneInfo& zone = Data.ZoneTable[z];
            zone.Used = static_cast<int16_t>(rng() % 3 == 0 ? 0 : 1);
            zone.Members.Count = static_cast<int16_t>(rng() % 17);
            for (auto& m : zone.Members.Members) m = static_cast<int16_t>(rng() % 300) - 20;
        }
        // 400 writes to random slots, so a slot may be written more than once and the later write
        // wins; the other slots stay unused.
        for (int i = 0; i < 400; ++i) {
            ContactInfo& c = Data.ContactTable[static_cast<int>(rng() % kContactCount)];
            c.Used = 1;
            c.Name = Pick(rng);
            c.Number = static_cast<int32_t>(rng() % 3);
            c.CallType = static_cast<int16_t>(rng() % 3);
        }
        // The indexes are built after the tables are filled, once per round.
        ApplyIndexes ix(Data);
        for (const QString n : {"A", "A ", " A", "B", "", "CH 1", "none"}) {
            for (int type : {-1, 0, 1}) {
                EXPECT_EQ(FindLinkChannelByName(ix, n, -9, type), WalkLinkChannel(n, std::nullopt, -9, type));
                for (double rx : {400.0, 400.0125})
                    for (double tx : {400.0, 405.0125, -1.0}) {
                        const ChannelRef ref{n, rx, tx};
                        EXPECT_EQ(FindLinkChannelByNameFreq(ix, ref, -9, type), WalkLinkChannel(n, ref, -9, type));
                        // The priority, scan-member and zone-member look-ups take no type, so they
                        // are checked once per ref, with type 0.
                        if (type != 0) continue;
                        const int walk = WalkLinkChannel(n, ref, -1, -1);
                        const bool named = walk >= 0 && RTrimNul(Data.CHTable[walk].Name.raw()) == RTrimNul(n) &&
                                           SameFreq(Data.CHTable[walk], rx, tx);
                        // The walk falls back to the first used channel, so the expected answer is
                        // walk + 2 only when that channel really has the name and both
                        // frequencies, and 0 otherwise: a true match at index 4 gives 6.
                        EXPECT_EQ(FindPriorityChannelByNameFreq(ix, ref), named ? walk + 2 : 0);
                        int zoneA = 0, zoneB = 0;
                        EXPECT_EQ(FindScanMemberByNameFreq(ix, &zoneA, ref), WalkScanMember(&zoneB, n, ref));
                        EXPECT_EQ(zoneA, zoneB);
                        for (int z = 0; z < kZoneCount; ++z)
                            EXPECT_EQ(FindZoneMemberByNameFreq(ix, z, ref, -4), WalkZoneMember(z, n, ref, -4));
                    }
            }
            // Channel names through TrimNul. A name with blanks in front is
            // trimmed as well, so that such a channel is found; the walk
            // would compare it untrimmed and find nothing.
            if (!n.startsWith(' ')) {
                int zoneA = 0, zoneB = 0;
                EXPECT_EQ(FindScanMemberByName(ix, &zoneA, n), WalkScanMember(&zoneB, n, std::nullopt)) << n.toStdString();
                EXPECT_EQ(zoneA, zoneB);
            }
            for (int z = 0; z < kZoneCount; ++z)
                EXPECT_EQ(FindZoneMemberByName(ix, z, n, -4), WalkZoneMember(z, n, std::nullopt, -4));
            EXPECT_EQ(FindGroupContactByName(ix, n), WalkGroupContact(n, std::nullopt));
            for (long number : {0L, 1L, 2L})
                EXPECT_EQ(FindGroupContactByNameNumber(ix, n, number), WalkGroupContact(n, number));
        }
    }
}

TEST_F(ListLinks, MemberCellsAndFrequencyTexts) {
    EXPECT_EQ(MemberNamePieces(" A |B||  |C", 3), (QStringList{"A", "B", "", "", "C"}));
    EXPECT_FALSE(MemberNamePieces("A|B|C|D", 3));
    EXPECT_EQ(MemberFreqPieces("438.5|x||439|-1", 3), (QStringList{"438.5", "x", "", "439", "-1"}));
    EXPECT_FALSE(MemberFreqPieces("1|2|3|x", 2));
    // Names and frequencies pair by position: an empty name drops its slot
    // with its frequencies, a piece that is no number leaves its member
    // without one, and every ref after the members is cleared.
    std::array<ChannelRef, 4> refs;
    refs[3] = {"stale", 1, 1};
    // The empty name drops its slot with "-1" and "-1", so three members remain. The long name is
    // cut to 16 characters, and C gets -1 for rx, since "x" is no number, and -1 for tx, since the
    // three tx pieces are used up by then.
    EXPECT_EQ(PairChannelMembers(refs, {"A", "", "ABCDEFGHIJKLMNOPQRS", "C"}, {"440", "-1", "442", "x"},
                                 {"445", "-1", "447"}),
              3);
    auto ref = [&refs](int k) {
        return refs[k].name + "@" + QString::number(refs[k].rx) + "/" + QString::number(refs[k].tx);
    };
    EXPECT_EQ(ref(0), "A@440/445");
    EXPECT_EQ(ref(1), "ABCDEFGHIJKLMNOP@442/447");
    EXPECT_EQ(ref(2), "C@-1/-1");
    EXPECT_EQ(ref(3), "@-1/-1");
    EXPECT_EQ(FreqNumberText(438.5), "438.5");
    EXPECT_EQ(FreqNumberText(439.0), "439");
    EXPECT_EQ(FreqNumberText(438.5125), "438.5125");
    // The sum carries floating-point noise, and the text still comes out as 400.95, so the noise
    // is rounded away and trailing zeros are dropped.
    EXPECT_EQ(FreqNumberText(400.0125 + 0.3125 * 3), "400.95");
    EXPECT_EQ(FreqNumberText(-1), "-1");
}

}  // namespace
