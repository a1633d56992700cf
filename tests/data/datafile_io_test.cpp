/*
 * Tests saving and loading whole data files. A file holds a header tag and model, 100 record
 * counts at kCountsAt, and the variable tables from kSectionA, with the length-prefixed contact
 * block after the fifth of them and the fixed tables after. Helpers fill every table or find the
 * contact block from the counts. The in-place tests run the save as an unprivileged user who
 * cannot create files in the folder, and swap the writer's calls through platform::InPlaceCalls()
 * to make it fail part way. Each failing case checks the messages, that the old file keeps every
 * byte, and that the data state is kept.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <future>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <memory>
#include <optional>
#include <unistd.h>
#include <utility>

#include "data/contactpack.h"
#include "data/serialize.h"
#include "datafile_fixture.h"
#include "platform/codepage.h"
#include "platform/filebytes.h"

namespace {

// Offset of the contact block's length in a file.
qsizetype ContactBlockAt(const QByteArray& b) {
    // Adds count times record size for the channel, person, zone, scan and CB tables. With every
    // count 0 this gives kSectionA, where the empty file's block length lies.
    return kSectionA + GetLong(b, kCountsAt) * RecordFileSize<CHInfo>() +
           GetLong(b, kCountsAt + 4) * RecordFileSize<PersonInfo>() +
           GetLong(b, kCountsAt + 8) * RecordFileSize<ZoneInfo>() +
           GetLong(b, kCountsAt + 12) * RecordFileSize<ScanInfo>() + GetLong(b, kCountsAt + 16) * RecordFileSize<CBInfo>();
}

// Deterministic ideographs, each counted as two bytes in the packed sizes noted in FillEverything.
QString Cjk(int seed, int chars) {
    QString s;
    // The modulo keeps every character within U+4E00..U+9E1F; for seed 1 and k 2, 13 + 202 = 215
    // gives U+4ED7.
    for (int k = 0; k < chars; ++k) s += QChar(0x4E00 + (seed * 13 + k * 101) % 20000);
    return s;
}

// Every table full, messages, call records, a recording with audio and
// 10000 contacts with Chinese texts (75 bytes each when packed).
void FillEverything() {
    for (int i = 0; i < kChannelCount; ++i) {
        CHInfo& c = Data.CHTable[i];
        c.Used = 1;
        // Receive frequencies 25 kHz apart, starting at 400.0125.
        c.RxFreq = 400.0125 + i * 0.025;
        c.Name = Cjk(i, 8);
        // The first scan list byte cycles through 0..15; the other seven bytes are 255.
        c.ScanLists = {static_cast<uint8_t>(i % 16), 255, 255, 255, 255, 255, 255, 255};
    }
    for (int i = 0; i < kPersonCount; ++i) {
        Data.PersonTable[i].Used = 1;
        Data.PersonTable[i].RadioId = 1000 + i;
        Data.PersonTable[i].Name = QStringLiteral("ID %1").arg(i);
    }
    for (int i = 0; i < kZoneCount; ++i) {
        ZoneInfo& z = Data.ZoneTable[i];
        z.Used = 1;
        z.Name = Cjk(i + 7, 5);
        z.Members.Count = 16;
        for (int k = 0; k < 16; ++k) z.Members.Members[k] = static_cast<int16_t>(i * 16 + k);
    }
    for (int i = 0; i < kScanCount; ++i) {
        Data.ScanTable[i].Used = 1;
        Data.ScanTable[i].Name = QStringLiteral("Scan %1").arg(i);
    }
    for (CBInfo& c : Data.CBTable) {
        c.Used = 1;
        c.Name = "Book";
    }
    // Each contact packs to 6 header bytes, 16 + 15 + 8 + 8 + 8 + 8 text bytes and six 0 bytes,
    // which is 75 bytes. 10000 contacts plus the spare byte give the 750001 checked below.
    for (int i = 0; i < kContactCount; ++i) {
        ContactInfo& c = Data.ContactTable[i];
        c.Used = 1;
        c.Number = 100000 + i;
        // Both the call type and the ring stay in 0..3, so every contact packs.
        c.CallType = static_cast<int16_t>(i % 3);
        c.Ring = static_cast<int16_t>(i % 4);
        c.Name = Cjk(i, 8);                            // 16 bytes
        c.City = Cjk(i + 1, 7) + "x";                  // 15 bytes
        // "B" and seven zero-padded digits: 8 bytes.
        c.Callsign = QStringLiteral("B%1").arg(i, 7, 10, QLatin1Char('0'));
        c.State = Cjk(i + 2, 4);                       // 8 bytes each
        c.Country = Cjk(i + 3, 4);
        c.Remarks = Cjk(i + 4, 4);
    }
    for (auto* t : {&Data.CallRecTable6, &Data.CallRecTable7, &Data.CallRecTable})
        for (CallRecInfo& r : *t) {
            r.Used = 1;
            r.CallId = r.EntryNo * 3;
        }
    for (auto* t : {&Data.SMSBox1Table, &Data.SMSBox2Table, &Data.SMSBox3Table, &Data.SMSTable})
        for (SMSInfo& m : *t) {
            m.Used = 1;
            m.Text = Cjk(m.EntryNo, 50);
        }
    Data.RecordTable[3].Used = 1;
    // The audio size matches the five audio bytes given to the same slot.
    Data.RecordTable[3].AudioSize = 5;
    Data.RecordAudioTable[3].Audio = QByteArray("\x01\x02\x03\x04\x05", 5);
    for (GCallInfo& g : Data.GCallTable) {
        g.Used = 1;
        g.Count = 2;
        g.Members[0] = 1;
        g.Members[1] = 2;
    }
}

}  // namespace

TEST_F(DataFileTest, EmptyDataSetHasTheFixedSizeAndSaveUpdatesState) {
    // With no channel or contact in use, every count is 0, as checked below.
    for (CHInfo& c : Data.CHTable) c.Used = 0;
    for (ContactInfo& c : Data.ContactTable) c.Used = 0;
    DataFilePath = path("empty.rdt");
    ASSERT_TRUE(SaveDataFile());

    const QByteArray b = ReadAll(DataFilePath);
    // The size of a file with every count 0 and a one-byte contact block.
    EXPECT_EQ(b.size(), 66375);
    EXPECT_EQ(b.left(12), QByteArray("V1020GBK    "));
    EXPECT_EQ(b.mid(12, 8), QByteArray("R204KV  "));
    EXPECT_EQ(b.mid(22, 4), QByteArray("V110"));
    for (int s = 0; s < 100; ++s) EXPECT_EQ(GetLong(b, kCountsAt + 4 * s), 0);
    EXPECT_EQ(GetLong(b, kSectionA), 1);   // contact block: only its spare byte
    EXPECT_EQ(b.at(kSectionA + 4), '\0');
    EXPECT_EQ(ui.texts(), QStringList({"Save File OK"}));
    // A successful save sets DataUntitled to 0, redraws the caption once and clears the modified
    // state.
    EXPECT_EQ(DataUntitled, 0);
    EXPECT_EQ(views.captions, 1);
    EXPECT_FALSE(IsDataModified());
    EXPECT_FALSE(ProgressShown);
}

TEST_F(DataFileTest, DefaultDataSavesLoadsAndSavesAgainUnchanged) {
    DataFilePath = path("a.rdt");
    ASSERT_TRUE(SaveDataFile());
    const DataSet saved = Data;
    // Edits after the save, which the load must discard.
    Data.ContactTable[0].Name = "changed";
    Data.PersonTable[3].Used = 1;
    ASSERT_TRUE(IsDataModified());

    ui.shown.clear();
    ASSERT_TRUE(LoadDataFile());
    EXPECT_EQ(ui.texts(), QStringList({"Load File OK"}));
    // A load redraws every view once.
    EXPECT_EQ(views.fullRedraws, 1);
    EXPECT_FALSE(IsDataModified());
    EXPECT_EQ(Data.ContactTable[0].Name.raw().trimmed(), "Contact 1");
    EXPECT_TRUE(Data.SettingsData == saved.SettingsData);
    EXPECT_TRUE(Data.WanderCHTable == saved.WanderCHTable);
    EXPECT_EQ(Data.PersonTable[3].Used, 0);

    DataFilePath = path("b.rdt");
    ASSERT_TRUE(SaveDataFile());
    // Saving what was loaded gives the same bytes as the first save.
    EXPECT_EQ(ReadAll(path("a.rdt")), ReadAll(path("b.rdt")));
}

TEST_F(DataFileTest, FullDataSetRoundTripsUnderAChineseLocale) {
    // Chinese locale, so the system code page is the one the texts are written in.
    platform::SetLocaleOverride(0x804);
    FillEverything();
    DataFilePath = path("full.rdt");
    ASSERT_TRUE(SaveDataFile());
    const QByteArray first = ReadAll(DataFilePath);
    EXPECT_EQ(GetLong(first, ContactBlockAt(first)), 750001);
    const DataSet saved = Data;

    // Resets the data, so every compared table below must come from the file.
    InitAllData();
    DataFilePath = path("full.rdt");
    ui.shown.clear();
    ASSERT_TRUE(LoadDataFile());
    EXPECT_EQ(ui.texts(), QStringList({"Load File OK"}));
// Compares one table and names it in the failure message.
#define TQ58_SAME(m) EXPECT_TRUE(Data.m == saved.m) << #m;
    TQ58_SAME(CHTable) TQ58_SAME(PersonTable) TQ58_SAME(ZoneTable) TQ58_SAME(ScanTable) TQ58_SAME(CBTable)
    TQ58_SAME(ContactTable) TQ58_SAME(CallRecTable6) TQ58_SAME(CallRecTable7) TQ58_SAME(CallRecTable)
    TQ58_SAME(SMSBox1Table) TQ58_SAME(SMSBox2Table) TQ58_SAME(SMSBox3Table) TQ58_SAME(SMSTable)
    TQ58_SAME(RecordTable) TQ58_SAME(RecordAudioTable) TQ58_SAME(GCallTable) TQ58_SAME(EMGCode1Table)
    TQ58_SAME(AutoRepFreqTable) TQ58_SAME(TwoToneDecode) TQ58_SAME(EMGCodeTable) TQ58_SAME(WanderCHTable)
    TQ58_SAME(RomaZoneTable) TQ58_SAME(PromptTones) TQ58_SAME(APRSData) TQ58_SAME(SettingsData)
#undef TQ58_SAME
    EXPECT_EQ(Data.ContactTable[9999].Name.raw(), saved.ContactTable[9999].Name.raw());
    EXPECT_EQ(Data.RecordAudioTable[3].Audio, QByteArray("\x01\x02\x03\x04\x05", 5));

    DataFilePath = path("again.rdt");
    ASSERT_TRUE(SaveDataFile());
    // The second save gives the first file's bytes.
    EXPECT_EQ(ReadAll(DataFilePath), first);
}

// A name written under another code page can hold bytes this one cannot
// decode: every byte value, alone, before a space, before a byte that cannot
// follow a lead byte and at the field's end, survives a load and a save.
TEST_F(DataFileTest, EveryByteOfANameSurvivesLoadAndSave) {
    // Finds where the name lies in a channel record's file layout by writing a marker there.
    CHInfo marker;
    marker.Name = "@@@@@@@@@@@@@@@@";
    const qsizetype nameAt = SerializeRecord(marker).indexOf("@@@@@@@@@@@@@@@@");
    ASSERT_GE(nameAt, 0);
    // One English and one Chinese system code page.
    for (long lcid : {0x409L, 0x804L}) {
        SCOPED_TRACE(lcid);
        platform::SetLocaleOverride(lcid);
        InitAllData();
        // Every channel in use, so each channel's record is in the file and can carry its own byte
        // value in its name.
        for (CHInfo& c : Data.CHTable) c.Used = 1;
        DataFilePath = path("names.rdt");
        ASSERT_TRUE(SaveDataFile());
        QByteArray b = ReadAll(DataFilePath);
        for (int ch = 0; ch < kChannelCount; ++ch) {
            const char x = char(ch);
            const char name[16] = {x, ' ', 'A', x, '\x7f', x, x, 'B', x, '0', x, x, x, '@', ' ', x};
            // Writes channel ch's name straight into the file bytes.
            b.replace(kSectionA + ch * RecordFileSize<CHInfo>() + nameAt, 16, QByteArray(name, 16));
        }
        WriteAll(DataFilePath, b);
        ASSERT_TRUE(LoadDataFile());
        DataFilePath = path("again.rdt");
        ASSERT_TRUE(SaveDataFile());
        const QByteArray again = ReadAll(DataFilePath);
        ASSERT_EQ(again.size(), b.size());
        for (int ch = 0; ch < kChannelCount; ++ch) {
            const qsizetype at = kSectionA + ch * RecordFileSize<CHInfo>() + nameAt;
            // Compared as hex, so a failure shows which bytes changed.
            EXPECT_EQ(QString::fromLatin1(again.mid(at, 16).toHex(' ')), QString::fromLatin1(b.mid(at, 16).toHex(' ')))
                << "byte " << ch;
        }
        EXPECT_TRUE(again == b);
    }
}

// Full contacts need 99 bytes each, so the block is too long to save.
TEST_F(DataFileTest, ContactsThatDoNotFitFailTheSaveAndKeepTheOldFile) {
    DataFilePath = path("keep.rdt");
    ASSERT_TRUE(SaveDataFile());
    const QByteArray old = ReadAll(DataFilePath);
    for (ContactInfo& c : Data.ContactTable) {
        c.Used = 1;
        c.Name = QString(16, 'N');
        c.City = QString(15, 'C');
        c.Callsign = QString(8, 'S');
        c.State = QString(16, 's');
        c.Country = QString(16, 'c');
        c.Remarks = QString(16, 'r');
    }
    Data.ContactTable[0].Name = "edited";
    DataUntitled = -1;
    ui.shown.clear();
    const int captions = views.captions;

    EXPECT_FALSE(SaveDataFile());
    // The packing message comes first, then the save's general failure message.
    EXPECT_EQ(ui.texts(), QStringList({"SetContacts_Compression_Error", "FAILED"}));
    EXPECT_EQ(ReadAll(DataFilePath), old);
    EXPECT_TRUE(IsDataModified());
    // The failed save leaves DataUntitled and the caption as they were.
    EXPECT_EQ(DataUntitled, -1);
    EXPECT_EQ(views.captions, captions);
    EXPECT_FALSE(ProgressShown);
}

TEST_F(DataFileTest, FailedWriteKeepsTheOldFileAndState) {
    DataFilePath = path("disk.rdt");
    ASSERT_TRUE(SaveDataFile());
    const QByteArray old = ReadAll(DataFilePath);
    Data.ContactTable[0].Name = "edited";
    DataUntitled = -1;
    ui.shown.clear();

    // A file-size limit below the file's size makes the write fail.
    bool ok = true;
    // The file is about 66 kB, far above the 4096-byte limit.
    testenv::WithFileSizeLimit(4096, [&ok] { ok = SaveDataFile(); });

    EXPECT_FALSE(ok);
    // Only the general failure message; the contacts packed fine.
    EXPECT_EQ(ui.texts(), QStringList({"FAILED"}));
    EXPECT_EQ(ReadAll(DataFilePath), old);
    EXPECT_TRUE(IsDataModified());
    EXPECT_EQ(DataUntitled, -1);
    EXPECT_FALSE(ProgressShown);
}

// Runs step as a user who is not root: in this process when the tests do not
// run as root, else in a child process that drops to "nobody" as setpriv
// would. The step's result, or nothing when no such user exists.
std::optional<bool> RunAsUnprivilegedUser(const std::function<bool()>& step) {
    // A process that is not root can run the step directly.
    if (geteuid() != 0) return step();
    const passwd* pw = getpwnam("nobody");
    if (!pw) return std::nullopt;
    const uid_t uid = pw->pw_uid;
    const gid_t gid = pw->pw_gid;
    const pid_t child = fork();
    if (child == 0) {
        // Groups and gid are dropped before uid, since after setuid the process may no longer
        // change them. Exit code 2 marks a failure to drop privileges, which the parent reads as
        // no result.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(2);
        // _exit leaves the child without running the parent's exit handlers or test teardown.
        _exit(step() ? 0 : 1);
    }
    int status = 0;
    // A failed fork or wait, an abnormal exit, or code 2 all give no result.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

// A folder the user may not create files in, holding ro/x.rdt of the default
// data: a save there cannot go through a temporary file and writes in place.
// Every table is then filled, so that the new file (about 1.1 MB) is far
// longer than the old one (66 kB).
class InPlaceSaveTest : public DataFileTest {
protected:
    // rwx for the owner and r-x for the group and others, so others can never write.
    static constexpr auto kAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                 QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                 QFileDevice::ExeOther;
    // The default data is saved to ro/x.rdt before the folder loses its write permission, and its
    // bytes are kept for comparison.
    void SetUp() override {
        DataFileTest::SetUp();
        platform::SetLocaleOverride(0x804);
        QDir().mkpath(path("ro"));
        DataFilePath = path("ro/x.rdt");
        ASSERT_TRUE(SaveDataFile());
        old = ReadAll(DataFilePath);
        // Others need to reach the home folder and the language file when the save runs as
        // "nobody".
        QFile::setPermissions(home.path(), kAll);
        QFile::setPermissions(path("language"), kAll);
        // Removes the owner's write permission, so a user who does not run as root cannot create
        // files in ro either.
        QFile::setPermissions(path("ro"), kAll & ~QFileDevice::WriteOwner);
        // Filled only after the old file is saved, so the new file is far longer than the old one.
        FillEverything();
        ui.shown.clear();
    }
    void TearDown() override {
        QFile::setPermissions(path("ro"), kAll);
        // Restores the real writer calls that a case may have replaced.
        platform::InPlaceCalls() = saved;
        DataFileTest::TearDown();
    }
    // Runs the save as a user who may not create files in the folder; the
    // step checks the save's result and messages, and that it changed the
    // data's state as expected.
    void SaveAsUnprivilegedUser(bool expectSaved) {
        // The lambda runs in the child when the test runs as root, so its checks are returned as
        // one bool rather than as gtest expectations.
        const std::optional<bool> result = RunAsUnprivilegedUser([&] {
            // The folder must refuse new files for this to show anything.
            if (QFile probe(path("ro/probe")); probe.open(QIODevice::WriteOnly)) return false;
            // The step passes only when the result, the single message and the modified state all
            // match expectSaved.
            return SaveDataFile() == expectSaved &&
                   ui.texts() == QStringList(expectSaved ? "Save File OK" : "FAILED") &&
                   IsDataModified() == !expectSaved;
        });
        // GTEST_SKIP leaves only this helper; callers check IsSkipped().
        if (!result) GTEST_SKIP() << "no unprivileged user to run the save as";
        EXPECT_TRUE(*result);
        // Restores write permission on the folder before anything else changes it.
        QFile::setPermissions(path("ro"), kAll);
        // Neither a temporary file nor the probe may be left in the folder.
        EXPECT_EQ(QDir(path("ro")).entryList(QDir::Files), QStringList({"x.rdt"}));  // nothing left beside it
    }

    const platform::InPlaceWriteCalls saved = platform::InPlaceCalls();
    QByteArray old;
};

namespace {

// Failures the in-place writer meets part way; each is armed once.
qint64 writeRoom = -1;
// A writeRoom of -1 passes writes through. While it is positive, each write is cut to the room
// left, which gives short writes. At 0 it fails once with ENOSPC and disarms. With 128 KiB of room
// and 100 KiB writes, the first write is whole, the second writes 28 KiB and the third fails.
ssize_t WriteUntilFull(int fd, const void* buf, size_t n, off_t at) {
    if (writeRoom == 0) {
        writeRoom = -1;
        errno = ENOSPC;
        return -1;
    }
    if (writeRoom > 0) {
        n = std::min<size_t>(n, static_cast<size_t>(writeRoom));
        writeRoom -= static_cast<qint64>(n);
    }
    return ::pwrite(fd, buf, n, at);
}
// Grows the 66375-byte file to 100000 bytes before reporting no room, so the old file must be cut
// back. If ftruncate fails, its errno is returned.
int GrowThenNoRoom(int fd, off_t, off_t) {
    // A reservation written block by block that runs out of room part way.
    return ::ftruncate(fd, 100000) == 0 ? ENOSPC : errno;
}
bool syncFails = false;
// std::exchange clears the flag, so only the first sync fails, with EIO.
int SyncFailsOnce(int fd) {
    if (!std::exchange(syncFails, false)) return ::fsync(fd);
    errno = EIO;
    return -1;
}

}  // namespace

TEST_F(InPlaceSaveTest, FailedSaveLeavesTheOldFileByteForByte) {
    struct Case {
        const char* kind;
        std::function<void()> arm;
        long sizeLimit;  // 0: none
        bool writable = true;
    };
    const Case cases[] = {
        {"file-size limit of 200 kB", [] {}, 200 * 1024},
        {"no room to reserve, the file grown part way", [] { platform::InPlaceCalls().reserve = GrowThenNoRoom; }, 0},
        {"disk full after 128 kB of the new data",
         [] {
             writeRoom = 128 * 1024;
             platform::InPlaceCalls().write = WriteUntilFull;
         },
         0},
        {"sync fails once all is written", [] {
             syncFails = true;
             platform::InPlaceCalls().sync = SyncFailsOnce;
         }, 0},
        {"file the user may not write", [] {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each case starts from the real calls, so an earlier case's hook cannot carry over.
        platform::InPlaceCalls() = saved;
        c.arm();
        // QFileDevice flags: 0x6666 is read and write for owner, user, group and others; 0x4444 is
        // read only for all.
        QFile::setPermissions(DataFilePath, QFileDevice::Permissions(c.writable ? 0x6666 : 0x4444));
        // SaveAsUnprivilegedUser gives the folder its write permission back, so each case removes
        // it again.
        QFile::setPermissions(path("ro"), kAll & ~QFileDevice::WriteOwner);
        ui.shown.clear();
        if (c.sizeLimit)
            testenv::WithFileSizeLimit(c.sizeLimit, [&] { SaveAsUnprivilegedUser(false); });
        else
            SaveAsUnprivilegedUser(false);
        // Stops the loop when the helper skipped for lack of an unprivileged user.
        if (IsSkipped()) return;
        const QByteArray now = ReadAll(DataFilePath);
        EXPECT_EQ(now.size(), old.size());
        EXPECT_TRUE(now == old);
    }
}

// With room, the in-place save writes the whole new file, through a link that
// stays a link, and the file is what a save through a temporary file writes.
TEST_F(InPlaceSaveTest, SaveWithRoomWritesTheWholeNewFileInPlace) {
    // Lets "nobody" write the existing file, though not create one.
    QFile::setPermissions(DataFilePath, QFileDevice::Permissions(0x6666));
    // The link lies in the home folder, which "nobody" cannot create files in either.
    ASSERT_TRUE(QFile::link(DataFilePath, path("link.rdt")));
    DataFilePath = path("link.rdt");
    SaveAsUnprivilegedUser(true);
    if (IsSkipped()) return;
    // The save wrote through the link rather than replacing it with a file.
    EXPECT_TRUE(QFileInfo(DataFilePath).isSymLink());
    const QByteArray written = ReadAll(path("ro/x.rdt"));
    DataFilePath = path("normal.rdt");
    // A normal save of the same data, as the process's own user, gives the reference bytes.
    ASSERT_TRUE(SaveDataFile());
    EXPECT_GT(written.size(), old.size());
    EXPECT_TRUE(written == ReadAll(DataFilePath));

    const DataSet expected = Data;
    // Resets the data, so the tables compared below come from the file written in place.
    InitAllData();
    DataFilePath = path("ro/x.rdt");
    ui.shown.clear();
    ASSERT_TRUE(LoadDataFile());
    EXPECT_EQ(ui.texts(), QStringList({"Load File OK"}));
    EXPECT_TRUE(Data.ContactTable == expected.ContactTable);
    EXPECT_TRUE(Data.CHTable == expected.CHTable);
}

TEST_F(DataFileTest, RecordsGoToTheSlotsTheirEntryNumbersName) {
    // Only channels 5 and 9 are in use, so they are the first two channel records in the file.
    for (CHInfo& c : Data.CHTable) c.Used = 0;
    Data.CHTable[4].Used = 1;
    Data.CHTable[4].Name = "five";
    Data.CHTable[8].Used = 1;
    Data.CHTable[8].Name = "nine";
    Data.ContactTable[0].Used = 0;
    Data.ContactTable[6].Used = 1;
    Data.ContactTable[6].Name = "seven";
    DataFilePath = path("slots.rdt");
    ASSERT_TRUE(SaveDataFile());

    // An entry number of 0 keeps a record where it was read.
    QByteArray b = ReadAll(DataFilePath);
    // The first channel record's entry number, its first two bytes, set to 0.
    PutLE(b, kSectionA, 0, 2);
    WriteAll(DataFilePath, b);
    InitAllData();
    DataFilePath = path("slots.rdt");
    ASSERT_TRUE(LoadDataFile());
    EXPECT_EQ(Data.CHTable[0].Name.raw().trimmed(), "five");
    // A record kept in slot 0 takes that slot's entry number, 1.
    EXPECT_EQ(Data.CHTable[0].EntryNo, 1);
    EXPECT_EQ(Data.CHTable[8].Name.raw().trimmed(), "nine");
    // Channel 5's old slot is left empty.
    EXPECT_EQ(Data.CHTable[4].Used, 0);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(Data.CHTable[i].Used, 0);
    // Contact 7 lands in slot 6 from its entry number, with slot 0 unused.
    EXPECT_EQ(Data.ContactTable[6].Name.raw().trimmed(), "seven");
    EXPECT_EQ(Data.ContactTable[0].Used, 0);
}

TEST_F(DataFileTest, BadFilesFailWithOneMessageAndChangeNothing) {
    Data.PersonTable[0].Used = 1;
    Data.PersonTable[1].Used = 1;
    Data.GCallTable[0].Used = 1;
    Data.GCallTable[1].Used = 1;
    DataFilePath = path("good.rdt");
    ASSERT_TRUE(SaveDataFile());
    const QByteArray good = ReadAll(DataFilePath);
    const qsizetype block = ContactBlockAt(good);
    // Start of the person table, after the channel records.
    const qsizetype persons = kSectionA + GetLong(good, kCountsAt) * RecordFileSize<CHInfo>();

    // A data set whose member list claims more members than it holds.
    auto withCount = [](auto damage) {
        auto d = std::make_unique<DataSet>(Data);
        damage(*d);
        QByteArray b;
        EXPECT_TRUE(BuildDataFileBytes(*d, "English", false, b));
        return b;
    };
    // Each count is one more than the capacity this test names: 16 zone members, 32 scan members,
    // 64 group members and 64 roaming members.
    const QByteArray zone17 = withCount([](DataSet& d) { d.ZoneTable[0].Used = 1; d.ZoneTable[0].Members.Count = 17; });
    const QByteArray scan33 = withCount([](DataSet& d) { d.ScanTable[2].Used = 1; d.ScanTable[2].Members.Count = 33; });
    const QByteArray group65 = withCount([](DataSet& d) { d.GCallTable[0].Used = 1; d.GCallTable[0].Count = 65; });
    const QByteArray roam65 = withCount([](DataSet& d) { d.RomaZoneTable[5].Members.Count = 65; });

    // Seeded with 42, so the bytes are the same on every run.
    QByteArray random(70000, '\0');
    QRandomGenerator rng(42);
    for (char& ch : random) ch = static_cast<char>(rng.bounded(256));

    struct Case {
        const char* name;
        std::function<QByteArray()> bytes;
        QStringList messages;
    };
    const QStringList failed{"FAILED"};
    const Case cases[] = {
        {"empty", [] { return QByteArray(); }, {"File Version Error!", "FAILED"}},
        {"random", [&] { return random; }, {"File Version Error!", "FAILED"}},
        {"prefix only", [&] { return good.left(12); }, failed},
        {"257 channels", [&] { QByteArray b = good; PutLE(b, kCountsAt, 257, 4); return b; }, failed},
        {"negative count", [&] { QByteArray b = good; PutLE(b, kCountsAt + 4, -1, 4); return b; }, failed},
        // Counts lowered: the tables after it would be read early.
        {"person count lowered", [&] { QByteArray b = good; PutLE(b, kCountsAt + 4, 1, 4); return b; }, failed},
        {"group list count lowered", [&] { QByteArray b = good; PutLE(b, kCountsAt + 64, 1, 4); return b; }, failed},
        {"contact count lowered", [&] { QByteArray b = good; PutLE(b, kCountsAt + 20, GetLong(good, kCountsAt + 20) - 1, 4); return b; }, failed},
        {"one byte appended", [&] { return good + QByteArray(1, '\0'); }, failed},
        {"1 MB appended", [&] { return good + QByteArray(1 << 20, 'x'); }, failed},
        {"10001 contacts", [&] { QByteArray b = good; PutLE(b, kCountsAt + 20, 10001, 4); return b; }, failed},
        {"block of 900000", [&] { QByteArray b = good; PutLE(b, block, 900000, 4); b.append(QByteArray(900000, 0)); return b; }, failed},
        {"duplicate entry", [&] { QByteArray b = good; PutLE(b, persons + RecordFileSize<PersonInfo>(), 1, 2); return b; }, failed},
        {"descending entries", [&] { QByteArray b = good; PutLE(b, persons, 2, 2); PutLE(b, persons + RecordFileSize<PersonInfo>(), 1, 2); return b; }, failed},
        {"entry beyond table", [&] { QByteArray b = good; PutLE(b, persons + RecordFileSize<PersonInfo>(), 251, 2); return b; }, failed},
        {"negative entry", [&] { QByteArray b = good; PutLE(b, persons + RecordFileSize<PersonInfo>(), -1, 2); return b; }, failed},
        {"zone of 17 members", [&] { return zone17; }, failed},
        {"scan list of 33 members", [&] { return scan33; }, failed},
        {"group list of 65 members", [&] { return group65; }, failed},
        {"roaming zone of 65 members", [&] { return roam65; }, failed},
        {"band 200", [&] { QByteArray b = good; PutLE(b, 20, 200, 2); return b; }, failed},
        {"wrong model", [&] { QByteArray b = good; b[12] = 'X'; return b; }, failed},
        {"other version", [&] { QByteArray b = good; b[1] = '9'; return b; }, {"File Version Error!", "FAILED"}},
        {"missing file", [] { return QByteArray("<none>"); }, failed},
    };
    // Something to lose: edits that a failed load must keep.
    Data.ContactTable[0].Name = "mine";
    DataFilePath = path("bad.rdt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = c.bytes();
        QFile::remove(DataFilePath);
        if (bytes != "<none>") WriteAll(DataFilePath, bytes);
        // Taken after the file changes, so it holds the state that the load must leave alone.
        const Snapshot before;
        ui.shown.clear();
        EXPECT_FALSE(LoadDataFile());
        EXPECT_EQ(ui.texts(), c.messages);
        EXPECT_FALSE(ProgressShown);
        before.ExpectUnchanged();
    }
}

// Open reads only a regular file no larger than a data file can be: a FIFO
// must not block it, a device not fill the memory.
TEST_F(DataFileTest, OnlyARegularFileOfADataFilesSizeIsRead) {
    // A FIFO, a link to a device, a folder and a sparse file one byte over the largest data-file
    // size.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo.rdt")).constData(), 0600), 0);
    QFile::link("/dev/zero", path("zero.rdt"));
    QDir().mkpath(path("folder.rdt"));
    {
        QFile big(path("big.rdt"));  // sparse: takes no room on the disk
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(MaxDataFileSize() + 1));
    }
    Data.ContactTable[0].Name = "mine";
    for (const char* name : {"fifo.rdt", "zero.rdt", "folder.rdt", "big.rdt"}) {
        SCOPED_TRACE(name);
        DataFilePath = path(name);
        const Snapshot before;
        ui.shown.clear();
        // Run on another thread, so that an open blocked on the FIFO shows as a failure instead of
        // hanging the test.
        auto load = std::async(std::launch::async, [] { return LoadDataFile(); });
        if (load.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Let a blocked open go on so that the test ends.
            ::close(::open(QFile::encodeName(path("fifo.rdt")).constData(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << "the load blocked";
        }
        EXPECT_FALSE(load.get());
        EXPECT_EQ(ui.texts(), QStringList({"FAILED"}));
        before.ExpectUnchanged();
        // The other file entry points refuse the same files.
        EXPECT_FALSE(LoadDataFileFrom(path(name)));
        EXPECT_FALSE(ReadDataFileHeader(path(name)));
    }
}

TEST_F(DataFileTest, FileCutAnywhereFailsCleanly) {
    Data.PersonTable[0].Used = 1;
    Data.ContactTable[1].Used = 1;
    Data.ContactTable[1].Name = "two";
    Data.SMSTable[0].Used = 1;
    Data.GCallTable[0].Used = 1;
    DataFilePath = path("whole.rdt");
    ASSERT_TRUE(SaveDataFile());
    const QByteArray whole = ReadAll(DataFilePath);
    Data.ContactTable[0].Name = "mine";
    const Snapshot before;
    DataFilePath = path("cut.rdt");
    // Cuts every 997 bytes, through the header, the counts and every table.
    for (qsizetype cut = 997; cut < whole.size(); cut += 997) {
        SCOPED_TRACE(cut);
        WriteAll(DataFilePath, whole.left(cut));
        ui.shown.clear();
        DataFilePath = path("cut.rdt");
        EXPECT_FALSE(LoadDataFile());
        EXPECT_EQ(ui.texts(), QStringList({"FAILED"}));
        // The snapshot holds whole.rdt, so the path is set back before the comparison and to
        // cut.rdt again afterwards.
        DataFilePath = before.path;
        before.ExpectUnchanged();
        DataFilePath = path("cut.rdt");
    }
}

TEST_F(DataFileTest, ContactBlockShorterThanItsCountKeepsWhatItHolds) {
    Data.ContactTable[1].Used = 1;
    Data.ContactTable[2].Used = 1;
    DataFilePath = path("short.rdt");
    ASSERT_TRUE(SaveDataFile());
    QByteArray b = ReadAll(DataFilePath);
    // Three contacts are used: slot 0 of the default data and slots 1 and 2 set above.
    PutLE(b, kCountsAt + 20, 5, 4);  // claims five contacts, holds three
    WriteAll(DataFilePath, b);

    ui.shown.clear();
    // The load succeeds with a warning. The missing contacts are marked unused, and the data
    // counts as modified, so the next save writes the corrected block.
    EXPECT_TRUE(LoadDataFile());
    EXPECT_EQ(ui.texts(), QStringList({"Open file RX_Contact Error!"}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Data.ContactTable[i].Used, i < 3 ? 1 : 0) << i;
    EXPECT_TRUE(IsDataModified());
    EXPECT_EQ(DataUntitled, 0);
    EXPECT_FALSE(ProgressShown);
    ASSERT_TRUE(SaveDataFile());
    EXPECT_FALSE(IsDataModified());
}

TEST_F(DataFileTest, ModelIdentifierPaddingDoesNotMatter) {
    DataFilePath = path("pad.rdt");
    ASSERT_TRUE(SaveDataFile());
    QByteArray b = ReadAll(DataFilePath);
    // Padding the model id with NULs, spaces or both is accepted.
    for (const QByteArray& id : {QByteArray("R204KV\0\0", 8), QByteArray("R204KV  ", 8), QByteArray("R204KV \0", 8)}) {
        b.replace(12, 8, id);
        WriteAll(DataFilePath, b);
        ui.shown.clear();
        EXPECT_TRUE(LoadDataFile());
        EXPECT_EQ(ui.texts(), QStringList({"Load File OK"}));
    }
    // CheckModelId gives 1 both for an id one character short and for an id one character longer.
    EXPECT_EQ(CheckModelId("R204K", "V110"), 1);
    EXPECT_EQ(CheckModelId("R204KVX", "V110"), 1);
}

TEST_F(DataFileTest, ChineseTagIsRefusedOnlyOnOldNonChineseSystems) {
    DataFilePath = path("gbk.rdt");
    ASSERT_TRUE(SaveDataFile());
    const QByteArray gbk = ReadAll(DataFilePath);

    // Under this environment, an old non-Chinese system per the test's name, both save and load
    // refuse the GBK-tagged file with two messages, and the file keeps its bytes.
    DataFileEnv = DataFileEnvironment{"409", 5, ""};
    ui.shown.clear();
    EXPECT_FALSE(SaveDataFile());
    EXPECT_FALSE(LoadDataFile());
    EXPECT_EQ(ui.texts(), QStringList({kUseEnglishSoftware, kNotEnglishVersion}));
    EXPECT_EQ(ReadAll(DataFilePath), gbk);

    DataFileEnv = DataFileEnvironment{"804", 5, ""};
    EXPECT_TRUE(LoadDataFile());
    // With "Soft_English" the save works and writes "English" over the tag's bytes 5 to 11.
    DataFileEnv = DataFileEnvironment{"409", 5, "Soft_English"};
    EXPECT_TRUE(SaveDataFile());
    EXPECT_EQ(ReadAll(DataFilePath).mid(5, 7), QByteArray("English"));
    EXPECT_TRUE(LoadDataFile());
}

// An old file: shorter general options and channels, and no encryption keys
// or roaming lists.
TEST_F(DataFileTest, OldFormatFileIsConvertedAndSavedInTheCurrentLayout) {
    const int cp = platform::SystemAnsiCodePage();
    SettingsBlockV100 old;
    old.ModelId = "R204KV";
    old.BandCode = 32;  // a VHF band: the roaming channel follows it
    old.DataVersion = "V100";
    old.DTMFSet.SeparatorCode = 9;
    old.OptionSet.CallAlertMode = 1234;
    old.OptionSet.ChannelAnnounce = 200;   // old byte 118
    old.OptionSet.Reserved.fill(0x55);
    CHInfoV100 ch;
    ch.EntryNo = 3;
    ch.Used = 1;
    ch.RxFreq = 150.5;
    ch.ScanList = 7;
    ch.RxGroupList = 4;
    ch.Name = "OLDNAME";
    ch.AprsReportChannel = 9;
    ch.Reserved.fill(0x66);

    // The old version tag, then the old settings block and 400 bytes of counts in which only the
    // channel count, 1, is set.
    QByteArray file = QByteArray("V1000GBK    ");
    file += SerializeRecord(old, cp);
    QByteArray counts(400, '\0');
    PutLE(counts, 0, 1, 4);
    file += counts;
    file += SerializeRecord(ch, cp);
    file += QByteArray("\x01\x00\x00\x00\x00", 5);  // empty contact block
    // The fixed tables that follow are written in the same code page as the records before them.
    recordio::ByteWriter d(cp);
    for (const EMGCode1Info& e : Data.EMGCode1Table) d(e);
    for (double f : Data.AutoRepFreqTable) d(f);
    for (const TwoToneDecodeInfo& t : Data.TwoToneDecode) d(t);
    d(Data.PromptTones);
    d(Data.APRSData);
    file += d.bytes();
    EXPECT_EQ(RecordFileSize<SettingsBlockV100>(), kSettingsBlockV100Size);
    EXPECT_EQ(RecordFileSize<CHInfoV100>(), 214);

    // Whatever was open before must not leak into the converted data.
    Data.EMGCodeTable[5].KeyId = 9;
    Data.WanderCHTable[7].Used = 1;
    Data.SettingsData.OptionSet.BtEnable = 77;
    DataFilePath = path("old.rdt");
    WriteAll(DataFilePath, file);
    ASSERT_TRUE(LoadDataFile());
    EXPECT_EQ(ui.texts(), QStringList({"Load File OK"}));

    // Entry number 3 puts the channel in slot 2.
    const CHInfo& c = Data.CHTable[2];
    EXPECT_EQ(c.Used, 1);
    EXPECT_EQ(c.Name.raw().trimmed(), "OLDNAME");
    EXPECT_EQ(c.RxGroupList, 4);
    EXPECT_EQ(c.AprsReportChannel, 9);
    // The old single scan list becomes the first of eight; the rest are 255.
    EXPECT_EQ(c.ScanLists, (std::array<uint8_t, 8>{7, 255, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(c.Tdma2, 0);
    EXPECT_EQ(c.Reserved55, (std::array<uint8_t, 90>{}));
    const OptionSet& o = Data.SettingsData.OptionSet;
    // CallAlertMode comes out as 200, the value written at old byte 118, not the 1234 set above.
    EXPECT_EQ(o.CallAlertMode, 200);
    EXPECT_EQ(o.ChannelAnnounce, 200);
    EXPECT_EQ(o.BtEnable, 0);
    // Reserved bytes are zeroed, not copied from the 0x55 fill.
    EXPECT_EQ(o.OptionReserved, (std::array<uint8_t, 138>{}));
    EXPECT_EQ(Data.SettingsData.DTMFSet.SeparatorCode, 9);
    EXPECT_EQ(Data.SettingsData.DataVersion.raw(), "V100");
    EXPECT_EQ(BandCode, 32);
    EXPECT_EQ(Data.EMGCodeTable[5].KeyId, 0);
    EXPECT_EQ(Data.WanderCHTable[7].Used, 0);
    EXPECT_EQ(Data.WanderCHTable[0].Used, 1);
    // The default roaming channel is set for the VHF band code 32.
    EXPECT_GT(Data.WanderCHTable[0].RxFreq, 100.0);
    EXPECT_LT(Data.WanderCHTable[0].RxFreq, 200.0);
    EXPECT_EQ(Data.RomaZoneTable[0].Name.raw().trimmed(), "Roam Zone 1");
    EXPECT_FALSE(IsDataModified());

    DataFilePath = path("new.rdt");
    ASSERT_TRUE(SaveDataFile());
    const QByteArray saved = ReadAll(DataFilePath);
    EXPECT_EQ(saved.left(5), QByteArray("V1020"));
    EXPECT_EQ(saved.mid(22, 4), QByteArray("V110"));
    // The empty-file size plus the one channel record, since the contact block is again one byte.
    EXPECT_EQ(saved.size(), 66375 + RecordFileSize<CHInfo>());

    // An old scan value that does not fit a byte fails the load.
    ch.ScanList = 300;
    // Offset of the channel record: 12-byte tag, old settings block, 400 bytes of counts.
    file.replace(12 + kSettingsBlockV100Size + 400, 214, SerializeRecord(ch, cp));
    DataFilePath = path("old.rdt");
    WriteAll(DataFilePath, file);
    const Snapshot before;
    ui.shown.clear();
    EXPECT_FALSE(LoadDataFile());
    EXPECT_EQ(ui.texts(), QStringList({"FAILED"}));
    // The failed conversion also leaves the open data unchanged.
    before.ExpectUnchanged();
}

TEST_F(DataFileTest, SaveAndLoadShowTheirProgressAndCloseIt) {
    // Registers itself as the progress view for its lifetime and logs each open and close.
    struct View : ProgressView {
        View() { SetProgressView(this); }
        ~View() override { SetProgressView(nullptr); }
        void Open(const QString& c) override { log << "open " + c; }
        void SetBar(int, int) override {}
        void Close() override { log << "close"; }
        QStringList log;
    } view;
    DataFilePath = path("p.rdt");
    ASSERT_TRUE(SaveDataFile());
    ASSERT_TRUE(LoadDataFile());
    // Each save or load opens the progress with its caption from the language file and closes it
    // before returning.
    EXPECT_EQ(view.log, QStringList({"open Saving", "close", "open Loading", "close"}));
}
