#include "common/boxfilter.h"

#include "common/textnum.h"

namespace {

BoxFilter Make(const char* alphabet, bool upperCase, int maxLength) {
    return BoxFilter{QString::fromLatin1(alphabet), upperCase, maxLength};
}

bool Takes(const BoxFilter& filter, QChar c) {
    if (c.unicode() < 32 || c.unicode() > 126) return false;
    if (filter.alphabet.isEmpty()) return true;
    return filter.alphabet.contains(filter.upperCase ? c.toUpper() : c);
}

QString TrimBlanks(const QString& text) {
    int a = 0, b = static_cast<int>(text.size());
    while (a < b && text.at(a) == QLatin1Char(' ')) ++a;
    while (b > a && text.at(b - 1) == QLatin1Char(' ')) --b;
    return text.mid(a, b - a);
}

}  // namespace

BoxFilter DigitsFilter(int maxLength) { return Make("0123456789", false, maxLength); }
BoxFilter DecimalFilter(int maxLength) { return Make("0123456789.", false, maxLength); }
BoxFilter HexFilter(int maxLength) { return Make("0123456789ABCDEF", true, maxLength); }
BoxFilter DtmfFilter(int maxLength) { return Make("0123456789ABCD*#", true, maxLength); }

BoxFilter NameTextFilter(int maxLength) {
    QString alphabet;
    for (char16_t c = 32; c <= 126; ++c)
        if (c != u'\\' && c != u'~') alphabet.append(QChar(c));
    return BoxFilter{alphabet, false, maxLength};
}

KeyVerdict FilterKey(const BoxFilter& filter, int code) {
    if (!filter.clipboardKeys && (code == 24 || code == 22 || code == 3)) return KeyVerdict::Discard;
    if (code == 13) return KeyVerdict::NextField;
    if (code < 0 || code > 127) return KeyVerdict::Discard;
    if (code >= 32 && code <= 126)
        return Takes(filter, QChar(static_cast<char16_t>(code))) ? KeyVerdict::Pass : KeyVerdict::Discard;
    return KeyVerdict::Pass;
}

QString FilterText(const BoxFilter& filter, const QString& text) {
    QString out;
    for (const QChar c : text)
        if (Takes(filter, c)) out.append(filter.upperCase ? c.toUpper() : c);
    if (filter.maxLength > 0 && out.size() > filter.maxLength) out.truncate(filter.maxLength);
    return out;
}

QString ApplyByteLimit(const QString& text, int maxLength) {
    if (maxLength <= 0) return text;
    const QString trimmed = TrimBlanks(text);
    if (!IsAnsiTooLong(trimmed, maxLength)) return text;
    return LeftAnsi(trimmed, maxLength);
}
