#pragma once
// The DTMF special-call dialog over DtmfSpecialCall, opened by the DTMF
// settings dialog's special button: the kind list ("ANI") and the called
// number. OK writes the composed code into the DTMF dialog's focused code box.
#include <QDialog>

#include "signalling/dtmfspecial.h"

class DtmfSettings;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmDTMFSpecial : public QDialog {
public:
    // target: the DTMF dialog's state that OK writes into (none: OK writes
    // nothing).
    explicit FrmDTMFSpecial(DtmfSettings* target, QWidget* parent = nullptr);

    DtmfSpecialCall& Logic() { return logic_; }

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    void CommandOK_Click();

private:
    void Refresh();

    DtmfSpecialCall logic_;
    DtmfSettings* target_;
};
