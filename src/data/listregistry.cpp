/*
 * Describes every grid list in one table, so generic code can work on any list by its number.
 * ListTableOf turns member pointers into a ListTable whose operations read the chosen DataSet
 * table. A member given as nullptr turns the operations that need it into fixed answers at compile
 * time. kLists binds each table to its name rule, number test, delete and paste permissions, and
 * the reference upkeep run after deletes and pastes. ListOf, FindList and FindListByType look rows
 * up in it.
 */
#include "data/listregistry.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "common/textnum.h"
#include "data/clipboard.h"
#include "data/dataset.h"
#include "data/fileimage.h"
#include "data/refs.h"

namespace {

// A real pointer-to-member argument has a member-pointer type; only the literal nullptr, passed as
// `no`, has type nullptr_t, and that is what marks a feature as absent.
template <auto M>
constexpr bool kHas = !std::is_same_v<decltype(M), std::nullptr_t>;

// One list's table, bound by pointers to its members: the table in DataSet,
// then in its record the entry number, the used flag and the name, and its
// record of the row clipboard; nullptr for what the list does not have.
template <auto TableM, auto EntryM, auto UsedM, auto NameM, auto ClipM>
class ListTableOf final : public ListTable {
    using TableT = std::remove_cvref_t<decltype(std::declval<DataSet&>().*TableM)>;
    using Record = typename TableT::value_type;
    static constexpr int N = TableT::size();

    // Every accessor tests the index here first. An index outside 0..N-1 gives false, 0, an empty
    // name or no change, without touching the table.
    static bool Inside(long i) { return i >= 0 && i < N; }
    static const Record& At(const DataSet& d, long i) { return (d.*TableM)[static_cast<int>(i)]; }
    static Record& At(DataSet& d, long i) { return (d.*TableM)[static_cast<int>(i)]; }
    // A record counts as present when its used flag is above 0. A table without a flag treats
    // every slot as present, so FirstUsed on it gives 0 whenever it has any slots.
    static bool Present(const Record& r) {
        if constexpr (kHas<UsedM>) return r.*UsedM > 0;
        else return true;
    }
    static QString NameOf(const Record& r) {
        if constexpr (kHas<NameM>) return FieldTextView(r.*NameM).toString();
        else return QString();
    }
    // The name in place, for comparing without a copy.
    static QStringView NameView(const Record& r) {
        if constexpr (kHas<NameM>) return FieldTextView(r.*NameM);
        else return {};
    }

public:
    int Capacity() const override { return N; }

    bool HasUsedFlag() const override { return kHas<UsedM>; }
    bool InUse(const DataSet& d, long i) const override { return Inside(i) && Present(At(d, i)); }
    int Used(const DataSet& d, long i) const override {
        // Returns the flag value as stored; a list without a flag, or an index outside the table,
        // gives 0.
        if constexpr (kHas<UsedM>) return Inside(i) ? At(d, i).*UsedM : 0;
        else return 0;
    }
    void SetUsed(DataSet& d, long i, int used) const override {
        if constexpr (kHas<UsedM>)
            if (Inside(i)) At(d, i).*UsedM = static_cast<int16_t>(used);
    }

    bool HasEntryNo() const override { return kHas<EntryM>; }
    void SetEntryNo(DataSet& d, long i, long entryNo) const override {
        if constexpr (kHas<EntryM>) {
            using E = std::remove_cvref_t<decltype(std::declval<Record&>().*EntryM)>;
            // E is the entry field's own type, so entryNo is converted to whatever width that
            // field has.
            if (Inside(i)) At(d, i).*EntryM = static_cast<E>(entryNo);
        }
    }

