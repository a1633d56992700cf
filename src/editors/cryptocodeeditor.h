#pragma once
// The encryption code editor: one code of EMGCode1Table (grid 16), its id and
// its key, each entered as up to four hexadecimal digits and brought into
// 1..65535 (an emptied id box stores 0). The id is shown as four digits; the
// key never is: its box shows the 30-digit key text, empties when it takes
// the focus, and keeps the old key when it is left empty.
#include <QString>

#include "data/records.h"
#include "editors/editorpattern.h"

class CryptoCodeEditor : public RecordEditor {
public:
    static constexpr int kGrid = 16;
    static constexpr int kIdMaxLength = 4;
    static constexpr int kKeyTypedMaxLength = 4;
    static constexpr int kKeyTextLength = 30;

    CryptoCodeEditor();

    EMGCode1Info Work;  // the record being edited
    QString IdText;     // Text1(0)
    QString KeyText;    // Text1(1)
    // The most characters the key box holds: 30 while it shows the key
    // text, 4 while a key is typed.
    int KeyMaxLength = kKeyTextLength;

    // The range rule: "&H" followed by hexadecimal digits gives the value,
    // brought into 1..65535, as four digits; anything else "0000".
    static QString Check_Encrypt(const QString& text);
    // Both boxes: hexadecimal digits, "a".."f" raised, the clipboard keys
    // refused. The key box's length limit follows KeyMaxLength.
    static BoxFilter IdFilter() { return HexFilter(kIdMaxLength); }
    static BoxFilter KeyFilter() { return HexFilter(); }

    void IdLostFocus();
    void KeyGotFocus();
    void KeyLostFocus();

protected:
    void ShowRecord() override;
    bool SaveRecord() override;
};
