#pragma once
// The program's window services on Qt: message boxes with the language's
// button texts, file dialogs, and a registry of named modal forms.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/ui.h"

class QDialog;
class QWidget;

namespace platform {

// Builds a named form, unshown but filled and ready to run, as a window owned
// by `owner` (nullptr: a window of its own).
using FormFactory = std::function<QDialog*(QWidget* owner)>;

class QtUi : public UiServices {
public:
    MsgAnswer Message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    QString OpenFileName(const QString& title, const QString& startPath, const QString& filter) override;
    QString SaveFileName(const QString& title, const QString& proposedPath, const QString& filter) override;
    // Builds the form with DialogOwner() as its owner, runs it modally and
    // returns 1 when it was accepted, 0 otherwise.
    int ShowForm(const QString& name) override;

    // Makes form `name` known to ShowForm.
    void RegisterForm(const QString& name, FormFactory create);
    // A dialog class built anew for each showing.
    template <class Form>
    void RegisterDialog(const QString& name) {
        RegisterForm(name, [](QWidget* owner) -> QDialog* { return new Form(owner); });
    }
    bool HasForm(const QString& name) const { return forms_.contains(name); }
    // Every registered name, sorted.
    QStringList FormNames() const;
    // The form built unshown, at least as wide as its title needs; nullptr
    // for an unknown name. The caller owns it.
    QDialog* CreateForm(const QString& name, QWidget* owner) const;

    // The main window, once it exists.
    void SetParentWindow(QWidget* w) { parent_ = w; }
    // The window that a dialog or message box opened now belongs to, and is
    // centred on: the modal window on top (the one that opened it), else the
    // window the user works in (a modeless dialog such as the list import),
    // else the main window.
    QWidget* DialogOwner() const;

    // Where message boxes take their texts: the caption (text 1) when a
    // message has no title, and the button texts (OK 90000, Cancel 90001,
    // Yes 90010, No 90011, Retry 90012, Abort 90013, Ignore 90014). Without
    // one, or for an empty text, the buttons say "OK", "Cancel" ... and the
    // caption stays empty.
    void SetTextLookup(std::function<QString(long id)> lookup) { texts_ = std::move(lookup); }

private:
    QHash<QString, FormFactory> forms_;
    QWidget* parent_ = nullptr;
    std::function<QString(long)> texts_;

    QString Text(long id) const { return texts_ ? texts_(id) : QString(); }
};

// The width a window needs for its title bar to show `title` whole: the
// title in a bold face of the program's font, with room for the window's
// icon and its buttons.
int WidthForTitle(const QString& title);

// Moves a window before it appears so that it opens centred on the window of
// `owner`, inside the owner's screen; nothing without an owner.
void CentreOnOwner(QWidget* window, const QWidget* owner);

// Runs a built form modally and deletes it: 1 when it was accepted, 0
// otherwise, -1 for no form.
int RunForm(QDialog* form);

// The one instance the program installs.
QtUi& TheQtUi();

}  // namespace platform
