#pragma once
// The alarm tone patterns dialog: five tabs, each with a pattern's repeat
// count, pause and 14 steps, its curve, Play and Stop. Everything it decides
// lives in AlertToneSettings (settings/alertvoice.h); the form builds the
// controls, forwards each event and shows the logic's state.
//
// Play runs inside its click handler and lets window events through between
// steps; closing the dialog meanwhile stops playback, and the dialog stays
// alive until the handler has returned.
#include <QDialog>
#include <array>

#include "settings/alertvoice.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

class Frm_AlertVoice : public QDialog {
public:
    static constexpr int kTabs = AlertToneSettings::kTabs;
    static constexpr int kSteps = AlertToneSettings::kSteps;

    explicit Frm_AlertVoice(QWidget* parent = nullptr);

    QTabWidget* SSTab1 = nullptr;
    std::array<QGroupBox*, kTabs> Frame1{};
    std::array<QGroupBox*, kTabs> Frame2{};
    std::array<QComboBox*, kTabs> Combo1{};
    std::array<QLabel*, kTabs> Label1{};
    std::array<QComboBox*, kTabs> Combo2{};
    std::array<QLabel*, kTabs> Label2{};
    std::array<QLabel*, 2 * kTabs> Label3{};
    std::array<QLabel*, 2 * kTabs> Label4{};
    std::array<QLabel*, kTabs * kSteps> Label5{};
    std::array<QComboBox*, kTabs * kSteps> Combo3{};
    std::array<QComboBox*, kTabs * kSteps> Combo4{};
    std::array<QWidget*, kTabs> Picture1{};
    std::array<QPushButton*, kTabs> Command1{};
    std::array<QPushButton*, kTabs> Command2{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    const AlertToneSettings& Logic() const { return logic_; }

protected:
    // OK, Cancel and the close button: playback stops first.
    void done(int r) override;

private:
    void BuildForm();
    void BuildTab(int k);
    void SetAlertVoiceCaptions();
    void ShowValues();
    void ShowButtons();
    void PlayClick(int k);

    AlertToneSettings logic_;
};
