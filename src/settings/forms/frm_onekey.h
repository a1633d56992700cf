#pragma once
// The one-touch dialog: quick calls, status messages and one-touch keys in
// three grids on three tabs, edited in place by editors laid over a cell.
// Everything it decides lives in OneKeySettings (settings/onekey.h); the
// form builds the controls, forwards each event and shows the logic's state.
#include <QDialog>
#include <array>

#include "settings/onekey.h"

class FlexGrid;
class GridCellEditor;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Frm_OneKey : public QDialog {
public:
    explicit Frm_OneKey(QWidget* parent = nullptr);

    QTabWidget* SSTab1 = nullptr;
    std::array<FlexGrid*, kOneKeyGridCount> MSFlexGrid1{};
    std::array<QComboBox*, 8> Combo1{};
    QComboBox* Combo2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command_Contact = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    const OneKeySettings& Logic() const { return logic_; }
    GridCellEditor* CellEditor(int g) const { return editors_[static_cast<size_t>(g)]; }

private:
    void BuildForm();
    void InitGridColumns();
    void ShowGrid(int g);
    void ShowRow(int g, int row);
    void ShowEditors();
    QWidget* OpenEditor(int g, int row, int col);
    void StoreCell(int g);
    void ContactClick();

    OneKeySettings logic_;
    std::array<GridCellEditor*, kOneKeyGridCount> editors_{};
};
