#pragma once
// The encryption code editor dialog over CryptoCodeEditor: the id box and
// the key box, which shows the key text and empties when it takes the focus.
#include <array>

#include "editors/cryptocodeeditor.h"
#include "editors/forms/editorbase.h"

class QLabel;
class QLineEdit;

class Frm_X_EMG_Code1 : public EditorBase {
public:
    explicit Frm_X_EMG_Code1(QWidget* parent = nullptr);
    static int ShowModal();

    std::array<QLabel*, 2> Label1{};
    std::array<QLineEdit*, 2> Text1{};  // id, key

    CryptoCodeEditor& Editor() { return editor_; }

protected:
    RecordEditor& Logic() override { return editor_; }
    void InitCaption() override;
    void PullControls() override;
    void PushControls() override;

private:
    CryptoCodeEditor editor_;
};
