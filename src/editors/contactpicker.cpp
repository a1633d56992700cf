#include "editors/contactpicker.h"

#include <algorithm>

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
    names_.clear();
    numbers_.clear();
    indexes_.clear();

    if (ContactSelNone != 0) {
        names_.push_back(GetLangText(30350));
        numbers_.push_back(-1);
        indexes_.push_back(-1);
    }

    struct Entry {
        QString name;
        int32_t number;
        int32_t index;
    };
    std::vector<Entry> contacts;
    for (int i = 0; i < kContactCount; ++i) {
        const ContactInfo& c = Data.ContactTable[i];
        if (c.Used <= 0) continue;
        QString n = RTrimNul(c.Name);
        if (n.isEmpty()) continue;
        contacts.push_back({std::move(n), c.Number, i});
    }
    // By name, comparing character codes (upper case before lower case);
    // equal names keep their table order.
    std::stable_sort(contacts.begin(), contacts.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    for (Entry& e : contacts) {
        names_.push_back(std::move(e.name));
        numbers_.push_back(e.number);
        indexes_.push_back(e.index);
    }

    // The current contact becomes the current and marked cell; the last
    // match wins.
    for (int i = 0; i < entryCount(); ++i) {
        if (names_[i] == ContactSelName && numbers_[i] == ContactSelNumber) {
            marked_ = i;
            decorated_ = true;
            currentRow_ = i / kColumns;
            currentCol_ = i % kColumns;
        }
    }
}

QString ContactPicker::CellText(int row, int col) const {
    if (row < 0 || col < 0 || col >= kColumns) return {};
    const int i = row * kColumns + col;
    if (i >= entryCount()) return {};
    if (i == marked_ && decorated_) return names_[i] + QLatin1Char('(') + QString::number(numbers_[i]) + QLatin1Char(')');
    return names_[i];
}

void ContactPicker::SelChange(int row, int col) {
    if (row < 0 || col < 0 || col >= kColumns) return;
    decorated_ = false;  // the marked cell shows its plain name again
    const int i = row * kColumns + col;
    if (i >= entryCount() || names_[i].isEmpty()) return;  // an empty cell keeps the mark
    marked_ = i;
    decorated_ = true;
}

bool ContactPicker::Pick(int row, int col) {
    if (row < 0 || col < 0 || col >= kColumns) return false;
    const int i = row * kColumns + col;
    if (i >= entryCount() || RTrimNul(names_[i]).isEmpty()) return false;
    ContactSelName = names_[i];
    ContactSelNumber = numbers_[i];
    ContactSelIndex = indexes_[i];
    ContactSelDone = -1;
    return true;
}
