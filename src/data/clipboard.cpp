#include "data/clipboard.h"

#include <tuple>

#include "data/dataset.h"
#include "data/gridstate.h"
#include "data/listregistry.h"
#include "data/names.h"

RowClipboardSet RowClipboard;

namespace {

constexpr int kFlagCount = static_cast<int>(std::tuple_size_v<decltype(ClipboardKind)>);

// The list of grid `kind` when its rows can be cut and deleted; nullptr for a
// grid without row commands.
const ListDescriptor* RowList(int kind) {
    const ListDescriptor* l = FindList(kind);
    return l && l->rowDelete ? l : nullptr;
}

bool InTable(const ListDescriptor& l, long rowNo) { return rowNo >= 1 && rowNo <= l.capacity; }

// The clipboard record of grid k; nullptr for a list without one.
const void* SlotOf(int k) {
    const ListDescriptor* l = FindList(k);
    return l && l->table ? l->table->ClipboardSlot(RowClipboard) : nullptr;
}

// Clears the flags of every list that keeps its copies in `slot`, so that at
// most one of the lists sharing a record is marked.
void ClearFlagsOfSlot(const void* slot) {
    for (int k = 0; k < kFlagCount; ++k)
        if (SlotOf(k) == slot) ClipboardKind[k] = false;
}

// Copies record `index` of list l to its clipboard record and marks the list;
// nothing for a list without a clipboard record.
void CopyRecord(const ListDescriptor& l, long index) {
    const int k = GridNumber(l.kind);
    const void* slot = SlotOf(k);
    if (!slot || k >= kFlagCount) return;
    ClearFlagsOfSlot(slot);
    l.table->CopyToClipboard(Data, index, RowClipboard);
    ClipboardKind[k] = true;
}

// Takes row rowNo of list l out of use and runs the upkeep that follows.
void TakeOutOfUse(const ListDescriptor& l, long rowNo) {
    const long index = rowNo - 1;
    if (l.keepOnDelete && l.keepOnDelete(index)) return;
    const int old = l.table->Used(Data, index);
    l.table->SetUsed(Data, index, 0);
    if (l.afterDelete) l.afterDelete(rowNo, old);
}

}  // namespace

void ClearSmsClipboard() { ClearFlagsOfSlot(&RowClipboard.Message); }

bool ClipboardHoldsRecordFor(int kind) {
    if (kind < 0 || kind >= kFlagCount) return false;
    const void* slot = SlotOf(kind);
    if (!slot) return ClipboardKind[kind];
    for (int k = 0; k < kFlagCount; ++k)
        if (ClipboardKind[k] && SlotOf(k) == slot) return true;
    return false;
}

bool IsOnlyGroupContact(long index) {
    if (index < 0 || index >= kContactCount) return false;
    const ContactInfo& c = Data.ContactTable[static_cast<int>(index)];
    if (c.Used <= 0 || c.CallType != 1) return false;
    for (int i = 0; i < kContactCount; ++i) {
        const ContactInfo& o = Data.ContactTable[i];
        if (i != index && o.Used > 0 && o.CallType == 1) return false;
    }
    return true;
}

void CopyGridRow(int kind, long rowNo) {
    const ListDescriptor* l = RowList(kind);
    if (!l || !InTable(*l, rowNo)) return;
    CopyRecord(*l, rowNo - 1);
}

bool CutGridRow(int kind, long rowNo) {
    const ListDescriptor* l = RowList(kind);
    if (!l) return true;  // a list without row commands
    if (!InTable(*l, rowNo)) return false;
    CopyRecord(*l, rowNo - 1);
    TakeOutOfUse(*l, rowNo);
    return true;
}

void DeleteGridRow(int kind, long rowNo) {
    const ListDescriptor* l = RowList(kind);
    if (!l || !InTable(*l, rowNo)) return;
    TakeOutOfUse(*l, rowNo);
}

bool PasteGridRow(int kind, long rowNo) {
    if (!ClipboardHoldsRecordFor(kind)) return false;
    const ListDescriptor* l = RowList(kind);
    if (!l || !l->rowPaste || !InTable(*l, rowNo)) return false;
    const long index = rowNo - 1;
    const ListTable& t = *l->table;
    const int old = t.Used(Data, index);
    t.PasteFromClipboard(RowClipboard, Data, index);
    t.SetEntryNo(Data, index, rowNo);
    if (l->afterPaste) l->afterPaste(rowNo, old);
    if (l->names == NameRule::Unique) {
        QString name = t.Name(Data, index);
        MakeUniqueName(kind, name, index, t.NameBytes());
        t.SetName(Data, index, name);
    }
    return true;
}
