#pragma once
// The radio-ID editor dialog over PersonEditor.
#include <array>

#include "editors/forms/editorbase.h"
#include "editors/personeditor.h"

class QComboBox;
class QLabel;
class QLineEdit;

class Frm_X_Person : public EditorBase {
public:
    explicit Frm_X_Person(QWidget* parent = nullptr);

    // Creates the dialog, loads record EditRecordNo(1) and shows it modally;
    // 1 when it was closed by OK.

    std::array<QLineEdit*, 2> Text1{};
    std::array<QLabel*, 2> Label1{};
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr;

    PersonEditor& Editor() { return editor_; }

protected:
    RecordEditor& Logic() override { return editor_; }
    void InitCaption() override;
    void PullControls() override;
    void PushControls() override;

private:
    PersonEditor editor_;
};
