#include "data/datafile.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "common/langtext.h"
#include "data/band.h"
#include "data/compact.h"
#include "data/contactpack.h"
#include "data/defaults.h"
#include "data/fileimage.h"
#include "data/progress.h"
#include "data/serialize.h"
#include "platform/filebytes.h"
#include "platform/progfolder.h"
#include "platform/ui.h"

QString FileVersionText;
QString FileCodePageTag;
RecordCountArray RecordCounts{};

DataFileEnvironment DataFileEnv;

namespace {

constexpr const char* kFileVersion = "V1020";
constexpr int kSaveFailedText = 99113;
constexpr int kLoadCaptionText = 30600;
constexpr int kSaveCaptionText = 30601;

const QString kEnglishTag = QStringLiteral("English");
const QString kChineseTag = QStringLiteral("GBK");

void ShowFailure() { platform::MsgBox(GetLangText(kSaveFailedText)); }

// A "GBK" file is refused on an old system whose locale is not Chinese.
bool IsLocaleRefused(const QString& trimmedTag) {
    const DataFileEnvironment& env = DataFileEnv;
    return env.localeIdText != QLatin1String("404") && env.localeIdText != QLatin1String("804") &&
           env.winMajorVersion < 6 && trimmedTag == kChineseTag;
}

// The slots in file order, with the capacity of each.
struct SlotInfo {
    int slot;
    int capacity;
};
constexpr std::array<SlotInfo, 15> kSlots = {{
    {SlotChannels, kChannelCount},
    {SlotPersons, kPersonCount},
    {SlotZones, kZoneCount},
    {SlotScans, kScanCount},
    {SlotCB, kCBCount},
    {SlotContacts, kContactCount},
    {SlotCallRec6, kCallRecCount},
    {SlotCallRec7, kCallRecCount},
    {SlotCallRec, kCallRecCount},
    {SlotSMSBox1, kSMSCount},
    {SlotSMSBox2, kSMSCount},
    {SlotSMSBox3, kSMSCount},
    {SlotSMS, kSMSCount},
    {SlotRecords, kRecordCount},
    {SlotGCall, kGCallCount},
}};

void DeclareProgress(const RecordCountArray& counts, int captionId) {
    ProgressReset();
    for (const SlotInfo& s : kSlots) ProgressAddStep(counts[s.slot]);
    ProgressShow(GetLangText(captionId));
}

template <class T, int N>
int CountUsed(const Table<T, N>& t) {
    int n = 0;
    for (const T& r : t)
        if (r.Used > 0) ++n;
    return n;
}

template <class T, int N>
void WriteUsed(recordio::ByteWriter& w, const Table<T, N>& t, bool tick) {
    for (const T& r : t) {
        if (r.Used <= 0) continue;
        w(r);
        if (tick) ProgressTick();
    }
}

template <class T, int N>
void WriteWhole(recordio::ByteWriter& w, const Table<T, N>& t) {
    for (const T& r : t) w(r);
}

template <class T, int N>
bool ReadInto(recordio::ByteReader& r, Table<T, N>& t, int count, bool tick) {
    for (int i = 0; i < count; ++i) {
        if (!r.read(t[i])) return false;
        if (tick) ProgressTick();
    }
    return true;
}

template <class T, int N>
bool ReadWhole(recordio::ByteReader& r, Table<T, N>& t) {
    for (int i = 0; i < N; ++i)
        if (!r.read(t[i])) return false;
    return true;
}

// Makes entries [from, to) of a table the blank unused records numbered
// i + 1 that a load leaves there. A data set read over an old one mostly
// holds those records already, so each is compared first and written only
// when it differs.
template <class T, class It>
void BlankEntries(It rows, int from, int to) {
    static T blank;  // the blank record; only its entry number changes
    for (int i = from; i < to; ++i) {
        blank.EntryNo = static_cast<decltype(blank.EntryNo)>(i + 1);
        // A plain record is written at once: cheaper than comparing it.
        if constexpr (std::is_trivially_copyable_v<T>)
            std::memcpy(static_cast<void*>(&rows[i]), &blank, sizeof(T));
        else if (!(rows[i] == blank))
            rows[i] = blank;
    }
}

// Moves the first count records of a table to the slots their entry numbers
// name; extra(from, to) moves what belongs to a record in another table. The
// entries past count and every vacated entry become blank unused records.
// blankFrom: the entries from there on are known to be such records already
// (N when nothing is known); afterwards, where they start now.
template <class T, int N, class Extra>
bool RestoreTable(Table<T, N>& t, int count, int& blankFrom, Extra extra) {
    if (count < 0 || count > N) return false;
    const auto rows = t.begin();
    using Number = decltype(rows[0].EntryNo);
    int last = -1;
    bool moves = false;
    for (int i = 0; i < count; ++i) {
        // 0 keeps a record where it was read; 1..N name its slot.
        const int64_t e = rows[i].EntryNo;
        if (e < 0) return false;
        const int64_t slot = e > 0 ? e - 1 : i;
        if (slot >= N || slot <= last) return false;
        last = static_cast<int>(slot);
        if (slot == i && e != i + 1) rows[i].EntryNo = static_cast<Number>(i + 1);  // stays: numbered here
        moves = moves || slot != i;
    }
    BlankEntries<T>(rows, count, std::clamp(blankFrom, count, N));
    // The records that move keep their entry number, which names their slot;
    // the entries they leave become blank and numbered.
    for (int i = moves ? count - 1 : -1; i >= 0; --i) {
        const int64_t e = rows[i].EntryNo;
        if (e != i + 1) {
            const int to = static_cast<int>(e - 1);
            rows[to] = std::move(rows[i]);
            extra(i, to);
            BlankEntries<T>(rows, i, i + 1);
        }
    }
    blankFrom = last + 1;
    return true;
}

template <class T, int N>
bool RestoreTable(Table<T, N>& t, int count, int& blankFrom) {
    return RestoreTable(t, count, blankFrom, [](int, int) {});
}

// The band slots of a band code, computed without changing the program's
// band. False for a code outside the band table.
bool BandSlot0Range(int code, double& rxLow, double& rxHigh) {
    auto saved = std::make_tuple(BandCode, BandText, BandRxLow, BandRxHigh, BandTxLow, BandTxHigh, BandRxText,
                                 BandTxText);
    const bool ok = SetBandCode(code);
    rxLow = BandRxLow[0];
    rxHigh = BandRxHigh[0];
    std::tie(BandCode, BandText, BandRxLow, BandRxHigh, BandTxLow, BandTxHigh, BandRxText, BandTxText) = saved;
    return ok;
}

// What an old file does not carry: no encryption keys, and the one roaming
// channel and roaming zone of new data for the file's band.
void FillOldFormatTables(DataSet& d, int bandCode) {
    for (EMGCodeInfo& k : d.EMGCodeTable) {
        k = EMGCodeInfo();
        k.Key = QString();
    }
    double lo = 0, hi = 0;
    BandSlot0Range(bandCode, lo, hi);
    for (WanderCHInfo& w : d.WanderCHTable) w = WanderCHInfo();
    for (int i = 0; i < kRomaZoneCount; ++i) {
        RomaZoneInfo& z = d.RomaZoneTable[i];
        z = RomaZoneInfo();
        z.EntryNo = static_cast<int16_t>(i + 1);
    }
    SetFirstRoamEntries(d, (lo + hi) / 2);
}

QString DecodeAt(const QByteArray& bytes, qsizetype offset, qsizetype n, int cp) {
    if (offset >= bytes.size()) return QString();
    return platform::DecodeCp(bytes.mid(offset, n), cp);
}

// The data version in a file's settings block, read as the current layout
// would ("" when the file is too short).
QString SettingsVersionOf(const QByteArray& bytes, int cp) {
    constexpr qsizetype at = kFilePrefixSize + 10;
    if (bytes.size() < at + 4) return QString();
    return FieldTextView(DecodeAt(bytes, at, 4, cp)).toString();
}

// The data sets files are read into, in turn: after a load the file image
// and the working data share the tables of one of them, and the next file is
// read into the other. Nothing but the reader changes a target's tables (a
// table shared with another data set is copied before it is changed), so a
// target still holds what its last read left there: its texts are
// overwritten in place, and the entries known to be blank are left alone.
struct ReadTarget {
    DataSet set;
    RecordCountArray blankFrom = NothingKnownBlank();
};
int CurrentTarget = 0;  // the one the file image was last read into

ReadTarget& NextReadTarget() {
    static const std::array<std::unique_ptr<ReadTarget>, 2> targets = {std::make_unique<ReadTarget>(),
                                                                       std::make_unique<ReadTarget>()};
    return *targets[size_t(1 - CurrentTarget)];
}

// Reads a file into the next target; on success the target becomes the
// current one.
DataFileReadResult ReadIntoTarget(const QByteArray& bytes, DataFileReadOptions opt, const DataSet*& read) {
    ReadTarget& target = NextReadTarget();
    // Nothing is known of a target while it is read: a read that fails or
    // throws half-way leaves it half-written.
    RecordCountArray blankFrom = std::exchange(target.blankFrom, NothingKnownBlank());
    opt.blankFrom = &blankFrom;
    const DataFileReadResult res = ParseDataFile(bytes, target.set, opt);
    if (res.status != DataFileStatus::Ok) return res;
    target.blankFrom = blankFrom;
    CurrentTarget = 1 - CurrentTarget;
    read = &target.set;
    return res;
}

// A data set read from a file becomes the file image and the working data:
// both share its tables until they are changed.
void TakeOverFileImage(const DataSet& read) {
    ShareDataSet(FileImage, read);
    FileImageToData();
}

// Only a regular file no larger than a data file can be is read: a FIFO or
// a device named like a data file must neither block nor fill the memory.
bool ReadFileBytes(const QString& path, QByteArray& out) {
    return platform::ReadRegularFile(path, MaxDataFileSize(), out);
}

// Reads the prefix and settings block of a file; the shared first part of
// every reader.
DataFileStatus ReadHead(const QByteArray& bytes, recordio::ByteReader& r, SettingsBlock& settings, bool convertOld,
                        bool& oldFormat) {
    const int cp = platform::SystemAnsiCodePage();
    FileVersionText = DecodeAt(bytes, 0, 5, cp);
    const QString settingsVersion = SettingsVersionOf(bytes, cp);
    if (!IsFileVersionAccepted(FileVersionText, settingsVersion)) return DataFileStatus::BadVersion;
    if (bytes.size() < kFilePrefixSize) return DataFileStatus::BadContent;
    const QString tag = DecodeAt(bytes, 5, 7, cp).trimmed();
    if (IsLocaleRefused(tag)) return DataFileStatus::Refused;
    r.seek(kFilePrefixSize);
    oldFormat = convertOld && settingsVersion == QLatin1String("V100");
    if (oldFormat) {
        auto old = std::make_unique<SettingsBlockV100>();
        if (!r.read(*old)) return DataFileStatus::BadContent;
        ConvertV100Header(*old, settings);
    } else if (!r.read(settings)) {
        return DataFileStatus::BadContent;
    }
    return DataFileStatus::Ok;
}

}  // namespace

