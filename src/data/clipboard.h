#pragma once
// The row clipboard of the main window's list grids: copy, cut, paste and
// delete one whole record of the list shown, with the reference upkeep each
// change needs. kind is the grid number (GridListIndex), rowNo the 1-based
// grid row; the record touched is index rowNo - 1 of the list's table. A row
// outside the table changes nothing. The per-list flags are ClipboardKind
// (data/gridstate.h); what each list does (its clipboard record, whether its
// rows are deleted and pasted, the upkeep that follows) is its entry in the
// list registry (data/listregistry.h).
#include "data/records.h"

// One record of each list that can be copied; the four message lists share
// one record. Records are copied whole, entry number and used flag included.
struct RowClipboardSet {
    CHInfo Channel;        // list 0
    PersonInfo Person;     // 1
    ZoneInfo Zone;         // 2
    ScanInfo Scan;         // 3
    CBInfo AddressBook;    // 4
    ContactInfo Contact;   // 5
    SMSInfo Message;       // 9, 10, 11, 12
    GCallInfo GroupList;   // 15
};
extern RowClipboardSet RowClipboard;

// Lists 0-5, 9-12 and 15: the record goes to the clipboard, in use or not.
void CopyGridRow(int kind, long rowNo);
// Copies (where the list has a clipboard record) and takes the record out of
// use. The only group contact stays in the list. False only for a row outside
// the table.
bool CutGridRow(int kind, long rowNo);
// Lists 0, 2, 3, 12 (from any message list) and 15: the clipboard record
// replaces row rowNo, takes its entry number and, for named lists, a name
// unique in its list. True when a record was pasted.
bool PasteGridRow(int kind, long rowNo);
// Takes the record out of use; the only group contact stays in the list.
void DeleteGridRow(int kind, long rowNo);
// Clears the flags of the four message lists.
void ClearSmsClipboard();
// The clipboard test of paste and of the row menu: true when a flag is set
// for grid `kind` or for a list that shares its clipboard record (any of the
// four message lists for a message list). False outside 0..18.
bool ClipboardHoldsRecordFor(int kind);
// True when contact `index` (0-based) is in use, a group contact, and no
// other group contact is in use.
bool IsOnlyGroupContact(long index);
