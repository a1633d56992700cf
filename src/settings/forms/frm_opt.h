#pragma once
// The optional settings dialog: eleven pages of settings combos, the report
// IDs, the power-on password, the Bluetooth name and the three prompt tones.
// Everything it decides lives in OptionsEdit (settings/optedit.h); the form
// builds the controls, forwards each event and shows the logic's state.
#include <QDialog>
#include <array>

#include "settings/optedit.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

class Frm_Opt : public QDialog {
public:
    explicit Frm_Opt(QWidget* parent = nullptr);

    // The tab control SSTab1: a strip of tab buttons, eight to a row, over the
    // pages. Tab j shows Frame3(j).
    QWidget* SSTab1 = nullptr;
    std::array<QAbstractButton*, kOptPageCount> Tabs{};
    std::array<QGroupBox*, kOptPageCount> Frame3{};
    std::array<QComboBox*, kOptComboCount> Combo1{};
    std::array<QLabel*, kOptComboCount> Label1{};
    QComboBox* Combo3 = nullptr;  // hidden: the full key-function list
    std::array<QLineEdit*, OptionsEdit::kIdBoxCount> Text1{};
    std::array<QLabel*, OptionsEdit::kIdBoxCount> Label2{};
    QLineEdit* Text2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtText3 = nullptr;
    QLabel* lblLabel4 = nullptr;
    std::array<QGroupBox*, 3> Frame1{};
    std::array<QLineEdit*, OptionsEdit::kToneBoxCount> Text5{};
    std::array<QLineEdit*, OptionsEdit::kToneBoxCount> Text6{};
    std::array<QLabel*, OptionsEdit::kToneBoxCount> Label7{};
    std::array<QLabel*, 6> Label6{};
    std::array<QPushButton*, 3> Command_Play{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    const OptionsEdit& Logic() const { return logic_; }
    // The page shown.
    int CurrentTab() const;

protected:
    // Cancel, Escape and the close button.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildForm();
    void BuildPages();
    void SetOptionCaptions();
    void ShowLists();
    void Refresh();
    void LayoutTabs();
    void TabClick(int j);
    void OkClick();
    // The Bluetooth name check when focus has left its box; false when the
    // name was refused (the focus is back in the box).
    bool CheckBtName();

    OptionsEdit logic_;
    QStackedWidget* pages_ = nullptr;
    QButtonGroup* tabGroup_ = nullptr;
    QVBoxLayout* tabRows_ = nullptr;
    bool btCheckPending_ = false;
};
