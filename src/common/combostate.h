#pragma once
// The state of one drop-down list as a dialog's logic holds it, without a
// window: its items (text and 32-bit item data), the chosen one and whether
// it is enabled and shown. The widget side is ShowComboState
// (common/forms/listctl.h); a user's pick comes back as an index.
//
// The choose helpers follow the design's combo routines: a value that names
// no item chooses item 0, and an empty list chooses nothing.
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

// One combo-box item: its text and 32-bit item data (0 when none is given).
struct PickItem {
    QString Text;
    int32_t Data = 0;
    bool operator==(const PickItem&) const = default;
};
using PickItems = std::vector<PickItem>;

// ---- item lists ----
// "from", "from + step", ... up to "to", each followed directly by suffix.
QStringList NumberTexts(int from, int to, int step = 1, const QString& suffix = QString());
// from / 10 ... to / 10 in the format pattern ("#0.0").
QStringList TenthTexts(int from, int to, const QString& pattern);
// The language texts (section "OTHER") of the ids.
QStringList LangTexts(std::initializer_list<long> ids);
// The texts as items, the item data each item's position.
PickItems PlainItems(const QStringList& texts);
inline PickItems NumberItems(int from, int to, int step = 1, const QString& suffix = QString()) {
    return PlainItems(NumberTexts(from, to, step, suffix));
}
inline PickItems TextItems(std::initializer_list<long> ids) { return PlainItems(LangTexts(ids)); }
// The items' texts, in order.
QStringList ItemTexts(const PickItems& items);

struct ComboState {
    PickItems items;
    int index = -1;  // the chosen item; -1 none
    bool enabled = true;
    bool visible = true;

    int count() const { return static_cast<int>(items.size()); }
    bool has(long i) const { return i >= 0 && i < count(); }
    QStringList texts() const { return ItemTexts(items); }
    // Item i's text; "" outside the list.
    QString textAt(long i) const { return has(i) ? items[static_cast<size_t>(i)].Text : QString(); }
    // The chosen item's text ("" for none) and item data (def for none).
    QString text() const { return textAt(index); }
    int32_t data(int32_t def) const { return has(index) ? items[static_cast<size_t>(index)].Data : def; }
    // The chosen index as stored: 0 when nothing is chosen.
    int indexOrZero() const { return has(index) ? index : 0; }

    // The first item with this text; -1 when there is none.
    int find(const QString& text) const;
    // The first item with this item data; -1 when there is none.
    int findData(long data) const;
    // The item with this text, else item 0 (-1 for an empty list).
    int findOrFirst(const QString& text) const;
    // Item i when it exists, else item fallback.
    int positionOr(long i, int fallback) const { return has(i) ? static_cast<int>(i) : fallback; }

    // The texts become the items, the item data each one's position.
    void SetTexts(const QStringList& texts) { items = PlainItems(texts); }
    // Adds an item whose data is its position.
    void AddText(const QString& text) { items.push_back({text, static_cast<int32_t>(items.size())}); }

    // Chooses the first item equal to text, else item 0 (SetComboText with
    // no default).
    void ChooseText(const QString& text) { index = findOrFirst(text); }
    // Chooses item pos, else item 0 (GetComboListText).
    void ChoosePosition(long pos) { index = positionOr(pos, items.empty() ? -1 : 0); }
    // Chooses the first item with this text and this item data, else item 0
    // (SelectComboByTextAndData).
    void ChooseTextAndData(const QString& text, long data);
    // A user's pick: chooses item i when it exists; false (nothing changes)
    // when it does not.
    bool Pick(int i) {
        if (!has(i)) return false;
        index = i;
        return true;
    }
};

// List i of an array of lists; nullptr outside the array.
template <std::size_t N>
ComboState* ComboAt(std::array<ComboState, N>& combos, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < N ? &combos[static_cast<std::size_t>(i)] : nullptr;
}
