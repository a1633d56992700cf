/*
 * Builds the main window and connects it to the command functions. Menu and toolbar entries are
 * QActions kept in name maps together with their language text ids. The tree on the left chooses
 * which of the stacked grid views is shown, and each grid is a QTableView over its own GridModel.
 * Menu, toolbar, tree, mouse and key events are forwarded to the commands. MainViewEvents is
 * installed as the platform views, so redraw requests reach the models. Actions must exist before
 * ConnectCommands and ApplyTexts look them up by name. A language change reruns the texts, grid
 * tables, tree and a full redraw.
 */
#include "mainwindow/forms/frmmain.h"


#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>

#include "common/langtext.h"
#include "data/band.h"
#include "mainwindow/forms/frmabout.h"
#include "mainwindow/forms/gridmodel.h"
#include "mainwindow/mainframe.h"
#include "common/featureflags.h"
#include "common/forms/formlang.h"
#include "common/language.h"
#include "data/dataset.h"
#include "data/gridstate.h"
#include "listio/forms/frm_listfiles.h"
#include "mainwindow/commands.h"
#include "mainwindow/mwstate.h"
#include "radioimage/blockmap.h"
#include "radiolink/forms/radiolinkforms.h"
#include "platform/forms/qtui.h"
#include "platform/ui.h"
#include "radiolink/commstate.h"

// Redraw requests of the logic become change notifications of the grids.
class MainViewEvents : public platform::ViewEvents {
public:
    // Holds a non-owning pointer. The window's destructor uninstalls and deletes this object
    // before the window goes away.
    explicit MainViewEvents(frmMain* w) : w_(w) {}
    void ShowGridRow(int grid, int row) override { w_->ShowGridRow(grid, row); }
    void ReShowGridData(int grid) override { w_->ReShow_GridData(grid); }
    void ShowListByData() override { w_->ShowListByData(); }
    void UpdateCaption() override {
        // This is the same caption that ShowListByData sets, built from the band text, text 2012
        // and the data file path.
        w_->setWindowTitle(MainCaption(BandText, GetLangText(2012), DataFilePath));
    }

private:
    frmMain* w_;
};

namespace {
// Points to the one main window. The constructor sets it and the destructor clears it. MainWindow
// relies on the constructor setting it.
frmMain* g_main = nullptr;
// Integer division truncates, so any twips value below kTwipsPerPixel gives 0 pixels.
int Px(int twips) { return twips / kTwipsPerPixel; }
}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    // Set first, so MainWindow, which discards the result of new, finds this window.
    g_main = this;
    // Radio writes go back to marking every block they fill.
    BlockMarkChanged = 0;
    BlockMarkAll = -1;

    // This order is required: BuildMenus and BuildToolBar fill actions_, ConnectCommands then
    // enables entries by name, and Action returns null for a name that does not exist yet.
    BuildMenus();
    BuildToolBar();
    ConnectCommands();
    statusBar()->setObjectName("sbStatusBar");
    statusBar()->setSizeGripEnabled(true);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName("imgSplitter");
    splitter_->setChildrenCollapsible(false);
    splitter_->setOpaqueResize(false);  // a bar follows the mouse; the drop moves the tree
    // Both widths are given in twips and converted through Px.
    splitter_->setHandleWidth(Px(40) + 1);
    tvTreeView = new QTreeWidget(splitter_);
    tvTreeView->setObjectName("tvTreeView");
    tvTreeView->setHeaderHidden(true);
    tvTreeView->setMinimumWidth(Px(30));
    stack_ = new QStackedWidget(splitter_);
    stack_->setContentsMargins(0, 0, 0, Px(30));
    // The stack index of each view equals its grid number, and ShowGrid and SizeControls rely on
    // that. Each model is parented to its view and is deleted with it.
    for (int g = 0; g < kGridCount; ++g) {
        auto* view = new QTableView(stack_);
        view->setObjectName(QStringLiteral("MSFlexGrid1_%1").arg(g));
        models_[g] = new GridModel(g, view);
        view->setModel(models_[g]);
        view->verticalHeader()->hide();
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->horizontalHeader()->setFixedHeight(Px(kHeaderRowHeight));
        view->horizontalHeader()->setHighlightSections(false);
        view->setSelectionMode(QAbstractItemView::ContiguousSelection);
        // Cells are never edited in place. Double-click and Enter open the grid's editor form
        // through MSFlexGrid1_DblClick.
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setWordWrap(false);
        MSFlexGrid1[g] = view;
        // Key presses arrive at the view and mouse presses at its viewport. Filtering both lets
        // eventFilter handle the row keys and the right click.
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        // g is captured by value, so each view's signal opens its own grid's editor.
        connect(view, &QAbstractItemView::doubleClicked, this, [this, g] { MSFlexGrid1_DblClick(g); });
        stack_->addWidget(view);
    }
    splitter_->addWidget(tvTreeView);
    splitter_->addWidget(stack_);
    // Only the grid stack grows with the window; the tree keeps its width.
    splitter_->setStretchFactor(1, 1);
    setCentralWidget(splitter_);
    splitter_->setSizes({Px(kSplitterStart), 800});
    connect(splitter_, &QSplitter::splitterMoved, this, &frmMain::SplitterMoved);
    connect(tvTreeView, &QTreeWidget::itemClicked, this, &frmMain::tvTreeView_NodeClick);
    setMinimumWidth(Px(kMinWindowWidth));

    // Menu entries that depend on the start-up mode and the view flags.
    Menu("MnuListEdit")->menuAction()->setVisible(false);
    Action("MnuHelpAutoTest")->setVisible(FactoryTestMode != 0);
    // Exactly one of the tool-mode entry and the language entry stays visible, depending on
    // NoCountryData.
    if (NoCountryData != 0)
        Action("MnuToolMode")->setVisible(false);
    else
        Action("MnuSetLanguage")->setVisible(false);
    Action("MnuView5Tone")->setVisible(ViewFlags[0] != 0);
    Action("MnuView2Tone")->setVisible(ViewFlags[1] != 0);
    Action("MnuViewDTMF")->setVisible(ViewFlags[2] != 0);

    ApplyTexts();
    Action("MnuViewToolBar")->setChecked(true);
    Action("MnuViewStatusBar")->setChecked(true);
    CommPumpRunning = 0;
    RestoreGeometry();

    // The grids get their columns before the first ShowGrid. ShowGrid(0) sets EditListIndex to 0
    // and fits the last column of grid 0.
    InitGridTables();
    LoadShowTree();
    // Only the first view is visible when the window starts.
    for (int g = 0; g < kGridCount; ++g) stack_->widget(g)->setVisible(g == 0);
    ShowGrid(0);
    ShowListByData();

    // The views are installed last, so no redraw request reaches a window that is only partly
    // built.
    views_ = new MainViewEvents(this);
    platform::SetViews(views_);
}

