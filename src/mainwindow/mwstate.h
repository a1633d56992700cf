#pragma once
// The main window's own state that start-up sets, and what its close handling
// asks of the data model.
#include <QString>

// Set by start-up before the window is built (NoCountryData: common/langtext.h).
extern int FactoryTestMode;  // -1 when "TestData.ini" holds the factory marker
extern int ViewFlags[4];     // the view flags from "Setting.ini", written back at unload
// Non-zero while Initialise runs New without its confirmation.
extern int SkipNewConfirm;

// True when the data differs from the last saved or loaded file.
bool MwDataModified();
// The save behind "Yes" at the close prompt: the Save command (Save As for
// untitled data). True only when the data was saved.
bool MwSaveBeforeClose();
