// The main window as a user sees it: captions, tree, grids, zone buttons,
// the close prompt, geometry and the About box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include "common/featureflags.h"
#include "common/langtext.h"
#include "common/language.h"
#include "data/band.h"
#include "data/dataset.h"
#include "data/gridstate.h"
#include "mainwindow/forms/frmabout.h"
#include "mainwindow/forms/frmmain.h"
#include "mainwindow/forms/gridmodel.h"
#include "mainwindow/mwstate.h"
#include "radiolink/commstate.h"
#include "testenv.h"

namespace {

// Each test starts from freshly reset program-wide state (working data, file image, file path,
// band text, feature flags, grid state, view flags and language), so one test's edits cannot leak
// into the next.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // QSettings user scope is pointed at the temporary directory for both native and INI
        // formats. Geometry written on close therefore lands there, and the QSettings("TQ-58",
        // "TQ-58") read in ClosePromptAndUnload finds it.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        Data = DataSet();
        FileImage = DataSet();
        // These two values make up the window caption, so StartsOnTheChannelGridWithCaptionAndTree
        // expects exactly "new.rdt" and "UHF{400 - 480 MHz}" in the title.
        DataFilePath = "new.rdt";
        BandText = "UHF{400 - 480 MHz}";
        InitExtFlags.fill(0);
        ResetGridState();
        // Every view flag starts at 1. ClosePromptAndUnload then clears ViewFlags[3] and expects
        // the fourth 16-bit pair in Setting.ini to change from 01 00 to 00 00.
        for (int& f : ViewFlags) f = 1;
        SetLanguage(1);
    }
    QTemporaryDir settingsDir;
};

// Every caption a user can see, with its owner's name, for the shipped files.
QStringList EmptyCaptions(frmMain& w) {
    // Collects a name for each visible caption that has no text, so an empty list means every
    // checked caption is filled.
    QStringList empty;
    if (w.windowTitle().isEmpty()) empty << "title";
    for (QAction* m : w.menuBar()->actions()) {
        // A hidden top-level menu is skipped together with all its items.
        if (!m->isVisible()) continue;
        // An empty menu title is reported under the object name of the menu it opens.
        if (m->text().isEmpty()) empty << "menu " + m->menu()->objectName();
        for (QAction* a : m->menu()->actions())
            if (a->isVisible() && !a->isSeparator() && a->text().isEmpty()) empty << a->objectName();
    }
    for (QAction* a : w.ToolBar()->actions())
        if (!a->isSeparator() && a->objectName() != "TCommPort" && a->toolTip().isEmpty()) empty << a->objectName();
    QTreeWidgetItemIterator it(w.Tree());
    for (; *it; ++it)
        if ((*it)->text(0).isEmpty()) empty << (*it)->data(0, Qt::UserRole).toString();
    for (int g = 0; g < kGridCount; ++g) {
        GridModel* m = w.Model(g);
        // The loop stops before the last column. Hidden columns, such as the zero-width name
        // column 8 of grid 0, are not checked either.
        for (int c = 0; c < m->columnCount() - 1; ++c)
            if (!w.Grid(g)->isColumnHidden(c) && m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty())
                empty << QString("grid %1 column %2").arg(g).arg(c);
    }
    // The About box is built with the window as its parent and checked in the same pass. Labels
    // that show a pixmap are exempt from the text check.
    frmAbout about(&w);
    for (QWidget* c : about.findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(c); l && l->pixmap().isNull() && l->text().isEmpty()) empty << l->objectName();
        if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->text().isEmpty()) empty << "about button";
    }
    if (about.windowTitle().isEmpty()) empty << "about title";
    return empty;
}

TEST_F(MainWindowTest, ShippedLanguageFilesLeaveNoVisibleCaptionEmpty) {
    testenv::TempHome home(true);
    InitExtFlags[9] = 1;  // the APRS leaf too
    // The language is set before each window is built, and each language gets a new window, so the
    // captions checked are the ones read at construction.
    for (int lang : {1, 2, 3}) {
        SetLanguage(lang);
        frmMain w;
        EXPECT_EQ(EmptyCaptions(w), QStringList()) << "language " << lang;
    }
}

