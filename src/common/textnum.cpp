/*
 * Cleans fixed-width text fields, measures and cuts text by its byte length in the system ANSI
 * code page, tests whether one character encodes to a single byte, and takes the file title of a
 * path. Both trim helpers remove spaces before cutting at the first NUL, so spaces that stand
 * before a NUL survive.
 */
#include "common/textnum.h"

#include <algorithm>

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

bool IsSingleAnsiByte(QChar c) {
    // Characters below 0x80 count as one byte without asking the code page.
    if (c.unicode() < 0x80) return true;
    return platform::EncodeCp(QString(c), platform::SystemAnsiCodePage()).size() == 1;
}

QString FileTitleOf(const QString& path) {
    // The later of the two separators wins, so mixed paths such as "a/b\c" give "c"; -1 from both
    // means no separator and the whole path.
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? path : path.mid(cut + 1);
}
