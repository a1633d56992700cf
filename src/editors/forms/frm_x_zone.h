#pragma once
// The zone editor dialog over ZoneEditor.
#include <array>

#include "editors/forms/editorbase.h"
#include "editors/zoneeditor.h"

class QComboBox;
class QLabel;
class QLineEdit;

class Frm_X_Zone : public EditorForm<ZoneEditor> {
public:
    explicit Frm_X_Zone(QWidget* parent = nullptr);

    // Text1(0) and Combo1 are hidden: zone number, colour code, current
    // channels; nothing is stored from them.
    std::array<QLineEdit*, 2> Text1{};
    std::array<QLabel*, 2> Label1{};
    std::array<QComboBox*, 3> Combo1{};
    std::array<QLabel*, 3> Label2{};
    MemberControls Members;

protected:
    void InitCaption() override;
    void PullControls() override;
    void PushControls() override;
};
