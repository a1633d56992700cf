/*
 * Builds the production-frequency export window: eighteen area-group check boxes, an export button
 * and a cancel button. The constructor switches the packers to the export map with OpenEpmExport.
 * done or the destructor switches them back with CloseEpmExport, and the closed_ flag keeps that
 * to a single call. The export button hands the state of every box to EpmExportCommand and closes
 * the window only when that returns true.
 */
#include "radiolink/forms/frm_autotest.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

Frm_AutoTest::Frm_AutoTest(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_AutoTest"));
    setWindowTitle(QString::fromUtf8("电调生产频设置"));
    auto* boxes = new QGridLayout;
    for (int k = 0; k < kEpmAreaCount; ++k) {
        Check1[size_t(k)] = new QCheckBox(QString::fromUtf8(EpmAreaCaption(k)), this);
        QCheckBox* b = Check1[size_t(k)];
        b->setObjectName(QStringLiteral("Check1_%1").arg(k));
        b->setChecked(EpmAreaBoxTicked(k));
        // Every box is disabled, so the ticks set from EpmAreaBoxTicked are the ones read when
        // exporting.
        b->setEnabled(false);
        b->setVisible(EpmAreaBoxVisible(k));
        // Box k goes to row k / 3, column k % 3; for example, box 14 lands in row 4, column 2.
        boxes->addWidget(b, k / 3, k % 3);
    }
    Command1 = new QPushButton(QString::fromUtf8("导出"), this);
    Command2 = new QPushButton(QString::fromUtf8("取消"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(boxes);
    lay->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] {
        std::array<bool, kEpmAreaCount> ticked{};
        for (int k = 0; k < kEpmAreaCount; ++k) ticked[size_t(k)] = Check1[size_t(k)]->isChecked();
        if (EpmExportCommand(ticked)) accept();
    });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    // This is called last, once the widgets exist; from here until done or destruction the packers
    // mark into the export map.
    OpenEpmExport();
}

void Frm_AutoTest::done(int r) {
    // However the window closes, the packers mark for writing again.
    if (!closed_) {
        closed_ = true;
        CloseEpmExport();
    }
    QDialog::done(r);
}

Frm_AutoTest::~Frm_AutoTest() {
    if (!closed_) CloseEpmExport();
}
