/*
 * Checks the data a new file starts with: what InitAllData resets among the globals, the default
 * records of each table, the default settings block, the radio info texts, the channel template
 * and the reset of a single scan list. The DefaultData fixture resets the model and band and
 * empties the global Data both before and after every test, so a band chosen with SetBandCode in
 * one test cannot reach the next. UsedCount is how the tests tell default records from slots that
 * merely hold defaults, since every table keeps its full size whether used or not.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "common/langtext.h"
#include "data/band.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "data/gridstate.h"
#include "data/serialize.h"
#include "testenv.h"

namespace {

// Counts the records whose Used is above zero; it takes any table or array whose elements have a
// Used field, and an empty or all-unused table gives 0.
template <class T>
int UsedCount(const T& table) {
    int n = 0;
    for (const auto& r : table)
        if (r.Used > 0) ++n;
    return n;
}

// Builds new data in a program folder without "Init" and "Default.ini".
class DefaultData : public ::testing::Test {
protected:
    // Reset first, so the band and data left by an earlier test cannot change the defaults built
    // here.
    void SetUp() override {
        InitModelAndBand();
        Data = DataSet();
    }
    // Reset again, so a band set here, such as 32 below, does not stay in force for tests outside
    // this fixture.
    void TearDown() override {
        InitModelAndBand();
        Data = DataSet();
    }
    // One per test; ShortTemplateFileGivesTheBuiltInChannels writes its Default.ini here.
    testenv::TempHome home;
};

}  // namespace

TEST_F(DefaultData, BuiltInListsHoldOnlyTheDefaultRecords) {
    // Each global starts on a value that InitAllData must change, so every expectation below shows
    // a reset rather than a value left as it was.
    ClipboardKind.fill(true);
    DataUntitled = 0;
    DataFilePath = "x.rdt";
    InitAllData();

    // -1 marks the new data as untitled, and the path becomes "new.rdt" whatever it was before.
    EXPECT_EQ(DataUntitled, -1);
    EXPECT_EQ(DataFilePath, "new.rdt");
    for (bool k : ClipboardKind) EXPECT_FALSE(k);

    // Only the first contact is in use, yet every slot is numbered: slot 9999, unused, still has
    // number and entry number 10000, one above its index.
    EXPECT_EQ(UsedCount(Data.ContactTable), 1);
    const ContactInfo& c = Data.ContactTable[0];
    EXPECT_EQ(c.Name.raw().trimmed(), "Contact 1");
    EXPECT_EQ(c.CallType, 1);
    EXPECT_EQ(c.Number, 1);
    EXPECT_EQ(c.City.raw().trimmed(), "Unknown");
    EXPECT_EQ(Data.ContactTable[9999].Number, 10000);
    EXPECT_EQ(Data.ContactTable[9999].EntryNo, 10000);
    // "Empty" texts are one NUL padded with spaces.
    EXPECT_EQ(Data.ContactTable[5].Remarks.raw(), QString(QChar(0)) + QString(15, ' '));

    // One roaming channel (440.0 receive, 439.9 transmit on the default band) and one roaming zone
    // whose single member is index 0, that channel.
    EXPECT_EQ(UsedCount(Data.WanderCHTable), 1);
    EXPECT_EQ(Data.WanderCHTable[0].Name.raw().trimmed(), "Roam Channel 1");
    EXPECT_DOUBLE_EQ(Data.WanderCHTable[0].RxFreq, 440.0);
    EXPECT_DOUBLE_EQ(Data.WanderCHTable[0].TxFreq, 439.9);
    EXPECT_EQ(UsedCount(Data.RomaZoneTable), 1);
    EXPECT_EQ(Data.RomaZoneTable[0].Name.raw().trimmed(), "Roam Zone 1");
    EXPECT_EQ(Data.RomaZoneTable[0].Members.Count, 1);
    EXPECT_EQ(Data.RomaZoneTable[0].Members.Members[0], 0);
    EXPECT_EQ(Data.RomaZoneTable[63].EntryNo, 64);

    // Every emergency code record, used or not, has 65535 as both code and key.
    for (const EMGCode1Info& e : Data.EMGCode1Table) {
        EXPECT_EQ(e.Code, 65535);
        EXPECT_EQ(e.Key, 65535);
    }
    // These lists start with no record in use at all.
    for (int n : {UsedCount(Data.PersonTable), UsedCount(Data.ZoneTable), UsedCount(Data.ScanTable),
                  UsedCount(Data.CBTable), UsedCount(Data.CallRecTable), UsedCount(Data.CallRecTable6),
                  UsedCount(Data.CallRecTable7), UsedCount(Data.SMSTable), UsedCount(Data.SMSBox1Table),
                  UsedCount(Data.SMSBox2Table), UsedCount(Data.SMSBox3Table), UsedCount(Data.RecordTable),
                  UsedCount(Data.GCallTable), UsedCount(Data.TwoToneDecode)})
        EXPECT_EQ(n, 0);

    // Unused records still carry defaults: zone 15 is entry 16, its member slots hold -1 and
    // ChannelB is 1; scan list 3 holds -1 in its channel slots and timing 20, 30, 31, 31.
    const ZoneInfo& z = Data.ZoneTable[15];
    EXPECT_EQ(z.EntryNo, 16);
    EXPECT_EQ(z.Members.Members[15], -1);
    EXPECT_EQ(z.ChannelB, 1);
    const ScanInfo& s = Data.ScanTable[3];
    EXPECT_EQ(s.Members.Channels[31], -1);
    EXPECT_EQ(s.Options.Timing, (std::array<uint8_t, 4>{20, 30, 31, 31}));
    EXPECT_EQ(Data.GCallTable[249].Members[63], -1);
    // SMSTable's preset index follows the slot (99 for slot 99) while SMSBox1Table's stays 0;
    // TwoToneDecode entries match their index (slot 5 is entry 5) where the other tables count
    // from 1.
    EXPECT_EQ(Data.SMSTable[99].PresetIndex, 99);
    EXPECT_EQ(Data.SMSBox1Table[99].PresetIndex, 0);
    EXPECT_EQ(Data.TwoToneDecode[5].EntryNo, 5);
    EXPECT_EQ(Data.RecordTable[49999].EntryNo, 50000);
    // RecordInfoTable lives outside Data but is rebuilt by InitAllData too.
    EXPECT_EQ(RecordInfoTable[49999].EntryNo, 50000);
    EXPECT_EQ(Data.CHTable[255].EntryNo, 256);
    EXPECT_EQ(Data.CHTable[255].RelinkContact, -1);
    EXPECT_EQ(Data.CHTable[255].Reserved41, -1);
}

TEST_F(DefaultData, SettingsDefaults) {
    InitAllData();
    const SettingsBlock& s = Data.SettingsData;
    // ModelId is compared raw, so its two trailing spaces, padding it to eight characters, are
    // part of the default.
    EXPECT_EQ(s.ModelId.raw(), "R204KV  ");
    EXPECT_EQ(s.DataVersion.raw(), "V110");
    EXPECT_EQ(s.BandCode, 0);

    const FiveToneSet& f = s.FiveToneSet;
    EXPECT_EQ(f.ToneTime, 70);
    EXPECT_EQ(f.PttIdPauseTime, 10);
    EXPECT_EQ(f.AniSeparatorDigit, 13);
    EXPECT_EQ(f.DecodeTime, 2);
    // 5-tone codes are numbered from 1 (code 99 is number 100), each starting with the set's tone
    // time of 70 and a code of 40 spaces.
    EXPECT_EQ(f.Codes[99].Number, 100);
    EXPECT_EQ(f.Codes[0].ToneTime, 70);
    EXPECT_EQ(f.Codes[0].Code.raw(), QString(40, ' '));
    EXPECT_EQ(f.FiveToneUserStd[0], 24000);
    EXPECT_EQ(f.FiveToneUserStd[15], 9300);

    const DTMFSet& d = s.DTMFSet;
    EXPECT_EQ(d.OwnId.raw(), "000");
    EXPECT_EQ(d.SeparatorCode, 14);
    EXPECT_EQ(d.SendTime, 1);
    EXPECT_EQ(d.RemoteStunCode.Code.raw(), QString(16, ' '));

    // The two-tone code numbers also count from 1: code 23 is number 24.
    EXPECT_DOUBLE_EQ(s.TwoToneSet.DecodeToneA, 321.7);
    EXPECT_DOUBLE_EQ(s.TwoToneSet.DecodeToneB, 928.1);
    EXPECT_EQ(s.TwoToneSet.LongToneTime, 10);
    EXPECT_EQ(s.TwoToneSet.Codes[23].CodeNo, 24);

    const OptionSet& o = s.OptionSet;
    EXPECT_EQ(o.VoxDelay, 10);
    EXPECT_EQ(o.MicGain, 1);
    EXPECT_EQ(o.PfKeyFunction[9], 9);
    EXPECT_EQ(o.GroupCallHangTime, 1);
    EXPECT_EQ(o.PrivateCallHangTime, 1);
    EXPECT_EQ(o.TalkToneDelay, 50);
    EXPECT_EQ(o.GpsReportPeriod, 60);
    EXPECT_EQ(o.GpsReportId, 1);
    EXPECT_EQ(o.RecordReport, 1);
    EXPECT_EQ(o.StatusReportId, 1);
    EXPECT_EQ(o.StatusReportPeriod, 60);
    EXPECT_EQ(o.PowerOnPassword.raw(), "    ");

    // Seq is indexed by sequence and then step; in the third sequence step 3 has frequency 0 while
    // step 4 has 3000.
    EXPECT_EQ(Data.PromptTones.Seq[0][0].Freq, 1000);
    EXPECT_EQ(Data.PromptTones.Seq[1][2].Freq, 2000);
    EXPECT_EQ(Data.PromptTones.Seq[2][4].Freq, 3000);
    EXPECT_EQ(Data.PromptTones.Seq[2][3].Freq, 0);
    EXPECT_EQ(Data.PromptTones.Seq[1][1].Duration, 100);

    // Texts compared raw must fill their field exactly; DigiPath and BeaconText are padded, so
    // they are trimmed first.
    const APRSSet& a = Data.APRSData;
    EXPECT_DOUBLE_EQ(a.BeaconFreq, 145.0);
    EXPECT_EQ(a.DcsIndex, 17);
    EXPECT_EQ(a.LatDeg, 23);
    EXPECT_EQ(a.LonDeg, 113);
    EXPECT_EQ(a.DestCall.raw(), "APZQ10");
    EXPECT_EQ(a.OwnCall.raw(), "NO0CAL");
    EXPECT_EQ(a.DigiPath.raw().trimmed(), "WIDE1-1,WIDE2-1");
    EXPECT_EQ(a.SymbolTable.raw(), "/");
    EXPECT_EQ(a.SymbolCode.raw(), "[");
    EXPECT_EQ(a.BeaconText.raw().trimmed(), "APRSCN");

    const AlertSet& al = s.AlertSet;
    // The sixteen alarm fields are gathered in a fixed order so one comparison checks them all
    // against the list below.
    const std::array<int16_t, 16> alarm = {
        al.AnalogAlarmType, al.AnalogIdType,     al.AnalogIdCode,   al.AnalogAlarmTime,
        al.AnalogTxTime,    al.AnalogRxTime,     al.AnalogChannel,  al.AnalogChannelSelect,
        al.AnalogCycles,    al.DigitalAlarmType, al.DigitalChannel, al.DigitalAlarmTime,
        al.DigitalTxTime,   al.DigitalRxTime,    al.DigitalChannelSelect, al.DigitalCycles};
    EXPECT_EQ(alarm, (std::array<int16_t, 16>{0, 0, 0, 20, 31, 31, 0, 0, 0, 0, 1, 20, 31, 31, 0, 0}));
    // Alert tone 4 repeats 3 times; its frequency is 250 at step 12 and 0 at step 13, while step
    // 13 still has a duration of 10.
    EXPECT_EQ(al.AlertTones[4].Repeat, 3);
    EXPECT_EQ(al.AlertTones[4].Freq[12], 250);
    EXPECT_EQ(al.AlertTones[4].Freq[13], 0);
    EXPECT_EQ(al.AlertTones[4].Duration[13], 10);

    const OneKeySet& k = s.OneKeySet;
    // Status numbers count from 1; one-key functions cycle through 1 to 13, key i getting (i mod
    // 13) + 1, so key 12 gets 13 and key 13 wraps to 1.
    EXPECT_EQ(k.StatusMessages[31].StatusNo, 32);
    EXPECT_EQ(k.OneKeys[13].KeyFunction, 1);  // (13 mod 13) + 1
    EXPECT_EQ(k.OneKeys[12].KeyFunction, 13);
    EXPECT_EQ(k.OneKeys[0].CallType, 1);
    EXPECT_EQ(k.OneKeys[0].KeySpare1, -1);
    EXPECT_EQ(k.OneKeys[0].KeySpare2, -1);

    // The whole default settings block serialises to its file size.
    EXPECT_EQ(SerializeRecord(s).size(), 13014);
}

TEST_F(DefaultData, NewDataKeepsNothingOfTheDataBefore) {
    // A snapshot of fresh defaults is taken, the listed fields are changed, and a second
    // InitAllData must give back exactly the snapshot, so these fields have to be cleared even
    // though no initialiser names them.
    InitAllData();
    const DataSet fresh = Data;
    // Fields that no initialiser names: encryption keys, the Bluetooth name
    // and the options after the encryption scheme, PTT-ID codes, 5-tone code
    // names, recordings' audio, reserved bytes and unused entries' contents.
    Data.SettingsData.OptionSet.BluetoothName = "BT1234";
    Data.SettingsData.OptionSet.EncryptionScheme = 3;
    Data.SettingsData.FiveToneSet.PttIdEnd.Code = "987654321";
    Data.SettingsData.FiveToneSet.Codes[4].CodeName = "Five";
    Data.EMGCodeTable[7].KeyId = 9;
    Data.EMGCodeTable[7].Key = "00112233";
    Data.RecordAudioTable[2].Audio = "abc";
    Data.ContactTable[3].Reserved18[0] = 0x55;
    Data.PersonTable[6].Name = "Gone";
    Data.ScanTable[1].Members.Zones[0] = 4;
    InitAllData();
    EXPECT_TRUE(Data == fresh);
    EXPECT_EQ(Data.SettingsData.OptionSet.BluetoothName.raw(), fresh.SettingsData.OptionSet.BluetoothName.raw());
    // The key id drops back to 0 and the audio is emptied, not kept from the data before.
    EXPECT_EQ(Data.EMGCodeTable[7].KeyId, 0);
    EXPECT_TRUE(Data.RecordAudioTable[2].Audio.isEmpty());
}

TEST_F(DefaultData, SettingsHeaderTakesTheCurrentBand) {
    // Band 32 goes into the settings header and moves the roaming channel's default frequency to
    // 155.0.
    ASSERT_TRUE(SetBandCode(32));
    InitAllData();
    EXPECT_EQ(Data.SettingsData.BandCode, 32);
    EXPECT_DOUBLE_EQ(Data.WanderCHTable[0].RxFreq, 155.0);
}

TEST_F(DefaultData, ScanOptionsResetOneList) {
    InitAllData();
    Data.ScanTable[2].Options.ScanMode = 3;
    Data.ScanTable[2].Options.Timing[0] = 99;
    Data.ScanTable[3].Options.Timing[0] = 99;
    // Only list 2 is reset: its mode returns to 0 and its first timing to 20, while list 3 keeps
    // its edited 99.
    InitScanOptions(2);
    EXPECT_EQ(Data.ScanTable[2].Options.ScanMode, 0);
    EXPECT_EQ(Data.ScanTable[2].Options.Timing[0], 20);
    EXPECT_EQ(Data.ScanTable[3].Options.Timing[0], 99);
}

// Without the fixture; InitRadioInfo builds the serial number from today's date in yyyyMMdd form
// followed by 00000001, and the batch number from the month followed by "-1-E-1".
TEST(RadioInfoDefaults, DatesAndTexts) {
    InitRadioInfo();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(RadioInfoData.SerialNo.raw(), today.toString("yyyyMMdd") + "00000001");
    EXPECT_EQ(RadioInfoData.BatchNo.raw(), today.toString("MM") + "-1-E-1");
    EXPECT_EQ(RadioInfoData.Model, "R204KV");
    EXPECT_EQ(RadioInfoData.SalesArea, "");
    EXPECT_EQ(RadioInfoData.BandCode, 0);
    EXPECT_EQ(RadioInfoData.Number, 0);
    EXPECT_FALSE(RadioInfoData.SaleDate.raw().trimmed().isEmpty());
}

// With no template file the built-in template gives two used channels, "CH 1" and "CH 2" with
// entry numbers 1 and 2, and identical settings otherwise.
TEST_F(DefaultData, TwoChannelsFromTheBuiltInTemplate) {
    InitAllData();
    EXPECT_EQ(UsedCount(Data.CHTable), 2);
    for (int i : {0, 1}) {
        const CHInfo& ch = Data.CHTable[i];
        EXPECT_EQ(ch.Name.raw().trimmed(), QStringLiteral("CH %1").arg(i + 1));
        EXPECT_EQ(ch.EntryNo, i + 1);
        EXPECT_DOUBLE_EQ(ch.RxFreq, 440.0);
        EXPECT_EQ(ch.OffsetDir, 0);
        EXPECT_EQ(ch.ChType, 1);
        EXPECT_EQ(ch.TxPower, 2);
        EXPECT_EQ(ch.RxDcs, 17);
        EXPECT_EQ(ch.UserCtcss, 2511);
        EXPECT_EQ(ch.ColourCode, 1);
        EXPECT_EQ(ch.ScanLists[7], 255);
    }
    // The third channel is not in use but still has RelinkContact -1.
    EXPECT_EQ(Data.CHTable[2].Used, 0);
    EXPECT_EQ(Data.CHTable[2].RelinkContact, -1);
}

TEST_F(DefaultData, ChannelsFollowTheBand) {
    // Under band 32 both template channels move to 155.0, as the roaming channel does.
    ASSERT_TRUE(SetBandCode(32));
    InitAllData();
    EXPECT_DOUBLE_EQ(Data.CHTable[0].RxFreq, 155.0);
    EXPECT_DOUBLE_EQ(Data.CHTable[1].RxFreq, 155.0);
}

TEST_F(DefaultData, ShortTemplateFileGivesTheBuiltInChannels) {
    // A Default.ini of only ten bytes does not replace the template: channel 0 keeps the built-in
    // type, name and frequency.
    home.write("Default.ini", QByteArray(10, '\x01'));
    InitAllData();
    EXPECT_EQ(Data.CHTable[0].ChType, 1);
    EXPECT_EQ(Data.CHTable[0].Name.raw().trimmed(), "CH 1");
    EXPECT_DOUBLE_EQ(Data.CHTable[0].RxFreq, 440.0);
}
