#pragma once
// Editing the cells of a FlexGrid in place: one of a set of hidden editor
// widgets (line edits, combo boxes, buttons) is laid over a cell, shown with
// the focus, and its value is committed into the dialog's working copy when
// the user moves on. An open editor covers its whole cell (a combo box with
// its own height), also when it resizes itself, as a combo box sized to its
// items does. The dialog says when an editor opens and when it is
// committed; what an editor holds for a cell and how its value is stored are
// the dialog's callbacks.
//
// Opening (choose any): OpenOnDoubleClick, OpenOnEnterKey (Enter typed on the
// grid), OpenOnCellEntry (the current cell changes, or the grid is clicked;
// the editor open before is committed first, as leaving its cell). An editor
// never opens on a fixed cell, a greyed cell (FlexGrid::SetCellEnabled) or a
// cell EditorFor gives no editor for.
//
// Committing (choose any, besides OpenOnCellEntry's leaving of a cell):
// CommitOnGridFocus, CommitOnGridClick, CommitOnScroll; CommitOnFocus(w) adds
// a widget (the tab bar, OK, Cancel) whose focus, or a mouse press on it,
// commits. A commit stores the open editor through StoreEditor and hides it;
// with no editor open it does nothing. Without CommitOnScroll an open editor
// follows its cell when the grid scrolls, and is committed when its cell
// leaves the view. OK should still call Commit itself: Enter on a default
// button moves no focus.
//
// Keys in an open editor go first to EditorKey; Enter that it leaves alone
// is swallowed, commits the editor and gives the focus back to the grid.
#include <QObject>
#include <QRect>
#include <functional>
#include <vector>

class FlexGrid;
class QKeyEvent;
class QWidget;

class GridCellEditor : public QObject {
    Q_OBJECT
public:
    enum Trigger {
        OpenOnDoubleClick = 0x01,
        OpenOnEnterKey = 0x02,
        OpenOnCellEntry = 0x04,
        CommitOnGridFocus = 0x10,
        CommitOnGridClick = 0x20,
        CommitOnScroll = 0x40,
    };

    // triggers: an OR of Trigger values.
    GridCellEditor(FlexGrid* grid, int triggers);

    // Makes w one of the editors: it moves onto the grid, is hidden, and its
    // keys pass through EditorKey.
    void AddEditor(QWidget* w);
    // Focus on w, or a mouse press on it, commits the open editor.
    void CommitOnFocus(QWidget* w);

    // Fills and returns the editor for cell (row, col), or nullptr for none.
    std::function<QWidget*(int row, int col)> EditorFor;
    // Stores the value of editor, open over (row, col), into the working copy
    // and redraws what it changed.
    std::function<void(int row, int col, QWidget* editor)> StoreEditor;
    // A key pressed in an open editor; true when handled (the key is then
    // swallowed).
    std::function<bool(QWidget* editor, QKeyEvent* e)> EditorKey;
    // With OpenOnCellEntry: false lets an entry of (row, col) pass unnoticed
    // (nothing committed, nothing opened).
    std::function<bool(int row, int col)> CanEnter;

    // While inactive (the dialog still loading) the grid's clicks, keys and
    // cell changes open and commit nothing. Active from the start.
    void SetActive(bool on) { active_ = on; }
    bool Active() const { return active_; }

    // Commits any open editor, then opens the editor of (row, col); false
    // when the cell gets none.
    bool Open(int row, int col);
    // Stores the open editor without hiding it; false when none is open.
    bool Store();
    // Stores and hides the open editor; false when none is open.
    bool Commit();
    // Hides every editor without storing.
    void HideEditors();

    // The open editor, or nullptr.
    QWidget* Editor() const { return open_; }
    // The cell of the editor opened last (0, 0 before any); a commit keeps it.
    int EditRow() const { return editRow_; }
    int EditCol() const { return editCol_; }
    void ForgetCell() { editRow_ = editCol_ = 0; }

    FlexGrid* Grid() const { return grid_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCellEntered();
    void OnClicked();
    void OnDoubleClicked();
    void OnKey(int key);
    void OnGridFocus();
    void OnScrolled();
    bool IsEditor(QObject* o) const;
    // Where an editor lies over cell (row, col): the cell's rectangle, a
    // combo box with its own height.
    QRect PlaceOf(QWidget* editor, int row, int col) const;
    void Lay(QWidget* editor, int row, int col);

    FlexGrid* grid_;
    int triggers_;
    std::vector<QWidget*> editors_;
    std::vector<QWidget*> watched_;
    QWidget* open_ = nullptr;
    int editRow_ = 0, editCol_ = 0;
    bool active_ = true;
    bool busy_ = false;
    unsigned opens_ = 0;  // editors opened so far
};
