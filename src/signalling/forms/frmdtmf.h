#pragma once
// The DTMF settings dialog over DtmfSettings: the sixteen codes M1 to M16, the
// PTT-ID begin and end codes, the own ID, the timing and option lists and the
// two check boxes. OK starts the one-shot timer OKTimer (50 ms); its tick
// stores the boxes and closes the dialog, which stays open until then (a
// second OK meanwhile does nothing; Cancel or closing drops the store). The
// special-call button opens "FrmDTMFSpecial" through the window services on
// the code box last focused.
#include <QDialog>
#include <array>

#include "signalling/dtmfsettings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class FrmDTMF : public QDialog {
public:
    explicit FrmDTMF(QWidget* parent = nullptr);
    ~FrmDTMF() override;

    // The DTMF dialog open now, or nullptr.
    static FrmDTMF* Instance();

    DtmfSettings& Logic() { return logic_; }
    // Shows the state held by the logic in the controls.
    void Refresh();

    // Controls of the shown lists; entries of lists the dialog does not show
    // stay null.
    std::array<QComboBox*, DtmfSettings::kListCount> Combo1{};
    std::array<QLabel*, DtmfSettings::kListCount> Label3{};
    std::array<QLineEdit*, DtmfSettings::kCodeBoxes> Text2{};
    std::array<QLabel*, DtmfSettings::kCodeBoxes> Label1{};
    std::array<QCheckBox*, 2> Check1{};
    QLineEdit* Text3 = nullptr;  // own ID, labelled Label3(4)
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* CommandSpecial = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    QTimer* OKTimer = nullptr;

    void CommandSpecial_Click();
    void CommandOK_Click();
    void OKTimer_Timer();

    void done(int r) override;

private:
    void Build();
    void InitCaptions();

    DtmfSettings logic_;
    bool filling_ = false;
};
