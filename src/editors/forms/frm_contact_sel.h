#pragma once
// The contact picker window: the contacts in a grid of six columns. The
// logic is ContactPicker (editors/contactpicker.h).
#include <QDialog>

#include "editors/contactpicker.h"

class QTableWidget;

class Frm_Contact_Sel : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Contact_Sel(QWidget* parent = nullptr);

    ContactPicker& logic() { return logic_; }
    QTableWidget* MSFlexGrid1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowContactGrid();
    void ShowCell(int i);
    void PickCurrent();
    ContactPicker logic_;
};
