#pragma once
// The dialog side of the list-editor pattern: the four buttons (Previous,
// Next, OK, Cancel), the commit on a click (or from the one-shot timer
// Timer_OK), and the caption and the Previous/Next enabling. The text boxes
// take their behaviour from common/forms/boxes.h.
//
// A dialog derives from EditorForm (which holds its editor and implements
// Logic()), builds its controls, and implements PullControls() (widgets into
// the editor's values) and PushControls() (the editor's values into the
// widgets).
#include <QDialog>
#include <array>
#include <functional>
#include <utility>

#include "common/forms/boxes.h"
#include "editors/editorpattern.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

struct MemberControls;

class EditorBase : public QDialog {
public:
    explicit EditorBase(QWidget* parent = nullptr);

    QPushButton* Command_Prev = nullptr;
    QPushButton* Command_Next = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    QTimer* Timer_OK = nullptr;

    // Shows the record EditRecordNo(grid); run once before the dialog is
    // shown.
    void FormLoad();

    // The button handlers (also what the tests click).
    void RequestCommit(MoveRequest request);

protected:
    virtual RecordEditor& Logic() = 0;
    // Label texts and their placement; the form's language texts are applied
    // before it runs.
    virtual void InitCaption() {}
    virtual void PullControls() = 0;
    virtual void PushControls() = 0;

    // Commit from the one-shot timer instead of directly from the click.
    void UseCommitTimer(int milliseconds);
    // Places the four buttons in a row at height y, right-aligned to width.
    void PlaceButtons(int y, int width);
    // Caption, labels, box values and button enabling after a load or move.
    void RefreshShown();
    // Runs fn between PullControls and PushControls (an editor rule fired by
    // a widget event). Does nothing while the widgets are being filled.
    void RunRule(const std::function<void()>& fn);
    bool Filling() const { return filling_; }

    // Label at the left of box, 100 twips apart and on the box's line, after
    // its text is set.
    static void PlaceLabel(QLabel* label, QWidget* box);
    // ">>", "<<" and the six order buttons run the pair's moves.
    void ConnectMemberButtons(const MemberControls& controls, MemberPair& pair);

private:
    void DoCommit(MoveRequest request);
    MoveRequest pending_ = MoveRequest::Close;
    bool filling_ = false;
    bool useTimer_ = false;
};

// A dialog over one editor of type EditorT: holds the editor and hands it to
// the pattern (the window services build it and show it modally). Extra
// arguments go to the editor's constructor.
template <class EditorT>
class EditorForm : public EditorBase {
public:
    template <class... EditorArgs>
    explicit EditorForm(QWidget* parent = nullptr, EditorArgs&&... args)
        : EditorBase(parent), editor_(std::forward<EditorArgs>(args)...) {}
    EditorT& Editor() { return editor_; }

protected:
    RecordEditor& Logic() override { return editor_; }
    EditorT editor_;
};

class QTreeWidget;
// A list view of the member editors: columns "ChannelID", "ChannelName",
// "ChannelSort" (zero width) and, for the member list, "ChannelUpDown" (zero
// width).
QTreeWidget* MakeChannelListView(QWidget* parent, bool withUpDown);
// Shows rows (column 0 the text, 1 the name, 2 the sort text, the keys as
// item data) with row sel current and selected (-1 none); with chosen given,
// row sel is only current and the rows chosen are the selected ones.
void ShowRows(QTreeWidget* lv, const ListRows& rows, int sel, const std::vector<int>* chosen = nullptr);
// Reads the selections of a pair's two list views into it.
void PullMemberPair(QTreeWidget* avail, QTreeWidget* members, MemberPair& pair);
// The selected row (0-based), -1 when none.
int SelectedRow(QTreeWidget* lv);

// The controls of the member-list pair, built inside parent at (x, y): the
// two list views with their labels, ">>", "<<", the six order buttons and
// the two "Order By" labels. Takes 640 x 320 pixels.
struct MemberControls {
    std::array<QTreeWidget*, 2> ListView1{};
    std::array<QLabel*, 2> Label3{};
    QPushButton* CommandIn = nullptr;
    QPushButton* CommandOut = nullptr;
    std::array<QPushButton*, 6> Command_Order{};
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;

    void Build(QWidget* parent, int x, int y);
    void Show(const MemberPair& pair);
    void Pull(MemberPair& pair) const;
    void SetEnabled(bool on);
};
