#include "roamcheditor.h"

#include "common/langtext.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "common/formatters.h"
#include "data/freqrules.h"
#include "data/lookups.h"
#include "data/names.h"

namespace {
constexpr long kTextAny = 11912;
constexpr long kTextSlot1 = 11910;
constexpr long kMsgRxNotNumber = 99122;
constexpr long kMsgTxNotNumber = 99123;
constexpr long kMsgSameFreq = 99124;
constexpr int kColourAny = 16;
constexpr int kSlotAny = 2;

bool IsFreqChar(QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'); }
}  // namespace

RoamChannelEditor::RoamChannelEditor() : RecordEditor(kGrid, kWanderCHCount, 21900) {}

KeyVerdict RoamChannelEditor::FilterFreqKey(int code) {
    if (code == 13) return KeyVerdict::NextField;
    if (code < 0 || code > 127) return KeyVerdict::Discard;
    if (code >= 32 && code <= 126) return IsFreqChar(QChar(code)) ? KeyVerdict::Pass : KeyVerdict::Discard;
    return KeyVerdict::Pass;
}

KeyVerdict RoamChannelEditor::FilterNameKey(int code) {
    if (code == 13) return KeyVerdict::NextField;
    if (code < 0 || code > 127) return KeyVerdict::Discard;
    return KeyVerdict::Pass;
}

QString RoamChannelEditor::FilterFreqText(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (IsFreqChar(c)) out.append(c);
    return out;
}

QString RoamChannelEditor::FilterNameText(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c.unicode() <= 127) out.append(c);
    return out;
}

void RoamChannelEditor::ShowRecord() {
    ColourItems.clear();
    for (int c = 0; c <= 15; ++c) ColourItems << QString::number(c);
    ColourItems << GetLangText(kTextAny);
    SlotItems.clear();
    for (int s = 0; s < 3; ++s) SlotItems << GetLangText(kTextSlot1 + s);
    FocusBox = -1;

    Work = Data.WanderCHTable[static_cast<int>(Index())];
    if (Work.Used > 0) {
        RxText = FormatFreq(Work.RxFreq);
        TxText = FormatFreq(Work.TxFreq);
        NameText = RTrimNul(Work.Name);
        // A stored value outside the list shows the first item.
        ColourSel = Work.ColourCode < ColourItems.size() ? Work.ColourCode : 0;
        SlotSel = Work.TimeSlot < SlotItems.size() ? Work.TimeSlot : 0;
    } else {
        RxText.clear();
        TxText.clear();
        NameText = DefaultRoamChannelName(Index());
        ColourSel = kColourAny;
        SlotSel = kSlotAny;
    }
}

bool RoamChannelEditor::RefuseAt(int box, long textId) {
    FocusBox = box;
    Refuse(textId);
    return false;
}

bool RoamChannelEditor::SaveRecord() {
    const int i = static_cast<int>(Index());
    FocusBox = -1;
    QString rx = RTrimNul(RxText);
    QString tx = RTrimNul(TxText);
    const QString name = RTrimNul(ApplyByteLimit(NameText, kNameMaxLength));
    if (rx.isEmpty() && tx.isEmpty() && name.isEmpty()) {
        Work.Used = 0;
    } else {
        if (!IsNumeric(rx)) return RefuseAt(kRxBox, kMsgRxNotNumber);
        if (!IsNumeric(tx)) return RefuseAt(kTxBox, kMsgTxNotNumber);
        if (!IsNameUnique(i, kGrid, name)) return RefuseAt(kNameBox, kMsgNameUsed);
        Work.Name = name;
        rx = FormatFreqText(rx, Work.RxFreq, true);
        RxText = rx;
        tx = FormatFreqText(tx, Work.TxFreq, true);
        TxText = tx;
        const double rxMHz = ToDouble(rx);
        const double txMHz = ToDouble(tx);
        if (rxMHz == txMHz) {
            Refuse(kMsgSameFreq);
            return false;
        }
        Work.Used = 1;
        Work.RxFreq = rxMHz;
        Work.TxFreq = txMHz;
        Work.ColourCode = static_cast<uint8_t>(ColourSel >= 0 && ColourSel <= kColourAny ? ColourSel : 0);
        Work.TimeSlot = static_cast<uint8_t>(SlotSel >= 0 && SlotSel <= kSlotAny ? SlotSel : 0);
    }
    Data.WanderCHTable[i] = Work;
    return true;
}
