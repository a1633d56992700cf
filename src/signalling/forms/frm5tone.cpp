/*
 * Builds the 5-tone settings dialog and keeps its widgets in step with the FiveToneDialog held in
 * logic_. Most user actions follow one cycle: Pull copies the typed texts and the side-tone check
 * into logic_, a logic_ rule runs, and Refresh writes logic_'s texts, combo states, description,
 * grid cells and editor column back into the widgets. Run bundles that cycle for grid events and
 * most combo picks. The code grid's four in-cell editors are registered with GridCellEditor,
 * chosen per column by EditorOf and opened or hidden by SyncEditor at the end of each refresh. The
 * special-call and user-standard dialogs work on logic_ while they run modally, and this dialog
 * refreshes once each returns.
 */
#include "signalling/forms/frm5tone.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "common/forms/boxes.h"
#include "common/forms/flexgrid.h"
#include "common/forms/formlang.h"
#include "common/forms/gridedit.h"
#include "common/forms/listctl.h"
#include "common/forms/textmenu.h"
#include "common/langtext.h"
#include "data/dataset.h"
#include "common/forms/dialogbuttons.h"
#include "signalling/forms/frm5tonedefts.h"
#include "signalling/forms/frmspecial.h"
#include "signalling/specialcall.h"

namespace {
// Widths in twips, one per grid column in order; more initializers than kCols fail to compile,
// fewer leave the later columns at zero width.
constexpr int kColTwips[FiveToneDialog::kCols] = {400, 1200, 4300, 1600, 1800, 1050};
// Height of the header row in twips.
constexpr int kHeaderTwips = 500;

// Enter in the information code's name box does nothing: it neither moves
// on nor presses a button.
class EnterDoesNothing : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the event, so only Return or Enter key presses are stopped; every
    // other event and key reaches the box.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
};
}  // namespace

// BuildForm must run before SetTexts, which writes into the widgets it creates; Load must run
// before Refresh so the first display shows the loaded settings.
Frm5Tone::Frm5Tone(QWidget* parent) : QDialog(parent), logic_(FiveToneEdit) {
    setObjectName(QStringLiteral("Frm5Tone"));
    BuildForm();
    SetTexts();
    logic_.Load();
    Refresh();
    // The dialog opens on the code list, not in the own-ID box: leaving that
    // box empty or short is refused at once.
    MSHFlexGrid1->setFocus(Qt::OtherFocusReason);
}

// Pull comes first so the rule sees what the user just typed rather than the texts of the last
// refresh; Refresh afterwards shows whatever the rule changed, including which cell editor is
// open.
template <class F>
void Frm5Tone::Run(F&& rule) {
    Pull();
    rule();
    Refresh();
}

