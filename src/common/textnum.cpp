#include "common/textnum.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/codepage.h"
#include "platform/locale.h"

namespace {

QString CutAtNul(const QString& s) {
    const int nul = s.indexOf(QChar(0));
    return nul < 0 ? s : s.left(nul);
}

QString RightTrimSpaces(const QString& s) {
    int e = s.size();
    while (e > 0 && s.at(e - 1) == QLatin1Char(' ')) --e;
    return s.left(e);
}

QString LeftTrimSpaces(const QString& s) {
    int b = 0;
    while (b < s.size() && s.at(b) == QLatin1Char(' ')) ++b;
    return s.mid(b);
}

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
        if (n.empty()) n = "0";
    }
    const size_t nz = n.find_first_not_of('0');
    return nz == std::string::npos ? std::string("0") : n.substr(nz);
}

}  // namespace

QString RTrimNul(const QString& text) { return CutAtNul(RightTrimSpaces(text)); }

QString TrimNul(const QString& text) { return CutAtNul(LeftTrimSpaces(RightTrimSpaces(text))); }

bool IsAnsiTooLong(const QString& text, int maxBytes) {
    if (text.isEmpty()) return false;
    return platform::CpByteLength(text, platform::SystemAnsiCodePage()) > maxBytes;
}

QString LeftAnsi(const QString& text, int maxBytes) {
    if (text.isEmpty()) return text;
    return platform::CpLeftChars(text, maxBytes, platform::SystemAnsiCodePage());
}

QString NumOrEmpty(long n) { return n < 0 ? QString() : QString::number(n); }

long ValOrDefault(const QString& text, long defaultValue) {
    bool ok = false;
    const double v = ToDouble(text, &ok);
    if (!ok) return defaultValue;
    const double r = RoundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return defaultValue;
    return static_cast<long>(r);
}

QString FileTitleOf(const QString& path) {
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? path : path.mid(cut + 1);
}

QString HexPad(long v, int width) {
    return PadOrRight(QString::number(static_cast<quint32>(v), 16).toUpper(), width);
}

QString OctText(long v, int width) { return PadOrRight(QString::number(static_cast<quint32>(v), 8), width); }

bool IsNumeric(const QString& text) {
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
    if (b.startsWith('+')) b.remove(0, 1);
    double v = 0.0;
    auto res = std::from_chars(b.constData(), b.constData() + b.size(), v);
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
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

QString FormatFixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (!std::isfinite(value)) return QString::number(value);
    std::string n = ScaledDigits(value, decimals);
    if (static_cast<int>(n.size()) < decimals + 1)
        n.insert(0, static_cast<size_t>(decimals + 1) - n.size(), '0');
    QString out = QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
    if (decimals > 0) out.insert(out.size() - decimals, QLatin1Char('.'));
    const bool zero = n.find_first_not_of('0') == std::string::npos;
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
    const int decimals = fracPat.count(QLatin1Char('0')) + fracPat.count(QLatin1Char('#'));
    const int minFrac = fracPat.count(QLatin1Char('0'));
    const int minInt = intPat.count(QLatin1Char('0'));

    QString s = FormatFixed(value, decimals);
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
    if (body.isEmpty()) body = QStringLiteral("0");
    return prefix + sign + body + suffix;
}
