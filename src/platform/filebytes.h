#pragma once
// Reading a whole file that the user chose, safely: whatever the path names.
#include <QByteArray>
#include <QString>

namespace platform {

// Reads the whole regular file at path into out. False, without blocking and
// with out empty, when the path names no file that can be opened, anything
// but a regular file (a FIFO, a device, a folder ...), a file of more than
// maxBytes bytes, or when reading fails.
bool ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& out);

}  // namespace platform