void Frm5Tone::BuildForm() {
    auto* outer = new QGridLayout(this);

    // The options.
    Frame2 = new QGroupBox(this);
    auto* opts = new QGridLayout(Frame2);
    // Label1 has 13 slots: slot 0 labels the own ID and slots 1..12 label the options, so this
    // loop runs 0..12 inclusive while the combo loop below starts at 1.
    for (int i = 0; i <= 12; ++i) Label1[i] = new QLabel(Frame2);
    Text2 = new QLineEdit(Frame2);
    Text2->setObjectName(QStringLiteral("Text2"));
    // LeaveOwnIdBox is hooked as the box's leave action; it checks the own ID and may pull focus
    // back here.
    MakeFilteredBox(Text2, FiveToneDialog::OwnIdFilter(), {nullptr, [this] { LeaveOwnIdBox(); }});
    DisableTextMenu(Text2);
    for (int i = 1; i <= 12; ++i) {
        Combo1[i] = new QComboBox(Frame2);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        // activated is emitted only for picks made by the user, not for setCurrentIndex calls from
        // Refresh, so showing the state never feeds back into the rule.
        connect(Combo1[i], &QComboBox::activated, this, [this, i](int idx) { Run([&] { logic_.UserPickCombo1(i, idx); }); });
    }
    Check1 = new QCheckBox(Frame2);
    Check1->setObjectName(QStringLiteral("Check1"));
    // Only the flag is written: no Pull or Refresh follows a click on the side-tone box.
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) { logic_.check1 = on; });
    // Own ID and options 1..6 on the left, 7..12 and the side tone on the right.
    auto put = [opts](QLabel* label, QWidget* w, int row, int col) {
        opts->addWidget(label, row, col, Qt::AlignRight);
        opts->addWidget(w, row, col + 1);
    };
    put(Label1[0], Text2, 0, 0);
    for (int i = 1; i <= 6; ++i) put(Label1[i], Combo1[i], i, 0);
    // Options 7..12 go in rows 0..5 of columns 2 and 3; option 9, for example, lands in row 2.
    for (int i = 7; i <= 12; ++i) put(Label1[i], Combo1[i], i - 7, 2);
    // Placed in row 6, directly below option 12, which sits in row 5.
    opts->addWidget(Check1, 6, 3);
    outer->addWidget(Frame2, 0, 0);

    // The description of a standard and the user-defined standard's button.
    auto* descr = new QVBoxLayout;
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setMinimumWidth(260);
    Command4 = new QPushButton(this);
    Command4->setObjectName(QStringLiteral("Command4"));
    connect(Command4, &QPushButton::clicked, this, &Frm5Tone::Command4_Click);
    descr->addWidget(Text1, 1);
    descr->addWidget(Command4, 0, Qt::AlignRight);
    outer->addLayout(descr, 0, 1);

    BuildGrid();
    auto* gridCol = new QVBoxLayout;
    gridCol->addWidget(MSHFlexGrid1, 1);
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, &Frm5Tone::Command1_Click);
    gridCol->addWidget(Command1, 0, Qt::AlignLeft);
    outer->addLayout(gridCol, 1, 0);

    // One information code at a time.
    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* info = new QGridLayout(Frame3);
    Label3 = new QLabel(Frame3);
    Combo6 = new QComboBox(Frame3);
    Combo6->setObjectName(QStringLiteral("Combo6"));
    connect(Combo6, &QComboBox::activated, this, [this](int idx) { Run([&] { logic_.UserPickCombo6(idx); }); });
    for (int i = 0; i < 4; ++i) Label4[i] = new QLabel(Frame3);
    for (int i = 0; i < 2; ++i) {
        Combo7[i] = new QComboBox(Frame3);
        Combo7[i]->setObjectName(QStringLiteral("Combo7_%1").arg(i));
        connect(Combo7[i], &QComboBox::activated, this, [this, i](int idx) { Run([&] { logic_.UserPickCombo7(i, idx); }); });
    }
    Text5 = new QLineEdit(Frame3);
    Text5->setObjectName(QStringLiteral("Text5"));
    MakeFilteredBox(Text5, FiveToneDialog::CodeFilter(12));
    Text7 = new QLineEdit(Frame3);
    Text7->setObjectName(QStringLiteral("Text7"));
    // Typing is free here (clipboard keys included) up to the name's typing
    // limit; a stored name may be longer and is shown whole.
    MakeFilteredBox(Text7, FiveToneDialog::InfoNameFilter());
    Text7->installEventFilter(new EnterDoesNothing(Text7));  // installed last, so it sees Enter first
    info->addWidget(Label3, 0, 0, Qt::AlignRight);
    info->addWidget(Combo6, 0, 1);
    info->addWidget(Label4[0], 1, 0, Qt::AlignRight);
    info->addWidget(Combo7[0], 1, 1);
    info->addWidget(Label4[1], 2, 0, Qt::AlignRight);
    info->addWidget(Combo7[1], 2, 1);
    info->addWidget(Label4[2], 3, 0, Qt::AlignRight);
    info->addWidget(Text5, 3, 1);
    info->addWidget(Label4[3], 4, 0, Qt::AlignRight);
    info->addWidget(Text7, 4, 1);
    outer->addWidget(Frame3, 1, 1, Qt::AlignTop);

    // The PTT-ID begin and end codes.
    auto* pttRow = new QHBoxLayout;
    // Pointers to the member pointers let one loop create Command2 for the begin frame (i = 0) and
    // Command3 for the end frame (i = 1).
    QPushButton** specials[2] = {&Command2, &Command3};
    for (int i = 0; i < 2; ++i) {
        Frame1[i] = new QGroupBox(this);
        Frame1[i]->setObjectName(QStringLiteral("Frame1_%1").arg(i));
        auto* g = new QGridLayout(Frame1[i]);
        Label2[i] = new QLabel(Frame1[i]);
        Text4[i] = new QLineEdit(Frame1[i]);
        Text4[i]->setObjectName(QStringLiteral("Text4_%1").arg(i));
        MakeFilteredBox(Text4[i], FiveToneDialog::CodeFilter(24),
                        {nullptr, [this, i] { Run([&] { logic_.LeavePttIdBox(i); }); }});
        DisableTextMenu(Text4[i]);
        Combo4[i] = new QComboBox(Frame1[i]);
        Combo4[i]->setObjectName(QStringLiteral("Combo4_%1").arg(i));
        connect(Combo4[i], &QComboBox::activated, this, [this, i](int idx) { Run([&] { logic_.UserPickCombo4(i, idx); }); });
        Combo5[i] = new QComboBox(Frame1[i]);
        Combo5[i]->setObjectName(QStringLiteral("Combo5_%1").arg(i));
        // Unlike the other combos, this pick goes straight to the logic with no Pull or Refresh.
        connect(Combo5[i], &QComboBox::activated, this, [this, i](int idx) { logic_.UserPickCombo5(i, idx); });
        *specials[i] = new QPushButton(Frame1[i]);
        (*specials[i])->setObjectName(i == 0 ? QStringLiteral("Command2") : QStringLiteral("Command3"));
        // Mode is i + 1, which gives 1 for the begin code and 2 for the end code, the same modes
        // used by Command2_Click and Command3_Click; mode 0 is the code row's special call.
        connect(*specials[i], &QPushButton::clicked, this, [this, i] { OpenSpecial(i + 1); });
        g->addWidget(Label2[i], 0, 0, Qt::AlignRight);
        g->addWidget(Text4[i], 0, 1, 1, 3);
        g->addWidget(Combo4[i], 1, 1);
        g->addWidget(Combo5[i], 1, 2);
        g->addWidget(*specials[i], 1, 3);
        g->setColumnStretch(1, 1);
        pttRow->addWidget(Frame1[i]);
    }
    outer->addLayout(pttRow, 2, 0);

    outer->addLayout(MakeOkCancelRow(this, CommandOK, CommandCancel), 2, 1, Qt::AlignBottom);
    connect(CommandOK, &QPushButton::clicked, this, &Frm5Tone::CommandOK_Click);
    // Row 1, which holds the grid and the information-code frame, and column 0 take all extra
    // space when the dialog grows.
    outer->setRowStretch(1, 1);
    outer->setColumnStretch(0, 1);

    // Enter in a box never presses a button.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
}

