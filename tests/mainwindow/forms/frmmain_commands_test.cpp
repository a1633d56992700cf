// The main window's commands driven through its menus, toolbar, grids and
// keys, with scripted answers.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <set>

#include "common/featureflags.h"
#include "common/language.h"
#include "data/band.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "data/fileimage.h"
#include "data/gridstate.h"
#include "mainwindow/commands.h"
#include "listio/forms/frm_listfiles.h"
#include "mainwindow/forms/frmmain.h"
#include "mainwindow/forms/gridmodel.h"
#include "mainwindow/mwstate.h"
#include "platform/forms/qtui.h"
#include "platform/locale.h"
#include "radiolink/commstate.h"
#include "signalling/forms/frm5tone.h"
#include "signalling/forms/signallingforms.h"
#include "modals.h"
#include "testenv.h"

namespace {

// Each test builds a real frmMain; SetUp points QSettings at a temporary folder, writes the short
// texts the checks compare, sets language 1, clears InitExtFlags, turns every ViewFlags entry on
// and replaces the radio job starter with one that records job types and reports success.
class CommandsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        home.writeLanguage("english.ini",
                           "[OTHER]\n99106=WRITE?\n99112=NEW?\n99116=Data files\n99125=IS EMPTY\n12001=IDS\n"
                           "12002=ZONES\n29401=Copy\n29402=Cut\n29403=Paste\n29404=Delete\n[MSG]\n9001=SAVE-FIRST?\n");
        SetLanguage(1);
        InitExtFlags.fill(0);
        for (int& f : ViewFlags) f = 1;
        testenv::FreshProgramState();
        RadioJobStarter = [this](int job) {
            jobs.push_back(job);
            return true;
        };
    }
    void TearDown() override {
        // TearDown drops the recording starter, the running-job mark and the locale override, and
        // restores default data with InitAllData.
        RadioJobStarter = nullptr;
        TransferType = 0;
        platform::SetLocaleOverride(std::nullopt);
        InitAllData();
    }
    // The point of a cell in the grid's viewport.
    static QPoint CellPoint(QTableView* v, int row, int col) {
        // Grid rows count from 1 while view rows count from 0, hence row - 1; the 2-pixel offset
        // lands inside the cell past its border.
        return {v->columnViewportPosition(col) + 2, v->rowViewportPosition(row - 1) + 2};
    }

    QTemporaryDir settingsDir;
    testenv::TempHome home;
    testenv::ScriptedUi ui;
    std::vector<int> jobs;
};

