/*
 * Drives the shared form helpers through real widgets: language application to a whole main
 * window, the OK, Cancel, Close and Help caption setters, the list and combo helpers, and the
 * feature-flag, tool-mode and language dialogs. Tests that depend on language create a LangHome,
 * which writes a temporary English file and a small Chinese file and restores language 1 at the
 * end, so a test may switch language freely. The list and combo tests use the same MakeList, Texts
 * and Selected helpers and expect the same results as the list-control suite. The dialog test
 * clicks OK or Cancel and then checks the globals and the Init.EXT file the dialogs leave behind.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

#include "common/featureflags.h"
#include "common/forms/formlang.h"
#include "common/forms/frm_featureflags.h"
#include "common/forms/frm_language.h"
#include "common/forms/listctl.h"
#include "common/forms/textmenu.h"
#include "common/langtext.h"
#include "common/language.h"
#include "testenv.h"

namespace {

// Texts 100 to 108 supply form captions and tips, 20 and 21 the font family and size, 90000 to
// 90003 the button captions, and 1501 to 1504 the language dialog. Text 0 is deliberately empty.
// The Chinese file holds only 100, 103 and 106, so every other number comes back empty after a
// switch to language 2.
struct LangHome {
    testenv::TempHome home;
    LangHome() {
        home.writeLanguage("english.ini",
                           "[OTHER]\n0=\n20=Serif\n21=13\n100=Main\n101=File\n102=Open\n103=Tip\n104=Label\n105=Tab A\n"
                           "106=Tab tip\n107=Button\n108=Group\n90000=OK!\n90001=Cancel!\n90002=Close!\n90003=Help!\n"
                           "1501=English\n1502=Simplified\n1503=Language\n1504=Traditional\n");
        home.writeLanguage("chinese.ini", QString::fromUtf8("[OTHER]\n100=主窗口\n103=提示\n106=页提示\n"));
        SetLanguage(1);
    }
    ~LangHome() { SetLanguage(1); }
};

// Caller-owned four-column tree. Each row gets column texts t, "name"+t and "x"+t and the key
// "K"+t under kListKeyRole.
QTreeWidget* MakeList(const QStringList& texts) {
    auto* lv = new QTreeWidget;
    lv->setColumnCount(4);
    lv->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const QString& t : texts) {
        auto* it = new QTreeWidgetItem({t, "name" + t, "x" + t});
        it->setData(0, kListKeyRole, "K" + t);
        lv->addTopLevelItem(it);
    }
    return lv;
}

// Column texts of all top-level rows in order; column 0 unless given.
QStringList Texts(QTreeWidget* lv, int col = 0) {
    QStringList l;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) l << lv->topLevelItem(i)->text(col);
    return l;
}

// Column-0 texts of the selected rows only, in row order.
QStringList Selected(QTreeWidget* lv) {
    QStringList l;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        if (lv->topLevelItem(i)->isSelected()) l << lv->topLevelItem(i)->text(0);
    return l;
}

}  // namespace

// Each tag form is covered. An empty tag keeps the design text. Tag "0" empties a label but leaves
// a check box alone. A non-numeric "abc" is ignored. "108.4" is read by its leading number, 108.
// Tab lists give one number per tab for text and tip. A menu or action whose design caption is a
// bare number takes it as its tag.
TEST(FoundFormLanguage, AppliesCaptionsTipsAndFontAgainAfterAChange) {
    LangHome env;
    QMainWindow w;
    SetLangTag(&w, 100);
    QMenu* file = w.menuBar()->addMenu("101");
    QAction* open = file->addAction("102");
    QAction* sep = file->addSeparator();
    QAction* plain = file->addAction("&Plain");
    QToolBar* tb = w.addToolBar("tools");
    QAction* tool = tb->addAction("t");
    SetLangTip(tool, 103);
    auto* central = new QWidget;
    w.setCentralWidget(central);
    auto* label = new QLabel("design", central);
    SetLangTag(label, 104);
    auto* emptyTag = new QLabel("keep", central);
    auto* zeroLabel = new QLabel("zero", central);
    zeroLabel->setProperty(kLangTag, "0");
    auto* button = new QPushButton("b", central);
    SetLangTag(button, 107);
    SetLangTip(button, 103);
    auto* abc = new QPushButton("abc", central);
    abc->setProperty(kLangTag, "abc");
    auto* zero = new QCheckBox("zero", central);
    zero->setProperty(kLangTag, "0");
    auto* group = new QGroupBox("g", central);
    group->setProperty(kLangTag, "108.4");
    auto* tabs = new QTabWidget(central);
    tabs->addTab(new QWidget, "t0");
    tabs->setProperty(kLangTabs, QStringList{"105"});
    tabs->setProperty(kLangTabTips, QStringList{"106"});

    // Along with the captions, texts 20 and 21 set the window font to Serif at 13 points.
    ApplyFormLanguage(&w);
    EXPECT_EQ(w.windowTitle(), "Main");
    EXPECT_EQ(file->title(), "File");
    EXPECT_EQ(open->text(), "Open");
    // The number that was the caption is kept as a tag, so after the caption becomes "Open" a
    // later pass still knows to look up 102.
    EXPECT_EQ(open->property(kLangTag).toString(), "102");
    EXPECT_TRUE(sep->isSeparator());
    EXPECT_EQ(plain->text(), "&Plain");
    EXPECT_EQ(tool->toolTip(), "Tip");
    EXPECT_EQ(label->text(), "Label");
    EXPECT_EQ(emptyTag->text(), "keep");
    EXPECT_EQ(zeroLabel->text(), "");  // a label takes text 0
    EXPECT_EQ(button->text(), "Button");
    EXPECT_EQ(button->toolTip(), "Tip");
    EXPECT_EQ(abc->text(), "abc");
    EXPECT_EQ(zero->text(), "zero");
    EXPECT_EQ(group->title(), "Group");
    EXPECT_EQ(tabs->tabText(0), "Tab A");
    EXPECT_EQ(tabs->tabToolTip(0), "Tab tip");
    EXPECT_EQ(w.font().family(), "Serif");
    EXPECT_EQ(w.font().pointSize(), 13);

    // A second application after a language change follows the numbers again,
    // tool tips included; texts the new file lacks become empty.
    SetLanguage(2);
    ApplyFormLanguage(&w);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("主窗口"));
    EXPECT_EQ(open->text(), "");
    EXPECT_EQ(tool->toolTip(), QString::fromUtf8("提示"));
    EXPECT_EQ(button->toolTip(), QString::fromUtf8("提示"));
    EXPECT_EQ(tabs->tabToolTip(0), QString::fromUtf8("页提示"));
    EXPECT_EQ(w.font().pointSize(), 13);  // no text 21: size unchanged
}

// The setters find the buttons by object name, CommandOK, CommandCancel, CommandClose and
// CommandHelp, and give them texts 90000 to 90003. A dialog without those buttons must get through
// both calls.
TEST(FoundFormLanguage, ButtonCaptionSetters) {
    LangHome env;
    QDialog d;
    auto* ok = new QPushButton(&d);
    ok->setObjectName("CommandOK");
    auto* cancel = new QPushButton(&d);
    cancel->setObjectName("CommandCancel");
    auto* close = new QPushButton(&d);
    close->setObjectName("CommandClose");
    auto* help = new QPushButton(&d);
    help->setObjectName("CommandHelp");
    SetOkCancelText(&d);
    SetCloseHelpText(&d);
    EXPECT_EQ(ok->text(), "OK!");
    EXPECT_EQ(cancel->text(), "Cancel!");
    EXPECT_EQ(close->text(), "Close!");
    EXPECT_EQ(help->text(), "Help!");
    QDialog bare;  // a form without such buttons is left alone
    SetCloseHelpText(&bare);
    SetOkCancelText(&bare);
}

// Same moves as the list-control suite. nSub 1 copies column 1 but not column 2, and the key role
// moves with the row.
TEST(FoundListControls, MoveSingleItems) {
    std::unique_ptr<QTreeWidget> src(MakeList({"1", "2", "3"})), dst(MakeList({}));
    src->setCurrentItem(src->topLevelItem(2));
    MoveListItem(src.get(), dst.get(), 1);
    EXPECT_EQ(Texts(src.get()), QStringList({"1", "2"}));
    EXPECT_EQ(src->currentItem()->text(0), "1");  // the last moved: item 1 is selected
    EXPECT_EQ(Texts(dst.get()), QStringList({"3"}));
    EXPECT_EQ(dst->topLevelItem(0)->text(1), "name3");
    EXPECT_EQ(dst->topLevelItem(0)->text(2), "");  // beyond nSub
    EXPECT_EQ(dst->topLevelItem(0)->data(0, kListKeyRole).toString(), "K3");

    // Moving row 0 makes the following row current; moving the last row leaves an empty list with
    // no current item.
    src->setCurrentItem(src->topLevelItem(0));
    MoveListItem(src.get(), dst.get(), 2);
    EXPECT_EQ(src->currentItem()->text(0), "2");
    MoveListItem(src.get(), dst.get(), 2);
    EXPECT_EQ(src->topLevelItemCount(), 0);
    EXPECT_EQ(src->currentItem(), nullptr);
    EXPECT_EQ(Texts(dst.get()), QStringList({"3", "1", "2"}));
}

// With 62 members and a limit of 64 only b and c move. The other selected rows stay selected, and
// the current item moves to d, the next unmoved row after b.
TEST(FoundListControls, MoveSeveralWithALimit) {
    QStringList many;
    for (int i = 1; i <= 62; ++i) many << QString::number(i);
    std::unique_ptr<QTreeWidget> members(MakeList(many));
    std::unique_ptr<QTreeWidget> avail(MakeList({"a", "b", "c", "d", "e", "f", "g"}));
    for (int i : {1, 2, 4, 5, 6}) avail->topLevelItem(i)->setSelected(true);  // b c e f g
    avail->setCurrentItem(avail->topLevelItem(1), 0, QItemSelectionModel::NoUpdate);  // b
    MoveListItems(avail.get(), members.get(), true, 64);
    EXPECT_EQ(Texts(avail.get()), QStringList({"a", "d", "e", "f", "g"}));
    EXPECT_EQ(Selected(avail.get()), QStringList({"e", "f", "g"}));
    EXPECT_EQ(avail->currentItem()->text(0), "d");  // the next unmoved item after it
    EXPECT_EQ(members->topLevelItemCount(), 64);
    EXPECT_EQ(Texts(members.get()).mid(62), QStringList({"b", "c"}));
    EXPECT_EQ(ListItemTag(members->topLevelItem(62)), "");
    // At the limit, a second call moves nothing.
    MoveListItems(avail.get(), members.get(), true, 64);  // full: nothing moves
    EXPECT_EQ(avail->topLevelItemCount(), 5);

    // The selected last row has no row after it, so the current item falls back to a row before
    // it.
    std::unique_ptr<QTreeWidget> src(MakeList({"a", "b", "c"})), dst(MakeList({}));
    src->topLevelItem(2)->setSelected(true);
    src->setCurrentItem(src->topLevelItem(2), 0, QItemSelectionModel::NoUpdate);
    MoveListItems(src.get(), dst.get(), true, 64);
    EXPECT_EQ(src->currentItem()->text(0), "a");  // else the first unmoved before it
}

// The up move leaves rows B, A, C and column 3 renumbered 0001, 0002, 0003 by position. The down
// move then gives B, C, A.
TEST(FoundListControls, RowUpRenumbersThenSwaps) {
    std::unique_ptr<QTreeWidget> lv(MakeList({"A", "B", "C"}));
    const char* order[] = {"0003", "0001", "0002"};
    for (int i = 0; i < 3; ++i) lv->topLevelItem(i)->setText(3, order[i]);
    MoveListRowUp(lv.get(), 3, 2);
    EXPECT_EQ(Texts(lv.get()), QStringList({"B", "A", "C"}));
    EXPECT_EQ(Texts(lv.get(), 3), QStringList({"0001", "0002", "0003"}));
    MoveListRowDown(lv.get(), 3, 2);
    EXPECT_EQ(Texts(lv.get()), QStringList({"B", "C", "A"}));
}

// The rules below are those of the combo suite. An empty box returns the defaults; 70000 fails the
// 16-bit data read but is still found by SelectComboByItemData; an unknown text gives index 0 when
// items exist.
TEST(FoundComboControls, SelectionRules) {
    QComboBox c;
    EXPECT_EQ(GetComboSel(&c), (ComboItemInfo{"", -1}));
    EXPECT_EQ(GetComboItemData(&c, 9), 9);
    EXPECT_EQ(FindComboIndex(&c, "x", 7), 7);
    EXPECT_EQ(GetComboListText(&c, 0), "");
    SelectComboByItemData(&c, 1);
    EXPECT_EQ(c.currentIndex(), -1);

    c.addItem("A", 1);
    c.addItem("B", 2);
    c.addItem("C", 70000);
    c.setCurrentIndex(-1);
    EXPECT_EQ(GetComboSel(&c), (ComboItemInfo{"", -1}));
    EXPECT_EQ(GetComboItemData(&c, 9), 9);
    c.setCurrentIndex(1);
    EXPECT_EQ(GetComboItemData(&c, 9), 2);
    c.setCurrentIndex(2);
    EXPECT_EQ(GetComboItemData(&c, 9), 9);  // does not fit 16 bits
    EXPECT_EQ(FindComboIndex(&c, "B", 7), 1);
    EXPECT_EQ(FindComboIndex(&c, "Z", 7), 0);
    // The first check skips the matched item because it equals the fourth argument. The other two
    // show an empty default falling back to the first item and a non-empty default being returned.
    EXPECT_EQ(FindComboText(&c, "A", "", "A"), "B");
    EXPECT_EQ(FindComboText(&c, "Z", "", ""), "A");
    EXPECT_EQ(FindComboText(&c, "Z", "dflt", ""), "dflt");
    EXPECT_EQ(GetComboListText(&c, 5), "A");
    EXPECT_EQ(GetComboTextAt(9, &c, 1), "B");
    SelectComboByItemData(&c, -1);
    EXPECT_EQ(c.currentIndex(), 0);
    SelectComboByItemData(&c, 70000);
    EXPECT_EQ(c.currentIndex(), 2);
    // Data 1 outweighs text "B", so the first item is chosen.
    SelectComboByTextAndData(&c, "B", 1);
    EXPECT_EQ(c.currentIndex(), 0);
    SetComboText(&c, "C", "");
    EXPECT_EQ(c.currentIndex(), 2);
    SetComboByIndex(&c, 1);
    EXPECT_EQ(c.currentIndex(), 1);

    QComboBox copy;
    CopyComboItems(&c, &copy);
    EXPECT_EQ(copy.count(), 3);
    EXPECT_EQ(copy.itemData(2).toLongLong(), 70000);

    // want == avoid: the first other item; a single item equal to avoid is taken.
    SelectComboItem(&c, {"A", 1}, {"A", 1});
    EXPECT_EQ(c.currentIndex(), 1);
    QComboBox one;
    one.addItem("A", 1);
    SelectComboItem(&one, {"A", 1}, {"A", 1});
    EXPECT_EQ(one.currentIndex(), 0);
    QComboBox clash;
    clash.addItem("A", 5);
    clash.addItem("Q", 1);
    clash.setCurrentIndex(-1);
    SelectComboItem(&clash, {"Z", 9}, {"A", 1});  // every item shares text or data with avoid
    EXPECT_EQ(clash.currentIndex(), -1);
}

// Items take their text from column 1 and their data from the number in column 0. When the wanted
// item is absent and every item clashes with the one to avoid, the box keeps no selection.
TEST(FoundComboControls, FillFromListAndAlignLabels) {
    std::unique_ptr<QTreeWidget> lv(MakeList({"0003", "0010"}));
    QComboBox c;
    FillComboFromList(lv.get(), &c, {"name0010", 10}, {});
    EXPECT_EQ(c.count(), 2);
    EXPECT_EQ(c.itemData(0).toLongLong(), 3);
    EXPECT_EQ(c.currentIndex(), 1);
    // Every item shares the text or the number of the choice to avoid and the
    // wanted one is absent: the refilled box keeps no selection.
    FillComboFromList(lv.get(), &c, {"gone", 99}, {"name0003", 10});
    EXPECT_EQ(c.count(), 2);
    EXPECT_EQ(c.currentIndex(), -1);
    std::unique_ptr<QTreeWidget> none(MakeList({}));
    FillComboFromList(none.get(), &c, {}, {});
    EXPECT_EQ(c.currentIndex(), -1);

    QWidget form;
    auto* box = new QLineEdit(&form);
    box->setGeometry(300, 10, 100, 20);
    auto* label = new QLabel("A longer caption", &form);
    label->move(0, 10);
    // 300 minus 7 puts the label's right edge at 293, which fits 100 twips at 15 twips a pixel
    // rounded to 7.
    AlignLabelLeftOf(label, box, 100);  // 100 twips: about 7 pixels
    EXPECT_EQ(label->x() + label->width(), 300 - 7);
    EXPECT_GE(label->width(), label->sizeHint().width());

    QLineEdit code;
    DisableTextMenu(&code);
    EXPECT_EQ(code.contextMenuPolicy(), Qt::NoContextMenu);
    RestoreTextMenu(&code);
    EXPECT_EQ(code.contextMenuPolicy(), Qt::DefaultContextMenu);
}

// InitExtFlags is cleared, then byte 6 is set to 3 and byte 50 to 9, so the checks can tell which
// bytes each dialog reads and writes.
TEST(FoundDialogs, FlagDialogsAndToolMode) {
    LangHome env;
    InitExtFlags.fill(0);
    InitExtFlags[6] = 3;
    InitExtFlags[50] = 9;
    {
        Frm_Annex annex;
        // Box 1 is checked because byte 6 is non-zero. After box 4 is checked and OK is clicked,
        // byte 9 is 1, byte 6 is written as 1 rather than 3, and byte 50, which no box shows,
        // keeps its 9.
        ASSERT_EQ(annex.Check1.size(), 6u);
        EXPECT_EQ(annex.Check1[5]->text(), "Digi Ana APRS");
        EXPECT_TRUE(annex.Check1[1]->isChecked());
        EXPECT_EQ(annex.CommandOK->text(), "OK!");
        annex.Check1[4]->setChecked(true);
        annex.CommandOK->click();
        EXPECT_EQ(annex.result(), QDialog::Accepted);
    }
    // The accepted dialog writes all 100 bytes of Init.EXT.
    QByteArray file = env.home.read("Init.EXT");
    ASSERT_EQ(file.size(), 100);
    EXPECT_EQ(file[6], 1);
    EXPECT_EQ(file[9], 1);
    EXPECT_EQ(file[50], 9);
    {
        Frm_Extended ext;
        ext.Check1[0]->setChecked(true);
        // Cancel discards the checked box, so byte 0 stays 0 in memory.
        ext.CommandCancel->click();
    }
    EXPECT_EQ(InitExtFlags[0], 0);

    // With SameName at 1 the box opens unchecked. Cancel leaves SameName at 1, while OK with the
    // box unchecked stores 0.
    SameName = 1;
    {
        Frm_ToolMode tm;
        EXPECT_FALSE(tm.Check1->isChecked());
        EXPECT_EQ(tm.windowTitle(), "Mode Select");
        tm.CommandCancel->click();
    }
    EXPECT_EQ(SameName, 1);
    {
        Frm_ToolMode tm;
        tm.CommandOK->click();
    }
    EXPECT_EQ(SameName, 0);

    // The dialog lists three languages and opens on English. OK with entry 1 sets LanguageNo to 2
    // and runs the hook once; Cancel changes nothing and does not run it.
    int reloads = 0;
    OnLanguageChanged = [&] { ++reloads; };
    {
        FrmLanguage lang;
        EXPECT_EQ(lang.windowTitle(), "Language");
        EXPECT_EQ(lang.Combo1->count(), 3);
        EXPECT_EQ(lang.Combo1->currentIndex(), 0);
        lang.Combo1->setCurrentIndex(1);
        lang.CommandOK->click();
    }
    EXPECT_EQ(LanguageNo, 2);
    EXPECT_EQ(reloads, 1);
    {
        FrmLanguage lang;
        lang.Combo1->setCurrentIndex(2);
        lang.CommandCancel->click();
    }
    EXPECT_EQ(LanguageNo, 2);
    // Clearing the hook stops the lambda, which refers to the local reloads, from being called
    // after this test.
    OnLanguageChanged = nullptr;
}
