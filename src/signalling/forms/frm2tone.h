#pragma once
// The 2-tone settings dialog over TwoToneSettings. Three pages: page 0 the
// timing lists, the side tone and the code grid; page 1, hidden, the single
// decode entry it carries through; page 2, where the dialog opens, the decode
// grid. Every caption comes from section "OPTION".
//
// The code grid opens an editor whenever a cell is entered and commits it on
// leaving the cell, on a scroll and on OK; Enter moves on through the row.
// The decode grid opens an editor on a double-click or on Enter and commits
// it on a click into the grid, the grid's focus, the tab strip and OK.
#include <QDialog>
#include <array>

#include "signalling/twotonesettings.h"

class FlexGrid;
class GridCellEditor;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Frm2Tone : public QDialog {
public:
    explicit Frm2Tone(QWidget* parent = nullptr);


    TwoToneSettings& Logic() { return logic_; }

    QTabWidget* SSTab1 = nullptr;
    std::array<QLabel*, 5> Label1{};
    std::array<QComboBox*, 5> Combo1{};
    QCheckBox* Check1 = nullptr;
    FlexGrid* MSHFlexGrid1 = nullptr;  // codes
    QLineEdit* Text1 = nullptr;        // tone editor of the code grid
    QLineEdit* Text3 = nullptr;        // name editor of the code grid
    // Hidden page: Combo2(0), Text2(0), Text2(1) with their labels. The decode
    // page: Combo2(1), Text2(2), Text2(3), Text4.
    std::array<QComboBox*, 2> Combo2{};
    std::array<QLabel*, 1> Label2{};
    std::array<QLineEdit*, 4> Text2{};
    std::array<QLabel*, 2> Label3{};
    FlexGrid* MSHFlexGrid2 = nullptr;  // decode table
    QLineEdit* Text4 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    GridCellEditor* CodeEditor() const { return codeEd_; }
    GridCellEditor* DecodeEditor() const { return decodeEd_; }

    void CommandOK_Click();
    // Opens the decode editor of the current cell (double-click, Enter).
    void MSHFlexGrid2_DblClick();

private:
    void Build();
    void BuildCodeGrid(QWidget* page);
    void BuildDecodeGrid(QWidget* page);
    void SetTwoToneCaptions();
    void InitTwoToneGrids();
    void ShowTwoToneGrids();
    void ShowCodeRow(int row);
    void ShowDecodeRow(int row);

    TwoToneSettings logic_;
    GridCellEditor* codeEd_ = nullptr;
    GridCellEditor* decodeEd_ = nullptr;
    bool filling_ = false;
};
