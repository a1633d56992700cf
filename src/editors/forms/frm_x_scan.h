#pragma once
// The scan-list editor dialog over ScanEditor.
#include <array>

#include "editors/forms/editorbase.h"
#include "editors/scaneditor.h"

class QComboBox;
class QLabel;
class QLineEdit;

class Frm_X_Scan : public EditorForm<ScanEditor> {
public:
    explicit Frm_X_Scan(QWidget* parent = nullptr);

    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QWidget* Frame1 = nullptr;  // the members and the options
    MemberControls Members;
    std::array<QComboBox*, 9> Combo1{};  // 0 scan mode (hidden) .. 8 TX resume
    std::array<QLabel*, 9> Label1{};
    QComboBox* Combo2 = nullptr;  // hidden: the master revert list

protected:
    void InitCaption() override;
    void PullControls() override;
    void PushControls() override;
};
