#pragma once
// What the pick lists of the dialogs offer: the items of the combo boxes that
// choose a record of another list, and the rows of the two list views
// (available records, members) of the zone, scan-list and roaming-zone
// editors. Records are visited from index 0 upward and only records in use
// are offered; names are read through RTrimNul. The widgets are filled by
// data/forms/fillers.h.
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "common/combostate.h"
#include "data/records.h"

// Channels whose type modulo 2 equals type; item data index + 1. A
// non-empty firstText comes first with item data 0.
PickItems ChannelPickItems(int type, const QString& firstText);
// As above, but type < 0 offers every channel in use, the item data is the
// channel's entry number, and the channel items are sorted by it.
PickItems ChannelComboItems(int type, const QString& firstText);
PickItems ZonePickItems();  // item data: the 0-based zone index
PickItems GroupListPickItems();   // text 20089, then the lists with members
PickItems ScanListPickItems();    // text 20089, then the scan lists
PickItems RadioIdPickItems();
PickItems DtmfIdItems();          // "1".."16" of the defined DTMF codes
PickItems TwoToneIdItems();       // "1".."24" of the 2-tone codes in use
PickItems FiveToneIdItems();      // "1".."100" of the 5-tone codes in use
PickItems RoamZonePickItems(const QString& firstText);

// One list-view row of record number n (index + 1): key "N"n, text n; first
// sub-item key "C"k with the record's name; second sub-item key "S"k with n
// as four digits, the column the editors sort by. k is n in the zone and
// roaming-zone editors, and the 0-based zone of the channel in the scan-list
// editor.
struct ListRow {
    QString Key, Text;
    QString NameKey, Name;
    QString SortKey, SortText;
    bool operator==(const ListRow&) const = default;
};
using ListRows = std::vector<ListRow>;

ListRow MakeListRow(int number, const QString& name, int group);
// True when no row has this text and this name (exact comparison).
bool NotInRows(const ListRows& rows, const QString& name, const QString& text);

struct MemberRows {
    ListRows Avail;
    ListRows Members;
};

// Every channel in use.
ListRows ZoneAvailRows();
// The zone's members in use, in member order and each once; the channels in
// use that are not members.
MemberRows ZoneMemberRows(const MemberList<kZoneMemberCount>& members);
// The channels of the zones in use, each once under the lowest zone that
// lists it, leaving out those among memberRows.
ListRows ScanAvailRows(const ListRows& memberRows);
// The members whose channel is in use and lies in a zone in use, each once,
// filed under that zone.
ListRows ScanMemberRows(const ScanMembers& members);
// Every roaming channel in use.
ListRows RoamAvailRows();
// The roaming channels in use among members 0..count-1, each once; the ones
// in use that are not among them.
MemberRows RoamMemberRows(int count, std::span<const int16_t> members);
