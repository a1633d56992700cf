/*
 * Draws and drives a grid inside a scroll area. Texts, colours and enabled flags are kept per cell
 * in flat vectors, and widths and heights per column and row in twips (-1 for the default). Each
 * setter stores its value and calls Refresh, which repaints only while redraw is on. Fixed rows
 * and columns stay at the top and left. The scrolling ones start at topRow_ and leftCol_, set from
 * the fixed count plus the scroll bar values in OnScrollBar, so scrolling always goes through the
 * bars. SetCurrentCell moves the current cell, scrolls it into view and emits cellEntered.
 */
#include "common/forms/flexgrid.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "common/forms/listctl.h"

namespace {
// Width used for a column whose stored width is -1, i.e. never set.
constexpr int kDefaultColTwips = 975;
constexpr int kTextMarginPx = 3;

// Rounds to the nearest pixel with halves up; the stored twips are never negative, because the
// setters clamp them at 0.
int TwipsToPx(int twips) { return int(twips / kTwipsPerPixel + 0.5); }

// The first of the scrolling items (rows or columns from `fixed` on) to show
// so that the view of `extent` pixels ends with item `last`: as many items
// before it as fit behind the fixed ones. size(i) is item i's size.
template <class Size>
int FirstFitting(int last, int fixed, int extent, Size size) {
    // Example: one fixed row of 20 px, extent 100, last 9, all rows 20 px: avail is 80, and rows
    // 8, 7 and 6 are added (used 80). Row 5 would make 100, so the result is 6. The last item
    // counts even when it alone exceeds avail, and the result never goes below fixed.
    int avail = extent;
    for (int i = 0; i < fixed; ++i) avail -= size(i);
    int first = last, used = size(last);
    while (first > fixed && used + size(first - 1) <= avail) used += size(--first);
    return first;
}
}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // paintEvent fills the whole viewport itself.
    viewport()->setAutoFillBackground(false);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::OnScrollBar);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::OnScrollBar);
    // A new grid has 2 x 2 cells, one fixed row and column, current cell (1, 1).
    fixedRows_ = fixedCols_ = 1;
    row_ = col_ = 1;
    topRow_ = leftCol_ = 1;
    // Resize runs last, so it clamps the fixed counts and the current cell set above against the
    // new size and builds the scroll bars.
    Resize(2, 2);
}

// Negative counts are taken as 0. The overlapping top-left block of cells is copied. New cells get
// empty text, invalid colours (the palette's colours when painted) and are enabled. New columns
// and rows get -1 sizes and left, vertically centred alignment.
void FlexGrid::Resize(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    std::vector<QString> texts(size_t(rows) * cols);
    std::vector<QColor> back(texts.size()), fore(texts.size());
    std::vector<char> enabled(texts.size(), 1);
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c) {
            // The new vectors are row-major with the new column count; the old ones are read
            // through Index before rows_ and cols_ change below.
            const size_t to = size_t(r) * cols + c;
            texts[to] = texts_[Index(r, c)];
            back[to] = back_[Index(r, c)];
            fore[to] = fore_[Index(r, c)];
            enabled[to] = enabled_[Index(r, c)];
        }
    texts_.swap(texts);
    back_.swap(back);
    fore_.swap(fore);
    enabled_.swap(enabled);
    rows_ = rows;
    cols_ = cols;
    colTwips_.resize(cols, -1);
    align_.resize(cols, Qt::AlignLeft | Qt::AlignVCenter);
    rowTwips_.resize(rows, -1);
    // At least one non-fixed row and column remains while any exist: with 1 row, fixedRows_
    // becomes 0.
    fixedRows_ = std::min(fixedRows_, std::max(rows_ - 1, 0));
    fixedCols_ = std::min(fixedCols_, std::max(cols_ - 1, 0));
    // With 0 rows, row_ becomes 0 although no cell exists.
    row_ = std::clamp(row_, 0, std::max(rows_ - 1, 0));
    col_ = std::clamp(col_, 0, std::max(cols_ - 1, 0));
    // Recomputes the bar ranges, which may move topRow_ and leftCol_ for the new size, before the
    // repaint.
    UpdateScrollBars();
    Refresh();
}

