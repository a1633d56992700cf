/*
 * Two small modal option dialogs take their starting state from the option logic and hand the
 * state of their boxes back only when OK is pressed. Frm_TimeCheck shows one box, read with
 * TimeCheckLogic::Load and passed to TimeCheckLogic::Accept. Frm_Comm_Obj shows a contact-list box
 * and an other-data box, read with CommObjLogic::Load and passed to CommObjLogic::Accept. Neither
 * dialog has a cancel button; closing it any other way leaves the options unchanged.
 */
#include "radiolink/forms/frm_jobopts.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/langtext.h"
#include "radiolink/password.h"

Frm_TimeCheck::Frm_TimeCheck(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_TimeCheck"));
    setModal(true);
    setWindowTitle(QStringLiteral("Time Check"));
    Check1 = new QCheckBox(GetLangText(91002), this);
    // An English caption is used when language text 91002 is empty.
    if (Check1->text().isEmpty()) Check1->setText(QStringLiteral("Check By PC Time"));
    Check1->setChecked(TimeCheckLogic::Load());
    CommandOK = new QPushButton(QStringLiteral("&OK"), this);
    auto* box = new QVBoxLayout(this);
    box->addWidget(Check1);
    box->addWidget(CommandOK, 0, Qt::AlignRight);
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        TimeCheckLogic::Accept(Check1->isChecked());
        accept();
    });
}

Frm_Comm_Obj::Frm_Comm_Obj(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_Comm_Obj"));
    setModal(true);
    setWindowTitle(QStringLiteral("Read or Write Objects"));
    Check1[0] = new QCheckBox(QStringLiteral("Digital Contact List"), this);
    Check1[1] = new QCheckBox(QStringLiteral("Other Data"), this);
    bool contacts = false, other = false;
    // Both flags start false and Load sets them through its reference arguments.
    CommObjLogic::Load(contacts, other);
    Check1[0]->setChecked(contacts);
    Check1[1]->setChecked(other);
    CommandOK = new QPushButton(QStringLiteral("&OK"), this);
    auto* box = new QVBoxLayout(this);
    box->addWidget(Check1[0]);
    box->addWidget(Check1[1]);
    box->addWidget(CommandOK, 0, Qt::AlignRight);
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        CommObjLogic::Accept(Check1[0]->isChecked(), Check1[1]->isChecked());
        accept();
    });
}
