/*
 * Declares FrmPassWord, whose widgets are public members so callers can reach them directly.
 */
#pragma once
// "FrmPassWord": asks for the radio's programming password.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmPassWord : public QDialog {
    Q_OBJECT
public:
    explicit FrmPassWord(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};
