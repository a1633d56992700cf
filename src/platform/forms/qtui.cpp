#include "platform/forms/qtui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

struct ButtonSpec {
    MsgAnswer answer;
    QMessageBox::ButtonRole role;
    long textId;
    const char* fallback;
};

// Button texts: OK 90000, Cancel 90001, Yes 90010, No 90011, Retry 90012,
// Abort 90013, Ignore 90014.
QList<ButtonSpec> ButtonsOf(MsgButtons b) {
    const ButtonSpec ok{MsgAnswer::Ok, QMessageBox::AcceptRole, 90000, "OK"};
    const ButtonSpec cancel{MsgAnswer::Cancel, QMessageBox::RejectRole, 90001, "Cancel"};
    const ButtonSpec yes{MsgAnswer::Yes, QMessageBox::YesRole, 90010, "Yes"};
    const ButtonSpec no{MsgAnswer::No, QMessageBox::NoRole, 90011, "No"};
    const ButtonSpec retry{MsgAnswer::Retry, QMessageBox::AcceptRole, 90012, "Retry"};
    const ButtonSpec abort{MsgAnswer::Abort, QMessageBox::RejectRole, 90013, "Abort"};
    const ButtonSpec ignore{MsgAnswer::Ignore, QMessageBox::AcceptRole, 90014, "Ignore"};
    switch (b) {
        case MsgButtons::Ok: return {ok};
        case MsgButtons::OkCancel: return {ok, cancel};
        case MsgButtons::YesNo: return {yes, no};
        case MsgButtons::YesNoCancel: return {yes, no, cancel};
        case MsgButtons::RetryCancel: return {retry, cancel};
        case MsgButtons::AbortRetryIgnore: return {abort, retry, ignore};
    }
    return {ok};
}

QMessageBox::Icon IconOf(MsgIcon i) {
    switch (i) {
        case MsgIcon::Information: return QMessageBox::Information;
        case MsgIcon::Question: return QMessageBox::Question;
        case MsgIcon::Exclamation: return QMessageBox::Warning;
        case MsgIcon::Critical: return QMessageBox::Critical;
        default: return QMessageBox::NoIcon;
    }
}

}  // namespace

MsgAnswer QtUi::Message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    QMessageBox box(parent_ ? parent_ : QApplication::activeWindow());
    box.setIcon(IconOf(icon));
    box.setText(text);
    box.setWindowTitle(title.isEmpty() ? Text(1) : title);
    const QList<ButtonSpec> specs = ButtonsOf(buttons);
    QList<QPair<QAbstractButton*, MsgAnswer>> made;
    for (const ButtonSpec& s : specs) {
        QString caption = Text(s.textId);
        if (caption.isEmpty()) caption = QLatin1String(s.fallback);
        made.push_back({box.addButton(caption, s.role), s.answer});
    }
    // Closing the box answers Cancel or No when the box has one, as a
    // message box does.
    for (const auto& m : made) {
        if (m.second == MsgAnswer::Cancel || (m.second == MsgAnswer::No && buttons == MsgButtons::YesNo)) {
            box.setEscapeButton(m.first);
        }
    }
    if (made.size() == 1) box.setEscapeButton(made.first().first);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& m : made)
        if (m.first == clicked) return m.second;
    return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Cancel;
}

QString QtUi::OpenFileName(const QString& title, const QString& startPath, const QString& filter) {
    return QFileDialog::getOpenFileName(parent_, title, startPath, filter);
}

QString QtUi::SaveFileName(const QString& title, const QString& proposedPath, const QString& filter) {
    return QFileDialog::getSaveFileName(parent_, title, proposedPath, filter);
}

int QtUi::ShowForm(const QString& name) {
    auto it = forms_.find(name);
    if (it == forms_.end() || !*it) return -1;
    return (*it)();
}

void QtUi::RegisterForm(const QString& name, std::function<int()> show) { forms_.insert(name, std::move(show)); }

QtUi& TheQtUi() {
    static QtUi ui;
    return ui;
}

}  // namespace platform
