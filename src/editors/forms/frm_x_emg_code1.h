#pragma once
// The encryption code editor dialog over CryptoCodeEditor: the id box and
// the key box, which shows the key text and empties when it takes the focus.
#include <array>

#include "editors/cryptocodeeditor.h"
#include "editors/forms/editorbase.h"

class QLabel;
class QLineEdit;

class Frm_X_EMG_Code1 : public EditorForm<CryptoCodeEditor> {
public:
    explicit Frm_X_EMG_Code1(QWidget* parent = nullptr);

    std::array<QLabel*, 2> Label1{};
    std::array<QLineEdit*, 2> Text1{};  // id, key

protected:
    void InitCaption() override;
    void PullControls() override;
    void PushControls() override;
};
