/*
 * Gathers serial ports from two places and merges them: entries named COM<n>, in any case, in the
 * program folder's "ports" folder, and device nodes named by a family prefix and a number, counted
 * from that family's base. A number found in both keeps the "ports" entry. The device folder comes
 * from a function-local optional that SetDeviceFolderOverride sets. Nothing is cached, so every
 * ListComPorts and ComPortDevice call scans both folders again.
 */
#include "platform/comports.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/progfolder.h"

namespace platform {
namespace {

// A /dev/ttyS node exists for every possible legacy port; only those that a
// terminal query accepts are present.
bool IsRealTty(const QString& path) {
    // O_NONBLOCK keeps the open from waiting on the line, and O_NOCTTY keeps the port from
    // becoming the controlling terminal.
    int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    termios t;
    bool ok = tcgetattr(fd, &t) == 0;
    ::close(fd);
    return ok;
}

std::optional<QString>& DeviceFolderOverride() {
    static std::optional<QString> folder;
    return folder;
}

}  // namespace

void SetDeviceFolderOverride(std::optional<QString> folder) { DeviceFolderOverride() = std::move(folder); }

QList<ComPortEntry> ListComPorts() {
    QList<ComPortEntry> mapped, devices;
    QDir ports(AppPath("ports"));
    static const QRegularExpression comRe(QStringLiteral("^COM([0-9]+)$"), QRegularExpression::CaseInsensitiveOption);
    if (ports.exists()) {
        for (const QFileInfo& fi : ports.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            auto m = comRe.match(fi.fileName());
            if (!m.hasMatch()) continue;
            if (!fi.exists()) continue;  // a dangling link names no port
            bool ok = false;
            int n = m.captured(1).toInt(&ok);
            // Only 1..255 is taken, so COM0 and COM300 are skipped, while "COM007" parses to 7.
            if (ok && n > 0 && n <= 255) mapped.push_back({n, fi.absoluteFilePath()});
        }
    }
    QDir dev(DeviceFolderOverride().value_or(QStringLiteral("/dev")));
    struct Family {
        const char* prefix;
        int base;
    };
    for (const Family& fam : {Family{"ttyS", 1}, Family{"ttyUSB", 17}, Family{"ttyACM", 49}}) {
        const QString prefix = QLatin1String(fam.prefix);
        for (const QString& name : dev.entryList({prefix + "*"}, QDir::System | QDir::Files)) {
            bool ok = false;
            int k = name.mid(prefix.size()).toInt(&ok);
            // A bare prefix such as "ttyUSB" fails toInt and is skipped; ttyUSB3 gives 17 + 3 =
            // COM 20.
            if (!ok || k < 0) continue;
            int n = fam.base + k;
            if (n > 255) continue;
            const QString path = dev.filePath(name);
            // Only ttyS nodes are probed; ttyUSB and ttyACM nodes count as present simply by
            // existing.
            if (fam.base == 1 && !IsRealTty(path)) continue;
            devices.push_back({n, path});
        }
    }
    QList<ComPortEntry> all = mapped;
    for (const auto& d : devices) {
        // A device is checked only against the "ports" entries, which is how those entries win a
        // shared number.
        bool taken = std::any_of(mapped.begin(), mapped.end(), [&](const ComPortEntry& e) { return e.number == d.number; });
        if (!taken) all.push_back(d);
    }
    // One list in port order, whichever way a port was found.
    std::sort(all.begin(), all.end(), [](const ComPortEntry& a, const ComPortEntry& b) { return a.number < b.number; });
    return all;
}

QString ComPortDevice(int n) {
    for (const auto& e : ListComPorts())
        if (e.number == n) return e.device;
    return {};
}

}  // namespace platform
