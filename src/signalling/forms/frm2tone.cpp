/*
 * Builds the widgets of Frm2Tone and ties them to logic_, a TwoToneSettings that holds the values
 * and the cell rules. The constructor builds the widgets, sets the captions, has logic_ load its
 * values, sizes the grids and then shows them. Both grid editors stay inactive until all of that
 * is done. While filling_ is set, the widget handlers do not write back into logic_. Each grid's
 * GridCellEditor asks this file, through callbacks, which editor fits a cell, whether a cell may
 * be entered, how Enter moves and how an edit is stored. After storing, the row is shown again
 * from logic_. OK commits both editors before logic_ saves.
 */
#include "signalling/forms/frm2tone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/forms/boxes.h"
#include "common/forms/dialogbuttons.h"
#include "common/forms/flexgrid.h"
#include "common/forms/gridedit.h"
#include "common/forms/listctl.h"
#include "common/langtext.h"
#include "editors/forms/editorbase.h"

namespace {

using TT = TwoToneSettings;

// Rounds twips to whole pixels with lround, so that every geometry below can be written in twips.
int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// Page sizes in twips: the decode grid fills page 2 with a margin of 120.
constexpr int kPageWidth = 120 + 9135 + 120;
// The page height is the grid top (360) plus the grid height (4080) plus a margin of 120, giving
// 4560.
constexpr int kPageHeight = 360 + 4080 + 120;
// The code grid ends at 4320 + 4935 = 9255, the same right edge as the decode grid (120 + 9135).
constexpr int kCodeGridLeft = 4320, kGridTop = 360, kCodeGridWidth = 4935, kGridHeight = 4080;
constexpr int kDecodeGridLeft = 120, kDecodeGridWidth = 9135;
// List j sits at top 600 + 480·j, so the fifth list (j = 4) is at 2520 and the side-tone box
// follows at 3000.
constexpr int kListLeft = 3300, kListWidth = 960, kListTop = 600, kListStep = 480;
constexpr int kHeaderRowHeight = 500, kNumberColWidth = 500;
const QColor kHeaderText(0, 0, 155);
const QColor kNumberText(0, 0, 255);

// A grid with one fixed row and column, centred columns, its header row 500
// twips high and the header texts and row numbers in their colours.
void SetUpGrid(FlexGrid* g, int rows, const std::vector<int>& widths) {
    // Redrawing is switched off while rows, columns and colours are set, and switched back on at
    // the end.
    g->SetRedraw(false);
    g->SetRows(rows);
    // The number of widths decides the column count, and each width goes to the column of the same
    // index.
    g->SetCols(static_cast<int>(widths.size()));
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->SetRowHeight(0, kHeaderRowHeight);
    for (int c = 0; c < g->Cols(); ++c) {
        g->SetColWidth(c, widths[static_cast<size_t>(c)]);
        g->SetColAlignment(c, Qt::AlignCenter);
        g->SetCellForeColor(0, c, kHeaderText);
    }
    // Only the number column, from row 1 on, gets the number colour; the header row keeps the
    // header colour.
    for (int r = 1; r < rows; ++r) g->SetCellForeColor(r, 0, kNumberText);
    g->SetRedraw(true);
}

// Only line edits give a text. The response list of the decode grid gives "", and its index is
// passed to logic_ separately.
QString EditorText(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    return {};
}

}  // namespace

Frm2Tone::Frm2Tone(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm2Tone"));
    // Form_Load: the cell logic rests while the dialog is filled.
    Build();
    // Both editors are inactive while the dialog is filled, so moving the current cell in
    // ShowTwoToneGrids opens no editor.
    codeEd_->SetActive(false);
    decodeEd_->SetActive(false);
    SetTwoToneCaptions();
    // Load must come before ShowTwoToneGrids, which reads every value it shows from logic_.
    logic_.Load();
    // The grids get their row and column counts here, before ShowCodeRow and ShowDecodeRow loop
    // over them.
    InitTwoToneGrids();
    ShowTwoToneGrids();
    SSTab1->setCurrentIndex(2);
    codeEd_->SetActive(true);
    decodeEd_->SetActive(true);
}

