#pragma once
// The program-wide state the main window reads and writes, gathered in one
// place: feature flags, view flags, start-up mode flags, the current data
// file, the modified test, and the grid state shared with the editors.
#include <QString>

// The 100 feature bytes of "Init.EXT".
const unsigned char* MwExtFlags();
// The four view flags ("Setting.ini").
short* MwViewFlags();
int MwFactoryTestMode();
int MwNoCountryData();

QString MwDataFilePath();
// True when the data differs from the last saved or loaded file.
bool MwDataModified();
// The save behind "Yes" at the close prompt; true only when the data was
// saved.
bool MwSaveBeforeClose();

// Grid state: the grid shown and the label page.
int MwEditListIndex();
void MwSetEditListIndex(int grid);
int MwEditSubIndex();
