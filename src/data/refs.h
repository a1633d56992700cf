#pragma once
// Reference upkeep over the working data (Data): after a record was stored,
// deleted, cut, pasted, changed its kind or moved, every reference to it in
// the other lists and in the settings records is repaired, so that nothing
// keeps pointing at a record that is not in use. Grids whose rows change are
// redrawn through platform::Views().
//
// Numbers of changed records are 1-based as the grids show them; the caller
// has already stored the record's new state and passes its used flag (and,
// for contacts, its call type) as they were before the change.
#include <cstdint>
#include <vector>

struct CHInfo;

// Upkeep after a change.
void UpdateChannelRefs(long channelNo, int oldUsed);
void UpdateRadioIdRefs(long radioNo, int oldUsed);
void UpdateContactRefs(long contactNo, int oldUsed, int oldCallType);
void UpdateGroupListRefs(int refresh);  // refresh != 0 redraws the channel grid
void UpdateScanListRefs();
void UpdateZoneRefs();
void UpdateToneRefs();
// After the zones with 0-based indexes zoneA and zoneB exchanged places.
void SwapZoneRefs(int zoneA, int zoneB);

// After the contact the radio keeps in slot radioSlot was placed at table
// index contactIndex. Re-points in place: use it for a single contact only,
// as a value already re-pointed may equal a later contact's slot number.
void MapRadioContactRefs(long radioSlot, long contactIndex);

// Re-points every contact reference left by a radio read once, after all
// contacts were placed. map[r] is the table index of the contact the radio
// keeps in slot r, -1 (or no entry) when the read placed none. A channel whose contact to re-link names a mapped slot
// gets that contact (the re-link field becomes -1; unmapped slots stay to
// re-link); each member of a group list in use is re-pointed from the slot
// it held, and removed when its slot maps to no contact (a list that had
// members and lost them all goes out of use and channels naming it get none;
// a list read without members stays in use); a one-touch key of kind 2
// targets the mapped contact, or nothing (0) when its slot maps to none.
void MapAllRadioContactRefs(const std::vector<int32_t>& map);

// Checks that return a repaired value.
// type 0 or 1: channels whose type modulo 2 is type; -1 any channel in use.
int CheckChannelOfType(int channelIndex, int type);
int CheckZoneNo(int zone);
int CheckScanListNo(int index);   // index, or 255 when that list is not in use
int CheckGroupListNo(int no);     // 1-based; 0 when not in use or out of range
// Code checks over the 16 DTMF, 24 2-tone and 100 5-tone codes; code k
// (1-based) is written as k - 1 + base. value when it names a code in use;
// else the first code in use when useFirst != 0; else 0.
int CheckDtmfId(int value, int base, int useFirst);
int CheckTwoToneId(int value, int base, int useFirst);
int CheckFiveToneId(int value, int base, int useFirst);
// A quick call's 1-based code number when its signalling (1 DTMF, 2 2-tone,
// 3 5-tone) has that code in use, else 0; other signalling keeps it.
int CheckQuickCallCode(int signalType, int codeNo);
// A channel's DTMF, 2-tone and 5-tone code indexes: each names a code in use,
// else the first code in use, else 0.
void CheckChannelCodes(CHInfo& ch);
// Contact call type (0 private, 1 group, 2 all call) -> the one-touch call
// type index (0 group, 1 private, 2 all call).
int ContactTypeToOneKeyType(int callType);

// Member removal, counts.
int SwapIndex(int v, int a, int b);
int CountUsedContacts();
int CountUsedRadioIds();
int FirstUsedContact();   // -1 when none
int FirstUsedRadioId();   // -1 when none
// Remove member pos of a zone (scan list, both of its slots); the later
// members move down, the freed last slot keeps its value; a list left with no
// member goes out of use. Nothing happens for a list not in use.
void RemoveZoneMember(int zone, int pos);
void RemoveScanMember(int scan, int pos);
// Removes the first member equal to contactIndex from group list `list`
// (0-based); a list in use left with no member goes out of use.
void RemoveGroupListMember(long contactIndex, int list);
void RemoveContactFromGroupLists(long contactIndex);
// Priority channels of every scan list: 0 for lists not in use; a channel
// value (2 or more) that names no member of its list becomes 0.
void UpdateScanPriorityRefs();
