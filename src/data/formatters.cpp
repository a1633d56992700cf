/*
 * Turns numbers into fixed-point text without using the locale. FormatFixed rounds on the digits
 * of the value's shortest decimal form rather than on its binary value. The frequency texts are
 * built on it.
 */
#include "data/formatters.h"

#include "common/textnum.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace numtext {

std::optional<int32_t> RoundToInt32(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value);  // default rounding mode: halves to even
    // The range test comes before the cast because converting an out-of-range double to int32_t is
    // undefined behaviour.
    if (r < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(r);
}

QString FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return QString();
    if (decimals < 0) decimals = 0;
    // Shortest decimal form that reads back as the same double.
    char buf[1200];  // room for the longest fixed form of any double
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
    // Rounding works on the digit string. For 0.125 to 2 places, digits is "0125" and keep is 3,
    // so rest is "5". That is an exact half after an even "2", so the result stays "0.12".
    if (digits.size() > keep) {
        const std::string rest = digits.substr(keep);
        digits.resize(keep);
        bool up = false;
        if (rest[0] > '5') {
            up = true;
        } else if (rest[0] == '5') {
            const bool exactHalf = rest.find_first_not_of('0', 1) == std::string::npos;
            const char last = digits.empty() ? '0' : digits.back();
            up = !exactHalf || ((last - '0') % 2 == 1);
        }
        if (up) {
            // The carry runs left over nines. For 9.995 to 2 places, digits "999" ends in an odd
            // digit, so every digit turns to "0" and a "1" is put in front; the grown intPart then
            // gives "10.00".
            int i = static_cast<int>(digits.size()) - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
            if (i >= 0) {
                ++digits[static_cast<size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                intPart.insert(intPart.begin(), '0');  // the integer part grew by one digit
            }
        }
    } else {
        // When there are fewer digits than wanted, zeros are added: 438.5 with 5 places pads
        // "4385" to "43850000", which reads "438.50000".
        digits.append(keep - digits.size(), '0');
    }
    std::string ip = digits.substr(0, intPart.size());
    const std::string fp = digits.substr(intPart.size());
    const size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? "0" : ip.substr(nz);
    // A result that rounded to zero drops its sign, so -0.001 to 2 places gives "0.00".
    const bool zero = ip == "0" && fp.find_first_not_of('0') == std::string::npos;
    std::string out = (negative && !zero) ? "-" : "";
    out += ip;
    // With 0 decimals no point is written: 2.5 gives digits "25", an exact half after an even "2",
    // so the result is "2".
    if (decimals > 0) {
        out += '.';
        out += fp;
    }
    // The text holds only digits, a point and a sign, so Latin-1 decoding is enough.
    return QString::fromLatin1(out.c_str());
}

bool IsNumericText(const QString& text, double* out) {
    bool ok = false;
    const double v = ToDouble(text, &ok);
    // On failure *out keeps its old value.
    if (!ok) return false;
    if (out) *out = v;
    return true;
}

}  // namespace numtext

QString FormatFreq(double mhz) { return numtext::FormatFixed(mhz, 5); }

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
        default: return QStringLiteral("0.00000");
    }
}

// For channels, n 257 gives letter 65, "VFO A", and n 258 gives "VFO B"; every n up to 282 ("VFO
// Z") gets a letter. For other lists, page 1 and n 5 give 20005.
QString GetRowLabel(int kind, long n, int page) {
    if (kind == 13) return QString();
    if (kind == 0) {
        const long letter = 65 + n - 257;
        if (n > 256 && letter <= 'Z') return QStringLiteral("VFO ") + QChar(static_cast<char16_t>(letter));
        return QString::number(n);
    }
    return QString::number(static_cast<qint64>(page) * 20000 + n);
}
