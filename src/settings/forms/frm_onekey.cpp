/*
 * Builds the one-key dialog: three tabs, each holding a flex grid, plus a set of hidden editors.
 * The editors are five of eight Combo1 combos, Combo2, Text1 and a contact button, and a
 * GridCellEditor lays one over a cell on double click. logic_ (OneKeySettings) holds the working
 * copy and the cell texts. It decides which editor a cell opens and stores the edited value, after
 * which the form rewrites that row. Load has to run before the grids are built, because row counts
 * come from the logic.
 */
#include "settings/forms/frm_onekey.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/forms/boxes.h"
#include "common/forms/flexgrid.h"
#include "common/forms/formlang.h"
#include "common/forms/gridedit.h"
#include "common/forms/listctl.h"
#include "settings/forms/settingsboxes.h"

namespace {

// Column widths in twips; 0 hides a column. Columns whose texts need more
// room are widened to fit them.
const std::array<std::vector<int>, kOneKeyGridCount> kColTwips{{
    {600, 2400, 2400},
    {600, 7200},
    {800, 0, 0, 1800, 2400, 2400, 7200},
}};
// The header row is at least this tall and grows when the font needs more.
constexpr int kHeaderTwips = 500;
// Pixels added to the widest cell text before it is converted to twips.
constexpr int kCellPaddingPx = 12;

// The grid each editor is laid over.
constexpr int EditorGridOf(int editor) {
    // Editors 0 and 1 serve the quick-call grid and Text1 the status grid; every other editor (4,
    // 5, 7, Combo2, the contact button) serves the key grid.
    if (editor == 0 || editor == 1) return kQuickCallGrid;
    if (editor == OneKeySettings::kText1) return kStatusGrid;
    return kKeyGrid;
}

}  // namespace

Frm_OneKey::Frm_OneKey(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_OneKey"));
    // Form_Load: the working copy and every row, the texts, the grids.
    logic_.Load();
    BuildForm();
    ApplyFormLanguage(this);
    for (int g = 0; g < kOneKeyGridCount; ++g) ShowGrid(g);
    InitGridColumns();
    // All editors start hidden; one shows only when a cell is double-clicked.
    for (GridCellEditor* e : editors_) e->HideEditors();
}

void Frm_OneKey::BuildForm() {
    SetLangTag(this, 30300);
    auto* outer = new QVBoxLayout(this);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The three tab captions are given as language text ids and applied by ApplyFormLanguage.
    SSTab1->setProperty(kLangTabs, QStringList{QStringLiteral("30301"), QStringLiteral("30302"), QStringLiteral("30303")});
    outer->addWidget(SSTab1, 1);
    for (int g = 0; g < kOneKeyGridCount; ++g) {
        auto* page = new QWidget(SSTab1);
        auto* l = new QVBoxLayout(page);
        FlexGrid* grid = new FlexGrid(page);
        grid->setObjectName(QStringLiteral("MSFlexGrid1_%1").arg(g));
        const auto& widths = kColTwips[static_cast<size_t>(g)];
        grid->SetCols(static_cast<int>(widths.size()));
        // Row counts come from the logic, which is why Load ran first.
        grid->SetRows(logic_.grids[static_cast<size_t>(g)].rows);
        grid->SetFixedRows(1);
        grid->SetFixedCols(1);
        l->addWidget(grid);
        MSFlexGrid1[static_cast<size_t>(g)] = grid;
        SSTab1->addTab(page, QString());
    }

    // Eight combos are made so that editor ids index Combo1 directly, but only 0, 1, 4, 5 and 7
    // are attached to a grid.
    for (int k = 0; k < 8; ++k)
        Combo1[static_cast<size_t>(k)] = MakePickCombo(this, QStringLiteral("Combo1_%1").arg(k), [this, k](int i) { logic_.PickCombo1(k, i); });
    Combo2 = MakePickCombo(this, QStringLiteral("Combo2"), [this](int i) { logic_.PickCombo2(i); });
    for (QComboBox* c : Combo1) c->hide();
    Combo2->hide();
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    LimitLength(Text1, kStatusTextMax);
    // The status text is held both to kStatusTextMax characters and to kStatusTextMax bytes.
    MakeByteLimited(Text1, kStatusTextMax);
    // The box's text as it stands once its byte limit has run.
    connect(Text1, &QLineEdit::textChanged, this, [this] { logic_.SetText1(Text1->text()); });
    Text1->hide();
    Command_Contact = new QPushButton(this);
    Command_Contact->setObjectName(QStringLiteral("Command_Contact"));
    Command_Contact->setAutoDefault(false);
    Command_Contact->hide();
    connect(Command_Contact, &QPushButton::clicked, this, [this] { ContactClick(); });

    outer->addLayout(NewOkCancelRow(this, &CommandOK, &CommandCancel, [this] {
        // Enter on OK moves no focus: the open editor is committed here.
        for (GridCellEditor* e : editors_) e->Commit();
        logic_.Ok();
    }));

    // The editors of each grid; an open editor is committed when the focus
    // goes to a grid, the tab strip, OK or Cancel, when the tab changes and
    // when the grid scrolls.
    std::array<std::vector<QWidget*>, kOneKeyGridCount> editorsOf;
    // For example, k = 4 goes to the key grid's editors.
    for (int k : {0, 1, 4, 5, 7}) editorsOf[static_cast<size_t>(EditorGridOf(k))].push_back(Combo1[static_cast<size_t>(k)]);
    editorsOf[kStatusGrid].push_back(Text1);
    editorsOf[kKeyGrid].push_back(Combo2);
    editorsOf[kKeyGrid].push_back(Command_Contact);
    auto commitAll = [this] {
        for (GridCellEditor* e : editors_)
            if (e) e->Commit();
    };
    for (int g = 0; g < kOneKeyGridCount; ++g) {
        // Each grid's editor opens on double click and commits when its grid scrolls.
        auto* ed = new GridCellEditor(MSFlexGrid1[static_cast<size_t>(g)], GridCellEditor::OpenOnDoubleClick | GridCellEditor::CommitOnScroll);
        for (QWidget* w : editorsOf[static_cast<size_t>(g)]) ed->AddEditor(w);
        ed->CommitOnFocus(SSTab1->tabBar());
        ed->CommitOnFocus(CommandOK);
        ed->CommitOnFocus(CommandCancel);
        // The logic picks the editor for a cell; nullptr means the cell opens none.
        ed->EditorFor = [this, g](int r, int c) { return OpenEditor(g, r, c); };
        // Row, column and widget are ignored: the logic remembers the cell it opened and stores
        // from there.
        ed->StoreEditor = [this, g](int, int, QWidget*) { StoreCell(g); };
        editors_[static_cast<size_t>(g)] = ed;
        connect(MSFlexGrid1[static_cast<size_t>(g)], &FlexGrid::gotFocus, this, commitAll);
    }
    connect(SSTab1, &QTabWidget::currentChanged, this, commitAll);
}

