#pragma once
// The repeater offset editor dialog over RepeaterOffsetEditor: one offset
// box. No command of the main window opens it.
#include <array>

#include "editors/forms/editorbase.h"
#include "editors/offseteditor.h"

class QLabel;
class QLineEdit;

class Frm_X_AutoRepFreq : public EditorForm<RepeaterOffsetEditor> {
public:
    explicit Frm_X_AutoRepFreq(QWidget* parent = nullptr);

    std::array<QLabel*, 1> Label1{};
    std::array<QLineEdit*, 1> Text1{};

protected:
    void InitCaption() override;
    void PullControls() override;
    void PushControls() override;
};
