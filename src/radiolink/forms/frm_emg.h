#pragma once
// The radio's embedded information (read-only) and the general information
// of the current data and the last link.
#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FrmEMG : public QDialog {
    Q_OBJECT
public:
    explicit FrmEMG(QWidget* parent = nullptr);
    void ShowByData();

    std::array<QComboBox*, 2> Combo1{};
    std::array<QLineEdit*, 15> Text1{};  // 0-3, 6, 9-11, 14 are used
    QPlainTextEdit* Text4;               // repair description
    QPlainTextEdit* Text2;               // band text
    QPushButton* CommandClose;
    std::array<QLabel*, 14> Labels{};  // by EmgLabel
    QGroupBox* Dealer;
};

class Frm_Normal : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Normal(QWidget* parent = nullptr);
    std::array<QLabel*, 5> Label1{};
    std::array<QLineEdit*, 5> Text1{};  // Text1(1) is the two-line band box
    QPlainTextEdit* BandBox;
    QPushButton* CommandClose;
};
