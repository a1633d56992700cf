/*
 * Keeps the references between the global Data tables consistent after a channel, zone, scan list,
 * group list, contact, radio ID or tone code is added, removed, reordered or changed. The Check
 * functions test an index against its table and return it unchanged, a fallback entry or a
 * sentinel. The Remove functions close the gap a member leaves and take a list out of use once it
 * is empty. The Update functions run after an entry changes, repair whatever named it and redraw a
 * grid, and they cascade: removing a channel can empty zones and scan lists, which then runs the
 * zone and scan-list upkeep. The Map functions turn the contact slot numbers of a radio read into
 * contact table indices.
 */
#include "data/refs.h"

#include <algorithm>

#include "data/dataset.h"
#include "data/lookups.h"
#include "platform/ui.h"

namespace {

// Grid numbers passed to ReShowGridData.
constexpr int kGridChannels = 0;
constexpr int kGridZones = 2;
constexpr int kGridGroupLists = 15;
// Marks an empty byte in a channel's ScanLists and is what CheckScanListNo returns for a bad list.
constexpr int kNoScanList = 255;

// The general option that holds the current zone, the alarm settings that
// hold the alarm code and the two alarm channels.
int16_t& CurrentZone() { return Data.SettingsData.OptionSet.CurrentZone; }
int16_t& AlarmCodeKind() { return Data.SettingsData.AlertSet.AnalogIdType; }
int16_t& AlarmCodeIndex() { return Data.SettingsData.AlertSet.AnalogIdCode; }
// Type 0 gives the analog alarm channel; any other type gives the digital one.
int16_t& AlarmChannel(int type) {
    AlertSet& a = Data.SettingsData.AlertSet;
    return type == 0 ? a.AnalogChannel : a.DigitalChannel;
}

// Member counts as far as they can be trusted: a damaged count never makes a
// walk leave its array.
int Clamp(int count, int capacity) { return std::clamp(count, 0, capacity); }
int ZoneCount(const ZoneInfo& z) { return Clamp(z.Members.Count, kZoneMemberCount); }
int ScanCount(const ScanInfo& s) { return Clamp(s.Members.Count, kScanMemberCount); }
int GroupCount(const GCallInfo& g) { return Clamp(g.Count, kGCallMemberCount); }

bool ChannelUsed(int index) { return index >= 0 && index < kChannelCount && Data.CHTable[index].Used > 0; }

// A negative type matches any used channel; otherwise ChType parity must equal type, so 0 matches
// even types and 1 odd ones.
bool IsChannelOfType(int index, int type) {
    if (!ChannelUsed(index)) return false;
    return type < 0 || Data.CHTable[index].ChType % 2 == type;
}

// A snapshot taken before members are removed, so that AnyWentOut can tell which lists emptied
// since.
std::array<bool, kScanCount> ScanListsInUse() {
    std::array<bool, kScanCount> out{};
    for (int s = 0; s < kScanCount; ++s) out[s] = Data.ScanTable[s].Used > 0;
    return out;
}

// True when a list that was in use before is out of use now.
bool AnyWentOut(const std::array<bool, kScanCount>& before) {
    for (int s = 0; s < kScanCount; ++s)
        if (before[s] && Data.ScanTable[s].Used <= 0) return true;
    return false;
}

// Code slots run from 1 to count and slot k is written as k - 1 + base. With base 1, slots 2 and 4
// used and value 3, the written values are 2 and 4, so 3 fails and the result is 2 when useFirst
// is set, else 0. When no slot is used the result is 0.
template <class Used>
int CheckCode(int value, int base, int useFirst, int count, Used used) {
    int first = -1;
    for (int k = 1; k <= count; ++k) {
        if (!used(k)) continue;
        const int written = k - 1 + base;
        if (first < 0) first = written;
        if (written == value) return value;
    }
    return useFirst != 0 && first >= 0 ? first : 0;
}

void Redraw(int grid) { platform::Views().ReShowGridData(grid); }

}  // namespace

// ---------------------------------------------------------------------------
// Checks, counts and member removal
// ---------------------------------------------------------------------------

