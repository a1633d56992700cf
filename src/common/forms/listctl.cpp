/*
 * Implements the dialogs' list-view and combo-box helpers. ItemAt turns the dialogs' 1-based
 * positions into Qt's 0-based indices. Row moves rewrite an order column and re-sort through
 * SortListByColumn. A move between two lists copies an item's texts and keys to the end of the
 * target, then deletes it from the source; multi-item moves first tag the chosen items "In" with
 * MarkSelectedIn and then move every tagged item. The combo helpers choose items by text and item
 * data, falling back to a first or other item when the wanted one is missing.
 */
#include "common/forms/listctl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "common/combostate.h"
#include "common/langtext.h"
#include "common/formatters.h"
#include "common/listorder.h"

namespace {

// Position 1 is index 0; a position outside 1..count gives nullptr, which SwapOrder meets at the
// list's ends.
QTreeWidgetItem* ItemAt(QTreeWidget* lv, int pos) { return lv->topLevelItem(pos - 1); }

QString Order4(int i) { return FormatPattern(i, QStringLiteral("0000")); }

void SetTag(QTreeWidgetItem* item, const QString& tag) { item->setData(0, kListTagRole, tag); }

// A copy of src's text, key and sub-items 1..nSub (text and key) at the end of dst.
QTreeWidgetItem* AppendCopy(QTreeWidget* dst, QTreeWidgetItem* s, int nSub) {
    // Only the text and the key role are copied; the tag and any other data of the source item are
    // not.
    auto* item = new QTreeWidgetItem;
    item->setText(0, s->text(0));
    item->setData(0, kListKeyRole, s->data(0, kListKeyRole));
    for (int c = 1; c <= nSub; ++c) {
        item->setText(c, s->text(c));
        item->setData(c, kListKeyRole, s->data(c, kListKeyRole));
    }
    dst->addTopLevelItem(item);
    return item;
}

// Rewrites column col of every item with its position's Order4 text, swaps the texts at positions
// a and b, then sorts by col, so col's former texts are lost. Example: for rows 2 and 3 the sort
// sees Order4(3) and Order4(2). With a = 0 or b = count + 1 one item is null, nothing is swapped
// and the list is only renumbered.
void SwapOrder(QTreeWidget* lv, int col, int a, int b) {
    const int n = lv->topLevelItemCount();
    for (int i = 1; i <= n; ++i) ItemAt(lv, i)->setText(col, Order4(i));
    QTreeWidgetItem* ia = ItemAt(lv, a);
    QTreeWidgetItem* ib = ItemAt(lv, b);
    if (ia && ib) {
        const QString t = ia->text(col);
        ia->setText(col, ib->text(col));
        ib->setText(col, t);
    }
    SortListByColumn(lv, col);
}

// Empty text or data -1 counts as no selection, the {"", -1} that GetComboSel returns for none.
bool IsRealSelection(const ComboItemInfo& c) { return !c.Text.isEmpty() && c.Data != -1; }

long ItemDataOf(QComboBox* combo, int i) { return static_cast<long>(combo->itemData(i).toLongLong()); }

}  // namespace

QString ListItemTag(QTreeWidgetItem* item) { return item ? item->data(0, kListTagRole).toString() : QString(); }

void SortListByColumn(QTreeWidget* lv, int col) {
    // One stable ascending sort in the list order; items added later stay
    // where they are put. Selection and current item follow their items.
    lv->setSortingEnabled(false);
    // Current item and selection are saved before takeChildren empties the view, and restored
    // after the sorted items are added back; with the view's own sorting off, addTopLevelItems
    // keeps the stable_sort order.
    QTreeWidgetItem* current = lv->currentItem();
    QList<QTreeWidgetItem*> selected = lv->selectedItems();
    QList<QTreeWidgetItem*> items = lv->invisibleRootItem()->takeChildren();
    std::stable_sort(items.begin(), items.end(), [col](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return ListTextLess(a->text(col), b->text(col));
    });
    lv->addTopLevelItems(items);
    // NoUpdate makes the item current without touching the selection, which the next line
    // restores.
    if (current) lv->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* it : selected) it->setSelected(true);
}

