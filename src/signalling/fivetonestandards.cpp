/*
 * Holds a table of digit tones for each built-in standard, as Latin-1 text, and builds from it the
 * text the 5-tone dialog shows for a standard. FiveToneStandardTone reads the table with range
 * checks. FiveToneStandardDescription turns the name into a standard number. It then takes each
 * digit's tone from the table or, for the user-defined standard, from the caller's tenths-of-hertz
 * values through FormatUserTone, and adds captions from the option texts.
 */
#include "signalling/fivetonestandards.h"

#include "common/formatters.h"
#include "common/langtext.h"
#include "data/fivetonestd.h"

namespace {

// Digits 0..F of each built-in standard; nullptr: no tone.
using ToneRow = std::array<const char*, 16>;
// A short alias, so that digits without a tone stay readable in the rows below.
constexpr const char* N = nullptr;
// Rows follow the standard numbers and columns the digits 0..F. A row beyond the written ones
// would be value-initialised to nullptr throughout and give only empty tones.
const ToneRow kTones[kFiveToneStandardCount] = {
    /* ZVEI1 */ {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "2800", "810", "970", "885", "2600", "680"},
    /* ZVEI2 */ {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "885", "810", "740", "680", "970", "2600"},
    /* ZVEI3 */ {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "885", N, N, N, "2400", N},
    /* PZVEI */ {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "970", "810", "2800", "885", "2600", "680"},
    /* DZVEI */ {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825/885", "740", "2600", "885", "2400", "680"},
    /* PDZVEI */ {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "886", "2600", "856", "2400", N},
    /* CCIR1 */ {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"},
    /* CCIR2 */ {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"},
    /* PCCIR */ {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1050", "930", "2400", "991", "2110", N},
    /* EEA */ {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1055", "930", "2400", "991", "2110", "2247"},
    /* EURO SIGNAL */ {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", N, N, N, N, "1062.9", N},
    /* NATEL */ {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477", "1995", "571", "2205", "2437", "1805", "2694"},
    /* MODAT */ {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5", N, N, N, N, "487.5", N},
    /* CCITT */ {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0", "1800.0", "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0.0"},
    /* EIA */ {"600.0", "741.0", "882.0", "1023.0", "1164.0", "1305.0", "1446.0", "1587.0", "1728.0", "1869.0", "2151.0", "2433.0", "2010.0", "2292.0", "459.0", "1091.0"},
};

}  // namespace

QString FiveToneStandardTone(int standard, int digit) {
    // Both indexes are checked before the table is read, so a standard or digit outside the table
    // gives the empty text.
    if (standard < 0 || standard >= kFiveToneStandardCount || digit < 0 || digit > 15) return QString();
    const char* t = kTones[standard][static_cast<size_t>(digit)];
    // fromLatin1 is enough here: the entries hold only digits, dots and a slash.
    return t ? QString::fromLatin1(t) : QString();
}

// Dividing by 10.0 keeps the tenths: 8855 becomes 885.5 and is printed "885.5".
QString FormatUserTone(int tenthsHz) { return FormatPattern(tenthsHz / 10.0, QStringLiteral("#.0")); }

QString FiveToneStandardDescription(const QString& name, const std::array<int16_t, 16>& userStd) {
    const int n = FiveToneStandardOfName(name);
    const QString crlf = QStringLiteral("\r\n");
    QString s = name + crlf;
    s += OptionText(60085) + QStringLiteral("(Hz)") + crlf;
    for (int d = 0; d < 16; ++d) {
        // The user-defined standard reads tenths of a hertz from userStd. Every other number,
        // including one the table does not know, goes through FiveToneStandardTone.
        const QString tone = n == kFiveToneUserStandard ? FormatUserTone(userStd[static_cast<size_t>(d)])
                                                        : FiveToneStandardTone(n, d);
        // The digit is written in uppercase hexadecimal, so digit 10 starts its line with "A ".
        // Its tone follows, and is empty where the standard has none.
        s += QString::number(d, 16).toUpper() + QLatin1Char(' ') + tone + crlf;
    }
    // The default tone time is looked up by the standard's number, the user-defined standard
    // included.
    s += OptionText(60086) + QStringLiteral("(ms) ") + QString::number(FiveToneDefaultToneTime(n)) + crlf;
    s += OptionText(60087) + QStringLiteral(" A") + crlf;
    s += OptionText(60088) + QStringLiteral(" E") + crlf;
    return s;
}
