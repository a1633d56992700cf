#pragma once
// The channel editor dialog. It holds the widgets and forwards every user
// action to ChannelEditor (editors/chedit.h), then shows that state again.
#include <QDialog>
#include <array>
#include <map>

#include "common/forms/boxes.h"
#include "editors/chedit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

class Frm_X_CH : public QDialog {
    Q_OBJECT
public:
    // templateMode: edit the channel template instead of a channel.
    explicit Frm_X_CH(bool templateMode, QWidget* parent = nullptr);

    ChannelEditor& logic() { return logic_; }
    // Shows the logic's state in the widgets.
    void Refresh();

    // Controls, named as in the design.
    std::array<QComboBox*, ChannelEditor::kCombo1Count> Combo1{};
    std::array<QLabel*, ChannelEditor::kCombo1Count> Label2{};
    std::array<QComboBox*, 4> Combo3{};
    std::array<QCheckBox*, ChannelEditor::kCheckCount> Check1{};
    std::array<QLineEdit*, 2> Text1{};
    std::array<QLabel*, 2> Label1{};
    QLineEdit* Text2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command_Contact = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command_ScanEdit = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QGroupBox*, 2> Frame2{};
    QGroupBox* Frame3 = nullptr;
    QPushButton* Command_Prev = nullptr;
    QPushButton* Command_Next = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    QTimer* Timer_OK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void StartCommit(int move);
    void OnTimer();

    ChannelEditor logic_;
    std::map<QObject*, FocusTracker> focus_;  // of the four text boxes
    bool leavingBox_ = false;  // a leave-box rule runs (and may show its message)
};
