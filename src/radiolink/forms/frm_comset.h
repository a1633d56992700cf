#pragma once
// "FrmComSet": chooses the COM port of the radio cable; re-lists the present
// ports every 3 s while it is open.
#include <QDialog>
#include <QTimer>

#include "radiolink/comset.h"

class QComboBox;
class QLabel;
class QPushButton;

class FrmComSet : public QDialog {
    Q_OBJECT
public:
    explicit FrmComSet(QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    QTimer ReShowComPortTimer;
    ComSetLogic logic;

private:
    void Fill();
};
