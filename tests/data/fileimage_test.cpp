/*
 * Checks how the saved file image decides whether the data counts as modified, how FileImageToData
 * carries the image's band, model and options into the globals, and what NewData clears and
 * redraws. The modified test saves once so the file image matches Data, keeps that state as base,
 * and applies each edit to a fresh copy of it, so every edit is judged alone against the same
 * saved file.
 */
#include <functional>

#include "datafile_fixture.h"

namespace {

// One named change and whether IsDataModified must report it.
struct Edit {
    const char* name;
    std::function<void()> apply;
    bool modified;
};

}  // namespace

TEST_F(DataFileTest, ModifiedTestCountsWhatTheFileStores) {
    Data.CHTable[0].Used = 1;
    Data.CHTable[0].Name = "CH 1";
    Data.ZoneTable[0].Used = 1;
    Data.ZoneTable[0].Members.Count = 2;
    DataFilePath = path("m.rdt");
    ASSERT_TRUE(SaveDataFile());
    ASSERT_FALSE(IsDataModified());
    const DataSet base = Data;

    // The false cases change only what the file does not store or compare: fields of unused
    // records, zone members past Count, extra NUL padding of a channel name and reserved bytes.
    const Edit edits[] = {
        {"contact name", [] { Data.ContactTable[0].Name = "Other"; }, true},
        {"message text", [] { Data.SMSTable[2].Used = 1; }, true},
        {"DTMF option", [] { Data.SettingsData.DTMFSet.DecodeResponse = 5; }, true},
        {"5-tone code", [] { Data.SettingsData.FiveToneSet.Codes[4].ToneTime = 33; }, true},
        {"used channel marked unused", [] { Data.CHTable[0].Used = 0; }, true},
        {"channel scan-list slot", [] { Data.CHTable[0].ScanLists[3] = 2; }, true},
        {"encryption key", [] { Data.EMGCodeTable[9].KeyLength = 8; }, true},
        {"roaming name padding", [] { Data.WanderCHTable[0].Name = QString("Roam Channel 1") + QChar(0); }, true},
        {"zone member within count", [] { Data.ZoneTable[0].Members.Members[1] = 7; }, true},
        {"field of an unused channel", [] { Data.CHTable[5].RxFreq = 445; }, false},
        {"zone member beyond count", [] { Data.ZoneTable[0].Members.Members[5] = 7; }, false},
        {"channel name padding", [] { Data.CHTable[0].Name = QString("CH 1") + QChar(0) + QChar(0); }, false},
        {"reserved bytes", [] { Data.CHTable[0].Reserved55[3] = 1; Data.EMGCodeTable[0].Reserved[0] = 1; }, false},
        {"unused contact", [] { Data.ContactTable[77].Name = "x"; }, false},
    };
    for (const Edit& e : edits) {
        // Restored before each edit, so edits never add up and each result belongs to its own
        // edit.
        Data = base;
        e.apply();
        EXPECT_EQ(IsDataModified(), e.modified) << e.name;
    }
}

TEST_F(DataFileTest, FileImageToDataTakesBandAndOptions) {
    // Band 32 in the image sets BandCode and the band's text, the model id loses its trailing NUL
    // in RadioModel, and MicGain reaches OptionEdit; Data then matches the image, so nothing
    // counts as modified.
    FileImage.SettingsData.BandCode = 32;
    FileImage.SettingsData.ModelId = QString("R204KV") + QChar(0);
    FileImage.SettingsData.OptionSet.MicGain = 42;
    FileImageToData();
    EXPECT_EQ(BandCode, 32);
    EXPECT_EQ(BandText, GetBandText(32));
    EXPECT_EQ(RadioModel, "R204KV");
    EXPECT_EQ(OptionEdit.MicGain, 42);
    EXPECT_FALSE(IsDataModified());
}

TEST_F(DataFileTest, NewDataRebuildsDefaultsAndRedraws) {
    // NewData clears the used contact and the key id, asks the views for one full redraw, marks
    // the data untitled and leaves it unmodified.
    Data.ContactTable[5].Used = 1;
    Data.EMGCodeTable[3].KeyId = 4;
    NewData();
    EXPECT_EQ(Data.ContactTable[5].Used, 0);
    EXPECT_EQ(Data.EMGCodeTable[3].KeyId, 0);  // no key of the data before
    EXPECT_EQ(views.fullRedraws, 1);
    EXPECT_EQ(DataUntitled, -1);
    EXPECT_FALSE(IsDataModified());
}
