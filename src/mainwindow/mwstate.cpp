#include "mainwindow/mwstate.h"

namespace {
unsigned char g_extFlags[100] = {};
short g_viewFlags[4] = {1, 1, 1, 1};
int g_editListIndex = 0;
}  // namespace

const unsigned char* MwExtFlags() { return g_extFlags; }
short* MwViewFlags() { return g_viewFlags; }
int MwFactoryTestMode() { return 0; }
int MwNoCountryData() { return -1; }
QString MwDataFilePath() { return QStringLiteral("new.rdt"); }
bool MwDataModified() { return false; }
bool MwSaveBeforeClose() { return false; }
int MwEditListIndex() { return g_editListIndex; }
void MwSetEditListIndex(int grid) { g_editListIndex = grid; }
int MwEditSubIndex() { return 0; }