// ---------------------------------------------------------------------------

bool IsFileVersionAccepted(const QString& text, const QString& settingsVersion) {
    return text == QLatin1String(kFileVersion) || FieldTextView(settingsVersion) == QLatin1String("V100");
}

int CheckFileVersion(const QString& text, const QString& settingsVersion) {
    if (IsFileVersionAccepted(text, settingsVersion)) return 0;
    platform::MsgBox(kFileVersionError);
    return 1;
}

int CheckModelId(const QString& modelId, const QString& version) {
    (void)version;
    // Padding of any kind (spaces, NULs) is not part of the identifier.
    QStringView id = FieldTextView(modelId);
    while (!id.isEmpty() && id.back() == QLatin1Char(' ')) id.chop(1);
    return id == kDefaultRadioModel ? 0 : 1;
}

qint64 MaxDataFileSize() {
    RecordAudio noAudio;
    noAudio.Audio = QByteArray("");
    const qint64 whole = kFilePrefixSize + RecordFileSize<SettingsBlock>() + 4 * kRecordSlots +
                         kChannelCount * RecordFileSize<CHInfo>() + kPersonCount * RecordFileSize<PersonInfo>() +
                         kZoneCount * RecordFileSize<ZoneInfo>() + kScanCount * RecordFileSize<ScanInfo>() +
                         kCBCount * RecordFileSize<CBInfo>() + 4 + kPackedContactsSize +
                         3 * kCallRecCount * RecordFileSize<CallRecInfo>() + 4 * kSMSCount * RecordFileSize<SMSInfo>() +
                         kRecordCount * (RecordFileSize<RecordInfo>() + RecordFileSize(noAudio)) +
                         kGCallCount * RecordFileSize<GCallInfo>() + kEMGCode1Count * RecordFileSize<EMGCode1Info>() +
                         kAutoRepFreqCount * 8 + kTwoToneDecodeCount * RecordFileSize<TwoToneDecodeInfo>() +
                         RecordFileSize<PromptToneInfo>() + RecordFileSize<APRSSet>() +
                         kEMGCodeCount * RecordFileSize<EMGCodeInfo>() + kWanderCHCount * RecordFileSize<WanderCHInfo>() +
                         kRomaZoneCount * RecordFileSize<RomaZoneInfo>();
    return whole + kRecordingAudioRoom;
}

