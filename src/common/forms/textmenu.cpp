/*
 * Turns a line edit's right-click menu off, or back to Qt's default; a null box is ignored.
 */
#include "common/forms/textmenu.h"

#include <QLineEdit>

void DisableTextMenu(QLineEdit* box) {
    if (box) box->setContextMenuPolicy(Qt::NoContextMenu);
}

void RestoreTextMenu(QLineEdit* box) {
    if (box) box->setContextMenuPolicy(Qt::DefaultContextMenu);
}
