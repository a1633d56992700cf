/*
 * Shows and stores one roaming zone straight from RomaZoneTable. ShowRecord clamps and compacts
 * the stored member indexes in place, then builds the available and member rows from them.
 * SaveRecord writes the name, the member count and each member's channel back into the record.
 */
#include "roamzoneeditor.h"

#include <algorithm>

#include "common/textnum.h"
#include "data/compact.h"
#include "data/dataset.h"
#include "data/lookups.h"
#include "data/names.h"
#include "data/picklists.h"

RoamZoneEditor::RoamZoneEditor() : RecordEditor(kGrid, kRomaZoneCount, 20600) {}

void RoamZoneEditor::ShowRecord() {
    // This is a reference into the table, so the clamp and compaction below change the stored
    // record itself.
    RomaZoneInfo& rec = Data.RomaZoneTable[static_cast<int>(Index())];
    Lists.Clear();
    // The available order is reset to number order each time a zone is shown.
    Lists.AvailOrder = MemberPair::BySortText;
    if (rec.Used < 1) {
        NameText = DefaultRoamZoneName(Index());
        Lists.Avail = RoamAvailRows();
        return;
    }
    // A damaged count must not reach past the slots.
    rec.Members.Count = static_cast<int16_t>(std::clamp<int>(rec.Members.Count, 0, kRomaZoneMemberCount));
    CompactIndexList(rec.Members.Count, rec.Members.Members);
    NameText = RTrimNul(rec.Name);
    MemberRows rows = RoamMemberRows(rec.Members.Count, rec.Members.Members);
    Lists.Avail = std::move(rows.Avail);
    Lists.Members = std::move(rows.Members);
}

void RoamZoneEditor::NameGotFocus() {
    if (RTrimNul(NameText).isEmpty()) NameText = DefaultRoamZoneName(Index());
}

bool RoamZoneEditor::SaveRecord() {
    const int i = static_cast<int>(Index());
    RomaZoneInfo& rec = Data.RomaZoneTable[i];
    // This returns before the uniqueness check, so a zone stored unused never clashes on its name.
    if (IsBlankName(NameText) || Lists.Members.empty()) {
        rec.Used = 0;
        return true;
    }
    const QString name = RTrimNul(ApplyByteLimit(NameText, kNameMaxLength));
    if (!IsNameUnique(i, kGrid, name)) {
        Refuse(kMsgNameUsed);
        return false;
    }
    rec.Name = name + QChar(0);
    // The member count is capped at kRomaZoneMemberCount.
    const int count = std::min<int>(static_cast<int>(Lists.Members.size()), kRomaZoneMemberCount);
    rec.Members.Count = static_cast<int16_t>(count);
    // Slots hold 0-based channels: members on channels 3 and 7 store 2 and 6, and every later slot
    // stores -1.
    for (int s = 0; s < kRomaZoneMemberCount; ++s)
        rec.Members.Members[static_cast<size_t>(s)] = static_cast<int16_t>(s < count ? Lists.MemberChannel(s) - 1 : -1);
    rec.Used = 1;
    return true;
}