int CheckChannelOfType(int channelIndex, int type) {
    // Falls back to the first used channel of the type; with none, 0 is returned even if channel 0
    // does not match.
    if (IsChannelOfType(channelIndex, type)) return channelIndex;
    for (int i = 0; i < kChannelCount; ++i)
        if (IsChannelOfType(i, type)) return i;
    return 0;
}

// Zones are 0-based; the fallback is the first used zone, then 0.
int CheckZoneNo(int zone) {
    if (zone >= 0 && zone < kZoneCount && Data.ZoneTable[zone].Used > 0) return zone;
    for (int z = 0; z < kZoneCount; ++z)
        if (Data.ZoneTable[z].Used > 0) return z;
    return 0;
}

// No fallback: a bad or unused list becomes kNoScanList.
int CheckScanListNo(int index) {
    return index >= 0 && index < kScanCount && Data.ScanTable[index].Used > 0 ? index : kNoScanList;
}

// Group lists are numbered from 1 with 0 meaning none, so number no lives at GCallTable[no - 1].
int CheckGroupListNo(int no) {
    return no >= 1 && no <= kGCallCount && Data.GCallTable[no - 1].Used > 0 ? no : 0;
}

int CheckDtmfId(int value, int base, int useFirst) {
    // A DTMF code counts as used when it has a length; the two-tone and five-tone codes use their
    // Used flag.
    const auto& codes = Data.SettingsData.DTMFSet.Codes;
    return CheckCode(value, base, useFirst, static_cast<int>(codes.size()),
                     [&](int k) { return codes[k - 1].Length > 0; });
}

int CheckTwoToneId(int value, int base, int useFirst) {
    const auto& codes = Data.SettingsData.TwoToneSet.Codes;
    return CheckCode(value, base, useFirst, static_cast<int>(codes.size()),
                     [&](int k) { return codes[k - 1].Used > 0; });
}

int CheckFiveToneId(int value, int base, int useFirst) {
    const auto& codes = Data.SettingsData.FiveToneSet.Codes;
    return CheckCode(value, base, useFirst, static_cast<int>(codes.size()),
                     [&](int k) { return codes[k - 1].Used > 0; });
}

// Quick call codes are 1-based and an invalid one becomes 0, not the first used code; signal types
// other than 1 to 3 pass through unchanged.
int CheckQuickCallCode(int signalType, int codeNo) {
    switch (signalType) {
    case 1: return CheckDtmfId(codeNo, 1, 0);
    case 2: return CheckTwoToneId(codeNo, 1, 0);
    case 3: return CheckFiveToneId(codeNo, 1, 0);
    default: return codeNo;
    }
}

// Channel codes are 0-based and fall back to the first used code of their kind.
void CheckChannelCodes(CHInfo& ch) {
    ch.DtmfCode = static_cast<int16_t>(CheckDtmfId(ch.DtmfCode, 0, 1));
    ch.TwoToneCode = static_cast<int16_t>(CheckTwoToneId(ch.TwoToneCode, 0, 1));
    ch.FiveToneCode = static_cast<int16_t>(CheckFiveToneId(ch.FiveToneCode, 0, 1));
}

// Call type 1 maps to 0, 2 to 2 and anything else to 1; UpdateContactRefs writes the result plus
// one into a key's CallAction.
int ContactTypeToOneKeyType(int callType) {
    if (callType == 1) return 0;
    if (callType == 2) return 2;
    return 1;
}

int SwapIndex(int v, int a, int b) {
    if (v == a) return b;
    if (v == b) return a;
    return v;
}

int CountUsedContacts() {
    int n = 0;
    for (const ContactInfo& c : Data.ContactTable) n += c.Used > 0 ? 1 : 0;
    return n;
}

int CountUsedRadioIds() {
    int n = 0;
    for (const PersonInfo& r : Data.PersonTable) n += r.Used > 0 ? 1 : 0;
    return n;
}

int FirstUsedContact() {
    for (int i = 0; i < kContactCount; ++i)
        if (Data.ContactTable[i].Used > 0) return i;
    return -1;
}

int FirstUsedRadioId() {
    for (int i = 0; i < kPersonCount; ++i)
        if (Data.PersonTable[i].Used > 0) return i;
    return -1;
}