void Frm2Tone::Build() {
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    std::array<QWidget*, 3> pages{};
    for (QWidget*& p : pages) {
        p = new QWidget;
        p->setMinimumSize(Px(kPageWidth), Px(kPageHeight));
        SSTab1->addTab(p, QString());
    }

    // Page 0: the timing lists with their labels, the side tone, the code grid.
    for (int j = 0; j < 5; ++j) {
        Label1[j] = new QLabel(pages[0]);
        Combo1[j] = new QComboBox(pages[0]);
        Combo1[j]->setObjectName(QStringLiteral("Combo1_%1").arg(j));
        Combo1[j]->setGeometry(Px(kListLeft), Px(kListTop + kListStep * j), Px(kListWidth), Combo1[j]->sizeHint().height());
        Combo1[j]->setMaxVisibleItems(16);
        Label1[j]->setGeometry(0, Combo1[j]->y(), 10, Combo1[j]->height());
        // The chosen index goes into logic_ only outside filling, so entries set while the
        // settings are shown are not taken as the user's.
        connect(Combo1[j], &QComboBox::currentIndexChanged, this, [this, j](int i) {
            if (!filling_) logic_.Combo1[j].index = i;
        });
    }
    Check1 = new QCheckBox(pages[0]);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->move(Px(600), Px(kListTop + kListStep * 5));
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_) logic_.Check1 = on;
    });
    BuildCodeGrid(pages[0]);

    // Page 1, never shown: the single decode entry.
    Combo2[0] = new QComboBox(pages[1]);
    Combo2[0]->setObjectName(QStringLiteral("Combo2_0"));
    Combo2[0]->setGeometry(Px(2400), Px(600), Px(1500), Combo2[0]->sizeHint().height());
    MakeEnterMovesOn(Combo2[0]);
    connect(Combo2[0], &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_) logic_.Combo2.index = i;
    });
    Label2[0] = new QLabel(pages[1]);
    Label2[0]->setGeometry(0, Combo2[0]->y(), 10, Combo2[0]->height());
    for (int l = 0; l < 2; ++l) {
        QLineEdit* box = Text2[l] = new QLineEdit(pages[1]);
        box->setObjectName(QStringLiteral("Text2_%1").arg(l));
        box->setGeometry(Px(2400), Px(1200 + 480 * l), Px(1500), box->sizeHint().height());
        Label3[l] = new QLabel(pages[1]);
        Label3[l]->setGeometry(0, box->y(), 10, box->height());
        // When the box is left, its text goes through TT::HiddenToneLeft. The result is stored in
        // logic_ and written back into the box with SetBoxTextQuietly.
        MakeFilteredBox(box, TT::ToneFilter(), {{}, [this, l, box] {
                            logic_.Text2[l] = TT::HiddenToneLeft(box->text());
                            SetBoxTextQuietly(box, logic_.Text2[l]);
                        }});
        // While the user types, logic_ follows the box's text, so a value not yet left still
        // reaches Save.
        connect(box, &QLineEdit::textChanged, this, [this, l, box] {
            if (!filling_) logic_.Text2[l] = box->text();
        });
    }

    BuildDecodeGrid(pages[2]);

    QHBoxLayout* buttons = MakeOkCancelRow(this, CommandOK, CommandCancel);
    // Both buttons are at least 1215 by 495 twips.
    for (QPushButton* b : {CommandOK, CommandCancel}) b->setMinimumSize(Px(1215), Px(495));
    connect(CommandOK, &QPushButton::clicked, this, &Frm2Tone::CommandOK_Click);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(SSTab1);
    outer->addLayout(buttons);
    // SetFixedSize makes the dialog take its layout's size, so it cannot be resized.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // The page is hidden but its widgets stay, so the decode entry's values are still shown from
    // logic_ and saved with it.
    SSTab1->setTabVisible(1, false);
    // Focus on the tab strip, or a click on it, commits an open decode editor.
    decodeEd_->CommitOnFocus(SSTab1->tabBar());
}

