/*
 * Turns each grid's registry entry into the figures the window uses: its design, column widths,
 * header text ids, row labels, last-column width and caption. For a grid not in the registry, the
 * fallbacks are an empty spec, no widths, header ids based on the grid number itself, and plain
 * row numbers.
 */
#include "mainwindow/gridlayout.h"

#include "data/gridstate.h"
#include "mainwindow/gridregistry.h"

GridSpec GetGridSpec(int grid) {
    const GridDescriptor* g = FindGrid(grid);
    return g ? g->spec : GridSpec{0, 0, {}};
}

std::vector<int> GridColumnWidths(int grid, const unsigned char* extFlags) {
    const GridDescriptor* g = FindGrid(grid);
    if (!g) return {};
    // For grids with feature columns, the widths come from the feature bytes, so extFlags must
    // hold at least five bytes.
    return g->featureColumns ? ContactColumnWidths(extFlags) : g->spec.widths;
}

std::vector<int> ContactColumnWidths(const unsigned char* f) {
    return {1200, 1800, 3600, f[0] ? 3500 : 0, 1200, f[1] ? 2000 : 0,
            f[2] ? 3500 : 0, f[3] ? 3500 : 0, f[4] ? 3500 : 0};
}

long HeaderTextId(int grid, int col) {
    const GridDescriptor* g = FindGrid(grid);
    // With headerGrid 3 and col 2, the id is 10302; headerGrid lets one grid reuse another grid's
    // header texts.
    return 10000L + 100L * (g ? g->headerGrid : grid) + col;
}

QString GridNumberLabel(int kind, long r, int editSubIndex) {
    const GridDescriptor* g = FindGrid(kind);
    switch (g ? g->label : RowLabelRule::Number) {
        case RowLabelRule::ListLabel: return GetRowLabel(kind, r, 0);
        // With editSubIndex 1 and row 5, the label is "20005".
        case RowLabelRule::Paged: return QString::number(static_cast<long>(editSubIndex) * 20000 + r);
        case RowLabelRule::Number: break;
    }
    return QString::number(r);
}

int LastColumnWidth(int gridWidth, int sumOfOtherColumns) {
    if (gridWidth < sumOfOtherColumns) return 0;
    // A grid width of 10000 and other columns of 9000 give 650.
    const int w = gridWidth - sumOfOtherColumns - 350;
    return w < 0 ? 0 : w;
}

QString MainCaption(const QString& bandText, const QString& fileText, const QString& dataFilePath) {
    return QStringLiteral("TQ-58[TQ-58:") + bandText + QStringLiteral("][") + fileText + QLatin1Char(':') +
           dataFilePath + QLatin1Char(']');
}
