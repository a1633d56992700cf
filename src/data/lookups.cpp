/*
 * Answers questions about the working data set Data: the name, number or frequency of a record,
 * the record holding a name or number, and whether a name or number is already taken. A record
 * takes part only while its used flag is above 0; UsedAt applies that rule and also turns an index
 * outside the table into nullptr. Name searches for channels, zones, scan lists, group lists and
 * radio IDs go through the list registry's tables. Contact, channel-with-frequency and
 * zone-membership searches walk their tables directly from index 0. The uniqueness tests take each
 * list's name rule and number test from its registry entry, found by grid number.
 */
#include "data/lookups.h"

#include <algorithm>
#include <cmath>

#include "common/langtext.h"
#include "common/formatters.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/listregistry.h"

namespace {

// Language-text number returned by GetGroupListName for group-list number 0 and for a list not in
// use.
constexpr long kTextNone = 20089;

template <class T, int N>
const T* UsedAt(const Table<T, N>& table, long index) {
    // A negative index also lands here; for example, GetGroupListName(0) asks for index -1 and so
    // falls back to its "none" text.
    if (index < 0 || index >= N) return nullptr;
    const T& r = table[static_cast<int>(index)];
    // A used flag of 0 or below counts as not in use, just as in every loop of this file.
    return r.Used > 0 ? &r : nullptr;
}

// The trimmed name of a record in use; def when none.
template <class T, int N>
QString UsedName(const Table<T, N>& table, long index, const QString& def = QString()) {
    const T* r = UsedAt(table, index);
    return r ? RTrimNul(r->Name.raw()) : def;
}

// Index of the first record in use of list `kind` whose trimmed name equals
// name; -1.
int FindByName(ListKind kind, const QString& name) { return ListOf(kind).table->FindByName(Data, name); }

// Channel transmit values are rebuilt from receive frequency, offset direction and offset.
// GetChannelTxFreq, FindChannelByNameFreq and IsChannelUnique all read this text, not a stored
// transmit field.
QString ChannelTxText(const CHInfo& c) { return GetTxFreqStr(c.RxFreq, c.OffsetDir, c.Offset); }

}  // namespace

// Rounds half to even, so "2.5" gives 2, "3.5" gives 4 and "-0.5" gives 0. The range test is
// written negated so that a NaN, which fails every comparison, is also rejected.
std::optional<int32_t> NumTextToInt32(const QString& text) {
    bool ok = false;
    const double v = ToDouble(text, &ok);
    if (!ok) return std::nullopt;
    const double r = RoundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
    return static_cast<int32_t>(r);
}

QString GetChannelName(int index, const QString& defaultName) { return UsedName(Data.CHTable, index, defaultName); }

double GetChannelRxFreq(int index) {
    const CHInfo* c = UsedAt(Data.CHTable, index);
    return c ? c->RxFreq : -1;
}

// The transmit frequency is parsed back from its text, so text that does not parse gives -1, the
// same as a channel not in use.
double GetChannelTxFreq(int index) {
    const CHInfo* c = UsedAt(Data.CHTable, index);
    if (!c) return -1;
    bool ok = false;
    const double v = ToDouble(ChannelTxText(*c), &ok);
    return ok ? v : -1;
}

QString GetScanSlotText(int value, const QString& defaultName) {
    if (value == 0) return GetLangText(2430);
    if (value == 1) return GetLangText(10320);
    // Values from 2 upward are channel indexes offset by two; value 2 names channel index 0.
    return GetChannelName(value - 2, defaultName);
}

QString GetRadioIdName(int index) { return UsedName(Data.PersonTable, index); }
QString GetZoneName(int index) { return UsedName(Data.ZoneTable, index); }
QString GetScanListName(int index) { return UsedName(Data.ScanTable, index); }
QString GetContactName(long index) { return UsedName(Data.ContactTable, index); }

long GetContactNumber(long index) {
    const ContactInfo* c = UsedAt(Data.ContactTable, index);
    return c ? c->Number : -1;
}

QString GetGroupListName(int no) {
    // The number is widened to long before 1 is subtracted, and group-list number 1 reads table
    // index 0.
    const GCallInfo* g = UsedAt(Data.GCallTable, static_cast<long>(no) - 1);
    return g ? RTrimNul(g->Name.raw()) : GetLangText(kTextNone);
}

int FindChannelByName(const QString& name) { return FindByName(ListKind::Channels, name); }

// The name and both frequencies are compared as formatted text, so frequencies that format alike
// match. The wanted texts are built once, before the loop.
int FindChannelByNameFreq(const QString& name, double rxMHz, double txMHz) {
    const QString want = RTrimNul(name);
    const QString rx = FormatFreq(rxMHz);
    const QString tx = FormatFreq(txMHz);
    for (int i = 0; i < kChannelCount; ++i) {
        const CHInfo& c = Data.CHTable[i];
        if (c.Used > 0 && RTrimNul(c.Name.raw()) == want && FormatFreq(c.RxFreq) == rx &&
            ChannelTxText(c) == tx)
            return i;
    }
    return -1;
}

int FindZoneByName(const QString& name, int defaultIndex) {
    const int i = FindByName(ListKind::Zones, name);
    return i >= 0 ? i : defaultIndex;
}

int FindScanListByName(const QString& name, int defaultIndex) {
    const int i = FindByName(ListKind::ScanLists, name);
    return i >= 0 ? i : defaultIndex;
}

