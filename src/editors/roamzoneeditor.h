#pragma once
// The roaming zone editor: one zone of RomaZoneTable (grid 6), its name and
// up to 64 roaming channels in the order the user gives them. It works on
// the table record itself: a used zone's stored members are compacted when
// it is shown (repeats and gaps removed), which stays even after Cancel.
// Several available channels can be moved in at once; the available list is
// kept in number order until one of its sort buttons is used. A zone with a
// blank name or no member is stored unused, its name and members kept. No
// reference upkeep follows the store.
#include <QString>

#include "data/records.h"
#include "editors/editorpattern.h"

class RoamZoneEditor : public RecordEditor {
public:
    static constexpr int kGrid = 6;
    static constexpr int kNameMaxLength = 16;

    RoamZoneEditor();

    QString NameText;  // TextBox1(0)
    MemberPair Lists{kRomaZoneMemberCount, true};

    // A blank name box gets the default name when it takes the focus.
    void NameGotFocus();

protected:
    void ShowRecord() override;
    bool SaveRecord() override;
};
