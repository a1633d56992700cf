/*
 * Pages through the communication log: the combo lists the page numbers 0 to CommLogLastPage, and
 * each change of its index refills the list with CommLogPageLines for that page.
 */
#include "radiolink/forms/frm_showlog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "radiolink/commlog.h"

Frm_ShowLog::Frm_ShowLog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_ShowLog"));
    setWindowTitle(QString::fromUtf8("log 记录"));
    Label1 = new QLabel(QString::fromUtf8("每页1000条，页"), this);
    Combo1 = new QComboBox(this);
    List1 = new QListWidget(this);
    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(Combo1);
    top->addStretch();
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(List1);
    resize(640, 480);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Frm_ShowLog::ShowCommLogPage);
    FillPageList();
}

void Frm_ShowLog::FillPageList() {
    Combo1->clear();
    const long pages = CommLogLastPage();
    // Pages count from 0, so a last page of 2 gives the three entries 0, 1 and 2.
    for (long p = 0; p <= pages; ++p) Combo1->addItem(QString::number(p));
    Combo1->setCurrentIndex(0);
    // The direct call fills page 0 whether or not a signal already did.
    ShowCommLogPage(0);
}

void Frm_ShowLog::ShowCommLogPage(int page) {
    List1->clear();
    List1->addItems(CommLogPageLines(page));
}
