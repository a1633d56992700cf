#pragma once
// The analog address-book editor dialog over CBEditor. No command of the
// main window opens it.
#include <array>

#include "editors/cbeditor.h"
#include "editors/forms/editorbase.h"

class QLabel;
class QLineEdit;

class Frm_X_CB : public EditorBase {
public:
    explicit Frm_X_CB(QWidget* parent = nullptr);
    static int ShowModal();

    std::array<QLineEdit*, 2> Text1{};
    std::array<QLabel*, 2> Label1{};

    CBEditor& Editor() { return editor_; }

protected:
    RecordEditor& Logic() override { return editor_; }
    void InitCaption() override;
    void PullControls() override;
    void PushControls() override;

private:
    CBEditor editor_;
};
