/*
 * Builds the boot-picture window around the shared state in bootpic.h, such as BootDisplayImage,
 * BootImageLoaded and the BootProgressSink callback. The open buttons load a picture or a binary
 * and redraw when that succeeds. Read and write each start a radio job. When the job starts, they
 * lock the open buttons, reset the progress bar and start a 100 ms single-shot timer that sends
 * the link command. Progress sent through the sink reaches the bar only while the window is
 * visible, and the destructor clears the sink.
 */
#include "radiolink/forms/frm_pic.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/langtext.h"
#include "radiolink/bootpic.h"
#include "radiolink/linkhooks.h"

Frm_Pic::Frm_Pic(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_Pic"));
    Picture1 = new QLabel(this);
    // The label is fixed to the picture size kBootWidth by kBootHeight.
    Picture1->setFixedSize(kBootWidth, kBootHeight);
    Command_OpenPic = new QPushButton(this);
    Command_OpenBin = new QPushButton(this);
    Command_SaveBin = new QPushButton(this);
    Command_Read = new QPushButton(this);
    Command_Write = new QPushButton(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    Timer_Comm = new QTimer(this);
    // With a single shot, each StartTransfer sends the link command once, 100 ms after the job
    // starts.
    Timer_Comm->setSingleShot(true);
    Timer_Comm->setInterval(100);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Command_OpenPic, Command_OpenBin, Command_SaveBin, Command_Read, Command_Write})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(Picture1, 0, 0);
    grid->addLayout(buttons, 0, 1);
    grid->addWidget(ProgressBar1, 1, 0, 1, 2);

    connect(Command_OpenPic, &QPushButton::clicked, this, [this] {
        if (OpenPictureCommand()) ShowDisplay();
    });
    connect(Command_OpenBin, &QPushButton::clicked, this, [this] {
        if (OpenBinCommand()) ShowDisplay();
    });
    // Saving does not change the picture, so nothing is redrawn.
    connect(Command_SaveBin, &QPushButton::clicked, this, [] { SaveBinCommand(); });
    connect(Command_Read, &QPushButton::clicked, this, [this] { StartTransfer(StartBootRead()); });
    connect(Command_Write, &QPushButton::clicked, this, [this] { StartTransfer(StartBootWrite()); });
    connect(Timer_Comm, &QTimer::timeout, this, [] { CommLinkHooks().sendLinkCommand(); });

    // The sink captures this, so it must be cleared before the window is destroyed; the destructor
    // does that.
    BootProgressSink = [this](int p) {
        if (isVisible()) SetProgressValue(p);
    };
    InitCaption();
    // A picture that was loaded before the window opened is shown at once.
    if (BootImageLoaded) ShowDisplay();
}

Frm_Pic::~Frm_Pic() { BootProgressSink = nullptr; }

void Frm_Pic::InitCaption() {
    setWindowTitle(GetLangText(30500));
    Command_OpenPic->setText(GetLangText(30501));
    Command_OpenBin->setText(GetLangText(30502));
    Command_SaveBin->setText(GetLangText(30503));
    Command_Read->setText(GetLangText(30504));
    Command_Write->setText(GetLangText(30505));
}

void Frm_Pic::ShowDisplay() { Picture1->setPixmap(QPixmap::fromImage(BootDisplayImage)); }

void Frm_Pic::ReShowBin_Pic() {
    // The display image is rebuilt from the binary first; drawing before that step would show the
    // old picture.
    BootImageToPicture();
    ShowDisplay();
}

void Frm_Pic::SetProgressValue(int percent) { ProgressBar1->setValue(percent); }

void Frm_Pic::EndTransfer() {
    // Read and write are never disabled, so only the two open buttons are enabled again here.
    ProgressBar1->hide();
    Command_OpenPic->setEnabled(true);
    Command_OpenBin->setEnabled(true);
}

void Frm_Pic::StartTransfer(bool started) {
    // When a job did not start, the buttons and the bar are left as they were.
    if (!started) return;
    // No other picture is opened while a job runs.
    Command_OpenPic->setEnabled(false);
    Command_OpenBin->setEnabled(false);
    // Each transfer shows its bar again from 0.
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Timer_Comm->start();
}