TEST_F(CommandsWindow, ShortcutsAndToolbarRunTheFileCommands) {
    frmMain w;
    // The three file commands carry the standard shortcuts.
    EXPECT_EQ(w.Action("mnuFileNew")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(w.Action("mnuFileOpen")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(w.Action("mnuFileSave")->shortcut(), QKeySequence("Ctrl+S"));
    Data.CHTable[100].Used = 1;
    // Copying the data into FileImage makes it unmodified, so New asks only NEW?.
    FileImage = Data;

    ui.answer(platform::MsgAnswer::Cancel);
    // Toolbar and menu actions run the same command: Cancel at the toolbar keeps the data, Ok at
    // the menu resets it.
    w.Action("TNewFile")->trigger();
    EXPECT_EQ(ui.texts(), QStringList{"NEW?"});
    EXPECT_EQ(Data.CHTable[100].Used, 1);

    ui.answer(platform::MsgAnswer::Ok);
    w.Action("mnuFileNew")->trigger();
    EXPECT_EQ(Data.CHTable[100].Used, 0);
    EXPECT_EQ(DataFilePath, "new.rdt");

    // Untitled data: Save proposes "new.rdt" with the data-file filter.
    w.Action("TSaveFile")->trigger();
    EXPECT_EQ(ui.fileDialogs, QStringList{"new.rdt"});
    // The filter joins the 99116 text with the *.rdt pattern.
    EXPECT_EQ(w.FileFilter(), "Data files (*.rdt)");
}

TEST_F(CommandsWindow, WriteFromTheToolbarStopsAtTheFirstFailedCheck) {
    frmMain w;
    ui.answer(platform::MsgAnswer::Ok);
    // The default data has no person, so the write stops at IDS; with a person and no zones it
    // stops at ZONES, which shows the default contacts pass their check.
    w.Action("TCommWrite")->trigger();
    EXPECT_EQ(ui.texts(), (QStringList{"WRITE?", "IDS IS EMPTY"}));
    EXPECT_EQ(TransferType, 0);

    ui.shown.clear();
    Data.PersonTable[0].Used = 1;
    for (auto& z : Data.ZoneTable) z.Used = 0;
    ui.answer(platform::MsgAnswer::Ok);
    w.Action("MnuProWrite")->trigger();
    EXPECT_EQ(ui.texts(), (QStringList{"WRITE?", "ZONES IS EMPTY"}));

    ui.shown.clear();
    // Cancel at WRITE? ends the command with no check message and no job.
    ui.answer(platform::MsgAnswer::Cancel);
    w.Action("MnuProWrite")->trigger();
    EXPECT_EQ(ui.texts(), QStringList{"WRITE?"});
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(TransferType, 0);
}

TEST_F(CommandsWindow, RowMenuEnablesItsItemsForTheRowUnderThePointer) {
    frmMain w;
    w.resize(900, 600);
    w.show();
    Data.CHTable[0].Used = 1;
    QTableView* grid = w.Grid(0);
    // A press on row 1 returns true and makes that row current; its menu offers copy, cut and
    // delete, and paste stays off because nothing was copied.
    ASSERT_TRUE(w.MSFlexGrid1_MouseDown(0, CellPoint(grid, 1, 2), false));
    EXPECT_EQ(w.CurrentRow(0), 1);
    EXPECT_TRUE(w.Action("MnuLECopy")->isEnabled());
    EXPECT_TRUE(w.Action("MnuLECut")->isEnabled());
    EXPECT_FALSE(w.Action("MnuLEPaste")->isEnabled());
    EXPECT_TRUE(w.Action("MnuLEDelete")->isEnabled());
    // The item text carries a tab and the shortcut, so the menu shows the key.
    EXPECT_TRUE(w.Action("MnuLECopy")->text().endsWith("\tCtrl+C"));
    // Below the last row there is no data row.
    EXPECT_FALSE(w.MSFlexGrid1_MouseDown(0, QPoint(5, -5), false));

    // The only group contact cannot be deleted.
    w.ShowGrid(5);
    for (auto& c : Data.ContactTable) c.Used = 0;
    Data.ContactTable[0].Used = 1;
    Data.ContactTable[0].CallType = 1;
    ASSERT_TRUE(w.MSFlexGrid1_MouseDown(5, CellPoint(w.Grid(5), 1, 1), false));
    EXPECT_FALSE(w.Action("MnuLEDelete")->isEnabled());
    EXPECT_FALSE(w.Action("MnuLECopy")->isEnabled());
}

TEST_F(CommandsWindow, CtrlCThenCtrlVOntoThreeRowsGivesThreeUniqueNames) {
    frmMain w;
    w.resize(900, 600);
    w.show();
    Data.CHTable[0].Used = 1;
    Data.CHTable[0].Name = QStringLiteral("Alpha");
    QTableView* grid = w.Grid(0);
    // QTest key clicks reach the grid's own key handling; view rows 0, 3, 4 and 5 are grid rows 1,
    // 4, 5 and 6, which hold records 0, 3, 4 and 5.
    grid->setCurrentIndex(w.Model(0)->index(0, 1));
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    for (int row : {4, 5, 6}) {
        grid->setCurrentIndex(w.Model(0)->index(row - 1, 1));
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    }
    std::set<QString> names;
    for (int r : {3, 4, 5}) {
        EXPECT_EQ(Data.CHTable[r].Used, 1);
        names.insert(Data.CHTable[r].Name.raw().trimmed());
        // CellText counts rows from 1, so record r shows at r + 1; a non-empty cell shows each
        // pasted row was redrawn.
        EXPECT_EQ(w.Model(0)->CellText(r + 1, 1).isEmpty(), false) << r;  // redrawn row shows the record
    }
    EXPECT_EQ(names.size(), 3u);
    // None of the copies keeps the name Alpha.
    EXPECT_FALSE(names.count("Alpha"));

    // Delete through the key.
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(Data.CHTable[5].Used, 0);
}

TEST_F(CommandsWindow, EnterAndDoubleClickOpenTheListEditor) {
    frmMain w;
    w.resize(900, 600);
    w.show();
    QTableView* grid = w.Grid(0);
    // View row 4, column 2 opens the channel editor on record 5 with column 2; on the zone grid a
    // double click on view row 1 opens record 2.
    grid->setCurrentIndex(w.Model(0)->index(4, 2));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(ui.formsShown, QStringList{"Frm_X_CH"});
    EXPECT_EQ(EditRecordNo[0], 5);
    EXPECT_EQ(EditColumnNo[0], 2);
    w.ShowGrid(2);
    w.Grid(2)->setCurrentIndex(w.Model(2)->index(1, 1));
    w.MSFlexGrid1_DblClick(2);
    EXPECT_EQ(ui.formsShown.last(), "Frm_X_Zone");
    EXPECT_EQ(EditRecordNo[2], 2);
}

TEST_F(CommandsWindow, EnterAndDoubleClickOpenTheRoamingGroupAndEncryptionEditors) {
    frmMain w;
    w.resize(900, 600);
    w.show();
    const std::pair<int, const char*> editors[] = {
        {6, "Frm_X_RomaZone"}, {7, "Frm_X_WanderCH"}, {15, "Frm_X_GCall"}, {16, "Frm_X_EMG_Code1"},
        {19, "Frm_X_EMG_Code"}};
    // Enter and the double click each open the same form, so it appears twice; view row 2 sets
    // record 3.
    for (auto [g, form] : editors) {
        w.ShowGrid(g);
        ui.formsShown.clear();
        w.Grid(g)->setCurrentIndex(w.Model(g)->index(2, 1));
        QTest::keyClick(w.Grid(g), Qt::Key_Return);
        w.MSFlexGrid1_DblClick(g);
        EXPECT_EQ(ui.formsShown, QStringList({form, form})) << g;
        EXPECT_EQ(EditRecordNo[static_cast<size_t>(g)], 3) << g;
    }
    w.ShowGrid(18);  // the repeater offsets open nothing
    ui.formsShown.clear();
    w.Grid(18)->setCurrentIndex(w.Model(18)->index(2, 1));
    QTest::keyClick(w.Grid(18), Qt::Key_Return);
    w.MSFlexGrid1_DblClick(18);
    EXPECT_TRUE(ui.formsShown.isEmpty());
}

TEST_F(CommandsWindow, ZoneButtonsMoveTheZoneAndKeepItInView) {
    frmMain w;
    w.resize(900, 260);  // only a few zone rows fit
    w.show();
    // Sixteen used zones named Z1 to Z16 with entry numbers 1 to 16 fill the zone grid.
    for (int z = 0; z < 16; ++z) {
        Data.ZoneTable[z].Used = 1;
        Data.ZoneTable[z].EntryNo = static_cast<int16_t>(z + 1);
        Data.ZoneTable[z].Name = QString("Z%1").arg(z + 1);
    }
    w.ShowGrid(2);
    QTableView* grid = w.Grid(2);
    grid->setCurrentIndex(w.Model(2)->index(2, 1));
    // T_Up on view row 2 (Z3) moves it to row 2; the entry number stays with the slot, and the
    // selection spans the row up to its last column.
    w.Action("T_Up")->trigger();
    EXPECT_EQ(w.CurrentRow(2), 2);
    EXPECT_EQ(Data.ZoneTable[1].Name.raw().trimmed(), "Z3");
    EXPECT_EQ(Data.ZoneTable[1].EntryNo, 2);
    EXPECT_TRUE(grid->selectionModel()->isSelected(w.Model(2)->index(1, w.Model(2)->columnCount() - 1)));

    // Walk zone 2 down to the last row: it stays visible all the way.
    for (int i = 0; i < 14; ++i) w.Action("T_Down")->trigger();
    EXPECT_EQ(w.CurrentRow(2), 16);
    const int y = grid->rowViewportPosition(15);
    EXPECT_GE(y, 0);
    EXPECT_LE(y + grid->rowHeight(15), grid->viewport()->height());
    w.Action("T_Down")->trigger();  // the last row does not move
    EXPECT_EQ(w.CurrentRow(2), 16);
    // Z3 ends in the last slot.
    EXPECT_EQ(Data.ZoneTable[15].Name.raw().trimmed(), "Z3");
}

TEST_F(CommandsWindow, ExtendedFunctionsApplyTheContactColumns) {
    frmMain w;
    // With flag 0 set, contact column 4 shows; the Extended handler clears every flag, and the
    // window hides columns 4, 6, 7, 8 and 9 once the form closes.
    InitExtFlags[0] = 1;
    w.ApplyContactColumns();
    EXPECT_FALSE(w.Grid(5)->isColumnHidden(4));
    ui.onForm("Frm_Extended", [] {
        InitExtFlags.fill(0);
        return 1;
    });
    w.Action("MnuToolExtended")->trigger();
    EXPECT_EQ(ui.formsShown, QStringList{"Frm_Extended"});
    for (int c : {4, 6, 7, 8, 9}) EXPECT_TRUE(w.Grid(5)->isColumnHidden(c)) << c;
}

TEST_F(CommandsWindow, BootPictureAndFactoryExportEntriesOpenTheirWindows) {
    // FactoryTestMode -1 shows the automatic test entry; the inner scope ends the first window
    // before a second is built with mode 0, where the entry is hidden.
    FactoryTestMode = -1;
    {
        frmMain w;
        EXPECT_TRUE(w.Action("MnuHelpAutoTest")->isVisible());
        w.Action("MnuHelpAutoTest")->trigger();
        w.Action("MnuToolBootImage")->trigger();
        // The test entry and the boot picture entry open their forms in call order.
        EXPECT_EQ(ui.formsShown, (QStringList{"Frm_AutoTest", "Frm_Pic"}));
    }
    FactoryTestMode = 0;
    frmMain w;
    EXPECT_FALSE(w.Action("MnuHelpAutoTest")->isVisible());
}

// The optional settings entry lives in the hidden edit menu and still works.
TEST_F(CommandsWindow, OptionalSettingsEntryOpensItsDialog) {
    frmMain w;
    // The settings action is enabled and opens Frm_Opt although its parent, the edit menu, is
    // hidden.
    QAction* a = w.Action("MnuViewSetMode");
    EXPECT_TRUE(a->isEnabled());
    a->trigger();
    EXPECT_EQ(ui.formsShown, QStringList{"Frm_Opt"});
    QMenu* edit = w.findChild<QMenu*>("mnuEdit");
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->menuAction()->isVisible());
    EXPECT_EQ(a->parent(), edit);
}

TEST_F(CommandsWindow, CommandsWithATargetAreEnabled) {
    frmMain w;
    // Each listed action is enabled on a fresh window.
    for (const char* name : {"mnuFileNew", "mnuProRead", "MnuProWrite", "MnuSetInit", "MnuToolExtended", "TCommPort",
                             "MnuToolDefaultCH", "MnuToolIn", "MnuToolOut"})
        EXPECT_TRUE(w.Action(name)->isEnabled()) << name;
}

// Tree leaves 23 and 24 and the hidden menu's DTMF and 2-tone actions open
// the registered dialogs modally; the menu holding the actions stays hidden.
TEST_F(CommandsWindow, SignallingLeavesAndActionsOpenTheirDialogs) {
    home.writeLanguage("english.ini", "[OTHER]\n13002=Signalling\n12023=2-Tone\n12024=DTMF\n");
    // A real QtUi with the signalling forms registered replaces the scripted UI, so ModalsOpenedBy
    // can collect the modal dialogs each call opens.
    platform::QtUi qui;
    RegisterSignallingForms(qui);
    platform::SetUi(&qui);
    frmMain w;
    EXPECT_FALSE(w.Menu("mnuEdit")->menuAction()->isVisible());
    ASSERT_NE(w.TreeNode("N23"), nullptr);
    ASSERT_NE(w.TreeNode("N24"), nullptr);
    QStringList opened;
    // Emitting itemClicked directly drives the tree as a click on leaf N23 would.
    opened << testenv::ModalsOpenedBy([&] { w.Tree()->itemClicked(w.TreeNode("N23"), 0); });
    opened << testenv::ModalsOpenedBy([&] { w.Tree()->itemClicked(w.TreeNode("N24"), 0); });
    opened << testenv::ModalsOpenedBy([&] { w.Action("MnuView2Tone")->trigger(); });
    opened << testenv::ModalsOpenedBy([&] { w.Action("MnuViewDTMF")->trigger(); });
    // The scripted UI goes back before the checks, so the rest of the test runs against it.
    platform::SetUi(&ui);
    EXPECT_EQ(opened, QStringList({"Frm2Tone", "FrmDTMF", "Frm2Tone", "FrmDTMF"}));
    // Opening the dialogs did not make the edit menu visible.
    EXPECT_FALSE(w.Menu("mnuEdit")->menuAction()->isVisible());
}

TEST_F(CommandsWindow, ToolsMenuOpensTheListFileWindows) {
    frmMain w;
    w.Action("MnuToolOut")->trigger();
    EXPECT_EQ(ui.formsShown, QStringList{"Frm_Export"});
    w.Action("MnuToolIn")->trigger();
    Frm_Import* im = Frm_Import::Instance();
    ASSERT_NE(im, nullptr);
    EXPECT_TRUE(im->isVisible());
    EXPECT_FALSE(im->isModal());
    w.Action("MnuToolIn")->trigger();  // the same window again
    EXPECT_EQ(Frm_Import::Instance(), im);
    im->close();
}

// The 5-tone dialog: tree leaf 22 opens it through the window services, and
// so does the Edit menu's entry, which stays out of sight with its menu.
TEST_F(CommandsWindow, FiveToneLeafAndMenuEntryOpenTheDialog) {
    home.writeLanguage("english.ini", "[OTHER]\n12022=5-Tone\n");
    FiveToneSet& f = Data.SettingsData.FiveToneSet;
    // An own ID and two two-digit codes in use; channel 0 points at the second code.
    f.OwnId = "12345";
    for (int k : {0, 1}) {
        f.Codes[k].Used = 1;
        f.Codes[k].Code = k == 0 ? "11" : "22";
        f.Codes[k].CodeLength = 2;
    }
    Data.CHTable[0].Used = 1;
    Data.CHTable[0].FiveToneCode = 1;  // code 2
    frmMain w;
    EXPECT_FALSE(w.Menu("mnuEdit")->menuAction()->isVisible());
    // The action and a direct call each open Frm5Tone through the scripted UI.
    w.Action("MnuView5Tone")->trigger();
    MnuView5Tone_Click();
    EXPECT_EQ(ui.formsShown, QStringList({"Frm5Tone", "Frm5Tone"}));

    // With the real QtUi the leaf opens the dialog modally, so the click blocks until the dialog
    // closes.
    platform::QtUi qt;
    RegisterSignallingForms(qt);
    platform::SetUi(&qt);
    QTreeWidgetItem* leaf = w.TreeNode("N22");
    ASSERT_NE(leaf, nullptr);
    bool opened = false;
    // The zero-delay timer fires inside the dialog's event loop; it empties code 2, clears Text3
    // and presses OK, which closes the dialog and lets itemClicked return.
    QTimer::singleShot(0, [&opened] {
        auto* d = qobject_cast<Frm5Tone*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        opened = true;
        d->logic().EnterCell(2, 2);  // the user empties code 2 in the grid
        d->Refresh();
        d->Text3->clear();
        d->CommandOK->click();
    });
    w.Tree()->itemClicked(leaf, 0);
    platform::SetUi(&ui);
    EXPECT_TRUE(opened);
    // Emptying code 2 in the grid marks it unused.
    EXPECT_EQ(Data.SettingsData.FiveToneSet.Codes[1].Used, 0);
    EXPECT_EQ(Data.CHTable[0].FiveToneCode, 0);  // moved to the first code in use
}

}  // namespace
