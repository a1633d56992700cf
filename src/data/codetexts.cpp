/*
 * Converts 5-tone and DTMF code texts between their stored, shown and sent forms. CodeToDisplay
 * and DisplayToCode swap "E"/"F" with "*"/"#". NormalizeFiveTone and InsertRepeatTone both go
 * through RepeatTones and differ only in which positions are always copied; ExpandRepeatTone
 * undoes them. IsSelfIdCode decides whether a code carries the own ID, and EncodeFiveTone picks
 * the stored form from that answer.
 */
#include "data/codetexts.h"

namespace {

// Shared repeat-tone rule. keepFrom/keepTo: 1-based positions always copied;
// messageRule: in codes starting "E1", positions above 8 are copied.
QString RepeatTones(const QString& code, bool messageRule, int keepFrom, int keepTo) {
    // An empty code gives an empty result, so code.at(0) below is never reached on it.
    if (code.isEmpty()) return QString();
    const bool message = messageRule && code.startsWith(QLatin1String("E1"));
    QString out(code.at(0));
    // i is 1-based, and out.at(i - 2) is the character just written, which may already be an "E":
    // "11223" gives "1E2E3", while "111" gives "1E1".
    for (int i = 2; i <= code.size(); ++i) {
        const QChar c = code.at(i - 1);
        const bool keep = (message && i > 8) || (i >= keepFrom && i <= keepTo);
        // Compare with the result built so far: after an "E" an equal digit is sent again.
        if (!keep && out.at(i - 2) == c)
            out.append(QLatin1Char('E'));
        else
            out.append(c);
    }
    return out;
}

const QString kSelfId = QStringLiteral("SelfID");

}  // namespace

QString CodeToDisplay(const QString& code) {
    QString s = code;
    for (QChar& c : s) {
        if (c == QLatin1Char('E')) c = QLatin1Char('*');
        else if (c == QLatin1Char('F')) c = QLatin1Char('#');
    }
    return s;
}

QString DisplayToCode(const QString& text) {
    QString s = text;
    for (QChar& c : s) {
        if (c == QLatin1Char('*')) c = QLatin1Char('E');
        else if (c == QLatin1Char('#')) c = QLatin1Char('F');
    }
    return s;
}

// keepFrom 0 with keepTo -1 is an empty range, so only the message rule keeps digits here.
QString NormalizeFiveTone(const QString& code) { return RepeatTones(code, true, 0, -1); }

QString InsertRepeatTone(const QString& code) { return RepeatTones(code, false, 6, 7); }

QString ExpandRepeatTone(const QString& code, int n) {
    if (code.isEmpty() || n <= 0) return QString();
    QString out(code.at(0));
    QChar last = code.at(0);
    // last holds the last real digit, so "1E2E3" expands to "11223"; an n larger than the result
    // returns it whole.
    for (int i = 1; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('E')) {
            out.append(last);
        } else {
            out.append(c);
            last = c;
        }
    }
    return out.right(n);
}

bool IsSelfIdCode(const QString& code, const QString& selfId) {
    // An 11- or 12-character code may end in the placeholder. An 11-character code may end in the
    // ID or its repeat-tone form, and a 10-character code is checked by expanding its last five
    // characters.
    if (selfId != kSelfId && selfId.size() != 5) return false;
    const int len = code.size();
    if ((len == 12 || len == 11) && code.endsWith(kSelfId)) return true;
    if (len == 11) {
        const QString tail = code.right(5);
        if (tail == selfId || tail == NormalizeFiveTone(selfId)) return true;
    }
    if (len == 10 && ExpandRepeatTone(code, 5) == selfId) return true;
    return false;
}

QString EncodeFiveTone(const QString& code, const QString& selfId) {
    return IsSelfIdCode(code, selfId) ? InsertRepeatTone(code) : NormalizeFiveTone(code);
}
