/*
 * Builds a dialog's OK and Cancel buttons in a horizontal layout and connects only Cancel; the
 * style sets which button takes Enter and whether the row is centred.
 */
#include "common/forms/dialogbuttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* MakeOkCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel, OkCancelStyle style) {
    auto* row = new QHBoxLayout;
    ok = new QPushButton(dialog);
    ok->setObjectName(QStringLiteral("CommandOK"));
    cancel = new QPushButton(dialog);
    cancel->setObjectName(QStringLiteral("CommandCancel"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    if (style.okOnEnter) {
        ok->setDefault(true);
    } else {
        // Without auto-default, neither button becomes the default when it gets the focus, so
        // Enter in a box presses nothing.
        ok->setAutoDefault(false);
        cancel->setAutoDefault(false);
    }
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    if (style.centred) row->addStretch();
    return row;
}
