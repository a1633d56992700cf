/*
 * Loads the DTMF record into the signalling dialog's lists and boxes and writes them back. Load
 * fills every list, then selects each stored value, correcting out-of-range values in the record
 * itself as it goes. Select keeps dependent state in step: a new separator rewrites codes built
 * from the own ID, and a new auto-reset time rebuilds the pause list. Ok checks only the kill and
 * stun codes; Save then stores every list, flag and code box.
 */
#include "signalling/dtmfsettings.h"

#include <cmath>

#include "common/formatters.h"
#include "common/langtext.h"
#include "common/textnum.h"
#include "data/codetexts.h"
#include "data/dataset.h"
#include "data/refs.h"
#include "platform/ui.h"

namespace {

constexpr int kGroupOff = 255;

bool IsDigits(const QString& s) {
    // An empty string does not count as digits, so an empty stored own ID becomes "000" in Load.
    if (s.isEmpty()) return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The pause list: "off", then the whole seconds 5 up to `upTo`, never beyond 75.
QStringList PauseItems(int upTo) { return QStringList{GetLangText(1755)} + NumberTexts(5, std::min(upTo, 75)); }

// The first Length characters of a stored code in display form.
QString ShownCode(const DTMFCode& c) {
    // A zero or negative Length shows an empty box, whatever the stored code holds.
    if (c.Length <= 0) return QString();
    return CodeToDisplay(c.Code.raw()).left(c.Length);
}

void StoreCode(DTMFCode& c, const QString& text) {
    // Text beyond kCodeLength is dropped and Length is the count kept, so an empty box stores
    // Length 0.
    const QString shown = text.left(DtmfSettings::kCodeLength);
    c.Length = static_cast<int16_t>(shown.size());
    c.Code = DisplayToCode(shown);
}

// A stored index: value when it lies in 0..max, else 0 (written back).
int16_t Corrected(int16_t& value, int max) {
    // The 0 is written back into the record, not only shown.
    if (value < 0 || value > max) value = 0;
    return value;
}

}  // namespace

BoxFilter DtmfSettings::CodeFilter() { return DtmfFilter(kCodeLength); }
BoxFilter DtmfSettings::OwnIdFilter() { return DigitsFilter(kOwnIdLength); }

QString DtmfSettings::PadRight3(const QString& text) {
    // Pads on the right with '0' to kOwnIdLength, so "12" becomes "120"; longer text is returned
    // unchanged.
    QString s = text;
    while (s.size() < kOwnIdLength) s.append(QLatin1Char('0'));
    return s;
}

void DtmfSettings::Load() {
    // The code box that last had the focus; Load restarts it at box 0.
    CurDTMFEditID = 0;
    for (ComboState& l : Combo1) l = ComboState();
    const QString ms = GetLangText(1780);
    // Five send times; the record stores their index 0 to 4, which Corrected enforces below.
    Combo1[kSendTime].SetTexts({QStringLiteral("50") + ms, QStringLiteral("100") + ms, QStringLiteral("200") + ms,
                                QStringLiteral("300") + ms, QStringLiteral("500") + ms});
    const QStringList digits = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                QStringLiteral("D"), QStringLiteral("*"), QStringLiteral("#")};
    Combo1[kSeparator].SetTexts(digits);
    // Off at index 0 ahead of the six digits, so index n stands for group code n + 9.
    Combo1[kGroupCode].SetTexts(QStringList{GetLangText(1755)} + digits);
    Combo1[kDecodeResponse].items = TextItems({1650, 1651, 1653});
    // 251 items, 0 to 2500 in tens; the index is the stored FirstDigitDelay, capped at 250 below.
    Combo1[kFirstDigitDelay].items = NumberItems(0, 2500, 10);
    Combo1[kPreSendDelay].items = NumberItems(10, 2500, 10);
    Combo1[kPostSendDelay].items = Combo1[kPreSendDelay].items;
    Combo1[kAutoReset].SetTexts(TenthTexts(0, 250, QStringLiteral("#0.0")));
    Combo1[kPauseTime].SetTexts(PauseItems(75));
    Combo1[kDCodePause].SetTexts(QStringList{GetLangText(1755)} + NumberTexts(1, 16, 1, GetLangText(1781)));

