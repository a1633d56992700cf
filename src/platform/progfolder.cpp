/*
 * Resolves the program folder in this order: a test override, then $TQ58_HOME, then the
 * executable's folder. It also joins program-relative paths to that folder.
 */
#include "platform/progfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace platform {
namespace {
QString g_override;

QString ExecutableFolder() {
    // Without an application object, the folder comes from the /proc/self/exe link, and the
    // working folder is used when that link cannot be read.
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return QDir::currentPath();
    buf[n] = 0;
    return QFileInfo(QString::fromLocal8Bit(buf)).absolutePath();
}
}  // namespace

QString ProgramFolder() {
    if (!g_override.isEmpty()) return g_override;
    const QByteArray env = qgetenv("TQ58_HOME");
    if (!env.isEmpty()) return QDir::cleanPath(QString::fromLocal8Bit(env));
    return ExecutableFolder();
}

void SetProgramFolder(const QString& folder) { g_override = QDir::cleanPath(folder); if (folder.isEmpty()) g_override.clear(); }

QString AppPath(const QString& relative) {
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rel.startsWith(QLatin1Char('/'))) rel.remove(0, 1);
    return ProgramFolder() + QLatin1Char('/') + rel;
}

}  // namespace platform
