#pragma once
// Profile (INI) files with the semantics the program relies on: a missing
// file, section or key gives the default; section and key names compare
// without regard to case; spaces around names and values are trimmed; a value
// longer than the caller's buffer is cut to bufSize - 1 bytes; a write keeps
// every other line of the file.
#include <QByteArray>
#include <QString>

namespace platform {

// The raw bytes of a value (as stored, in the file's code page), cut to
// bufSize - 1 bytes. Returns defaultValue when the file, section or key is
// missing.
QByteArray GetProfileBytes(const QString& section, const QString& key, const QByteArray& defaultValue,
                           int bufSize, const QString& path);

// The value decoded with the given code page (0: the system ANSI code page).
QString GetProfileString(const QString& section, const QString& key, const QString& defaultValue, int bufSize,
                         const QString& path, int codePage = 0);

// Sets key = value in section, creating the file or section when missing.
// Returns false when the file cannot be written.
bool WriteProfileString(const QString& section, const QString& key, const QString& value, const QString& path,
                        int codePage = 0);

}  // namespace platform
