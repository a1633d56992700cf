/*
 * Loads, checks and stores one roaming channel from WanderCHTable. ShowRecord refills the colour
 * and slot lists, copies the record into Work and sets the box texts. For an unused channel it
 * sets empty frequencies, the default name and the "any" choices. SaveRecord refuses through
 * RefuseAt, which also records which box should take the focus for the dialog to apply.
 */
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
}  // namespace

RoamChannelEditor::RoamChannelEditor() : RecordEditor(kGrid, kWanderCHCount, 21900) {}

BoxFilter RoamChannelEditor::FreqFilter() {
    BoxFilter f = DecimalFilter(kFreqMaxLength);
    f.clipboardKeys = true;
    return f;
}

BoxFilter RoamChannelEditor::NameFilter() {
    BoxFilter f;  // every printable code
    f.clipboardKeys = true;
    return f;
}

void RoamChannelEditor::ShowRecord() {
    // The colour items are "0" to "15" plus the "any" text at position 16 (kColourAny); the slot
    // list holds three texts, the third at kSlotAny (2).
    ColourList.SetTexts(NumberTexts(0, 15) << GetLangText(kTextAny));
    SlotList.items = TextItems({kTextSlot1, kTextSlot1 + 1, kTextSlot1 + 2});
    FocusBox = -1;

    Work = Data.WanderCHTable[static_cast<int>(Index())];
    if (Work.Used > 0) {
        RxText = FormatFreq(Work.RxFreq);
        TxText = FormatFreq(Work.TxFreq);
        NameText = RTrimNul(Work.Name);
        // A stored value outside the list shows the first item.
        ColourList.ChoosePosition(Work.ColourCode);
        SlotList.ChoosePosition(Work.TimeSlot);
    } else {
        RxText.clear();
        TxText.clear();
        NameText = DefaultRoamChannelName(Index());
        ColourList.index = kColourAny;
        SlotList.index = kSlotAny;
    }
}

// The result is always false, so callers can return it directly.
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
    // All three boxes empty stores the channel unused, and Work's other fields are written back
    // unchanged.
    if (rx.isEmpty() && tx.isEmpty() && name.isEmpty()) {
        Work.Used = 0;
    } else {
        if (!IsNumeric(rx)) return RefuseAt(kRxBox, kMsgRxNotNumber);
        if (!IsNumeric(tx)) return RefuseAt(kTxBox, kMsgTxNotNumber);
        if (!IsNameUnique(i, kGrid, name)) return RefuseAt(kNameBox, kMsgNameUsed);
        Work.Name = name;
        // The snapped texts are written back to the boxes, and the equality test below compares
        // the snapped values, not the typed ones.
        rx = FormatFreqText(rx, Work.RxFreq, true);
        RxText = rx;
        tx = FormatFreqText(tx, Work.TxFreq, true);
        TxText = tx;
        const double rxMHz = ToDouble(rx);
        const double txMHz = ToDouble(tx);
        // Equal frequencies are refused without setting FocusBox, so no box takes the focus.
        if (rxMHz == txMHz) {
            Refuse(kMsgSameFreq);
            return false;
        }
        Work.Used = 1;
        Work.RxFreq = rxMHz;
        Work.TxFreq = txMHz;
        // The colour and slot are stored as list positions taken by indexOrZero.
        Work.ColourCode = static_cast<uint8_t>(ColourList.indexOrZero());
        Work.TimeSlot = static_cast<uint8_t>(SlotList.indexOrZero());
    }
    Data.WanderCHTable[i] = Work;
    return true;
}
