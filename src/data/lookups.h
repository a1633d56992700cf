#pragma once
// Lookups over the working data (Data): the name of record n, the record
// with a given name or number, the name of a one-touch key, and the store-time
// tests whether a name, a number or a channel is already taken.
//
// Only records in use (used flag above 0) take part: a record not in use never
// matches, never clashes and has no name. Names are read through RTrimNul and
// the name given is trimmed the same way; the comparison is exact and
// case-sensitive, and leading spaces count. Every search walks its table from
// index 0 upward and takes the first match. An index outside its table gives
// the not-found value (-1, "" or the default given).
#include <QString>
#include <cstdint>
#include <optional>

struct CHInfo;

// Index to value. Indexes are 0-based except where a number is named.
QString GetChannelName(int index, const QString& defaultName);
double GetChannelRxFreq(int index);  // MHz as stored; -1 when not in use
double GetChannelTxFreq(int index);  // read back from its "#0.00000" text; -1
// Priority-channel value of a scan list: 0 text 2430, 1 text 10320, n >= 2
// the name of channel index n - 2 (defaultName when not in use).
QString GetScanSlotText(int value, const QString& defaultName);
QString GetRadioIdName(int index);
QString GetZoneName(int index);
QString GetScanListName(int index);
QString GetContactName(long index);
long GetContactNumber(long index);   // the call ID; -1 when not in use
// 1-based group-list number; text 20089 for 0 and for a list not in use.
QString GetGroupListName(int no);

// Value to index.
int FindChannelByName(const QString& name);
// Equal name and the same receive and transmit frequency texts.
int FindChannelByNameFreq(const QString& name, double rxMHz, double txMHz);
int FindZoneByName(const QString& name, int defaultIndex);
int FindScanListByName(const QString& name, int defaultIndex);
// The 1-based number of the list found.
int FindGroupListByName(const QString& name, int defaultNo);
// Not found: the lowest radio ID in use; defaultIndex only when none is.
int FindRadioIdByName(const QString& name, int defaultIndex);
// Equal name and, when number > 0, that call ID. Not found: the lowest
// contact in use when useFirst != 0 and one is; else defaultIndex.
long FindContact(const QString& name, long defaultIndex, int useFirst, long number);
// The first contact in use with that call ID, whatever its call type; -1.
long FindContactByNumber(long number);
// The lowest zone in use that lists the channel among its members; -1, also
// when the channel itself is not in use.
int FindZoneOfChannel(int channelIndex);

// Uniqueness tests; each skips record `index` (0-based, the record being
// stored) and returns true when nothing clashes.
// kind is the grid number; its list's entry in the list registry says which
// names and numbers it keeps apart (data/listregistry.h).
// Names: 0 channels, 1 radio IDs, 2 zones, 3 scan lists, 4 address book,
// 5 contacts, 6 roaming zones, 7 roaming channels, 15 group lists; any
// other kind gives true.
bool IsNameUnique(long index, int kind, const QString& name);
// Numbers: kind 1 radio IDs, 5 contacts (a clash needs the same call type),
// 4 address book (compared as text, need not be numeric). For kinds other
// than 4 a text that is not numeric, or outside the 32-bit range, counts as a
// clash.
bool IsNumberUnique(long index, int kind, const QString& text, int callType);
// False when another channel in use has this name and the receive and
// transmit frequency texts of rec.
bool IsChannelUnique(long index, const QString& name, const CHInfo& rec);

// Text routines.
// One-touch key 1..18: 1-6 texts 30062-30067, 7-16 text 30304 + "0".."9",
// 17 text 30304 + "*", 18 text 30304 + "#"; any other "".
QString GetKeyName(long keyNo);
// The first n characters of RTrimNul(text).
QString GetLeftText(const QString& text, int n);
QString LongToStr(long value);
// RTrimNul(text) as a 32-bit number, zero-padded to at least `digits`
// digits; "" when it is not numeric or outside the 32-bit range.
QString FormatNumText(const QString& text, int digits);

// The numeric test of the number entries: a numeric text rounded to the
// nearest integer (halves to even); nullopt when not numeric or outside the
// 32-bit range.
std::optional<int32_t> NumTextToInt32(const QString& text);
