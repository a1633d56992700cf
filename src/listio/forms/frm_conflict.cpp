/*
 * Builds a modal dialog showing a one-column grid: a fixed header row from
 * ConflictListView::Header() and one row per text from ConflictListView::Rows(). The Close button
 * accepts the dialog. An event filter on the grid re-fits the column width each time the grid is
 * resized.
 */
#include "listio/forms/frm_conflict.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/forms/flexgrid.h"
#include "common/forms/formlang.h"
#include "common/forms/listctl.h"
#include "listio/listdialogs.h"

Frm_Conflict::Frm_Conflict(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_Conflict"));
    auto* layout = new QVBoxLayout(this);
    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    layout->addWidget(MSFlexGrid1);
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(CommandClose);
    layout->addLayout(row);
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::accept);

    // Form_Load: captions, grid, texts.
    setWindowTitle(ConflictListView::Caption());
    SetCloseText(this);
    const QStringList rows = ConflictListView::Rows();
    MSFlexGrid1->SetCols(1);
    MSFlexGrid1->SetFixedCols(0);
    // One row more than the texts, for the fixed header at row 0; for example, three texts give a
    // four-row grid with the texts in rows 1 to 3.
    MSFlexGrid1->SetRows(static_cast<int>(rows.size()) + 1);
    MSFlexGrid1->SetFixedRows(1);
    MSFlexGrid1->SetTextMatrix(0, 0, ConflictListView::Header());
    // Redraw stays off while the cells are filled, so the grid repaints once when it is turned
    // back on after the loop.
    MSFlexGrid1->SetRedraw(false);
    for (int i = 0; i < rows.size(); ++i) MSFlexGrid1->SetTextMatrix(i + 1, 0, rows[i]);
    MSFlexGrid1->SetRedraw(true);
    resize(560, 360);
    MSFlexGrid1->installEventFilter(this);
    // Fits the column to the grid's current size; later resizes reach it through eventFilter.
    InitConflictGrid();
}

void Frm_Conflict::InitConflictGrid() {
    // The one column is 300 twips narrower than the grid, its cells centred.
    MSFlexGrid1->SetColWidth(0, std::max(0, static_cast<int>(MSFlexGrid1->width() * kTwipsPerPixel) - 300));
    MSFlexGrid1->SetColAlignment(0, Qt::AlignCenter);
}

bool Frm_Conflict::eventFilter(QObject* o, QEvent* e) {
    // The column follows the grid's width.
    if (o == MSFlexGrid1 && e->type() == QEvent::Resize) InitConflictGrid();
    // Every event is still passed on, so the grid's own resize handling is not lost.
    return QDialog::eventFilter(o, e);
}
