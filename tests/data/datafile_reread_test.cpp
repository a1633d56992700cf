// Files read over data sets that held other files: the loader keeps the sets
// it reads into and overwrites them in place, so every load must still give
// exactly what a fresh data set gets, whatever was there before.
#include "data/serialize.h"
#include "datafile_fixture.h"

namespace {

// What a fresh data set gets from the bytes.
DataSet Fresh(const QByteArray& bytes) {
    DataSet d;
    EXPECT_EQ(ParseDataFile(bytes, d, DataFileReadOptions()).status, DataFileStatus::Ok);
    return d;
}

// Equal as the data set compares, and the audio arrays null where the fresh
// set's are (equality alone does not tell a null array from an empty one).
void ExpectSame(const DataSet& got, const DataSet& want) {
    EXPECT_TRUE(got == want);
    for (int i = 0; i < kRecordCount; ++i)
        if (got.RecordAudioTable[i].Audio.isNull() != want.RecordAudioTable[i].Audio.isNull()) {
            ADD_FAILURE() << "audio " << i;
            break;
        }
}

// An old-format file with one channel in slot 3: its conversion writes every
// channel entry, not only the ones read.
QByteArray OldFormatFile() {
    const int cp = platform::SystemAnsiCodePage();
    SettingsBlockV100 settings;
    settings.ModelId = "R204KV";
    settings.DataVersion = "V100";
    CHInfoV100 ch;
    ch.EntryNo = 3;
    ch.Used = 1;
    ch.Name = "OLD";
    QByteArray counts(400, '\0');
    counts[0] = 1;
    recordio::ByteWriter tail(cp);
    const DataSet blank;
    for (const EMGCode1Info& e : blank.EMGCode1Table) tail(e);
    for (double f : blank.AutoRepFreqTable) tail(f);
    for (const TwoToneDecodeInfo& t : blank.TwoToneDecode) tail(t);
    tail(blank.PromptTones);
    tail(blank.APRSData);
    return QByteArray("V1000GBK    ") + SerializeRecord(settings, cp) + counts + SerializeRecord(ch, cp) +
           QByteArray("\x01\x00\x00\x00\x00", 5) + tail.bytes();
}

class DataFileRereadTest : public DataFileTest {
protected:
    // "big": many records at scattered slots (so a load moves them), long
    // texts, recordings with audio far down the table. "small": a few
    // records at other slots, one text of each length.
    void SetUp() override {
        DataFileTest::SetUp();
        for (int i = 0; i < kChannelCount; i += 3) {
            Data.CHTable[i].Used = 1;
            Data.CHTable[i].Name = QString::fromUtf8("频道") + QString::number(i);
        }
        for (int i = 0; i < kContactCount; i += 2) {
            ContactInfo& c = Data.ContactTable[i];
            c.Used = 1;
            c.Number = 1000 + i;
            c.Name = QString::fromUtf8("联系人名字很长很长很长") + QString::number(i);
            c.Remarks = QStringLiteral("remark %1").arg(i);
        }
        for (int i : {7, 31000, 49999}) {
            Data.RecordTable[i].Used = 1;
            Data.RecordAudioTable[i].Audio = QByteArray(10 + i % 7, 'a');
        }
        Data.SMSTable[5].Used = 1;
        Data.SMSTable[5].Text = QString(200, QChar(0x4E2D));
        DataFilePath = path("big.rdt");
        ASSERT_TRUE(SaveDataFile());
        big = ReadAll(DataFilePath);

        InitAllData();
        Data.CHTable[0].Used = 0;
        Data.CHTable[200].Used = 1;
        Data.CHTable[200].Name = "Two hundred";
        Data.ContactTable[0].Used = 0;
        Data.ContactTable[1].Used = 1;
        Data.ContactTable[1].Name = "One";
        Data.ContactTable[9000].Used = 1;
        Data.ContactTable[9000].City = QString::fromUtf8("北京");
        Data.RecordTable[2].Used = 1;
        Data.RecordAudioTable[2].Audio = QByteArray("", 0);  // empty, not null
        DataFilePath = path("small.rdt");
        ASSERT_TRUE(SaveDataFile());
        small = ReadAll(DataFilePath);
        ASSERT_FALSE(Fresh(big) == Fresh(small));
    }

    QByteArray big, small;
};

TEST_F(DataFileRereadTest, ReadingOverAnOldDataSetGivesWhatAFreshOneGets) {
    DataSet target;
    RecordCountArray blankFrom = NothingKnownBlank();
    DataFileReadOptions opt;
    opt.blankFrom = &blankFrom;
    QByteArray old = OldFormatFile();
    for (const QByteArray* file : {&big, &small, &big, &big, &old, &small, &old, &big}) {
        ASSERT_EQ(ParseDataFile(*file, target, opt).status, DataFileStatus::Ok);
        ExpectSame(target, Fresh(*file));
    }
    // What nothing is known of: a data set changed behind the reader's back.
    target.ContactTable[9998].Name = "stale";
    target.RecordTable[40000].Duration = 5;
    target.RecordAudioTable[40000].Audio = QByteArray("");
    blankFrom = NothingKnownBlank();
    ASSERT_EQ(ParseDataFile(small, target, opt).status, DataFileStatus::Ok);
    ExpectSame(target, Fresh(small));
    // A read that fails near the end, after the tables were overwritten,
    // then a good one.
    const QByteArray cut = big.left(big.size() - 10);
    EXPECT_NE(ParseDataFile(cut, target, opt).status, DataFileStatus::Ok);
    blankFrom = NothingKnownBlank();
    ASSERT_EQ(ParseDataFile(small, target, opt).status, DataFileStatus::Ok);
    ExpectSame(target, Fresh(small));
}

TEST_F(DataFileRereadTest, LoadsInTurnGiveEachFileAndEditsStayOutOfTheFileImage) {
    const QString bigPath = path("big.rdt"), smallPath = path("small.rdt");
    for (const QString& p : {bigPath, smallPath, bigPath, smallPath, smallPath, bigPath}) {
        DataFilePath = p;
        ASSERT_TRUE(LoadDataFile());
        const DataSet want = Fresh(ReadAll(p));
        ExpectSame(FileImage, want);
        ExpectSame(Data, want);
        EXPECT_FALSE(IsDataModified());
        // An edit changes the working data only, and is seen as one.
        const QString name = FileImage.ContactTable[9000].Name;
        Data.ContactTable[9000].Name = "edited";
        EXPECT_EQ(FileImage.ContactTable[9000].Name.raw(), name);
        EXPECT_TRUE(IsDataModified());
    }
    // A file that fails to load leaves the edited data and its image alone.
    DataFilePath = path("cut.rdt");
    home.write("cut.rdt", big.left(big.size() - 10));
    const Snapshot before;
    EXPECT_FALSE(LoadDataFile());
    before.ExpectUnchanged();
    DataFilePath = smallPath;
    ASSERT_TRUE(LoadDataFile());
    ExpectSame(Data, Fresh(small));
}

}  // namespace
