#pragma once
// The grid row renderer: the texts of one record of one list as its grid row
// shows them. The main window's grid models ask for a row when the view needs
// it, so only rows on screen are rendered.
#include <QStringList>

// Texts of columns 1 .. Cols - 1 of row `row` (1-based; record row - 1) of
// grid `kind`; empty texts for a record not in use and for kinds 13, 14 and
// 17. Row 0 and rows beyond the table give an empty list.
QStringList RenderGridRow(int kind, long row);

// Redraw requests from the logic: the row, one grid or every grid. Row 0 and
// rows beyond a grid's table are ignored.
void ShowGridRow(int kind, long row);
void ReShow_GridData(int grid);
void ShowListByData();

// The display text of an encryption code's key (its 30-digit key text).
QString CodeKeyTextForGrid(long key);
