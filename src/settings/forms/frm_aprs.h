#pragma once
// The APRS settings dialog: the analog beacon, the fixed position on two
// tabs (degrees and minutes, decimal degrees) and the digital position
// reports. Everything it decides lives in APRSSettings (settings/aprs.h);
// the form builds the controls, forwards each event and shows the logic's
// state.
#include <QDialog>
#include <array>

#include "settings/aprs.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Frm_APRS : public QDialog {
public:
    explicit Frm_APRS(QWidget* parent = nullptr);

    QGroupBox* Frame3 = nullptr;  // analog beacon
    QGroupBox* Frame4 = nullptr;  // digital reports
    QTabWidget* SSTab1 = nullptr;
    std::array<QComboBox*, APRSSettings::kCombo1Count> Combo1{};
    std::array<QLabel*, APRSSettings::kCombo1Count> Label1{};
    std::array<QLineEdit*, APRSSettings::kTextCount> Text1{};
    std::array<QLabel*, APRSSettings::kTextCount> Label2{};
    std::array<QComboBox*, APRSSettings::kReportCount> Combo2{};
    std::array<QComboBox*, APRSSettings::kReportCount> Combo3{};
    std::array<QLabel*, 3> Label3{};
    std::array<QLabel*, APRSSettings::kReportCount> Label4{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    const APRSSettings& Logic() const { return logic_; }

private:
    void BuildForm();
    void MakeCombo1(int i, QWidget* parent);
    void MakeText1(int i, QWidget* parent);
    void Refresh();

    APRSSettings logic_;
};
