#pragma once
// The encryption key editor: one key of EMGCodeTable (grid 19), its key id
// (none or 1..255, chosen from a list that takes no typed characters) and
// the key as up to 64 hexadecimal digits. Two keys may not share an id: a
// newly chosen id that another record holds gives text 21700 and the choice
// goes back to none. Records that already share an id (from a file or the
// radio) are shown without a message. Nothing else is checked.
#include <QString>
#include <QStringList>

#include "data/records.h"
#include "editors/editorpattern.h"

class CryptoKeyEditor : public RecordEditor {
public:
    static constexpr int kGrid = 19;
    static constexpr int kKeyMaxLength = 64;

    CryptoKeyEditor();

    EMGCodeInfo Work;      // the record being edited
    QStringList KeyIdItems;  // text 20050 (none), "1".."255"; the index is the id
    int KeyIdSel = 0;
    QString KeyText;       // txtText1(0)

    // A key id chosen in the list (also what showing a record does, which the
    // rule skips).
    void KeyIdChosen(int index);

    // The key box's filter: Ctrl+X, Ctrl+V and Ctrl+C are discarded; Enter
    // moves on; codes above 127 are discarded; of the printable codes only
    // hexadecimal digits pass, "a".."f" raised to "A".."F" (the returned
    // code); control codes pass. Returns 0 for a discarded code and 13 for
    // Enter.
    static int FilterHexKey(int code);
    // What the key box keeps of a pasted or dropped text: its hexadecimal
    // digits, raised.
    static QString FilterHexText(const QString& text);

protected:
    void ShowRecord() override;
    bool SaveRecord() override;

private:
    bool skipChoice_ = false;
};
