#include "common/formatters.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "common/langtext.h"
#include "common/textnum.h"

namespace {

// A width of 0 or less keeps every digit; a longer text keeps its last width digits, e.g. "12345"
// at width 4 gives "2345".
QString PadOrRight(const QString& digits, int width) {
    if (width <= 0) return digits;
    if (digits.size() >= width) return digits.right(width);
    return QString(width - digits.size(), QLatin1Char('0')) + digits;
}

// Rounds |value| * 10^decimals to an integer, halves away from zero, and
// returns its decimal digits. The value is first taken to 15 significant
// digits so that binary noise (2.675 stored as 2.67499999...) does not decide
// a half.
std::string ScaledDigits(double value, int decimals) {
    char buf[64];
    // Example: 2.675 with decimals 2 gives "2.67500000000000e+00", digits "267500000000000", exp10
    // 0, cut 3, n "267"; digit '5' rounds it to "268".
    auto res = std::to_chars(buf, buf + sizeof(buf), std::fabs(value), std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);
    const size_t e = sci.find('e');
    std::string mant = sci.substr(0, e);
    const int exp10 = std::stoi(sci.substr(e + 1));
    std::string digits;
    for (char c : mant)
        if (c != '.') digits.push_back(c);
    const int cut = exp10 + 1 + decimals;  // digits of the scaled integer
    std::string n;
    // cut below 0 means every digit is beyond the last kept decimal: 0.0004 with decimals 2 has
    // cut -1 and gives "0".
    if (cut < 0) {
        n = "0";
    } else if (cut >= static_cast<int>(digits.size())) {
        n = digits + std::string(static_cast<size_t>(cut) - digits.size(), '0');
    } else {
        n = digits.substr(0, static_cast<size_t>(cut));
        if (digits[static_cast<size_t>(cut)] >= '5') {
            int i = static_cast<int>(n.size()) - 1;
            while (i >= 0 && n[static_cast<size_t>(i)] == '9') n[static_cast<size_t>(i--)] = '0';
            if (i < 0)
                n.insert(n.begin(), '1');
            else
                ++n[static_cast<size_t>(i)];
        }
        // With cut 0 no digit is kept: 0.004 ends empty and becomes "0", while 0.005 carries to
        // "1".
        if (n.empty()) n = "0";
    }
    const size_t nz = n.find_first_not_of('0');
    return nz == std::string::npos ? std::string("0") : n.substr(nz);
}

// Format(v, "00"): at least two digits, the sign in front.
QString Pad2(long v) {
    QString digits = QString::number(std::labs(v)).rightJustified(2, QLatin1Char('0'));
    return v < 0 ? QLatin1Char('-') + digits : digits;
}

}  // namespace

// ---- numbers ----

bool IsNumeric(const QString& text) {
    // Accepts an optional sign, digits with at most one point, and an optional exponent: "+1.5e3",
    // ".5" and "5." pass; ".", "e5", "1e" and "1.2.3" fail.
    const QString t = text.trimmed();
    int i = 0;
    const int n = t.size();
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    int digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++digits;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
        int expDigits = 0;
        while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    return i == n;
}

