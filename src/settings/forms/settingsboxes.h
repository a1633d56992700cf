#pragma once
// Widget helpers of the settings dialogs: laying a label left of its
// control, and the OK/Cancel button row.
#include <QString>
#include <functional>

class QComboBox;
class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// A drop-down list named name ("Combo1_3") whose user picks (not the
// selections made from code) call onPick with the index.
QComboBox* MakePickCombo(QWidget* parent, const QString& name, std::function<void(int)> onPick);
// A label named name carrying the text number id.
QLabel* NewLabel(QWidget* parent, const QString& name, long id);
// Puts label and control into row `row` of a two-column grid at column
// pair `pair` (0: columns 0 and 1, 1: columns 2 and 3, ...): the label
// right-aligned, 100 twips left of the control.
void AddRow(QGridLayout* grid, int row, int pair, QLabel* label, QWidget* control);
// A grid with the spacing the settings dialogs use between a label and its
// control.
QGridLayout* NewRowGrid(QWidget* parent);
// CommandOK and CommandCancel (texts 90000, 90001) right-aligned in a row:
// OK runs onOk and closes the form accepted, Cancel closes it rejected.
QHBoxLayout* NewOkCancelRow(QDialog* form, QPushButton** ok, QPushButton** cancel, std::function<void()> onOk);

