/*
 * Implements the shared text-box rules. Small helpers test one character against a BoxFilter's
 * alphabet, trim blanks and measure bytes in a code page. KeepUserEdit diffs the text before and
 * after an edit and treats characters that the same edit removed as moved. It sends every other
 * inserted character through TakeInserted, then searches for how many of them the character and
 * byte limits leave room for. FilterKey, FilterText and ApplyByteLimit apply the same rules to one
 * key code, a whole text or a name's byte length.
 */
#include "common/boxfilter.h"

#include <QHash>
#include <algorithm>

#include "common/textnum.h"
#include "platform/codepage.h"
#include "platform/locale.h"

namespace {

BoxFilter Make(const char* alphabet, bool upperCase, int maxLength) {
    return BoxFilter{QString::fromLatin1(alphabet), upperCase, maxLength};
}

// Only codes 32..126 ever pass, even with an empty alphabet; with upperCase the character is
// folded first, so "a" passes HexFilter because "A" is in its alphabet.
bool Takes(const BoxFilter& filter, QChar c) {
    if (c.unicode() < 32 || c.unicode() > 126) return false;
    if (filter.alphabet.isEmpty()) return true;
    return filter.alphabet.contains(filter.upperCase ? c.toUpper() : c);
}

// Only spaces count as blanks; tabs and line breaks stay.
QString TrimBlanks(const QString& text) {
    int a = 0, b = static_cast<int>(text.size());
    while (a < b && text.at(a) == QLatin1Char(' ')) ++a;
    while (b > a && text.at(b - 1) == QLatin1Char(' ')) --b;
    return text.mid(a, b - a);
}

// The bytes a text takes against a byte limit: blanks at either end do not
// count, and with crlf a line break counts as CR LF.
int LimitBytes(const QString& text, bool crlf, int codePage) {
    QString measured = TrimBlanks(text);
    if (crlf) measured.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return platform::CpByteLength(measured, codePage);
}

// One character of text at i: a surrogate pair or a single unit.
int CharUnits(const QString& text, qsizetype i) {
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

char32_t CodePointAt(const QString& text, qsizetype i, int units) {
    return units == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
}

// What the box makes of one inserted character: empty when it refuses it.
QString TakeInserted(const InsertRule& rule, const QString& c, int codePage) {
    // A single unit that is in refused or that platform::IsRawByteChar marks is dropped before any
    // other test; a surrogate pair skips this test.
    if (c.size() == 1 && (rule.refused.contains(c.at(0)) || platform::IsRawByteChar(c.at(0).unicode()))) return {};
    QString taken = c;
    if (rule.filter) {
        // With a filter set, a surrogate pair is always dropped, because Takes judges one unit and
        // passes only 32..126.
        if (c.size() != 1 || !Takes(*rule.filter, c.at(0))) return {};
        if (rule.filter->upperCase) taken = c.toUpper();
    }
    return platform::CanEncodeCp(taken, codePage) ? taken : QString();
}

}  // namespace

KeptEdit KeepUserEdit(const InsertRule& rule, const QString& before, const QString& after, int cursor) {
    const qsizetype n0 = before.size(), n1 = after.size();
    // The shared end first, as far as the cursor (a key typed into a run of
    // equal characters was typed where the cursor stands), then the start.
    qsizetype s = 0;
    // Example: before "aa", after "aaa", cursor 3: sMax is min(2, 0) = 0, so s = 0, p = 2, and the
    // new "a" counts as typed at the end; with cursor -1, s reaches 2 and it counts as typed at
    // position 0.
    const qsizetype sMax = std::min(n0, cursor >= 0 && cursor <= n1 ? n1 - cursor : n1);
    while (s < sMax && before.at(n0 - 1 - s) == after.at(n1 - 1 - s)) ++s;
    // Neither shared part may end inside a surrogate pair, so each gives back one unit when its
    // edge would split one.
    if (s > 0 && after.at(n1 - s).isLowSurrogate()) --s;
    qsizetype p = 0;
    const qsizetype pMax = std::min(n0, n1) - s;
    while (p < pMax && before.at(p) == after.at(p)) ++p;
    if (p > 0 && after.at(p - 1).isHighSurrogate()) --p;

    // Characters the edit removed may come back in the same edit (a move).
    QHash<char32_t, int> removed;
    // Counts each removed code point, so a character is kept unfiltered only as often as the edit
    // removed it; a dragged word is kept even where the filter would refuse it.
    for (qsizetype i = p; i < n0 - s;) {
        const int units = CharUnits(before, i);
        ++removed[CodePointAt(before, i, units)];
        i += units;
    }
    const int codePage = platform::SystemAnsiCodePage();
    const QString inserted = after.mid(p, n1 - s - p);
    QString kept;
    kept.reserve(inserted.size());
    for (qsizetype i = 0; i < inserted.size();) {
        const int units = CharUnits(inserted, i);
        const QString c = inserted.mid(i, units);
        i += units;
        auto old = removed.find(CodePointAt(c, 0, units));
        if (old != removed.end() && *old > 0) {
            --*old;
            kept += c;
        } else {
            kept += TakeInserted(rule, c, codePage);
        }
    }

    // As much of it as the limits leave room for.
    const QString head = after.left(p), tail = after.right(s);
    int maxChars = rule.maxChars;
    if (rule.filter && rule.filter->maxLength > 0)
        maxChars = maxChars > 0 ? std::min(maxChars, rule.filter->maxLength) : rule.filter->maxLength;
    // A text already over a limit before the edit may keep its old size: the caps are at least n0
    // characters and the bytes that before held.
    const qsizetype charCap = std::max<qsizetype>(maxChars, n0);
    const int byteCap = rule.maxBytes > 0 ? std::max(rule.maxBytes, LimitBytes(before, rule.crlfBreaks, codePage)) : 0;
    auto fits = [&](qsizetype k) {
        if (maxChars > 0 && head.size() + k + tail.size() > charCap) return false;
        return byteCap == 0 || LimitBytes(head + kept.left(k) + tail, rule.crlfBreaks, codePage) <= byteCap;
    };
    qsizetype k = kept.size();
    // Binary search for the largest k that fits; e.g. head and tail of 8 characters, charCap 10, 5
    // kept: mid 2 fits (10), mid 3 fails (11), so k = 2.
    if (!fits(k)) {
        qsizetype lo = 0, hi = k;  // fits(lo) holds or lo is 0; fits(hi) fails
        while (hi - lo > 1) {
            const qsizetype mid = lo + (hi - lo) / 2;
            (fits(mid) ? lo : hi) = mid;
        }
        k = lo;
        // A cut after a high surrogate would leave half a character, so it moves one unit back.
        if (k > 0 && kept.at(k - 1).isHighSurrogate()) --k;
    }
    return KeptEdit{head + kept.left(k) + tail, int(p + k)};
}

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
    // The clipboard test runs first; control codes other than these, and 127, fall through to
    // Pass.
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
    // Within the limit the untrimmed text comes back; over it, the cut starts from the trimmed
    // text, so the blanks at both ends are lost.
    if (!IsAnsiTooLong(trimmed, maxLength)) return text;
    return LeftAnsi(trimmed, maxLength);
}
