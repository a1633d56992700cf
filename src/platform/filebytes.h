#pragma once
// Reading a whole file that the user chose, and telling whether a path may be
// written, safely: whatever the path names.
#include <QByteArray>
#include <QString>

namespace platform {

// Reads the whole regular file at path into out. False, without blocking and
// with out empty, when the path names no file that can be opened, anything
// but a regular file (a FIFO, a device, a folder ...), a file of more than
// maxBytes bytes, or when reading fails.
bool ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& out);

// Whether a file may be written at path by replacing what the path names: it
// names nothing yet, or a regular file (through symbolic links). False for a
// FIFO, a device, a socket or a folder, which a file written beside it and
// renamed over it would replace.
bool IsReplaceableFile(const QString& path);

}  // namespace platform
