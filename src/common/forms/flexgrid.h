#pragma once
// A small cell grid for the settings dialogs, addressed like the flex grids of
// the design: Rows x Cols cells of text, the first FixedRows rows and
// FixedCols columns fixed (drawn as headers, never scrolled, never made
// current by the mouse), a current cell Row/Col that code may also set to a
// fixed cell, column widths and row heights in twips (15 twips make a pixel;
// width 0 hides a column), per-column alignment and per-cell colours.
//
// A cell can be marked not editable: it is drawn greyed (button face, grey
// text) and GridCellEditor opens no editor on it.
//
// Signals follow the events of the design: cellEntered when the current cell
// changes (by the mouse, the keys or code), clicked and doubleClicked for a
// mouse click on a non-fixed cell (the press has made it current), scrolled
// when the first shown row or column changes, gotFocus, and keyPressed for
// Enter (13) and printable characters typed on the grid.
#include <QAbstractScrollArea>
#include <QColor>
#include <QString>
#include <vector>

class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const { return rows_; }
    void SetRows(int n);
    int Cols() const { return cols_; }
    void SetCols(int n);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int n);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int n);

    // Cell texts; a cell outside the grid reads "" and ignores writes.
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    // The same by index row * Cols() + col.
    QString TextArray(int index) const;
    void SetTextArray(int index, const QString& text);
    // Empties every cell's text (colours and flags stay).
    void Clear();

    // The current cell. Setting it to a cell inside the grid (a fixed one
    // too) emits cellEntered when it changes and scrolls the cell into view;
    // an outside value is ignored.
    int Row() const { return row_; }
    void SetRow(int row);
    int Col() const { return col_; }
    void SetCol(int col);
    void SetCurrentCell(int row, int col);  // one cellEntered for both

    // First non-fixed row and column shown.
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int col);

    // Sizes in twips. A row's height defaults to the font's line height plus
    // 6 pixels, as the main window's grids have it; a column's to 975 twips.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);
    Qt::Alignment ColAlignment(int col) const;
    void SetColAlignment(int col, Qt::Alignment a);

    // Cell colours; an invalid colour means the default of the cell's kind.
    QColor CellBackColor(int row, int col) const;
    void SetCellBackColor(int row, int col, const QColor& c);
    QColor CellForeColor(int row, int col) const;
    void SetCellForeColor(int row, int col, const QColor& c);

    // Editable cells (all by default); a greyed cell opens no editor.
    bool IsCellEnabled(int row, int col) const;
    void SetCellEnabled(int row, int col, bool enabled);

    // While off, changes are not drawn (loading many cells); on redraws.
    bool Redraw() const { return redraw_; }
    void SetRedraw(bool on);

    // The cell's rectangle in viewport() coordinates, where editors are laid;
    // empty when the cell is hidden (width 0 or scrolled out of view).
    QRect CellRect(int row, int col) const;
    // The cell at a viewport point; false outside every cell.
    bool CellAt(const QPoint& p, int* row, int* col) const;

    QSize sizeHint() const override;

signals:
    void cellEntered();
    void clicked();
    void doubleClicked();
    void scrolled();
    void gotFocus();
    void keyPressed(int key);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool Inside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    int Index(int row, int col) const { return row * cols_ + col; }
    void Resize(int rows, int cols);
    int ColPx(int col) const;
    int RowPx(int row) const;
    int DefaultRowPx() const;
    // The first row (column) to show so that the view ends with `last`.
    int FirstRowShowing(int last) const;
    int FirstColShowing(int last) const;
    // Largest first row (column) that still fills the view to the end.
    int MaxTopRow() const;
    int MaxLeftCol() const;
    void UpdateScrollBars();
    void EnsureVisible(int row, int col);
    void OnScrollBar();
    void Refresh();

    int rows_ = 0, cols_ = 0, fixedRows_ = 0, fixedCols_ = 0;
    int row_ = 0, col_ = 0;
    int topRow_ = 0, leftCol_ = 0;
    std::vector<QString> texts_;
    std::vector<QColor> back_, fore_;
    std::vector<char> enabled_;
    std::vector<int> colTwips_, rowTwips_;  // -1: default
    std::vector<Qt::Alignment> align_;
    bool redraw_ = true;
    bool pressed_ = false;
    bool syncing_ = false;
};
