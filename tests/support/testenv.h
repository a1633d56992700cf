#pragma once
// Shared test support: a temporary program folder, the program-wide state of a
// fresh start, scripted window services and a recorder of redraw requests.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui.h"

namespace testenv {

// A fresh program folder for one test; TQ58_HOME points at it while it lives,
// and serial devices are looked for in its "dev" folder, not in /dev.
// The shipped language files are copied into its "language" folder when
// withLanguages is set.
class TempHome {
public:
    explicit TempHome(bool withLanguages = false);
    ~TempHome();
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const;
    // Writes bytes to a file below the folder, creating sub-folders.
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;
    // Writes a small language file (UTF-8 source text, encoded in the code page
    // of the given file name) to language/<name>.
    void writeLanguage(const QString& name, const QString& iniText) const;

private:
    QTemporaryDir dir_;
    QByteArray oldHome_;
    bool hadHome_ = false;
};

// The folder of the built, shipped language files.
QString BuiltLanguageFolder();

// The program-wide state of a fresh start on the test system: the system
// locale 0x409 (platform::SetLocaleOverride) and the data file's view of the
// system (locale "409", NT 10.0, no language variant), then the program's own
// ResetProgramState (link state, model and band, grid state, default data set,
// radio information). Run it once the test's language file is written.
void FreshProgramState();

// Records every message and answers from a script; unscripted questions get
// the default answer (Ok for OK boxes, Cancel for the others unless set).
class ScriptedUi : public platform::UiServices {
public:
    struct Shown {
        QString text;
        platform::MsgButtons buttons;
        QString title;
    };

    ScriptedUi();
    ~ScriptedUi() override;

    // Queue answers for the next messages, in order.
    void answer(platform::MsgAnswer a) { answers.push_back(a); }
    void answerFile(const QString& path) { files.push_back(path); }
    // A callback run when form `name` is shown; its return value is the form's
    // result.
    void onForm(const QString& name, std::function<int()> f) { forms[name] = std::move(f); }

    platform::MsgAnswer Message(const QString& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                                const QString& title) override;
    QString OpenFileName(const QString& title, const QString& startPath, const QString& filter) override;
    QString SaveFileName(const QString& title, const QString& proposedPath, const QString& filter) override;
    int ShowForm(const QString& name) override;

    QStringList texts() const;

    std::vector<Shown> shown;
    std::deque<platform::MsgAnswer> answers;
    std::deque<QString> files;
    QStringList fileDialogs;  // the proposed path of each file dialog
    QStringList formsShown;
    std::map<QString, std::function<int()>> forms;
};

// Runs f with the process's file-size limit at `bytes`, so that a write past
// it fails like a full disk (folder permissions do not stop root).
void WithFileSizeLimit(long bytes, const std::function<void()>& f);

// Records redraw requests.
class RecordingViews : public platform::ViewEvents {
public:
    RecordingViews();
    ~RecordingViews() override;
    void ShowGridRow(int grid, int row) override { rows.push_back({grid, row}); }
    void ReShowGridData(int grid) override { grids.push_back(grid); }
    void ShowListByData() override { ++fullRedraws; }
    void UpdateCaption() override { ++captions; }

    std::vector<std::pair<int, int>> rows;
    std::vector<int> grids;
    int fullRedraws = 0;
    int captions = 0;
};

}  // namespace testenv
