#pragma once
// The analog address-book editor dialog over CBEditor. No command of the
// main window opens it.
#include <array>

#include "editors/cbeditor.h"
#include "editors/forms/editorbase.h"

class QLabel;
class QLineEdit;

class Frm_X_CB : public EditorForm<CBEditor> {
public:
    explicit Frm_X_CB(QWidget* parent = nullptr);

    std::array<QLineEdit*, 2> Text1{};
    std::array<QLabel*, 2> Label1{};

protected:
    void InitCaption() override;
    void PullControls() override;
    void PushControls() override;
};
