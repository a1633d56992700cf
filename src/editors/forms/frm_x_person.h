/*
 * Declares the radio-ID dialog, made of an id box, a name box and their labels, plus a hidden
 * colour combo with its own label.
 */
#pragma once
// The radio-ID editor dialog over PersonEditor.
#include <array>

#include "editors/forms/editorbase.h"
#include "editors/personeditor.h"

class QComboBox;
class QLabel;
class QLineEdit;

class Frm_X_Person : public EditorForm<PersonEditor> {
public:
    explicit Frm_X_Person(QWidget* parent = nullptr);

    std::array<QLineEdit*, 2> Text1{};
    std::array<QLabel*, 2> Label1{};
    // It stays hidden and only carries the colour index.
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr;

protected:
    void InitCaption() override;
    void PullControls() override;
    void PushControls() override;
};
