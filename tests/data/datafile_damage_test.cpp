// Damaged data files, seeded and bounded: a valid file with every section in
// use, cut at many lengths, with random bytes changed, and with every count,
// entry number and member count set to values outside what the file rules
// allow. Each load either succeeds with tables that save and load again
// unchanged, or fails with its message and changes nothing.
#include <QFile>
#include <algorithm>
#include <functional>
#include <optional>
#include <random>

#include "data/band.h"
#include "data/serialize.h"
#include "data/fileimage.h"
#include "datafile_fixture.h"

namespace {

// The sanitizer build is unoptimised and several times slower: it runs every
// eighth case (the same cases, from the same seed) to stay within a few
// seconds.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kStride = 8;
#else
constexpr int kStride = 1;
#endif

// The offset inside a record's file layout of the field that change alters.
template <class R>
qsizetype FieldOffset(const std::function<void(R&)>& change) {
    R a;
    R b;
    change(b);
    const QByteArray x = SerializeRecord(a);
    const QByteArray y = SerializeRecord(b);
    for (qsizetype i = 0; i < x.size(); ++i)
        if (x[i] != y[i]) return i;
    return -1;
}

// A few records in every table, a recording with audio, contacts with
// Chinese texts, member lists of every kind.
void FillSome() {
    auto use = [](auto& table, int n) {
        for (int i = 0; i < n; ++i) table[i * 3].Used = 1;
    };
    use(Data.CHTable, 20);
    use(Data.PersonTable, 5);
    use(Data.ZoneTable, 3);
    use(Data.ScanTable, 3);
    use(Data.CBTable, 4);
    use(Data.CallRecTable6, 2);
    use(Data.CallRecTable7, 2);
    use(Data.CallRecTable, 2);
    use(Data.SMSBox1Table, 2);
    use(Data.SMSBox2Table, 2);
    use(Data.SMSBox3Table, 2);
    use(Data.SMSTable, 2);
    use(Data.RecordTable, 2);
    use(Data.GCallTable, 3);
    for (int i = 0; i < 12; ++i) {
        ContactInfo& c = Data.ContactTable[i * 2];
        c.Used = 1;
        c.Number = 5000 + i;
        c.Name = QString::fromUtf8("联系人") + QString::number(i);
        c.City = "City";
    }
    for (int i = 0; i < 3; ++i) {
        Data.ZoneTable[i * 3].Members.Count = 2;
        Data.ZoneTable[i * 3].Members.Members[1] = 3;
        Data.ScanTable[i * 3].Members.Count = 2;
        Data.GCallTable[i * 3].Count = 2;
        Data.GCallTable[i * 3].Members[0] = 0;
        Data.GCallTable[i * 3].Members[1] = 2;
    }
    Data.SMSTable[0].Text = QString::fromUtf8("短信 text");
    Data.RecordTable[3].AudioSize = 4;
    Data.RecordAudioTable[3].Audio = QByteArray("\x10\x20\x30\x40", 4);
    Data.RomaZoneTable[1].Used = 1;
    Data.RomaZoneTable[1].Members.Count = 1;
}

class DamagedDataFile : public DataFileTest {
protected:
    // Loads bytes as a data file and checks the outcome, and that it is the
    // one expected when one is given.
    void Check(const QByteArray& bytes, const std::string& what, std::optional<bool> loads = std::nullopt) {
        if (case_++ % kStride != 0) return;
        SCOPED_TRACE(what);
        const bool loaded = Load(bytes);
        if (loads) {
            EXPECT_EQ(loaded, *loads);
        }
    }