// Later members shift down one place; the slot past the new count keeps its old value. Members
// [5,7,9] with pos 0 become [7,9,9] with count 2.
void RemoveZoneMember(int zone, int pos) {
    if (zone < 0 || zone >= kZoneCount) return;
    ZoneInfo& z = Data.ZoneTable[zone];
    if (z.Used <= 0) return;
    const int count = ZoneCount(z);
    if (pos < 0 || pos >= count) return;
    auto& m = z.Members.Members;
    std::copy(m.begin() + pos + 1, m.begin() + count, m.begin() + pos);
    z.Members.Count = static_cast<int16_t>(count - 1);
    if (z.Members.Count <= 0) z.Used = 0;
}

// Channels and Zones are parallel arrays, so both shift together to keep each member's zone beside
// its channel.
void RemoveScanMember(int scan, int pos) {
    if (scan < 0 || scan >= kScanCount) return;
    ScanInfo& s = Data.ScanTable[scan];
    if (s.Used <= 0) return;
    const int count = ScanCount(s);
    if (pos < 0 || pos >= count) return;
    auto& ch = s.Members.Channels;
    auto& zn = s.Members.Zones;
    std::copy(ch.begin() + pos + 1, ch.begin() + count, ch.begin() + pos);
    std::copy(zn.begin() + pos + 1, zn.begin() + count, zn.begin() + pos);
    s.Members.Count = static_cast<int16_t>(count - 1);
    if (s.Members.Count <= 0) s.Used = 0;
}

// Only the first match within the count is removed. The list goes out of use whenever its stored
// count is zero or less, even if the contact was not in it.
void RemoveGroupListMember(long contactIndex, int list) {
    if (list < 0 || list >= kGCallCount) return;
    GCallInfo& g = Data.GCallTable[list];
    if (g.Used <= 0) return;
    const int count = GroupCount(g);
    auto& m = g.Members;
    const auto end = m.begin() + count;
    const auto at = std::find(m.begin(), end, static_cast<int32_t>(contactIndex));
    if (at != end) {
        std::copy(at + 1, end, at);
        g.Count = static_cast<int16_t>(count - 1);
    }
    if (g.Count <= 0) g.Used = 0;
}

void RemoveContactFromGroupLists(long contactIndex) {
    for (int g = 0; g < kGCallCount; ++g) RemoveGroupListMember(contactIndex, g);
}

// A priority of 2 or more names channel index value - 2 and is cleared when that channel is no
// longer a member; smaller values are left alone. Unused lists clear both priorities.
void UpdateScanPriorityRefs() {
    for (ScanInfo& s : Data.ScanTable) {
        if (s.Used <= 0) {
            s.Options.Priority1 = 0;
            s.Options.Priority2 = 0;
            continue;
        }
        const auto first = s.Members.Channels.begin();
        const auto last = first + ScanCount(s);
        for (int16_t* p : {&s.Options.Priority1, &s.Options.Priority2}) {
            if (*p >= 2 && std::find(first, last, static_cast<int16_t>(*p - 2)) == last) *p = 0;
        }
    }
}

// ---------------------------------------------------------------------------
// Upkeep after a change
// ---------------------------------------------------------------------------