TEST_F(MainWindowTest, StartsOnTheChannelGridWithCaptionAndTree) {
    testenv::TempHome home;
    // Only these texts exist. 12026 lets leaf N26 appear, while N21 stays absent because 12021 is
    // not given, matching the tree plan rule that an optional leaf needs its text.
    home.writeLanguage("english.ini", "[OTHER]\n2012=File\n12000=Channels\n13000=Common\n12026=Alarm\n");
    Data.CHTable[0].Used = 1;
    Data.CHTable[0].RxFreq = 400.125;
    frmMain w;
    EXPECT_EQ(w.windowTitle(), "TQ-58[TQ-58:UHF{400 - 480 MHz}][File:new.rdt]");
    GridModel* ch = w.Model(0);
    // The model exposes 256 rows, one less than the grid spec's 257. Cells are addressed by
    // 1-based row, so rows 1 to 256 carry the labels "1" to "256".
    EXPECT_EQ(ch->rowCount(), 256);
    EXPECT_EQ(ch->CellText(1, 0), "1");
    EXPECT_EQ(ch->CellText(256, 0), "256");
    // 400.125 is shown with five decimals as "400.12500". Channel 2 is not in use, so its
    // frequency cell below is empty.
    EXPECT_EQ(ch->CellText(1, 1), "400.12500");
    EXPECT_EQ(ch->CellText(2, 1), "");
    // Grid 0, the channel grid, is the one shown at start.
    EXPECT_EQ(EditListIndex, 0);
    EXPECT_TRUE(w.Grid(0)->isColumnHidden(8));  // the name column is 0 wide
    EXPECT_EQ(w.Tree()->topLevelItem(0)->text(0), "TQ-58");
    // Grid leaves stay without text; other leaves only with one.
    ASSERT_NE(w.TreeNode("N5"), nullptr);
    EXPECT_EQ(w.TreeNode("N5")->text(0), "");
    EXPECT_NE(w.TreeNode("N26"), nullptr);
    EXPECT_EQ(w.TreeNode("N21"), nullptr);
    // The zone up and down buttons stay hidden while a grid other than the zone grid is shown.
    EXPECT_FALSE(w.Action("T_Up")->isVisible());
}

TEST_F(MainWindowTest, TreeSwitchesGridsAndZoneButtons) {
    testenv::TempHome home;
    // ScriptedUi records the forms and messages that would be shown, and supplies the answers to
    // prompts.
    testenv::ScriptedUi ui;
    home.writeLanguage("english.ini", "[OTHER]\n12021=Options\n12030=Keys\n");
    frmMain w;
    // The window is shown and the test waits for it to be exposed, because the isVisible checks
    // below only hold for a window on screen.
    w.resize(900, 600);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Emitting itemClicked directly drives the same handler that a mouse click on the tree would.
    w.Tree()->itemClicked(w.TreeNode("N2"), 0);
    EXPECT_EQ(EditListIndex, 2);
    EXPECT_TRUE(w.Grid(2)->isVisible());
    EXPECT_FALSE(w.Grid(0)->isVisible());
    EXPECT_TRUE(w.Action("T_Up")->isVisible());
    EXPECT_TRUE(w.Action("T_Down")->isVisible());
    EXPECT_TRUE(w.Action("TZoneSeparator")->isVisible());
    // A return of 0 means no row limit is needed. It follows VisibleRowCount, which returns 0 when
    // every row fits.
    EXPECT_EQ(w.ZoneVisibleRows(), 0);  // all sixteen zones fit

    w.Tree()->itemClicked(w.TreeNode("N30"), 0);
    // N30 switches to grid 19, the encryption key grid, and the zone buttons are hidden again.
    EXPECT_EQ(EditListIndex, 19);
    EXPECT_FALSE(w.Action("T_Up")->isVisible());
    w.Tree()->itemClicked(w.TreeNode("NP"), 0);
    // NP is a parent node: clicking it maps to no action, so EditListIndex stays at 19.
    EXPECT_EQ(EditListIndex, 19);
    w.Tree()->itemClicked(w.TreeNode("N21"), 0);
    // N21 opens the Frm_Opt form instead of switching grids. It exists only because text 12021 was
    // written above.
    EXPECT_EQ(ui.formsShown, QStringList({"Frm_Opt"}));
}

TEST_F(MainWindowTest, ContactColumnsFollowFeatureFlags) {
    testenv::TempHome home;
    frmMain w;
    // With no feature flags set, ContactColumnWidths gives {1200,1800,3600,0,1200,0,0,0,0} for
    // columns 1 to 9. Column 4 and columns 6 to 9 are therefore zero-wide and hidden, while column
    // 5 (1200) shows.
    for (int c : {4, 6, 7, 8, 9}) EXPECT_TRUE(w.Grid(5)->isColumnHidden(c)) << c;
    EXPECT_FALSE(w.Grid(5)->isColumnHidden(5));
    InitExtFlags[0] = 1;
    // The window does not watch InitExtFlags, so ApplyContactColumns must be called after a
    // change. Flag 0 gives column 4 a width of 3500 twips, which is 3500 / 15 = 233 pixels at 15
    // twips per pixel.
    w.ApplyContactColumns();
    EXPECT_FALSE(w.Grid(5)->isColumnHidden(4));
    EXPECT_EQ(w.Grid(5)->columnWidth(4), 3500 / 15);
}

