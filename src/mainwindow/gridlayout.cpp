#include "mainwindow/gridlayout.h"

#include "data/gridstate.h"

GridSpec GetGridSpec(int grid) {
    switch (grid) {
        case 0: return {257, 13, {1200, 1200, 1200, 800, 800, 1000, 1000, 0, 3600, 1500, 1200}};
        case 1: return {251, 5, {1200, 0, 3500}};
        case 2: return {17, 8, {0, 0, 3500, 1200, 0, 0}};
        case 3: return {17, 11, {1500, 1000, 1200, 2000, 2000, 1200, 1200, 1500, 1200}};
        case 4: return {129, 4, {1200, 1500}};
        case 5: return {10001, 11, {1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500}};
        case 6: return {65, 4, {3500, 2000}};
        case 7: return {251, 7, {1200, 1200, 1200, 1200, 3500}};
        case 8: return {257, 5, {1200, 2000, 1500}};
        case 9: return {101, 6, {1200, 1000, 1000, 5500}};
        case 10: return {101, 6, {1200, 1000, 1000, 5500}};
        case 11: return {101, 6, {1200, 0, 1000, 5500}};
        case 12: return {101, 6, {0, 0, 0, 10500}};
        case 13: return {2, 4, {2200, 1000}};
        case 14: return {2, 10, {1200, 1500, 2500, 1500, 1500, 1000, 1500, 1500}};
        case 15: return {251, 5, {7680, 1200, 16500}};
        case 16: return {33, 4, {1200, 5000}};
        case 17: return {2, 11, {1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500}};
        case 18: return {251, 3, {2200}};
        case 19: return {256, 4, {1200, 7000}};
        default: return {0, 0, {}};
    }
}

std::vector<int> ContactColumnWidths(const unsigned char* f) {
    return {1200, 1800, 3600, f[0] ? 3500 : 0, 1200, f[1] ? 2000 : 0,
            f[2] ? 3500 : 0, f[3] ? 3500 : 0, f[4] ? 3500 : 0};
}

long HeaderTextId(int grid, int col) {
    const int a = grid == 17 ? 5 : grid;
    return 10000L + 100L * a + col;
}

QString GridNumberLabel(int kind, long r, int editSubIndex) {
    if (kind == 0 || kind == 13) return GetRowLabel(kind, r, 0);
    if (kind == 17) return QString::number(static_cast<long>(editSubIndex) * 20000 + r);
    return QString::number(r);
}

int LastColumnWidth(int gridWidth, int sumOfOtherColumns) {
    if (gridWidth < sumOfOtherColumns) return 0;
    const int w = gridWidth - sumOfOtherColumns - 350;
    return w < 0 ? 0 : w;
}

QString MainCaption(const QString& bandText, const QString& fileText, const QString& dataFilePath) {
    return QStringLiteral("TQ-58[TQ-58:") + bandText + QStringLiteral("][") + fileText + QLatin1Char(':') +
           dataFilePath + QLatin1Char(']');
}
