#pragma once
// The OK and Cancel buttons of the signalling dialogs.
class QDialog;
class QHBoxLayout;
class QPushButton;

// Creates the buttons "CommandOK" and "CommandCancel" of dialog in a row
// that pushes them to the right (centred with centred set). Cancel rejects
// the dialog; OK is left for the dialog to connect. Neither is pressed by
// Enter in a box.
QHBoxLayout* MakeOkCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel, bool centred = false);