RecordCountArray CountFileTables(const DataSet& d) {
    RecordCountArray c{};
    c[SlotChannels] = CountUsed(d.CHTable);
    c[SlotPersons] = CountUsed(d.PersonTable);
    c[SlotZones] = CountUsed(d.ZoneTable);
    c[SlotScans] = CountUsed(d.ScanTable);
    c[SlotCB] = CountUsed(d.CBTable);
    c[SlotContacts] = CountUsed(d.ContactTable);
    c[SlotCallRec6] = CountUsed(d.CallRecTable6);
    c[SlotCallRec7] = CountUsed(d.CallRecTable7);
    c[SlotCallRec] = CountUsed(d.CallRecTable);
    c[SlotSMSBox1] = CountUsed(d.SMSBox1Table);
    c[SlotSMSBox2] = CountUsed(d.SMSBox2Table);
    c[SlotSMSBox3] = CountUsed(d.SMSBox3Table);
    c[SlotSMS] = CountUsed(d.SMSTable);
    c[SlotRecords] = CountUsed(d.RecordTable);
    c[SlotGCall] = CountUsed(d.GCallTable);
    return c;
}

namespace {

// Member counts index fixed arrays wherever the lists are used; a count
// below 0 or larger than its list can only come from a damaged file.
bool MemberCountsFit(const DataSet& d) {
    auto fits = [](const auto& table, auto count, int capacity) {
        return std::all_of(table.begin(), table.end(), [&](const auto& r) {
            const int n = count(r);
            return n >= 0 && n <= capacity;
        });
    };
    return fits(d.ZoneTable, [](const ZoneInfo& z) { return z.Members.Count; }, kZoneMemberCount) &&
           fits(d.ScanTable, [](const ScanInfo& s) { return s.Members.Count; }, kScanMemberCount) &&
           fits(d.GCallTable, [](const GCallInfo& g) { return g.Count; }, kGCallMemberCount) &&
           fits(d.RomaZoneTable, [](const RomaZoneInfo& r) { return r.Members.Count; }, kRomaZoneMemberCount);
}

}  // namespace

