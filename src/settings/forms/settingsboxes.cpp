/*
 * Small builders shared by the settings dialogs. They make a read-only combo that passes user
 * picks to a callback, a label tagged with a language text, and a grid whose column pairs hold a
 * right-aligned label and its control. They also make an OK/Cancel row whose OK runs a callback
 * and then accepts the dialog.
 */
#include "settings/forms/settingsboxes.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "common/forms/dialogbuttons.h"
#include "common/forms/formlang.h"

namespace {
// 100 twips between a label's right edge and its control.
constexpr int kLabelGapPx = 7;
}  // namespace

QComboBox* MakePickCombo(QWidget* parent, const QString& name, std::function<void(int)> onPick) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated fires only on user interaction. With the box as the context object, the connection
    // ends when the box is destroyed.
    QObject::connect(box, &QComboBox::activated, box, std::move(onPick));
    return box;
}

QLabel* NewLabel(QWidget* parent, const QString& name, long id) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    SetLangTag(label, id);
    return label;
}

QGridLayout* NewRowGrid(QWidget* parent) {
    auto* grid = new QGridLayout(parent);
    grid->setHorizontalSpacing(kLabelGapPx);
    return grid;
}

void AddRow(QGridLayout* grid, int row, int pair, QLabel* label, QWidget* control) {
    if (label) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Pair p uses columns 2p and 2p + 1, so pair 1 puts the label in column 2 and the control
        // in 3. A null label leaves its column empty.
        grid->addWidget(label, row, 2 * pair);
    }
    grid->addWidget(control, row, 2 * pair + 1);
}

QHBoxLayout* NewOkCancelRow(QDialog* form, QPushButton** ok, QPushButton** cancel, std::function<void()> onOk) {
    QHBoxLayout* row = MakeOkCancelRow(form, *ok, *cancel);
    SetLangTag(*ok, 90000);
    SetLangTag(*cancel, 90001);
    // onOk runs before accept, so its work is done while the dialog is still open. With an empty
    // onOk, OK only accepts.
    QObject::connect(*ok, &QPushButton::clicked, form, [form, onOk = std::move(onOk)] {
        if (onOk) onOk();
        form->accept();
    });
    return row;
}
