#include "data/fivetonestd.h"

#include "common/langtext.h"
#include "common/textnum.h"

const QStringList& FiveToneStandardNames() {
    static const QStringList names = {
        QStringLiteral("ZVEI1"), QStringLiteral("ZVEI2"), QStringLiteral("ZVEI3"),       QStringLiteral("PZVEI"),
        QStringLiteral("DZVEI"), QStringLiteral("PDZVEI"), QStringLiteral("CCIR1"),      QStringLiteral("CCIR2"),
        QStringLiteral("PCCIR"), QStringLiteral("EEA"),    QStringLiteral("EURO SIGNAL"), QStringLiteral("NATEL"),
        QStringLiteral("MODAT"), QStringLiteral("CCITT"),  QStringLiteral("EIA")};
    return names;
}

QString GetFiveToneStandardName(int index) {
    if (index >= 0 && index < kFiveToneStandardCount) return FiveToneStandardNames()[index];
    if (index == kFiveToneUserStandard) return GetLangText(3102);
    return {};
}

int GetFiveToneStandardIndex(const QString& text) {
    const QString t = RTrimNul(text);
    const int i = static_cast<int>(FiveToneStandardNames().indexOf(t));
    if (i >= 0) return i;
    return t == GetLangText(3102) ? kFiveToneUserStandard : 0;
}
