/*
 * Lays editor widgets over cells of a FlexGrid and writes their values back through callbacks.
 * Grid signals drive it: cell entry, click, double click and the Enter key can open an editor,
 * while grid focus, scrolling, Enter inside the editor and focus or a press on watched widgets
 * commit it, each only as the triggers_ bits allow. Open takes the widget from EditorFor and lays
 * it on the cell; Commit passes it to StoreEditor and hides it. Only one editor is open at a time,
 * held in open_ with its cell in editRow_ and editCol_; opens_ counts openings so Commit can tell
 * when StoreEditor opened another.
 */
#include "common/forms/gridedit.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>

#include "common/forms/flexgrid.h"

// Parented to the grid, the editor object is deleted with it.
GridCellEditor::GridCellEditor(FlexGrid* grid, int triggers) : QObject(grid), grid_(grid), triggers_(triggers) {
    connect(grid, &FlexGrid::cellEntered, this, &GridCellEditor::OnCellEntered);
    connect(grid, &FlexGrid::clicked, this, &GridCellEditor::OnClicked);
    connect(grid, &FlexGrid::doubleClicked, this, &GridCellEditor::OnDoubleClicked);
    connect(grid, &FlexGrid::keyPressed, this, &GridCellEditor::OnKey);
    connect(grid, &FlexGrid::gotFocus, this, &GridCellEditor::OnGridFocus);
    connect(grid, &FlexGrid::scrolled, this, &GridCellEditor::OnScrolled);
}

void GridCellEditor::AddEditor(QWidget* w) {
    if (!w || IsEditor(w)) return;
    // Living in the viewport puts the editor in the same coordinates as CellRect; the filter lets
    // Resize and KeyPress on it be seen.
    w->setParent(grid_->viewport());
    w->hide();
    w->installEventFilter(this);
    editors_.push_back(w);
    // An editor deleted by its owner is forgotten.
    connect(w, &QObject::destroyed, this, [this, w] {
        editors_.erase(std::remove(editors_.begin(), editors_.end(), w), editors_.end());
        if (open_ == w) open_ = nullptr;
    });
}

// Focus entering, or a mouse press on, this widget commits the open editor.
void GridCellEditor::CommitOnFocus(QWidget* w) {
    if (!w) return;
    w->installEventFilter(this);
    watched_.push_back(w);
    connect(w, &QObject::destroyed, this, [this, w] { watched_.erase(std::remove(watched_.begin(), watched_.end(), w), watched_.end()); });
}

bool GridCellEditor::IsEditor(QObject* o) const { return std::find(editors_.begin(), editors_.end(), o) != editors_.end(); }

bool GridCellEditor::Open(int row, int col) {
    // The previous edit is stored before any check, so a refused cell still ends the old edit.
    Commit();
    if (row < grid_->FixedRows() || col < grid_->FixedCols() || row >= grid_->Rows() || col >= grid_->Cols()) return false;
    // Disabled cells, cells scrolled out or of width 0, and a grid with no EditorFor open nothing.
    if (!grid_->IsCellEnabled(row, col) || grid_->CellRect(row, col).isEmpty() || !EditorFor) return false;
    QWidget* ed = EditorFor(row, col);
    if (!ed) return false;
    AddEditor(ed);
    // Every known editor is hidden, so only the new one shows.
    HideEditors();
    editRow_ = row;
    editCol_ = col;
    Lay(ed, row, col);
    ed->show();
    ed->raise();
    ed->setFocus(Qt::OtherFocusReason);
    open_ = ed;
    ++opens_;
    return true;
}

QRect GridCellEditor::PlaceOf(QWidget* ed, int row, int col) const {
    const QRect cell = grid_->CellRect(row, col);
    // A combo box keeps its own height; text boxes and buttons take the cell's.
    const int h = qobject_cast<QComboBox*>(ed) ? ed->sizeHint().height() : cell.height();
    return {cell.x(), cell.y(), cell.width(), h};
}

void GridCellEditor::Lay(QWidget* ed, int row, int col) { ed->setGeometry(PlaceOf(ed, row, col)); }

