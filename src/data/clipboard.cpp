#include "data/clipboard.h"

#include "data/dataset.h"
#include "data/gridstate.h"
#include "data/names.h"
#include "data/refs.h"

RowClipboardSet RowClipboard;

namespace {

// Number of rows of the table that grid `kind` shows; 0 for a grid without
// row commands.
long RowCount(int kind) {
    switch (kind) {
        case 0: return kChannelCount;
        case 1: return kPersonCount;
        case 2: return kZoneCount;
        case 3: return kScanCount;
        case 4: return kCBCount;
        case 5: return kContactCount;
        case 8: return kCallRecCount;
        case 9: case 10: case 11: case 12: return kSMSCount;
        case 14: return kRecordCount;
        case 15: return kGCallCount;
        default: return 0;
    }
}

bool InTable(int kind, long rowNo) { return rowNo >= 1 && rowNo <= RowCount(kind); }

Table<SMSInfo, kSMSCount>& SmsTable(int kind) {
    switch (kind) {
        case 9: return Data.SMSBox1Table;
        case 10: return Data.SMSBox2Table;
        case 11: return Data.SMSBox3Table;
        default: return Data.SMSTable;
    }
}

bool IsSms(int kind) { return kind >= 9 && kind <= 12; }

// Copies record r of list kind to the clipboard and sets its flag; false for
// a list without a clipboard record.
bool CopyRecord(int kind, int r) {
    switch (kind) {
        case 0: RowClipboard.Channel = Data.CHTable[r]; break;
        case 1: RowClipboard.Person = Data.PersonTable[r]; break;
        case 2: RowClipboard.Zone = Data.ZoneTable[r]; break;
        case 3: RowClipboard.Scan = Data.ScanTable[r]; break;
        case 4: RowClipboard.AddressBook = Data.CBTable[r]; break;
        case 5: RowClipboard.Contact = Data.ContactTable[r]; break;
        case 9: case 10: case 11: case 12:
            ClearSmsClipboard();
            RowClipboard.Message = SmsTable(kind)[r];
            break;
        case 15: RowClipboard.GroupList = Data.GCallTable[r]; break;
        default: return false;
    }
    ClipboardKind[kind] = true;
    return true;
}

// Takes record r of list kind out of use and runs the upkeep that follows.
void TakeOutOfUse(int kind, long rowNo) {
    const int r = static_cast<int>(rowNo - 1);
    switch (kind) {
        case 0: {
            CHInfo& c = Data.CHTable[r];
            const int old = c.Used;
            c.Used = 0;
            UpdateChannelRefs(rowNo, old);
            break;
        }
        case 1: {
            PersonInfo& p = Data.PersonTable[r];
            const int old = p.Used;
            p.Used = 0;
            UpdateRadioIdRefs(rowNo, old);
            break;
        }
        case 2:
            Data.ZoneTable[r].Used = 0;
            UpdateZoneRefs();
            break;
        case 3:
            Data.ScanTable[r].Used = 0;
            UpdateScanListRefs();
            break;
        case 4: Data.CBTable[r].Used = 0; break;
        case 5: {
            if (IsOnlyGroupContact(r)) break;
            ContactInfo& c = Data.ContactTable[r];
            const int old = c.Used;
            c.Used = 0;
            UpdateContactRefs(rowNo, old, c.CallType);
            break;
        }
        case 8: Data.CallRecTable[r].Used = 0; break;
        case 9: case 10: case 11: case 12: SmsTable(kind)[r].Used = 0; break;
        case 14: Data.RecordTable[r].Used = 0; break;
        case 15: {
            GCallInfo& g = Data.GCallTable[r];
            const int old = g.Used;
            g.Used = 0;
            if (old > 0) UpdateGroupListRefs(-1);
            break;
        }
        default: break;
    }
}

}  // namespace

void ClearSmsClipboard() {
    for (int k = 9; k <= 12; ++k) ClipboardKind[k] = false;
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
    if (!InTable(kind, rowNo)) return;
    CopyRecord(kind, static_cast<int>(rowNo - 1));
}

bool CutGridRow(int kind, long rowNo) {
    if (RowCount(kind) == 0) return true;  // a list without row commands
    if (!InTable(kind, rowNo)) return false;
    CopyRecord(kind, static_cast<int>(rowNo - 1));
    TakeOutOfUse(kind, rowNo);
    return true;
}

void DeleteGridRow(int kind, long rowNo) {
    if (!InTable(kind, rowNo)) return;
    TakeOutOfUse(kind, rowNo);
}

bool PasteGridRow(int kind, long rowNo) {
    if (IsSms(kind)) {
        if (!(ClipboardKind[9] || ClipboardKind[10] || ClipboardKind[11] || ClipboardKind[12])) return false;
    } else if (kind < 0 || kind > 18 || !ClipboardKind[kind]) {
        return false;
    }
    if (!InTable(kind, rowNo)) return false;
    const int r = static_cast<int>(rowNo - 1);
    const auto entryNo = static_cast<int16_t>(rowNo);
    auto uniqueName = [&](auto& field, int maxBytes) {
        QString name = field;
        MakeUniqueName(kind, name, r, maxBytes);
        field = name;
    };
    switch (kind) {
        case 0: {
            CHInfo& c = Data.CHTable[r];
            const int old = c.Used;
            c = RowClipboard.Channel;
            c.EntryNo = entryNo;
            UpdateChannelRefs(rowNo, old);
            uniqueName(c.Name, 16);
            return true;
        }
        case 2: {
            ZoneInfo& z = Data.ZoneTable[r];
            z = RowClipboard.Zone;
            z.EntryNo = entryNo;
            UpdateZoneRefs();
            uniqueName(z.Name, 16);
            return true;
        }
        case 3: {
            ScanInfo& s = Data.ScanTable[r];
            s = RowClipboard.Scan;
            s.EntryNo = entryNo;
            UpdateScanListRefs();
            uniqueName(s.Name, 16);
            return true;
        }
        case 12: {
            SMSInfo& m = Data.SMSTable[r];
            m = RowClipboard.Message;
            m.EntryNo = entryNo;
            return true;
        }
        case 15: {
            GCallInfo& g = Data.GCallTable[r];
            g = RowClipboard.GroupList;
            g.EntryNo = entryNo;
            UpdateGroupListRefs(-1);
            uniqueName(g.Name, 35);
            return true;
        }
        default: return false;
    }
}
