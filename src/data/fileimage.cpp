/*
 * Moves data between the working data and the file image, and tests whether they differ.
 * DataToFileImage and FileImageToData make one side share the other's tables, then update the
 * header or the derived working values. The modified test compares the two sides table by table,
 * returning at once when tables share records. Otherwise each record is walked through its Fields
 * method with a FieldWalker, which pairs each field of one record with the field at the same
 * offset in the other. Per record type, CompareRules names the fields that are skipped, the texts
 * compared exactly, and an extra check run after the walk.
 */
#include "data/fileimage.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "data/band.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "platform/ui.h"

// Trailing spaces go first, then the rest is cut at the first NUL. "AB\0  " becomes "AB", "A B  "
// becomes "A B", and an all-space or NUL-first field becomes empty.
QStringView FieldTextView(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
    const QChar* p = text.constData();
    for (qsizetype i = 0; i < end; ++i)
        if (p[i].unicode() == 0) return QStringView(p, i);
    return QStringView(p, end);
}

bool FileImageIncomplete = false;

void StampSettingsHeader() {
    SettingsBlock& s = Data.SettingsData;
    s.ModelId = kDefaultRadioModel;
    s.DataVersion = "V110";
    s.BandCode = static_cast<int16_t>(BandCode);
}

void DataToFileImage() {
    StampSettingsHeader();
    // The header is stamped first, so the file image records the current band and the data
    // version.
    ShareDataSet(FileImage, Data);
    FileImageIncomplete = false;
}

void FileImageToData() {
    ShareDataSet(Data, FileImage);
    // OptionEdit gets its own copy of the option settings just loaded.
    OptionEdit = Data.SettingsData.OptionSet;
    RadioModel = FieldTextView(Data.SettingsData.ModelId).toString();
    BandCode = Data.SettingsData.BandCode;
    BandText = GetBandText(BandCode);
    // If the band text can't be parsed, a message is shown, but the loaded data stays in place.
    if (!ParseBandText()) platform::MsgBox(kBandErrorText);
}

// ---------------------------------------------------------------------------
// The modified test. Records are walked field by field (the same field list
// the file layout uses); per record type, the rules below name the fields
// that never count (reserved) and the texts compared exactly.
// ---------------------------------------------------------------------------

