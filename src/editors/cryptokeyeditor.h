#pragma once
// The encryption key editor: one key of EMGCodeTable (grid 19), its key id
// (none or 1..255, chosen from a list that takes no typed characters) and
// the key as up to 64 hexadecimal digits. Two keys may not share an id: a
// newly chosen id that another record holds gives text 21700 and the choice
// goes back to none. Records that already share an id (from a file or the
// radio) are shown without a message. Nothing else is checked.
#include <QString>

#include "common/combostate.h"
#include "data/records.h"
#include "editors/editorpattern.h"

class CryptoKeyEditor : public RecordEditor {
public:
    static constexpr int kGrid = 19;
    static constexpr int kKeyMaxLength = 64;

    CryptoKeyEditor();

    EMGCodeInfo Work;      // the record being edited
    ComboState KeyIdList;  // text 20050 (none), "1".."255"; the index is the id
    QString KeyText;       // txtText1(0)

    // A key id chosen in the list (also what showing a record does, which the
    // rule skips).
    void KeyIdChosen(int index);

    // The key box: hexadecimal digits, "a".."f" raised, the clipboard keys
    // refused.
    static BoxFilter KeyFilter() { return HexFilter(kKeyMaxLength); }

protected:
    void ShowRecord() override;
    bool SaveRecord() override;

private:
    bool skipChoice_ = false;
};
