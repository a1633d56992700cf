#include "mainwindow/mwstate.h"

#include "data/dataset.h"

bool MwDataModified() { return !(FileImage == Data); }

bool MwSaveBeforeClose() {
    // Saving a data file is not available here yet; only a successful save
    // may let the window close, so nothing is reported as saved.
    return false;
}
