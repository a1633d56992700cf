#pragma once
// What the main window asks of the data model that has no single routine of
// its own yet: the modified test behind the close prompt and the save that the
// prompt's Yes runs.
#include <QString>

// True when the data differs from the last saved or loaded file.
bool MwDataModified();
// The save behind "Yes" at the close prompt: a titled file is saved; untitled
// data is not (there is no file to save to), so the window stays open. True
// only when the data was saved.
bool MwSaveBeforeClose();
