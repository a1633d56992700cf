#pragma once
// Unique and default names of list records. A name is made unique within its
// list by a decimal counter at its end, inside the list's byte limit (bytes of
// the system ANSI code page, a double-byte character counting two).
#include <QString>

// Lists with a name test, by grid number (NameRule::Unique in the list
// registry, data/listregistry.h): 0 channels, 1 radio IDs, 2 zones, 3 scan
// lists, 5 contacts, 6 roaming zones, 7 roaming channels (16 bytes each) and
// 15 group lists (35). True when no record of that list other than
// index exceptIndex (0-based) is in use with the same name; names compare
// exactly after trailing spaces are removed and the text is cut at a NUL.
// Every other list number gives true.
bool IsNameFree(int kind, const QString& name, long exceptIndex);

// The name itself when free, else the name with its trailing digits replaced
// by the first counter value (1, 2, ...) that makes it free, dropping leading
// characters while it would exceed maxBytes.
QString GetUniqueName(int kind, long exceptIndex, const QString& name, int maxBytes);

// Replaces name with GetUniqueName(kind, exceptIndex, name, maxBytes).
void MakeUniqueName(int kind, QString& name, long exceptIndex, int maxBytes);

// Default names for record `index` (0-based), unique within their list.
QString DefaultChannelName(long index);      // "Channel 1"
QString DefaultRadioName(long index);        // "Radio 1"
QString DefaultZoneName(long index);         // "Zone 1"
QString DefaultScanListName(long index);     // "Scan List 1"
QString DefaultContactName(long index);      // "Contact 1", within the grid shown (EditListIndex)
QString DefaultGroupListName(long index);    // "Group List 1", 35 bytes
QString DefaultRoamZoneName(long index);     // "Roam Zone 1"
QString DefaultRoamChannelName(long index);  // "Roam Channel 1"