RecordCountArray NothingKnownBlank() {
    RecordCountArray all{};
    for (const SlotInfo& s : kSlots) all[s.slot] = s.capacity;
    return all;
}

bool RestoreRecordSlots(DataSet& d, const RecordCountArray& c, RecordCountArray& b) {
    auto& audio = d.RecordAudioTable;
    // The audio past the recordings read: none, as in a fresh data set.
    const int records = std::clamp(c[SlotRecords], 0, kRecordCount);
    const auto noAudioEnd = audio.begin() + std::clamp(b[SlotRecords], records, kRecordCount);
    for (auto a = audio.begin() + records; a != noAudioEnd; ++a)
        if (a->Reserved != 0 || !a->Audio.isNull()) *a = RecordAudio();
    return RestoreTable(d.CHTable, c[SlotChannels], b[SlotChannels]) &&
           RestoreTable(d.PersonTable, c[SlotPersons], b[SlotPersons]) &&
           RestoreTable(d.ZoneTable, c[SlotZones], b[SlotZones]) &&
           RestoreTable(d.ScanTable, c[SlotScans], b[SlotScans]) && RestoreTable(d.CBTable, c[SlotCB], b[SlotCB]) &&
           RestoreTable(d.ContactTable, c[SlotContacts], b[SlotContacts]) &&
           RestoreTable(d.CallRecTable6, c[SlotCallRec6], b[SlotCallRec6]) &&
           RestoreTable(d.CallRecTable7, c[SlotCallRec7], b[SlotCallRec7]) &&
           RestoreTable(d.CallRecTable, c[SlotCallRec], b[SlotCallRec]) &&
           RestoreTable(d.SMSBox1Table, c[SlotSMSBox1], b[SlotSMSBox1]) &&
           RestoreTable(d.SMSBox2Table, c[SlotSMSBox2], b[SlotSMSBox2]) &&
           RestoreTable(d.SMSBox3Table, c[SlotSMSBox3], b[SlotSMSBox3]) &&
           RestoreTable(d.SMSTable, c[SlotSMS], b[SlotSMS]) &&
           RestoreTable(d.RecordTable, c[SlotRecords], b[SlotRecords],
                        [&audio](int from, int to) {
                            audio[to] = audio[from];
                            audio[from] = RecordAudio();
                        }) &&
           RestoreTable(d.GCallTable, c[SlotGCall], b[SlotGCall]);
}

