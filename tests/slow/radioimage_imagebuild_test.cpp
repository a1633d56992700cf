// Whole write and read against the simulated radio: a data set with every
// list full goes to the radio and comes back into fresh data unchanged, apart
// from the lists the radio does not carry.
#include <gtest/gtest.h>

#include "data/defaults.h"
#include "fulldata.h"
#include "radioimage/blockmap.h"
#include "radioimage/imagebuild.h"
#include "radioimage/pack_records.h"
#include "simlink.h"

using testenv::SimLink;

namespace {

template <class T>
int FirstDifference(const T& a, const T& b) {
    for (int i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i])) return i;
    return -1;
}

#define EXPECT_SAME_TABLE(t) EXPECT_EQ(FirstDifference(Data.t, expected.t), -1) << #t

void FreshData() {
    Data = DataSet();
    InitAllData();
}

}  // namespace

TEST(PackersRoundTrip, AFullDataSetWrittenAndReadBackIsUnchanged) {
    SimLink link;
    ASSERT_TRUE(link.ok);
    FreshData();
    testenv::FillFullData();
    // lists the radio does not carry
    Data.CBTable[0].Used = 1;
    Data.AutoRepFreqTable[0] = 7.5;
    Data.SMSTable[0].Used = 1;
    ASSERT_TRUE(StartRadioJob(2)) << link.messages().join(",").toStdString();
    EXPECT_EQ(link.messages(), QStringList{"T2005"});

    DataSet expected = Data;
    FreshData();
    expected.CBTable = Data.CBTable;
    expected.AutoRepFreqTable = Data.AutoRepFreqTable;
    expected.SMSTable = Data.SMSTable;
    expected.SettingsData.OptionSet.PowerOnPassword = Data.SettingsData.OptionSet.PowerOnPassword;
    for (CHInfo& c : expected.CHTable) {
        c.RelinkContact = -1;  // re-linked to the contacts read
        c.Reserved41 = -1;     // not carried; the read resets it as new channels have it
    }
    // the PTT-ID codes of new data have no tone time; one outside 30..100 travels as 70
    expected.SettingsData.FiveToneSet.PttIdBegin.ToneTime = 70;
    expected.SettingsData.FiveToneSet.PttIdEnd.ToneTime = 70;
    testenv::RecordingViews views;
    link.ui.shown.clear();
    ASSERT_TRUE(StartRadioJob(1));
    EXPECT_EQ(link.messages(), QStringList{"T2004"});
    EXPECT_EQ(views.fullRedraws, 1);
    EXPECT_EQ(DataUntitled, -1);
    EXPECT_EQ(DataFilePath, "new.rdt");
    EXPECT_TRUE(FileImage.CHTable == Data.CHTable);

    EXPECT_SAME_TABLE(CHTable);
    EXPECT_SAME_TABLE(PersonTable);
    EXPECT_SAME_TABLE(ZoneTable);
    EXPECT_SAME_TABLE(ScanTable);
    EXPECT_SAME_TABLE(CBTable);
    EXPECT_SAME_TABLE(ContactTable);
    EXPECT_SAME_TABLE(SMSTable);
    EXPECT_SAME_TABLE(GCallTable);
    EXPECT_SAME_TABLE(EMGCode1Table);
    EXPECT_SAME_TABLE(AutoRepFreqTable);
    EXPECT_SAME_TABLE(TwoToneDecode);
    EXPECT_SAME_TABLE(EMGCodeTable);
    EXPECT_SAME_TABLE(WanderCHTable);
    EXPECT_SAME_TABLE(RomaZoneTable);
    EXPECT_TRUE(Data.PromptTones == expected.PromptTones);
    EXPECT_TRUE(Data.APRSData == expected.APRSData);
    const SettingsBlock& s = Data.SettingsData;
    const SettingsBlock& e = expected.SettingsData;
    EXPECT_TRUE(s.FiveToneSet == e.FiveToneSet);
    EXPECT_TRUE(s.DTMFSet == e.DTMFSet);
    EXPECT_TRUE(s.TwoToneSet == e.TwoToneSet);
    EXPECT_TRUE(s.OptionSet == e.OptionSet);
    EXPECT_TRUE(s.AlertSet == e.AlertSet);
    EXPECT_TRUE(s.OneKeySet == e.OneKeySet);
    EXPECT_TRUE(Data == expected);
}

TEST(PackersRoundTrip, AFailingPackerEndsTheWriteWithoutWriting) {
    SimLink link;
    ASSERT_TRUE(link.ok);
    FreshData();
    Data.PersonTable[0].Used = 1;
    Data.PersonTable[0].RadioId = 1;
    Data.CHTable[0].ColourCode = 300;  // does not fit its byte
    Data.CHTable[0].Used = 1;
    EXPECT_FALSE(StartRadioJob(2));
    EXPECT_EQ(link.messages(), (QStringList{"SetCommDataByChannelError", "T2007", "T99005"}));
    const auto f = link.frames();
    EXPECT_FALSE(std::any_of(f.begin(), f.end(), [](const QByteArray& x) { return x[0] == 'W'; }));
    EXPECT_EQ(f.back(), "END");
}