namespace {

// Defaults for a record type without rules: no field is skipped, no text is compared exactly, and
// the extra check always passes.
template <class R>
struct CompareRules {
    static bool Skip(const R&, const void*) { return false; }
    static bool Exact(const R&, const void*) { return false; }
    static bool Extra(const R&, const R&) { return true; }
};

// Tests a field by its address against the listed field addresses of the same record.
template <class R>
bool AnyOf(const void* f, std::initializer_list<const void*> list) {
    return std::find(list.begin(), list.end(), f) != list.end();
}

// Defines a type's rules with its skip list. The list is written as &r.Field, so it names the Skip
// parameter r.
#define TQ58_SKIP(Type, ...)                                                   \
    template <>                                                               \
    struct CompareRules<Type> {                                               \
        static bool Skip([[maybe_unused]] const Type& r, const void* f) {                      \
            return AnyOf<Type>(f, {__VA_ARGS__});                             \
        }                                                                     \
        static bool Exact(const Type& r, const void* f);                      \
        static bool Extra(const Type& a, const Type& b);                      \
    };

// Each line below lists the reserved fields that never count for that type.
TQ58_SKIP(CHInfo, &r.Reserved37, &r.Reserved41, &r.Reserved55)
TQ58_SKIP(PersonInfo, &r.Reserved1, &r.Reserved)
TQ58_SKIP(ZoneInfo, &r.Reserved7, &r.Reserved9, &r.Reserved10)
TQ58_SKIP(ScanInfo, &r.Reserved4, &r.Reserved7)
TQ58_SKIP(CBInfo, &r.Reserved6, &r.Reserved7)
TQ58_SKIP(ContactInfo, &r.Reserved5, &r.Reserved7, &r.Reserved11, &r.Reserved13, &r.Reserved15, &r.Reserved17,
          &r.Reserved18)
TQ58_SKIP(CallRecInfo, &r.Reserved4, &r.Reserved7)
TQ58_SKIP(SMSInfo, &r.Reserved3, &r.Reserved5, &r.Reserved7, &r.Reserved10, &r.Reserved12)
TQ58_SKIP(RecordInfo, &r.Reserved)
TQ58_SKIP(RecordAudio, &r.Reserved)
TQ58_SKIP(GCallInfo, &r.Members)
TQ58_SKIP(TwoToneDecodeInfo, &r.Reserved)
TQ58_SKIP(EMGCodeInfo, &r.Reserved)
TQ58_SKIP(WanderCHInfo, static_cast<const void*>(nullptr))
TQ58_SKIP(RomaZoneInfo, &r.Reserved)
TQ58_SKIP(FiveToneInfoCode, &r.Reserved)
TQ58_SKIP(FiveToneCode, &r.Reserved3, &r.Reserved)
TQ58_SKIP(FiveToneSet, &r.Reserved)
TQ58_SKIP(DTMFSet, &r.Reserved)
TQ58_SKIP(TwoToneCode, &r.Reserved)
TQ58_SKIP(TwoToneSet, &r.SpareBytes)
TQ58_SKIP(OptionSet, &r.OptionReserved)
// The four lone-worker and receive-alarm values of the alarm settings do not count.
TQ58_SKIP(AlertSet, &r.LoneWorkerResponseTime, &r.LoneWorkerPreAlarmTime, &r.LoneWorkerResponse, &r.ReceiveAlarm)
TQ58_SKIP(APRSSet, &r.Reserved)
#undef TQ58_SKIP

#define TQ58_EXACT_NONE(Type) \
    bool CompareRules<Type>::Exact(const Type&, const void*) { return false; }
#define TQ58_EXTRA_NONE(Type) \
    bool CompareRules<Type>::Extra(const Type&, const Type&) { return true; }

TQ58_EXACT_NONE(CHInfo) TQ58_EXACT_NONE(PersonInfo) TQ58_EXACT_NONE(ZoneInfo) TQ58_EXACT_NONE(ScanInfo)
TQ58_EXACT_NONE(CBInfo) TQ58_EXACT_NONE(ContactInfo) TQ58_EXACT_NONE(CallRecInfo) TQ58_EXACT_NONE(SMSInfo)
TQ58_EXACT_NONE(RecordInfo) TQ58_EXACT_NONE(RecordAudio) TQ58_EXACT_NONE(GCallInfo)
TQ58_EXACT_NONE(TwoToneDecodeInfo) TQ58_EXACT_NONE(FiveToneInfoCode) TQ58_EXACT_NONE(FiveToneCode)
TQ58_EXACT_NONE(FiveToneSet) TQ58_EXACT_NONE(DTMFSet) TQ58_EXACT_NONE(TwoToneCode) TQ58_EXACT_NONE(TwoToneSet)
TQ58_EXACT_NONE(AlertSet)

bool CompareRules<EMGCodeInfo>::Exact(const EMGCodeInfo& r, const void* f) { return f == &r.Key; }
// Roaming names are compared exactly, padding included.
bool CompareRules<WanderCHInfo>::Exact(const WanderCHInfo& r, const void* f) { return f == &r.Name; }
bool CompareRules<RomaZoneInfo>::Exact(const RomaZoneInfo& r, const void* f) { return f == &r.Name; }
bool CompareRules<OptionSet>::Exact(const OptionSet& r, const void* f) { return f == &r.PowerOnPassword; }
bool CompareRules<APRSSet>::Exact(const APRSSet& r, const void* f) {
    return f == &r.SymbolTable || f == &r.SymbolCode;
}

TQ58_EXTRA_NONE(CHInfo) TQ58_EXTRA_NONE(PersonInfo) TQ58_EXTRA_NONE(ZoneInfo) TQ58_EXTRA_NONE(ScanInfo)
TQ58_EXTRA_NONE(CBInfo) TQ58_EXTRA_NONE(ContactInfo) TQ58_EXTRA_NONE(CallRecInfo) TQ58_EXTRA_NONE(SMSInfo)
TQ58_EXTRA_NONE(RecordInfo) TQ58_EXTRA_NONE(RecordAudio) TQ58_EXTRA_NONE(TwoToneDecodeInfo)
TQ58_EXTRA_NONE(EMGCodeInfo) TQ58_EXTRA_NONE(WanderCHInfo) TQ58_EXTRA_NONE(RomaZoneInfo)
TQ58_EXTRA_NONE(FiveToneInfoCode) TQ58_EXTRA_NONE(FiveToneCode) TQ58_EXTRA_NONE(FiveToneSet)
TQ58_EXTRA_NONE(DTMFSet) TQ58_EXTRA_NONE(TwoToneCode) TQ58_EXTRA_NONE(TwoToneSet) TQ58_EXTRA_NONE(OptionSet)
TQ58_EXTRA_NONE(AlertSet) TQ58_EXTRA_NONE(APRSSet)
#undef TQ58_EXACT_NONE
#undef TQ58_EXTRA_NONE

int ClampCount(int count, int capacity) { return std::clamp(count, 0, capacity); }

// Compares only the first count slots, with count clamped to 0..N. A count of 7 with N = 5
// compares all 5 slots; a count of -1 compares none, so the arrays count as equal.
template <class T, size_t N>
bool SameSlots(const std::array<T, N>& a, const std::array<T, N>& b, int count) {
    const int n = ClampCount(count, static_cast<int>(N));
    return std::equal(a.begin(), a.begin() + n, b.begin());
}

// Group-call members count only up to the member count.
bool CompareRules<GCallInfo>::Extra(const GCallInfo& a, const GCallInfo& b) {
    // Slots are compared up to a's count; the Members field itself is on the skip list, so the
    // walk passes over it.
    return SameSlots(a.Members, b.Members, a.Count);
}

template <class R>
bool SameRecord(const R& a, const R& b);

template <class R>
    requires std::is_class_v<R>
bool SameValue(const R& a, const R& b, bool);
template <class T, size_t N>
bool SameValue(const std::array<T, N>& a, const std::array<T, N>& b, bool exact);

bool SameValue(uint8_t a, uint8_t b, bool) { return a == b; }
bool SameValue(int16_t a, int16_t b, bool) { return a == b; }
bool SameValue(int32_t a, int32_t b, bool) { return a == b; }
// Equal values, or identical bits. Identical NaNs therefore count as the same even though == is
// false for them, and +0 and -0 match through ==.
bool SameValue(double a, double b, bool) { return a == b || std::memcmp(&a, &b, sizeof a) == 0; }
bool SameValue(const QByteArray& a, const QByteArray& b, bool) { return a == b; }
template <int N>
bool SameValue(const FixedText<N>& a, const FixedText<N>& b, bool exact) {
    // Identical fields match in either mode; when not exact, "AB" followed by spaces matches "AB"
    // followed by a NUL and spaces.
    if (a == b) return true;
    return !exact && FieldTextView(a) == FieldTextView(b);
}
template <int N>
bool SameValue(const MemberList<N>& a, const MemberList<N>& b, bool) {
    // Counts must agree before the slots up to that count are compared.
    return a.Count == b.Count && SameSlots(a.Members, b.Members, a.Count);
}
bool SameValue(const ScanMembers& a, const ScanMembers& b, bool) {
    // Scan members compare zones and channels up to the shared count.
    return a.Count == b.Count && SameSlots(a.Zones, b.Zones, a.Count) &&
           SameSlots(a.Channels, b.Channels, a.Count);
}
template <class T, size_t N>
bool SameValue(const std::array<T, N>& a, const std::array<T, N>& b, bool exact) {
    for (size_t i = 0; i < N; ++i)
        if (!SameValue(a[i], b[i], exact)) return false;
    return true;
}
// Nested records recurse into a field walk of their own.
template <class R>
    requires std::is_class_v<R>
bool SameValue(const R& a, const R& b, bool) {
    return SameRecord(a, b);
}

// Visits the fields of a and compares each with the field at the same place
// in b.
template <class R>
class FieldWalker {
public:
    FieldWalker(const R& a, const R& b) : a_(a), b_(b) {}

