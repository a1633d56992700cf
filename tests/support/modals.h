#pragma once
// For widget tests: watches the modal dialogs an action brings up.
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace testenv {

// Runs open(), which shows modal dialogs. Each dialog that comes up is named
// once, handed to keepOpen and closed unless that returns true. Returns the
// object names in the order the dialogs came up.
inline QStringList ModalsOpenedBy(const std::function<void()>& open,
                                  const std::function<bool(QDialog*)>& keepOpen = nullptr) {
    QStringList seen;
    QList<QDialog*> kept;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        if (!kept.contains(d)) {
            seen << d->objectName();
            if (keepOpen && keepOpen(d)) {
                kept << d;
                return;
            }
        }
        d->reject();
    });
    poll.start(10);
    open();
    return seen;
}

}  // namespace testenv
