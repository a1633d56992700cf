#pragma once
// Fixed-length record files ("Setting.ini", "Default.ini", "TestData.ini").
// Record 1 starts at offset 0. A record the file holds only in part reads with
// its missing bytes zero; a write replaces only that record's bytes and never
// truncates the file.
#include <QByteArray>
#include <QString>

namespace platform {

// Reads record recNo (1-based) of recLen bytes. Returns false when the file
// cannot be opened (a missing file is created empty first when createIfMissing
// is set, as opening it for record access does).
bool ReadRecord(const QString& path, int recNo, int recLen, QByteArray* out, bool createIfMissing = false);

// Writes bytes as record recNo; the file is created when missing.
bool WriteRecord(const QString& path, int recNo, const QByteArray& bytes);

}  // namespace platform
