/*
 * Tracks duplicate IDs and names for an import and builds numbered names for duplicates. The
 * globals hold the current import's flags and its conflict texts, and ResetConflictState clears
 * them. Each list type has one WorkingCopyKeys that indexes the names and IDs of its working
 * copy's entries in use; Update must be called for each stored entry so lookups see it.
 * CheckImportConflict finds duplicates through the unit's conflict fields. HandleImportConflict
 * asks the user and may rename through GetUniqueListName, which tries candidates until
 * IsListNameFree accepts one.
 */
#include "listio/conflicts.h"

#include <array>

#include "common/featureflags.h"
#include "listio/valuetexts.h"
#include "common/formatters.h"
#include "common/textnum.h"
#include "listio/csvline.h"
#include "platform/codepage.h"
#include "platform/locale.h"
#include "platform/ui.h"

using platform::MsgAnswer;
using platform::MsgButtons;

int16_t IdConflictSeen = 0;
int16_t NameConflictAsked = 0;
int16_t NameConflictChoice = 0;
QStringList ConflictTexts;

// Never more than kMaxConflictTexts, because AddConflictText drops texts beyond that.
int32_t ConflictCount() { return static_cast<int32_t>(ConflictTexts.size()); }

void ResetConflictState() {
    IdConflictSeen = 0;
    NameConflictAsked = 0;
    NameConflictChoice = 0;
    ConflictTexts.clear();
}

QString FormatConflictText(int kind, int listType, int32_t item, int32_t index, const QString& value) {
    // For kind 1, list 5, item 7, index 2 and value "123": text 99007, ",", text 29115, ":123(",
    // then the number text, "7,", the number text and "3)". The index is zero-based, hence +1.
    const QString no = ListText(99012);
    return ListText(99006 + kind) + QLatin1Char(',') + ListText(29110 + listType) + QLatin1Char(':') + value +
           QLatin1Char('(') + no + QString::number(item) + QLatin1Char(',') + no + QString::number(index + 1) +
           QLatin1Char(')');
}

void AddConflictText(const QString& text) {
    // Texts beyond the limit are dropped silently; the import itself goes on.
    if (ConflictTexts.size() < kMaxConflictTexts) ConflictTexts.push_back(text);
}

QString GetConflictPrompt(int kind) {
    const QString crlf = QStringLiteral("\r\n");
    switch (kind) {
        case 1: return ListText(99007);
        case 2: return ListText(99008) + crlf + ListText(99010);
        case 3: return ListText(99008) + crlf + ListText(99009);
        // Any other kind yields an empty prompt.
        default: return {};
    }
}

// ---- Keys of the working copies ----------------------------------------------------

void WorkingCopyKeys::Clear() {
    names_.clear();
    ids_.clear();
    keys_.clear();
    // The numbering memo goes too, so numbering starts from 1 after a reset.
    numbering_.clear();
}

// Removes the old keys of the entry at index from the name and ID sets, erasing any set left
// empty, then indexes the unit's current keys for it. A negative index is ignored.
void WorkingCopyKeys::Update(const ListUnit& unit, int32_t index) {
    if (index < 0) return;
    // Grows the key store so that any index can be recorded.
    if (static_cast<size_t>(index) >= keys_.size()) keys_.resize(static_cast<size_t>(index) + 1);
    BufferKeys& old = keys_[index];
    if (old.inUse) {
        auto n = names_.find(old.name);
        if (n != names_.end()) {
            n->erase(index);
            if (n->empty()) names_.erase(n);
        }
        // A name left the working copy: numbering starts at 1 again.
        numbering_.clear();
        if (old.id) {
            auto i = ids_.find(*old.id);
            if (i != ids_.end()) {
                i->erase(index);
                if (i->empty()) ids_.erase(i);
            }
        }
    }
    old = unit.KeysOf(index);
    if (!old.inUse) return;
    names_[old.name].insert(index);
    if (old.id) ids_[*old.id].insert(index);
}

int32_t WorkingCopyKeys::FirstWithName(const QString& name) const {
    const auto it = names_.constFind(name);
    // The sets are ordered, so begin() is the lowest index.
    return it == names_.constEnd() || it->empty() ? -1 : *it->begin();
}

int32_t WorkingCopyKeys::FirstWithId(int32_t id) const {
    const auto it = ids_.constFind(id);
    return it == ids_.constEnd() || it->empty() ? -1 : *it->begin();
}

WorkingCopyKeys& ImportKeys(int listType) {
    static std::array<WorkingCopyKeys, kListTypeCount> keys;
    // A list type out of range shares the keys of list 0.
    return keys[static_cast<size_t>(listType >= 0 && listType < kListTypeCount ? listType : 0)];
}

// ---- Duplicate tests -----------------------------------------------------------------

