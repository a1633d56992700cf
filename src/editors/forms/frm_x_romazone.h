#pragma once
// The roaming zone editor dialog over RoamZoneEditor: the name box, the
// available roaming channels (several can be selected) and the members, with
// ">>", "<<" and the six order buttons.
#include <array>

#include "editors/forms/editorbase.h"
#include "editors/roamzoneeditor.h"

class QLabel;
class QLineEdit;

class Frm_X_RomaZone : public EditorForm<RoamZoneEditor> {
public:
    explicit Frm_X_RomaZone(QWidget* parent = nullptr);

    std::array<QLabel*, 1> Label1{};
    std::array<QLineEdit*, 1> TextBox1{};
    MemberControls Members;

protected:
    void InitCaption() override;
    void PullControls() override;
    void PushControls() override;
};
