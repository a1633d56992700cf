#pragma once
// Widget helpers of the signalling dialogs.
#include "common/boxfilter.h"

struct ToneCombo;
class QComboBox;
class QLineEdit;

// Shows a list's state: its entries (refilled only when they changed), the
// chosen one (none for -1), enabled, and visible unless the list is an in-cell
// editor whose showing the grid manages (withVisibility false).
void ShowToneCombo(QComboBox* box, const ToneCombo& c, bool withVisibility = true);

// A box whose typing is free (clipboard keys and Enter included) but whose
// text keeps only what filter takes, at most its maxLength characters; its
// whole text is selected on focus.
void MakeFreeTextBox(QLineEdit* box, const BoxFilter& filter);