void Frm5Tone::BuildGrid() {
    MSHFlexGrid1 = new FlexGrid(this);
    FlexGrid* g = MSHFlexGrid1;
    g->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // One fixed header row and two fixed leading columns; the editors in EditorOf start at column
    // 2 for this reason.
    g->SetRows(FiveToneDialog::kRows);
    g->SetCols(FiveToneDialog::kCols);
    g->SetFixedRows(1);
    g->SetFixedCols(2);
    // InitFiveToneGrid: widths, centring, the header's height and colours.
    for (int c = 0; c < FiveToneDialog::kCols; ++c) {
        g->SetColWidth(c, kColTwips[c]);
        g->SetColAlignment(c, Qt::AlignCenter);
        // Sets the fore colour of the header row across every column.
        g->SetCellForeColor(0, c, QColor(0, 0, 155));
    }
    g->SetRowHeight(0, kHeaderTwips);
    // Sets the fore colour of the first column in each data row.
    for (int r = 1; r < FiveToneDialog::kRows; ++r) g->SetCellForeColor(r, 0, QColor(0, 0, 255));
    // Starts on row 1, column 2, which is the first data row's code cell, the first cell that has
    // an editor.
    g->SetCurrentCell(1, 2);
    // Taken after the column widths and header height are set, so the layout can never shrink the
    // grid below its full width.
    g->setMinimumSize(g->sizeHint());

    // The in-cell editors, hidden until laid over a cell. Their key filters
    // come first, so that the grid's editor hook sees Enter before them.
    Text3 = new QLineEdit;
    Text3->setObjectName(QStringLiteral("Text3"));
    MakeFilteredBox(Text3, FiveToneDialog::CodeFilter(40));
    DisableTextMenu(Text3);
    Combo2 = new QComboBox;
    Combo2->setObjectName(QStringLiteral("Combo2"));
    // Only Combo2's pick runs through Run; Combo3's pick below calls the logic directly, with no
    // Pull or Refresh.
    connect(Combo2, &QComboBox::activated, this, [this](int idx) { Run([&] { logic_.UserPickCombo2(idx); }); });
    Combo3 = new QComboBox;
    Combo3->setObjectName(QStringLiteral("Combo3"));
    connect(Combo3, &QComboBox::activated, this, [this](int idx) { logic_.UserPickCombo3(idx); });
    Text6 = new QLineEdit;
    Text6->setObjectName(QStringLiteral("Text6"));
    MakeFilteredBox(Text6, FiveToneDialog::NameFilter());

    CellEditor = new GridCellEditor(g, 0);
    for (QWidget* w : {static_cast<QWidget*>(Text3), static_cast<QWidget*>(Combo2), static_cast<QWidget*>(Combo3),
                       static_cast<QWidget*>(Text6)})
        CellEditor->AddEditor(w);
    // The row is ignored, so the column alone decides which editor is used.
    CellEditor->EditorFor = [this](int, int col) { return EditorOf(col); };
    // Only Return or Enter is consumed here (true); every other key returns false and is left to
    // the editor itself.
    CellEditor->EditorKey = [this](QWidget*, QKeyEvent* k) {
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        // Pull happens before the moves so the logic's rules see the text just typed into the
        // editor.
        Pull();
        // Each move of the current cell is a cell entry (cellEntered below).
        for (auto [r, c] : logic_.EditorEnterMoves()) MSHFlexGrid1->SetCurrentCell(r, c);
        return true;
    };
    // Keyboard cell entry and mouse clicks both run EnterCell with the grid's current row and
    // column.
    connect(g, &FlexGrid::cellEntered, this, [this] {
        Run([this] { logic_.EnterCell(MSHFlexGrid1->Row(), MSHFlexGrid1->Col()); });
    });
    connect(g, &FlexGrid::clicked, this, [this] {
        Run([this] { logic_.EnterCell(MSHFlexGrid1->Row(), MSHFlexGrid1->Col()); });
    });
    connect(g, &FlexGrid::doubleClicked, this, [this] { Run([this] { logic_.DblClick(); }); });
    connect(g, &FlexGrid::scrolled, this, [this] { Run([this] { logic_.Scroll(); }); });
}