void ConvertV100Header(const SettingsBlockV100& old, SettingsBlock& out) {
    out.ModelId = old.ModelId;
    out.BandCode = old.BandCode;
    out.DataVersion = old.DataVersion;
    out.FiveToneSet = old.FiveToneSet;
    out.DTMFSet = old.DTMFSet;
    out.TwoToneSet = old.TwoToneSet;
    out.AlertSet = old.AlertSet;
    out.OneKeySet = old.OneKeySet;

    // The options both layouts share, except the Integer at bytes 62-63,
    // which takes the old byte 118; the options after the power-on password
    // do not exist in the old layout and start at zero.
    const OptionSetV100& o = old.OptionSet;
    OptionSet n;
#define TQ58_COPY(f) n.f = o.f;
    TQ58_COPY(KeyBeep) TQ58_COPY(AutoPowerOff) TQ58_COPY(TotTime) TQ58_COPY(RadioLanguage)
    TQ58_COPY(SquelchLevel) TQ58_COPY(PowerSave) TQ58_COPY(VoxLevel) TQ58_COPY(VoxDelay) TQ58_COPY(MicGain)
    TQ58_COPY(PfKeyFunction) TQ58_COPY(TailEliminationMode) TQ58_COPY(TailEliminationFreq)
    TQ58_COPY(GroupCallHangTime) TQ58_COPY(PrivateCallHangTime) TQ58_COPY(PreCarrierTime)
    TQ58_COPY(WakeHeaderTime) TQ58_COPY(CurrentZone) TQ58_COPY(RecordFunction) TQ58_COPY(ManDownAlarm)
    TQ58_COPY(MonKeyFunction) TQ58_COPY(GpsEnable) TQ58_COPY(TbstFreq) TQ58_COPY(TimeZone)
    TQ58_COPY(TalkToneMode) TQ58_COPY(DigitalResetToneOn) TQ58_COPY(VoxDetect) TQ58_COPY(IdleChannelToneOn)
    TQ58_COPY(MaxVolume) TQ58_COPY(RemoteStunKill) TQ58_COPY(RemoteMonitor) TQ58_COPY(GpsPositionFetch)
    TQ58_COPY(ManDownDelay) TQ58_COPY(AudioEnhance) TQ58_COPY(HeadsetMaxVolume) TQ58_COPY(TalkToneDelay)
    TQ58_COPY(GpsReport) TQ58_COPY(GpsReportPeriod) TQ58_COPY(GpsReportId) TQ58_COPY(GpsReportType)
    TQ58_COPY(GpsMode) TQ58_COPY(SmsConfirm) TQ58_COPY(RecordReport) TQ58_COPY(RecordReportPeriod)
    TQ58_COPY(RecordReportId) TQ58_COPY(RecordReportType) TQ58_COPY(RecordReportSelect) TQ58_COPY(StatusReport)
    TQ58_COPY(StatusReportPeriod) TQ58_COPY(StatusReportId) TQ58_COPY(StatusReportType)
    TQ58_COPY(StatusReportSelect) TQ58_COPY(RecordReportChannel) TQ58_COPY(StatusReportChannel)
    TQ58_COPY(ExtRecordTone) TQ58_COPY(GpsReportChannel) TQ58_COPY(SceneMode) TQ58_COPY(SmsFormat)
    TQ58_COPY(PowerOnAnnounce) TQ58_COPY(ChannelAnnounce)
    TQ58_COPY(PowerOnPassword)
#undef TQ58_COPY
    n.CallAlertMode = o.ChannelAnnounce;  // byte 118 of the old record
    n.BluetoothName = QString(FixedText<6>::kLength, QChar(0));
    out.OptionSet = n;
}

bool ConvertV100Channels(const Table<CHInfoV100, kChannelCount>& old, Table<CHInfo, kChannelCount>& out) {
    for (int i = 0; i < kChannelCount; ++i) {
        const CHInfoV100& o = old[i];
        if (o.ScanList < 0 || o.ScanList > 255) return false;
        CHInfo n;
#define TQ58_COPY(f) n.f = o.f;
        TQ58_COPY(EntryNo) TQ58_COPY(Used) TQ58_COPY(RxFreq) TQ58_COPY(OffsetDir) TQ58_COPY(Offset)
        TQ58_COPY(ChType) TQ58_COPY(TxPower) TQ58_COPY(Bandwidth) TQ58_COPY(Reverse) TQ58_COPY(TxProhibit)
        TQ58_COPY(CallConfirm) TQ58_COPY(Talkaround) TQ58_COPY(RxToneType) TQ58_COPY(RxCtcss) TQ58_COPY(RxDcs)
        TQ58_COPY(TxToneType) TQ58_COPY(TxCtcss) TQ58_COPY(TxDcs) TQ58_COPY(UserCtcss) TQ58_COPY(Contact)
        TQ58_COPY(RadioId) TQ58_COPY(PttId) TQ58_COPY(BusyLock) TQ58_COPY(SquelchMode) TQ58_COPY(RxGroupList)
        TQ58_COPY(OptSignal) TQ58_COPY(TwoToneCode) TQ58_COPY(FiveToneCode) TQ58_COPY(DtmfCode)
        TQ58_COPY(ColourCode) TQ58_COPY(TimeSlot) TQ58_COPY(Tdma) TQ58_COPY(TdmaAdaptive) TQ58_COPY(Repeater)
        TQ58_COPY(EncryptKey) TQ58_COPY(LoneWorker) TQ58_COPY(Reserved37) TQ58_COPY(EncryptType)
        TQ58_COPY(Name) TQ58_COPY(RelinkContact) TQ58_COPY(Reserved41) TQ58_COPY(TwoToneDecodeNo)
        TQ58_COPY(GpsReport) TQ58_COPY(AprsReportMode) TQ58_COPY(AnalogAprsMode) TQ58_COPY(DigitalAprsMode)
        TQ58_COPY(AprsReportChannel)
#undef TQ58_COPY
        // The one old scan list becomes the first of the eight slots.
        n.ScanLists.fill(255);
        n.ScanLists[0] = static_cast<uint8_t>(o.ScanList);
        out[i] = std::move(n);
    }
    return true;
}

// ---------------------------------------------------------------------------

