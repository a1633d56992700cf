/*
 * Keeps a channel's scan-list memberships in a shared work list and runs the picker dialog over
 * it. LoadScanWork fills the work list from a channel's slots and compacts those slots, and
 * ShowScanWork names its items. ScanMemberPicker::Load splits the scan table into member and
 * available rows, the move and order calls edit those two vectors, and Accept writes the members
 * back and sets ScanWorkOK to -1. StoreScanWork then turns the work list into slots again.
 */
#include "editors/scanmember.h"

#include <algorithm>

#include "common/langtext.h"
#include "common/listorder.h"
#include "data/gridstate.h"
#include "data/lookups.h"
#include "data/dataset.h"
#include "platform/ui.h"

std::array<int16_t, 8> ScanWorkItems{};
int16_t ScanWorkCount = 0;
int16_t ScanWorkOK = 0;

bool IsInScanWork(int index) {
    for (int i = 0; i < ScanWorkCount && i < kChannelScanSlots; ++i)
        if (ScanWorkItems[i] == index) return true;
    return false;
}

// The count is reset first and only eight slots exist, so ScanWorkCount ends between 0 and 8.
// Example: slots 4, 4, 2 followed by five slots that name no list give items {4, 2}, and the slots
// are rewritten as 4, 2 and six 255s.
void LoadScanWork(std::array<uint8_t, 8>& chSlots) {
    ScanWorkCount = 0;
    for (uint8_t slot : chSlots) {
        // Only a used scan list with a name counts, and only once.
        if (GetScanListName(slot).isEmpty() || IsInScanWork(slot)) continue;
        ScanWorkItems[ScanWorkCount++] = slot;
    }
    StoreScanWork(chSlots);
}

void StoreScanWork(std::array<uint8_t, 8>& chSlots) {
    const int count = std::clamp<int>(ScanWorkCount, 0, kChannelScanSlots);
    for (int i = 0; i < kChannelScanSlots; ++i)
        chSlots[i] = i < count ? static_cast<uint8_t>(ScanWorkItems[i]) : uint8_t{255};
}

QStringList ShowScanWork() {
    QStringList names;
    const int count = std::clamp<int>(ScanWorkCount, 0, kChannelScanSlots);
    for (int i = 0; i < count; ++i) names << GetScanListName(ScanWorkItems[i]);
    return names;
}

// Example: index 4 gives text "005", key "N005" and nameKey "C005". The zero padding makes text
// order follow number order, which MoveOut's insertion and Accept's toInt() - 1 rely on.
ScanPickRow ScanMemberPicker::MakeRow(int index) {
    ScanPickRow r;
    r.index = index;
    r.text = QStringLiteral("%1").arg(index + 1, 3, 10, QLatin1Char('0'));
    r.key = QStringLiteral("N") + r.text;
    r.name = GetScanListName(index);
    r.nameKey = QStringLiteral("C") + r.text;
    return r;
}

QString ScanMemberPicker::Caption() {
    const int grid = std::clamp<int>(EditListIndex, 0, 19);
    return GetLangText(31000) + QStringLiteral("---") + GetRowLabel(grid, EditRecordNo[grid], 0);
}

void ScanMemberPicker::Load() {
    ScanWorkOK = 0;
    avail.clear();
    members.clear();
    availSel = memberSel = -1;
    availSorted = true;
    const int count = std::clamp<int>(ScanWorkCount, 0, kChannelScanSlots);
    for (int i = 0; i < count; ++i) members.push_back(MakeRow(ScanWorkItems[i]));
    for (int k = 0; k < kScanCount; ++k)
        if (Data.ScanTable[k].Used > 0 && !IsInScanWork(k)) avail.push_back(MakeRow(k));
}