// row is 1-based; moving row 1 up, or the last row down, only renumbers the list.
void MoveListRowUp(QTreeWidget* lv, int col, int row) { SwapOrder(lv, col, row - 1, row); }

void MoveListRowDown(QTreeWidget* lv, int col, int row) { SwapOrder(lv, col, row, row + 1); }

void MoveListItem(QTreeWidget* src, QTreeWidget* dst, int nSub) {
    // Only the current item moves; with no current item nothing happens.
    QTreeWidgetItem* s = src->currentItem();
    if (!s) return;
    AppendCopy(dst, s, nSub);
    // pos is 1-based, and count is taken before the removal.
    const int pos = src->indexOfTopLevelItem(s) + 1;
    const int count = src->topLevelItemCount();
    QTreeWidgetItem* next = nullptr;
    // The item after the moved one becomes current, and moving the last item wraps to the first.
    // Example: of three items, moving item 2 selects item 3 and moving item 3 selects item 1. The
    // pointer is taken before the removal and stays valid after it.
    if (pos < count)
        next = ItemAt(src, pos + 1);
    else if (count >= 2)
        next = ItemAt(src, 1);
    delete src->takeTopLevelItem(pos - 1);
    if (next) {
        src->setCurrentItem(next);
        next->setSelected(true);
    } else if (src->topLevelItemCount() == 0) {
        // The only item was moved, so the source is left with no current item.
        src->setCurrentItem(nullptr);
    }
}

int MarkSelectedIn(QTreeWidget* lv, int dstCount, int limit) {
    // room is how many more items the target may take; a full target tags nothing. Example: limit
    // 16 and dstCount 14 tag the first two selected items in list order. Returns the position of
    // the last tagged item, or 0 when none was tagged.
    const int room = limit - dstCount;
    if (room < 1) return 0;
    int marked = 0, last = 0;
    for (int i = 1; i <= lv->topLevelItemCount() && marked < room; ++i) {
        QTreeWidgetItem* it = ItemAt(lv, i);
        if (!it->isSelected()) continue;
        SetTag(it, QStringLiteral("In"));
        ++marked;
        last = i;
    }
    return last;
}

void MoveListItems(QTreeWidget* src, QTreeWidget* dst, bool multi, int limit) {
    if (!multi) {
        // A single move carries the item's text and sub-items 1 and 2.
        MoveListItem(src, dst, 2);
        return;
    }
    // With nothing tagged (target full or nothing selected), nothing moves.
    if (MarkSelectedIn(src, dst->topLevelItemCount(), limit) == 0) return;
    const QString in = QStringLiteral("In");
    QTreeWidgetItem* cur = src->currentItem();
    // When the current item is tagged, the first untagged item after it becomes current, or else
    // the first untagged one before it. If every item moves, the current item is not changed here.
    if (cur && ListItemTag(cur) == in) {
        const int pos = src->indexOfTopLevelItem(cur) + 1;
        QTreeWidgetItem* to = nullptr;
        for (int i = pos; i <= src->topLevelItemCount() && !to; ++i)
            if (ListItemTag(ItemAt(src, i)) != in) to = ItemAt(src, i);
        for (int i = 1; i < pos && !to; ++i)
            if (ListItemTag(ItemAt(src, i)) != in) to = ItemAt(src, i);
        if (to) {
            const bool wasSelected = to->isSelected();
            // NoUpdate leaves the selection as it was, and a target that was not selected stays
            // unselected.
            src->setCurrentItem(to, 0, QItemSelectionModel::NoUpdate);
            if (!wasSelected) to->setSelected(false);
        }
    }
    // Tagged items go to the target in list order; i is not advanced after a removal, because the
    // next item then takes position i.
    for (int i = 1; i <= src->topLevelItemCount();) {
        QTreeWidgetItem* it = ItemAt(src, i);
        if (ListItemTag(it) == in) {
            SetTag(it, QString());
            AppendCopy(dst, it, 2);
            delete src->takeTopLevelItem(i - 1);
        } else {
            ++i;
        }
    }
}

