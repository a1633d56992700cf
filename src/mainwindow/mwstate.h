#pragma once
// What the main window's close handling asks of the data model.
#include <QString>

// True when the data differs from the last saved or loaded file.
bool MwDataModified();
// The save behind "Yes" at the close prompt: the Save command (Save As for
// untitled data). True only when the data was saved.
bool MwSaveBeforeClose();
