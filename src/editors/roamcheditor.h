#pragma once
// The roaming channel editor: one channel of WanderCHTable (grid 7), its
// receive and transmit frequencies, colour code, time slot and name. The
// frequency boxes take digits and "."; the name box takes only characters
// 0..127. The store checks in a fixed order (receive, transmit, name), snaps
// both frequencies into the band (text 2001 and the previous value, or the
// nearest band edge, for one outside it) and refuses equal frequencies. A
// channel with all three boxes empty is stored unused. No reference upkeep
// follows the store.
#include <QString>

#include "common/combostate.h"
#include "data/records.h"
#include "editors/editorpattern.h"

class RoamChannelEditor : public RecordEditor {
public:
    static constexpr int kGrid = 7;
    static constexpr int kFreqMaxLength = 9;
    static constexpr int kNameMaxLength = 16;
    // The boxes, as the dialog numbers them (TextBox1(i)).
    enum Box { kRxBox = 0, kTxBox = 1, kNameBox = 2 };

    RoamChannelEditor();

    WanderCHInfo Work;  // the record being edited
    QString RxText, TxText, NameText;
    ComboState ColourList;  // "0".."15", text 11912
    ComboState SlotList;    // texts 11910..11912
    // The box that takes the focus after a refused store; -1 none.
    int FocusBox = -1;

    // The filters of the frequency boxes (digits and ".") and of the name
    // box (every code 0..127); in both the clipboard keys work, and a paste
    // keeps what the alphabet takes.
    static BoxFilter FreqFilter();
    static BoxFilter NameFilter();

protected:
    void ShowRecord() override;
    bool SaveRecord() override;

private:
    bool RefuseAt(int box, long textId);
};