void Frm5Tone::SetTexts() {
    // Applied first, so the texts set below are shown in the language's font.
    ApplyFormLanguage(this);  // the language's font
    setWindowTitle(OptionText(60052));
    Command4->setText(GetLangText(3104));
    CommandOK->setText(OptionText(60024));
    CommandCancel->setText(OptionText(60025));
    Label1[0]->setText(OptionText(60072));
    Label1[1]->setText(GetLangText(3004));
    Label1[2]->setText(OptionText(60070));
    Label1[3]->setText(OptionText(60071));
    static constexpr long kLabels[] = {60081, 60307, 60308, 60309, 60310, 60311, 60314, 60315, 60316};
    // Labels 4..12 take their texts from kLabels in order; label 4 uses kLabels[0], and the
    // table's nine entries cover exactly labels 4 through 12.
    for (int i = 4; i <= 12; ++i) Label1[i]->setText(OptionText(kLabels[i - 4]));
    for (int i = 0; i < 2; ++i) {
        Label2[i]->setText(OptionText(60079));
        // The begin frame uses the first text id and the end frame uses the next one.
        Frame1[i]->setTitle(OptionText(60302 + i));
    }
    Check1->setText(OptionText(60312));
    Command1->setText(OptionText(60062));
    Command2->setText(OptionText(60062));
    Command3->setText(OptionText(60062));
    Label3->setText(OptionText(60095));
    static constexpr long kInfoLabels[] = {60096, 60070, 60097, 60306};
    for (int i = 0; i < 4; ++i) Label4[i]->setText(OptionText(kInfoLabels[i]));
}