namespace {

// Removes row `sel` from `from` and moves the selection as the list views do:
// to the row after it, or to the first row when it was the last and another
// row remains.
ScanPickRow TakeSelected(std::vector<ScanPickRow>& from, int& sel) {
    // Precondition: sel is a valid row. With three rows, taking row 0 or 1 leaves sel unchanged,
    // now on the row that followed; taking row 2 sets it to 0; taking the only row sets it to -1.
    ScanPickRow row = from[sel];
    const int count = static_cast<int>(from.size());
    int next = -1;
    if (sel + 1 < count)
        next = sel;  // the next row slides into this position
    else if (count >= 2)
        next = 0;
    from.erase(from.begin() + sel);
    sel = next;
    return row;
}

void SortRows(std::vector<ScanPickRow>& rows, int& sel, int column) {
    // Only the key is kept across the sort; the pointer merely records whether a row was selected.
    // Afterwards sel is found again by that key, so the same row stays selected at its new place,
    // and stable_sort keeps equal rows in their previous order.
    const ScanPickRow* selected = sel >= 0 ? &rows[sel] : nullptr;
    const QString selKey = selected ? selected->key : QString();
    auto field = [column](const ScanPickRow& r) -> const QString& {
        return column == 0 ? r.text : column == 1 ? r.name : r.upDown;
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const ScanPickRow& a, const ScanPickRow& b) { return ListTextLess(field(a), field(b)); });
    sel = -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (rows[i].key == selKey && selected) sel = i;
}

}  // namespace

void ScanMemberPicker::MoveIn() {
    if (availSel < 0 || availSel >= static_cast<int>(avail.size())) {
        platform::MsgBox(GetLangText(99130));
        return;
    }
    if (static_cast<int>(members.size()) >= kMaxMembers) return;
    members.push_back(TakeSelected(avail, availSel));
}

void ScanMemberPicker::MoveOut() {
    if (memberSel < 0 || memberSel >= static_cast<int>(members.size())) {
        platform::MsgBox(GetLangText(99130));
        return;
    }
    ScanPickRow row = TakeSelected(members, memberSel);
    row.upDown.clear();
    if (availSorted) {
        // The search compares text only, which matches number order while avail keeps its loaded
        // order. When the row lands at or before the selected row, availSel moves down one place
        // to stay on that row.
        auto at = std::upper_bound(avail.begin(), avail.end(), row,
                                   [](const ScanPickRow& a, const ScanPickRow& b) { return a.text < b.text; });
        const int pos = static_cast<int>(at - avail.begin());
        avail.insert(at, row);
        if (availSel >= pos) ++availSel;
    } else {
        avail.push_back(row);
    }
}

void ScanMemberPicker::Order(int index) {
    switch (index) {
    case 0:
    case 1:
        SortRows(members, memberSel, index);
        break;
    case 2:
    case 3: {
        if (memberSel < 0 || memberSel >= static_cast<int>(members.size())) {
            platform::MsgBox(GetLangText(99131));
            return;
        }
        const int other = index == 2 ? memberSel - 1 : memberSel + 1;
        if (other < 0 || other >= static_cast<int>(members.size())) return;
        // Number the rows as shown, swap the two numbers, sort by them.
        for (int i = 0; i < static_cast<int>(members.size()); ++i)
            members[i].upDown = QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        // Example: rows A, B, C with B selected and Up give A 0002 and B 0001 after the swap, so
        // the sort yields B, A, C and memberSel follows B to row 0. At the top or bottom the call
        // returns before any numbering.
        std::swap(members[memberSel].upDown, members[other].upDown);
        SortRows(members, memberSel, 2);
        break;
    }
    case 4:
    case 5:
        SortRows(avail, availSel, index - 4);
        availSorted = false;  // one sort; later rows go to the end
        break;
    default:
        break;
    }
}

void ScanMemberPicker::Accept() {
    ScanWorkCount = static_cast<int16_t>(std::min<size_t>(members.size(), kChannelScanSlots));
    // The index is read back from the padded number text, "005" giving 4; rows past the eighth are
    // dropped.
    for (int i = 0; i < ScanWorkCount; ++i) ScanWorkItems[i] = static_cast<int16_t>(members[i].text.toInt() - 1);
    ScanWorkOK = -1;
}
