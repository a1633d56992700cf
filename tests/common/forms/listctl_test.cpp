// The list views and combo boxes shared by the dialogs: moving rows between
// lists, row order, the combo selection rules and label alignment.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <memory>

#include "common/combostate.h"
#include "common/forms/listctl.h"
#include "common/forms/textmenu.h"

namespace {

// Builds a four-column tree with extended selection that the caller owns. Each row holds t,
// "name"+t and "x"+t in columns 0 to 2, leaves column 3 empty, and stores "K"+t under
// kListKeyRole, so a test can check whether a move carries the key.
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

// Gathers one column's text from every top-level row in row order; it reads column 0 unless told
// otherwise.
QStringList Texts(QTreeWidget* lv, int col = 0) {
    QStringList l;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) l << lv->topLevelItem(i)->text(col);
    return l;
}

// Lists the column-0 texts of the selected rows in row order, apart from whichever item is
// current.
QStringList Selected(QTreeWidget* lv) {
    QStringList l;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        if (lv->topLevelItem(i)->isSelected()) l << lv->topLevelItem(i)->text(0);
    return l;
}

}  // namespace

// With nSub 1 only column 1 is copied past column 0, so "x3" in column 2 stays behind while the
// key role still travels with the row.
TEST(ListControls, MoveSingleItems) {
    std::unique_ptr<QTreeWidget> src(MakeList({"1", "2", "3"})), dst(MakeList({}));
    // MoveListItem takes the current row, here the last one, "3".
    src->setCurrentItem(src->topLevelItem(2));
    MoveListItem(src.get(), dst.get(), 1);
    EXPECT_EQ(Texts(src.get()), QStringList({"1", "2"}));
    // After the last row leaves, the current item falls back to the row before it, index 1 of the
    // two that remain.
    EXPECT_EQ(src->currentItem()->text(0), "1");  // the last moved: item 1 is selected
    EXPECT_EQ(Texts(dst.get()), QStringList({"3"}));
    EXPECT_EQ(dst->topLevelItem(0)->text(1), "name3");
    EXPECT_EQ(dst->topLevelItem(0)->text(2), "");  // beyond nSub
    EXPECT_EQ(dst->topLevelItem(0)->data(0, kListKeyRole).toString(), "K3");

    // Moving row 0 makes the next row, "2", current; moving the only row left empties the list and
    // leaves no current item.
    src->setCurrentItem(src->topLevelItem(0));
    MoveListItem(src.get(), dst.get(), 2);
    EXPECT_EQ(src->currentItem()->text(0), "2");
    MoveListItem(src.get(), dst.get(), 2);
    EXPECT_EQ(src->topLevelItemCount(), 0);
    EXPECT_EQ(src->currentItem(), nullptr);
    // Each moved row is appended at the end of the destination, so the order is the order of the
    // moves.
    EXPECT_EQ(Texts(dst.get()), QStringList({"3", "1", "2"}));
}

// The destination already holds 62 rows and the limit is 64, so only two of the five selected rows
// fit. They go in list order, b then c, and the rows that did not fit stay selected in the source.
TEST(ListControls, MoveSeveralWithALimit) {
    QStringList many;
    for (int i = 1; i <= 62; ++i) many << QString::number(i);
    std::unique_ptr<QTreeWidget> members(MakeList(many));
    std::unique_ptr<QTreeWidget> avail(MakeList({"a", "b", "c", "d", "e", "f", "g"}));
    for (int i : {1, 2, 4, 5, 6}) avail->topLevelItem(i)->setSelected(true);  // b c e f g
    // NoUpdate makes b current without touching the selection set just above.
    avail->setCurrentItem(avail->topLevelItem(1), 0, QItemSelectionModel::NoUpdate);  // b
    MoveListItems(avail.get(), members.get(), true, 64);
    EXPECT_EQ(Texts(avail.get()), QStringList({"a", "d", "e", "f", "g"}));
    EXPECT_EQ(Selected(avail.get()), QStringList({"e", "f", "g"}));
    EXPECT_EQ(avail->currentItem()->text(0), "d");  // the next unmoved item after it
    EXPECT_EQ(members->topLevelItemCount(), 64);
    EXPECT_EQ(Texts(members.get()).mid(62), QStringList({"b", "c"}));
    // A moved row comes out with an empty ListItemTag.
    EXPECT_EQ(ListItemTag(members->topLevelItem(62)), "");
    MoveListItems(avail.get(), members.get(), true, 64);  // full: nothing moves
    EXPECT_EQ(avail->topLevelItemCount(), 5);

    // Here only the last row is selected and current; with no row after it, the current item goes
    // to a row before it.
    std::unique_ptr<QTreeWidget> src(MakeList({"a", "b", "c"})), dst(MakeList({}));
    src->topLevelItem(2)->setSelected(true);
    src->setCurrentItem(src->topLevelItem(2), 0, QItemSelectionModel::NoUpdate);
    MoveListItems(src.get(), dst.get(), true, 64);
    EXPECT_EQ(src->currentItem()->text(0), "a");  // else the first unmoved before it
}

