/*
 * A modal dialog whose two combos and text box are bound to a ModelChoice. A combo change is
 * passed to the choice, and SyncFromChoice then writes the choice's state back to every control.
 * OK asks the choice to accept and closes the dialog with that result.
 */
#include "data/forms/frm_model.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/forms/dialogbuttons.h"
#include "common/langtext.h"

FrmModel::FrmModel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmModel"));
    setModal(true);
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Combo1[i]->setMinimumWidth(180);
        grid->addWidget(Label1[i], i, 0);
        grid->addWidget(Combo1[i], i, 1);
    }
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFixedHeight(56);
    grid->addWidget(Text1, 2, 0, 1, 2);
    grid->addLayout(MakeOkCancelRow(this, CommandOK, CommandCancel, {.okOnEnter = true}), 3, 0, 1, 2);

    // A cleared combo reports index -1. The lambda passes -1 so that Combo1_Click ignores it;
    // otherwise it passes the combo's own number.
    connect(Combo1[0], &QComboBox::currentIndexChanged, this, [this](int i) { Combo1_Click(i >= 0 ? 0 : -1); });
    connect(Combo1[1], &QComboBox::currentIndexChanged, this, [this](int i) { Combo1_Click(i >= 0 ? 1 : -1); });
    connect(CommandOK, &QPushButton::clicked, this, &FrmModel::CommandOK_Click);
    Form_Load();
}

void FrmModel::Form_Load() {
    setWindowTitle(GetLangText(2300));
    Label1[0]->setText(GetLangText(2301));
    Label1[1]->setText(GetLangText(2302));
    CommandOK->setText(GetLangText(90000));
    CommandCancel->setText(GetLangText(90001));
    {
        // Filling an empty combo makes its first item current and emits currentIndexChanged. The
        // blocker keeps that signal from reaching the choice before choice_.Load runs.
        const QSignalBlocker b(Combo1[0]);
        Combo1[0]->addItems(ModelChoice::ModelEntries());
    }
    choice_.Load();
    SyncFromChoice();
}

void FrmModel::Combo1_Click(int index) {
    // syncing_ is set while SyncFromChoice moves the combos. Those moves also emit
    // currentIndexChanged, and without this test they would feed the choice its own state in the
    // middle of the update.
    if (syncing_ || index < 0) return;
    if (index == 0)
        choice_.SelectModel(Combo1[0]->currentIndex());
    else
        choice_.SelectBand(Combo1[1]->currentIndex());
    SyncFromChoice();
}

// Puts the choice's model, band list, band and band text into the controls.
void FrmModel::SyncFromChoice() {
    syncing_ = true;
    Combo1[0]->setCurrentIndex(choice_.modelIndex());
    QStringList items;
    for (int i = 0; i < Combo1[1]->count(); ++i) items << Combo1[1]->itemText(i);
    // The band list is rebuilt only when its texts differ, so an unchanged list is not cleared and
    // refilled.
    if (items != choice_.bandEntries()) {
        Combo1[1]->clear();
        Combo1[1]->addItems(choice_.bandEntries());
    }
    Combo1[1]->setCurrentIndex(choice_.bandIndex());
    // Line breaks in the band text are shown as "\n" alone.
    Text1->setPlainText(choice_.bandTextShown().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    syncing_ = false;
}

void FrmModel::CommandOK_Click() {
    const bool made = choice_.Accept();
    done(made ? QDialog::Accepted : QDialog::Rejected);
}

