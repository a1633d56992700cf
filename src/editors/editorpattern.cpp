#include "editorpattern.h"

#include <algorithm>

#include "common/langtext.h"
#include "common/formatters.h"
#include "common/textnum.h"
#include "data/gridstate.h"
#include "platform/ui.h"

bool IsBlankName(const QString& text) { return TrimNul(text).isEmpty(); }

// ---------------------------------------------------------------------------

RecordEditor::RecordEditor(int grid, int capacity, long titleId)
    : grid_(grid), capacity_(capacity), titleId_(titleId) {}

void RecordEditor::Load() {
    long n = EditRecordNo[static_cast<size_t>(grid_)];
    n = std::clamp<long>(n, 1, capacity_);
    EditRecordNo[static_cast<size_t>(grid_)] = static_cast<int32_t>(n);
    n_ = n;
    ShowRecord();
}

QString RecordEditor::Caption() const {
    return GetLangText(titleId_) + QStringLiteral("---") + GetRowLabel(grid_, n_, 0);
}

CommitOutcome RecordEditor::Commit(MoveRequest request) {
    if (saving_) return CommitOutcome::Refused;
    saving_ = true;
    const bool stored = SaveRecord();
    saving_ = false;
    if (!stored) return CommitOutcome::Refused;
    if (request == MoveRequest::Close) return CommitOutcome::Closed;
    platform::Views().ShowGridRow(grid_, static_cast<int>(n_));
    long next = n_ + (request == MoveRequest::Previous ? -1 : 1);
    EditRecordNo[static_cast<size_t>(grid_)] = static_cast<int32_t>(std::clamp<long>(next, 1, capacity_));
    Load();
    return CommitOutcome::Moved;
}

void ShowEditorMessage(long textId) { platform::MsgBox(GetLangText(textId), platform::MsgButtons::Ok); }

// ---------------------------------------------------------------------------

void MemberPair::Clear() {
    Avail.clear();
    Members.clear();
    AvailSel = MemberSel = -1;
}

void MemberPair::MoveRow(ListRows& from, int& fromSel, ListRows& to) {
    const int count = static_cast<int>(from.size());
    to.push_back(from[static_cast<size_t>(fromSel)]);
    // The row after the moved one takes the selection; after the last row
    // the first does, when there was more than one.
    int next = -1;
    if (fromSel + 1 < count)
        next = fromSel;
    else if (count >= 2)
        next = 0;
    from.erase(from.begin() + fromSel);
    fromSel = next;
}

long MemberPair::In() {
    if (AvailSel < 0 || AvailSel >= static_cast<int>(Avail.size())) {
        ShowEditorMessage(kMsgNothingToAdd);
        return kMsgNothingToAdd;
    }
    if (static_cast<int>(Members.size()) >= limit_) return 0;
    MoveRow(Avail, AvailSel, Members);
    return 0;
}

long MemberPair::Out() {
    if (MemberSel < 0 || MemberSel >= static_cast<int>(Members.size())) {
        ShowEditorMessage(kMsgNothingToRemove);
        return kMsgNothingToRemove;
    }
    MoveRow(Members, MemberSel, Avail);
    return 0;
}

namespace {
// One ascending sort; rows that compare equal keep their order. The
// selection follows its row.
void SortRows(ListRows& rows, int& sel, bool byName) {
    ListRow selected;
    const bool hasSel = sel >= 0 && sel < static_cast<int>(rows.size());
    if (hasSel) selected = rows[static_cast<size_t>(sel)];
    std::stable_sort(rows.begin(), rows.end(), [byName](const ListRow& a, const ListRow& b) {
        return byName ? a.Name < b.Name : a.SortText < b.SortText;
    });
    if (hasSel) sel = static_cast<int>(std::find(rows.begin(), rows.end(), selected) - rows.begin());
}
}  // namespace

long MemberPair::Order(int index) {
    switch (index) {
    case 0: SortRows(Members, MemberSel, false); return 0;
    case 1: SortRows(Members, MemberSel, true); return 0;
    case 4: SortRows(Avail, AvailSel, false); return 0;
    case 5: SortRows(Avail, AvailSel, true); return 0;
    case 2:
    case 3: {
        if (MemberSel < 0 || MemberSel >= static_cast<int>(Members.size())) {
            ShowEditorMessage(kMsgNothingToAdd);
            return kMsgNothingToAdd;
        }
        const int other = index == 2 ? MemberSel - 1 : MemberSel + 1;
        if (other < 0 || other >= static_cast<int>(Members.size())) return 0;
        std::swap(Members[static_cast<size_t>(MemberSel)], Members[static_cast<size_t>(other)]);
        MemberSel = other;
        return 0;
    }
    default: return 0;
    }
}

int MemberPair::MemberChannel(int i) const {
    return static_cast<int>(ValOrDefault(Members[static_cast<size_t>(i)].Text, 0));
}

