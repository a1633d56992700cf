/*
 * Maps 5-tone standard numbers to their names and back, and gives each built-in standard its
 * default tone time. FiveToneStandardNames is the one name table, and every lookup by number or by
 * text reads it. The order of that table, the order of the tone-time array and the stored numbers
 * must therefore stay aligned.
 */
#include "data/fivetonestd.h"

#include "common/langtext.h"
#include "common/textnum.h"

namespace {
// One time in ms per built-in standard, in the same order as the name table: index 6 is CCIR1 and
// has 100.
constexpr int kDefaultToneTimes[kFiveToneStandardCount] = {70, 70, 70, 70, 70, 70, 100, 70, 100, 40, 100, 70, 40, 70, 33};
}  // namespace

const QStringList& FiveToneStandardNames() {
    static const QStringList names = {
        QStringLiteral("ZVEI1"), QStringLiteral("ZVEI2"),       QStringLiteral("ZVEI3"), QStringLiteral("PZVEI"),
        QStringLiteral("DZVEI"), QStringLiteral("PDZVEI"),      QStringLiteral("CCIR1"), QStringLiteral("CCIR2"),
        QStringLiteral("PCCIR"), QStringLiteral("EEA"),         QStringLiteral("EURO SIGNAL"),
        QStringLiteral("NATEL"), QStringLiteral("MODAT"),       QStringLiteral("CCITT"), QStringLiteral("EIA")};
    return names;
}

int FiveToneStandardOfName(const QString& text) {
    const int i = static_cast<int>(FiveToneStandardNames().indexOf(text));
    return i >= 0 ? i : kFiveToneUserStandard;
}

int FiveToneDefaultToneTime(int number) {
    return number >= 0 && number < kFiveToneStandardCount ? kDefaultToneTimes[number] : 70;
}

QString GetFiveToneStandardName(int index) {
    if (index >= 0 && index < kFiveToneStandardCount) return FiveToneStandardNames()[index];
    if (index == kFiveToneUserStandard) return GetLangText(3102, QStringLiteral("OTHER"));
    return QString();
}

int GetFiveToneStandardIndex(const QString& text) {
    const QString t = RTrimNul(text);
    const int i = static_cast<int>(FiveToneStandardNames().indexOf(t));
    if (i >= 0) return i;
    if (t == GetLangText(3102, QStringLiteral("OTHER"))) return kFiveToneUserStandard;
    // Unlike FiveToneStandardOfName, text that matches nothing falls to standard 0 here, not to
    // the user standard.
    return 0;
}
