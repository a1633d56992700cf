#pragma once
// The encryption key editor dialog over CryptoKeyEditor: the key id list
// (chosen with the mouse or the arrow keys; typed characters are ignored) and
// the hexadecimal key box.
#include <array>

#include "editors/cryptokeyeditor.h"
#include "editors/forms/editorbase.h"

class QComboBox;
class QLabel;
class QLineEdit;

class Frm_X_EMG_Code : public EditorForm<CryptoKeyEditor> {
public:
    explicit Frm_X_EMG_Code(QWidget* parent = nullptr);

    std::array<QLabel*, 2> Label1{};
    QComboBox* ComboBox1 = nullptr;
    std::array<QLineEdit*, 1> txtText1{};

protected:
    void InitCaption() override;
    void PullControls() override;
    void PushControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
