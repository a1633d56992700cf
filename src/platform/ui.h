#pragma once
// The program's window services as seen from code that has no window: message
// boxes, questions, file dialogs, named modal forms and grid redraws. The
// program installs implementations backed by Qt dialogs and the main window;
// tests install scripted doubles (tests/support/testenv.h). No logic calls a
// Qt dialog directly.
#include <QString>
#include <QStringList>

namespace platform {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

class UiServices {
public:
    virtual ~UiServices() = default;

    // A message box; returns the button chosen (Cancel/No when it is closed).
    virtual MsgAnswer Message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) = 0;

    // File dialogs; an empty result means the dialog was cancelled.
    // filter uses Qt's syntax ("Data file (*.rdt)").
    virtual QString OpenFileName(const QString& title, const QString& startPath, const QString& filter) = 0;
    virtual QString SaveFileName(const QString& title, const QString& proposedPath, const QString& filter) = 0;

    // Shows the named modal form (its class name, "Frm_Annex", "FrmModel"...).
    // Returns the form's result: 1 accepted, 0 rejected or closed, -1 when no
    // such form is known.
    virtual int ShowForm(const QString& name) = 0;
};

// The installed services; a silent default (every message answers its first
// button's "accept" value, file dialogs cancel, forms are unknown) stands until
// something is installed.
UiServices& Ui();
void SetUi(UiServices* ui);  // nullptr restores the silent default

// Shorthand for Ui().Message.
MsgAnswer MsgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                 const QString& title = QString());

// Redraw requests from the logic to the main window. The main window installs
// its own; the default does nothing; tests record the calls.
class ViewEvents {
public:
    virtual ~ViewEvents() = default;
    // Redraw row `row` (1-based record number) of grid `grid` (0..19).
    virtual void ShowGridRow(int grid, int row) { (void)grid; (void)row; }
    // Redraw every row of one grid.
    virtual void ReShowGridData(int grid) { (void)grid; }
    // Redraw every grid, the tree and the caption after new data.
    virtual void ShowListByData() {}
    // Set the window caption again (file name or model changed).
    virtual void UpdateCaption() {}
};

ViewEvents& Views();
void SetViews(ViewEvents* v);  // nullptr restores the default

}  // namespace platform
