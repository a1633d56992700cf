#pragma once
// The message editor dialog over SmsEditor: edits a preset message (grid 12)
// and shows the messages of the three message boxes (grids 9 to 11)
// read-only. No command of the main window opens it.
#include <array>

#include "editors/forms/editorbase.h"
#include "editors/smseditor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class Frm_X_SMS : public EditorForm<SmsEditor> {
public:
    // grid: the message list (EditListIndex when the dialog is opened).
    explicit Frm_X_SMS(int grid, QWidget* parent = nullptr);

    QLineEdit* Text1_0 = nullptr;        // the number, hidden
    QPlainTextEdit* Text1_1 = nullptr;   // the message text
    std::array<QLabel*, 2> Label1{};
    std::array<QComboBox*, 2> Combo1{};  // 0 status, 1 send type (hidden)
    std::array<QLabel*, 2> Label2{};
    QPushButton* CommandClose = nullptr;

protected:
    void InitCaption() override;
    void PullControls() override;
    void PushControls() override;
};
