#pragma once
// One list grid as a Qt model: column 0 holds the row labels, the other
// columns are asked from the row renderer when the view needs them, so a grid
// of 10000 rows costs only the rows on screen.
#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(int grid, QObject* parent = nullptr);

    int grid() const { return grid_; }
    // Rebuilds headers and labels from the language file and the grid design.
    void InitGrid();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // Change notifications: one grid row (1-based) or the whole grid.
    void RowChanged(int row);
    void AllChanged();
    // The text of cell (row, col) with row 1-based, as the grid shows it.
    QString CellText(int row, int col) const;

private:
    const QStringList& RowTexts(int row) const;

    int grid_;
    int rows_ = 0;  // record rows (header not counted)
    int cols_ = 0;
    QStringList headers_;
    mutable int cachedRow_ = -1;
    mutable QStringList cachedTexts_;
};