bool BuildDataFileBytes(const DataSet& d, const QString& tag, bool progress, QByteArray& out) {
    const int cp = platform::SystemAnsiCodePage();
    const RecordCountArray counts = CountFileTables(d);
    RecordCounts = counts;

    recordio::ByteWriter w(cp);
    // The records before the contact block, sized once.
    w.reserve(kFilePrefixSize + RecordFileSize<SettingsBlock>() + 4 * qsizetype(counts.size()) +
              counts[SlotChannels] * RecordFileSize<CHInfo>() + counts[SlotPersons] * RecordFileSize<PersonInfo>() +
              counts[SlotZones] * RecordFileSize<ZoneInfo>() + counts[SlotScans] * RecordFileSize<ScanInfo>() +
              counts[SlotCB] * RecordFileSize<CBInfo>() + 4 + kPackedContactsSize);
    for (const char* p = kFileVersion; *p; ++p) w(static_cast<uint8_t>(*p));
    const QByteArray tagBytes = tag.toLatin1().leftJustified(7, ' ', true);
    for (char ch : tagBytes) w(static_cast<uint8_t>(ch));
    w(d.SettingsData);
    for (int32_t c : counts) w(c);

    if (progress) DeclareProgress(counts, kSaveCaptionText);

    WriteUsed(w, d.CHTable, progress);
    WriteUsed(w, d.PersonTable, progress);
    WriteUsed(w, d.ZoneTable, progress);
    WriteUsed(w, d.ScanTable, progress);
    WriteUsed(w, d.CBTable, progress);

    if (!BuildPackedContacts(d.ContactTable, progress)) return false;
    w(PackedContactsLen);
    w.raw(PackedContacts.constData(), PackedContactsLen);

    // Section C onwards into the same buffer, sized once.
    qsizetype rest = 0;
    for (int i = 0; i < kRecordCount; ++i)
        if (d.RecordTable[i].Used > 0) rest += RecordFileSize(d.RecordAudioTable[i]);
    rest += (counts[SlotCallRec6] + counts[SlotCallRec7] + counts[SlotCallRec]) * RecordFileSize<CallRecInfo>() +
            (counts[SlotSMSBox1] + counts[SlotSMSBox2] + counts[SlotSMSBox3] + counts[SlotSMS]) *
                RecordFileSize<SMSInfo>() +
            counts[SlotRecords] * RecordFileSize<RecordInfo>() + counts[SlotGCall] * RecordFileSize<GCallInfo>() +
            kEMGCode1Count * RecordFileSize<EMGCode1Info>() + kAutoRepFreqCount * 8 +
            kTwoToneDecodeCount * RecordFileSize<TwoToneDecodeInfo>() + RecordFileSize<PromptToneInfo>() +
            RecordFileSize<APRSSet>() + kEMGCodeCount * RecordFileSize<EMGCodeInfo>() +
            kWanderCHCount * RecordFileSize<WanderCHInfo>() + kRomaZoneCount * RecordFileSize<RomaZoneInfo>();
    w.reserve(w.bytes().size() + rest);
    recordio::ByteWriter& c = w;
    WriteUsed(c, d.CallRecTable6, progress);
    WriteUsed(c, d.CallRecTable7, progress);
    WriteUsed(c, d.CallRecTable, progress);
    WriteUsed(c, d.SMSBox1Table, progress);
    WriteUsed(c, d.SMSBox2Table, progress);
    WriteUsed(c, d.SMSBox3Table, progress);
    WriteUsed(c, d.SMSTable, progress);
    WriteUsed(c, d.RecordTable, progress);
    for (int i = 0; i < kRecordCount; ++i)
        if (d.RecordTable[i].Used > 0) c(d.RecordAudioTable[i]);
    WriteUsed(c, d.GCallTable, progress);

    WriteWhole(c, d.EMGCode1Table);
    for (double f : d.AutoRepFreqTable) c(f);
    WriteWhole(c, d.TwoToneDecode);
    c(d.PromptTones);
    c(d.APRSData);
    WriteWhole(c, d.EMGCodeTable);
    WriteWhole(c, d.WanderCHTable);
    WriteWhole(c, d.RomaZoneTable);
    out = w.take();
    return true;
}

