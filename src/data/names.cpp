#include "data/names.h"

#include "data/dataset.h"
#include "common/formatters.h"
#include "common/textnum.h"
#include "data/gridstate.h"
#include "platform/codepage.h"
#include "platform/locale.h"

namespace {

template <class TableT, class UsedFn>
bool FreeIn(const TableT& table, const QString& name, long exceptIndex, UsedFn used) {
    for (int i = 0; i < table.size(); ++i) {
        if (i == exceptIndex) continue;
        const auto& r = table[i];
        if (used(r) && RTrimNul(r.Name.raw()) == name) return false;
    }
    return true;
}

}  // namespace

bool IsNameFree(int kind, const QString& name, long exceptIndex) {
    const QString n = RTrimNul(name);
    const auto used = [](const auto& r) { return r.Used > 0; };
    switch (kind) {
        case 0: return FreeIn(Data.CHTable, n, exceptIndex, used);
        case 1: return FreeIn(Data.PersonTable, n, exceptIndex, used);
        case 2: return FreeIn(Data.ZoneTable, n, exceptIndex, used);
        case 3: return FreeIn(Data.ScanTable, n, exceptIndex, used);
        case 5: return FreeIn(Data.ContactTable, n, exceptIndex, used);
        case 6: return FreeIn(Data.RomaZoneTable, n, exceptIndex, used);
        case 7: return FreeIn(Data.WanderCHTable, n, exceptIndex, used);  // its first field is the used flag
        case 15: return FreeIn(Data.GCallTable, n, exceptIndex, used);
        default: return true;
    }
}

QString GetUniqueName(int kind, long exceptIndex, const QString& name, int maxBytes) {
    const int cp = platform::SystemAnsiCodePage();
    QString s = RTrimNul(name);
    long counter = 0;
    int width = 1;
    while (!IsNameFree(kind, s, exceptIndex)) {
        ++counter;
        const QString digits = QString::number(counter);
        if (digits.size() > width) width = static_cast<int>(digits.size());
        const QChar pad = width == 1 ? QLatin1Char('1') : QLatin1Char('0');
        if (s.size() < width) s.append(pad);
        bool numeric = false;
        ToDouble(s.right(width), &numeric);
        if (!numeric) s.append(pad);
        if (platform::CpByteLength(s, cp) > maxBytes) s.remove(0, 1);
        s = s.left(s.size() - width) + digits;
    }
    return s;
}

void MakeUniqueName(int kind, QString& name, long exceptIndex, int maxBytes) {
    name = GetUniqueName(kind, exceptIndex, RTrimNul(name), maxBytes);
}

namespace {

QString DefaultName(const char* text, int kind, long index, int maxBytes) {
    QString n = QString::fromLatin1(text);
    MakeUniqueName(kind, n, index, maxBytes);
    return n;
}

}  // namespace

QString DefaultChannelName(long index) { return DefaultName("Channel 1", 0, index, 16); }
QString DefaultRadioName(long index) { return DefaultName("Radio 1", 1, index, 16); }
QString DefaultZoneName(long index) { return DefaultName("Zone 1", 2, index, 16); }
QString DefaultScanListName(long index) { return DefaultName("Scan List 1", 3, index, 16); }
QString DefaultContactName(long index) { return DefaultName("Contact 1", EditListIndex, index, 16); }
QString DefaultGroupListName(long index) { return DefaultName("Group List 1", 15, index, 35); }
QString DefaultRoamZoneName(long index) { return DefaultName("Roam Zone 1", 6, index, 16); }
QString DefaultRoamChannelName(long index) { return DefaultName("Roam Channel 1", 7, index, 16); }
