#pragma once
// The registry of the twenty lists that the main window shows, one entry per
// list: its table, capacity, used flag, entry number, name field and byte
// width, default name, uniqueness rules, clipboard record and the reference
// upkeep that follows a delete or a paste. What differs per list is data in
// the one table of listregistry.cpp; the clipboard, the name and number tests
// and the lookups walk these entries instead of naming lists themselves. The
// main window keeps its own entry per list beside this one (grid layout,
// headers, row renderer, editor form, row menu: mainwindow/gridregistry.h).
//
// The lists are numbered by the grid that shows them (GridListIndex 0..19).
// The list files number their lists apart (ListType 0..15); each entry names
// its ListType, so that the per-list operations of import and export can be
// registered by ListType and found from a grid, and the other way round.
#include <QString>
#include <cstdint>
#include <optional>
#include <typeinfo>

struct DataSet;
struct RowClipboardSet;

// A list by the number of its grid.
enum class ListKind : int16_t {
    Channels = 0,
    RadioIds = 1,
    Zones = 2,
    ScanLists = 3,
    AddressBook = 4,
    Contacts = 5,
    RoamZones = 6,
    RoamChannels = 7,
    CallRecords = 8,
    MessageBox1 = 9,
    MessageBox2 = 10,
    MessageBox3 = 11,
    PresetMessages = 12,
    NoList13 = 13,            // a grid that shows no list
    Recordings = 14,
    GroupLists = 15,
    EncryptionCodes = 16,
    ContactsSecondView = 17,  // a second contact grid that shows no data
    RepeaterOffsets = 18,
    EncryptionKeys = 19,
};
constexpr int kListKindCount = 20;

constexpr int GridNumber(ListKind k) { return static_cast<int>(k); }

// The table of one list inside a data set, with its used flag, entry number,
// name field and clipboard record. Each operation is written once, for every
// list, by the template in listregistry.cpp. Indexes are 0-based; an index
// outside the table reads as a record not in use and changes nothing.
class ListTable {
public:
    virtual ~ListTable() = default;

    virtual int Capacity() const = 0;

    // Used flag. A table without one (encryption codes and keys, repeater
    // offsets) has every record present: InUse is true inside the table.
    virtual bool HasUsedFlag() const = 0;
    virtual bool InUse(const DataSet& d, long index) const = 0;
    virtual int Used(const DataSet& d, long index) const = 0;  // the flag; 0 without one
    virtual void SetUsed(DataSet& d, long index, int used) const = 0;

    // Entry number: the record's own 1-based position. Nothing for a list
    // without one.
    virtual bool HasEntryNo() const = 0;
    virtual void SetEntryNo(DataSet& d, long index, long entryNo) const = 0;

    // Name field and its width in bytes of the system ANSI code page; 0 and
    // "" for a list without names.
    virtual int NameBytes() const = 0;
    virtual QString Name(const DataSet& d, long index) const = 0;  // trimmed (RTrimNul)
    virtual void SetName(DataSet& d, long index, const QString& name) const = 0;
    // The first record in use whose trimmed name equals RTrimNul(name); -1.
    virtual int FindByName(const DataSet& d, const QString& name) const = 0;
    // True when no record in use other than exceptIndex has that name (the
    // name trimmed as above, compared exactly).
    virtual bool NameFree(const DataSet& d, const QString& name, long exceptIndex) const = 0;
    // The lowest record in use; -1.
    virtual int FirstUsed(const DataSet& d) const = 0;

    // The list's record of the row clipboard. Lists that share a record (the
    // four message lists) give the same slot. Copy and paste take the whole
    // record, entry number and used flag included; both do nothing and give
    // false for a list without a clipboard record or an index outside.
    virtual const void* ClipboardSlot(const RowClipboardSet& clip) const = 0;  // nullptr: none
    virtual bool CopyToClipboard(const DataSet& d, long index, RowClipboardSet& clip) const = 0;
    virtual bool PasteFromClipboard(const RowClipboardSet& clip, DataSet& d, long index) const = 0;

    // The table itself, for typed access (see ListTableIn).
    virtual const std::type_info& TableType() const = 0;
    virtual void* TableIn(DataSet& d) const = 0;
    virtual const void* TableIn(const DataSet& d) const = 0;
};

// Which names a list keeps apart.
enum class NameRule : uint8_t {
    None,     // no name test
    OnStore,  // its editor refuses a name in use; default and pasted names are not made unique
    Unique,   // its editor refuses a name in use; default and pasted names get a counter
};

// The store-time number test of a list: true when no record in use other
// than exceptIndex holds the number. text is the entry trimmed (RTrimNul),
// number its value rounded half to even, nullopt when it is not numeric or
// outside the 32-bit range.
using NumberTest = bool (*)(const DataSet& d, long exceptIndex, const QString& text,
                            std::optional<int32_t> number, int callType);

// Reference upkeep over the working data after row rowNo (1-based) changed;
// oldUsed is the row's used flag before the change.
using RowUpkeep = void (*)(long rowNo, int oldUsed);

constexpr int16_t kNoListType = -1;

struct ListDescriptor {
    ListKind kind;
    const char* tableName;      // "CHTable"; "" for a grid without a list
    int capacity;               // records of the table; 0 without a table
    const ListTable* table;     // nullptr for a grid without a list
    const char* defaultName;    // "Channel 1"; nullptr: no default name
    NameRule names;
    NumberTest numberFree;      // nullptr: every numeric text is free
    // Cut and delete take the row out of use (and run afterDelete).
    bool rowDelete;
    // Paste writes the clipboard record into the row, with the row's entry
    // number and, under NameRule::Unique, a name unique in the list.
    bool rowPaste;
    // A record that cut and delete leave in use (the only group contact);
    // nullptr: none.
    bool (*keepOnDelete)(long index);
    RowUpkeep afterDelete;      // nullptr: no upkeep
    RowUpkeep afterPaste;       // nullptr: no upkeep
    int16_t listType;           // ListType in list import and export; kNoListType
};

// The entry of a list; every ListKind has one.
const ListDescriptor& ListOf(ListKind kind);
// The entry of grid `grid`; nullptr outside 0..19.
const ListDescriptor* FindList(int grid);
// The entry whose list the list files number listType; nullptr when no grid
// shows that list.
const ListDescriptor* FindListByType(int listType);

// The table of grid `grid` typed as TableT (e.g. Table<SMSInfo, kSMSCount>);
// nullptr when the grid shows no list or a list of another table type.
template <class TableT>
TableT* ListTableIn(DataSet& d, int grid) {
    const ListDescriptor* l = FindList(grid);
    if (!l || !l->table || l->table->TableType() != typeid(TableT)) return nullptr;
    return static_cast<TableT*>(l->table->TableIn(d));
}
template <class TableT>
const TableT* ListTableIn(const DataSet& d, int grid) {
    const ListDescriptor* l = FindList(grid);
    if (!l || !l->table || l->table->TableType() != typeid(TableT)) return nullptr;
    return static_cast<const TableT*>(l->table->TableIn(d));
}