int16_t CheckImportConflict(const ListUnit& unit, int32_t item, int16_t field, const QString& text) {
    // The first conflict field of this field that finds a duplicate decides. Fields that find none
    // are passed over.
    for (const ConflictField& f : unit.ConflictFields()) {
        if (f.field != field) continue;
        // Such a field is not tested while SameName is above 0.
        if (f.onlyWithoutSameName && SameName > 0) continue;
        const WorkingCopyKeys& keys = ImportKeys(unit.Type());
        int32_t match = -1;
        if (f.kind == ConflictKind::Id) {
            // A text with no stored ID (nullopt) is not tested for an ID duplicate.
            const auto id = unit.StoredId(field, text);
            if (id) match = keys.FirstWithId(*id);
        } else if (f.kind == ConflictKind::Name) {
            match = keys.FirstWithName(unit.StoredName(field, text));
        }
        if (match < 0) continue;
        const int kind = static_cast<int>(f.kind);
        AddConflictText(FormatConflictText(kind, unit.Type(), item, match, text));
        // The value of ConflictKind is returned: 1 for an ID, 2 for a name.
        return static_cast<int16_t>(kind);
    }
    return 0;
}

bool HandleImportConflict(const ListUnit& unit, int32_t item, int16_t field, QString& text) {
    const int16_t kind = CheckImportConflict(unit, item, field, text);
    if (kind == 0) return true;
    // A duplicate ID is reported every time it is found and always stops the import.
    if (kind == 1) {
        platform::MsgBox(GetConflictPrompt(1));
        IdConflictSeen = -1;
        return false;
    }
    // The questions are asked once per import. Later name duplicates reuse the stored choice.
    if (NameConflictAsked == 0) {
        NameConflictAsked = -1;
        if (platform::MsgBox(GetConflictPrompt(2), MsgButtons::YesNo) != MsgAnswer::Yes) return false;
        NameConflictChoice = platform::MsgBox(GetConflictPrompt(3), MsgButtons::YesNo) == MsgAnswer::Yes ? 1 : 2;
    }
    // Choice 1 replaces the text with a numbered name; choice 2 keeps the duplicate as it is.
    if (NameConflictChoice == 1) text = GetUniqueListName(unit.Type(), unit.StoredName(field, text));
    return true;
}

// ---- Numbered names ------------------------------------------------------------------------

// A list whose names are tested for duplicates has a name among its conflict
// fields; the names of any other list are always free.
bool IsListNameFree(int listType, const QString& name) {
    const ListUnit* unit = FindListUnit(listType);
    // A list type with no unit has no name rule.
    if (!unit) return true;
    for (const ConflictField& f : unit->ConflictFields())
        if (f.kind == ConflictKind::Name) return ImportKeys(listType).FirstWithName(RTrimNul(name)) < 0;
    return true;
}

namespace {

using NumberingState = WorkingCopyKeys::NumberingState;

// For example, 9 gives 1, 10 gives 2 and 100 gives 3.
int DecimalDigits(long n) { return static_cast<int>(QString::number(n).size()); }

// One attempt: the candidate of this state.
QString Candidate(const NumberingState& st, int maxBytes) {
    // The last d characters of s are the counter's place; they are padded when missing or not a
    // number. For example, base "Ch" with d 1 and counter 1 becomes "Ch1" and gives "Ch1". Base
    // "Ch9" with d 2 and counter 10 becomes "Ch90" and gives "Ch10".
    const int d = st.digits;
    QString s = RTrimNul(st.base);
    const QChar pad = d == 1 ? QLatin1Char('1') : QLatin1Char('0');
    if (s.size() < d) s += pad;
    if (!IsNumeric(s.right(d))) s += pad;
    // Leading characters give way to the counter, so the name keeps its byte
    // limit (one character at a time, until it fits).
    if (maxBytes > 0)
        while (s.size() > d && platform::CpByteLength(s, platform::SystemAnsiCodePage()) > maxBytes) s.remove(0, 1);
    return s.left(std::max<qsizetype>(0, s.size() - d)) + QString::number(st.counter);
}

// The first free candidate from st on; st is left at the state that gave it.
QString FirstFreeCandidate(int listType, NumberingState& st, int maxBytes) {
    // Each rejected candidate becomes the next base, and the counter goes up by 1. The loop runs
    // until IsListNameFree accepts a name.
    for (;;) {
        const QString candidate = Candidate(st, maxBytes);
        if (IsListNameFree(listType, candidate)) return candidate;
        ++st.counter;
        if (DecimalDigits(st.counter) > st.digits) ++st.digits;
        st.base = candidate;
    }
}

}  // namespace

QString MakeNumberedName(int listType, const QString& base, int digits, long counter, int maxBytes) {
    // No memo is read or written here; the numbering starts from the given state every time.
    NumberingState st{base, digits, counter};
    return FirstFreeCandidate(listType, st, maxBytes);
}

QString GetUniqueListName(int listType, const QString& name) {
    const QString base = RTrimNul(name);
    auto& memo = ImportKeys(listType).numbering();
    // A name not numbered since the last clear of the memo starts at one digit and counter 1.
    NumberingState st = memo.value(base, NumberingState{base, 1, 1});
    const QString candidate = FirstFreeCandidate(listType, st, GetListNameLength(listType));
    // The next numbering of this name starts here: every earlier candidate
    // is taken, and this one will be once it is stored.
    memo.insert(base, st);
    return candidate;
}
