#pragma once
// The main window: menus, toolbar, status bar, the navigation tree on the left
// and the twenty list grids on the right, one visible at a time.
#include <QMainWindow>
#include <QString>
#include <array>
#include <map>

#include "mainwindow/gridlayout.h"

class QAction;
class QPoint;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTableView;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class GridModel;
class MainViewEvents;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Texts, grids, tree and grid contents again after a language change.
    void Form_ReLoad();
    // Caption and every grid from the current data.
    void ShowListByData();
    void ReShow_GridData(int grid);
    void ShowGridRow(int grid, int row);
    // Makes grid g the visible one.
    void ShowGrid(int g);
    // Rows of the grid visible from its top row; 0 when all are visible.
    int GetVisibleRowCount(int grid) const;
    // Lays out tree and grids with the splitter at x (twips); returns the
    // clamped position.
    int SizeControls(int x);

    // For tests and the other window parts.
    QAction* Action(const QString& name) const;
    QMenu* Menu(const QString& name) const;
    QTreeWidget* Tree() const { return tvTreeView; }
    // The tree node with the key ("N22" ...), null when the tree has none.
    QTreeWidgetItem* TreeNode(const QString& key) const;
    QTableView* Grid(int g) const { return MSFlexGrid1[g]; }
    GridModel* Model(int g) const { return models_[g]; }
    QToolBar* ToolBar() const { return tbToolBar; }
    QSplitter* Splitter() const { return splitter_; }
    int ZoneVisibleRows() const { return zoneVisibleRows_; }
    int SplitterPosition() const { return splitterX_; }
    // Filter of the data-file dialogs: text 99116 and "(*.rdt)".
    QString FileFilter() const { return fileFilter_; }
    // Applies the row-label and column rules of the contact grid again.
    void ApplyContactColumns();
    // The 1-based current row of grid g (1 when the grid has none yet).
    long CurrentRow(int g) const;
    // Makes `row` the current row of grid g, selected from the current column
    // to the last.
    void SelectGridRow(int g, long row);
    // Zone moves of the toolbar on the zone grid's current row.
    void MoveZoneUp();
    void MoveZoneDown();
    void ScrollZoneRowIntoView();
    // The public command that the tree's radio-information node also runs.
    void ReadRMGDataFromRadio();

    // Grid events.
    void MSFlexGrid1_DblClick(int g);
    // Right button at (x, y) of grid g's viewport: the row menu, shown only
    // for a data row. Returns whether the menu was shown; it is not executed
    // when `exec` is false (tests inspect the items).
    bool MSFlexGrid1_MouseDown(int g, const QPoint& pos, bool exec = true);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private slots:
    void tvTreeView_NodeClick(QTreeWidgetItem* item);
    void MnuHelpAbout_Click();
    void MnuViewToolBar_Click();
    void MnuViewStatusBar_Click();
    void mnuFileExit_Click();
    void MnuToolExtended_Click();
    void SplitterMoved(int pos, int index);

private:
    void BuildMenus();
    void ConnectCommands();
    int GridOf(QObject* o) const;
    void BuildToolBar();
    void ApplyTexts();
    void InitGridTables();
    void LoadShowTree();
    void SetGridWidths(int g);
    void FitLastColumn(int g);
    void RestoreGeometry();
    void Unload();
    QAction* AddItem(QMenu* menu, const char* name, long textId);

    QTreeWidget* tvTreeView = nullptr;
    QToolBar* tbToolBar = nullptr;
    QSplitter* splitter_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    std::array<QTableView*, kGridCount> MSFlexGrid1{};
    std::array<GridModel*, kGridCount> models_{};
    std::map<QString, QAction*> actions_;
    std::map<QString, long> textIds_;  // action or menu name -> text id
    std::map<QString, QMenu*> menus_;
    MainViewEvents* views_ = nullptr;
    int zoneVisibleRows_ = 0;
    int splitterX_ = 2760;  // the tree's width, twips
    bool unloaded_ = false;
    QString fileFilter_;
};

// The one main window, created on first use.
frmMain* MainWindow();
// Start-up's hand-over: creates the window, fills it and shows it.
void ShowMainWindow();
// Registers the windows the radio commands open and connects the window to
// the language dialog (Form_ReLoad after a change). The program's entry calls
// it before start-up runs.
void InstallMainWindowHooks();
