/*
 * Builds the modal password dialog: a masked field of at most four characters, filled in advance
 * from PasswordPrompt::Load. OK passes the typed text to PasswordPrompt::Accept and then accepts;
 * Cancel rejects without passing anything back.
 */
#include "radiolink/forms/frm_password.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/langtext.h"
#include "radiolink/password.h"

FrmPassWord::FrmPassWord(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmPassWord"));
    setModal(true);
    setWindowTitle(GetLangText(3100));
    Label1 = new QLabel(GetLangText(3101), this);
    Text1 = new QLineEdit(this);
    // The limit is set before the text is filled in, so QLineEdit also cuts a longer stored text
    // to four characters.
    Text1->setMaxLength(4);
    Text1->setEchoMode(QLineEdit::Password);
    CommandOK = new QPushButton(GetLangText(90000), this);
    CommandCancel = new QPushButton(GetLangText(90001), this);
    // As the default button, OK is triggered by Enter.
    CommandOK->setDefault(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, Qt::AlignRight);
    grid->addWidget(Text1, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    grid->addLayout(buttons, 1, 0, 1, 2);

    Text1->setText(PasswordPrompt::Load());
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        PasswordPrompt::Accept(Text1->text());
        accept();
    });
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}