// Each list item becomes a combo item with its column-1 text; its data is ValOrDefault of the
// column-0 text with default 0.
void FillComboFromList(QTreeWidget* lv, QComboBox* combo, const ComboItemInfo& want, const ComboItemInfo& avoid) {
    combo->clear();
    for (int i = 1; i <= lv->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = ItemAt(lv, i);
        combo->addItem(it->text(1), QVariant::fromValue<qlonglong>(ValOrDefault(it->text(0), 0)));
    }
    // Adding to an empty box selects its first item; the filled box starts
    // with no selection, so that a choice nobody qualifies for stays empty.
    combo->setCurrentIndex(-1);
    SelectComboItem(combo, want, avoid);
}

void SelectComboItem(QComboBox* combo, const ComboItemInfo& want, const ComboItemInfo& avoid) {
    const int n = combo->count();
    if (n == 0) {
        combo->setCurrentIndex(-1);
        return;
    }
    // When want is the very item to avoid, the first item that differs from avoid in both text and
    // data is taken; otherwise it is the first item matching want in both. Example: items ("A", 1)
    // and ("B", 2) with want = avoid = ("A", 1) choose ("B", 2).
    int found = -1;
    if (IsRealSelection(avoid) && want == avoid) {
        for (int i = 0; i < n && found < 0; ++i)
            if (combo->itemText(i) != avoid.Text && ItemDataOf(combo, i) != avoid.Data) found = i;
    } else {
        for (int i = 0; i < n && found < 0; ++i)
            if (combo->itemText(i) == want.Text && ItemDataOf(combo, i) == want.Data) found = i;
    }
    // With no match, a one-item box takes its only item even if it is the avoided one. A longer
    // box takes the first item differing from avoid in text and data; if there is none, the
    // current index stays as it was.
    if (found < 0) {
        if (n == 1) {
            found = 0;
        } else {
            for (int i = 0; i < n && found < 0; ++i)
                if (combo->itemText(i) != avoid.Text && ItemDataOf(combo, i) != avoid.Data) found = i;
        }
    }
    if (found >= 0) combo->setCurrentIndex(found);
}

ComboItemInfo GetComboSel(QComboBox* combo) {
    const int i = combo->currentIndex();
    if (i < 0) return {QString(), -1};
    return {combo->currentText(), ItemDataOf(combo, i)};
}

void CopyComboItems(QComboBox* src, QComboBox* dst) {
    dst->clear();
    for (int i = 0; i < src->count(); ++i) dst->addItem(src->itemText(i), src->itemData(i));
}

QString GetComboListText(QComboBox* combo, int i) {
    if (combo->count() == 0) return {};
    if (i < 0 || i >= combo->count()) i = 0;
    return combo->itemText(i);
}

QString GetComboTextAt(int i, QComboBox* combo, int fallbackIndex) {
    if (i >= 0 && i < combo->count()) return combo->itemText(i);
    return combo->itemText(fallbackIndex);
}

QString GetListItemText(QComboBox* list, int i) { return GetComboListText(list, i); }

void SetComboByIndex(QComboBox* combo, int i) {
    // The item is found again by its text, so with duplicate texts the first item with that text
    // is chosen, not necessarily item i; an empty text selects nothing.
    const QString s = GetComboListText(combo, i);
    combo->setCurrentIndex(s.isEmpty() ? -1 : combo->findText(s, Qt::MatchExactly));
}

QString FindComboText(QComboBox* combo, const QString& text, const QString& defaultText, const QString& except) {
    const int n = combo->count();
    if (n == 0) return {};
    // When except is given and text equals it, the first item with any other text is returned;
    // otherwise text itself is returned if the box holds it. Failing both, the result is
    // defaultText, or item 0's text when defaultText is empty.
    if (!except.isEmpty() && text == except) {
        for (int i = 0; i < n; ++i)
            if (combo->itemText(i) != text) return combo->itemText(i);
    } else {
        for (int i = 0; i < n; ++i)
            if (combo->itemText(i) == text) return text;
    }
    return defaultText.isEmpty() ? combo->itemText(0) : defaultText;
}

void SetComboText(QComboBox* combo, const QString& text, const QString& defaultText) {
    const QString s = FindComboText(combo, text, defaultText, QString());
    // As in SetComboByIndex, the text is selected at its first occurrence; an empty box selects
    // nothing.
    combo->setCurrentIndex(s.isEmpty() ? -1 : combo->findText(s, Qt::MatchExactly));
}