// Column 3 starts as 0003, 0001, 0002. After the up move the rows read B, A, C and column 3 reads
// 0001, 0002, 0003 by position, so the order numbers are rewritten to match the new row order
// instead of moving with their rows.
TEST(ListControls, RowUpRenumbersThenSwaps) {
    std::unique_ptr<QTreeWidget> lv(MakeList({"A", "B", "C"}));
    const char* order[] = {"0003", "0001", "0002"};
    for (int i = 0; i < 3; ++i) lv->topLevelItem(i)->setText(3, order[i]);
    MoveListRowUp(lv.get(), 3, 2);
    EXPECT_EQ(Texts(lv.get()), QStringList({"B", "A", "C"}));
    EXPECT_EQ(Texts(lv.get(), 3), QStringList({"0001", "0002", "0003"}));
    MoveListRowDown(lv.get(), 3, 2);
    EXPECT_EQ(Texts(lv.get()), QStringList({"B", "C", "A"}));
}

// "Alpha" stays ahead of "alpha" as in the input, so equal texts that differ only in case keep
// their order. The sort also leaves the widget's own sorting switched off.
TEST(ListControls, SortIgnoresCaseKeepsEqualTextsInOrderAndTheSelection) {
    std::unique_ptr<QTreeWidget> lv(MakeList({"bravo", "Charlie", "Alpha", "alpha"}));
    lv->topLevelItem(1)->setSelected(true);
    lv->setCurrentItem(lv->topLevelItem(1), 0, QItemSelectionModel::NoUpdate);
    SortListByColumn(lv.get(), 0);
    EXPECT_EQ(Texts(lv.get()), QStringList({"Alpha", "alpha", "bravo", "Charlie"}));
    EXPECT_EQ(Selected(lv.get()), QStringList({"Charlie"}));
    EXPECT_EQ(lv->currentItem()->text(0), "Charlie");
    EXPECT_FALSE(lv->isSortingEnabled());
}