    int NameBytes() const override {
        // The byte length comes from the name field's type, through its kLength, and not from any
        // record.
        if constexpr (kHas<NameM>) return std::remove_cvref_t<decltype(std::declval<Record&>().*NameM)>::kLength;
        else return 0;
    }
    QString Name(const DataSet& d, long i) const override { return Inside(i) ? NameOf(At(d, i)) : QString(); }
    void SetName(DataSet& d, long i, const QString& name) const override {
        if constexpr (kHas<NameM>)
            if (Inside(i)) At(d, i).*NameM = name;
    }
    int FindByName(const DataSet& d, const QString& name) const override {
        if constexpr (kHas<NameM>) {
            // Trailing blanks, and anything from a NUL on, are trimmed from the wanted name only.
            // The stored name is compared as its field view gives it, and case counts.
            const QString want = RTrimNul(name);
            for (int i = 0; i < N; ++i) {
                const Record& r = At(d, i);
                // Only present records match, so a name left in an unused slot never counts. The
                // first match in table order wins; -1 means there is no match or the list has no
                // name field.
                if (Present(r) && NameView(r) == want) return i;
            }
        }
        return -1;
    }
    bool NameFree(const DataSet& d, const QString& name, long exceptIndex) const override {
        if constexpr (kHas<NameM>) {
            const QString want = RTrimNul(name);
            for (int i = 0; i < N; ++i) {
                // exceptIndex lets a record keep its own name when it is renamed; -1, or any value
                // outside the table, skips nothing.
                if (i == exceptIndex) continue;
                const Record& r = At(d, i);
                if (Present(r) && NameView(r) == want) return false;
            }
        }
        return true;
    }
    int FirstUsed(const DataSet& d) const override {
        for (int i = 0; i < N; ++i)
            if (Present(At(d, i))) return i;
        return -1;
    }

    const void* ClipboardSlot(const RowClipboardSet& clip) const override {
        // All four message lists bind the same clipboard member, so their slot addresses compare
        // equal.
        if constexpr (kHas<ClipM>) return &(clip.*ClipM);
        else return nullptr;
    }
    bool CopyToClipboard(const DataSet& d, long i, RowClipboardSet& clip) const override {
        if constexpr (kHas<ClipM>) {
            if (!Inside(i)) return false;
            // The whole record is copied, its used flag and entry number included.
            clip.*ClipM = At(d, i);
            return true;
        }
        return false;
    }
    bool PasteFromClipboard(const RowClipboardSet& clip, DataSet& d, long i) const override {
        if constexpr (kHas<ClipM>) {
            if (!Inside(i)) return false;
            // Pasting overwrites the whole target record with the copy. No reference upkeep is
            // done here; kLists names the upkeep for each list.
            At(d, i) = clip.*ClipM;
            return true;
        }
        return false;
    }

