#pragma once
// The OK and Cancel buttons of the dialogs.
class QDialog;
class QHBoxLayout;
class QPushButton;

// How the row stands and what Enter in one of the dialog's boxes does.
struct OkCancelStyle {
    bool centred = false;    // centred in the row, else pushed to the right
    bool okOnEnter = false;  // OK is the default button, else Enter presses neither
};

// Creates the buttons "CommandOK" and "CommandCancel" of dialog in a row.
// Cancel rejects the dialog; OK is left for the dialog to connect. The texts
// are the caller's.
QHBoxLayout* MakeOkCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel, OkCancelStyle style = {});