// On an empty box each getter returns its own default: {"", -1}, the given 9 or 7, or an empty
// text. Selecting by data leaves no item current.
TEST(ComboControls, SelectionRules) {
    QComboBox c;
    EXPECT_EQ(GetComboSel(&c), (ComboItemInfo{"", -1}));
    EXPECT_EQ(GetComboItemData(&c, 9), 9);
    EXPECT_EQ(FindComboIndex(&c, "x", 7), 7);
    EXPECT_EQ(GetComboListText(&c, 0), "");
    SelectComboByItemData(&c, 1);
    EXPECT_EQ(c.currentIndex(), -1);

    c.addItem("A", 1);
    c.addItem("B", 2);
    // 70000 does not fit in 16 bits. GetComboItemData returns the default for it, while
    // SelectComboByItemData and CopyComboItems still handle the full value.
    c.addItem("C", 70000);
    c.setCurrentIndex(-1);
    EXPECT_EQ(GetComboSel(&c), (ComboItemInfo{"", -1}));
    EXPECT_EQ(GetComboItemData(&c, 9), 9);
    c.setCurrentIndex(1);
    EXPECT_EQ(GetComboItemData(&c, 9), 2);
    c.setCurrentIndex(2);
    EXPECT_EQ(GetComboItemData(&c, 9), 9);  // does not fit 16 bits
    EXPECT_EQ(FindComboIndex(&c, "B", 7), 1);
    // An unknown text gives index 0 once the box has items; the default 7 is returned only for an
    // empty box.
    EXPECT_EQ(FindComboIndex(&c, "Z", 7), 0);
    // When the match equals the fourth argument the next item, "B", is returned. With no match, an
    // empty default gives the first item's text and a non-empty default is returned as it is.
    EXPECT_EQ(FindComboText(&c, "A", "", "A"), "B");
    EXPECT_EQ(FindComboText(&c, "Z", "", ""), "A");
    EXPECT_EQ(FindComboText(&c, "Z", "dflt", ""), "dflt");
    // An index past the end, 5 here, gives the first item's text.
    EXPECT_EQ(GetComboListText(&c, 5), "A");
    EXPECT_EQ(GetComboTextAt(9, &c, 1), "B");
    // Data -1 matches no item, and the first item is selected.
    SelectComboByItemData(&c, -1);
    EXPECT_EQ(c.currentIndex(), 0);
    SelectComboByItemData(&c, 70000);
    EXPECT_EQ(c.currentIndex(), 2);
    // Text "B" with data 1 selects index 0, the item whose data is 1, not the item with that text.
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

// Each list row becomes one item: the text comes from column 1 and the data is the number in
// column 0, so "0003" gives 3. The wanted {"name0010", 10} selects index 1.
TEST(ComboControls, FillFromListAndAlignLabels) {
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
    // An empty list leaves the box with no selection.
    std::unique_ptr<QTreeWidget> none(MakeList({}));
    FillComboFromList(none.get(), &c, {}, {});
    EXPECT_EQ(c.currentIndex(), -1);

    // The box starts at x 300. The label's right edge must land 7 pixels to its left, at 293,
    // which fits 100 twips at 15 twips a pixel (6.67, rounded to 7). The label must also stay at
    // least as wide as its size hint.
    QWidget form;
    auto* box = new QLineEdit(&form);
    box->setGeometry(300, 10, 100, 20);
    auto* label = new QLabel("A longer caption", &form);
    label->move(0, 10);
    AlignLabelLeftOf(label, box, 100);  // 100 twips: about 7 pixels
    EXPECT_EQ(label->x() + label->width(), 300 - 7);
    EXPECT_GE(label->width(), label->sizeHint().width());

    // DisableTextMenu switches the context menu off and RestoreTextMenu puts back Qt's default
    // policy.
    QLineEdit code;
    DisableTextMenu(&code);
    EXPECT_EQ(code.contextMenuPolicy(), Qt::NoContextMenu);
    RestoreTextMenu(&code);
    EXPECT_EQ(code.contextMenuPolicy(), Qt::DefaultContextMenu);
}

// The counter on currentIndexChanged checks that no call below emits the signal, including fills,
// index changes, refills and SetComboItems.
TEST(ComboControls, ShowComboStateIsQuietAndRefillsOnlyChangedItems) {
    QComboBox box;
    int changes = 0;
    QObject::connect(&box, &QComboBox::currentIndexChanged, [&changes] { ++changes; });
    ComboState c;
    c.items = {{"A", 10}, {"B", 20}};
    c.index = 1;
    c.enabled = false;
    ShowComboState(&box, c);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(box.itemData(1).toInt(), 20);
    EXPECT_FALSE(box.isEnabled());

    // The same items stay as they are (a mark on an item survives); other
    // data refills the box; a choice outside the list shows none.
    box.setItemData(0, "mark", Qt::ToolTipRole);
    // Index 5 is outside the two items, so the box shows no current item.
    c.index = 5;
    ShowComboState(&box, c);
    EXPECT_EQ(box.itemData(0, Qt::ToolTipRole).toString(), "mark");
    EXPECT_EQ(box.currentIndex(), -1);
    // Changing one item's data makes ShowComboItems rebuild the items, which drops the mark and
    // applies the new data 11.
    c.items[0].Data = 11;
    ShowComboItems(&box, c);
    EXPECT_TRUE(box.itemData(0, Qt::ToolTipRole).isNull());
    EXPECT_EQ(box.itemData(0).toInt(), 11);

    // Plain texts; the visibility only where the caller asks for it.
    SetComboItems(&box, {"X", "Y", "Z"}, 2);
    EXPECT_EQ(box.currentText(), "Z");
    c.visible = false;
    box.show();
    // With false as the third argument the visibility in the state is ignored; the default call
    // then hides the box.
    ShowComboState(&box, c, false);
    EXPECT_TRUE(box.isVisible());
    ShowComboState(&box, c);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(changes, 0);
}
