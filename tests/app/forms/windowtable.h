#pragma once
// Every window of the program, each in the faces that need data or state to
// show: the registered forms (with the set-ups of FormSetups()) and the
// windows that are not registered forms. The window tests walk this one
// list, so that a new window is covered by all of them at once.
#include <QString>
#include <functional>
#include <map>
#include <vector>

class FiveToneDialog;
class QWidget;

namespace platform {
class QtUi;
}

namespace windowtable {

// One way of showing a form: state set before it is built, and a touch on the
// built form before it is shown.
struct Variant {
    QString label;
    std::function<void()> before;
    std::function<void(QWidget*)> after;
};

// Every feature flag that adds controls to the list editors and grids.
void AllFeaturesOn();

// A list editor opened on record 1 of a grid's list.
void EditFirstRecord(int grid);

// The forms whose fullest face needs data or state. A registered form not
// named here is shown once, as built on a fresh start.
const std::map<QString, std::vector<Variant>>& FormSetups();

// One window in one face. A test sets up the program's state, runs before,
// then create builds the window unshown (owned by owner), ready to show.
struct WindowCase {
    QString where;  // the window's name, and the face in brackets
    QString name;   // the registered form's name, or the other window's
    bool registered = true;
    std::function<void()> before;
    std::function<QWidget*(QWidget* owner)> create;
};

// Every registered form of ui, in name order, once per set-up; then the
// windows that are not registered forms (the About box, the import window,
// the file progress window, the 5-tone dialog's sub-dialogs, the editors no
// grid opens). The main window and message boxes are not in it.
std::vector<WindowCase> EveryWindow(const platform::QtUi& ui);

// The 5-tone settings logic the 5-tone sub-dialogs of EveryWindow() work
// on; their OK changes it, and its own OK stores it.
FiveToneDialog& SubDialogFiveTone();

}  // namespace windowtable
