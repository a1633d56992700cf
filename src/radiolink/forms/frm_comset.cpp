/*
 * Builds the COM-port dialog over ComSetLogic, which holds the list of ports and the selection.
 * The constructor loads the logic, fills the combo box from it, sends each activated index to
 * logic.Click, and commits with logic.Ok before accepting. When logic.Relists is true, a 3-second
 * timer rescans the ports and refills the combo box while the dialog exists.
 */
#include "radiolink/forms/frm_comset.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/langtext.h"

FrmComSet::FrmComSet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmComSet"));
    setModal(true);
    setWindowTitle(GetLangText(1401));
    Label1 = new QLabel(GetLangText(1402), this);
    Combo1 = new QComboBox(this);
    Combo1->setMinimumWidth(220);
    CommandOK = new QPushButton(GetLangText(90000), this);
    CommandCancel = new QPushButton(GetLangText(90001), this);
    CommandOK->setDefault(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, Qt::AlignRight);
    grid->addWidget(Combo1, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    grid->addLayout(buttons, 1, 0, 1, 2);

    logic.Load();
    Fill();
    // activated is emitted only for a choice the user makes, so the index set by Fill never
    // reaches logic.Click.
    connect(Combo1, &QComboBox::activated, this, [this](int i) { logic.Click(i); });
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        logic.Ok();
        accept();
    });
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
    ReShowComPortTimer.setInterval(3000);
    connect(&ReShowComPortTimer, &QTimer::timeout, this, [this] {
        logic.Rescan();
        Fill();
    });
    if (logic.Relists()) ReShowComPortTimer.start();
}

void FrmComSet::Fill() {
    // Signals stay blocked for the rebuild, so clearing and refilling emit no change signals from
    // the combo box.
    const QSignalBlocker block(Combo1);
    Combo1->clear();
    for (const auto& item : logic.Items()) {
        // the item text stays "COM" n; the device it stands for is its tool tip
        Combo1->addItem(item.text, item.number);
        if (!item.device.isEmpty()) Combo1->setItemData(Combo1->count() - 1, item.device, Qt::ToolTipRole);
    }
    // The selection is taken from the logic after every rebuild rather than kept from the old
    // list.
    Combo1->setCurrentIndex(logic.Selected());
}
