/*
 * Builds names that are unique within a list by rewriting a trailing decimal counter, and default
 * names for new records. The templates come from the list registry's defaultName and name byte
 * width. Only lists whose registry rule is NameRule::Unique are ever changed; every other list
 * gets its name back trimmed.
 */
#include "data/names.h"

#include "data/dataset.h"
#include "common/formatters.h"
#include "data/gridstate.h"
#include "data/listregistry.h"
#include "common/textnum.h"
#include "data/gridstate.h"
#include "platform/codepage.h"
#include "platform/locale.h"

bool IsNameFree(int kind, const QString& name, long exceptIndex) {
    const ListDescriptor* l = FindList(kind);
    // Lists under NameRule::OnStore count as free here, so their default and pasted names keep
    // duplicates.
    if (!l || l->names != NameRule::Unique) return true;
    return l->table->NameFree(Data, name, exceptIndex);
}

// The last width characters of s are replaced by the counter on each pass, and width grows with
// the counter's digit count. For example, "Channel 1" taken gives "Channel 1" again for counter 1,
// then "Channel 2". "Zone" taken first becomes "Zone1".
QString GetUniqueName(int kind, long exceptIndex, const QString& name, int maxBytes) {
    const int cp = platform::SystemAnsiCodePage();
    QString s = RTrimNul(name);
    long counter = 0;
    int width = 1;
    while (!IsNameFree(kind, s, exceptIndex)) {
        ++counter;
        const QString digits = QString::number(counter);
        if (digits.size() > width) width = static_cast<int>(digits.size());
        // The pad is only a placeholder, since the pad positions are overwritten by the digits in
        // the line that rebuilds s.
        const QChar pad = width == 1 ? QLatin1Char('1') : QLatin1Char('0');
        if (s.size() < width) s.append(pad);
        bool numeric = false;
        ToDouble(s.right(width), &numeric);
        // When the tail is not numeric, a character is appended first, so the counter lengthens
        // the name instead of overwriting its last letter.
        if (!numeric) s.append(pad);
        // At most one leading character is dropped per pass when the byte length in the system
        // ANSI code page exceeds maxBytes.
        if (platform::CpByteLength(s, cp) > maxBytes) s.remove(0, 1);
        s = s.left(s.size() - width) + digits;
    }
    return s;
}

void MakeUniqueName(int kind, QString& name, long exceptIndex, int maxBytes) {
    name = GetUniqueName(kind, exceptIndex, RTrimNul(name), maxBytes);
}

namespace {

// The default name of list `kind` (e.g. "Channel 1"), unique within list
// `within` inside the name field's width.
QString DefaultName(ListKind kind, int within, long index) {
    const ListDescriptor& l = ListOf(kind);
    QString n = QString::fromLatin1(l.defaultName);
    // The limit is the list's name width in bytes from the registry.
    MakeUniqueName(within, n, index, l.table->NameBytes());
    return n;
}

QString DefaultName(ListKind kind, long index) { return DefaultName(kind, GridNumber(kind), index); }

}  // namespace

QString DefaultChannelName(long index) { return DefaultName(ListKind::Channels, index); }
QString DefaultRadioName(long index) { return DefaultName(ListKind::RadioIds, index); }
QString DefaultZoneName(long index) { return DefaultName(ListKind::Zones, index); }
QString DefaultScanListName(long index) { return DefaultName(ListKind::ScanLists, index); }
// Contact default names are made unique within the list of the grid whose number EditListIndex
// holds, not within the Contacts grid.
QString DefaultContactName(long index) { return DefaultName(ListKind::Contacts, EditListIndex, index); }
QString DefaultGroupListName(long index) { return DefaultName(ListKind::GroupLists, index); }
QString DefaultRoamZoneName(long index) { return DefaultName(ListKind::RoamZones, index); }
QString DefaultRoamChannelName(long index) { return DefaultName(ListKind::RoamChannels, index); }