int FindGroupListByName(const QString& name, int defaultNo) {
    const int i = FindByName(ListKind::GroupLists, name);
    // The registry returns a 0-based index, which is turned into a 1-based number here. defaultNo
    // is returned unchanged.
    return i >= 0 ? i + 1 : defaultNo;
}

int FindRadioIdByName(const QString& name, int defaultIndex) {
    const int i = FindByName(ListKind::RadioIds, name);
    if (i >= 0) return i;
    // With no name match, the lowest radio ID in use is preferred over defaultIndex.
    const int first = ListOf(ListKind::RadioIds).table->FirstUsed(Data);
    return first >= 0 ? first : defaultIndex;
}

// The lowest contact in use is recorded during the same pass, so no second walk is needed for the
// fallback. A number of 0 or below leaves the call ID out of the match. For example, with useFirst
// 1, no match, and contacts 3 and 7 in use, the result is 3.
long FindContact(const QString& name, long defaultIndex, int useFirst, long number) {
    const QString want = RTrimNul(name);
    long first = -1;
    for (int i = 0; i < kContactCount; ++i) {
        const ContactInfo& c = Data.ContactTable[i];
        if (c.Used <= 0) continue;
        if (first < 0) first = i;
        if (RTrimNul(c.Name.raw()) == want && (number <= 0 || c.Number == number)) return i;
    }
    return useFirst != 0 && first >= 0 ? first : defaultIndex;
}

long FindContactByNumber(long number) {
    for (int i = 0; i < kContactCount; ++i) {
        const ContactInfo& c = Data.ContactTable[i];
        // Matches any call type, and a number of 0 or below is searched like any other.
        if (c.Used > 0 && c.Number == number) return i;
    }
    return -1;
}

int FindZoneOfChannel(int channelIndex) {
    if (!UsedAt(Data.CHTable, channelIndex)) return -1;
    for (int z = 0; z < kZoneCount; ++z) {
        const ZoneInfo& zone = Data.ZoneTable[z];
        if (zone.Used <= 0) continue;
        // A member count outside 0..kZoneMemberCount is clamped, so the loop never reads past the
        // member array.
        const int count = std::clamp<int>(zone.Members.Count, 0, kZoneMemberCount);
        for (int p = 0; p < count; ++p)
            if (zone.Members.Members[p] == channelIndex) return z;
    }
    return -1;
}

bool IsNameUnique(long index, int kind, const QString& name) {
    const ListDescriptor* l = FindList(kind);
    // Lists under both OnStore and Unique are tested here. IsNameFree in names.cpp tests only
    // Unique.
    if (!l || l->names == NameRule::None) return true;
    return l->table->NameFree(Data, name, index);
}

bool IsNumberUnique(long index, int kind, const QString& text, int callType) {
    const QString s = RTrimNul(text);
    const std::optional<int32_t> n = NumTextToInt32(s);
    const ListDescriptor* l = FindList(kind);
    // A list with its own test decides alone, even when the text is not numeric (n is nullopt).
    if (l && l->numberFree) return l->numberFree(Data, index, s, n, callType);
    // Without a list test, any text that converts counts as free, and text that does not convert
    // counts as a clash.
    return n.has_value();
}

bool IsChannelUnique(long index, const QString& name, const CHInfo& rec) {
    const QString want = RTrimNul(name);
    const QString rx = FormatFreq(rec.RxFreq);
    const QString tx = ChannelTxText(rec);
    for (int i = 0; i < kChannelCount; ++i) {
        if (i == index) continue;
        const CHInfo& c = Data.CHTable[i];
        if (c.Used > 0 && RTrimNul(c.Name.raw()) == want && FormatFreq(c.RxFreq) == rx &&
            ChannelTxText(c) == tx)
            return false;
    }
    return true;
}

QString GetKeyName(long keyNo) {
    // Keys 1 to 6 map to texts 30062 to 30067. Keys 7 to 16 append digits "0" to "9", so key 7
    // gives "0" and key 16 gives "9".
    if (keyNo >= 1 && keyNo <= 6) return GetLangText(30061 + keyNo);
    if (keyNo >= 7 && keyNo <= 16) return GetLangText(30304) + QString::number(keyNo - 7);
    if (keyNo == 17) return GetLangText(30304) + QLatin1Char('*');
    if (keyNo == 18) return GetLangText(30304) + QLatin1Char('#');
    return QString();
}

// The clamp matters because QString::left returns the whole string for a negative count; here a
// negative n gives "".
QString GetLeftText(const QString& text, int n) { return RTrimNul(text).left(std::max(0, n)); }

QString LongToStr(long value) { return QString::number(value); }

QString FormatNumText(const QString& text, int digits) {
    const std::optional<int32_t> n = NumTextToInt32(RTrimNul(text));
    if (!n) return QString();
    if (digits <= 0) return QString::number(*n);
    // The value is widened to 64 bits before negating, so the magnitude of the lowest 32-bit value
    // stays representable. For example, "-7" with 3 digits gives "-007", and "12.5" with 4 digits
    // rounds to 12 and gives "0012".
    const int64_t v = *n;
    const QString body = QString::number(v < 0 ? -v : v).rightJustified(digits, QLatin1Char('0'));
    return v < 0 ? QLatin1Char('-') + body : body;
}
