#pragma once
// Duplicate IDs and names among the records of an import. While a file is
// read, every record is compared with the records already stored in its
// list's working copy; a duplicate ID stops the import, duplicate names lead
// to two questions asked once per import (go on? number them?). Every
// duplicate found is kept as a line of text for the conflict list.
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <set>
#include <vector>

#include "listio/listunit.h"

constexpr int kMaxConflictTexts = 10000;

// The conflict state of the current import; reset when an import starts and
// kept after it for the conflict list.
extern int16_t IdConflictSeen;      // -1 once a duplicate ID was reported
extern int16_t NameConflictAsked;   // -1 once the name questions were asked
extern int16_t NameConflictChoice;  // 0 not chosen, 1 number, 2 keep
extern QStringList ConflictTexts;   // at most kMaxConflictTexts
int32_t ConflictCount();
void ResetConflictState();

// text 99006 + kind, ",", text 29110 + listType, ":", value, "(", text
// 99012, item, ",", text 99012, index + 1, ")".
QString FormatConflictText(int kind, int listType, int32_t item, int32_t index, const QString& value);
void AddConflictText(const QString& text);
// 1: text 99007; 2: 99008 CR LF 99010; 3: 99008 CR LF 99009.
QString GetConflictPrompt(int kind);

// The names and IDs of the entries in use of each list's working copy, kept
// up to date record by record, so that a duplicate test and a numbering
// attempt look up a key instead of walking the working copy.
class WorkingCopyKeys {
public:
    // No entry in use (the working copy was reset to its defaults).
    void Clear();
    // Entry `index` of the unit's working copy was stored anew.
    void Update(const ListUnit& unit, int32_t index);

    // The lowest index in use with that name (RTrimNul) or ID; -1.
    int32_t FirstWithName(const QString& name) const;
    int32_t FirstWithId(int32_t id) const;

    // Numbering resumes where the last numbering of the same name stopped, as
    // long as no name has left the working copy since.
    struct NumberingState {
        QString base;
        int digits = 1;
        long counter = 1;
    };
    QHash<QString, NumberingState>& numbering() { return numbering_; }

private:
    QHash<QString, std::set<int32_t>> names_;
    QHash<int32_t, std::set<int32_t>> ids_;
    std::vector<BufferKeys> keys_;
    QHash<QString, NumberingState> numbering_;
};

// The keys of the working copy of each list.
WorkingCopyKeys& ImportKeys(int listType);

// Tests field `field` of a record for item `item` (text already TrimNul'd):
// 0 no duplicate, 1 a duplicate ID, 2 a duplicate name. Records the text of
// a duplicate.
int16_t CheckImportConflict(const ListUnit& unit, int32_t item, int16_t field, const QString& text);
// The duplicate handling of one field: asks the questions the first time,
// numbers the name when so chosen (text is replaced). False when the import
// stops (a duplicate ID, or No to the first question).
bool HandleImportConflict(const ListUnit& unit, int32_t item, int16_t field, QString& text);

// True when no entry in use of the list's working copy has that name (lists
// 0, 1, 2, 3 and 5); true for every other list.
bool IsListNameFree(int listType, const QString& name);
// The numbered name: tries base with a d-digit counter from n, growing d as
// the counter grows, dropping leading characters beyond maxBytes bytes; the
// first candidate that IsListNameFree accepts.
QString MakeNumberedName(int listType, const QString& base, int digits, long counter, int maxBytes);
// MakeNumberedName(listType, RTrimNul(name), 1, 1, GetListNameLength) with
// the numbering resumed where the same name's last numbering stopped.
QString GetUniqueListName(int listType, const QString& name);
