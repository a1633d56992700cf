#pragma once
// The behaviour every dialog's text boxes share: the key filter and alphabet
// of a box (common/boxfilter.h), pasted or dropped text reduced to that
// alphabet, select-all on focus, the byte limit of name boxes, and focus
// callbacks that run a dialog's rules.
#include <QString>
#include <functional>

#include "common/boxfilter.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// onFocusIn runs before the text is selected; onFocusOut runs when the focus
// moves to another control of the same window.
struct BoxEvents {
    std::function<void()> onFocusIn;
    std::function<void()> onFocusOut;
};

// A box with the shared key filter and the alphabet of filter: typed keys go
// through FilterKey (Enter moves to the next control), every other change of
// the text is reduced by FilterText (so a paste keeps only what the alphabet
// takes, upper-cased when asked, and at most maxLength characters), and the
// whole text is selected on focus.
void MakeFilteredBox(QLineEdit* box, const BoxFilter& filter, BoxEvents events = {});
// A number box: MakeFilteredBox with the digits alphabet.
void MakeNumberBox(QLineEdit* box, BoxEvents events = {});
// A box that selects its whole text on focus.
void MakeSelectOnFocus(QWidget* box, BoxEvents events = {});
// Enter in w (a list, a check box) moves the focus to the next control, as
// Tab does, and is not passed on.
void MakeEnterMovesOn(QWidget* w);
// The byte limit of a name box: every change is cut to maxBytes bytes of the
// system code page (see ApplyByteLimit). A multi-line box counts each line
// break as the two bytes CR LF it is stored as.
void MakeByteLimited(QLineEdit* box, int maxBytes);
void MakeByteLimited(QPlainTextEdit* box, int maxBytes);

// Sets text into a box only when it differs (keeps the cursor otherwise).
void SetBoxText(QLineEdit* box, const QString& text);
void SetBoxText(QPlainTextEdit* box, const QString& text);
// Shows a logic's text in a box without running the box's change handlers
// (alphabet reduction, byte limit, the dialog's own): the text is what the
// box shows, a stored name with characters the keyboard may not type
// included.
void SetBoxTextQuietly(QLineEdit* box, const QString& text);