void UpdateChannelRefs(long channelNo, int oldUsed) {
    // The alarm channels are repaired on every call, even when channelNo is out of range or its
    // state did not change.
    AlarmChannel(0) = static_cast<int16_t>(CheckChannelOfType(AlarmChannel(0), 0));
    AlarmChannel(1) = static_cast<int16_t>(CheckChannelOfType(AlarmChannel(1), 1));

    // channelNo is 1-based; c is the table index.
    if (channelNo < 1 || channelNo > kChannelCount) return;
    const int c = static_cast<int>(channelNo - 1);
    const int used = Data.CHTable[c].Used;
    if (used == oldUsed) return;

    // A channel coming into use skips the removal and only has the scan priorities rechecked.
    if (used <= 0) {
        // The channel went out of use: it leaves every zone and scan list.
        bool zoneWentOut = false;
        for (int zi = 0; zi < kZoneCount; ++zi) {
            ZoneInfo& z = Data.ZoneTable[zi];
            if (z.Used <= 0) continue;
            const auto& m = z.Members.Members;
            const int count = ZoneCount(z);
            const auto at = std::find(m.begin(), m.begin() + count, static_cast<int16_t>(c));
            if (at != m.begin() + count) {
                RemoveZoneMember(zi, static_cast<int>(at - m.begin()));
                // Only zones emptied by this removal are counted.
                zoneWentOut = zoneWentOut || z.Used <= 0;
            }
            const int left = ZoneCount(z);
            // m already holds the shifted members, and this also repairs zones whose A or B
            // channel was c without listing it. Members [4,6,8] losing 4 become [6,8]; A was 4 and
            // becomes 6, B was 4 and becomes 8. In an emptied zone, A stays and B copies it.
            if (z.ChannelA == c && left > 0) z.ChannelA = m[0];
            if (z.ChannelB == c) {
                z.ChannelB = z.ChannelA;
                for (int p = 0; p < left; ++p) {
                    if (m[p] != z.ChannelA) {
                        z.ChannelB = m[p];
                        break;
                    }
                }
            }
        }
        const std::array<bool, kScanCount> scanBefore = ScanListsInUse();
        for (int si = 0; si < kScanCount; ++si) {
            ScanInfo& s = Data.ScanTable[si];
            if (s.Used <= 0) continue;
            const auto& ch = s.Members.Channels;
            const int count = ScanCount(s);
            const auto at = std::find(ch.begin(), ch.begin() + count, static_cast<int16_t>(c));
            if (at != ch.begin() + count) RemoveScanMember(si, static_cast<int>(at - ch.begin()));
        }
        // A zone or scan list emptied above goes out of use; what named it is
        // repaired as after any other zone or scan-list change.
        if (zoneWentOut) UpdateZoneRefs();
        if (AnyWentOut(scanBefore)) UpdateScanListRefs();
    }
    // Runs whether the channel went out of use or came into use.
    UpdateScanPriorityRefs();
    Redraw(kGridZones);
}

void UpdateRadioIdRefs(long radioNo, int oldUsed) {
    if (radioNo < 1 || radioNo > kPersonCount) return;
    const int r = static_cast<int>(radioNo - 1);
    const int used = Data.PersonTable[r].Used;
    if (used == oldUsed) return;
    if (used > 0) {
        // Only the first radio ID to come into use is pushed onto every used channel; when others
        // already exist, channels keep theirs.
        if (CountUsedRadioIds() > 1) return;
        for (CHInfo& ch : Data.CHTable)
            if (ch.Used > 0) ch.RadioId = static_cast<int16_t>(r);
    } else {
        // Channels on the radio ID that went away move to the first one still used; with none
        // left, nothing changes and no redraw happens.
        const int f = FirstUsedRadioId();
        if (f < 0) return;
        for (CHInfo& ch : Data.CHTable)
            if (ch.Used > 0 && ch.RadioId == r) ch.RadioId = static_cast<int16_t>(f);
    }
    Redraw(kGridChannels);
}

void UpdateContactRefs(long contactNo, int oldUsed, int oldCallType) {
    if (contactNo < 1 || contactNo > kContactCount) return;
    const int k = static_cast<int>(contactNo - 1);
    const ContactInfo& contact = Data.ContactTable[k];
    const int used = contact.Used;
    const int callType = contact.CallType;

    // Group lists hold only contacts of call type 1, so a contact that leaves that type or goes
    // out of use is taken out of every list. The channels' receive lists are then rechecked
    // because lists may have emptied.
    if (oldUsed > 0 && oldCallType == 1 && (used <= 0 || callType != 1)) {
        RemoveContactFromGroupLists(k);
        UpdateGroupListRefs(-1);
        Redraw(kGridGroupLists);
    }

    // This runs even when only the call type changed, before the early return on an unchanged
    // Used.
    if (oldUsed > 0) {
        for (OneKeyInfo& key : Data.SettingsData.OneKeySet.OneKeys) {
            // Keys of call type 2 name contacts by 1-based number, the same as contactNo.
            if (key.CallType != 2 || key.CallTarget != contactNo) continue;
            if (used <= 0) {
                key.CallTarget = 0;
            } else if (callType != oldCallType) {
                // A new call type 2 gives t = 2, so an action in 1..3 becomes 3; an action in 7..9
                // takes the same value unless t is 1.
                const int t = ContactTypeToOneKeyType(callType);
                if (key.CallAction >= 1 && key.CallAction <= 3)
                    key.CallAction = static_cast<int16_t>(t + 1);
                else if (key.CallAction >= 7 && key.CallAction <= 9 && t != 1)
                    key.CallAction = static_cast<int16_t>(t + 1);
            }
        }
    }

    if (used == oldUsed) return;
    if (used > 0) {
        // The same first-in and fallback pattern as radio IDs, with 0-based contact indices on the
        // channels.
        if (CountUsedContacts() > 1) return;
        for (CHInfo& ch : Data.CHTable)
            if (ch.Used > 0) ch.Contact = k;
    } else {
        const int f = FirstUsedContact();
        if (f < 0) return;
        for (CHInfo& ch : Data.CHTable)
            if (ch.Used > 0 && ch.Contact == k) ch.Contact = f;
    }
    Redraw(kGridChannels);
}

