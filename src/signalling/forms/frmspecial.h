#pragma once
// The special-call builder dialog. It holds the widgets and forwards every
// user action to SpecialCallBuilder (signalling/specialcall.h), which writes
// into the 5-tone dialog's state.
#include <QDialog>
#include <array>

#include "signalling/specialcall.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmSpecial : public QDialog {
    Q_OBJECT
public:
    // Builds for fiveTone in SpecialCallMode.
    FrmSpecial(FiveToneDialog& fiveTone, QWidget* parent = nullptr);

    SpecialCallBuilder& logic() { return logic_; }
    void Refresh();
    void CommandOK_Click();

    std::array<QComboBox*, 2> Combo1{};   // code number, kind
    std::array<QLabel*, 2> Label1{};
    QGroupBox* Frame2 = nullptr;          // message
    QGroupBox* Frame4 = nullptr;          // ANI
    std::array<QLineEdit*, 2> Text1{};    // called IDs
    std::array<QLabel*, 2> Label2{};
    QLineEdit* Text2 = nullptr;           // message text
    QLabel* Label3 = nullptr;
    QComboBox* Combo3 = nullptr;          // separator
    QLabel* Label5 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void Pull();
    void LeaveCalledIdBox(int i);

    SpecialCallBuilder logic_;
};
