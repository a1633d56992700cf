#pragma once
// The emergency alarm dialog: the analog alarm, the digital alarm with its
// contact, the lone-worker timers, the man-down alarm and the button that
// opens the alarm tone patterns. Everything it decides lives in
// AlertSettings (settings/alert.h); the form builds the controls, forwards
// each event and shows the logic's state.
#include <QDialog>
#include <array>

#include "settings/alert.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmAlert : public QDialog {
public:
    explicit FrmAlert(QWidget* parent = nullptr);

    std::array<QGroupBox*, 3> Frame1{};
    std::array<QComboBox*, 9> Combo1{};
    std::array<QLabel*, 9> Label1{};
    std::array<QComboBox*, 9> Combo2{};
    std::array<QLabel*, 9> Label2{};
    std::array<QComboBox*, 3> Combo3{};
    std::array<QLabel*, 3> Label4{};
    QComboBox* Combo4 = nullptr;
    QLabel* Label5 = nullptr;
    std::array<QLineEdit*, AlertSettings::kTextCount> Text1{};
    std::array<QLabel*, AlertSettings::kTextCount> Label3{};
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QPushButton* Command_RB = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    const AlertSettings& Logic() const { return logic_; }

private:
    void BuildForm();
    void Refresh();

    AlertSettings logic_;
};
