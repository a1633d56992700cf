#include <QDir>
#include <QFile>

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
