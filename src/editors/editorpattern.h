#pragma once
// The pattern every list editor follows, without any window: the caption
// "title---n", the Previous/Next limits, the commit (checks, store or mark
// unused, reference upkeep, row redraw, move to the neighbouring record), the
// number-box key filter, the byte limit of name boxes, and the pair of lists
// (available channels, members) of the member editors.
//
// A dialog holds one RecordEditor subclass. The subclass keeps the text of
// every box and the selection of every list as plain values; the dialog
// copies its widgets into them before it calls the editor and shows them
// again afterwards.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/boxfilter.h"
#include "data/picklists.h"

// What a button asks for once the record has been stored.
enum class MoveRequest : int16_t { Close = 0, Previous = 1, Next = 2 };

// How a commit ended.
enum class CommitOutcome {
    Refused,  // a check failed: a message was shown, nothing was stored
    Moved,    // stored; the editor now shows the neighbouring record
    Closed,   // stored; the dialog closes
};

// Shared message numbers of the list editors.
inline constexpr long kMsgNameUsed = 99000;
inline constexpr long kMsgNumberUsed = 99001;
inline constexpr long kMsgNothingToAdd = 99002;
inline constexpr long kMsgNothingToRemove = 99003;

// ---------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------

// True when the name, with trailing blanks removed and cut at a NUL, is empty
// or only blanks.
bool IsBlankName(const QString& text);

// Shows language text id in a message box with an OK button only.
void ShowEditorMessage(long textId);

// ---------------------------------------------------------------------------
// The editor
// ---------------------------------------------------------------------------

class RecordEditor {
public:
    // grid: the main-window grid (0..19) whose list is edited; capacity: the
    // number of records; titleId: the language text of the caption.
    RecordEditor(int grid, int capacity, long titleId);
    virtual ~RecordEditor() = default;
    RecordEditor(const RecordEditor&) = delete;
    RecordEditor& operator=(const RecordEditor&) = delete;

    int Grid() const { return grid_; }
    int Capacity() const { return capacity_; }
    // The 1-based record shown.
    long RecordNo() const { return n_; }

    // Shows the record EditRecordNo(grid) (kept within 1..capacity): reads it
    // from its table and fills the box values. Run when the dialog opens and
    // after every move.
    void Load();

    // "title---n".
    QString Caption() const;
    bool PrevEnabled() const { return n_ > 1; }
    bool NextEnabled() const { return n_ < capacity_; }

    // The save of OK (Close), Previous or Next, then the move: Previous and
    // Next redraw the stored row, step EditRecordNo(grid) and show the
    // neighbouring record; Close leaves the redraw to the main window. A save
    // running already (a second click) is refused without a message.
    CommitOutcome Commit(MoveRequest request);

protected:
    // Fills the box values from record RecordNo().
    virtual void ShowRecord() = 0;
    // Runs the checks and stores the record, or marks it unused, and runs the
    // reference upkeep. False when a check failed (its message was shown and
    // nothing was stored).
    virtual bool SaveRecord() = 0;

    long Index() const { return n_ - 1; }
    void SetTitleId(long id) { titleId_ = id; }
    static void Refuse(long textId) { ShowEditorMessage(textId); }

private:
    int grid_;
    int capacity_;
    long titleId_;
    long n_ = 1;
    bool saving_ = false;
};

// ---------------------------------------------------------------------------
// The pair of lists of the member editors
// ---------------------------------------------------------------------------

// Available rows and member rows with their selections (0-based, -1 none).
// Rows are data/picklists.h rows: text = the channel number, Name = the
// channel name, SortText = the number as four digits; NameKey and SortKey
// carry the group (the zone of a scan-list member). Contact rows (group-call
// lists) have text = the contact name, Name = the contact number.
//
// A list may keep an order: a row moved into it takes its place by that
// order (after the rows that compare equal); a list without one gets the row
// at its end. A sort button sorts its list once and leaves it without an
// order. Texts compare in the list order of common/listorder.h.
class MemberPair {
public:
    using RowOrder = std::function<bool(const ListRow&, const ListRow&)>;

    explicit MemberPair(int limit, bool severalAvail = false) : limit_(limit), several_(severalAvail) {}

    ListRows Avail;
    ListRows Members;
    int AvailSel = -1;
    int MemberSel = -1;
    // With several available rows selectable: the selected rows, ascending;
    // AvailSel is then the current row, selected or not.
    std::vector<int> AvailChosen;
    RowOrder AvailOrder;
    RowOrder MemberOrder;

    int Limit() const { return limit_; }
    bool SeveralAvail() const { return several_; }
    void Clear();

    // ">>": 99002 with no available row selected; nothing at the limit; else
    // the row moves to the members. With several selectable, the selected
    // rows move in list order, at most as many as the limit leaves room for;
    // when the current row moves, the first row after it that stays becomes
    // current, else the first that stays before it. Returns the message
    // shown (0 when none).
    long In();
    // "<<": 99003 with no member selected; else the member moves to the
    // available rows.
    long Out();
    // Order buttons 0..5: 0 members by number, 1 members by name, 2 up,
    // 3 down (99002 with no member selected), 4 available by number,
    // 5 available by name. Returns the message shown (0 when none).
    long Order(int index);

    // The 1-based channel number of member row i.
    int MemberChannel(int i) const;

    // Orders: by the number column (SortText), and the contact order (the
    // name, then the contact number as a value).
    static bool BySortText(const ListRow& a, const ListRow& b);
    static bool ByContact(const ListRow& a, const ListRow& b);

private:
    // Moves row fromSel of from into to; the row after it takes the
    // selection of from (the first row when it was the last and one
    // remains). toSel and toChosen follow their rows.
    static void MoveRow(ListRows& from, int& fromSel, ListRows& to, const RowOrder& order, int& toSel,
                        std::vector<int>* toChosen);
    void InSeveral();
    int limit_;
    bool several_;
};
