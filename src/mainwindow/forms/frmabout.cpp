/*
 * Builds the About dialog, with an icon and a bold title beside the version line and a language
 * text, and a second language text beside the OK and system-information buttons. OK, and also Esc
 * through keyPressEvent, hands the state of the log check box to AboutCommitLogSwitch before
 * accepting. The window's close button rejects the dialog and commits nothing. The log check box
 * and its viewer button are built and laid out but kept hidden.
 */
#include "mainwindow/forms/frmabout.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/langtext.h"
#include "mainwindow/mainframe.h"
#include "platform/ui.h"

frmAbout::frmAbout(QWidget* owner) : QDialog(owner) {
    setObjectName("frmAbout");
    setWindowTitle(GetLangText(5052));
    // The box takes its owner's font, so it shares the language font that the main window applies.
    // Without an owner it keeps the application font.
    if (owner) setFont(owner->font());

    picIcon = new QLabel(this);
    picIcon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    lblTitle = new QLabel(QStringLiteral("TQ-58"), this);
    QFont tf = lblTitle->font();
    tf.setBold(true);
    // The title is four points larger than the label's default font.
    tf.setPointSize(tf.pointSize() + 4);
    lblTitle->setFont(tf);
    // The version text comes from AboutVersionLine. The description and disclaimer wrap, so long
    // language texts stay inside the minimum width.
    lblVersion = new QLabel(AboutVersionLine(), this);
    lblDescription = new QLabel(GetLangText(2101), this);
    lblDescription->setWordWrap(true);
    lblDisclaimer = new QLabel(GetLangText(2100), this);
    lblDisclaimer->setWordWrap(true);
    // These two captions are fixed texts of the box, not language texts.
    Check1 = new QCheckBox(QString::fromUtf8("通信Log"), this);
    Check1->setChecked(false);
    Command1 = new QPushButton(QString::fromUtf8("显示Log"), this);
    // The log switch and the log viewer button are service controls that the
    // box never shows: in normal use the communication log stays off.
    Check1->setVisible(false);
    Command1->setVisible(false);
    cmdSysInfo = new QPushButton(GetLangText(1036), this);
    cmdOK = new QPushButton(GetLangText(101), this);
    // As the default button, OK also takes Enter, which reaches cmdOK_Click through the clicked
    // signal.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);

    // The layout has three rows: the icon beside the texts, the hidden log row, and the disclaimer
    // beside the column of buttons.
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addWidget(lblDescription);
    top->addLayout(texts, 1);
    auto* logRow = new QHBoxLayout;
    logRow->addWidget(Check1);
    logRow->addWidget(Command1);
    logRow->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    bottom->addLayout(buttons);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(logRow);
    all->addLayout(bottom);
    setMinimumWidth(420);

    // Command1 is connected even though it is hidden, so showing it is enough to reach the log
    // viewer.
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::keyPressEvent(QKeyEvent* e) {
    // Esc presses OK, as Enter does; only the window's close button leaves
    // the log switch alone.
    if (e->key() == Qt::Key_Escape) {
        cmdOK_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmAbout::cmdOK_Click() {
    // The switch is written on every OK or Esc. With the check box hidden and unchecked at
    // construction, this commits false unless other code changes Check1.
    AboutCommitLogSwitch(Check1->isChecked());
    accept();
}

// Opens the viewer form by its name through the platform UI.
void frmAbout::Command1_Click() { platform::Ui().ShowForm(QStringLiteral("Frm_ShowLog")); }

// The system information is left entirely to AboutShowSysInfo.
void frmAbout::cmdSysInfo_Click() { AboutShowSysInfo(); }