    template <class T>
    void operator()(T& fa) {
        // Once a difference is found, every later field is ignored, and so are the skipped fields.
        if (!same_ || CompareRules<R>::Skip(a_, &fa)) return;
        // The field's offset within a locates the matching field in b, since both are records of
        // type R.
        const auto offset = reinterpret_cast<const char*>(&fa) - reinterpret_cast<const char*>(&a_);
        const T& fb = *reinterpret_cast<const T*>(reinterpret_cast<const char*>(&b_) + offset);
        same_ = SameValue(static_cast<const T&>(fa), fb, CompareRules<R>::Exact(a_, &fa));
    }
    bool same() const { return same_; }

private:
    const R& a_;
    const R& b_;
    bool same_ = true;
};

template <class R>
bool SameRecord(const R& a, const R& b) {
    FieldWalker<R> w(a, b);
    const_cast<R&>(a).Fields(w);  // Fields() only reads through the walker
    // The type's extra check runs only when the walk found no difference.
    return w.same() && CompareRules<R>::Extra(a, b);
}

// An entry that counts whatever its used flag says.
template <class R>
bool SameEntry(const R& a, const R& b) {
    // Compares the whole records first, and walks the fields only when they are not equal.
    return a == b || SameRecord(a, b);
}

// An entry that counts by its used flag, and by its other fields while used.
template <class R>
bool SameUsedEntry(const R& a, const R& b) {
    // Used flags must match; while an entry is unused (flag ≤ 0), its other fields are ignored.
    if (a.Used != b.Used) return false;
    return a.Used <= 0 || SameEntry(a, b);
}

template <class T, int N>
bool SameUsedTable(const Table<T, N>& a, const Table<T, N>& b) {
    // Tables that share records are equal without any per-entry comparison, as right after
    // DataToFileImage.
    return a.SharesRecords(b) || std::equal(a.begin(), a.end(), b.begin(), SameUsedEntry<T>);
}

template <class T, int N>
bool SameTable(const Table<T, N>& a, const Table<T, N>& b) {
    return a.SharesRecords(b) || std::equal(a.begin(), a.end(), b.begin(), SameEntry<T>);
}

// The repeater frequencies are plain doubles with no field walk, compared by SameValue entry by
// entry.
bool SameTable(const Table<double, kAutoRepFreqCount>& a, const Table<double, kAutoRepFreqCount>& b) {
    if (a.SharesRecords(b)) return true;
    for (int i = 0; i < kAutoRepFreqCount; ++i)
        if (!SameValue(a[i], b[i], false)) return false;
    return true;
}

bool SameRecordings(const DataSet& a, const DataSet& b) {
    // The shortcut holds only when both the record table and the audio table share records.
    if (a.RecordTable.SharesRecords(b.RecordTable) && a.RecordAudioTable.SharesRecords(b.RecordAudioTable))
        return true;
    const auto ra = a.RecordTable.begin(), rb = b.RecordTable.begin();
    for (int i = 0; i < kRecordCount; ++i) {
        if (!SameUsedEntry(ra[i], rb[i])) return false;
        // An audio entry counts only while the record entry at the same index is used.
        if (ra[i].Used > 0 && !SameEntry(a.RecordAudioTable[i], b.RecordAudioTable[i])) return false;
    }
    return true;
}

bool SameSettingsBlock(const SettingsBlock& a, const SettingsBlock& b) {
    if (a == b) return true;
    // Model and data version compare without padding; the band code compares exactly.
    return SameValue(a.ModelId, b.ModelId, false) && a.BandCode == b.BandCode &&
           SameValue(a.DataVersion, b.DataVersion, false) && SameRecord(a.FiveToneSet, b.FiveToneSet) &&
           SameRecord(a.DTMFSet, b.DTMFSet) && SameRecord(a.TwoToneSet, b.TwoToneSet) &&
           SameRecord(a.OptionSet, b.OptionSet) && SameRecord(a.AlertSet, b.AlertSet) &&
           SameRecord(a.OneKeySet, b.OneKeySet);
}

}  // namespace