int FindComboIndex(QComboBox* combo, const QString& text, int defaultIndex) {
    // defaultIndex is used only for an empty box or an empty text; a text the box lacks gives 0.
    if (combo->count() == 0 || text.isEmpty()) return defaultIndex;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == text) return i;
    return 0;
}

int GetComboItemData(QComboBox* combo, int defaultValue) {
    const int i = combo->currentIndex();
    if (combo->count() == 0 || i < 0) return defaultValue;
    const long d = ItemDataOf(combo, i);
    // Data outside -32768..32767 returns defaultValue; for example, data 40000 does.
    if (d < -32768 || d > 32767) return defaultValue;
    return static_cast<int>(d);
}

void SelectComboByTextAndData(QComboBox* combo, const QString& text, long data) {
    if (combo->count() == 0) {
        combo->setCurrentIndex(-1);
        return;
    }
    // Both text and data must match; with no match item 0 is chosen, so a filled box always ends
    // with a selection.
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) == text && ItemDataOf(combo, i) == data) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->setCurrentIndex(0);
}

void SelectComboByItemData(QComboBox* combo, long data) {
    if (combo->count() == 0) {
        combo->setCurrentIndex(-1);
        return;
    }
    // Negative data never matches and selects item 0, as does data that no item holds.
    if (data >= 0) {
        for (int i = 0; i < combo->count(); ++i) {
            if (ItemDataOf(combo, i) == data) {
                combo->setCurrentIndex(i);
                return;
            }
        }
    }
    combo->setCurrentIndex(0);
}

void SetOkCancelText(QWidget* form) {
    if (!form) return;
    // The buttons are found by object name among the form's descendants, and a form without one
    // keeps that caption; texts 90000 and 90001 come from section OTHER.
    if (auto* ok = form->findChild<QAbstractButton*>(QStringLiteral("CommandOK"))) ok->setText(GetLangText(90000));
    if (auto* c = form->findChild<QAbstractButton*>(QStringLiteral("CommandCancel"))) c->setText(GetLangText(90001));
}

void AlignLabelLeftOf(QLabel* label, QWidget* box, double gapTwips) {
    if (!label || !box) return;
    // The label's width is set from its text and its height is kept. Example: gapTwips 60 is 4
    // pixels, so the label's right edge lands 4 pixels left of box->x(). Both x values are in
    // parent coordinates, so they line up only when label and box share a parent.
    label->resize(label->sizeHint().width(), label->height());
    const int gap = static_cast<int>(std::lround(gapTwips / kTwipsPerPixel));
    label->move(box->x() - label->width() - gap, label->y());
}

void AlignLabelLeftOfCombo(QLabel* label, QComboBox* combo, double gapTwips) { AlignLabelLeftOf(label, combo, gapTwips); }

void ShowComboItems(QComboBox* box, const ComboState& c) {
    // The blocker keeps currentIndexChanged and the box's other signals from reaching its handlers
    // while the box is filled and set.
    const QSignalBlocker block(box);
    // Items are compared by text and by data held as an int QVariant; an unchanged list stays in
    // the box instead of being cleared and refilled.
    bool same = box->count() == c.count();
    for (int i = 0; same && i < c.count(); ++i) {
        const PickItem& item = c.items[static_cast<size_t>(i)];
        same = box->itemText(i) == item.Text && box->itemData(i) == QVariant(static_cast<int>(item.Data));
    }
    if (!same) {
        box->clear();
        for (const PickItem& item : c.items) box->addItem(item.Text, static_cast<int>(item.Data));
    }
    // An index the state does not hold shows no selection; setCurrentIndex runs only when the
    // index changes.
    const int sel = c.has(c.index) ? c.index : -1;
    if (box->currentIndex() != sel) box->setCurrentIndex(sel);
}

void SetComboItems(QComboBox* box, const QStringList& texts, int sel) {
    ComboState c;
    c.SetTexts(texts);
    c.index = sel;
    ShowComboItems(box, c);
}

void ShowComboState(QComboBox* box, const ComboState& c, bool withVisibility) {
    ShowComboItems(box, c);
    box->setEnabled(c.enabled);
    if (withVisibility) box->setVisible(c.visible);
}
