#include "common/forms/frm_language.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/forms/listctl.h"
#include "common/language.h"

FrmLanguage::FrmLanguage(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmLanguage"));
    Label1 = new QLabel(this);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Combo1);
    layout->addLayout(buttons);

    const LanguageChoice choice;
    setWindowTitle(choice.Title());
    Label1->setText(choice.Title());
    SetOkCancelText(this);
    Combo1->addItems(choice.Entries());
    Combo1->setCurrentIndex(choice.CurrentEntry());
    CommandOK->setDefault(true);
    connect(CommandOK, &QPushButton::clicked, this, &FrmLanguage::OnOk);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmLanguage::OnOk() {
    accept();
    LanguageChoice().Commit(Combo1->currentIndex());
}