DataFileReadResult ParseDataFile(const QByteArray& bytes, DataSet& d, const DataFileReadOptions& opt) {
    DataFileReadResult res;
    auto fail = [&res](DataFileStatus s) {
        res.status = s;
        return res;
    };
    const int cp = platform::SystemAnsiCodePage();
    recordio::ByteReader r(bytes, cp);

    const DataFileStatus head = ReadHead(bytes, r, d.SettingsData, opt.convertOld, res.oldFormat);
    if (head != DataFileStatus::Ok) return fail(head);
    if (opt.checkModel && CheckModelId(d.SettingsData.ModelId, d.SettingsData.DataVersion) != 0)
        return fail(DataFileStatus::WrongModel);
    if (!IsValidBandCode(d.SettingsData.BandCode)) return fail(DataFileStatus::BadContent);

    RecordCountArray counts{};
    for (int32_t& c : counts) r(c);
    if (!r.ok()) return fail(DataFileStatus::BadContent);
    for (const SlotInfo& s : kSlots)
        if (counts[s.slot] < 0 || counts[s.slot] > s.capacity) return fail(DataFileStatus::BadContent);
    RecordCounts = counts;

    const bool tick = opt.progress;
    if (tick) DeclareProgress(counts, kLoadCaptionText);

    // Section A.
    if (res.oldFormat) {
        auto old = std::make_unique<Table<CHInfoV100, kChannelCount>>();
        if (!ReadInto(r, *old, counts[SlotChannels], tick)) return fail(DataFileStatus::BadContent);
        if (!ConvertV100Channels(*old, d.CHTable)) return fail(DataFileStatus::BadContent);
    } else if (!ReadInto(r, d.CHTable, counts[SlotChannels], tick)) {
        return fail(DataFileStatus::BadContent);
    }
    if (!ReadInto(r, d.PersonTable, counts[SlotPersons], tick) ||
        !ReadInto(r, d.ZoneTable, counts[SlotZones], tick) || !ReadInto(r, d.ScanTable, counts[SlotScans], tick) ||
        !ReadInto(r, d.CBTable, counts[SlotCB], tick))
        return fail(DataFileStatus::BadContent);

    // Section B.
    int32_t blockLen = 0;
    r(blockLen);
    if (!r.ok() || blockLen < 0 || blockLen > kPackedContactsSize || blockLen > r.remaining())
        return fail(DataFileStatus::BadContent);
    const int32_t stepBefore = ProgressStep;
    const UnpackResult unpacked =
        LoadPackedContacts(bytes.constData() + r.pos(), blockLen, counts[SlotContacts], d.ContactTable, tick);
    if (unpacked == UnpackResult::Error) return fail(DataFileStatus::BadContent);
    if (unpacked == UnpackResult::ShortBlock) {
        res.contactsCut = true;
        if (tick && counts[SlotContacts] > 0 && ProgressStep == stepBefore) ProgressNextStep();
    }
    PackedContactsLen = blockLen;
    r.seek(r.pos() + blockLen);

    // Section C.
    if (!ReadInto(r, d.CallRecTable6, counts[SlotCallRec6], tick) ||
        !ReadInto(r, d.CallRecTable7, counts[SlotCallRec7], tick) ||
        !ReadInto(r, d.CallRecTable, counts[SlotCallRec], tick) ||
        !ReadInto(r, d.SMSBox1Table, counts[SlotSMSBox1], tick) ||
        !ReadInto(r, d.SMSBox2Table, counts[SlotSMSBox2], tick) ||
        !ReadInto(r, d.SMSBox3Table, counts[SlotSMSBox3], tick) || !ReadInto(r, d.SMSTable, counts[SlotSMS], tick) ||
        !ReadInto(r, d.RecordTable, counts[SlotRecords], tick) ||
        !ReadInto(r, d.RecordAudioTable, counts[SlotRecords], false) ||
        !ReadInto(r, d.GCallTable, counts[SlotGCall], tick))
        return fail(DataFileStatus::BadContent);

    // Section D.
    if (!ReadWhole(r, d.EMGCode1Table) || !ReadWhole(r, d.AutoRepFreqTable) || !ReadWhole(r, d.TwoToneDecode) ||
        !r.read(d.PromptTones) || !r.read(d.APRSData))
        return fail(DataFileStatus::BadContent);
    if (res.oldFormat) {
        FillOldFormatTables(d, d.SettingsData.BandCode);
    } else if (!ReadWhole(r, d.EMGCodeTable) || !ReadWhole(r, d.WanderCHTable) || !ReadWhole(r, d.RomaZoneTable)) {
        return fail(DataFileStatus::BadContent);
    }

    // A file ends where its last table ends: bytes left over mean the counts
    // do not describe the file.
    if (r.remaining() != 0) return fail(DataFileStatus::BadContent);
    RecordCountArray nothingKnown = NothingKnownBlank();
    RecordCountArray& blankFrom = opt.blankFrom ? *opt.blankFrom : nothingKnown;
    if (res.oldFormat) blankFrom[SlotChannels] = kChannelCount;  // the conversion set every entry
    if (!RestoreRecordSlots(d, counts, blankFrom) || !MemberCountsFit(d)) return fail(DataFileStatus::BadContent);
    return res;
}

// ---------------------------------------------------------------------------

