#include "mainwindow/mwstate.h"

#include "data/fileimage.h"
#include "mainwindow/commands.h"

bool MwDataModified() { return IsDataModified(); }

bool MwSaveBeforeClose() { return mnuFileSave_Click(); }
