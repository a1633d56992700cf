/*
 * Reads and writes fixed-length records by seeking to (recNo - 1) times the record length; record
 * 3 of 64 bytes starts at offset 128.
 */
#include "platform/recordfile.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

bool ReadRecord(const QString& path, int recNo, int recLen, QByteArray* out, bool createIfMissing) {
    // Zero-filled first, so a short read or a record past the end gives zero bytes.
    out->fill('\0', recLen);
    QFileInfo info(path);
    if (info.exists() && !info.isFile()) return false;
    QFile f(path);
    if (!info.exists()) {
        if (!createIfMissing) return false;
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.close();
        return true;
    }
    if (!f.open(QIODevice::ReadOnly)) return false;
    const qint64 off = static_cast<qint64>(recNo - 1) * recLen;
    if (recNo < 1 || !f.seek(off)) return true;
    QByteArray got = f.read(recLen);
    if (got.size() > 0) out->replace(0, got.size(), got);
    return true;
}

bool WriteRecord(const QString& path, int recNo, const QByteArray& bytes) {
    if (recNo < 1) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return false;
    const qint64 off = static_cast<qint64>(recNo - 1) * bytes.size();
    // A file shorter than the record's start is grown to it first, so a record can be written
    // beyond the current end.
    if (f.size() < off) {
        if (!f.resize(off)) return false;
    }
    if (!f.seek(off)) return false;
    return f.write(bytes) == bytes.size() && f.flush();
}

}  // namespace platform
