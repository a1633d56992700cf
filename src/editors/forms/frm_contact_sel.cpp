/*
 * Shows a ContactPicker's contacts in a grid of ContactPicker::kColumns columns, with one table
 * item per cell. Moving the current cell reports the new cell to the picker through SelChange and
 * then redraws only the cell that was marked before and the cell that is marked now. Double-click,
 * Enter and Return hand the current cell to Pick, and the dialog closes only when Pick returns
 * true; Escape rejects. The constructor loads the picker and then fills the grid.
 */
#include "editors/forms/frm_contact_sel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

Frm_Contact_Sel::Frm_Contact_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_Contact_Sel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    MSFlexGrid1 = new QTableWidget(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The filter sends Enter and Escape on the grid to eventFilter before the table handles them
    // itself.
    MSFlexGrid1->installEventFilter(this);
    layout->addWidget(MSFlexGrid1);
    // The width fits six 195-pixel columns plus 30 pixels.
    resize(6 * 195 + 30, 400);

    connect(MSFlexGrid1, &QTableWidget::cellDoubleClicked, this, [this](int, int) { PickCurrent(); });
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        // The marked cell is read before SelChange, because SelChange may move the mark; redrawing
        // both cells clears the old mark and shows the new one without refilling the grid.
        const int before = logic_.markShown() ? logic_.markedCell() : -1;
        logic_.SelChange(row, col);
        if (before >= 0) ShowCell(before);
        if (logic_.markShown()) ShowCell(logic_.markedCell());
    });

    setWindowTitle(ContactPicker::Caption());
    logic_.Load();
    ShowContactGrid();
}

void Frm_Contact_Sel::ShowCell(int i) {
    // i is a row-major cell index; with six columns, index 13 is row 2, column 1.
    const int r = i / ContactPicker::kColumns, c = i % ContactPicker::kColumns;
    if (QTableWidgetItem* item = MSFlexGrid1->item(r, c)) item->setText(logic_.CellText(r, c));
}

void Frm_Contact_Sel::ShowContactGrid() {
    // The blocker keeps setCurrentCell from sending currentCellChanged into SelChange while the
    // grid fills.
    const QSignalBlocker block(MSFlexGrid1);
    MSFlexGrid1->setUpdatesEnabled(false);
    MSFlexGrid1->setColumnCount(ContactPicker::kColumns);
    for (int c = 0; c < ContactPicker::kColumns; ++c) MSFlexGrid1->setColumnWidth(c, 195);  // 2920 twips
    const int rows = logic_.rowCount();
    // With zero rows the row count is left as it was and no current cell is set.
    if (rows > 0) MSFlexGrid1->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < ContactPicker::kColumns; ++c) {
            auto* item = new QTableWidgetItem(logic_.CellText(r, c));
            item->setTextAlignment(Qt::AlignCenter);
            MSFlexGrid1->setItem(r, c, item);
        }
    }
    if (rows > 0) MSFlexGrid1->setCurrentCell(logic_.currentRow(), logic_.currentCol());
    MSFlexGrid1->setUpdatesEnabled(true);
}

void Frm_Contact_Sel::PickCurrent() {
    // When Pick returns false the dialog stays open on the same cell.
    if (logic_.Pick(MSFlexGrid1->currentRow(), MSFlexGrid1->currentColumn())) accept();
}

bool Frm_Contact_Sel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MSFlexGrid1 && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            PickCurrent();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
