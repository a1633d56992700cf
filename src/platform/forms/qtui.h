#pragma once
// The program's window services on Qt: message boxes with the language's
// button texts, file dialogs, and a registry of named modal forms.
#include <QHash>
#include <QString>
#include <functional>

#include "platform/ui.h"

class QWidget;

namespace platform {

class QtUi : public UiServices {
public:
    MsgAnswer Message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    QString OpenFileName(const QString& title, const QString& startPath, const QString& filter) override;
    QString SaveFileName(const QString& title, const QString& proposedPath, const QString& filter) override;
    int ShowForm(const QString& name) override;

    // Makes form `name` known to ShowForm; show runs it modally and returns 1
    // when it was accepted, 0 otherwise.
    void RegisterForm(const QString& name, std::function<int()> show);
    // A dialog class created for each showing and run modally.
    template <class Form>
    void RegisterDialog(const QString& name) {
        RegisterForm(name, [] {
            Form f;
            return f.exec() == 1 ? 1 : 0;  // QDialog::Accepted
        });
    }
    bool HasForm(const QString& name) const { return forms_.contains(name); }

    // The window that dialogs are centred on (the main window once it exists).
    void SetParentWindow(QWidget* w) { parent_ = w; }

    // Where message boxes take their texts: the caption (text 1) when a
    // message has no title, and the button texts (OK 90000, Cancel 90001,
    // Yes 90010, No 90011, Retry 90012, Abort 90013, Ignore 90014). Without
    // one, or for an empty text, the buttons say "OK", "Cancel" ... and the
    // caption stays empty.
    void SetTextLookup(std::function<QString(long id)> lookup) { texts_ = std::move(lookup); }

private:
    QHash<QString, std::function<int()>> forms_;
    QWidget* parent_ = nullptr;
    std::function<QString(long)> texts_;

    QString Text(long id) const { return texts_ ? texts_(id) : QString(); }
};

// The one instance the program installs.
QtUi& TheQtUi();

}  // namespace platform
