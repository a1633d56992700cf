#include "platform/forms/qtui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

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

// Widens a window that opens narrower than its title needs, as far as the
// window may grow; its own layout keeps deciding its least size.
class TitleRoom : public QObject {
public:
    explicit TitleRoom(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            auto* w = static_cast<QWidget*>(watched);
            const int need = std::min(WidthForTitle(w->windowTitle()), w->maximumWidth());
            if (w->width() < need) w->resize(need, w->height());
        }
        return false;
    }
};

// A message box that opens centred on its owner. It is placed once its size
// is final (a message box sizes itself when it is shown) and before it
// appears, rather than by the window system, which may put it at a corner of
// the screen while its owner is a window it has not placed yet.
class PlacedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        CentreOnOwner(this, parentWidget());
    }
};

}  // namespace

MsgAnswer QtUi::Message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    PlacedMessageBox box(DialogOwner());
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
    // A short text makes a narrow box; keep it wide enough for its title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(WidthForTitle(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& m : made)
        if (m.first == clicked) return m.second;
    return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Cancel;
}

QString QtUi::OpenFileName(const QString& title, const QString& startPath, const QString& filter) {
    return QFileDialog::getOpenFileName(DialogOwner(), title, startPath, filter);
}

QString QtUi::SaveFileName(const QString& title, const QString& proposedPath, const QString& filter) {
    return QFileDialog::getSaveFileName(DialogOwner(), title, proposedPath, filter);
}

int QtUi::ShowForm(const QString& name) {
    if (!HasForm(name)) return -1;
    return RunForm(CreateForm(name, DialogOwner()));
}

void QtUi::RegisterForm(const QString& name, FormFactory create) { forms_.insert(name, std::move(create)); }

QStringList QtUi::FormNames() const {
    QStringList names = forms_.keys();
    std::sort(names.begin(), names.end());
    return names;
}

QDialog* QtUi::CreateForm(const QString& name, QWidget* owner) const {
    auto it = forms_.find(name);
    if (it == forms_.end() || !*it) return nullptr;
    QDialog* form = (*it)(owner);
    if (form) form->installEventFilter(new TitleRoom(form));
    return form;
}

QWidget* QtUi::DialogOwner() const {
    if (QWidget* top = QApplication::activeModalWidget()) return top;
    // A modeless window that has the user's attention asks its own questions.
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && !qobject_cast<QMessageBox*>(active)) return active;
    return parent_;
}

void CentreOnOwner(QWidget* window, const QWidget* owner) {
    if (!owner) return;
    const QWidget* ownerWindow = owner->window();
    QRect frame = window->frameGeometry();
    // Before the window system has framed the window, its frame is taken to
    // be as much larger than the window as its owner's is.
    if (frame.size() == window->size())
        frame.setSize(window->size() + ownerWindow->frameGeometry().size() - ownerWindow->size());
    frame.moveCenter(ownerWindow->frameGeometry().center());
    if (const QScreen* screen = ownerWindow->screen()) {
        const QRect room = screen->availableGeometry();
        frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() - frame.width() + 1)));
        frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() - frame.height() + 1)));
    }
    window->move(frame.topLeft());
}

int WidthForTitle(const QString& title) {
    // The icon and the minimise, maximise and close buttons of a title bar,
    // with the margins between them.
    constexpr int kTitleBarRoom = 140;
    QFont f = QApplication::font();
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(title) + kTitleBarRoom;
}

int RunForm(QDialog* form) {
    if (!form) return -1;
    QPointer<QDialog> guard(form);
    const int result = form->exec() == QDialog::Accepted ? 1 : 0;
    delete guard.data();
    return result;
}

QtUi& TheQtUi() {
    static QtUi ui;
    return ui;
}

}  // namespace platform
