/*
 * Implements the record cycle and the member-list moves. Load keeps the grid's EditRecordNo within
 * 1..capacity and calls the subclass's ShowRecord. Commit calls SaveRecord, then either reports
 * Closed or redraws the row, steps EditRecordNo and loads again. MemberPair keeps its rows as
 * vectors and its selections as indices. In, Out and Order move or reorder rows while each index
 * keeps pointing at the same row.
 */
#include "editorpattern.h"

#include <algorithm>

#include "common/langtext.h"
#include "common/formatters.h"
#include "common/listorder.h"
#include "common/textnum.h"
#include "data/gridstate.h"
#include "platform/ui.h"

bool IsBlankName(const QString& text) { return TrimNul(text).isEmpty(); }

// ---------------------------------------------------------------------------

RecordEditor::RecordEditor(int grid, int capacity, long titleId)
    : grid_(grid), capacity_(capacity), titleId_(titleId) {}

void RecordEditor::Load() {
    long n = EditRecordNo[static_cast<size_t>(grid_)];
    // A stored 0 shows record 1 and a number past capacity shows the last. The value is written
    // back so the grid and the editor agree.
    n = std::clamp<long>(n, 1, capacity_);
    EditRecordNo[static_cast<size_t>(grid_)] = static_cast<int32_t>(n);
    n_ = n;
    ShowRecord();
}

QString RecordEditor::Caption() const {
    return GetLangText(titleId_) + QStringLiteral("---") + GetRowLabel(grid_, n_, 0);
}

CommitOutcome RecordEditor::Commit(MoveRequest request) {
    // While SaveRecord runs, for example while its message box is open, a second click returns
    // Refused.
    if (saving_) return CommitOutcome::Refused;
    saving_ = true;
    const bool stored = SaveRecord();
    saving_ = false;
    if (!stored) return CommitOutcome::Refused;
    if (request == MoveRequest::Close) return CommitOutcome::Closed;
    // The row is redrawn before n_ changes, so it is the stored record that is redrawn.
    platform::Views().ShowGridRow(grid_, static_cast<int>(n_));
    long next = n_ + (request == MoveRequest::Previous ? -1 : 1);
    // At record 1, Previous gives 0, which becomes 1, so the same record loads again; Next at the
    // last record works the same way.
    EditRecordNo[static_cast<size_t>(grid_)] = static_cast<int32_t>(std::clamp<long>(next, 1, capacity_));
    Load();
    return CommitOutcome::Moved;
}

void ShowEditorMessage(long textId) { platform::MsgBox(GetLangText(textId), platform::MsgButtons::Ok); }

// ---------------------------------------------------------------------------

void MemberPair::Clear() {
    Avail.clear();
    Members.clear();
    AvailChosen.clear();
    AvailSel = MemberSel = -1;
}

namespace {
bool ValidRow(const ListRows& rows, int i) { return i >= 0 && i < static_cast<int>(rows.size()); }

// Where a row goes in a list: at its ordered place, after the rows that
// compare equal, or at the end.
int PlaceOf(const ListRows& rows, const ListRow& row, const MemberPair::RowOrder& order) {
    if (!order) return static_cast<int>(rows.size());
    // upper_bound assumes rows already sorted by order; it places the new row after the rows that
    // compare equal.
    return static_cast<int>(std::upper_bound(rows.begin(), rows.end(), row, order) - rows.begin());
}

// An insertion at place pushes every index at or after it up by one: inserting at 2 moves a
// selection of 2 to 3.
void ShiftFrom(int place, int& sel, std::vector<int>* chosen) {
    if (sel >= place) ++sel;
    if (chosen)
        for (int& c : *chosen)
            if (c >= place) ++c;
}

// One stable ascending sort; the selection and the chosen rows follow their
// rows.
void SortRows(ListRows& rows, int& sel, std::vector<int>* chosen, const MemberPair::RowOrder& less) {
    // The sort orders a list of old indices, and where maps each old index to its new one. For
    // rows [C,A,B], perm is [1,2,0] and where is [2,0,1], so a selection of 0 (C) becomes 2.
    std::vector<int> perm(rows.size());
    for (size_t i = 0; i < perm.size(); ++i) perm[i] = static_cast<int>(i);
    std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) {
        return less(rows[static_cast<size_t>(a)], rows[static_cast<size_t>(b)]);
    });
    std::vector<int> where(perm.size());
    ListRows sorted;
    sorted.reserve(rows.size());
    for (size_t i = 0; i < perm.size(); ++i) {
        where[static_cast<size_t>(perm[i])] = static_cast<int>(i);
        sorted.push_back(std::move(rows[static_cast<size_t>(perm[i])]));
    }
    rows = std::move(sorted);
    if (ValidRow(rows, sel)) sel = where[static_cast<size_t>(sel)];
    if (chosen) {
        for (int& c : *chosen)
            if (ValidRow(rows, c)) c = where[static_cast<size_t>(c)];
        // Chosen rows are re-sorted to stay ascending.
        std::sort(chosen->begin(), chosen->end());
    }
}

bool ByName(const ListRow& a, const ListRow& b) { return ListTextLess(a.Name, b.Name); }
}  // namespace

bool MemberPair::BySortText(const ListRow& a, const ListRow& b) { return ListTextLess(a.SortText, b.SortText); }

bool MemberPair::ByContact(const ListRow& a, const ListRow& b) {
    const int c = CompareListText(a.Text, b.Text);
    if (c != 0) return c < 0;
    // Equal names fall back to the number's value; text that is not a number counts as 0.
    return a.Name.toLongLong() < b.Name.toLongLong();
}