// Only the free-typed texts and the check are copied here; combo picks reach the logic through
// their own handlers.
void Frm5Tone::Pull() {
    FiveToneDialog& d = logic_;
    d.text2 = Text2->text();
    d.text3 = Text3->text();
    d.text6 = Text6->text();
    for (int i = 0; i < 2; ++i) d.text4[i] = Text4[i]->text();
    d.text5 = Text5->text();
    d.text7 = Text7->text();
    d.check1 = Check1->isChecked();
}

void Frm5Tone::Refresh() {
    const FiveToneDialog& d = logic_;
    // The boxes show the logic's texts as they are: a stored text wider than a
    // box's typing limit, or holding characters no key gives, is not cut.
    SetBoxTextQuietly(Text2, d.text2);
    // Combo1[0] is never created, so the loop starts at 1.
    for (int i = 1; i <= 12; ++i) ShowComboState(Combo1[i], d.combo1[i]);
    Check1->setChecked(d.check1);
    ShowComboState(Combo2, d.combo2, false);
    ShowComboState(Combo3, d.combo3, false);
    SetBoxTextQuietly(Text3, d.text3);
    SetBoxTextQuietly(Text6, d.text6);
    for (int i = 0; i < 2; ++i) {
        SetBoxTextQuietly(Text4[i], d.text4[i]);
        ShowComboState(Combo4[i], d.combo4[i]);
        ShowComboState(Combo5[i], d.combo5[i]);
        ShowComboState(Combo7[i], d.combo7[i]);
    }
    ShowComboState(Combo6, d.combo6);
    SetBoxTextQuietly(Text5, d.text5);
    SetBoxTextQuietly(Text7, d.text7);
    Text7->setEnabled(d.text7Enabled);
    Frame3->setTitle(d.frame3Caption);
    QString description = d.text1;
    // The stored text may use CRLF line ends and a trailing newline; for example, "a\r\nb\r\n" is
    // shown as "a\nb".
    description.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (description.endsWith(QLatin1Char('\n'))) description.chop(1);
    // Comparing first avoids setPlainText on every refresh, which would reset the box's scroll
    // position and cursor.
    if (Text1->toPlainText() != description) Text1->setPlainText(description);
    // Cells are written before SyncEditor so any editor it opens lies over the up-to-date cell
    // text.
    ShowGridCells();
    SyncEditor();
}

void Frm5Tone::ShowGridCells() {
    FlexGrid* g = MSHFlexGrid1;
    // Painting is turned off for the pass and restored to its earlier state rather than forced on,
    // and only cells whose text differs are rewritten.
    const bool wasOn = g->Redraw();
    g->SetRedraw(false);
    for (int r = 0; r < FiveToneDialog::kRows; ++r)
        for (int c = 0; c < FiveToneDialog::kCols; ++c)
            if (g->TextMatrix(r, c) != logic_.cells[r][c]) g->SetTextMatrix(r, c, logic_.cells[r][c]);
    g->SetRedraw(wasOn);
}

