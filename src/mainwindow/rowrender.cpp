#include "mainwindow/rowrender.h"

#include "mainwindow/gridspec.h"
#include "platform/ui.h"

QString CodeKeyTextForGrid(long key) {
    (void)key;
    return QString();
}

QStringList RenderGridRow(int kind, long row) {
    const GridSpec spec = GetGridSpec(kind);
    if (row < 1 || row >= spec.rows) return {};
    QStringList cells;
    for (int c = 1; c < spec.cols; ++c) cells << QString();
    return cells;
}

void ShowGridRow(int kind, long row) {
    if (kind < 0 || kind >= kGridCount) return;
    if (row < 1 || row >= GetGridSpec(kind).rows) return;
    platform::Views().ShowGridRow(kind, static_cast<int>(row));
}

void ReShow_GridData(int grid) {
    if (grid < 0 || grid >= kGridCount) return;
    platform::Views().ReShowGridData(grid);
}

void ShowListByData() { platform::Views().ShowListByData(); }
