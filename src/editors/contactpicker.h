#pragma once
// The contact picker (Frm_Contact_Sel): the names of the digital contacts in
// a grid of six columns, one of which the user picks. Callers exchange the
// current and the picked contact through the four variables below.
#include <QString>
#include <cstdint>
#include <vector>

// In: -1 offers a "none" entry first; 0 only contacts.
extern int16_t ContactSelNone;
// Out: 0 when the picker loads, -1 when the user picked an entry.
extern int16_t ContactSelDone;
// In: the current contact; out: the picked one (number -1 for "none").
extern QString ContactSelName;
extern int32_t ContactSelNumber;
// Out: the ContactTable index of the picked contact, -1 for "none"; set with
// the other two on a pick (contact numbers need not be unique, the index
// names the very record picked).
extern int32_t ContactSelIndex;

class ContactPicker {
public:
    static constexpr int kColumns = 6;

    // Form_Load: ContactSelDone := 0, the entry list built and the current
    // contact found.
    void Load();
    // The window caption (text 40000).
    static QString Caption();

    int entryCount() const { return static_cast<int>(entries_.size()); }
    // Grid rows needed for the entries (0 when there is none).
    int rowCount() const { return (entryCount() + kColumns - 1) / kColumns; }
    const QString& name(int i) const { return entries_[i].name; }
    int32_t number(int i) const { return entries_[i].number; }

    // What cell (row, col) shows: the name, decorated with "(number)" for the
    // marked cell, "" past the last entry.
    QString CellText(int row, int col) const;
    // The cell that is current after loading (the current contact, else 0,0).
    int currentRow() const { return currentRow_; }
    int currentCol() const { return currentCol_; }
    int markedCell() const { return marked_; }
    bool markShown() const { return decorated_; }

    // The selection moved to (row, col): the number decoration follows it.
    void SelChange(int row, int col);
    // Double-click or Enter on (row, col): true when an entry was picked
    // (the picker then closes); an empty cell picks nothing.
    bool Pick(int row, int col);

private:
    // One cell: the contact's name and number and its ContactTable index
    // (-1 for "none").
    struct Entry {
        QString name;
        int32_t number;
        int32_t index;
    };
    std::vector<Entry> entries_;
    int marked_ = -1;
    bool decorated_ = false;  // the marked cell shows its number
    int currentRow_ = 0;
    int currentCol_ = 0;
};
