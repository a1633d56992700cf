/*
 * Loads and stores one PersonTable entry. ShowRecord fills the ID, name and colour from a used
 * entry and clears them for an unused one. IdLostFocus normalises the ID text; SaveRecord runs it
 * again, then checks the number and then the name for uniqueness before writing. UpdateRadioIdRefs
 * gets the entry's 1-based number and the Used value it had before the store.
 */
#include "personeditor.h"

#include <algorithm>

#include "common/textnum.h"
#include "data/dataset.h"
#include "data/lookups.h"
#include "data/names.h"
#include "data/refs.h"

PersonEditor::PersonEditor() : RecordEditor(kGrid, kPersonCount, 20100) {}

void PersonEditor::ShowRecord() {
    const PersonInfo& rec = Data.PersonTable[static_cast<int>(Index())];
    if (rec.Used < 1) {
        IdText.clear();
        NameText.clear();
        ColourIndex = 0;
        return;
    }
    IdText = LongToStr(rec.RadioId);
    // A stored colour code outside 0..15 shows as 0.
    ColourIndex = (rec.ColourCode >= 0 && rec.ColourCode <= 15) ? rec.ColourCode : 0;
    NameText = RTrimNul(rec.Name);
}

void PersonEditor::IdLostFocus() {
    const QString t = FormatNumText(IdText, 0);
    if (t.isEmpty()) {
        IdText.clear();
        return;
    }
    // Examples: "0" becomes "1", and "20000000" becomes "16776415".
    const long v = std::clamp(t.toLong(), 1L, kMaxRadioId);
    IdText = QString::number(v);
}

void PersonEditor::NameGotFocus() {
    if (IsBlankName(NameText)) NameText = DefaultRadioName(Index());
}

bool PersonEditor::SaveRecord() {
    const int i = static_cast<int>(Index());
    // Used is read before the store changes it, so the reference update can compare the old and
    // new states.
    const int oldUsed = Data.PersonTable[i].Used;
    // Normalising here also covers an ID typed without leaving the box.
    IdLostFocus();
    const QString id = RTrimNul(IdText);
    if (id.isEmpty()) {
        // Only Used is cleared; the entry's other fields keep their old values.
        Data.PersonTable[i].Used = 0;
    } else {
        if (!IsNumberUnique(i, 1, id, 0)) {
            Refuse(kMsgNumberUsed);
            return false;
        }
        QString name = RTrimNul(ApplyByteLimit(NameText, kNameMaxLength));
        // A blank name is emptied before the uniqueness check and takes the default only after it
        // passes.
        if (IsBlankName(name)) name.clear();
        if (!IsNameUnique(i, 1, name)) {
            Refuse(kMsgNameUsed);
            return false;
        }
        if (name.isEmpty()) name = DefaultRadioName(i);
        PersonInfo& rec = Data.PersonTable[i];
        rec.RadioId = static_cast<int32_t>(id.toLong());
        rec.ColourCode = static_cast<int16_t>((ColourIndex >= 0 && ColourIndex <= 15) ? ColourIndex : 0);
        // The name is stored with a trailing NUL, which RTrimNul strips again on load.
        rec.Name = name + QChar(0);
        rec.Used = 1;
    }
    UpdateRadioIdRefs(Index() + 1, oldUsed);
    return true;
}
