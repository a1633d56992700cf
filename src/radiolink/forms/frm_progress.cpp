/*
 * Builds the modal progress dialog for the radio job chosen by TransferType. The constructor sets
 * the title from the job number and installs the progressValue and progressClose hooks in
 * CommJobHooks, so the link code can move the bar and close the window. It also starts a 100 ms
 * single-shot timer. When the timer fires, TimerComm sends the link command for jobs 1, 2, 4 and
 * 5, and closes the dialog at once when TransferType is 0. The destructor clears both hooks.
 */
#include "radiolink/forms/frm_progress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "common/langtext.h"
#include "radiolink/commhooks.h"
#include "radiolink/commlink.h"
#include "radiolink/commlog.h"
#include "radiolink/commstate.h"

FrmProgress::FrmProgress(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmProgress"));
    setModal(true);
    if (CommLogOn != 0) CommLogText(QString::fromUtf8("加载进度条"));
    Label1 = new QLabel(this);
    Label2 = new QLabel(QStringLiteral("0%"), this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(Label1);
    row->addSpacing(10);
    row->addWidget(Label2);
    auto* box = new QVBoxLayout(this);
    box->addLayout(row);
    box->addWidget(ProgressBar1);
    setMinimumWidth(360);

    // Jobs 1, 2, 4 and 5 have their own language texts; any other value, 3 included, gets the
    // fixed English title.
    switch (TransferType) {
        case 1: setWindowTitle(GetLangText(99100)); break;
        case 2: setWindowTitle(GetLangText(99101)); break;
        case 4: setWindowTitle(GetLangText(99102)); break;
        case 5: setWindowTitle(GetLangText(99103)); break;
        default: setWindowTitle(QStringLiteral("read data from radio")); break;
    }
    Label1->setText(GetLangText(99104));

    CommJobHooks().progressValue = [this](int v) { SetProgressValue(v); };
    // Both hooks capture this, so the destructor has to clear them.
    CommJobHooks().progressClose = [this] { done(QDialog::Accepted); };

    Timer_Comm.setSingleShot(true);
    Timer_Comm.setInterval(100);
    connect(&Timer_Comm, &QTimer::timeout, this, [this] { TimerComm(); });
    Timer_Comm.start();
}

FrmProgress::~FrmProgress() {
    CommJobHooks().progressValue = nullptr;
    CommJobHooks().progressClose = nullptr;
}

void FrmProgress::SetProgressValue(int rValue) {
    // The bar is clamped to 0–100 but the label shows the raw value; for example, 120 fills the
    // bar and reads "120%".
    ProgressBar1->setValue(std::clamp(rValue, 0, 100));
    Label2->setText(QString::number(rValue) + QLatin1Char('%'));
}

void FrmProgress::ReadDataToWrite(int rOver) {
    // A nonzero rOver restores the starting text 99104, and zero shows 99020; either way the bar
    // restarts at 0.
    Label1->setText(GetLangText(rOver != 0 ? 99104 : 99020));
    ProgressBar1->setValue(0);
}

void FrmProgress::OrderDataToWrite(int rOver) {
    Label1->setText(GetLangText(rOver != 0 ? 99104 : 99021));
    ProgressBar1->setValue(0);
}

void FrmProgress::reject() {
    // While a job is set, Escape and closing the window are ignored, so the dialog cannot be
    // dismissed in the middle of a transfer.
    if (TransferType == 0) QDialog::reject();
}

void FrmProgress::TimerComm() {
    if (CommLogOn != 0) CommLogText(QString::fromUtf8("准备联机"));
    Timer_Comm.stop();
    const long job = TransferType;
    // Only the four job numbers that have a title send the link command.
    if (job == 1 || job == 2 || job == 4 || job == 5) SendLinkCommand();
    // TransferType is read again after the send rather than taken from job, and done is called
    // only while the dialog is shown.
    if (TransferType == 0 && isVisible()) done(QDialog::Accepted);
}