void Frm2Tone::BuildCodeGrid(QWidget* page) {
    MSHFlexGrid1 = new FlexGrid(page);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setGeometry(Px(kCodeGridLeft), Px(kGridTop), Px(kCodeGridWidth), Px(kGridHeight));
    Text1 = new QLineEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    MakeFilteredBox(Text1, TT::ToneFilter());
    Text3 = new QLineEdit;
    Text3->setObjectName(QStringLiteral("Text3"));
    MakeFilteredBox(Text3, TT::NameFilter(TT::kCodeNameLength));

    // Added after the key filters, so that the grid's Enter comes first.
    codeEd_ = new GridCellEditor(MSHFlexGrid1, GridCellEditor::OpenOnCellEntry | GridCellEditor::CommitOnScroll);
    codeEd_->AddEditor(Text1);
    codeEd_->AddEditor(Text3);
    // The name column is tested first, so it gets Text3 even where the tone test would also match.
    // A column that matches neither, such as the row number, gets no editor. The chosen box is
    // loaded with the cell's current text.
    codeEd_->EditorFor = [this](int row, int col) -> QWidget* {
        QLineEdit* e = col == TT::kCodeName ? Text3 : col >= TT::kCodeToneA ? Text1 : nullptr;
        if (e) SetBoxTextQuietly(e, MSHFlexGrid1->TextMatrix(row, col));
        return e;
    };
    // After logic_ stores the text, the whole row is shown again from logic_. The grid then shows
    // what logic_ kept, not what was typed.
    codeEd_->StoreEditor = [this](int row, int col, QWidget* e) {
        logic_.StoreCodeCell(row, col, EditorText(e));
        ShowCodeRow(row);
    };
    // Columns 2 and 3 of a row without a first tone are entered through column 1.
    codeEd_->CanEnter = [this](int row, int col) {
        // MustEnterFirstTone also gets the cell being edited and Text1's text, which is not stored
        // yet. When it says the first tone is missing, the current column is moved to the first
        // tone and this entry is refused.
        if (!logic_.MustEnterFirstTone(row, col, codeEd_->EditRow(), codeEd_->EditCol(), Text1->text())) return true;
        MSHFlexGrid1->SetCol(TT::kCodeToneA);
        return false;
    };
    codeEd_->EditorKey = [this](QWidget* e, QKeyEvent* k) {
        // Returning false for other keys leaves them to the editor.
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        // EnterInCodeEditor picks the next cell. storeFirst commits the open edit before the move.
        // The move itself is a cell entry, so the grid opens the next editor.
        const TT::Move m = TT::EnterInCodeEditor(codeEd_->EditRow(), codeEd_->EditCol(), EditorText(e));
        if (m.storeFirst) codeEd_->Store();
        MSHFlexGrid1->SetCurrentCell(m.row, m.col);
        return true;
    };
}

void Frm2Tone::BuildDecodeGrid(QWidget* page) {
    MSHFlexGrid2 = new FlexGrid(page);
    MSHFlexGrid2->setObjectName(QStringLiteral("MSHFlexGrid2"));
    MSHFlexGrid2->setGeometry(Px(kDecodeGridLeft), Px(kGridTop), Px(kDecodeGridWidth), Px(kGridHeight));
    for (int i = 2; i < 4; ++i) {
        Text2[i] = new QLineEdit;
        Text2[i]->setObjectName(QStringLiteral("Text2_%1").arg(i));
        MakeFilteredBox(Text2[i], TT::ToneFilter());
    }
    Combo2[1] = new QComboBox;
    Combo2[1]->setObjectName(QStringLiteral("Combo2_1"));
    Text4 = new QLineEdit;
    Text4->setObjectName(QStringLiteral("Text4"));
    MakeFilteredBox(Text4, TT::NameFilter(TT::kEntryNameLength));

    // This grid has no cell-entry flag, so its editor opens only through MSHFlexGrid2_DblClick.
    decodeEd_ = new GridCellEditor(MSHFlexGrid2, GridCellEditor::CommitOnGridFocus | GridCellEditor::CommitOnGridClick);
    for (QWidget* w : std::initializer_list<QWidget*>{Text2[2], Text2[3], Combo2[1], Text4}) decodeEd_->AddEditor(w);
    decodeEd_->EditorFor = [this](int row, int col) -> QWidget* {
        const QString cell = MSHFlexGrid2->TextMatrix(row, col);
        switch (col) {
        case TT::kDecToneA: SetBoxTextQuietly(Text2[2], cell); return Text2[2];
        case TT::kDecToneB: SetBoxTextQuietly(Text2[3], cell); return Text2[3];
        case TT::kDecResponse:
            // The cell text is looked up in the list through FindComboText. findText gives -1 when
            // nothing matches, and max turns that into the first entry.
            Combo2[1]->setCurrentIndex(std::max(Combo2[1]->findText(FindComboText(Combo2[1], cell, QString(), QString())), 0));
            return Combo2[1];
        case TT::kDecName: SetBoxTextQuietly(Text4, cell); return Text4;
        default: return nullptr;
        }
    };
    decodeEd_->StoreEditor = [this](int row, int col, QWidget* e) {
        // The list's index is always passed; logic_ decides from col whether to use the text or
        // the index.
        logic_.StoreDecodeCell(row, col, EditorText(e), Combo2[1]->currentIndex());
        ShowDecodeRow(row);
    };
    connect(MSHFlexGrid2, &FlexGrid::doubleClicked, this, &Frm2Tone::MSHFlexGrid2_DblClick);
    connect(MSHFlexGrid2, &FlexGrid::keyPressed, this, [this](int key) {
        // Key code 13 is Enter, which opens the editor just as a double-click does.
        if (key == 13) MSHFlexGrid2_DblClick();
    });
}

void Frm2Tone::MSHFlexGrid2_DblClick() {
    // Nothing opens while the editor is inactive, such as during filling.
    if (!decodeEd_->Active()) return;
    const int row = MSHFlexGrid2->Row();
    // logic_ may choose another column of the row. The current cell is moved there first, so the
    // grid and the editor show the same cell.
    const int col = logic_.DecodeOpenColumn(row, MSHFlexGrid2->Col());
    MSHFlexGrid2->SetCol(col);
    decodeEd_->Open(row, col);
}

