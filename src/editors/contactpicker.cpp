/*
 * Shows the used, named contacts in a grid of kColumns columns, read row by row, and reports the
 * pick through the ContactSel globals. Before Load, the caller sets ContactSelNone and the current
 * ContactSelName and ContactSelNumber. Load resets ContactSelDone and ContactSelIndex, and a
 * successful Pick sets them. When ContactSelNone is nonzero, a "none" entry with number and index
 * -1 comes first and is kept out of the sort.
 */
#include "editors/contactpicker.h"

#include <algorithm>
#include <cstddef>

#include "common/langtext.h"
#include "common/textnum.h"
#include "data/dataset.h"

int16_t ContactSelNone = 0;
int16_t ContactSelDone = 0;
QString ContactSelName;
int32_t ContactSelNumber = -1;
int32_t ContactSelIndex = -1;

QString ContactPicker::Caption() { return GetLangText(40000); }

void ContactPicker::Load() {
    ContactSelDone = 0;
    ContactSelIndex = -1;
    marked_ = -1;
    decorated_ = false;
    currentRow_ = currentCol_ = 0;
    entries_.clear();

    if (ContactSelNone != 0) entries_.push_back({GetLangText(30350), -1, -1});
    const auto firstContact = static_cast<std::ptrdiff_t>(entries_.size());
    for (int i = 0; i < kContactCount; ++i) {
        const ContactInfo& c = Data.ContactTable[i];
        if (c.Used <= 0) continue;
        QString n = RTrimNul(c.Name);
        if (n.isEmpty()) continue;
        entries_.push_back({std::move(n), c.Number, i});
    }
    // The contacts by name, comparing character codes (upper case before
    // lower case); equal names keep their table order.
    std::stable_sort(entries_.begin() + firstContact, entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.name < b.name; });

    // The current contact becomes the current and marked cell; the last
    // match wins.
    for (int i = 0; i < entryCount(); ++i) {
        // A cell matches only when both the name and the number equal the current contact's.
        if (entries_[i].name == ContactSelName && entries_[i].number == ContactSelNumber) {
            marked_ = i;
            decorated_ = true;
            currentRow_ = i / kColumns;
            currentCol_ = i % kColumns;
        }
    }
}

QString ContactPicker::CellText(int row, int col) const {
    if (row < 0 || col < 0 || col >= kColumns) return {};
    // Cells are numbered row by row: row 2, column 1 is entry 2 * kColumns + 1.
    const int i = row * kColumns + col;
    if (i >= entryCount()) return {};
    const Entry& e = entries_[i];
    // Only the marked cell, and only while decorated, shows its number, as in name(number).
    if (i == marked_ && decorated_) return e.name + QLatin1Char('(') + QString::number(e.number) + QLatin1Char(')');
    return e.name;
}

void ContactPicker::SelChange(int row, int col) {
    if (row < 0 || col < 0 || col >= kColumns) return;
    decorated_ = false;  // the marked cell shows its plain name again
    const int i = row * kColumns + col;
    if (i >= entryCount() || entries_[i].name.isEmpty()) return;  // an empty cell keeps the mark
    marked_ = i;
    decorated_ = true;
}

bool ContactPicker::Pick(int row, int col) {
    if (row < 0 || col < 0 || col >= kColumns) return false;
    const int i = row * kColumns + col;
    if (i >= entryCount() || RTrimNul(entries_[i].name).isEmpty()) return false;
    const Entry& e = entries_[i];
    ContactSelName = e.name;
    ContactSelNumber = e.number;
    ContactSelIndex = e.index;
    // A pick of the "none" entry reports index -1 and number -1.
    ContactSelDone = -1;
    return true;
}
