#pragma once
// Shows an editor dialog as the active window and puts the focus in one of
// its boxes, as a user's click or Tab would, with the events that follow run.
#include <QApplication>
#include <QWidget>

namespace edfix {

inline void ShowAndFocus(QWidget& dialog, QWidget* box, Qt::FocusReason reason = Qt::OtherFocusReason) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    if (box) box->setFocus(reason);
    QApplication::processEvents();
}

}  // namespace edfix
