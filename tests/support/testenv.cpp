/*
 * Provides the per-test program folder, the reset to a fresh program state, a file-size limit
 * wrapper, and UI and view objects that register themselves with the platform layer while they
 * live. TempHome points TQ58_HOME and the device folder at its temporary folder and puts back the
 * earlier value on destruction. ScriptedUi records every message, dialog and form, and answers
 * from its queues in order, with fixed answers once a queue is empty. RecordingViews only counts
 * redraw requests. Each of the two UI objects sets the platform pointer to null on destruction, so
 * two of them alive at once leave none registered after the inner one goes.
 */
#include "testenv.h"

#include <sys/resource.h>

#include <QDir>
#include <csignal>
#include <QFile>
#include <QFileInfo>

#include "app/startup.h"
#include "common/langtext.h"
#include "data/datafile.h"
#include "platform/codepage.h"
#include "platform/comports.h"
#include "platform/locale.h"
#include "platform/progfolder.h"

namespace testenv {

// The locale override is set first, then the data-file environment goes back to its default, and
// ResetProgramState runs last on top of both.
void FreshProgramState() {
    platform::SetLocaleOverride(0x409);
    DataFileEnv = DataFileEnvironment{};
    ResetProgramState();
}

// Whether TQ58_HOME was set, and its old value, are saved before it is redirected, so that the
// destructor can either restore the value or unset it. A shipped language file that is missing is
// skipped without error, and QFile::copy does not overwrite a file that already exists.
TempHome::TempHome(bool withLanguages) {
    hadHome_ = qEnvironmentVariableIsSet("TQ58_HOME");
    oldHome_ = qgetenv("TQ58_HOME");
    qputenv("TQ58_HOME", dir_.path().toLocal8Bit());
    platform::SetProgramFolder(QString());
    platform::SetDeviceFolderOverride(dir_.path() + "/dev");
    if (withLanguages) {
        QDir().mkpath(dir_.path() + "/language");
        const QString src = BuiltLanguageFolder();
        for (const char* f : {"english.ini", "chinese.ini", "Tchinese.ini"})
            QFile::copy(src + "/" + QLatin1String(f), dir_.path() + "/language/" + QLatin1String(f));
    }
}

TempHome::~TempHome() {
    platform::SetDeviceFolderOverride(std::nullopt);
    if (hadHome_)
        qputenv("TQ58_HOME", oldHome_);
    else
        qunsetenv("TQ58_HOME");
}

QString TempHome::file(const QString& relative) const { return dir_.path() + "/" + relative; }

// Parent folders are created first. If the file cannot be opened, nothing is written and no error
// is reported.
void TempHome::write(const QString& relative, const QByteArray& bytes) const {
    const QString p = file(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

// A missing file and an empty file both give an empty array.
QByteArray TempHome::read(const QString& relative) const {
    QFile f(file(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The code page comes from LanguageFileCodePage for the given name, so the same source text can
// give different bytes for different file names.
void TempHome::writeLanguage(const QString& name, const QString& iniText) const {
    write("language/" + name, platform::EncodeCp(iniText, LanguageFileCodePage(name)));
}

// If TQ58_BUILD_BIN is defined at build time, it is used. Otherwise the folder is the "language"
// folder beside the running executable, found through /proc/self/exe. When readlink fails, the
// buffer is cut to an empty name.
QString BuiltLanguageFolder() {
#ifdef TQ58_BUILD_BIN
    return QStringLiteral(TQ58_BUILD_BIN) + "/language";
#else
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    buf[n > 0 ? n : 0] = 0;
    return QFileInfo(QString::fromLocal8Bit(buf)).absolutePath() + "/language";
#endif
}

// SIGXFSZ is ignored while f runs, so a write past the limit fails with an error instead of ending
// the process. The old limit and the old handler are both put back after f.
void WithFileSizeLimit(long bytes, const std::function<void()>& f) {
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    small.rlim_cur = static_cast<rlim_t>(bytes);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    f();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
}

ScriptedUi::ScriptedUi() { platform::SetUi(this); }
ScriptedUi::~ScriptedUi() { platform::SetUi(nullptr); }

// Example: with Retry queued, the first AbortRetryIgnore box gets Retry and the second gets Abort,
// and both are recorded in shown.
platform::MsgAnswer ScriptedUi::Message(const QString& text, platform::MsgButtons buttons, platform::MsgIcon,
                                        const QString& title) {
    shown.push_back({text, buttons, title});
    if (!answers.empty()) {
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    switch (buttons) {
        case platform::MsgButtons::Ok: return platform::MsgAnswer::Ok;
        case platform::MsgButtons::AbortRetryIgnore: return platform::MsgAnswer::Abort;
        default: return platform::MsgAnswer::Cancel;
    }
}

// Records the start path, then hands out the next queued file, or an empty QString when none is
// queued.
QString ScriptedUi::OpenFileName(const QString&, const QString& startPath, const QString&) {
    fileDialogs << startPath;
    if (files.empty()) return {};
    QString f = files.front();
    files.pop_front();
    return f;
}

// Works like OpenFileName, except that it records the proposed path; both dialogs take from the
// same files queue.
QString ScriptedUi::SaveFileName(const QString&, const QString& proposedPath, const QString&) {
    fileDialogs << proposedPath;
    if (files.empty()) return {};
    QString f = files.front();
    files.pop_front();
    return f;
}

// A form without a callback returns 0, and it is still recorded in formsShown.
int ScriptedUi::ShowForm(const QString& name) {
    formsShown << name;
    auto it = forms.find(name);
    return it == forms.end() ? 0 : it->second();
}

QStringList ScriptedUi::texts() const {
    QStringList l;
    for (const auto& s : shown) l << s.text;
    return l;
}

RecordingViews::RecordingViews() { platform::SetViews(this); }
RecordingViews::~RecordingViews() { platform::SetViews(nullptr); }

}  // namespace testenv