void Frm_OneKey::InitGridColumns() {
    for (int g = 0; g < kOneKeyGridCount; ++g) {
        FlexGrid* grid = MSFlexGrid1[static_cast<size_t>(g)];
        const OneKeyGridCells& cells = logic_.grids[static_cast<size_t>(g)];
        const QFontMetrics fm(grid->font());
        for (int c = 0; c < grid->Cols(); ++c) {
            int twips = kColTwips[static_cast<size_t>(g)][static_cast<size_t>(c)];
            if (twips > 0) {
                int px = 0;
                for (int r = 0; r < cells.rows; ++r) px = std::max(px, fm.horizontalAdvance(cells.Text(r, c)));
                // A shown column widens to its widest text plus padding. A widest text of 150 px
                // needs (150 + 12) × kTwipsPerPixel, and the column takes that if it exceeds the
                // table width. Zero-width columns stay hidden.
                twips = std::max(twips, static_cast<int>((px + kCellPaddingPx) * kTwipsPerPixel));
            }
            grid->SetColWidth(c, twips);
            grid->SetColAlignment(c, Qt::AlignCenter);
        }
        grid->SetRowHeight(0, std::max(kHeaderTwips, static_cast<int>((fm.height() + 8) * kTwipsPerPixel)));
        // The minimum size is taken after the widths and header height are set, so the dialog
        // opens large enough to show the whole grid.
        grid->setMinimumWidth(grid->sizeHint().width());
        grid->setMinimumHeight(grid->sizeHint().height());
    }
}

void Frm_OneKey::ShowRow(int g, int row) {
    FlexGrid* grid = MSFlexGrid1[static_cast<size_t>(g)];
    const OneKeyGridCells& cells = logic_.grids[static_cast<size_t>(g)];
    for (int c = 0; c < cells.cols; ++c) {
        grid->SetTextMatrix(row, c, cells.Text(row, c));
        // Only data cells follow the logic's enabled flag; fixed header cells are written but
        // never enabled or disabled.
        if (row >= grid->FixedRows() && c >= grid->FixedCols()) grid->SetCellEnabled(row, c, cells.Enabled(row, c));
    }
}

void Frm_OneKey::ShowGrid(int g) {
    FlexGrid* grid = MSFlexGrid1[static_cast<size_t>(g)];
    // Redraw is off while every row is written, so the grid repaints once.
    grid->SetRedraw(false);
    for (int r = 0; r < logic_.grids[static_cast<size_t>(g)].rows; ++r) ShowRow(g, r);
    grid->SetRedraw(true);
}

void Frm_OneKey::ShowEditors() {
    // Editor lists and texts are refreshed each time an editor opens, because their items depend
    // on the cell just opened.
    for (int k : {0, 1, 4, 5, 7}) ShowComboItems(Combo1[static_cast<size_t>(k)], logic_.Combo1[static_cast<size_t>(k)]);
    ShowComboItems(Combo2, logic_.Combo2);
    SetBoxTextQuietly(Text1, logic_.Text1.text);
    Command_Contact->setText(logic_.Command_Contact.caption);
    Command_Contact->setToolTip(logic_.Command_Contact.tip);
}

QWidget* Frm_OneKey::OpenEditor(int g, int row, int col) {
    const int ed = logic_.OpenEditor(g, row, col);
    if (ed == OneKeySettings::kNoEditor) return nullptr;
    ShowEditors();
    // Editor ids below kCombo2 are Combo1 indexes; ids above kText1 mean the contact button.
    if (ed < OneKeySettings::kCombo2) return Combo1[static_cast<size_t>(ed)];
    if (ed == OneKeySettings::kCombo2) return Combo2;
    if (ed == OneKeySettings::kText1) return Text1;
    return Command_Contact;
}

void Frm_OneKey::StoreCell(int g) {
    logic_.StoreCell();
    // The row rewritten is the one the logic recorded when it opened the editor for this grid.
    ShowRow(g, logic_.EditorRow[static_cast<size_t>(g)]);
}

void Frm_OneKey::ContactClick() {
    // A false result means no target was picked and committed, so the button stays open over its
    // cell.
    if (!logic_.ContactClick()) return;
    // Picked and committed: the button goes, the row shows the new target.
    editors_[kKeyGrid]->HideEditors();
    ShowRow(kKeyGrid, logic_.EditorRow[kKeyGrid]);
    // Focus returns to the key grid, where further double clicks can open the next cell.
    MSFlexGrid1[kKeyGrid]->setFocus(Qt::OtherFocusReason);
}
