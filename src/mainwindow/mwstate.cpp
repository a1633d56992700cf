/*
 * Defines the start-up globals and forwards close handling to the data model and Save command.
 */
#include "mainwindow/mwstate.h"

#include "data/fileimage.h"
#include "mainwindow/commands.h"

int FactoryTestMode = 0;
int ViewFlags[4] = {0, 0, 0, 0};
int SkipNewConfirm = 0;

bool MwDataModified() { return IsDataModified(); }

bool MwSaveBeforeClose() { return mnuFileSave_Click(); }
