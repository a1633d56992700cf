/*
 * Edits one zone in place in ZoneTable: ShowRecord fills the name and the available and member
 * rows from the record, and SaveRecord writes them back or marks the zone unused.
 */
#include "zoneeditor.h"

#include <algorithm>

#include "common/textnum.h"
#include "data/compact.h"
#include "data/dataset.h"
#include "data/lookups.h"
#include "data/names.h"
#include "data/refs.h"

ZoneEditor::ZoneEditor() : RecordEditor(kGrid, kZoneCount, 20200) {}

void ZoneEditor::ShowRecord() {
    ZoneInfo& rec = Data.ZoneTable[static_cast<int>(Index())];
    Lists.Clear();
    if (rec.Used > 0) {
        // A damaged count must not reach past the slots.
        rec.Members.Count = static_cast<int16_t>(std::clamp<int>(rec.Members.Count, 0, kZoneMemberCount));
        CompactIndexList(rec.Members.Count, rec.Members.Members);
        NameText = RTrimNul(rec.Name);
        MemberRows rows = ZoneMemberRows(rec.Members);
        Lists.Avail = std::move(rows.Avail);
        Lists.Members = std::move(rows.Members);
    } else {
        // An unused zone shows its default name and every channel as available, with no members.
        NameText = DefaultZoneName(Index());
        Lists.Avail = ZoneAvailRows();
    }
}

void ZoneEditor::NameGotFocus() {
    if (IsBlankName(NameText)) NameText = DefaultZoneName(Index());
}

bool ZoneEditor::SaveRecord() {
    const int i = static_cast<int>(Index());
    // Only Used is cleared here; the old name and members stay in the record.
    if (IsBlankName(NameText) || Lists.Members.empty()) {
        Data.ZoneTable[i].Used = 0;
    } else {
        const QString name = RTrimNul(ApplyByteLimit(NameText, kNameMaxLength));
        if (!IsNameUnique(i, 2, name)) {
            Refuse(kMsgNameUsed);
            return false;
        }
        ZoneInfo& rec = Data.ZoneTable[i];
        rec.Name = name + QChar(0);
        const int count = static_cast<int>(Lists.Members.size());
        rec.Members.Count = static_cast<int16_t>(count);
        for (int s = 0; s < kZoneMemberCount; ++s)
            rec.Members.Members[s] = static_cast<int16_t>(s < count ? Lists.MemberChannel(s) - 1 : -1);
        rec.Used = 1;
    }
    // Runs after a store and after clearing alike, so zone references are updated either way.
    UpdateZoneRefs();
    return true;
}
