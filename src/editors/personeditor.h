#pragma once
// The radio-ID editor: one entry of PersonTable (grid 1) with its ID number,
// name and (hidden) colour code. The entry is used while its ID is not empty.
#include <QString>

#include "editors/editorpattern.h"

class PersonEditor : public RecordEditor {
public:
    static constexpr int kGrid = 1;
    static constexpr int kIdMaxLength = 8;
    static constexpr int kNameMaxLength = 16;
    static constexpr long kMaxRadioId = 16776415;

    PersonEditor();

    // Box values: Text1(0), Text1(1), the selected item of Combo1 (0..15).
    QString IdText;
    QString NameText;
    int ColourIndex = 0;

    // Leaving the ID box: a text that is not a number becomes empty; a number
    // becomes its whole value in decimal, kept within 1..16776415.
    void IdLostFocus();
    // Focusing an empty name box puts the unique default name in it.
    void NameGotFocus();

protected:
    void ShowRecord() override;
    bool SaveRecord() override;
};
