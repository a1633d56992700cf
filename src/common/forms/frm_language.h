#pragma once
// The language dialog: picks one of the three language files for this run.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class FrmLanguage : public QDialog {
    Q_OBJECT
public:
    explicit FrmLanguage(QWidget* parent = nullptr);
    QComboBox* Combo1;
    QLabel* Label1;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

private:
    void OnOk();
};