frmMain::~frmMain() {
    // Uninstalls only its own views, so views that another object installed stay in place.
    if (&platform::Views() == views_) platform::SetViews(nullptr);
    platform::TheQtUi().SetParentWindow(nullptr);
    delete views_;
    if (g_main == this) g_main = nullptr;
}

// Registers the action and its text id under its object name. The action has no text until
// ApplyTexts runs, and a repeated name replaces the earlier map entries.
QAction* frmMain::AddItem(QMenu* menu, const char* name, long textId) {
    auto* a = menu->addAction(QString());
    a->setObjectName(QLatin1String(name));
    actions_[QLatin1String(name)] = a;
    textIds_[QLatin1String(name)] = textId;
    return a;
}

// Returns null for an unknown name. Callers use the result directly, so every name they pass must
// have been created.
QAction* frmMain::Action(const QString& name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* frmMain::Menu(const QString& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

// Searches every item in the tree and returns the first whose UserRole key matches, or null.
QTreeWidgetItem* frmMain::TreeNode(const QString& key) const {
    for (QTreeWidgetItemIterator it(tvTreeView); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
    return nullptr;
}

// Menus appear in the menu bar in the order they are created here. Each menu and action records
// its text id under its name, and ApplyTexts later sets its title or text from that id.
void frmMain::BuildMenus() {
    auto menu = [this](const char* name, long textId) {
        QMenu* m = menuBar()->addMenu(QString());
        m->setObjectName(QLatin1String(name));
        menus_[QLatin1String(name)] = m;
        textIds_[QLatin1String(name)] = textId;
        return m;
    };
    // A hidden entry still exists in actions_, so ConnectCommands can enable and connect it. The
    // hidden Edit menu's entries rely on this.
    auto hidden = [](QAction* a) { a->setVisible(false); };

    QMenu* m = menu("mnuFile", 1000);
    AddItem(m, "mnuFileNew", 1001)->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    AddItem(m, "mnuFileOpen", 1002)->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    AddItem(m, "mnuFileSave", 1003)->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    AddItem(m, "mnuFileSaveAs", 1004);
    hidden(m->addSeparator());
    hidden(AddItem(m, "mnuFilePrint", 1005));
    m->addSeparator();
    connect(AddItem(m, "mnuFileExit", 1006), &QAction::triggered, this, &frmMain::mnuFileExit_Click);

    m = menu("MnuModel", 1060);
    AddItem(m, "MnuModelInfo", 1061);

    m = menu("mnuEdit", 1010);
    m->menuAction()->setVisible(false);
    AddItem(m, "mnuEditCH", 1011);
    AddItem(m, "MnuViewSetMode", 1021);
    hidden(AddItem(m, "MnuViewRadio", 1022));
    AddItem(m, "MnuViewDTMF", 1023);
    AddItem(m, "MnuView2Tone", 1024);
    AddItem(m, "MnuView5Tone", 1025);
    hidden(AddItem(m, "MnuViewScan", 2401));
    AddItem(m, "MnuViewKey", 5002);
    hidden(AddItem(m, "MnuViewAlert", 2601));
    hidden(AddItem(m, "MnuViewToneTip", 10221));
    hidden(AddItem(m, "MnuCommBook", 1804));
    AddItem(m, "MnuEMg", 1028);
    hidden(AddItem(m, "mnuTestData", 8001));

    m = menu("MnuSet", 1030);
    AddItem(m, "MnuSetCom", 1031);
    AddItem(m, "MnuSetLanguage", 1032);
    AddItem(m, "MnuSetInit", 1033);

    m = menu("mnuPro", 1040);
    AddItem(m, "mnuProRead", 1041);
    AddItem(m, "MnuProWrite", 1042);
    hidden(AddItem(m, "mnuProReadReset", 1043));
    hidden(AddItem(m, "mnuProWriteReset", 1044));

    m = menu("MnuTool", 29000);
    AddItem(m, "MnuToolRec", 29001);
    AddItem(m, "MnuToolIn", 29002);
    AddItem(m, "MnuToolOut", 29003);
    AddItem(m, "MnuToolMode", 29004);
    AddItem(m, "MnuToolExtended", 29005);
    AddItem(m, "MnuToolUpdate", 29006);
    hidden(AddItem(m, "MnuToolBootImage", 29007));
    AddItem(m, "MnuToolDefaultCH", 29008);
    // Hidden, disabled and never connected.
    QAction* annex = AddItem(m, "MnuToolAnnex", 29009);
    annex->setVisible(false);
    annex->setEnabled(false);

    m = menu("MnuListEdit", 29400);
    AddItem(m, "MnuLECopy", 29401);
    AddItem(m, "MnuLECut", 29402);
    AddItem(m, "MnuLEPaste", 29403);
    AddItem(m, "MnuLEDelete", 29404);

    m = menu("MnuView", 1020);
    QAction* tb = AddItem(m, "MnuViewToolBar", 1026);
    tb->setCheckable(true);
    connect(tb, &QAction::triggered, this, &frmMain::MnuViewToolBar_Click);
    QAction* sb = AddItem(m, "MnuViewStatusBar", 1027);
    sb->setCheckable(true);
    connect(sb, &QAction::triggered, this, &frmMain::MnuViewStatusBar_Click);

    m = menu("MnuHelp", 1050);
    hidden(AddItem(m, "MnuHelpContent", 1051));
    connect(AddItem(m, "MnuHelpAbout", 1052), &QAction::triggered, this, &frmMain::MnuHelpAbout_Click);
    AddItem(m, "MnuHelpAutoTest", 1053);

    // Everything starts disabled; ConnectCommands enables what has a target.
    for (auto& [name, a] : actions_) {
        if (name == "mnuFileExit" || name == "MnuHelpAbout" || name == "MnuViewToolBar" ||
            name == "MnuViewStatusBar")
            continue;
        a->setEnabled(false);
    }
}

void frmMain::ConnectCommands() {
    // Enables the named action and connects it. The name must already exist in actions_.
    auto on = [this](const char* name, auto handler) {
        QAction* a = Action(QLatin1String(name));
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, handler);
    };
    auto form = [](const char* name) { return [name] { platform::Ui().ShowForm(QLatin1String(name)); }; };

    on("mnuFileNew", [] { mnuFileNew_Click(); });
    on("mnuFileOpen", [] { mnuFileOpen_Click(); });
    on("mnuFileSave", [] { mnuFileSave_Click(); });
    on("mnuFileSaveAs", [] { mnuFileSaveAs_Click(); });
    on("MnuSetInit", [] { MnuSetInit_Click(); });
    on("MnuToolDefaultCH", [] {
        // Default channel is the only command that checks the busy state here. The other commands
        // rely on their own handling.
        if (!MainCommandsBusy()) MnuToolDefaultCH_Click();
    });
    on("TNewFile", [] { mnuFileNew_Click(); });
    on("TOpenFile", [] { mnuFileOpen_Click(); });
    on("TSaveFile", [] { mnuFileSave_Click(); });

    on("mnuProRead", [] { mnuProRead_Click(); });
    on("MnuProWrite", [] { MnuProWrite_Click(); });
    // Goes through the member function, which calls the free function of the same name.
    on("MnuEMg", [this] { ReadRMGDataFromRadio(); });
    on("TCommRead", [] { mnuProRead_Click(); });
    on("TCommWrite", [] { MnuProWrite_Click(); });
    on("MnuSetCom", form("FrmComSet"));
    on("TCommPort", form("FrmComSet"));

    on("MnuModelInfo", form("FrmModel"));
    // In the hidden mnuEdit: reachable only through their actions.
    on("MnuViewSetMode", form("Frm_Opt"));
    on("MnuViewDTMF", form("FrmDTMF"));
    on("MnuView2Tone", form("Frm2Tone"));
    on("MnuView5Tone", [] { MnuView5Tone_Click(); });
    on("MnuViewAlert", form("FrmAlert"));
    on("MnuSetLanguage", form("FrmLanguage"));
    on("MnuToolMode", form("Frm_ToolMode"));
    on("MnuToolExtended", [this] { MnuToolExtended_Click(); });
    on("MnuToolRec", [] { MnuToolRec_Click(); });
    on("MnuToolOut", [] { MnuToolOut_Click(); });
    // The import command receives a callback that opens the import window without waiting, with
    // this window as its owner.
    on("MnuToolIn", [this] { MnuToolIn_Click([this] { Frm_Import::ShowModeless(this); }); });
    on("MnuToolUpdate", [] { MnuToolUpdate_Click(); });
    on("MnuHelpContent", [] { MnuHelpContent_Click(); });
    on("MnuToolBootImage", form("Frm_Pic"));
    on("MnuHelpAutoTest", form("Frm_AutoTest"));  // shown only in factory test mode

    // The zone buttons call the member versions, which also reselect the moved row and scroll it
    // into view.
    on("T_Up", [this] { MoveZoneUp(); });
    on("T_Down", [this] { MoveZoneDown(); });

    // The row menu acts on the grid shown and its current row.
    on("MnuLECopy", [this] { MnuLECopy_Click(EditListIndex, CurrentRow(EditListIndex)); });
    on("MnuLECut", [this] { MnuLECut_Click(EditListIndex, CurrentRow(EditListIndex)); });
    on("MnuLEPaste", [this] { MnuLEPaste_Click(EditListIndex, CurrentRow(EditListIndex)); });
    on("MnuLEDelete", [this] { MnuLEDelete_Click(EditListIndex, CurrentRow(EditListIndex)); });
}

// Toolbar buttons are registered in actions_ like menu items and start disabled. Only TAbout is
// enabled and connected here. The zone buttons are shown only while the zone grid is current.
void frmMain::BuildToolBar() {
    tbToolBar = addToolBar(QString());
    tbToolBar->setObjectName("tbToolBar");
    tbToolBar->setMovable(false);
    tbToolBar->setIconSize(QSize(24, 24));
    QStyle* st = style();
    auto button = [this](const char* key, const QIcon& icon, long tipId) {
        QAction* a = tbToolBar->addAction(icon, QString());
        a->setObjectName(QLatin1String(key));
        actions_[QLatin1String(key)] = a;
        // A tip id of 0 records no text id, so ApplyTexts leaves that button's texts alone.
        if (tipId) textIds_[QLatin1String(key)] = tipId;
        a->setEnabled(false);
        return a;
    };
    tbToolBar->addSeparator();
    button("TNewFile", st->standardIcon(QStyle::SP_FileIcon), 1001);
    button("TOpenFile", st->standardIcon(QStyle::SP_DialogOpenButton), 1002);
    button("TSaveFile", st->standardIcon(QStyle::SP_DialogSaveButton), 1003);
    tbToolBar->addSeparator();
    button("TCommRead", st->standardIcon(QStyle::SP_ArrowDown), 1041);
    button("TCommPort", st->standardIcon(QStyle::SP_ComputerIcon), 0);
    button("TCommWrite", st->standardIcon(QStyle::SP_ArrowUp), 1042);
    tbToolBar->addSeparator();
    QAction* about = button("TAbout", st->standardIcon(QStyle::SP_MessageBoxInformation), 1052);
    about->setEnabled(true);
    connect(about, &QAction::triggered, this, &frmMain::MnuHelpAbout_Click);
    // The separator is kept in actions_, so ShowGrid can hide it together with the zone buttons.
    QAction* sep = tbToolBar->addSeparator();
    sep->setObjectName("TZoneSeparator");
    actions_["TZoneSeparator"] = sep;
    button("T_Up", st->standardIcon(QStyle::SP_ArrowUp), 0)->setToolTip(QStringLiteral("Up"));
    button("T_Down", st->standardIcon(QStyle::SP_ArrowDown), 0)->setToolTip(QStringLiteral("Down"));
    // The zone buttons keep fixed English texts rather than language texts.
    Action("T_Up")->setText(QStringLiteral("Up"));
    Action("T_Down")->setText(QStringLiteral("Down"));
}

// The language file's font name comes first in the family list, with the application font as
// fallback. Text 21 is used as the size only when it is a positive integer.
void frmMain::ApplyTexts() {
    const QString fontName = GetLangText(20);
    bool ok = false;
    const int fontSize = GetLangText(21).trimmed().toInt(&ok);
    QFont f = QApplication::font();
    if (!fontName.isEmpty()) f.setFamilies({fontName, QApplication::font().family()});
    if (ok && fontSize > 0) f.setPointSize(fontSize);
    setFont(f);

    for (auto& [name, id] : textIds_) {
        const QString t = GetLangText(id);
        if (QMenu* m = Menu(name)) {
            m->setTitle(t);
        } else if (QAction* a = Action(name)) {
            // Of the names with text ids, only the toolbar buttons begin with capital T. They get
            // the text both as tooltip and as text.
            if (name.startsWith(QLatin1Char('T'))) {
                a->setToolTip(t);
                a->setText(t);
            } else {
                a->setText(t);
            }
        }
    }
    // TCommPort has no text id. It takes text 1031, the same as the port-settings menu entry, and
    // has no tooltip.
    Action("TCommPort")->setText(GetLangText(1031));
    Action("TCommPort")->setToolTip(QString());
    fileFilter_ = DataFileFilter();
    // The row menu shows its keys; the grids handle the keys themselves.
    static const struct { const char* name; const char* keys; } rowKeys[] = {
        {"MnuLECopy", "Ctrl+C"}, {"MnuLECut", "Ctrl+X"}, {"MnuLEPaste", "Ctrl+V"}, {"MnuLEDelete", "Del"}};
    // The text after the tab shows as a key hint without binding a shortcut. Each run first resets
    // the text from textIds_, so repeated runs do not stack the suffix.
    for (const auto& k : rowKeys) {
        QAction* a = Action(QLatin1String(k.name));
        a->setText(a->text() + QLatin1Char('\t') + QLatin1String(k.keys));
    }
}

// Column 0 is the fixed label column. Columns 1 to cols - 2 take their designed twips widths from
// GridColumnWidths for the current InitExtFlags, where a width of 0 hides the column.
// FitLastColumn then sizes the last column.
void frmMain::SetGridWidths(int g) {
    QTableView* v = MSFlexGrid1[g];
    GridSpec spec = GetGridSpec(g);
    spec.widths = GridColumnWidths(g, InitExtFlags.data());
    v->setColumnWidth(0, Px(kLabelColumnWidth));
    v->setColumnHidden(0, false);
    // A shown column is at least as wide as its header caption: a language's
    // text can need more than the width the grid was designed with.
    const QFontMetrics fm(v->horizontalHeader()->font());
    const int pad = 2 * v->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, v->horizontalHeader()) + 2;
    for (int c = 1; c <= spec.cols - 2; ++c) {
        const int w = spec.widths[c - 1];
        v->setColumnHidden(c, w == 0);
        if (w == 0) continue;
        // A header with line breaks is measured by its widest line. For example, "Rx\nFreq" is
        // measured by "Freq".
        const QString header = models_[g]->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        int caption = 0;
        for (const QString& line : header.split(QLatin1Char('\n')))
            caption = std::max(caption, fm.horizontalAdvance(line) + pad);
        v->setColumnWidth(c, std::max(Px(w), caption));
    }
    FitLastColumn(g);
}

// Grid 5's columns depend on InitExtFlags, so they are recomputed after the extended settings
// form.
void frmMain::ApplyContactColumns() { SetGridWidths(5); }

// Adds up the shown columns as they really are, converted back to twips. LastColumnWidth gives the
// width left over in the stack, and a result of 0 hides the last column.
void frmMain::FitLastColumn(int g) {
    QTableView* v = MSFlexGrid1[g];
    const GridSpec spec = GetGridSpec(g);
    // The columns as they are shown, some wider than designed.
    int sum = 0;
    for (int c = 0; c <= spec.cols - 2; ++c)
        if (!v->isColumnHidden(c)) sum += v->columnWidth(c) * kTwipsPerPixel;
    const int last = LastColumnWidth(stack_->width() * kTwipsPerPixel, sum);
    v->setColumnHidden(spec.cols - 1, last == 0);
    if (last > 0) v->setColumnWidth(spec.cols - 1, Px(last));
}

// Each model's InitGrid runs before the widths are set, because SetGridWidths measures the model's
// header captions.
void frmMain::InitGridTables() {
    for (int g = 0; g < kGridCount; ++g) {
        models_[g]->InitGrid();
        SetGridWidths(g);
    }
}

// The plan must list each parent before its children. An unknown parent key makes byKey.at throw
// std::out_of_range.
void frmMain::LoadShowTree() {
    fileFilter_ = DataFileFilter();
    tvTreeView->clear();
    std::map<QString, QTreeWidgetItem*> byKey;
    for (const TreeNodeSpec& n : BuildTreePlan([](long id) { return GetLangText(id); }, InitExtFlags.data())) {
        QTreeWidgetItem* item = n.parent.isEmpty() ? new QTreeWidgetItem(tvTreeView)
                                                   : new QTreeWidgetItem(byKey.at(n.parent));
        item->setText(0, n.text);
        item->setData(0, Qt::UserRole, n.key);
        byKey[n.key] = item;
        if (n.expanded) item->setExpanded(true);
    }
    tvTreeView->setCurrentItem(nullptr);
}

// The node's key decides the action. Encryption keys are handled like any grid: the grid is shown
// and all of its rows are redrawn.
void frmMain::tvTreeView_NodeClick(QTreeWidgetItem* item) {
    if (!item) return;
    const TreeAction a = TreeClickAction(item->data(0, Qt::UserRole).toString());
    switch (a.kind) {
        case TreeAction::ShowGrid:
        case TreeAction::EncryptionKeys:
            ShowGrid(a.grid);
            ReShow_GridData(a.grid);
            break;
        case TreeAction::ShowForm: platform::Ui().ShowForm(a.form); break;
        case TreeAction::RadioInfo: ReadRMGDataFromRadio(); break;
        case TreeAction::None: break;
    }
}

// Grid numbers out of range are ignored. EditListIndex is set here, and the row-menu commands act
// on that grid.
void frmMain::ShowGrid(int g) {
    if (g < 0 || g >= kGridCount) return;
    EditListIndex = static_cast<int16_t>(g);
    stack_->setCurrentIndex(g);
    const bool zones = g == 2;
    Action("TZoneSeparator")->setVisible(zones);
    Action("T_Up")->setVisible(zones);
    Action("T_Down")->setVisible(zones);
    FitLastColumn(g);
    // On the zone grid the current row is selected again from the current cell to the last column.
    // The visible row count is measured here for ScrollZoneRowIntoView.
    if (zones) {
        QTableView* v = MSFlexGrid1[2];
        const QModelIndex cur = v->currentIndex();
        if (cur.isValid())
            v->selectionModel()->select(QItemSelection(cur, models_[2]->index(cur.row(), models_[2]->columnCount() - 1)),
                                        QItemSelectionModel::ClearAndSelect);
        zoneVisibleRows_ = GetVisibleRowCount(2);
    }
}

// Counts rows in the 1-based numbering with a header row that VisibleRowCount uses: rows is the
// model's rows plus one, and top is 1 when no row is at the viewport's top. Row r counts as
// visible when model row r - 1 lies wholly inside the viewport.
int frmMain::GetVisibleRowCount(int grid) const {
    const QTableView* v = MSFlexGrid1[grid];
    const int rows = models_[grid]->rowCount() + 1;
    const int top = v->rowAt(0) < 0 ? 1 : v->rowAt(0) + 1;
    const int h = v->viewport()->height();
    return VisibleRowCount(top, rows, [v, h](int r) {
        const int y = v->rowViewportPosition(r - 1);
        return y >= 0 && y + v->rowHeight(r - 1) <= h;
    });
}

// Sets the caption and tells every model that all of its data changed.
void frmMain::ShowListByData() {
    setWindowTitle(MainCaption(BandText, GetLangText(2012), DataFilePath));
    for (GridModel* m : models_) m->AllChanged();
}

void frmMain::ReShow_GridData(int grid) {
    if (grid >= 0 && grid < kGridCount) models_[grid]->AllChanged();
}

// Numbers out of range are ignored. The row is passed on to the model unchanged.
void frmMain::ShowGridRow(int grid, int row) {
    if (grid >= 0 && grid < kGridCount) models_[grid]->RowChanged(row);
}

void frmMain::Form_ReLoad() {
    // Texts come first, so the grid widths measure the new header captions in the new font.
    ApplyTexts();
    InitGridTables();
    LoadShowTree();
    ShowListByData();
}

// x is given in twips. It is clamped and stored, so later resizes reuse it. The handle width is
// subtracted before the stack gets the rest of the width. Returns the clamped x.
int frmMain::SizeControls(int x) {
    x = ClampSplitter(x, width() * kTwipsPerPixel);
    splitterX_ = x;
    const int total = splitter_->width() - splitter_->handleWidth();
    splitter_->setSizes({Px(x), std::max(0, total - Px(x))});
    FitLastColumn(stack_->currentIndex());
    return x;
}

void frmMain::SplitterMoved(int pos, int) {
    // The drag position arrives in pixels and is converted to twips before the drag limits are
    // applied.
    const int p = ClampSplitterDrag(pos * kTwipsPerPixel, width() * kTwipsPerPixel);
    SizeControls(p);
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // Skips resize events that arrive before the splitter exists.
    if (!splitter_) return;
    SizeControls(splitterX_);
}

void frmMain::MnuViewToolBar_Click() {
    tbToolBar->setVisible(Action("MnuViewToolBar")->isChecked());
    // Showing or hiding the toolbar or status bar changes the client area, so the splitter and the
    // last column are fitted again.
    SizeControls(splitterX_);
}

void frmMain::MnuViewStatusBar_Click() {
    statusBar()->setVisible(Action("MnuViewStatusBar")->isChecked());
    SizeControls(splitterX_);
}

void frmMain::MnuHelpAbout_Click() {
    // The box is modal and lives on the stack, so it is destroyed when exec returns.
    frmAbout box(this);
    box.exec();
}

// close() goes through closeEvent, so the save question still comes first.
void frmMain::mnuFileExit_Click() { close(); }

void frmMain::MnuToolExtended_Click() {
    platform::Ui().ShowForm(QStringLiteral("Frm_Extended"));
    ApplyContactColumns();
}

// The member function has the same name, so :: selects the free function.
void frmMain::ReadRMGDataFromRadio() { ::ReadRMGDataFromRadio(); }

// Returns a 1-based row: row 1 when no cell is current, and 0 for a grid number out of range.
long frmMain::CurrentRow(int g) const {
    if (g < 0 || g >= kGridCount) return 0;
    const QModelIndex cur = MSFlexGrid1[g]->currentIndex();
    return cur.isValid() ? cur.row() + 1 : 1;
}

void frmMain::SelectGridRow(int g, long row) {
    QTableView* v = MSFlexGrid1[g];
    GridModel* m = models_[g];
    if (row < 1 || row > m->rowCount()) return;
    // Keeps the current column, but never column 0, so the label column does not become current.
    const int col = std::max(v->currentIndex().column(), 1);
    const QModelIndex cur = m->index(int(row - 1), col);
    v->selectionModel()->setCurrentIndex(cur, QItemSelectionModel::NoUpdate);
    v->selectionModel()->select(QItemSelection(cur, m->index(int(row - 1), m->columnCount() - 1)),
                                QItemSelectionModel::ClearAndSelect);
}

void frmMain::MoveZoneUp() {
    const long r = CurrentRow(2);
    const long moved = ::MoveZoneUp(r);
    // An unchanged row means nothing moved, so the selection and scroll position stay as they are.
    if (moved == r) return;
    SelectGridRow(2, moved);
    ScrollZoneRowIntoView();
}

void frmMain::MoveZoneDown() {
    const long r = CurrentRow(2);
    const long moved = ::MoveZoneDown(r);
    if (moved == r) return;
    SelectGridRow(2, moved);
    ScrollZoneRowIntoView();
}

void frmMain::ScrollZoneRowIntoView() {
    QTableView* v = MSFlexGrid1[2];
    const long row = CurrentRow(2);
    const int y = v->rowViewportPosition(int(row - 1));
    // Rows are counted 1-based with the header row, and the top row is converted back to a model
    // index. zoneVisibleRows_ is the count from the last ShowGrid(2).
    if (y >= 0 && y + v->rowHeight(int(row - 1)) <= v->viewport()->height()) return;  // already in view
    const long top = ZoneScrollTopRow(row, zoneVisibleRows_, models_[2]->rowCount() + 1);
    v->scrollTo(models_[2]->index(int(top - 1), 0), QAbstractItemView::PositionAtTop);
}

void frmMain::MSFlexGrid1_DblClick(int g) {
    QTableView* v = MSFlexGrid1[g];
    const QModelIndex cur = v->currentIndex();
    // Column 0 is passed when no cell is current.
    OpenGridEditor(g, CurrentRow(g), cur.isValid() ? cur.column() : 0);
}

bool frmMain::MSFlexGrid1_MouseDown(int g, const QPoint& pos, bool exec) {
    QTableView* v = MSFlexGrid1[g];
    const int row = v->rowAt(pos.y());
    // Rows are numbered 0-based here and passed on 1-based. Each menu item is enabled from
    // SetListEditMenu before the popup opens at the click.
    if (row < 0) return false;  // no data row under the pointer
    v->setFocus();
    const int col = std::max(v->columnAt(pos.x()), 0);
    v->selectionModel()->setCurrentIndex(models_[g]->index(row, col), QItemSelectionModel::ClearAndSelect);
    const ListEditMenuState s = SetListEditMenu(g, row + 1);
    Action("MnuLECopy")->setEnabled(s.copy);
    Action("MnuLECut")->setEnabled(s.cut);
    Action("MnuLEPaste")->setEnabled(s.paste);
    Action("MnuLEDelete")->setEnabled(s.del);
    if (exec) Menu("MnuListEdit")->exec(v->viewport()->mapToGlobal(pos));
    return true;
}

// Returns the grid whose view or viewport is o, or -1 for any other object.
int frmMain::GridOf(QObject* o) const {
    for (int g = 0; g < kGridCount; ++g)
        if (o == MSFlexGrid1[g] || o == MSFlexGrid1[g]->viewport()) return g;
    return -1;
}

bool frmMain::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::MouseButtonPress)
        return QMainWindow::eventFilter(watched, e);
    const int g = GridOf(watched);
    if (g < 0) return QMainWindow::eventFilter(watched, e);
    // Key presses are handled only on the view, and right clicks only on its viewport. Enter and
    // Return open the editor like a double-click.
    if (e->type() == QEvent::KeyPress && watched == MSFlexGrid1[g]) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            MSFlexGrid1_DblClick(g);
            return true;
        }
        // The grid's own copy key must not run besides the row clipboard.
        if (GridKeyDown(g, CurrentRow(g), k->key(), k->modifiers())) return true;
        // This also swallows Ctrl with other modifiers, which GridKeyDown does not take because it
        // needs Ctrl alone.
        if ((k->modifiers() & Qt::ControlModifier) &&
            (k->key() == Qt::Key_C || k->key() == Qt::Key_X || k->key() == Qt::Key_V))
            return true;
    } else if (e->type() == QEvent::MouseButtonPress && watched == MSFlexGrid1[g]->viewport()) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) {
            MSFlexGrid1_MouseDown(g, m->position().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

// Works in twips. It uses 1024 x 768 pixels when there is no primary screen. The saved geometry is
// read against the available size and fitted into the available area with an estimated frame.
void frmMain::RestoreGeometry() {
    const QScreen* scr = QApplication::primaryScreen();
    const QRect avail = scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
    const double t = kTwipsPerPixel;
    QSettings s(MainSettingsApplication(), MainSettingsApplication());
    const MainGeometry saved = ReadMainGeometry(s, avail.width() * t, avail.height() * t);
    // The frame is not known before the window is shown: a title bar and thin
    // borders stand for it.
    const int title = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight), 30);
    const FrameExtents frame{4 * t, (title + 4) * t, 4 * t, 4 * t};
    const MainGeometry area{avail.left() * t, avail.top() * t, avail.width() * t, avail.height() * t};
    const MainGeometry g = FitMainGeometry(saved, area, frame, kMinWindowWidth);
    move(int(g.left / t), int(g.top / t));
    // The size never falls below the minimum width or 100 pixels of height.
    resize(std::max(int(g.width / t), Px(kMinWindowWidth)), std::max(int(g.height / t), 100));
}

