#pragma once
// "FrmProgress": the modal window of the read and write jobs. Its one-shot
// timer sends the link-up; the job runs inside that tick and the window
// closes when the job ends.
#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;

class FrmProgress : public QDialog {
    Q_OBJECT
public:
    explicit FrmProgress(QWidget* parent = nullptr);
    ~FrmProgress() override;

    void SetProgressValue(int rValue);
    void ReadDataToWrite(int rOver);
    void OrderDataToWrite(int rOver);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer Timer_Comm;

public slots:
    void reject() override;  // no way out while the job runs

private:
    void TimerComm();
};
