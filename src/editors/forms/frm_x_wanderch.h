#pragma once
// The roaming channel editor dialog over RoamChannelEditor: receive and
// transmit frequency, name, colour code and time slot. After a refused store
// the box the check names takes the focus.
#include <array>

#include "editors/forms/editorbase.h"
#include "editors/roamcheditor.h"

class QComboBox;
class QLabel;
class QLineEdit;

class Frm_X_WanderCH : public EditorForm<RoamChannelEditor> {
public:
    explicit Frm_X_WanderCH(QWidget* parent = nullptr);

    std::array<QLabel*, 3> Label1{};
    std::array<QLineEdit*, 3> TextBox1{};  // receive, transmit, name
    std::array<QLabel*, 2> Label2{};
    std::array<QComboBox*, 2> Combo1{};    // colour code, time slot

protected:
    void InitCaption() override;
    void PullControls() override;
    void PushControls() override;
};