    // TableType and TableIn let a caller reach the typed table: compare the type first, then cast
    // the void pointer to that type.
    const std::type_info& TableType() const override { return typeid(TableT); }
    void* TableIn(DataSet& d) const override { return &(d.*TableM); }
    const void* TableIn(const DataSet& d) const override { return &(d.*TableM); }
};

// ---- The tables --------------------------------------------------------------
using RC = RowClipboardSet;
constexpr std::nullptr_t no = nullptr;

const ListTableOf<&DataSet::CHTable, &CHInfo::EntryNo, &CHInfo::Used, &CHInfo::Name, &RC::Channel> kChannels;
const ListTableOf<&DataSet::PersonTable, &PersonInfo::EntryNo, &PersonInfo::Used, &PersonInfo::Name, &RC::Person>
    kRadioIds;
const ListTableOf<&DataSet::ZoneTable, &ZoneInfo::EntryNo, &ZoneInfo::Used, &ZoneInfo::Name, &RC::Zone> kZones;
const ListTableOf<&DataSet::ScanTable, &ScanInfo::EntryNo, &ScanInfo::Used, &ScanInfo::Name, &RC::Scan> kScanLists;
const ListTableOf<&DataSet::CBTable, &CBInfo::EntryNo, &CBInfo::Used, &CBInfo::Name, &RC::AddressBook> kAddressBook;
const ListTableOf<&DataSet::ContactTable, &ContactInfo::EntryNo, &ContactInfo::Used, &ContactInfo::Name,
                  &RC::Contact>
    kContacts;
// Roam zones have no clipboard record, and roam channels also lack an entry number, so those
// operations do nothing or return false for them.
const ListTableOf<&DataSet::RomaZoneTable, &RomaZoneInfo::EntryNo, &RomaZoneInfo::Used, &RomaZoneInfo::Name, no>
    kRoamZones;
const ListTableOf<&DataSet::WanderCHTable, no, &WanderCHInfo::Used, &WanderCHInfo::Name, no> kRoamChannels;
const ListTableOf<&DataSet::CallRecTable, &CallRecInfo::EntryNo, &CallRecInfo::Used, no, no> kCallRecords;
// All four message tables copy into the same RC::Message record, so a new copy from any of them
// replaces the last one.
const ListTableOf<&DataSet::SMSBox1Table, &SMSInfo::EntryNo, &SMSInfo::Used, no, &RC::Message> kMessageBox1;
const ListTableOf<&DataSet::SMSBox2Table, &SMSInfo::EntryNo, &SMSInfo::Used, no, &RC::Message> kMessageBox2;
const ListTableOf<&DataSet::SMSBox3Table, &SMSInfo::EntryNo, &SMSInfo::Used, no, &RC::Message> kMessageBox3;
const ListTableOf<&DataSet::SMSTable, &SMSInfo::EntryNo, &SMSInfo::Used, no, &RC::Message> kPresetMessages;
const ListTableOf<&DataSet::RecordTable, &RecordInfo::EntryNo, &RecordInfo::Used, no, no> kRecordings;
const ListTableOf<&DataSet::GCallTable, &GCallInfo::EntryNo, &GCallInfo::Used, &GCallInfo::Name, &RC::GroupList>
    kGroupLists;
// These three tables have no entry number, used flag, name or clipboard record. Every slot counts
// as present, and the name and clipboard operations do nothing or return empty results.
const ListTableOf<&DataSet::EMGCode1Table, no, no, no, no> kEncryptionCodes;
const ListTableOf<&DataSet::AutoRepFreqTable, no, no, no, no> kRepeaterOffsets;
const ListTableOf<&DataSet::EMGCodeTable, no, no, no, no> kEncryptionKeys;

// ---- Number tests ------------------------------------------------------------
bool RadioIdFree(const DataSet& d, long except, const QString&, std::optional<int32_t> n, int) {
    // A number that could not be converted to 32 bits is never free. except is the 0-based row to
    // skip, and only used records can clash.
    if (!n) return false;
    for (int i = 0; i < kPersonCount; ++i) {
        const PersonInfo& r = d.PersonTable[i];
        if (i != except && r.Used > 0 && r.RadioId == *n) return false;
    }
    return true;
}

// A clash needs the same call type.
bool ContactNumberFree(const DataSet& d, long except, const QString&, std::optional<int32_t> n, int callType) {
    if (!n) return false;
    for (int i = 0; i < kContactCount; ++i) {
        const ContactInfo& c = d.ContactTable[i];
        if (i != except && c.Used > 0 && c.CallType == callType && c.Number == *n) return false;
    }
    return true;
}

// Address-book numbers are compared as texts (their digit field cut to its
// count) and need not be numeric.
bool AddressBookNumberFree(const DataSet& d, long except, const QString& text, std::optional<int32_t>, int) {
    for (int i = 0; i < kCBCount; ++i) {
        const CBInfo& e = d.CBTable[i];
        // A negative DigitCount cuts the text to nothing through the max with 0, and a count
        // longer than the text keeps it whole. The wanted text is compared as given, without
        // trimming.
        if (i != except && e.Used > 0 && RTrimNul(e.Digits.raw()).left(std::max<int>(0, e.DigitCount)) == text)
            return false;
    }
    return true;
}

// ---- Reference upkeep --------------------------------------------------------
void ZoneUpkeep(long, int) { UpdateZoneRefs(); }
// Zone and scan-list upkeep ignore the row and the old flag, because their update calls take no
// arguments.
void ScanListUpkeep(long, int) { UpdateScanListRefs(); }
// The call type has not changed: only the used flag did.
void ContactUpkeep(long rowNo, int oldUsed) {
    // rowNo is 1-based, hence the -1; the contact's call type is read after the change.
    UpdateContactRefs(rowNo, oldUsed, Data.ContactTable[static_cast<int>(rowNo - 1)].CallType);
}
void GroupListDeleteUpkeep(long, int oldUsed) {
    // Only a record whose flag was above 0 before the delete triggers the update, whereas a paste
    // always does.
    if (oldUsed > 0) UpdateGroupListRefs(-1);
}
void GroupListPasteUpkeep(long, int) { UpdateGroupListRefs(-1); }

// ---- The registry ------------------------------------------------------------
using K = ListKind;
using R = NameRule;

// clang-format off
const ListDescriptor kLists[kListKindCount] = {
    // kind, table, capacity, access, default name, names, number test,
    // delete, paste, keep on delete, upkeep after delete, after paste, ListType
    {K::Channels, "CHTable", kChannelCount, &kChannels, "Channel 1", R::Unique, nullptr,
     true, true, nullptr, UpdateChannelRefs, UpdateChannelRefs, 0},
    {K::RadioIds, "PersonTable", kPersonCount, &kRadioIds, "Radio 1", R::Unique, RadioIdFree,
     true, false, nullptr, UpdateRadioIdRefs, nullptr, 1},
    {K::Zones, "ZoneTable", kZoneCount, &kZones, "Zone 1", R::Unique, nullptr,
     true, true, nullptr, ZoneUpkeep, ZoneUpkeep, 2},
    {K::ScanLists, "ScanTable", kScanCount, &kScanLists, "Scan List 1", R::Unique, nullptr,
     true, true, nullptr, ScanListUpkeep, ScanListUpkeep, 3},
    {K::AddressBook, "CBTable", kCBCount, &kAddressBook, nullptr, R::OnStore, AddressBookNumberFree,
     true, false, nullptr, nullptr, nullptr, 4},
    {K::Contacts, "ContactTable", kContactCount, &kContacts, "Contact 1", R::Unique, ContactNumberFree,
     true, false, IsOnlyGroupContact, ContactUpkeep, nullptr, 5},
    {K::RoamZones, "RomaZoneTable", kRomaZoneCount, &kRoamZones, "Roam Zone 1", R::Unique, nullptr,
     false, false, nullptr, nullptr, nullptr, kNoListType},
    {K::RoamChannels, "WanderCHTable", kWanderCHCount, &kRoamChannels, "Roam Channel 1", R::Unique, nullptr,
     false, false, nullptr, nullptr, nullptr, kNoListType},
    {K::CallRecords, "CallRecTable", kCallRecCount, &kCallRecords, nullptr, R::None, nullptr,
     true, false, nullptr, nullptr, nullptr, kNoListType},
    {K::MessageBox1, "SMSBox1Table", kSMSCount, &kMessageBox1, nullptr, R::None, nullptr,
     true, false, nullptr, nullptr, nullptr, kNoListType},
    {K::MessageBox2, "SMSBox2Table", kSMSCount, &kMessageBox2, nullptr, R::None, nullptr,
     true, false, nullptr, nullptr, nullptr, kNoListType},
    {K::MessageBox3, "SMSBox3Table", kSMSCount, &kMessageBox3, nullptr, R::None, nullptr,
     true, false, nullptr, nullptr, nullptr, kNoListType},
    {K::PresetMessages, "SMSTable", kSMSCount, &kPresetMessages, nullptr, R::None, nullptr,
     true, true, nullptr, nullptr, nullptr, 6},
    {K::NoList13, "", 0, nullptr, nullptr, R::None, nullptr,
     false, false, nullptr, nullptr, nullptr, kNoListType},
    {K::Recordings, "RecordTable", kRecordCount, &kRecordings, nullptr, R::None, nullptr,
     true, false, nullptr, nullptr, nullptr, kNoListType},
    {K::GroupLists, "GCallTable", kGCallCount, &kGroupLists, "Group List 1", R::Unique, nullptr,
     true, true, nullptr, GroupListDeleteUpkeep, GroupListPasteUpkeep, 8},
    {K::EncryptionCodes, "EMGCode1Table", kEMGCode1Count, &kEncryptionCodes, nullptr, R::None, nullptr,
     false, false, nullptr, nullptr, nullptr, kNoListType},
    {K::ContactsSecondView, "", 0, nullptr, nullptr, R::None, nullptr,
     false, false, nullptr, nullptr, nullptr, kNoListType},
    {K::RepeaterOffsets, "AutoRepFreqTable", kAutoRepFreqCount, &kRepeaterOffsets, nullptr, R::None, nullptr,
     false, false, nullptr, nullptr, nullptr, kNoListType},
    {K::EncryptionKeys, "EMGCodeTable", kEMGCodeCount, &kEncryptionKeys, nullptr, R::None, nullptr,
     false, false, nullptr, nullptr, nullptr, kNoListType},
};
// clang-format on

}  // namespace

// kLists is indexed by grid number, so its rows must stay in the order GridNumber gives, 0 to 19.
// Rows 13 and 17 have no table, a capacity of 0 and no access object.
const ListDescriptor& ListOf(ListKind kind) { return kLists[GridNumber(kind)]; }

const ListDescriptor* FindList(int grid) {
    // A grid outside 0..kListKindCount-1 gives nullptr. Inside that range, rows 13 and 17 come
    // back with a null access pointer, so callers need to test that pointer too.
    if (grid < 0 || grid >= kListKindCount) return nullptr;
    return &kLists[grid];
}

const ListDescriptor* FindListByType(int listType) {
    if (listType < 0) return nullptr;
    // A linear search in which the first row with that type wins; for example, listType 8 finds
    // the group lists at grid 15.
    for (const ListDescriptor& l : kLists)
        if (l.listType == listType) return &l;
    return nullptr;
}