// Columns 0 and 1 are fixed and have no editor; columns 2..5 map to code, standard, tone time and
// name.
QWidget* Frm5Tone::EditorOf(int col) const {
    switch (col) {
    case 2: return Text3;
    case 3: return Combo2;
    case 4: return Combo3;
    case 5: return Text6;
    default: return nullptr;
    }
}

void Frm5Tone::SyncEditor() {
    QWidget* want = EditorOf(logic_.editorCol);
    QWidget* open = CellEditor->Editor();
    // When the logic's column has no editor, any open editor is hidden; if it held focus, focus
    // moves to the grid first so it does not fall on a hidden widget.
    if (!want) {
        if (open) {
            if (open->hasFocus()) MSHFlexGrid1->setFocus(Qt::OtherFocusReason);
            CellEditor->HideEditors();
        }
        return;
    }
    // The same editor on the same cell is left open, so refreshes during typing do not reopen it
    // or disturb the cursor.
    if (open == want && CellEditor->EditRow() == logic_.CurTone5Row && CellEditor->EditCol() == logic_.CurTone5Col) return;
    CellEditor->Open(logic_.CurTone5Row, logic_.CurTone5Col);
}

void Frm5Tone::LeaveOwnIdBox() {
    Pull();
    // A short own ID going to OK or Cancel is left to them: OK refuses it
    // itself, Cancel drops every edit.
    QWidget* to = QApplication::focusWidget();
    // A short own ID here means fewer than five characters. While the dialog is closing
    // (closing_), the leave check does nothing.
    if (closing_ || (logic_.text2.size() < 5 && (to == CommandOK || to == CommandCancel))) return;
    const bool ok = logic_.LeaveOwnId();
    Refresh();
    // The refocus is posted to the event loop so it runs after the focus move that triggered this
    // leave; setting focus here directly would be overridden by that move.
    if (!ok) QTimer::singleShot(0, Text2, [this] { Text2->setFocus(Qt::OtherFocusReason); });
}

void Frm5Tone::CommandOK_Click() {
    Pull();
    // Close accepts the dialog and OwnIdShort sends focus to the own-ID box; any other result
    // leaves the dialog open as it is.
    const FiveToneDialog::OkResult r = logic_.OK();
    Refresh();
    if (r == FiveToneDialog::OkResult::Close)
        accept();
    else if (r == FiveToneDialog::OkResult::OwnIdShort)
        Text2->setFocus(Qt::OtherFocusReason);
}

void Frm5Tone::Command1_Click() {
    // The row is prepared and shown before the special dialog opens in mode 0, the code row's
    // mode.
    Run([this] { logic_.PrepareSpecialForRow(); });
    OpenSpecial(0);
}

void Frm5Tone::OpenSpecial(int mode) {
    Pull();
    // The mode is stored in SpecialCallMode before FrmSpecial is constructed and run modally over
    // logic_.
    SpecialCallMode = static_cast<int16_t>(mode);
    FrmSpecial f(logic_, this);
    f.exec();
    Refresh();
}

void Frm5Tone::Command4_Click() {
    Pull();
    // The user-standard dialog works directly on logic_.edit. Its exec result is ignored, so
    // UserStandardClosed runs after OK and after Cancel alike.
    Frm5ToneDefTS f(logic_.edit, this);
    f.exec();
    logic_.UserStandardClosed();
    Refresh();
}

void Frm5Tone::done(int r) {
    // Set before anything else so that the focus loss while closing does not trigger the own-ID
    // check.
    closing_ = true;
    // These are the four boxes whose text menus were turned off by DisableTextMenu.
    for (QLineEdit* box : {Text2, Text3, Text4[0], Text4[1]}) RestoreTextMenu(box);
    QDialog::done(r);
}