TEST_F(MainWindowTest, RedrawRequestsReachTheGrid) {
    testenv::TempHome home;
    frmMain w;
    GridModel* m = w.Model(1);
    EXPECT_EQ(m->CellText(3, 1), "");
    Data.PersonTable[2].Used = 1;
    Data.PersonTable[2].RadioId = 777;
    int changes = 0;
    QObject::connect(m, &GridModel::dataChanged, [&changes] { ++changes; });
    // platform::Views() routes redraw requests to this window. Grid row 3 maps to PersonTable[2],
    // and redrawing it raises exactly one dataChanged signal and re-reads the radio ID.
    platform::Views().ShowGridRow(1, 3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(m->CellText(3, 1), "777");
    DataFilePath = "/tmp/a.rdt";
    // A full redraw also rebuilds the caption from the new DataFilePath.
    platform::Views().ShowListByData();
    EXPECT_TRUE(w.windowTitle().endsWith(":/tmp/a.rdt]"));
}

TEST_F(MainWindowTest, ClosePromptAndUnload) {
    testenv::TempHome home;
    // Setting.ini holds eight bytes of view flags followed by other data. Only the first eight
    // bytes are rewritten on close, so the "KEEP" tail must survive.
    home.write("Setting.ini", QByteArray("\x01\x00\x01\x00\x01\x00\x01\x00KEEP", 12));
    home.writeLanguage("english.ini", "[MSG]\n9001=SAVE?\n");
    testenv::ScriptedUi ui;
    Data.CHTable[0].Used = 1;  // modified data
    {
        frmMain w;
        w.show();
        ui.answer(platform::MsgAnswer::Cancel);
        // Cancel vetoes the close event, so the window stays visible.
        EXPECT_FALSE(w.close());
        EXPECT_TRUE(w.isVisible());
        ui.answer(platform::MsgAnswer::Yes);  // saving is not possible yet: stays open
        EXPECT_FALSE(w.close());
        ui.answer(platform::MsgAnswer::No);
        // 700 × 500 pixels become 10500 × 7500 twips at 15 twips per pixel, which are the values
        // checked in the settings below.
        w.move(30, 45);
        w.resize(700, 500);
        ViewFlags[3] = 0;
        EXPECT_TRUE(w.close());
        // Three prompts were shown, one per close attempt, including the attempt that closed.
        EXPECT_EQ(ui.shown.size(), 3u);
        EXPECT_EQ(ui.shown[0].text, "SAVE?");
    }
    // Each flag is stored as a 16-bit little-endian value. ViewFlags[3] = 0 turns bytes 6 and 7
    // into 00 00.
    EXPECT_EQ(home.read("Setting.ini"), QByteArray("\x01\x00\x01\x00\x01\x00\x00\x00KEEP", 12));
    QSettings s("TQ-58", "TQ-58");
    EXPECT_EQ(s.value("Settings/MainWidth").toString(), "10500");
    EXPECT_EQ(s.value("Settings/MainHeight").toString(), "7500");
    // The next start opens where the last one ended.
    Data = DataSet();
    frmMain again;
    // The stored 10500 × 7500 twips come back as 700 × 500 pixels.
    EXPECT_EQ(again.size(), QSize(700, 500));
    // A geometry saved on a larger screen is fitted to this one's usable area.
    s.setValue("Settings/MainWidth", "36000");
    s.setValue("Settings/MainHeight", "22500");
    s.sync();
    frmMain fitted;
    const QRect avail = QApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(avail.contains(fitted.geometry())) << fitted.geometry().width() << "x" << fitted.geometry().height();
    // Requiring more than half the usable height checks that the window was fitted to the area
    // rather than dropped to a small size.
    EXPECT_GT(fitted.height(), avail.height() / 2);
}

// OK and Escape both store the checkbox into CommLogOn (unticked becomes 0, ticked becomes -1);
// reject() does not.
TEST_F(MainWindowTest, AboutBoxStoresTheLogSwitchOnOkAndEsc) {
    testenv::TempHome home;
    testenv::ScriptedUi ui;
    // Starting at -1 makes the change to 0 after OK visible.
    CommLogOn = -1;
    {
        frmAbout box;
        box.cmdOK->click();  // unticked: the log goes off
    }
    EXPECT_EQ(CommLogOn, 0);
    {
        frmAbout box;
        box.Check1->setChecked(true);
        box.show();
        // CommLogOn is 0 at this point, so reading -1 afterwards proves that Escape with the box
        // ticked stored the switch.
        QTest::keyClick(&box, Qt::Key_Escape);
    }
    EXPECT_EQ(CommLogOn, -1);
    {
        frmAbout box;
        box.Check1->setChecked(false);
        box.reject();  // the close button leaves the switch alone
    }
    EXPECT_EQ(CommLogOn, -1);
    frmAbout box;
    // Command1 opens the Frm_ShowLog form, and cmdSysInfo shows a single fixed message.
    box.Command1->click();
    box.cmdSysInfo->click();
    EXPECT_EQ(ui.formsShown, QStringList({"Frm_ShowLog"}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, QString::fromUtf8("此时系统信息不可用"));
}

}  // namespace