bool IsTablesUnchanged() {
    const DataSet& w = Data;
    const DataSet& f = FileImage;
    // The && chain stops at the first table found different.
    return SameUsedTable(w.CHTable, f.CHTable) && SameUsedTable(w.PersonTable, f.PersonTable) &&
           SameUsedTable(w.ZoneTable, f.ZoneTable) && SameUsedTable(w.ScanTable, f.ScanTable) &&
           SameUsedTable(w.CBTable, f.CBTable) && SameUsedTable(w.ContactTable, f.ContactTable) &&
           SameUsedTable(w.CallRecTable6, f.CallRecTable6) && SameUsedTable(w.CallRecTable7, f.CallRecTable7) &&
           SameUsedTable(w.CallRecTable, f.CallRecTable) && SameUsedTable(w.SMSBox1Table, f.SMSBox1Table) &&
           SameUsedTable(w.SMSBox2Table, f.SMSBox2Table) && SameUsedTable(w.SMSBox3Table, f.SMSBox3Table) &&
           SameUsedTable(w.SMSTable, f.SMSTable) && SameRecordings(w, f) &&
           SameUsedTable(w.GCallTable, f.GCallTable) && SameTable(w.EMGCode1Table, f.EMGCode1Table) &&
           SameTable(w.EMGCodeTable, f.EMGCodeTable) && SameUsedTable(w.WanderCHTable, f.WanderCHTable) &&
           SameUsedTable(w.RomaZoneTable, f.RomaZoneTable);
}

bool IsSettingsUnchanged() {
    const DataSet& w = Data;
    const DataSet& f = FileImage;
    return SameSettingsBlock(w.SettingsData, f.SettingsData) && SameEntry(w.PromptTones, f.PromptTones) &&
           SameEntry(w.APRSData, f.APRSData) && SameTable(w.AutoRepFreqTable, f.AutoRepFreqTable) &&
           SameUsedTable(w.TwoToneDecode, f.TwoToneDecode);
}

// An incomplete load counts as a change even when every table compares equal.
bool IsDataModified() { return FileImageIncomplete || !IsTablesUnchanged() || !IsSettingsUnchanged(); }

void NewData() {
    InitAllData();
    // After the defaults are written, the main window redraws its lists from the new data.
    platform::Views().ShowListByData();
}
