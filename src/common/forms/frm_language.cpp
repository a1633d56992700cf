/*
 * Lets the user pick a language in a combo box filled from LanguageChoice, which also gives the
 * title and the entry now in use. OK accepts the dialog and then commits the chosen index through
 * a new LanguageChoice; the entry order must match between the two.
 */
#include "common/forms/frm_language.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/forms/dialogbuttons.h"
#include "common/forms/listctl.h"
#include "common/language.h"

FrmLanguage::FrmLanguage(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmLanguage"));
    Label1 = new QLabel(this);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    QHBoxLayout* buttons = MakeOkCancelRow(this, CommandOK, CommandCancel, {.okOnEnter = true});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Combo1);
    layout->addLayout(buttons);

    // One LanguageChoice serves title, entries and current index, so all three come from the same
    // state.
    const LanguageChoice choice;
    setWindowTitle(choice.Title());
    Label1->setText(choice.Title());
    SetOkCancelText(this);
    Combo1->addItems(choice.Entries());
    Combo1->setCurrentIndex(choice.CurrentEntry());
    connect(CommandOK, &QPushButton::clicked, this, &FrmLanguage::OnOk);
}

void FrmLanguage::OnOk() {
    accept();
    // The index is read after accept(), which only closes the dialog; the combo box still holds
    // the selection.
    LanguageChoice().Commit(Combo1->currentIndex());
}
