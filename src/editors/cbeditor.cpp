/*
 * Shows and stores one analog address-book entry of CBTable. ShowRecord fills the number and name
 * boxes and remembers the number it showed. NumberLostFocus empties a number only when it was
 * edited into something that is not numeric. SaveRecord checks the texts and writes them back.
 */
#include "cbeditor.h"

#include <algorithm>

#include "common/formatters.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/lookups.h"

CBEditor::CBEditor() : RecordEditor(kGrid, kCBCount, 20400) {}

void CBEditor::ShowRecord() {
    const CBInfo& rec = Data.CBTable[static_cast<int>(Index())];
    if (rec.Used < 1) {
        NumberText.clear();
        NameText.clear();
    } else {
        // A negative DigitCount shows no digits; the number is cut to DigitCount characters, so
        // anything after that count is not shown.
        NumberText = GetLeftText(rec.Digits, std::max<int>(rec.DigitCount, 0));
        NameText = RTrimNul(rec.Name);
    }
    storedNumber_ = NumberText;
}

void CBEditor::NumberLostFocus() {
    if (NumberText != storedNumber_ && !IsNumeric(NumberText)) NumberText.clear();
}

bool CBEditor::SaveRecord() {
    const int i = static_cast<int>(Index());
    // Runs first, so an edited number that is not numeric becomes empty and the entry is given up
    // instead of refused.
    NumberLostFocus();
    const QString number = RTrimNul(NumberText).left(kNumberMaxLength);
    // An empty number frees the entry without any uniqueness check; the other fields keep their
    // bytes.
    if (number.isEmpty()) {
        Data.CBTable[i].Used = 0;
        return true;
    }
    if (!IsNumberUnique(i, 4, number, 0)) {
        Refuse(kMsgNumberUsed);
        return false;
    }
    const QString name = RTrimNul(NameText).left(kNameMaxLength);
    if (!IsNameUnique(i, 4, name)) {
        Refuse(kMsgNameUsed);
        return false;
    }
    CBInfo& rec = Data.CBTable[i];
    // DigitCount is the length before the terminating NUL; for example, "1234" stores 4.
    rec.DigitCount = static_cast<int16_t>(number.size());
    rec.Digits = number + QChar(0);
    rec.Name = name + QChar(0);
    rec.Used = 1;
    return true;
}
