#include "platform/filebytes.h"

#include <QFile>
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

}  // namespace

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

}  // namespace platform
