#pragma once
// The analog address-book editor: one entry of CBTable (grid 4), a number of
// up to 14 digits kept exactly as typed and a name of up to 15 characters.
// The entry is used while its number is not empty.
#include <QString>

#include "editors/editorpattern.h"

class CBEditor : public RecordEditor {
public:
    static constexpr int kGrid = 4;
    static constexpr int kNumberMaxLength = 14;
    static constexpr int kNameMaxLength = 15;  // characters, no byte check

    CBEditor();

    QString NumberText;  // Text1(0)
    QString NameText;    // Text1(1)

    // Leaving the number box: a text that is not a number is emptied; a
    // number stays as typed, leading zeros included. The number as stored
    // stays whatever it holds (a file or the radio may hold DTMF letters that
    // no key types): emptying it would give the entry up.
    void NumberLostFocus();

protected:
    void ShowRecord() override;
    bool SaveRecord() override;

private:
    QString storedNumber_;
};
