#pragma once
// The zone editor: one zone of ZoneTable (grid 2), its name and up to 16
// member channels in order. A zone is used when it has a name and a member.
#include <QString>

#include "editors/editorpattern.h"

class ZoneEditor : public RecordEditor {
public:
    static constexpr int kGrid = 2;
    static constexpr int kNameMaxLength = 16;

    ZoneEditor();

    QString NameText;  // Text1(1)
    MemberPair Lists{kZoneMemberCount};

    void NameGotFocus();

protected:
    // A used zone's stored member list is compacted at once (duplicates and
    // gaps removed); this reaches the table even when the dialog is cancelled.
    void ShowRecord() override;
    bool SaveRecord() override;
};
