#pragma once
// "Frm_AutoTest": the factory's production-frequency export. While it is open
// the packers mark the export map; its export button writes the ".EPM" file.
#include <QDialog>
#include <array>

#include "radiolink/epm.h"

class QCheckBox;
class QPushButton;

class Frm_AutoTest : public QDialog {
    Q_OBJECT
public:
    explicit Frm_AutoTest(QWidget* parent = nullptr);
    ~Frm_AutoTest() override;

    std::array<QCheckBox*, kEpmAreaCount> Check1{};
    QPushButton* Command1 = nullptr;  // export
    QPushButton* Command2 = nullptr;  // cancel

    void done(int r) override;

private:
    bool closed_ = false;
};
