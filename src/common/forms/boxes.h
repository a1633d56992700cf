#pragma once
// The behaviour every dialog's text boxes share: the key filter and alphabet
// of a box (common/boxfilter.h), what the user pastes, drops or types
// reduced to that alphabet and limit, select-all on focus, the byte limit of
// name boxes, and focus callbacks that run a dialog's rules.
//
// The filters act only on what the user puts into a box (KeepUserEdit):
// a text the program shows in it (setText, SetBoxText, SetBoxTextQuietly)
// stays as it is, and so does every character of it the user does not touch,
// even where the box would not let a user type it. Every box of a data field
// takes only characters that the system code page can store.
#include <QString>
#include <QtCore/qnamespace.h>
#include <functional>

#include "common/boxfilter.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// onFocusIn runs before the text is selected, when the focus comes to the box
// from another control or as its window opens; onFocusOut runs when the focus
// moves to another control of the same window. A context menu or another
// window that takes the focus for a while does neither: the focus coming back
// from it neither runs onFocusIn nor selects the text again.
struct BoxEvents {
    std::function<void()> onFocusIn;
    std::function<void()> onFocusOut;
};

// A box with the shared key filter and the alphabet of filter: typed keys go
// through FilterKey (Enter moves to the next control; a full box takes no
// more), what the user inserts in other ways is reduced to what the alphabet
// takes, upper-cased when asked, within maxLength characters (KeepUserEdit),
// and the whole text is selected on focus.
void MakeFilteredBox(QLineEdit* box, const BoxFilter& filter, BoxEvents events = {});
// A number box: MakeFilteredBox with the digits alphabet.
void MakeNumberBox(QLineEdit* box, BoxEvents events = {});
// A box that selects its whole text on focus.
void MakeSelectOnFocus(QWidget* box, BoxEvents events = {});
// Enter in w (a list, a check box) moves the focus to the next control, as
// Tab does, and is not passed on.
void MakeEnterMovesOn(QWidget* w);
// The byte limit of a name box: what the user inserts is cut so that the
// text stays within maxBytes bytes of the system code page, as ApplyByteLimit
// measures them, and characters the code page cannot store are refused. A
// multi-line box counts each line break as the two bytes CR LF it is stored
// as. A box may be both filtered and byte-limited.
void MakeByteLimited(QLineEdit* box, int maxBytes);
void MakeByteLimited(QPlainTextEdit* box, int maxBytes);
// The most characters the user can put into a box. Unlike
// QLineEdit::setMaxLength, which cuts a longer text the program shows, a
// longer text stays whole and only takes no more characters.
void LimitLength(QLineEdit* box, int maxLength);
// What MakeFilteredBox does with inserted text, for a box whose keys and
// focus its form handles itself: what the user inserts is reduced to the
// filter's alphabet and length limit.
void FilterInsertions(QLineEdit* box, const BoxFilter& filter);
// Characters a box never takes from the user, typed or inserted otherwise,
// beside its other rules (and, like them, only what the user inserts).
void RefuseInBox(QLineEdit* box, const QString& characters);

// Tells the focus coming to a box or leaving it from the focus that only goes
// to a context menu or another window for a while and comes back, for a form
// that handles a box's focus events itself.
class FocusTracker {
public:
    // A FocusOut with this reason leaves the box.
    bool Leaves(Qt::FocusReason reason);
    // A FocusIn with this reason comes to the box (and does not return after
    // a FocusOut that did not leave it).
    bool Arrives(Qt::FocusReason reason);

private:
    bool away_ = false;
};

// Sets text into a box only when it differs (keeps the cursor otherwise).
void SetBoxText(QLineEdit* box, const QString& text);
void SetBoxText(QPlainTextEdit* box, const QString& text);
// Shows a logic's text in a box without running the box's change handlers
// (alphabet reduction, byte limit, the dialog's own): the text is what the
// box shows, a stored name with characters the keyboard may not type
// included.
void SetBoxTextQuietly(QLineEdit* box, const QString& text);
