/*
 * Keeps the 100 feature-flag bytes and the SameName mode in globals; ReadInitExt fills the flags,
 * the edit classes change a slice of them by index, and Commit writes the whole record back.
 */
#include "common/featureflags.h"

#include <QFileInfo>

#include "platform/profile.h"
#include "platform/progfolder.h"
#include "platform/recordfile.h"

std::array<unsigned char, 100> InitExtFlags = {};
int SameName = 0;

namespace {
QString InitExtPath() { return platform::AppPath(QStringLiteral("Init.EXT")); }
}  // namespace

void ReadInitExt() {
    // Cleared first, so a missing or unreadable file leaves every flag 0.
    InitExtFlags.fill(0);
    const QString path = InitExtPath();
    if (!QFileInfo(path).isFile()) return;
    QByteArray rec;
    if (!platform::ReadRecord(path, 1, static_cast<int>(InitExtFlags.size()), &rec)) return;
    for (size_t i = 0; i < InitExtFlags.size(); ++i) InitExtFlags[i] = static_cast<unsigned char>(rec[int(i)]);
}

bool WriteInitExt() {
    const QByteArray rec(reinterpret_cast<const char*>(InitExtFlags.data()), static_cast<int>(InitExtFlags.size()));
    return platform::WriteRecord(InitExtPath(), 1, rec);
}

std::vector<bool> FeatureFlagsEdit::Load() const {
    std::vector<bool> v;
    // Flags first_..first_ + count_ - 1, in order; Extended reads 0..4.
    for (int i = 0; i < count_; ++i) v.push_back(InitExtFlags[size_t(first_ + i)] != 0);
    return v;
}

bool FeatureFlagsEdit::Commit(const std::vector<bool>& ticked) const {
    // Extra ticked entries are ignored; missing ones leave their flags unchanged.
    for (int i = 0; i < count_ && i < int(ticked.size()); ++i) InitExtFlags[size_t(first_ + i)] = ticked[size_t(i)] ? 1 : 0;
    return WriteInitExt();
}

void ToolModeEdit::Commit(bool ticked) {
    SameName = ticked ? 1 : 0;
    // Written under section "language" of mysetup.ini in the program folder.
    platform::WriteProfileString(QStringLiteral("language"), QStringLiteral("SameName"), QString::number(SameName),
                                 platform::AppPath(QStringLiteral("\\language\\mysetup.ini")));
}
