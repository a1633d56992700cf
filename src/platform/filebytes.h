#pragma once
// Reading a whole file that the user chose, and telling whether a path may be
// written, safely: whatever the path names.
#include <QByteArray>
#include <QString>
#include <sys/types.h>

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

// Makes the file at path hold bytes, whole, or leaves it byte for byte as it
// was. The new content goes to a temporary file beside it that is renamed
// over it. Where no temporary file can be made (a folder the user may not
// create files in), an existing regular file the user may read and write is
// written in place: its old bytes are kept in memory, room for the new length
// is reserved before any byte changes, and a write that still fails puts the
// old bytes back. A symbolic link stays a link; its target is written.
bool WriteFileReplacing(const QString& path, const QByteArray& bytes);

// The calls that change a file written in place, as the system's functions
// take them. Tests replace one to make it fail part way; the defaults are the
// system's own.
struct InPlaceWriteCalls {
    int (*reserve)(int fd, off_t offset, off_t length);  // 0 or an error number
    ssize_t (*write)(int fd, const void* buf, size_t count, off_t offset);
    int (*truncate)(int fd, off_t length);
    int (*sync)(int fd);
};
InPlaceWriteCalls& InPlaceCalls();

}  // namespace platform
