#pragma once
// The dialog that chooses and orders a channel's scan lists. The logic is
// ScanMemberPicker (editors/scanmember.h); this form shows its two lists.
#include <QDialog>
#include <array>

#include "editors/scanmember.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class Frm_CH_ScanList : public QDialog {
    Q_OBJECT
public:
    explicit Frm_CH_ScanList(QWidget* parent = nullptr);

    ScanMemberPicker& logic() { return logic_; }
    void Refresh();

    std::array<QTreeWidget*, 2> ListView1{};
    std::array<QLabel*, 2> Label3{};
    QPushButton* CommandIn = nullptr;
    QPushButton* CommandOut = nullptr;
    std::array<QPushButton*, 6> Command_Order{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void TakeSelection();
    ScanMemberPicker logic_;
};
