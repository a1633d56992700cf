/*
 * Turns stored radio values into the texts that the grids show: tone and signalling settings,
 * dates, durations, message cells, roaming colour code and slot, repeater offsets and byte dumps.
 * Each function works only on its arguments and the language texts it looks up. The two tone
 * functions share one CTCSS list, whose last entry marks the channel's own tone. The time
 * formatters share Pad2 for their two-digit fields.
 */
#include "mainwindow/formatters2.h"

#include <cmath>

#include "common/langtext.h"
#include "common/textnum.h"
#include "data/formatters.h"

// The list is built on the first call and then returned by reference. Its last index,
// CtcssToneCount() - 1, is the "Define" entry, and GetToneText treats that index as the user tone.
const QStringList& CtcssToneList() {
    static const QStringList tones = {
        "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
        "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
        "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9", "171.3", "173.8",
        "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7",
        "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1", "Define"};
    return tones;
}

// The count includes "Define", so it is 52: 51 tones plus that entry.
int CtcssToneCount() { return static_cast<int>(CtcssToneList().size()); }

namespace {
// Examples: 7 gives "07", -3 gives "-03" and 123 gives "123", because rightJustified never cuts
// digits.
QString Pad2(long v) {
    // Format(v, "00"): at least two digits, the sign in front.
    QString digits = QString::number(std::labs(v)).rightJustified(2, QLatin1Char('0'));
    return v < 0 ? QLatin1Char('-') + digits : digits;
}
}  // namespace

QString GetToneText(int toneType, int ctcssIndex, int dcsCode, int userCtcss) {
    switch (toneType) {
        case 0: return GetLangText(10050);
        case 1: {
            const int n = CtcssToneCount();
            // This check comes before the negative check, so index 51 and above never show
            // "Define". They show the user tone in tenths instead: userCtcss 1234 gives "123.4".
            if (ctcssIndex >= n - 1) return numtext::FormatFixed(userCtcss / 10.0, 1);
            // A negative index names no tone.
            if (ctcssIndex < 0) return QString();
            return CtcssToneList().at(ctcssIndex);
        }
        // The code is first folded into 0..511 and then written as octal. Any code of 512 or more
        // gives "I". For example, 531 gives 19, which is octal 023, so the text is "D023I", while
        // 19 gives "D023N". A negative code such as -1 folds to 511 and gives "D777N".
        case 2: return QLatin1Char('D') + OctText(((dcsCode % 512) + 512) % 512, 3) + (dcsCode / 512 > 0 ? QLatin1Char('I') : QLatin1Char('N'));
        default: return QString();
    }
}

// The text 10063 + sigType is looked up for every type. Only types 1 to 3 get a number after it.
// For DTMF the stored ID is shown plus one, so a stored 0 shows as " 1".
QString GetSignalText(int sigType, int dtmfId, int twoToneId, int fiveToneId) {
    QString s = GetLangText(10063 + sigType);
    switch (sigType) {
        case 1: s += QLatin1Char(' ') + QString::number(static_cast<long>(dtmfId) + 1); break;
        case 2: s += QLatin1Char(' ') + QString::number(twoToneId); break;
        case 3: s += QLatin1Char(' ') + QString::number(fiveToneId); break;
        default: break;
    }
    return s;
}

// The year is padded to four digits and its sign goes in front. For example, year 987 gives "0987"
// and -5 gives "-0005". The other fields use Pad2.
QString FormatDateTime(int year, int month, int day, int hour, int minute, int second) {
    const QString y = QString::number(std::abs(year)).rightJustified(4, QLatin1Char('0'));
    return (year < 0 ? QStringLiteral("-") : QString()) + y + QLatin1Char('-') + Pad2(month) + QLatin1Char('-') +
           Pad2(day) + QLatin1Char(' ') + Pad2(hour) + QLatin1Char(':') + Pad2(minute) + QLatin1Char(':') +
           Pad2(second);
}

// Hours are not wrapped. For example, 3725 gives h 1, m 2 and s 5, which is "01:02:05", and 360000
// gives "100:00:00".
QString FormatSeconds(long seconds) {
    const long h = seconds / 3600;
    const long m = (seconds / 60) % 60;
    const long s = seconds % 60;
    return Pad2(h) + QLatin1Char(':') + Pad2(m) + QLatin1Char(':') + Pad2(s);
}

QString SmsTextForGrid(const QString& text) {
    QString t = RTrimNul(text);
    // Only CR LF pairs become "|". A lone CR or LF stays in the cell text.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    return t;
}

// Every value up to 15 shows as its number, negatives included.
QString RoamColorCodeText(int colorCode) {
    if (colorCode > 15) return GetLangText(11912);
    return QString::number(colorCode);
}

// Slot 0 uses text 11910 and slot 1 uses 11911. Slot 2 and every higher slot use 11912. Negative
// slots are not clamped.
QString RoamSlotText(int slot) { return GetLangText(11910 + (slot > 2 ? 2 : slot)); }

QString FormatOffsetMHz(double mhz) {
    // Written as a negation, so NaN gives "" as well as values below 0.001.
    if (!(mhz >= 0.001)) return QString();
    // Below 1 MHz the value is shown in kilohertz. For example, 0.6 becomes 600 with two decimals.
    if (mhz < 1) return numtext::FormatFixed(mhz * 1000, 2) + QStringLiteral(" KHz");
    return numtext::FormatFixed(mhz, 5) + QStringLiteral(" MHz");
}

QString BytesToHexDump(const QByteArray& bytes, double lines) {
    // Fractional line counts are rounded up to whole bytes. For example, 1.5 lines limit 100 bytes
    // to 24, and 0.1 lines gives 1.6, which rounds up to 2 bytes. A limit of 0 or less gives "".
    const double limit = lines * 16;
    long n = bytes.size();
    if (limit < n) n = limit > 0 ? static_cast<long>(std::ceil(limit)) : 0;
    QString out;
    // Reserves two characters per byte plus n / 8 for the line breaks, which are two characters
    // for every 16 bytes.
    out.reserve(static_cast<int>(n * 2 + n / 8));
    static const char hex[] = "0123456789ABCDEF";
    for (long i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(static_cast<int>(i)));
        out += QLatin1Char(hex[b >> 4]);
        out += QLatin1Char(hex[b & 15]);
        // A break follows only a full row of 16 bytes, so a partial last row ends without CR LF.
        if (i % 16 == 15) out += QStringLiteral("\r\n");
    }
    return out;
}
