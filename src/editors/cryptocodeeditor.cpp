/*
 * Edits one EMGCode1Table record through the working copy Work. ShowRecord copies the record out
 * and fills the id and key texts. The focus handlers pass typed hexadecimal through Check_Encrypt
 * and write the value into Work. SaveRecord runs both handlers again, so text still in a box
 * counts, and then writes Work back. The key box holds GetCodeKeyText of the key except while it
 * has the focus.
 */
#include "cryptocodeeditor.h"

#include <algorithm>

#include "common/codekey.h"
#include "common/formatters.h"
#include "common/textnum.h"
#include "data/dataset.h"

CryptoCodeEditor::CryptoCodeEditor() : RecordEditor(kGrid, kEMGCode1Count, 21600) {}

QString CryptoCodeEditor::Check_Encrypt(const QString& text) {
    // Text without the "&H" prefix, or with nothing after it, gives "0000"; an emptied id box
    // lands here.
    if (!text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) || text.size() == 2) return QStringLiteral("0000");
    unsigned long value = 0;
    for (const QChar c : text.mid(2)) {
        const int d = QStringView(&c, 1).toInt(nullptr, 16);
        // toInt gives 0 for a character that is not a digit, so a 0 counts as a digit only when
        // the character really is '0'.
        const bool hex = d > 0 || c == QLatin1Char('0');
        if (!hex) return QStringLiteral("0000");
        // Anything past 65535 is 65535: stop growing there.
        if (value <= 0xFFFF) value = value * 16 + static_cast<unsigned>(d);
    }
    // "&H0" gives 0, raised to "0001"; "&H12345" reaches 0x12345 and is cut to "FFFF".
    value = std::clamp<unsigned long>(value, 1, 0xFFFF);
    return HexPad(static_cast<long>(value), 4);
}

void CryptoCodeEditor::ShowRecord() {
    Work = Data.EMGCode1Table[static_cast<int>(Index())];
    IdText = HexPad(Work.Code, 4);
    KeyMaxLength = kKeyTextLength;
    KeyText = GetCodeKeyText(Work.Key);
}

void CryptoCodeEditor::IdLostFocus() {
    IdText = Check_Encrypt(QStringLiteral("&H") + IdText);
    Work.Code = static_cast<int32_t>(IdText.toLong(nullptr, 16));
}

void CryptoCodeEditor::KeyGotFocus() {
    KeyText.clear();
    KeyMaxLength = kKeyTypedMaxLength;
}

void CryptoCodeEditor::KeyLostFocus() {
    // The box still shows the 30-digit key text unless a key was typed, so that text is longer
    // than 4 and is skipped; an empty box also keeps Work.Key.
    if (!KeyText.isEmpty() && KeyText.size() <= kKeyTypedMaxLength) {
        KeyText = Check_Encrypt(QStringLiteral("&H") + KeyText);
        Work.Key = static_cast<int32_t>(KeyText.toLong(nullptr, 16));
    }
    KeyMaxLength = kKeyTextLength;
    KeyText = GetCodeKeyText(Work.Key);
}

bool CryptoCodeEditor::SaveRecord() {
    IdLostFocus();
    KeyLostFocus();
    Data.EMGCode1Table[static_cast<int>(Index())] = Work;
    return true;
}