void MemberPair::MoveRow(ListRows& from, int& fromSel, ListRows& to, const RowOrder& order, int& toSel,
                         std::vector<int>* toChosen) {
    const int count = static_cast<int>(from.size());
    // fromSel must be a valid row; In and Out check this before calling.
    const int place = PlaceOf(to, from[static_cast<size_t>(fromSel)], order);
    to.insert(to.begin() + place, std::move(from[static_cast<size_t>(fromSel)]));
    ShiftFrom(place, toSel, toChosen);
    // The row after the moved one takes the selection; after the last row
    // the first does, when there was more than one.
    int next = -1;
    // After the erase, the following row slides into index fromSel. With 3 rows and fromSel 2, the
    // selection goes to 0; with 1 row it goes to -1.
    if (fromSel + 1 < count)
        next = fromSel;
    else if (count >= 2)
        next = 0;
    from.erase(from.begin() + fromSel);
    fromSel = next;
}

long MemberPair::In() {
    const bool none = several_ ? AvailChosen.empty() : !ValidRow(Avail, AvailSel);
    if (none) {
        ShowEditorMessage(kMsgNothingToAdd);
        return kMsgNothingToAdd;
    }
    // At the limit nothing moves and no message is shown.
    if (static_cast<int>(Members.size()) >= limit_) return 0;
    if (several_)
        InSeveral();
    else
        MoveRow(Avail, AvailSel, Members, MemberOrder, MemberSel, nullptr);
    return 0;
}

void MemberPair::InSeveral() {
    // The rows that move: the selected ones in list order, as many as fit.
    const size_t room = static_cast<size_t>(limit_) - Members.size();
    std::vector<char> moving(Avail.size(), 0);
    size_t taken = 0;
    for (int c : AvailChosen) {
        if (taken == room) break;
        // Invalid or repeated indices take up no room.
        if (!ValidRow(Avail, c) || moving[static_cast<size_t>(c)]) continue;
        moving[static_cast<size_t>(c)] = 1;
        ++taken;
    }
    const int n = static_cast<int>(Avail.size());
    int current = AvailSel;
    // For 5 rows moving {1,2} with current 2, the new current is 3; if rows 3 and 4 also moved, it
    // would be 0.
    if (ValidRow(Avail, current) && moving[static_cast<size_t>(current)]) {
        int to = -1;
        for (int i = current + 1; i < n && to < 0; ++i)
            if (!moving[static_cast<size_t>(i)]) to = i;
        for (int i = 0; i < current && to < 0; ++i)
            if (!moving[static_cast<size_t>(i)]) to = i;
        current = to;
    }
    ListRows stay;
    std::vector<int> newIndex(Avail.size(), -1);
    // Moved rows go into Members one at a time in list order, each at its PlaceOf position; with
    // no MemberOrder they append in that order.
    for (int i = 0; i < n; ++i) {
        ListRow& row = Avail[static_cast<size_t>(i)];
        if (moving[static_cast<size_t>(i)]) {
            const int place = PlaceOf(Members, row, MemberOrder);
            Members.insert(Members.begin() + place, std::move(row));
            ShiftFrom(place, MemberSel, nullptr);
        } else {
            newIndex[static_cast<size_t>(i)] = static_cast<int>(stay.size());
            stay.push_back(std::move(row));
        }
    }
    Avail = std::move(stay);
    // newIndex is -1 for a moved row, so the current row stays unset when nothing stays.
    AvailSel = current >= 0 && current < n ? newIndex[static_cast<size_t>(current)] : -1;
    std::vector<int> chosen;
    for (int c : AvailChosen)
        if (c >= 0 && c < n && newIndex[static_cast<size_t>(c)] >= 0) chosen.push_back(newIndex[static_cast<size_t>(c)]);
    AvailChosen = std::move(chosen);
}

long MemberPair::Out() {
    if (!ValidRow(Members, MemberSel)) {
        ShowEditorMessage(kMsgNothingToRemove);
        return kMsgNothingToRemove;
    }
    // In several mode the chosen indices shift too, so they follow their rows.
    MoveRow(Members, MemberSel, Avail, AvailOrder, AvailSel, several_ ? &AvailChosen : nullptr);
    return 0;
}

long MemberPair::Order(int index) {
    switch (index) {
    case 0:
    case 1:
        SortRows(Members, MemberSel, nullptr, index == 0 ? RowOrder(BySortText) : RowOrder(ByName));
        // The sort is one-time: rows moved in later go to the end.
        MemberOrder = nullptr;
        return 0;
    case 4:
    case 5:
        SortRows(Avail, AvailSel, several_ ? &AvailChosen : nullptr,
                 index == 4 ? RowOrder(BySortText) : RowOrder(ByName));
        AvailOrder = nullptr;
        return 0;
    case 2:
    case 3: {
        if (!ValidRow(Members, MemberSel)) {
            ShowEditorMessage(kMsgNothingToAdd);
            return kMsgNothingToAdd;
        }
        // Up and Down swap with the neighbour; at the first or last row nothing happens.
        const int other = index == 2 ? MemberSel - 1 : MemberSel + 1;
        if (!ValidRow(Members, other)) return 0;
        std::swap(Members[static_cast<size_t>(MemberSel)], Members[static_cast<size_t>(other)]);
        MemberSel = other;
        return 0;
    }
    default: return 0;
    }
}

int MemberPair::MemberChannel(int i) const {
    // i must be a valid member index; it is read without a check.
    return static_cast<int>(ValOrDefault(Members[static_cast<size_t>(i)].Text, 0));
}
