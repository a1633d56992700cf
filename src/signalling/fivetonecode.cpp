/*
 * Reads and rewrites 5-tone code texts for the dialog's grid and store. Mid5ToneNoE expands repeat
 * digits, and HasSeparator and IsSelfIdCode tell an own-ID (ANI) code apart. The save and own-ID
 * rewrites use these to keep the own-ID part of each code in step with the own-ID box.
 */
#include "signalling/fivetonecode.h"

#include "common/langtext.h"
#include "common/textnum.h"
#include "data/codetexts.h"

namespace {

const QString& SelfId() {
    // Built once, on first use, and shared by every call.
    static const QString s = QString::fromLatin1(kSelfIdText);
    return s;
}

bool HasPrefixE2E6(const QString& code) {
    return code.startsWith(QLatin1String("E2")) || code.startsWith(QLatin1String("E6"));
}

// An own-ID code carries a separator digit after its called ID when it is 11
// characters long with the own ID itself, or 12 with the placeholder.
bool HasSeparator(const QString& t) {
    return (t.size() == 11 && !t.endsWith(SelfId())) || (t.size() == 12 && t.endsWith(SelfId()));
}

}  // namespace

QString Mid5ToneNoE(const QString& code, int start, int* count) {
    // A null count reads as 0 characters, so the result is empty.
    const int n = count ? *count : 0;
    QString out;
    for (int i = start; i < start + n; ++i) {
        if (i < 1 || i > code.size()) continue;
        QChar c = code.at(i - 1);
        // The replacement is the raw preceding character, not that character's own replacement, so
        // "1EE" gives "11E".
        if (c == QLatin1Char('E') && i > 1) c = code.at(i - 2);
        out.append(c);
    }
    if (count && start + n > code.size()) *count = static_cast<int>(code.size()) - start;
    return out;
}

QString DecodeFiveToneMessage(const QString& code) {
    const QString t = TrimNul(code);
    // Characters 1 to 8 are skipped. A 12-character code gives 2 pairs, read at indexes 8 and 10;
    // codes of 9 or fewer characters give no pair.
    const int pairs = (static_cast<int>(t.size()) - 8) / 2;
    QString out;
    for (int k = 1; k <= pairs; ++k) {
        bool ok = false;
        const int v = t.mid(2 * k + 6, 2).toInt(&ok, 16);
        // Pairs that do not parse, and "00", add nothing.
        if (ok && v > 0) out.append(QChar(v));
    }
    return out;
}

QString FiveToneMessageHex(const QString& message) {
    QString out;
    // Only the low byte of each character is kept.
    for (const QChar c : message) out += QStringLiteral("%1").arg(c.unicode() & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    return out;
}

QString FitFiveToneLength(const QString& code, int length) {
    if (length <= 0) return QString();
    if (code.size() >= length) return code.left(length);
    return code + QString(length - code.size(), QLatin1Char('E'));
}

FiveToneGridText FiveToneGridForm(const QString& code, int length, const QString& ownId) {
    const QString t = TrimNul(code);
    // The own-ID test comes first, so it decides before the E1 and E6 prefixes are looked at.
    if (IsSelfIdCode(t, ownId)) {
        QString id = Mid5ToneNoE(t, 1, 5);
        if (HasSeparator(t)) id += t.at(5);
        return {QString::fromLatin1(kAniText), id};
    }
    if (t.startsWith(QLatin1String("E1")) && t.size() >= 8)
        return {OptionText(60073),
                Mid5ToneNoE(t, 3, 5) + QString(8, QLatin1Char(' ')) + OptionText(60084) +
                    DecodeFiveToneMessage(t)};
    // A PTT-ID entry shows an empty code cell.
    if (t.startsWith(QLatin1String("E6")) && t.size() >= 6) return {QString::fromLatin1(kPttIdText), QString()};
    return {QString(), FitFiveToneLength(t, length)};
}

QString SaveFiveToneCode(const QString& code, const QString& ownIdField, const QString& ownIdBox) {
    QString t = RTrimNul(code);
    if (t.size() <= 2) return code;
    QString out = code;
    if (HasPrefixE2E6(t)) out = t.left(2) + ownIdField;
    t = RTrimNul(out);
    // Drops the 5-character own ID or the 6-character "SelfID" and appends the own-ID field.
    if (IsSelfIdCode(t, ownIdBox)) out = t.left(t.size() - (t.endsWith(SelfId()) ? 6 : 5)) + ownIdField;
    return EncodeFiveTone(TrimNul(out), ownIdBox);
}

QString ReplaceOwnIdInCode(const QString& code, const QString& oldOwnId, const QString& newOwnId) {
    if (TrimNul(code).size() <= 1) return code;
    QString out = code;
    if (HasPrefixE2E6(out)) out = out.left(2) + newOwnId;
    const QString t = RTrimNul(out);
    if (IsSelfIdCode(t, oldOwnId)) {
        QString id = Mid5ToneNoE(out, 1, 5);
        if (HasSeparator(t)) id += t.at(5);
        out = id + newOwnId;
    }
    return out;
}
