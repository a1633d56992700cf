#pragma once
// One drop-down list of a settings dialog as the dialog's logic holds it: its
// items (text and item data), the selected index (-1 none) and whether it is
// enabled and shown. The form copies it into its combo box; a user's pick
// comes back as an index.
//
// The select helpers follow the design's combo routines: a value that names
// no item selects item 0, and an empty list selects nothing.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

#include "data/picklists.h"

struct SettingsCombo {
    PickItems items;
    int index = -1;
    bool enabled = true;
    bool visible = true;

    int count() const { return static_cast<int>(items.size()); }
    bool has(int i) const { return i >= 0 && i < count(); }
    // The selected item's text ("" for none) and item data (def for none).
    QString text() const { return has(index) ? items[index].Text : QString(); }
    int32_t data(int32_t def) const { return has(index) ? items[index].Data : def; }
    // The selected index, 0 when nothing is selected.
    int indexOrZero() const { return index < 0 ? 0 : index; }

    // Item i, or item 0 when i lies outside the list (GetComboListText).
    void SelectListIndex(long i);
    // The first item with this text, else item 0 (SetComboText with no
    // default).
    void SelectText(const QString& text);
    // The first item with this text and this item data, else item 0
    // (SelectComboByTextAndData).
    void SelectTextAndData(const QString& text, long data);
    // The first item with this item data; -1 when there is none.
    int FindData(long data) const;
};

// "from", "from + step", ... up to "to", each followed directly by suffix;
// the item data is the item's position.
PickItems NumberItems(int from, int to, int step = 1, const QString& suffix = QString());
// The language texts (section "OTHER") of the ids, item data the position.
PickItems TextItems(std::initializer_list<long> ids);
// Plain texts, item data the position.
PickItems PlainItems(std::initializer_list<const char*> texts);
// The items' texts, in order.
QStringList ItemTexts(const PickItems& items);
