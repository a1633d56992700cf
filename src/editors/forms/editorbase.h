#pragma once
// The dialog side of the list-editor pattern: the four buttons (Previous,
// Next, OK, Cancel), the commit on a click (or from the one-shot timer
// Timer_OK), the caption and the Previous/Next enabling, and the behaviour of
// the text boxes: the number-box key filter, select-all on focus, the byte
// limit of name boxes and the focus callbacks that run an editor's rules.
//
// A dialog derives from EditorBase, builds its controls, and implements
// Logic(), PullControls() (widgets into the editor's values) and
// PushControls() (the editor's values into the widgets).
#include <QDialog>
#include <functional>

#include "editors/editorpattern.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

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

    // Label at the left of box, 100 twips apart, after its text is set.
    static void PlaceLabel(QLabel* label, QWidget* box);

private:
    void DoCommit(MoveRequest request);
    MoveRequest pending_ = MoveRequest::Close;
    bool filling_ = false;
    bool useTimer_ = false;
};

// Sets text into a box only when it differs (keeps the cursor otherwise).
void SetBoxText(QLineEdit* box, const QString& text);
void SetBoxText(QPlainTextEdit* box, const QString& text);

// Box behaviours. onFocusIn runs before the text is selected; onFocusOut
// runs when the focus moves to another control of the same window.
struct BoxEvents {
    std::function<void()> onFocusIn;
    std::function<void()> onFocusOut;
};
// A number box: the key filter, pasted or dropped text reduced to digits,
// select-all on focus.
void MakeNumberBox(QLineEdit* box, BoxEvents events = {});
// A box that selects its whole text on focus.
void MakeSelectOnFocus(QWidget* box, BoxEvents events = {});
// The byte limit of a name box: every change is cut to maxBytes bytes of the
// system code page (see ApplyByteLimit).
void MakeByteLimited(QLineEdit* box, int maxBytes);
void MakeByteLimited(QPlainTextEdit* box, int maxBytes);