bool GridCellEditor::Store() {
    // A hidden editor is not stored, nor is one with no StoreEditor set.
    if (!open_ || open_->isHidden() || !StoreEditor) return false;
    StoreEditor(editRow_, editCol_, open_);
    return true;
}

bool GridCellEditor::Commit() {
    // busy_ stops re-entry: StoreEditor or the focus change below can make a watched widget take
    // focus, which calls Commit again.
    if (busy_ || !open_) return false;
    busy_ = true;
    const unsigned opening = opens_;
    const bool stored = Store();
    // The QPointer turns null if StoreEditor deletes the editor, so a deleted widget is never
    // touched.
    QPointer<QWidget> ed = open_;
    // StoreEditor may have opened another editor; that one stays.
    if (opens_ != opening) ed = nullptr;
    if (ed) {
        open_ = nullptr;
        // Hiding a focused editor would hand the focus to whatever comes
        // next; it goes back to the grid instead.
        if (ed->hasFocus()) grid_->setFocus(Qt::OtherFocusReason);
        ed->hide();
    }
    busy_ = false;
    return stored;
}

void GridCellEditor::HideEditors() {
    for (QWidget* w : editors_) w->hide();
    open_ = nullptr;
}

void GridCellEditor::OnCellEntered() {
    if (!active_ || !(triggers_ & OpenOnCellEntry)) return;
    const int r = grid_->Row(), c = grid_->Col();
    if (CanEnter && !CanEnter(r, c)) return;
    // Entering the cell already being edited keeps its editor open instead of storing and
    // reopening it.
    if (open_ && r == editRow_ && c == editCol_) return;
    Open(r, c);
}

void GridCellEditor::OnClicked() {
    if (!active_) return;
    // With both bits set, a click stores the open edit and then opens the clicked cell, even when
    // it is the same one.
    if (triggers_ & CommitOnGridClick) Commit();
    if (triggers_ & OpenOnCellEntry) OnCellEntered();
}

void GridCellEditor::OnDoubleClicked() {
    if (active_ && (triggers_ & OpenOnDoubleClick)) Open(grid_->Row(), grid_->Col());
}

void GridCellEditor::OnKey(int key) {
    // 13 is the Enter code the grid sends through keyPressed.
    if (active_ && key == 13 && (triggers_ & OpenOnEnterKey)) Open(grid_->Row(), grid_->Col());
}

void GridCellEditor::OnGridFocus() {
    if (active_ && (triggers_ & CommitOnGridFocus)) Commit();
}

void GridCellEditor::OnScrolled() {
    if (!open_) return;
    if (triggers_ & CommitOnScroll) {
        Commit();
        return;
    }
    // Without CommitOnScroll the editor follows its cell and is committed only once that cell
    // leaves the view.
    if (grid_->CellRect(editRow_, editCol_).isEmpty())
        Commit();
    else
        Lay(open_, editRow_, editCol_);
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    // An open editor that resizes itself (a combo box sized to its items
    // does so once its list is filled) is laid over its whole cell again.
    if (t == QEvent::Resize && watched == open_ && !open_->isHidden()) {
        const QRect place = PlaceOf(open_, editRow_, editCol_);
        // The geometry is set only when the size differs, so the Resize this causes stops here and
        // does not repeat.
        if (!place.isEmpty() && open_->size() != place.size()) open_->setGeometry(place);
        return false;
    }
    if (t == QEvent::KeyPress && watched == open_) {
        auto* k = static_cast<QKeyEvent*>(event);
        QPointer<QWidget> ed = open_;
        // EditorKey gets the key first; returning true consumes it.
        if (EditorKey && EditorKey(ed, k)) return true;
        if (ed && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            // If EditorKey already closed or replaced the editor, Enter is still consumed but
            // nothing is committed.
            if (open_ == ed) {
                Commit();
                grid_->setFocus(Qt::OtherFocusReason);
            }
            return true;
        }
        return false;
    }
    if (std::find(watched_.begin(), watched_.end(), watched) != watched_.end()) {
        if (t == QEvent::FocusIn) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            // Focus returning on window activation or after a popup, such as a combo list, closes
            // is not a move by the user, so it does not commit.
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) Commit();
        } else if (t == QEvent::MouseButtonPress) {
            Commit();
        }
    }
    return false;
}