    DTMFSet& d = Data.SettingsData.DTMFSet;
    Select(kSendTime, Corrected(d.SendTime, 4));

    const QString own = RTrimNul(d.OwnId.raw());
    // Trailing NULs are cut first; an ID that is not all digits becomes "000", and either result
    // is written back to the record.
    Text3 = IsDigits(own) ? PadRight3(own.left(kOwnIdLength)) : QStringLiteral("000");
    d.OwnId = Text3;

    // Separator codes 10 to 15 are list indexes 0 to 5; any other value becomes 14, index 4, "*".
    if (d.SeparatorCode < 10 || d.SeparatorCode > 15) d.SeparatorCode = 14;
    Select(kSeparator, d.SeparatorCode - 10);
    // Outside 10..15 the group code is off, which the record stores as 255.
    if (d.GroupCode < 10 || d.GroupCode > 15) d.GroupCode = kGroupOff;
    // Group codes 10 to 15 show indexes 1 to 6; 255 shows index 0.
    Select(kGroupCode, d.GroupCode == kGroupOff ? 0 : d.GroupCode - 9);

    const DTMFCode* special[4] = {&d.PttIdBeginCode, &d.PttIdEndCode, &d.RemoteKillCode, &d.RemoteStunCode};
    // Boxes 16 to 19 hold the four special codes in this order, after the 16 numbered codes in
    // boxes 0 to 15; Save uses the same layout.
    for (int i = 0; i < 4; ++i) Text2[16 + i] = ShownCode(*special[i]);
    for (int k = 0; k < 16; ++k) Text2[k] = ShownCode(d.Codes[k]);

    Select(kDecodeResponse, Corrected(d.DecodeResponse, 2));
    Select(kFirstDigitDelay, Corrected(d.FirstDigitDelay, 250));
    // The list is searched by text: a stored PreSendDelay of 3 looks for "30", index 2, and Save
    // writes index + 1, 3, back.
    Select(kPreSendDelay, Combo1[kPreSendDelay].findOrFirst(QString::number(d.PreSendDelay * 10)));
    // The pause is selected before the auto-reset time, since selecting that rebuilds the pause
    // list around the kept pause text and skips the rebuild while no pause is selected.
    if (d.PauseTime >= 5) {
        Select(kPauseTime, Combo1[kPauseTime].findOrFirst(QString::number(d.PauseTime)));
    } else {
        // Pauses under 5 seconds are off and are stored as 0.
        Select(kPauseTime, 0);
        d.PauseTime = 0;
    }
    // Rebuilds the pause list: a pause beyond the auto-reset time shows item 0.
    Select(kAutoReset, Combo1[kAutoReset].findOrFirst(FormatPattern(d.AutoResetTime / 10.0, QStringLiteral("#0.0"))));
    Select(kPostSendDelay, Combo1[kPostSendDelay].findOrFirst(QString::number(d.PostSendDelay * 10)));
    Select(kDCodePause, Combo1[kDCodePause].positionOr(d.DCodePause, 0));

    int16_t* flags[2] = {&d.SideTone, &d.PttId};
    for (int i = 0; i < 2; ++i) {
        // Values other than 0 and 1 become 0 in the record before the check box shows them.
        if (*flags[i] < 0 || *flags[i] > 1) *flags[i] = 0;
        Check1[i] = *flags[i] == 1;
    }
}

void DtmfSettings::Select(int list, int index) {
    if (list < 0 || list >= kListCount) return;
    ComboState& l = Combo1[list];
    l.index = l.positionOr(index, -1);
    if (list == kSeparator) {
        // Codes shaped "nnnGmmm" or "Gmmm" with mmm the own ID take the new separator.
        const QString g = l.text();
        for (int i = 0; i < kEditableBoxes; ++i) {
            QString& s = Text2[i];
            // With own ID "123", picking "#" turns "456A123" into "456#123" and "A123" into
            // "#123"; codes whose last three digits differ from the own ID keep their separator.
            if (s.size() == 7 && IsDigits(s.left(3)) && IsDigits(s.right(3)) && s.right(3) == Text3 && !IsDigit(s.at(3)))
                s = s.left(3) + g + s.right(3);
            else if (s.size() == 4 && IsDigits(s.right(3)) && s.right(3) == Text3 && !IsDigit(s.at(0)))
                s = g + s.right(3);
        }
    } else if (list == kAutoReset) {
        ComboState& pause = Combo1[kPauseTime];
        if (pause.index < 0) return;
        const QString kept = pause.text();
        // The whole seconds of the auto-reset text cap the pause list: "20.5" gives 20, so the
        // list runs off, 5 to 20, and a kept pause of 30 falls back to off.
        const int whole = static_cast<int>(std::floor(ToDouble(l.text())));
        pause.SetTexts(PauseItems(whole));
        pause.index = pause.findOrFirst(kept);
    }
}

