#pragma once
// The scan-list editor: one scan list of ScanTable (grid 3), its name, up to
// 32 members (each kept with the first zone that lists its channel) and its
// options: priority mode, two priority channels, revert channel, look-back
// times and resume delays. A scan list is used when it has a name and a
// member.
//
// The editor works on a copy of the whole record, copied back by a save, and
// on an option block that is written into the copy only by a save that stores
// the list as used; the revert channel in the block follows the choice at once.
#include <QString>
#include <QStringList>

#include "common/combostate.h"
#include "data/picklists.h"
#include "editors/editorpattern.h"

class ScanEditor : public RecordEditor {
public:
    static constexpr int kGrid = 3;
    static constexpr int kNameMaxLength = 16;

    ScanEditor();

    ScanInfo Work;       // the record being edited
    ScanOptions Opt;     // the option block
    QString NameText;    // Text1
    bool FrameEnabled = true;
    MemberPair Lists{kScanMemberCount};

    QStringList RevertFull;  // Combo2, the master revert list
    ComboState ModeList;     // Combo1(1)
    // Combo1(2) and Combo1(3): off, the selected channel, then the members
    // (item data the channel's entry number); they follow the members.
    ComboState Pri1List, Pri2List;
    ComboState RevertList;                // Combo1(4): the items the mode offers
    ComboState LookAList, LookBList;      // Combo1(5), Combo1(6)
    ComboState RxResumeList, TxResumeList;  // Combo1(7), Combo1(8)
    bool Pri1Enabled = false, Pri2Enabled = false;
    // The list Combo1(i) shows, i 1..8 (Combo1(0), the scan mode, is hidden
    // and has none; i is held to 1..8).
    ComboState& Combo1List(int i);

    // Name box: the member and option area is disabled while the name is
    // empty and shown afresh when a name is typed again. The text stays as
    // it is (the box holds typing to the byte limit); the store cuts it to
    // the limit as the other editors do.
    void NameChanged();
    void NameGotFocus();
    // A new priority mode: the revert list is rebuilt, the revert choice kept
    // when offered, else the first item; the block's revert follows.
    void ModeChanged();
    // A revert choice: the block's revert follows at once.
    void RevertChanged();
    // Member buttons; moving a channel rebuilds the priority choices.
    long In();
    long Out();
    long Order(int index);

    // Rebuilds the revert items for the chosen mode and enables the priority lists
    // that the mode uses (it disables none).
    void InitRevertList();
    // Shows the option block in the option selections.
    void ShowScanOptions();

protected:
    void ShowRecord() override;
    bool SaveRecord() override;

private:
    void FillScanCombos();
    void FillPriorityChoices();
    void RefreshPriorityChoices();
    int RevertIndexOf(const QString& text) const;
};
