#pragma once
// The boot-picture window: shows the picture, loads and saves it, and starts
// the transfers to and from the radio.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class Frm_Pic : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Pic(QWidget* parent = nullptr);
    ~Frm_Pic() override;

    // Redraws the picture from BootImage (after a read from the radio).
    void ReShowBin_Pic();
    void SetProgressValue(int percent);
    // The end of a radio job: hides the progress bar and lets pictures be
    // opened again.
    void EndTransfer();

    QLabel* Picture1;
    QPushButton* Command_OpenPic;
    QPushButton* Command_OpenBin;
    QPushButton* Command_SaveBin;
    QPushButton* Command_Read;
    QPushButton* Command_Write;
    QProgressBar* ProgressBar1;
    QTimer* Timer_Comm;

private:
    void InitCaption();
    void ShowDisplay();
    void StartTransfer(bool started);
};