    bool Load(const QByteArray& bytes) {
        WriteAll(path("damaged.rdt"), bytes);
        DataFilePath = path("damaged.rdt");
        ui.shown.clear();
        const bool loaded = LoadDataFile();
        EXPECT_FALSE(ProgressShown);
        if (!loaded) {
            EXPECT_FALSE(ui.texts().isEmpty());
            if (!ui.texts().isEmpty()) {
                EXPECT_EQ(ui.texts().back(), "FAILED");
            }
            EXPECT_EQ(DataFilePath, path("damaged.rdt"));
            DataFilePath = before_->path;
            EXPECT_TRUE(Data == before_->data);
            EXPECT_TRUE(FileImage == before_->image);
            EXPECT_EQ(BandCode, before_->band);
            return false;
        }
        EXPECT_TRUE(ui.texts() == QStringList({"Load File OK"}) ||
                    ui.texts() == QStringList({"Open file RX_Contact Error!"}))
            << ui.texts().join('|').toStdString();
        // What was loaded saves, and loads and saves again to the same bytes.
        StampSettingsHeader();
        QByteArray first;
        QByteArray second;
        EXPECT_TRUE(BuildDataFileBytes(Data, "English", false, first));
        auto again = std::make_unique<DataSet>();
        EXPECT_EQ(ParseDataFile(first, *again, DataFileReadOptions{}).status, DataFileStatus::Ok);
        EXPECT_TRUE(BuildDataFileBytes(*again, "English", false, second));
        EXPECT_TRUE(first == second);
        ++loaded_;
        // Back to the valid file for the next case.
        Data = before_->data;
        FileImage = before_->image;
        FileImageIncomplete = false;
        DataFilePath = before_->path;
        SetBandCode(before_->band);
        return true;
    }

    int case_ = 0;
    int loaded_ = 0;
    std::unique_ptr<Snapshot> before_;
};

}  // namespace