void frmMain::closeEvent(QCloseEvent* e) {
    // Once Unload has run, the window closes without asking again.
    if (!unloaded_ && !QueryCloseMainWindow()) {
        e->ignore();
        return;
    }
    Unload();
    e->accept();
}

// unloaded_ makes Unload run only once. The port is closed before the other visible top-level
// windows are closed, in reverse order.
void frmMain::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    CloseCommPort();
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (*it != this && (*it)->isVisible()) (*it)->close();
    // The geometry is written only when the window is not minimized.
    if (!isMinimized()) {
        QSettings s(MainSettingsApplication(), MainSettingsApplication());
        MainGeometry g;
        g.left = pos().x() * double(kTwipsPerPixel);
        g.top = pos().y() * double(kTwipsPerPixel);
        g.width = width() * double(kTwipsPerPixel);
        g.height = height() * double(kTwipsPerPixel);
        WriteMainGeometry(s, g);
    }
    // A view-flag file that cannot be written does not stop the unload; the
    // user's decimal separator is never changed on this system.
    WriteViewFlagsFile(ViewFlags);
}

frmMain* MainWindow() {
    // Creates the window on first use. The constructor stores it in g_main.
    if (!g_main) new frmMain();
    return g_main;
}

void ShowMainWindow() {
    frmMain* w = MainWindow();
    // The window is deleted when closed. Its destructor then clears g_main and the installed
    // views. The Qt UI uses the window as the parent of its dialogs.
    w->setAttribute(Qt::WA_DeleteOnClose);
    platform::TheQtUi().SetParentWindow(w);
    w->show();
}

void InstallMainWindowHooks() {
    // The port settings, progress and "Check By PC Time" windows that the
    // radio commands open.
    RegisterRadioLinkForms(platform::TheQtUi());
    // A language change reloads the window only if it exists.
    OnLanguageChanged = [] {
        if (g_main) g_main->Form_ReLoad();
    };
}
