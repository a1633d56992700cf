#pragma once
// The 5-tone settings dialog. It holds the widgets and forwards every user
// action to FiveToneDialog (signalling/fivetonedialog.h), then shows that
// state again. The code grid's in-cell editors are laid by GridCellEditor.
#include <QDialog>
#include <array>

#include "signalling/fivetonedialog.h"

class FlexGrid;
class GridCellEditor;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Frm5Tone : public QDialog {
    Q_OBJECT
public:
    explicit Frm5Tone(QWidget* parent = nullptr);

    FiveToneDialog& logic() { return logic_; }
    // Shows the logic's state in the widgets.
    void Refresh();

    // The buttons' handlers (the tests call them too).
    void CommandOK_Click();
    void Command1_Click();
    void Command2_Click() { OpenSpecial(1); }
    void Command3_Click() { OpenSpecial(2); }
    void Command4_Click();

    // Controls, named as in the design.
    QLineEdit* Text2 = nullptr;                 // own ID
    std::array<QComboBox*, 13> Combo1{};        // options 1..12
    std::array<QLabel*, 13> Label1{};           // own ID, options 1..12
    QCheckBox* Check1 = nullptr;                // side tone
    QGroupBox* Frame2 = nullptr;                // the options
    FlexGrid* MSHFlexGrid1 = nullptr;           // the code list
    QLineEdit* Text3 = nullptr;                 // in-cell editors: code,
    QComboBox* Combo2 = nullptr;                // standard,
    QComboBox* Combo3 = nullptr;                // tone time,
    QLineEdit* Text6 = nullptr;                 // name
    std::array<QGroupBox*, 2> Frame1{};         // PTT-ID begin, end
    std::array<QLineEdit*, 2> Text4{};
    std::array<QLabel*, 2> Label2{};
    std::array<QComboBox*, 2> Combo4{};
    std::array<QComboBox*, 2> Combo5{};
    QPushButton* Command1 = nullptr;            // special call for a code row
    QPushButton* Command2 = nullptr;            // ... for the PTT-ID begin code
    QPushButton* Command3 = nullptr;            // ... for the PTT-ID end code
    QPushButton* Command4 = nullptr;            // the user-defined standard
    QGroupBox* Frame3 = nullptr;                // information code
    QComboBox* Combo6 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QComboBox*, 2> Combo7{};         // function, response
    QLineEdit* Text5 = nullptr;                 // code
    QLineEdit* Text7 = nullptr;                 // name
    std::array<QLabel*, 4> Label4{};
    QPlainTextEdit* Text1 = nullptr;            // the standard's description
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    GridCellEditor* CellEditor = nullptr;

    // Form_Unload: the code boxes get their context menus back.
    void done(int r) override;

private:
    void BuildForm();
    void BuildGrid();
    void SetTexts();
    void Pull();
    void ShowGridCells();
    void SyncEditor();
    QWidget* EditorOf(int col) const;
    // A grid event: the user's typing is handed over, the rule runs, and the
    // state is shown again.
    template <class F>
    void Run(F&& rule);
    void LeaveOwnIdBox();
    void OpenSpecial(int mode);

    FiveToneDialog logic_;
    bool closing_ = false;
};
