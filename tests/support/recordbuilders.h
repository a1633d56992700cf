#pragma once
// Builders of small data sets for the tests: each puts one used record into
// the working data (Data) with only the fields a test looks at, and returns it
// for further changes. Member lists take 0-based indexes.
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

#include "data/dataset.h"

namespace testdata {

// Members of a zone or roaming zone, the other slots empty (-1).
template <int N>
inline void SetMembers(MemberList<N>& list, std::initializer_list<int> members) {
    list.Members.fill(-1);
    int p = 0;
    for (int m : members) list.Members[static_cast<size_t>(p++)] = static_cast<int16_t>(m);
    list.Count = static_cast<int16_t>(p);
}

// A used channel at index i: its entry number, type and name, in no scan list
// and with no relinked contact.
inline CHInfo& Channel(int i, const QString& name, int type = 0) {
    CHInfo& c = Data.CHTable[i];
    c.EntryNo = static_cast<int16_t>(i + 1);
    c.Used = 1;
    c.ChType = static_cast<int16_t>(type);
    c.Name = name;
    c.ScanLists.fill(255);
    c.RelinkContact = -1;
    return c;
}

// A used zone with the given channels; channel A is the first member and
// channel B the second (A again with a single member).
inline ZoneInfo& Zone(int z, const QString& name, std::initializer_list<int> members) {
    ZoneInfo& zone = Data.ZoneTable[z];
    zone.EntryNo = static_cast<int16_t>(z + 1);
    zone.Used = 1;
    zone.Name = name;
    SetMembers(zone.Members, members);
    zone.ChannelA = zone.Members.Count > 0 ? zone.Members.Members[0] : 0;
    zone.ChannelB = zone.Members.Count > 1 ? zone.Members.Members[1] : zone.ChannelA;
    return zone;
}

// A used scan list; members as {channel, zone} pairs.
inline ScanInfo& Scan(int s, const QString& name, std::initializer_list<std::pair<int, int>> members) {
    ScanInfo& scan = Data.ScanTable[s];
    scan.EntryNo = static_cast<int16_t>(s + 1);
    scan.Used = 1;
    scan.Name = name;
    scan.Members.Channels.fill(-1);
    scan.Members.Zones.fill(-1);
    int p = 0;
    for (auto [ch, z] : members) {
        scan.Members.Channels[p] = static_cast<int16_t>(ch);
        scan.Members.Zones[p] = static_cast<int16_t>(z);
        ++p;
    }
    scan.Members.Count = static_cast<int16_t>(p);
    return scan;
}

// A used contact; call type 0 private, 1 group, 2 all call.
inline ContactInfo& Contact(int i, const QString& name, int number, int callType = 0) {
    ContactInfo& c = Data.ContactTable[i];
    c.EntryNo = i + 1;
    c.Used = 1;
    c.Name = name;
    c.Number = number;
    c.CallType = static_cast<int16_t>(callType);
    return c;
}

// A used receive group list with the given contacts.
inline GCallInfo& GroupList(int g, const QString& name, std::initializer_list<int> members) {
    GCallInfo& list = Data.GCallTable[g];
    list.EntryNo = static_cast<int16_t>(g + 1);
    list.Used = 1;
    list.Name = name;
    list.Members.fill(-1);
    int p = 0;
    for (int m : members) list.Members[p++] = m;
    list.Count = static_cast<int16_t>(p);
    return list;
}

// A used roaming channel.
inline WanderCHInfo& RoamChannel(int i, const QString& name, double rxMHz = 435, double txMHz = 436) {
    WanderCHInfo& c = Data.WanderCHTable[i];
    c.Used = 1;
    c.Name = name;
    c.RxFreq = rxMHz;
    c.TxFreq = txMHz;
    return c;
}

// A used roaming zone with the given roaming channels.
inline RomaZoneInfo& RoamZone(int z, const QString& name, std::initializer_list<int> members) {
    RomaZoneInfo& zone = Data.RomaZoneTable[z];
    zone.EntryNo = static_cast<int16_t>(z + 1);
    zone.Used = 1;
    zone.Name = name;
    SetMembers(zone.Members, members);
    return zone;
}

// A used radio ID.
inline PersonInfo& Radio(int i, const QString& name, int id) {
    PersonInfo& r = Data.PersonTable[i];
    r.EntryNo = static_cast<int16_t>(i + 1);
    r.Used = 1;
    r.Name = name;
    r.RadioId = id;
    return r;
}

// Members 0..count-1 of a zone, scan list ({channel, zone}) or group list.
inline std::vector<int> ZoneMembers(int z) {
    const ZoneInfo& zone = Data.ZoneTable[z];
    return {zone.Members.Members.begin(), zone.Members.Members.begin() + zone.Members.Count};
}
inline std::vector<std::pair<int, int>> ScanMembersOf(int s) {
    const ScanInfo& scan = Data.ScanTable[s];
    std::vector<std::pair<int, int>> out;
    for (int p = 0; p < scan.Members.Count; ++p) out.push_back({scan.Members.Channels[p], scan.Members.Zones[p]});
    return out;
}
inline std::vector<int> GroupMembers(int g) {
    const GCallInfo& list = Data.GCallTable[g];
    return {list.Members.begin(), list.Members.begin() + list.Count};
}

}  // namespace testdata
