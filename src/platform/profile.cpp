/*
 * Reads and writes INI-style profile files as raw bytes. A read parses the whole file into a
 * case-folded section and key table, caches it per path while the bytes stay the same, and cuts
 * the value to the caller's buffer. GetProfileString encodes the default and decodes the result in
 * a code page. A write edits the file line by line and replaces it through QSaveFile with CRLF
 * line ends.
 */
#include "platform/profile.h"

#include <QFile>
#include <QSaveFile>
#include <QHash>
#include <QList>
#include <mutex>

#include "platform/codepage.h"
#include "platform/locale.h"

namespace platform {
namespace {

// Strips only space, tab, CR and LF from both ends; for "  a b \r" the result is "a b".
QByteArray Trimmed(const QByteArray& b) {
    int s = 0, e = b.size();
    while (s < e && (b[s] == ' ' || b[s] == '\t' || b[s] == '\r' || b[s] == '\n')) ++s;
    while (e > s && (b[e - 1] == ' ' || b[e - 1] == '\t' || b[e - 1] == '\r' || b[e - 1] == '\n')) --e;
    return b.mid(s, e - s);
}

bool SameName(const QByteArray& a, const QByteArray& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Both CRLF and LF files read alike. The empty piece after a final newline is removed so that a
// rewrite, which ends every line itself, does not gain a blank line.
QList<QByteArray> Lines(const QByteArray& data) {
    QList<QByteArray> lines = data.split('\n');
    for (QByteArray& l : lines)
        if (l.endsWith('\r')) l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// A line is a header when it starts with '[' and has a ']' after it; text after the ']' is
// ignored, and "[]" gives an empty name.
bool IsSection(const QByteArray& t, QByteArray* name) {
    if (t.size() >= 2 && t.startsWith('[')) {
        int close = t.indexOf(']');
        if (close > 0) {
            *name = Trimmed(t.mid(1, close - 1));
            return true;
        }
    }
    return false;
}

// Parsed files are kept by path together with their bytes. Every lookup still
// reads the file, and the parsed form is reused only when the bytes are the
// same, so an edit is always seen (also one that keeps the size and the
// modification time).
struct ParsedFile {
    QByteArray data;
    QHash<QByteArray, QByteArray> values;  // "section\0key" in lower case -> value
};

// The NUL separator keeps section "a" with key "bc" apart from section "ab" with key "c".
QByteArray LookupKey(const QByteArray& section, const QByteArray& key) {
    return Trimmed(section).toLower() + '\0' + Trimmed(key).toLower();
}

ParsedFile ParseFile(const QByteArray& data) {
    ParsedFile pf;
    pf.data = data;
    QByteArray sec;
    bool inSection = false;
    for (const QByteArray& raw : Lines(data)) {
        QByteArray t = Trimmed(raw);
        QByteArray name;
        if (IsSection(t, &name)) {
            sec = name;
            inSection = true;
            continue;
        }
        // Lines before the first section header are ignored.
        if (!inSection) continue;
        int eq = t.indexOf('=');
        if (eq < 0) continue;
        QByteArray v = Trimmed(t.mid(eq + 1));
        // A value wholly enclosed in quotes loses them, as the profile API does.
        if (v.size() >= 2 && ((v.startsWith('"') && v.endsWith('"')) || (v.startsWith('\'') && v.endsWith('\''))))
            v = v.mid(1, v.size() - 2);
        const QByteArray k = LookupKey(sec, t.left(eq));
        if (!pf.values.contains(k)) pf.values.insert(k, v);  // the first of equal keys wins
    }
    return pf;
}

// The mutex serialises access to the shared cache. With more than 16 paths cached, the whole cache
// is dropped before the next insert.
bool FindValue(const QString& path, const QByteArray& data, const QByteArray& lookupKey, QByteArray* value) {
    static std::mutex lock;
    static QHash<QString, ParsedFile> cache;
    std::lock_guard<std::mutex> g(lock);
    auto it = cache.find(path);
    if (it == cache.end() || it->data != data) {
        if (cache.size() > 16) cache.clear();
        it = cache.insert(path, ParseFile(data));
    }
    auto v = it->values.find(lookupKey);
    if (v == it->values.end()) return false;
    *value = *v;
    return true;
}

}  // namespace

QByteArray GetProfileBytes(const QString& section, const QString& key, const QByteArray& defaultValue, int bufSize,
                           const QString& path) {
    // A bufSize of 0 or less gives an empty value, even for the default; with bufSize 4, "hello"
    // becomes "hel".
    auto cut = [bufSize](QByteArray v) {
        if (bufSize <= 0) return QByteArray();
        if (v.size() > bufSize - 1) v.truncate(bufSize - 1);
        return v;
    };
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return cut(defaultValue);
    const QByteArray data = f.readAll();
    QByteArray value;
    if (!FindValue(path, data, LookupKey(section.toLatin1(), key.toLatin1()), &value)) return cut(defaultValue);
    return cut(value);
}

QString GetProfileString(const QString& section, const QString& key, const QString& defaultValue, int bufSize,
                         const QString& path, int codePage) {
    const int cp = codePage ? codePage : SystemAnsiCodePage();
    QByteArray b = GetProfileBytes(section, key, EncodeCp(defaultValue, cp), bufSize, path);
    // Never leave half a double-byte character at the end of a cut value.
    int i = 0;
    while (i < b.size()) {
        if (IsCpLeadByte(static_cast<unsigned char>(b[i]), cp)) {
            if (i + 1 >= b.size()) {
                b.truncate(i);
                break;
            }
            i += 2;
        } else {
            ++i;
        }
    }
    return DecodeCp(b, cp);
}

bool WriteProfileString(const QString& section, const QString& key, const QString& value, const QString& path,
                        int codePage) {
    const int cp = codePage ? codePage : SystemAnsiCodePage();
    QByteArray data;
    {
        QFile f(path);
        if (f.exists()) {
            // An existing file that cannot be read is left as it is rather than overwritten.
            if (!f.open(QIODevice::ReadOnly)) return false;
            data = f.readAll();
        }
    }
    const QByteArray sec = section.toLatin1();
    const QByteArray k = key.toLatin1();
    const QByteArray newLine = k + '=' + EncodeCp(value, cp);
    QList<QByteArray> lines = Lines(data);
    int sectionLine = -1, lastInSection = -1, keyLine = -1;
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray t = Trimmed(lines[i]);
        QByteArray name;
        if (IsSection(t, &name)) {
            // Only the first section with a matching name is searched; the scan stops at the next
            // header.
            if (inSection) break;
            inSection = SameName(name, sec);
            if (inSection) sectionLine = lastInSection = i;
            continue;
        }
        if (!inSection) continue;
        // Tracks the last non-blank line, so a new key goes right after the section's content and
        // before any blank lines that separate it from the next section.
        if (!t.isEmpty()) lastInSection = i;
        int eq = t.indexOf('=');
        if (eq >= 0 && SameName(Trimmed(t.left(eq)), k)) {
            keyLine = i;
            break;
        }
    }
    if (keyLine >= 0) {
        lines[keyLine] = newLine;
    } else if (sectionLine >= 0) {
        lines.insert(lastInSection + 1, newLine);
    } else {
        // Separates the appended section from existing content by one blank line.
        if (!lines.isEmpty() && !Trimmed(lines.last()).isEmpty()) lines.append(QByteArray());
        lines.append('[' + sec + ']');
        lines.append(newLine);
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    // Every line, including the last, ends in CRLF; the file on disk is replaced only when commit
    // succeeds.
    out.write(lines.join("\r\n"));
    out.write("\r\n");
    return out.commit();
}

}  // namespace platform
