#pragma once
// "Frm_TimeCheck" (the "Check By PC Time" choice before a write) and
// "Frm_Comm_Obj" (what a job transfers).
#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

class Frm_TimeCheck : public QDialog {
    Q_OBJECT
public:
    explicit Frm_TimeCheck(QWidget* parent = nullptr);
    QCheckBox* Check1 = nullptr;
    QPushButton* CommandOK = nullptr;
};

class Frm_Comm_Obj : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Comm_Obj(QWidget* parent = nullptr);
    std::array<QCheckBox*, 2> Check1{};
    QPushButton* CommandOK = nullptr;
};