void FlexGrid::SetRows(int n) { Resize(n, cols_); }
void FlexGrid::SetCols(int n) { Resize(rows_, n); }

// With 5 rows, SetFixedRows(9) gives 4 fixed rows.
void FlexGrid::SetFixedRows(int n) {
    fixedRows_ = std::clamp(n, 0, std::max(rows_ - 1, 0));
    UpdateScrollBars();
    Refresh();
}

void FlexGrid::SetFixedCols(int n) {
    fixedCols_ = std::clamp(n, 0, std::max(cols_ - 1, 0));
    UpdateScrollBars();
    Refresh();
}

// Out-of-range cells read as empty; the setters below ignore them.
QString FlexGrid::TextMatrix(int row, int col) const { return Inside(row, col) ? texts_[Index(row, col)] : QString(); }

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
    if (!Inside(row, col)) return;
    texts_[Index(row, col)] = text;
    Refresh();
}

// Row-major flat index: with 4 columns, index 9 is row 2, column 1.
QString FlexGrid::TextArray(int index) const {
    return cols_ > 0 && index >= 0 ? TextMatrix(index / cols_, index % cols_) : QString();
}

void FlexGrid::SetTextArray(int index, const QString& text) {
    if (cols_ > 0 && index >= 0) SetTextMatrix(index / cols_, index % cols_, text);
}

// Only texts are cleared; colours, enabled flags, sizes and alignments stay.
void FlexGrid::Clear() {
    for (QString& t : texts_) t.clear();
    Refresh();
}

void FlexGrid::SetRow(int row) { SetCurrentCell(row, col_); }
void FlexGrid::SetCol(int col) { SetCurrentCell(row_, col); }

// Nothing happens, and no signal is sent, for an outside cell or the cell already current. Fixed
// cells may be made current here, although mouse and keys never pick them.
void FlexGrid::SetCurrentCell(int row, int col) {
    if (!Inside(row, col) || (row == row_ && col == col_)) return;
    row_ = row;
    col_ = col;
    EnsureVisible(row, col);
    Refresh();
    emit cellEntered();
}

// Only the bar moves; its valueChanged runs OnScrollBar, which updates topRow_. An unchanged value
// does nothing.
void FlexGrid::SetTopRow(int row) {
    const int top = std::clamp(row, fixedRows_, std::max(MaxTopRow(), fixedRows_));
    verticalScrollBar()->setValue(top - fixedRows_);
}

void FlexGrid::SetLeftCol(int col) {
    const int left = std::clamp(col, fixedCols_, std::max(MaxLeftCol(), fixedCols_));
    horizontalScrollBar()->setValue(left - fixedCols_);
}

int FlexGrid::ColWidth(int col) const {
    if (col < 0 || col >= cols_) return 0;
    return colTwips_[col] < 0 ? kDefaultColTwips : colTwips_[col];
}

void FlexGrid::SetColWidth(int col, int twips) {
    if (col < 0 || col >= cols_) return;
    colTwips_[col] = std::max(twips, 0);
    UpdateScrollBars();
    Refresh();
}

int FlexGrid::RowHeight(int row) const {
    if (row < 0 || row >= rows_) return 0;
    // The default height converted to twips, truncated.
    return rowTwips_[row] < 0 ? int(DefaultRowPx() * kTwipsPerPixel) : rowTwips_[row];
}

void FlexGrid::SetRowHeight(int row, int twips) {
    if (row < 0 || row >= rows_) return;
    rowTwips_[row] = std::max(twips, 0);
    UpdateScrollBars();
    Refresh();
}