void Frm2Tone::SetTwoToneCaptions() {
    setWindowTitle(OptionText(60051));
    SSTab1->setTabText(0, OptionText(60043));
    SSTab1->setTabText(1, OptionText(60044));
    // Both decode pages take the same caption.
    SSTab1->setTabText(2, OptionText(60044));
    for (int j = 0; j < 4; ++j) Label1[j]->setText(OptionText(60045 + j));
    Label1[4]->setText(OptionText(60307));
    Check1->setText(OptionText(60312));
    Check1->adjustSize();
    Label2[0]->setText(OptionText(60050));
    Label3[0]->setText(OptionText(60054));
    Label3[1]->setText(OptionText(60055));
    CommandOK->setText(OptionText(60024));
    CommandCancel->setText(OptionText(60025));
    // The labels are aligned only after every caption is set.
    for (int j = 0; j < 5; ++j) AlignLabelLeftOf(Label1[j], Combo1[j], 100);
    AlignLabelLeftOf(Label2[0], Combo2[0], 100);
    for (int l = 0; l < 2; ++l) AlignLabelLeftOf(Label3[l], Text2[l], 100);
}

void Frm2Tone::InitTwoToneGrids() {
    // The three code columns share the width left after the number column and a spare 300: (4935 −
    // 500 − 300) / 3 = 1378.33, rounded to 1378.
    const int codeCol = static_cast<int>(std::lround((kCodeGridWidth - kNumberColWidth - 300) / 3.0));
    SetUpGrid(MSHFlexGrid1, TT::kCodeRows + 1, {kNumberColWidth, codeCol, codeCol, codeCol});
    // The last decode column takes the rest: 9135 − (500 + 1250 + 1250 + 2200) − 350 = 3585.
    SetUpGrid(MSHFlexGrid2, TT::kDecodeRows + 1,
              {kNumberColWidth, 1250, 1250, 2200, kDecodeGridWidth - 5200 - 350});
    const long codeHeads[4] = {60053, 60054, 60055, 60304};
    for (int c = 0; c < 4; ++c) MSHFlexGrid1->SetTextMatrix(0, c, OptionText(codeHeads[c]));
    const long decodeHeads[5] = {60053, 60054, 60055, 60050, 60304};
    for (int c = 0; c < 5; ++c) MSHFlexGrid2->SetTextMatrix(0, c, OptionText(decodeHeads[c]));
}

void Frm2Tone::ShowTwoToneGrids() {
    // filling_ keeps the list, box and check handlers from writing back into logic_ while values
    // are shown.
    filling_ = true;
    for (int r = 1; r <= TT::kCodeRows; ++r) ShowCodeRow(r);
    for (int j = 0; j < 5; ++j) ShowComboItems(Combo1[j], logic_.Combo1[j]);
    Check1->setChecked(logic_.Check1);
    ShowComboItems(Combo2[0], logic_.Combo2);
    // The response list is filled fresh with its first entry chosen; EditorFor chooses the cell's
    // entry when the editor opens.
    SetComboItems(Combo2[1], logic_.ResponseItems, 0);
    for (int l = 0; l < 2; ++l) SetBoxTextQuietly(Text2[l], logic_.Text2[l]);
    for (int r = 1; r <= TT::kDecodeRows; ++r) ShowDecodeRow(r);
    // No cell is current until the user picks one: the last row's number.
    MSHFlexGrid1->SetCurrentCell(TT::kCodeRows, 0);
    // Each grid is scrolled back to its first data row.
    MSHFlexGrid1->SetTopRow(1);
    MSHFlexGrid2->SetCurrentCell(TT::kDecodeRows, 0);
    MSHFlexGrid2->SetTopRow(1);
    filling_ = false;
}

void Frm2Tone::ShowCodeRow(int row) {
    // Every column, the number column included, is taken from logic_, so one call refreshes the
    // whole row after a store.
    for (int c = 0; c < MSHFlexGrid1->Cols(); ++c) MSHFlexGrid1->SetTextMatrix(row, c, logic_.CodeCell(row, c));
}

void Frm2Tone::ShowDecodeRow(int row) {
    for (int c = 0; c < MSHFlexGrid2->Cols(); ++c) MSHFlexGrid2->SetTextMatrix(row, c, logic_.DecodeCell(row, c));
}

void Frm2Tone::CommandOK_Click() {
    // Any open edit is committed into logic_ before Save reads it. Cancel rejects the dialog
    // without saving.
    codeEd_->Commit();
    decodeEd_->Commit();
    logic_.Save();
    accept();
}