double ToDouble(const QString& text, bool* ok) {
    if (ok) *ok = false;
    if (!IsNumeric(text)) return 0.0;
    QByteArray b = text.trimmed().toLatin1();
    // std::from_chars does not accept a leading '+'.
    if (b.startsWith('+')) b.remove(0, 1);
    double v = 0.0;
    auto res = std::from_chars(b.constData(), b.constData() + b.size(), v);
    // Out of range ("1e999") fails here and returns 0 with ok false.
    if (res.ec != std::errc() || res.ptr != b.constData() + b.size() || !std::isfinite(v)) return 0.0;
    if (ok) *ok = true;
    return v;
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double f = std::floor(value);
    const double diff = value - f;
    if (diff < 0.5) return f;
    if (diff > 0.5) return f + 1.0;
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 (floor -3 is odd).
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

QString FormatFixedHalfAway(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (!std::isfinite(value)) return QString::number(value);
    std::string n = ScaledDigits(value, decimals);
    // Pads so that a digit stands before the point: "5" with 2 decimals becomes "005", then
    // "0.05".
    if (static_cast<int>(n.size()) < decimals + 1)
        n.insert(0, static_cast<size_t>(decimals + 1) - n.size(), '0');
    QString out = QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
    if (decimals > 0) out.insert(out.size() - decimals, QLatin1Char('.'));
    const bool zero = n.find_first_not_of('0') == std::string::npos;
    // A value that rounds to all zeros gets no minus sign, so -0.001 with 2 decimals gives "0.00".
    if (value < 0 && !zero) out.prepend(QLatin1Char('-'));
    return out;
}

QString FormatPattern(double value, const QString& pattern) {
    auto isPlace = [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.'); };
    int first = 0;
    while (first < pattern.size() && !isPlace(pattern[first])) ++first;
    int last = pattern.size() - 1;
    while (last >= first && !isPlace(pattern[last])) --last;
    const QString prefix = pattern.left(first);
    const QString suffix = pattern.mid(last + 1);
    const QString core = pattern.mid(first, last - first + 1);
    const int dot = core.indexOf(QLatin1Char('.'));
    const QString intPat = dot < 0 ? core : core.left(dot);
    const QString fracPat = dot < 0 ? QString() : core.mid(dot + 1);
    // Example "#.##" on 0.5: 2 decimals, minInt 0; "0.50" loses its "0" integer part and one
    // trailing zero, giving ".5"; "#0.0" gives "0.5". Text before the first and after the last
    // '0', '#' or '.' is copied as prefix and suffix.
    const int decimals = fracPat.count(QLatin1Char('0')) + fracPat.count(QLatin1Char('#'));
    const int minFrac = fracPat.count(QLatin1Char('0'));
    const int minInt = intPat.count(QLatin1Char('0'));

    QString s = FormatFixedHalfAway(value, decimals);
    QString sign;
    if (s.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        s.remove(0, 1);
    }
    const int p = s.indexOf(QLatin1Char('.'));
    QString ip = p < 0 ? s : s.left(p);
    QString fp = p < 0 ? QString() : s.mid(p + 1);
    if (ip == QLatin1String("0") && minInt == 0) ip.clear();
    if (ip.size() < minInt) ip.prepend(QString(minInt - ip.size(), QLatin1Char('0')));
    while (fp.size() > minFrac && fp.endsWith(QLatin1Char('0'))) fp.chop(1);
    QString body = fp.isEmpty() ? ip : ip + QLatin1Char('.') + fp;
    // An integer part cleared to nothing and no fraction would leave nothing, so "0" is shown.
    if (body.isEmpty()) body = QStringLiteral("0");
    return prefix + sign + body + suffix;
}

std::optional<int32_t> RoundToInt32(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = RoundHalfEven(value);
    if (r < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(r);
}

QString NumOrEmpty(long n) { return n < 0 ? QString() : QString::number(n); }

long ValOrDefault(const QString& text, long defaultValue) {
    bool ok = false;
    const double v = ToDouble(text, &ok);
    if (!ok) return defaultValue;
    const double r = RoundHalfEven(v);
    // A NaN result also fails this test and returns the default, as does any unparsable text;
    // "2.5" gives 2.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return defaultValue;
    return static_cast<long>(r);
}

QString FormatFixedHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return QString();
    if (decimals < 0) decimals = 0;
    // Shortest decimal form that reads back as the same double.
    char buf[1200];  // room for the longest fixed form of any double
    // With no precision, to_chars writes the shortest fixed text that reads back exactly, so 2.675
    // rounds as the text "2.675", not as the binary value below it.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (res.ec != std::errc()) return QString();
    std::string s(buf, res.ptr);
    bool negative = false;
    if (!s.empty() && s[0] == '-') {
        negative = true;
        s.erase(0, 1);
    }
    std::string intPart = s;
    std::string frac;
    const size_t dot = s.find('.');
    if (dot != std::string::npos) {
        intPart = s.substr(0, dot);
        frac = s.substr(dot + 1);
    }
    if (intPart.empty()) intPart.push_back('0');
    std::string digits = intPart + frac;  // all digits, point after intPart.size()
    const size_t keep = intPart.size() + static_cast<size_t>(decimals);
    if (digits.size() > keep) {
        const std::string rest = digits.substr(keep);
        digits.resize(keep);
        bool up = false;
        if (rest[0] > '5') {
            up = true;
        } else if (rest[0] == '5') {
            const bool exactHalf = rest.find_first_not_of('0', 1) == std::string::npos;
            const char last = digits.empty() ? '0' : digits.back();
            // Only an exact half looks at parity: 0.125 with 2 decimals keeps "0.12", 0.135 gives
            // "0.14", and 0.1251 rounds up.
            up = !exactHalf || ((last - '0') % 2 == 1);
        }
        if (up) {
            int i = static_cast<int>(digits.size()) - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
            if (i >= 0) {
                ++digits[static_cast<size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                // A carry out of the top digit adds one: 9.996 with 2 decimals gives digits
                // "1000", the integer part becomes "10" and the result "10.00".
                intPart.insert(intPart.begin(), '0');  // the integer part grew by one digit
            }
        }
    } else {
        // Fewer digits than needed are padded: 1.5 with 5 decimals gives "1.50000".
        digits.append(keep - digits.size(), '0');
    }
    std::string ip = digits.substr(0, intPart.size());
    const std::string fp = digits.substr(intPart.size());
    const size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? "0" : ip.substr(nz);
    const bool zero = ip == "0" && fp.find_first_not_of('0') == std::string::npos;
    std::string out = (negative && !zero) ? "-" : "";
    out += ip;
    if (decimals > 0) {
        out += '.';
        out += fp;
    }
    return QString::fromLatin1(out.c_str());
}

QString HexPad(long v, int width) {
    // The value is taken as 32 bits unsigned, so -1 gives "FFFFFFFF", and at width 4 "FFFF".
    return PadOrRight(QString::number(static_cast<quint32>(v), 16).toUpper(), width);
}

QString OctText(long v, int width) { return PadOrRight(QString::number(static_cast<quint32>(v), 8), width); }

QString BytesToHexDump(const QByteArray& bytes, double lines) {
    const double limit = lines * 16;
    long n = bytes.size();
    // lines counts 16-byte lines and a fraction rounds up: 1.5 lines shows 24 bytes; 0 or less
    // shows none.
    if (limit < n) n = limit > 0 ? static_cast<long>(std::ceil(limit)) : 0;
    QString out;
    out.reserve(static_cast<int>(n * 2 + n / 8));
    static const char hex[] = "0123456789ABCDEF";
    for (long i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(static_cast<int>(i)));
        out += QLatin1Char(hex[b >> 4]);
        out += QLatin1Char(hex[b & 15]);
        // CR LF follows each 16th byte, the last one included.
        if (i % 16 == 15) out += QStringLiteral("\r\n");
    }
    return out;
}

// ---- frequencies and tones ----

QString FormatFreq(double mhz) { return FormatFixedHalfEven(mhz, 5); }

QString GetTxFreqStr(double rxMHz, int direction, double offsetMHz) {
    if (direction == 1) return FormatFreq(rxMHz + offsetMHz);
    if (direction == 2) return FormatFreq(rxMHz - offsetMHz);
    return FormatFreq(rxMHz);
}

QString GetTxFreqVar(double rxMHz, int direction, double offsetMHz) {
    switch (direction) {
        case 0: return FormatFreq(rxMHz);
        case 1: return FormatFreq(rxMHz + offsetMHz);
        case 2: return FormatFreq(rxMHz - offsetMHz);
        // Any direction other than 0, 1 and 2 gives a zero frequency.
        default: return QStringLiteral("0.00000");
    }
}

QString FormatOffsetMHz(double mhz) {
    // Also empty for NaN. 0.6 gives "600.00 KHz" and 1.5 gives "1.50000 MHz".
    if (!(mhz >= 0.001)) return QString();
    if (mhz < 1) return FormatFixedHalfEven(mhz * 1000, 2) + QStringLiteral(" KHz");
    return FormatFixedHalfEven(mhz, 5) + QStringLiteral(" MHz");
}

const QStringList& CtcssToneList() {
    static const QStringList tones = {
        "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
        "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
        "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9", "171.3", "173.8",
        "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7",
        "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1", "Define"};
    return tones;
}

int CtcssToneCount() { return static_cast<int>(CtcssToneList().size()); }

QString GetToneText(int toneType, int ctcssIndex, int dcsCode, int userCtcss) {
    switch (toneType) {
        case 0: return GetLangText(10050);
        case 1: {
            const int n = CtcssToneCount();
            // The last entry, "Define", and any index past it show userCtcss in tenths: 1234 gives
            // "123.4".
            if (ctcssIndex >= n - 1) return FormatFixedHalfEven(userCtcss / 10.0, 1);
            // A negative index names no tone.
            if (ctcssIndex < 0) return QString();
            return CtcssToneList().at(ctcssIndex);
        }
        // The code is taken mod 512 (negative codes too) and shown as three octal digits; 512 and
        // above mark 'I': 23 gives "D027N", 535 gives "D027I".
        case 2: return QLatin1Char('D') + OctText(((dcsCode % 512) + 512) % 512, 3) + (dcsCode / 512 > 0 ? QLatin1Char('I') : QLatin1Char('N'));
        default: return QString();
    }
}

QString GetSignalText(int sigType, int dtmfId, int twoToneId, int fiveToneId) {
    QString s = GetLangText(10063 + sigType);
    switch (sigType) {
        // The DTMF id is shown one-based: 0 gives "1".
        case 1: s += QLatin1Char(' ') + QString::number(static_cast<long>(dtmfId) + 1); break;
        case 2: s += QLatin1Char(' ') + QString::number(twoToneId); break;
        case 3: s += QLatin1Char(' ') + QString::number(fiveToneId); break;
        default: break;
    }
    return s;
}

// ---- dates, durations, messages and roaming ----

QString FormatDateTime(int year, int month, int day, int hour, int minute, int second) {
    // The year is padded to four digits, the sign put in front: 5 gives "0005".
    const QString y = QString::number(std::abs(year)).rightJustified(4, QLatin1Char('0'));
    return (year < 0 ? QStringLiteral("-") : QString()) + y + QLatin1Char('-') + Pad2(month) + QLatin1Char('-') +
           Pad2(day) + QLatin1Char(' ') + Pad2(hour) + QLatin1Char(':') + Pad2(minute) + QLatin1Char(':') +
           Pad2(second);
}

QString FormatSeconds(long seconds) {
    // Hours do not wrap: 3725 gives "01:02:05", 90000 gives "25:00:00".
    const long h = seconds / 3600;
    const long m = (seconds / 60) % 60;
    const long s = seconds % 60;
    return Pad2(h) + QLatin1Char(':') + Pad2(m) + QLatin1Char(':') + Pad2(s);
}

QString SmsTextForGrid(const QString& text) {
    QString t = RTrimNul(text);
    // After RTrimNul, each CR LF becomes "|" so the text fits one grid line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    return t;
}

QString RoamColorCodeText(int colorCode) {
    if (colorCode > 15) return GetLangText(11912);
    return QString::number(colorCode);
}

// Slots above 2 take the text of slot 2.
QString RoamSlotText(int slot) { return GetLangText(11910 + (slot > 2 ? 2 : slot)); }
