/*
 * Edits one EMGCodeTable record through the working copy Work. ShowRecord fills the id list with
 * none and 1..255, copies the record and selects its id through KeyIdChosen, which skips the
 * uniqueness check once. Choices the user makes go through the check. SaveRecord writes the key,
 * id and key length back.
 */
#include "cryptokeyeditor.h"

#include "common/langtext.h"
#include "data/dataset.h"

namespace {
constexpr long kTextNone = 20050;
constexpr long kMsgIdUsed = 21700;
}  // namespace

CryptoKeyEditor::CryptoKeyEditor() : RecordEditor(kGrid, kEMGCodeCount, 21600) {}

void CryptoKeyEditor::ShowRecord() {
    KeyIdList.SetTexts(QStringList{GetLangText(kTextNone)} + NumberTexts(1, 255));
    Work = Data.EMGCodeTable[static_cast<int>(Index())];
    // The selection that shows the record is not a choice.
    skipChoice_ = true;
    KeyIdChosen(Work.KeyId);
    KeyText = Work.Key.raw().trimmed();
}

void CryptoKeyEditor::KeyIdChosen(int index) {
    KeyIdList.ChoosePosition(index);
    if (skipChoice_) {
        skipChoice_ = false;
        return;
    }
    // Index 0 is none, which any number of records may hold.
    if (KeyIdList.index == 0) return;
    const int self = static_cast<int>(Index());
    // The first other record with the same id resets the choice to none and shows 21700.
    for (int r = 0; r < kEMGCodeCount; ++r) {
        if (r == self || Data.EMGCodeTable[r].KeyId != KeyIdList.index) continue;
        KeyIdList.index = 0;
        Refuse(kMsgIdUsed);
        return;
    }
}

bool CryptoKeyEditor::SaveRecord() {
    const QString key = KeyText.trimmed().left(kKeyMaxLength);
    Work.Key = key;
    // An emptied selection stores no key id.
    Work.KeyId = static_cast<uint8_t>(KeyIdList.indexOrZero());
    // The length counts the trimmed key after the cut, so it is at most 64.
    Work.KeyLength = static_cast<uint8_t>(key.size());
    Data.EMGCodeTable[static_cast<int>(Index())] = Work;
    return true;
}