Qt::Alignment FlexGrid::ColAlignment(int col) const {
    return col >= 0 && col < cols_ ? align_[col] : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void FlexGrid::SetColAlignment(int col, Qt::Alignment a) {
    if (col < 0 || col >= cols_) return;
    align_[col] = a;
    Refresh();
}

QColor FlexGrid::CellBackColor(int row, int col) const { return Inside(row, col) ? back_[Index(row, col)] : QColor(); }
QColor FlexGrid::CellForeColor(int row, int col) const { return Inside(row, col) ? fore_[Index(row, col)] : QColor(); }

void FlexGrid::SetCellBackColor(int row, int col, const QColor& c) {
    if (!Inside(row, col)) return;
    back_[Index(row, col)] = c;
    Refresh();
}

void FlexGrid::SetCellForeColor(int row, int col, const QColor& c) {
    if (!Inside(row, col)) return;
    fore_[Index(row, col)] = c;
    Refresh();
}

bool FlexGrid::IsCellEnabled(int row, int col) const { return Inside(row, col) && enabled_[Index(row, col)] != 0; }

void FlexGrid::SetCellEnabled(int row, int col, bool enabled) {
    if (!Inside(row, col)) return;
    enabled_[Index(row, col)] = enabled ? 1 : 0;
    Refresh();
}

// Turning redraw back on repaints once for all changes made while it was off.
void FlexGrid::SetRedraw(bool on) {
    redraw_ = on;
    Refresh();
}

void FlexGrid::Refresh() {
    if (redraw_) viewport()->update();
}

int FlexGrid::DefaultRowPx() const { return fontMetrics().height() + 6; }
int FlexGrid::ColPx(int col) const { return TwipsToPx(ColWidth(col)); }
// A default row is sized in pixels directly, not rounded through twips.
int FlexGrid::RowPx(int row) const { return rowTwips_[row] < 0 ? DefaultRowPx() : TwipsToPx(rowTwips_[row]); }

// Returns empty for cells scrolled out of view, zero-sized cells and cells starting past the
// viewport's right or bottom edge. Partly visible cells keep their full size. Example: one fixed
// column, leftCol_ 3, col 5 gives x = ColPx(0) + ColPx(3) + ColPx(4).
QRect FlexGrid::CellRect(int row, int col) const {
    if (!Inside(row, col)) return {};
    if ((row >= fixedRows_ && row < topRow_) || (col >= fixedCols_ && col < leftCol_)) return {};
    int x = 0;
    for (int c = 0; c < std::min(col, fixedCols_); ++c) x += ColPx(c);
    for (int c = leftCol_; c < col; ++c) x += ColPx(c);
    int y = 0;
    for (int r = 0; r < std::min(row, fixedRows_); ++r) y += RowPx(r);
    for (int r = topRow_; r < row; ++r) y += RowPx(r);
    const QRect rect(x, y, ColPx(col), RowPx(row));
    if (rect.isEmpty() || x >= viewport()->width() || y >= viewport()->height()) return {};
    return rect;
}

bool FlexGrid::CellAt(const QPoint& p, int* row, int* col) const {
    auto find = [](int pos, int fixed, int first, int count, auto size) {
        int edge = 0;
        for (int i = 0; i < count; ++i) {
            // On reaching the fixed count, jumps to the first scrolled item: with fixed 1 and
            // first 4, the items visited are 0, 4, 5 and so on. A point past the last item gives
            // -1.
            if (i == fixed) i = first;
            if (i >= count) break;
            edge += size(i);
            if (pos < edge) return i;
        }
        return -1;
    };
    if (p.x() < 0 || p.y() < 0) return false;
    const int r = find(p.y(), fixedRows_, topRow_, rows_, [this](int i) { return RowPx(i); });
    const int c = find(p.x(), fixedCols_, leftCol_, cols_, [this](int i) { return ColPx(i); });
    if (r < 0 || c < 0) return false;
    *row = r;
    *col = c;
    return true;
}

int FlexGrid::FirstRowShowing(int last) const {
    return FirstFitting(last, fixedRows_, viewport()->height(), [this](int r) { return RowPx(r); });
}

int FlexGrid::FirstColShowing(int last) const {
    return FirstFitting(last, fixedCols_, viewport()->width(), [this](int c) { return ColPx(c); });
}

// With no scrolling rows, the fixed count itself.
int FlexGrid::MaxTopRow() const { return rows_ > fixedRows_ ? FirstRowShowing(rows_ - 1) : fixedRows_; }
int FlexGrid::MaxLeftCol() const { return cols_ > fixedCols_ ? FirstColShowing(cols_ - 1) : fixedCols_; }

// The bar value is the number of scrolling rows hidden above the view. The page step is the
// scrolling rows shown when scrolled to the end. Example: 20 rows, 1 fixed, maxTop 15: range
// 0..14, page 19 - 14 = 5.
void FlexGrid::UpdateScrollBars() {
    const int maxTop = MaxTopRow(), maxLeft = MaxLeftCol();
    verticalScrollBar()->setRange(0, maxTop - fixedRows_);
    verticalScrollBar()->setPageStep(std::max(1, (rows_ - fixedRows_) - (maxTop - fixedRows_)));
    horizontalScrollBar()->setRange(0, maxLeft - fixedCols_);
    horizontalScrollBar()->setPageStep(std::max(1, (cols_ - fixedCols_) - (maxLeft - fixedCols_)));
    // The range may have moved the values without a signal when unchanged.
    OnScrollBar();
}

// Emits scrolled only when the first shown row or column actually changes.
void FlexGrid::OnScrollBar() {
    const int top = fixedRows_ + verticalScrollBar()->value();
    const int left = fixedCols_ + horizontalScrollBar()->value();
    if (top == topRow_ && left == leftCol_) return;
    topRow_ = top;
    leftCol_ = left;
    Refresh();
    emit scrolled();
}

// A row above the view becomes the top row. A row below it becomes the last row shown: with
// topRow_ 1 and FirstRowShowing(12) 5, the view starts at row 5. Fixed rows and columns never
// scroll.
void FlexGrid::EnsureVisible(int row, int col) {
    if (row >= fixedRows_ && (row < topRow_ || topRow_ < FirstRowShowing(row)))
        SetTopRow(row < topRow_ ? row : FirstRowShowing(row));
    if (col >= fixedCols_ && (col < leftCol_ || leftCol_ < FirstColShowing(col)))
        SetLeftCol(col < leftCol_ ? col : FirstColShowing(col));
}

// All columns but at most 12 rows, plus the frame and room for a vertical bar.
QSize FlexGrid::sizeHint() const {
    int w = 0, h = 0;
    for (int c = 0; c < cols_; ++c) w += ColPx(c);
    for (int r = 0; r < std::min(rows_, 12); ++r) h += RowPx(r);
    const int frame = 2 * frameWidth();
    return {w + frame + verticalScrollBar()->sizeHint().width(), h + frame};
}

void FlexGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QPalette& pal = palette();
    p.fillRect(viewport()->rect(), pal.window());
    const QColor line = pal.color(QPalette::Mid);
    const QColor greyText = pal.color(QPalette::Disabled, QPalette::Text);
    QRect current;
    for (int r = 0; r < rows_; ++r) {
        // Skips scrolled-out cells before the summing in CellRect, which would return empty for
        // them anyway.
        if (r >= fixedRows_ && r < topRow_) continue;
        for (int c = 0; c < cols_; ++c) {
            if (c >= fixedCols_ && c < leftCol_) continue;
            const QRect rect = CellRect(r, c);
            if (rect.isEmpty()) continue;
            const bool fixed = r < fixedRows_ || c < fixedCols_;
            const bool greyed = !fixed && enabled_[Index(r, c)] == 0;
            // Fixed and disabled cells use the button colours. A colour set on the cell overrides
            // the palette unless the cell is disabled, since an invalid colour means none was set.
            QColor back = fixed || greyed ? pal.color(QPalette::Button) : pal.color(QPalette::Base);
            QColor fore = fixed ? pal.color(QPalette::ButtonText) : greyed ? greyText : pal.color(QPalette::Text);
            if (!greyed && back_[Index(r, c)].isValid()) back = back_[Index(r, c)];
            if (!greyed && fore_[Index(r, c)].isValid()) fore = fore_[Index(r, c)];
            p.fillRect(rect, back);
            p.setPen(line);
            // Only the right and bottom edges are drawn, so each line between two cells is drawn
            // once.
            p.drawLine(rect.topRight(), rect.bottomRight());
            p.drawLine(rect.bottomLeft(), rect.bottomRight());
            const QString& text = texts_[Index(r, c)];
            if (!text.isEmpty()) {
                p.setPen(fore);
                p.drawText(rect.adjusted(kTextMarginPx, 0, -kTextMarginPx, 0), int(align_[c]) | Qt::TextSingleLine,
                           text);
            }
            if (r == row_ && c == col_ && !fixed) current = rect;
        }
    }
    // The current-cell frame is drawn last, over the neighbours' lines, and only while the grid
    // has focus and the current cell is not fixed.
    if (hasFocus() && !current.isEmpty()) {
        p.setPen(QPen(pal.color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(current.adjusted(1, 1, -1, -1));
    }
}

// The viewport size changes how many rows and columns fit, so the bar ranges are recomputed.
void FlexGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    UpdateScrollBars();
}

void FlexGrid::mousePressEvent(QMouseEvent* e) {
    // pressed_ is set only by a left press on a non-fixed cell, so clicked is emitted only for a
    // release that follows such a press.
    pressed_ = false;
    if (e->button() != Qt::LeftButton) return;
    int r = 0, c = 0;
    if (!CellAt(e->position().toPoint(), &r, &c) || r < fixedRows_ || c < fixedCols_) return;
    pressed_ = true;
    SetCurrentCell(r, c);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    emit clicked();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    // Cleared so that the release after a double click emits no clicked.
    pressed_ = false;
    if (e->button() != Qt::LeftButton) return;
    int r = 0, c = 0;
    if (!CellAt(e->position().toPoint(), &r, &c) || r < fixedRows_ || c < fixedCols_) return;
    SetCurrentCell(r, c);
    emit doubleClicked();
}

void FlexGrid::keyPressEvent(QKeyEvent* e) {
    const int firstRow = fixedRows_, firstCol = fixedCols_;
    // Without a non-fixed row or column, the keys go to the scroll area.
    if (rows_ <= firstRow || cols_ <= firstCol) return QAbstractScrollArea::keyPressEvent(e);
    // The next shown column from col in direction dir (hidden ones skipped).
    auto stepCol = [this, firstCol](int col, int dir) {
        for (int c = col + dir; c >= firstCol && c < cols_; c += dir)
            if (ColPx(c) > 0) return c;
        return col;
    };
    // A current cell in the fixed area is moved as if from the first scrolling row or column.
    const int row = std::max(row_, firstRow);
    const int col = std::max(col_, firstCol);
    // A page is the rows the view holds, less one kept in sight.
    const int page = std::max(1, verticalScrollBar()->pageStep() - 1);
    switch (e->key()) {
    case Qt::Key_Up: SetCurrentCell(std::max(row - 1, firstRow), col); return;
    case Qt::Key_Down: SetCurrentCell(std::min(row + 1, rows_ - 1), col); return;
    case Qt::Key_Left: SetCurrentCell(row, stepCol(col, -1)); return;
    case Qt::Key_Right: SetCurrentCell(row, stepCol(col, 1)); return;
    case Qt::Key_PageUp: SetCurrentCell(std::max(row - page, firstRow), col); return;
    case Qt::Key_PageDown: SetCurrentCell(std::min(row + page, rows_ - 1), col); return;
    case Qt::Key_Home:
        SetCurrentCell(e->modifiers() & Qt::ControlModifier ? firstRow : row, stepCol(firstCol - 1, 1));
        return;
    case Qt::Key_End:
        SetCurrentCell(e->modifiers() & Qt::ControlModifier ? rows_ - 1 : row, stepCol(cols_, -1));
        return;
    case Qt::Key_Return:
    // Enter is reported as 13 and is not passed on.
    case Qt::Key_Enter: emit keyPressed(13); return;
    default: break;
    }
    const QString t = e->text();
    // A single printable character without Ctrl or Alt (Shift allowed) is reported by its code and
    // not passed on.
    if (t.size() == 1 && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        emit keyPressed(t.at(0).unicode());
        return;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

void FlexGrid::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    // Repaints so the current-cell frame appears; focusOutEvent repaints to remove it.
    viewport()->update();
    // A window coming back to the front or a closed pop-up does not count as
    // the user moving to the grid.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) emit gotFocus();
}

void FlexGrid::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}
