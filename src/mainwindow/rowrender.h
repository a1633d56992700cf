#pragma once
// The grid row renderer: the texts of one record of one list as its grid row
// shows them. The main window's grid models ask for a row when the view needs
// it, so only rows on screen are rendered.
#include <QStringList>

// Texts of columns 1 .. Cols - 1 of row `row` (1-based; record row - 1) of
// grid `kind`; empty texts for a record not in use and for kinds 13, 14 and
// 17. Row 0 and rows beyond the table give an empty list.
QStringList RenderGridRow(int kind, long row);

// The row renderer of each list, named by its grid's entry in the grid
// registry (mainwindow/gridregistry.h): the texts of record i (0-based, in
// use) of grid `grid` into o, o[0] being column 1.
void RenderChannelRow(int grid, int i, QStringList& o);
void RenderRadioIdRow(int grid, int i, QStringList& o);
void RenderZoneRow(int grid, int i, QStringList& o);
void RenderScanListRow(int grid, int i, QStringList& o);
void RenderAddressBookRow(int grid, int i, QStringList& o);
void RenderContactRow(int grid, int i, QStringList& o);
void RenderRoamZoneRow(int grid, int i, QStringList& o);
void RenderRoamChannelRow(int grid, int i, QStringList& o);
void RenderCallRecordRow(int grid, int i, QStringList& o);
void RenderMessageRow(int grid, int i, QStringList& o);  // grids 9..12
void RenderGroupListRow(int grid, int i, QStringList& o);
void RenderEncryptionCodeRow(int grid, int i, QStringList& o);
void RenderRepeaterOffsetRow(int grid, int i, QStringList& o);
void RenderEncryptionKeyRow(int grid, int i, QStringList& o);

// Redraw requests from the logic: the row, one grid or every grid. Row 0 and
// rows beyond a grid's table are ignored.
void ShowGridRow(int kind, long row);
void ReShow_GridData(int grid);
void ShowListByData();

// The display text of an encryption code's key (its 30-digit key text).
QString CodeKeyTextForGrid(long key);
