/*
 * Adapts one list grid to Qt's table-model interface. InitGrid reads the row and column counts and
 * the header texts from the grid design. data and headerData then produce cells only when a view
 * asks for them. RowChanged and AllChanged tell views to fetch again. Model rows start at 0 while
 * grid rows start at 1, so data adds one before calling CellText. The rendered texts of the last
 * row asked for are cached, and that cache is dropped on a change or a reset.
 */
#include "mainwindow/forms/gridmodel.h"

#include "common/langtext.h"
#include "mainwindow/gridlayout.h"
#include "data/gridstate.h"
#include "mainwindow/rowrender.h"

GridModel::GridModel(int grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) { InitGrid(); }

void GridModel::InitGrid() {
    beginResetModel();
    const GridSpec spec = GetGridSpec(grid_);
    // spec.rows counts the header row, so a design of 101 rows gives 100 model rows.
    rows_ = spec.rows - 1;
    cols_ = spec.cols;
    headers_.clear();
    // Columns 0 to cols-2 get language texts; the last, filler column gets an empty header.
    for (int c = 0; c < cols_; ++c) headers_ << (c <= cols_ - 2 ? GetLangText(HeaderTextId(grid_, c)) : QString());
    cachedRow_ = -1;
    endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

const QStringList& GridModel::RowTexts(int row) const {
    if (cachedRow_ != row) {
        cachedTexts_ = RenderGridRow(grid_, row);
        cachedRow_ = row;
    }
    return cachedTexts_;
}

QString GridModel::CellText(int row, int col) const {
    if (row < 1 || row > rows_ || col < 0 || col >= cols_) return QString();
    if (col == 0) return GridNumberLabel(grid_, row, EditSubIndex);
    const QStringList& t = RowTexts(row);
    // The renderer's list starts at grid column 1, hence col - 1; a shorter list leaves the
    // remaining cells empty.
    return col - 1 < t.size() ? t.at(col - 1) : QString();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return CellText(index.row() + 1, index.column());
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o == Qt::Horizontal && role == Qt::DisplayRole) return section < headers_.size() ? headers_.at(section) : QString();
    if (o == Qt::Horizontal && role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (o == Qt::Vertical && role == Qt::DisplayRole) return section + 1;
    return {};
}

void GridModel::RowChanged(int row) {
    if (row < 1 || row > rows_) return;
    // Dropping the cache keeps the next data call from returning stale texts for this row.
    if (row == cachedRow_) cachedRow_ = -1;
    emit dataChanged(index(row - 1, 0), index(row - 1, cols_ - 1));
}

void GridModel::AllChanged() {
    cachedRow_ = -1;
    // Without this guard, a grid with no rows would build the invalid index(-1, ...).
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}
