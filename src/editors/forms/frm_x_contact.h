#pragma once
// The digital-contact editor dialog over ContactEditor.
#include <array>

#include "editors/contacteditor.h"
#include "editors/forms/editorbase.h"

class QComboBox;
class QLabel;
class QLineEdit;

class Frm_X_Contact : public EditorForm<ContactEditor> {
public:
    explicit Frm_X_Contact(QWidget* parent = nullptr);

    // 0 number, 1 name, 2 city, 3 callsign, 4 state, 5 country, 6 remarks.
    std::array<QLineEdit*, 7> Text1{};
    std::array<QLabel*, 7> Label1{};
    // 0 ring setting, 1 call type.
    std::array<QComboBox*, 2> Combo1{};
    std::array<QLabel*, 2> Label2{};

protected:
    void InitCaption() override;
    void PullControls() override;
    void PushControls() override;

private:
    static constexpr int kFormWidth = 400, kBoxLeft = 150, kBoxWidth = 200, kRowHeight = 24;
    static int RowTop(int row) { return 16 + 32 * row; }
    // The optional texts that are shown, one row each below the ring setting,
    // with their labels; the buttons below the last row.
    void LayoutRows();
};