TEST_F(DamagedDataFile, LoadsWholeOrChangesNothing) {
    FillSome();
    DataFilePath = path("valid.rdt");
    ASSERT_TRUE(SaveDataFile());
    const QByteArray valid = ReadAll(DataFilePath);
    ASSERT_TRUE(LoadDataFile());
    before_ = std::make_unique<Snapshot>();
    std::mt19937 rng(1620);

    // Where each table's first record lies, found from the counts.
    struct Table {
        int slot;
        int capacity;
        qsizetype recordSize;
        qsizetype first = 0;
    };
    std::vector<Table> tables = {
        {SlotChannels, kChannelCount, RecordFileSize<CHInfo>()},
        {SlotPersons, kPersonCount, RecordFileSize<PersonInfo>()},
        {SlotZones, kZoneCount, RecordFileSize<ZoneInfo>()},
        {SlotScans, kScanCount, RecordFileSize<ScanInfo>()},
        {SlotCB, kCBCount, RecordFileSize<CBInfo>()},
        {SlotContacts, kContactCount, 0},
        {SlotCallRec6, kCallRecCount, RecordFileSize<CallRecInfo>()},
        {SlotCallRec7, kCallRecCount, RecordFileSize<CallRecInfo>()},
        {SlotCallRec, kCallRecCount, RecordFileSize<CallRecInfo>()},
        {SlotSMSBox1, kSMSCount, RecordFileSize<SMSInfo>()},
        {SlotSMSBox2, kSMSCount, RecordFileSize<SMSInfo>()},
        {SlotSMSBox3, kSMSCount, RecordFileSize<SMSInfo>()},
        {SlotSMS, kSMSCount, RecordFileSize<SMSInfo>()},
        {SlotRecords, kRecordCount, RecordFileSize<RecordInfo>()},
        {SlotGCall, kGCallCount, RecordFileSize<GCallInfo>()},
    };
    qsizetype at = kSectionA;
    for (Table& t : tables) {
        t.first = at;
        const int32_t count = GetLong(valid, kCountsAt + 4 * t.slot);
        if (t.slot == SlotContacts) {
            t.first = at + 4;  // the block's first contact, after its length
            at += 4 + GetLong(valid, at);
        } else {
            at += count * t.recordSize;
        }
        if (t.slot == SlotRecords)
            for (int i = 0; i < kRecordCount; ++i)
                if (Data.RecordTable[i].Used > 0) at += RecordFileSize(Data.RecordAudioTable[i]);
    }

    // Cut at many lengths, most inside the tables: never loads.
    const qsizetype sectionD = at;
    for (int k = 0; k < 60; ++k) {
        const qsizetype cut = k < 12    ? qsizetype(k) * 1103
                              : k < 52 ? kCountsAt + qsizetype(rng() % uint32_t(sectionD - kCountsAt))
                                       : qsizetype(rng() % uint32_t(valid.size()));
        Check(valid.left(cut), "cut at " + std::to_string(cut), false);
    }

    // Random bytes changed, most in the counts and the variable tables (the
    // fixed tables at the end take any value).
    for (int k = 0; k < 200; ++k) {
        QByteArray b = valid;
        const int changes = 1 + int(rng() % 4);
        for (int c = 0; c < changes; ++c) {
            const qsizetype pos = k % 5 == 0 ? qsizetype(rng() % uint32_t(b.size()))
                                             : kCountsAt + qsizetype(rng() % uint32_t(sectionD - kCountsAt));
            b[pos] = char(rng() & 0xFF);
        }
        Check(b, "random change " + std::to_string(k));
    }
    EXPECT_GT(loaded_, 0);  // some changes only touch texts and values

    // Every slot count, and the first record's entry number in every table,
    // set to -1, 0, capacity + 1 and 32767. Every table holds records, so no
    // other count describes the file; of the entry numbers only 0 (stay where
    // read) is allowed before the second record's.
    for (const Table& t : tables) {
        for (int32_t v : {-1, 0, t.capacity + 1, 32767}) {
            QByteArray b = valid;
            PutLE(b, kCountsAt + 4 * t.slot, v, 4);
            Check(b, "count " + std::to_string(v) + " in slot " + std::to_string(t.slot), false);
            b = valid;
            if (t.slot == SlotContacts) {  // 20 bits: bytes 3 and 4, then the low half of byte 5
                PutLE(b, t.first + 3, v & 0xFFFF, 2);
                b[t.first + 5] = char((uint8_t(b[t.first + 5]) & 0xF0) | ((v >> 16) & 0x0F));
            } else {
                PutLE(b, t.first, v, 2);
            }
            Check(b, "entry number " + std::to_string(v) + " in slot " + std::to_string(t.slot), v == 0);
        }
    }

    // Member counts of a zone, a scan list, a group list and a roaming zone.
    struct Members {
        const char* name;
        qsizetype at;
        int capacity;
    };
    const auto table = [&](int slot) { return *std::find_if(tables.begin(), tables.end(), [&](const Table& t) { return t.slot == slot; }); };
    const qsizetype romaAt = valid.size() - (kRomaZoneCount - 1) * RecordFileSize<RomaZoneInfo>();
    const Members lists[] = {
        {"zone", table(SlotZones).first + FieldOffset<ZoneInfo>([](ZoneInfo& z) { z.Members.Count = 1; }), kZoneMemberCount},
        {"scan list", table(SlotScans).first + FieldOffset<ScanInfo>([](ScanInfo& s) { s.Members.Count = 1; }), kScanMemberCount},
        {"group list", table(SlotGCall).first + FieldOffset<GCallInfo>([](GCallInfo& g) { g.Count = 1; }), kGCallMemberCount},
        {"roaming zone", romaAt + FieldOffset<RomaZoneInfo>([](RomaZoneInfo& r) { r.Members.Count = 1; }), kRomaZoneMemberCount},
    };
    for (const Members& m : lists) {
        for (int v : {-1, 0, m.capacity + 1, 32767}) {
            QByteArray b = valid;
            PutLE(b, m.at, v, 2);
            Check(b, std::string(m.name) + " member count " + std::to_string(v), v == 0);
        }
    }
}
