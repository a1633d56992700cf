#include <QDir>
#include <QFile>

#include "testenv.h"
#include "fulldata.h"

#include "datafile_fixture.h"

// Default data files in the program's "Init" folder.
class InitDataFile : public DataFileTest {
protected:
    // Saves the current data as a default file of band code `band`.
    QByteArray SaveAs(int band) {
        DataFilePath = path(QStringLiteral("Init/R204KV_%1.rdt").arg(band));
        QDir().mkpath(path("Init"));
        EXPECT_TRUE(SaveDataFile());
        QFile f(DataFilePath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The data of a program that has just started: nothing of earlier tests.
    static void FreshStart() {
        static const DataSet atStart;
        ShareDataSet(Data, atStart);
        ShareDataSet(FileImage, atStart);
        testenv::FreshProgramState();
    }
    // File New (band 0), or the model dialog's OK for another band.
    void MakeNew(int band) {
        if (band == 0) {
            NewData();
            return;
        }
        ModelChoice choice;
        choice.Load();
        ui.answer(platform::MsgAnswer::Ok);
        choice.SelectModel(band / 32);
        choice.SelectBand(band % 32);
        ASSERT_TRUE(choice.Accept());
        ASSERT_EQ(BandCode, band);
    }
    QByteArray SaveBytes() {
        DataFilePath = path("saved.rdt");
        EXPECT_TRUE(SaveDataFile());
        return ReadAll(DataFilePath);
    }
    // Every list full, and values in the fields that no default names:
    // encryption keys, the Bluetooth name and the options after the
    // encryption scheme, 5-tone code names and PTT-ID codes, reserved bytes.
    static void FillOddData() {
        testenv::FillFullData();
        OptionSet& o = Data.SettingsData.OptionSet;
        o.EncryptionScheme = 3;
        o.BtEnable = 1;
        o.BluetoothName = "BT-987";
        o.RoamTimer = 77;
        FiveToneSet& f = Data.SettingsData.FiveToneSet;
        for (FiveToneCode* p : {&f.PttIdBegin, &f.PttIdEnd}) {
            p->Used = 1;
            p->Code = "1234567890123456789012345678901234";
            p->CodeLength = 34;
            p->CodeName = "PTT";
        }
        f.Codes[4].Reserved[2] = 0x5A;
        Data.SettingsData.OptionSet.OptionReserved[1] = 0x33;
        Data.ContactTable[9].Reserved18[0] = 0x55;
        Data.CHTable[3].Reserved55[0] = 0x44;
        Data.EMGCodeTable[7].Reserved[0] = 0x22;
        Data.RecordTable[0].Used = 1;
        Data.RecordAudioTable[0].Audio = "recorded";
    }
};

TEST_F(InitDataFile, ExactFileGivesExactlyItsData) {
    Data.PersonTable[4].Used = 1;
    Data.PersonTable[4].Name = "From file";
    Data.SettingsData.DTMFSet.GroupCode = 77;
    SaveAs(0);
    const DataSet fromFile = Data;
    ui.shown.clear();

    InitAllData();
    EXPECT_TRUE(ui.texts().isEmpty());
    EXPECT_EQ(Data.PersonTable[4].Name.raw().trimmed(), "From file");
    EXPECT_EQ(Data.SettingsData.DTMFSet.GroupCode, 77);
    EXPECT_TRUE(Data.SettingsData == fromFile.SettingsData);
    EXPECT_FALSE(IsDataModified());
    EXPECT_EQ(DataUntitled, -1);
    EXPECT_EQ(DataFilePath, "new.rdt");
    EXPECT_EQ(views.fullRedraws, 0);
}

TEST_F(InitDataFile, BandZeroFileGivesOnlyItsSettingsWithTheCurrentBand) {
    Data.PersonTable[4].Used = 1;
    Data.SettingsData.DTMFSet.GroupCode = 77;
    SaveAs(0);
    ASSERT_TRUE(SetBandCode(7));

    InitAllData();
    EXPECT_EQ(Data.SettingsData.DTMFSet.GroupCode, 77);
    EXPECT_EQ(Data.SettingsData.BandCode, 7);
    EXPECT_EQ(BandCode, 7);
    EXPECT_EQ(Data.PersonTable[4].Used, 0);  // built-in tables
    EXPECT_FALSE(IsDataModified());
}

TEST_F(InitDataFile, UnreadableFileGivesTheBuiltInDataSilently) {
    InitAllData();
    const DataSet builtIn = Data;
    home.write("Init/R204KV_0.rdt", QByteArray("garbage that is no data file"));
    ui.shown.clear();
    InitAllData();
    EXPECT_TRUE(ui.texts().isEmpty());
    EXPECT_TRUE(Data == builtIn);
    EXPECT_FALSE(IsDataModified());
}

// New data, whether made by New or by a change of model and band, holds
// nothing of the data before it: saved, it gives the bytes of a file saved
// right after a program start (and the same model change).
TEST_F(InitDataFile, NewDataKeepsNothingOfTheDataBefore) {
    struct Case {
        const char* name;
        int band;                  // 0: File New; else the model dialog's band
        int fileBand;              // a default data file in "Init" of this band,
                                   // or -1 for none
    };
    const Case cases[] = {
        {"New, no default file", 0, -1},
        {"model change, no default file", 32, -1},
        {"model change, band-0 settings only", 7, 0},
        {"model change, exact default file", 96, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(path("Init")).removeRecursively();
        FreshStart();
        if (c.fileBand >= 0) {
            ASSERT_TRUE(SetBandCode(c.fileBand));
            Data.PersonTable[2].Used = 1;
            Data.PersonTable[2].Name = "Dealer";
            Data.SettingsData.DTMFSet.GroupCode = 12;
            SaveAs(c.fileBand);
        }

        // The reference: a program start, then New or the model change.
        FreshStart();
        MakeNew(c.band);
        const QByteArray fresh = SaveBytes();

        // The last customer's data, loaded and then edited.
        InitModelAndBand();
        FillOddData();
        DataFilePath = path("customer.rdt");
        ASSERT_TRUE(SaveDataFile());
        FreshStart();
        DataFilePath = path("customer.rdt");
        ASSERT_TRUE(LoadDataFile());
        ASSERT_EQ(Data.SettingsData.OptionSet.BluetoothName.raw(), "BT-987");
        // A deleted contact keeps its texts in its slot.
        Data.ContactTable[9].Used = 0;
        Data.RecordAudioTable[3].Audio = "voice";

        MakeNew(c.band);
        EXPECT_FALSE(IsDataModified());
        const QByteArray renewed = SaveBytes();
        ASSERT_FALSE(fresh.isEmpty());
        EXPECT_EQ(renewed.size(), fresh.size());
        EXPECT_TRUE(renewed == fresh);
    }
}