void UpdateGroupListRefs(int refresh) {
    for (CHInfo& ch : Data.CHTable)
        if (ch.Used > 0) ch.RxGroupList = static_cast<int16_t>(CheckGroupListNo(ch.RxGroupList));
    // A nonzero refresh redraws the channel grid; callers that redraw it themselves pass 0.
    if (refresh != 0) Redraw(kGridChannels);
}

void UpdateScanListRefs() {
    for (CHInfo& ch : Data.CHTable) {
        if (ch.Used <= 0) continue;
        // Valid lists are kept in order and the rest filled with kNoScanList. With list 3 out of
        // use and list 1 used, [3,255,1] becomes [1,255,255].
        size_t kept = 0;
        for (uint8_t b : ch.ScanLists)
            if (CheckScanListNo(b) != kNoScanList) ch.ScanLists[kept++] = b;
        for (size_t p = kept; p < ch.ScanLists.size(); ++p) ch.ScanLists[p] = kNoScanList;
    }
}

void UpdateZoneRefs() {
    CurrentZone() = static_cast<int16_t>(CheckZoneNo(CurrentZone()));
    // Each scan member's zone is derived again from its channel, so it follows zone changes.
    for (ScanInfo& s : Data.ScanTable) {
        const int count = ScanCount(s);
        for (int p = 0; p < count; ++p)
            s.Members.Zones[p] = static_cast<int16_t>(FindZoneOfChannel(s.Members.Channels[p]));
    }
    const std::array<bool, kScanCount> scanBefore = ScanListsInUse();
    bool removed = false;
    for (int si = 0; si < kScanCount; ++si) {
        ScanInfo& s = Data.ScanTable[si];
        // Walks backwards so the shift after a removal does not skip a member. The Used test stops
        // removal once the last member has emptied the list.
        for (int p = ScanCount(s) - 1; p >= 0; --p) {
            if (s.Members.Zones[p] == -1 && s.Used > 0) {
                RemoveScanMember(si, p);
                removed = true;
            }
        }
    }
    // Members left the scan lists: their priority channels and the channels
    // that named a list now emptied are repaired too.
    if (removed) {
        UpdateScanPriorityRefs();
        if (AnyWentOut(scanBefore)) UpdateScanListRefs();
    }
}

// Applies a swap of two zones to every stored zone number, leaving the others as they are.
void SwapZoneRefs(int zoneA, int zoneB) {
    CurrentZone() = static_cast<int16_t>(SwapIndex(CurrentZone(), zoneA, zoneB));
    for (ScanInfo& s : Data.ScanTable) {
        const int count = ScanCount(s);
        for (int p = 0; p < count; ++p)
            s.Members.Zones[p] = static_cast<int16_t>(SwapIndex(s.Members.Zones[p], zoneA, zoneB));
    }
}