void DtmfSettings::CodeFocused(int box) {
    // A box outside the code boxes leaves the last focused box in place.
    if (box >= 0 && box < kCodeBoxes) CurDTMFEditID = box;
}

void DtmfSettings::OwnIdLeft() {
    // The own ID is padded first, so the rewritten codes get all three digits.
    Text3 = PadRight3(Text3);
    const QString g = Combo1[kSeparator].text();
    for (int i = 0; i < kEditableBoxes; ++i) {
        QString& s = Text2[i];
        // Codes here match by the current separator, not by the old own ID: with separator "#" and
        // new ID "120", "456#999" becomes "456#120".
        if (s.size() == 7 && IsDigits(s.left(3)) && IsDigits(s.right(3)) && s.mid(3, 1) == g)
            s = s.left(4) + Text3;
        else if (s.size() == 4 && IsDigits(s.right(3)) && s.left(1) == g)
            s = s.left(1) + Text3;
    }
}

bool DtmfSettings::Ok() {
    // Kill and stun codes are compared only while their boxes are shown; equal non-empty codes
    // show text 3001 and make Ok return false.
    if (KillStunShown) {
        const QString kill = RTrimNul(Text2[18]);
        if (!kill.isEmpty() && kill == RTrimNul(Text2[19])) {
            platform::MsgBox(GetLangText(3001));
            return false;
        }
    }
    return true;
}

void DtmfSettings::Save() {
    DTMFSet& d = Data.SettingsData.DTMFSet;
    d.SendTime = static_cast<int16_t>(Combo1[kSendTime].indexOrZero());
    d.OwnId = PadRight3(Text3);
    // The inverse of Load: separator index 0 to 5 stores code 10 to 15, and group index 0 stores
    // 255.
    d.SeparatorCode = static_cast<int16_t>(Combo1[kSeparator].indexOrZero() + 10);
    const int group = Combo1[kGroupCode].indexOrZero();
    d.GroupCode = static_cast<int16_t>(group == 0 ? kGroupOff : group + 9);
    d.DecodeResponse = static_cast<int16_t>(Combo1[kDecodeResponse].indexOrZero());
    d.FirstDigitDelay = static_cast<int16_t>(Combo1[kFirstDigitDelay].indexOrZero());
    d.PreSendDelay = static_cast<int16_t>(Combo1[kPreSendDelay].indexOrZero() + 1);
    d.AutoResetTime = static_cast<int16_t>(Combo1[kAutoReset].indexOrZero());
    d.PostSendDelay = static_cast<int16_t>(Combo1[kPostSendDelay].indexOrZero() + 1);
    const ComboState& pause = Combo1[kPauseTime];
    // The pause stores its seconds, read from the item text, not its index; off stores 0.
    d.PauseTime = static_cast<int16_t>(pause.indexOrZero() == 0 ? 0 : pause.text().toInt());
    d.DCodePause = static_cast<int16_t>(Combo1[kDCodePause].indexOrZero());
    d.SideTone = Check1[kSideTone] ? 1 : 0;
    d.PttId = Check1[kPttId] ? 1 : 0;
    DTMFCode* special[4] = {&d.PttIdBeginCode, &d.PttIdEndCode, &d.RemoteKillCode, &d.RemoteStunCode};
    for (int i = 0; i < 4; ++i) StoreCode(*special[i], Text2[16 + i]);
    for (int k = 0; k < 16; ++k) StoreCode(d.Codes[k], Text2[k]);
    UpdateToneRefs();
}