static bool SaveDataFileUnguarded() {
    const QString tag =
        DataFileEnv.softLanguageTag == QLatin1String("Soft_English") ? kEnglishTag : kChineseTag;
    if (IsLocaleRefused(tag)) {
        platform::MsgBox(kUseEnglishSoftware);
        return false;
    }
    FileCodePageTag = FixedText<7>(tag).raw();

    // The working settings carry the model, data version and band they are
    // saved with; the file image follows only once the file is written.
    StampSettingsHeader();
    QByteArray bytes;
    // A FIFO or a device at the path would be replaced by the file, or
    // written into: it is left alone.
    bool ok = platform::IsReplaceableFile(DataFilePath) && BuildDataFileBytes(Data, tag, true, bytes);
    // A failed write leaves the old file as it was, also where it has to be
    // written in place.
    ok = ok && platform::WriteFileReplacing(DataFilePath, bytes);
    ProgressClose();
    if (!ok) {
        ShowFailure();
        return false;
    }
    ShareDataSet(FileImage, Data);
    FileImageIncomplete = false;
    platform::Views().UpdateCaption();
    DataUntitled = 0;
    platform::MsgBox(kSaveFileOk);
    return true;
}

static bool LoadDataFileUnguarded() {
    // Kept from load to load: each file is read into the same storage.
    static QByteArray bytes;
    if (!ReadFileBytes(DataFilePath, bytes)) {
        ShowFailure();
        return false;
    }
    DataFileReadOptions opt;
    opt.progress = true;
    const DataSet* read = nullptr;
    const DataFileReadResult res = ReadIntoTarget(bytes, opt, read);
    ProgressClose();
    switch (res.status) {
    case DataFileStatus::Ok:
        break;
    case DataFileStatus::Refused:
        platform::MsgBox(kNotEnglishVersion);
        return false;
    case DataFileStatus::BadVersion:
        platform::MsgBox(kFileVersionError);
        ShowFailure();
        return false;
    case DataFileStatus::WrongModel:
    case DataFileStatus::BadContent:
        ShowFailure();
        return false;
    }

    // The records the working data had are let go only once the load has
    // been reported, or kept by the read set they came from for the next
    // load to read into.
    const DataSet previous = Data;
    TakeOverFileImage(*read);
    CompactMemberLists();
    platform::Views().ShowListByData();
    DataUntitled = 0;
    // A cut contact block: the image still says what the file claimed, so the
    // data counts as modified until it is saved again.
    FileImageIncomplete = res.contactsCut;
    platform::MsgBox(res.contactsCut ? kContactBlockError : kLoadFileOk);
    return true;
}

static bool LoadDataFileFromUnguarded(const QString& path) {
    QByteArray bytes;
    DataFileReadOptions opt;
    opt.convertOld = false;
    opt.checkModel = false;
    if (!ReadFileBytes(path, bytes)) {
        DataToFileImage();
        return false;
    }
    const DataSet* read = nullptr;
    const DataFileReadResult res = ReadIntoTarget(bytes, opt, read);
    if (res.status != DataFileStatus::Ok) {
        if (res.status == DataFileStatus::Refused) platform::MsgBox(kNotEnglishVersion);
        DataToFileImage();
        return false;
    }
    FileImageIncomplete = false;
    TakeOverFileImage(*read);
    return true;
}

static bool ReadDataFileHeaderUnguarded(const QString& path) {
    QByteArray bytes;
    auto settings = std::make_unique<SettingsBlock>(Data.SettingsData);
    bool ok = ReadFileBytes(path, bytes);
    if (ok) {
        recordio::ByteReader r(bytes, platform::SystemAnsiCodePage());
        bool oldFormat = false;
        ok = ReadHead(bytes, r, *settings, true, oldFormat) == DataFileStatus::Ok;
    }
    if (ok) Data.SettingsData = *settings;
    DataToFileImage();
    return ok;
}

// No exception (a failed allocation above all) leaves a file command: it
// fails as a failed read or write does, after onFailure.
template <class Command, class OnFailure>
static bool Guarded(Command command, OnFailure onFailure) {
    try {
        return command();
    } catch (const std::exception&) {
        onFailure();
        return false;
    }
}

static void FailedWithMessage() {
    ProgressClose();
    ShowFailure();
}

bool SaveDataFile() { return Guarded(SaveDataFileUnguarded, FailedWithMessage); }

bool LoadDataFile() { return Guarded(LoadDataFileUnguarded, FailedWithMessage); }

bool LoadDataFileFrom(const QString& path) {
    return Guarded([&] { return LoadDataFileFromUnguarded(path); }, DataToFileImage);
}

bool ReadDataFileHeader(const QString& path) {
    return Guarded([&] { return ReadDataFileHeaderUnguarded(path); }, DataToFileImage);
}

QString InitDataFilePath(const QString& model, int bandCode) {
    return platform::AppPath(QStringLiteral("\\Init\\") + model + QLatin1Char('_') + QString::number(bandCode) +
                             QStringLiteral(".rdt"));
}

void LoadInitDataFile() {
    const QString exact = InitDataFilePath(RadioModel, BandCode);
    if (QFileInfo::exists(exact)) {
        LoadDataFileFrom(exact);
        return;
    }
    const QString band0 = InitDataFilePath(kDefaultRadioModel, 0);
    if (QFileInfo::exists(band0))
        ReadDataFileHeader(band0);
    else
        DataToFileImage();
}