void UpdateToneRefs() {
    for (CHInfo& ch : Data.CHTable) {
        if (ch.Used <= 0) continue;
        CheckChannelCodes(ch);
        const int n = ch.TwoToneDecodeNo;
        // Decode numbers are 1-based with 0 meaning none; a number past the table or naming an
        // unused entry is cleared.
        if (n > kTwoToneDecodeCount || (n > 0 && Data.TwoToneDecode[n - 1].Used < 1)) ch.TwoToneDecodeNo = 0;
    }
    // Alarm code kind 1 is checked against the DTMF codes and kind 2 against the five-tone codes;
    // other kinds are left unchanged.
    if (AlarmCodeKind() == 1)
        AlarmCodeIndex() = static_cast<int16_t>(CheckDtmfId(AlarmCodeIndex(), 0, 1));
    else if (AlarmCodeKind() == 2)
        AlarmCodeIndex() = static_cast<int16_t>(CheckFiveToneId(AlarmCodeIndex(), 0, 1));
    for (QuickCallInfo& q : Data.SettingsData.OneKeySet.QuickCalls)
        q.CodeNo = static_cast<int16_t>(CheckQuickCallCode(q.SignalType, q.CodeNo));
    Redraw(kGridChannels);
}

// ---------------------------------------------------------------------------
// Contact slots of a radio read
// ---------------------------------------------------------------------------

void MapRadioContactRefs(long radioSlot, long contactIndex) {
    // Clearing RelinkContact to -1 marks the channel as already linked. One-key targets are
    // 1-based, so slot r is matched as r + 1; group members hold the slot itself.
    for (CHInfo& ch : Data.CHTable) {
        if (ch.Used > 0 && ch.RelinkContact == radioSlot) {
            ch.RelinkContact = -1;
            ch.Contact = static_cast<int32_t>(contactIndex);
        }
    }
    for (OneKeyInfo& key : Data.SettingsData.OneKeySet.OneKeys)
        if (key.CallType == 2 && key.CallTarget == radioSlot + 1)
            key.CallTarget = static_cast<int32_t>(contactIndex + 1);
    for (GCallInfo& g : Data.GCallTable) {
        if (g.Used <= 0) continue;
        const int count = GroupCount(g);
        for (int p = 0; p < count; ++p)
            if (g.Members[p] == radioSlot) g.Members[p] = static_cast<int32_t>(contactIndex);
    }
}

// map[r] is the contact index the read gave radio slot r. Channels whose slot has no index keep
// their RelinkContact, and keys whose target has no index are cleared to 0.
void MapAllRadioContactRefs(const std::vector<int32_t>& map) {
    // The contact index of slot r; -1 when the read placed none.
    auto indexOf = [&](int64_t r) -> int32_t {
        if (r < 0 || r >= static_cast<int64_t>(map.size())) return -1;
        const int32_t i = map[static_cast<size_t>(r)];
        return i >= 0 && i < kContactCount ? i : -1;
    };
    for (CHInfo& ch : Data.CHTable) {
        if (ch.Used <= 0 || ch.RelinkContact < 0) continue;
        const int32_t i = indexOf(ch.RelinkContact);
        if (i < 0) continue;
        ch.RelinkContact = -1;
        ch.Contact = i;
    }
    for (OneKeyInfo& key : Data.SettingsData.OneKeySet.OneKeys) {
        if (key.CallType != 2 || key.CallTarget <= 0) continue;
        const int32_t i = indexOf(static_cast<int64_t>(key.CallTarget) - 1);
        key.CallTarget = i < 0 ? 0 : i + 1;
    }
    bool listWentOut = false;
    for (GCallInfo& g : Data.GCallTable) {
        if (g.Used <= 0) continue;
        const int count = GroupCount(g);
        int kept = 0;
        // Unmapped members are dropped and the list compacted, with the tail set to -1. Members
        // [4,9,2] with slot 9 unmapped become the indices of slots 4 and 2, then -1, with count 2.
        for (int p = 0; p < count; ++p) {
            const int32_t i = indexOf(g.Members[p]);
            if (i >= 0) g.Members[kept++] = i;
        }
        for (int p = kept; p < count; ++p) g.Members[p] = -1;
        g.Count = static_cast<int16_t>(kept);
        // Only a list that lost all its members goes out; a list the radio
        // holds without members stays in use.
        if (kept == 0 && count > 0) {
            g.Used = 0;
            listWentOut = true;
        }
    }
    if (listWentOut) UpdateGroupListRefs(0);
}
