#include "platform/filebytes.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace platform {

namespace {

// Closes the descriptor when it goes out of scope.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// Writes all of data at offset, through short writes and interruptions.
bool WriteAllAt(int fd, const char* data, qint64 size, off_t offset) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = InPlaceCalls().write(fd, data + done, static_cast<size_t>(size - done),
                                               static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// Reads size bytes from the start of the file.
bool ReadAllAt(int fd, char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, static_cast<size_t>(size - done), static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

int Truncate(int fd, off_t length) {
    int r;
    do r = InPlaceCalls().truncate(fd, length);
    while (r != 0 && errno == EINTR);
    return r;
}

// The in-place write of WriteFileReplacing. Nothing is created, and nothing
// is cut before the new bytes are all written.
bool WriteInPlace(const QString& path, const QByteArray& bytes) {
    Fd f{::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) return false;
    struct stat st {};
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // The old bytes, to put back when the new ones cannot be written whole.
    QByteArray old;
    old.resize(static_cast<qsizetype>(st.st_size));
    if (!ReadAllAt(f.fd, old.data(), old.size())) return false;
    const off_t oldLength = static_cast<off_t>(old.size());
    const off_t newLength = static_cast<off_t>(bytes.size());

    // Room for the new length first: where there is none, the old bytes are
    // untouched, and a reservation that grew the file part way is undone.
    if (newLength > 0 && InPlaceCalls().reserve(f.fd, 0, newLength) != 0) {
        struct stat now {};
        if (::fstat(f.fd, &now) == 0 && now.st_size != oldLength) Truncate(f.fd, oldLength);
        return false;
    }
    if (WriteAllAt(f.fd, bytes.constData(), bytes.size(), 0) &&
        (newLength >= oldLength || Truncate(f.fd, newLength) == 0) && InPlaceCalls().sync(f.fd) == 0)
        return true;
    // The old bytes fit in the room the file already had.
    if (WriteAllAt(f.fd, old.constData(), old.size(), 0)) {
        Truncate(f.fd, oldLength);
        InPlaceCalls().sync(f.fd);
    }
    return false;
}

}  // namespace

InPlaceWriteCalls& InPlaceCalls() {
    static InPlaceWriteCalls calls{::posix_fallocate, ::pwrite, ::ftruncate, ::fsync};
    return calls;
}

bool ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& out) {
    // The storage out holds is read into again when it has the room, so that
    // a caller reading file after file into one array needs no fresh pages.
    QByteArray buf = std::exchange(out, QByteArray());
    if (path.isEmpty()) return false;
    // Opening without blocking: a FIFO with no writer would otherwise wait
    // for one. The type is checked on the opened file, not on the name.
    Fd f{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) return false;
    struct stat st {};
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes) return false;
    // A file that grows while it is read is still held to the limit. One
    // byte more than the file holds: its end shows without growing the array.
    buf.resize(static_cast<qsizetype>(st.st_size) + 1);
    qint64 got = 0;
    for (;;) {
        if (got == buf.size()) {
            if (got >= maxBytes + 1) break;
            buf.resize(static_cast<qsizetype>(std::min<qint64>(maxBytes + 1, got + 65536)));
        }
        const ssize_t n = ::read(f.fd, buf.data() + got, static_cast<size_t>(buf.size() - got));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        got += n;
    }
    if (got > maxBytes) return false;
    buf.truncate(static_cast<qsizetype>(got));
    out = std::move(buf);
    return true;
}

bool IsReplaceableFile(const QString& path) {
    struct stat st {};
    // Whatever cannot be looked at is left to the writer, which reports it.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return true;
    return S_ISREG(st.st_mode);
}

bool WriteFileReplacing(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return false;
    QSaveFile f(path);
    f.setDirectWriteFallback(false);
    if (f.open(QIODevice::WriteOnly)) return f.write(bytes) == bytes.size() && f.commit();
    // No temporary file could be made beside it: an existing file is written
    // in place, a missing one cannot be made either.
    return WriteInPlace(path, bytes);
}

}  // namespace platform
